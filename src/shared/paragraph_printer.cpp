// Paragraph layout on the current drawing output. Positions count characters, never bytes, so a
// cut or an indent never splits a UTF-8 sequence.
#include "shared/paragraph_printer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "shared/globals.h"
#include "ui/draw.h"

namespace shared {

int PrintLeftMargin = 0;
int PrintCursorX = 0;
int PrintCursorY = 0;
int PrintRightLimit = 9999;
int PrintPagesStarted = 0;
int PrintPageTop = 0;

namespace {
int TrialRuns = 0;    // trial layouts under way: they never start a page
int SettledRuns = 0;  // blocks under way that a trial found to fit where they are printed
std::function<void()> ContinuedHead;
bool HeadRunning = false;          // a head too tall for its page breaks no further page
std::function<int(int)> UnderRow;  // see PrintUnderRow
}  // namespace

void ResetPrintedParagraph() {
  PrintLeftMargin = PrintCursorX = PrintCursorY = 0;
  PrintRightLimit = 9999;
  PrintPagesStarted = PrintPageTop = 0;
  ContinuedHead = nullptr;
  UnderRow = nullptr;
}

void PrintUnderRow(const std::function<int(int top)>& lines) {
  if (!UnderRow) {
    UnderRow = lines;
    return;
  }
  UnderRow = [first = UnderRow, lines](int top) { return lines(first(top)); };
}

namespace {

constexpr ui::Colour kBlack{0};
constexpr ui::Colour kOrange{247 + 153 * 256 + 57 * 65536};

// Byte offsets of every character start, followed by the text's length.
std::vector<size_t> CharacterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(text.size());
  return starts;
}

std::string FirstCharacters(const std::string& text, int count) {
  std::vector<size_t> starts = CharacterStarts(text);
  size_t characters = starts.size() - 1;
  if (static_cast<size_t>(count) >= characters) return text;
  return text.substr(0, starts[count]);
}

int LineHeight(const std::string& line) {
  return ui::draw_measure_text_height(line.empty() ? "L" : line);
}

// A page is only ever broken on a printer page that is being printed; pictures drawn afterwards
// keep whatever y they are given.
bool PrintingOnPaper() {
  return TrialRuns == 0 && ui::print_document_open() && ui::print_page_height() >= 1;
}

void BreakPageWhenFull() {
  if (PrintingOnPaper() && PrintCursorY > RoundPixels(0.98 * ui::print_page_height()))
    StartNewPrintedPage();
}

// A line the paragraph wrapped onto that would end past the bottom of the paper goes to the top
// of the next page, so that a long paragraph started low on a page loses none of its lines. A
// line at the top that is still too tall stays where it is rather than breaking page after page.
void BreakPageBeforeLine(const std::string& line) {
  if (!PrintingOnPaper() || PrintCursorY <= 0) return;
  if (PrintCursorY + ui::draw_measure_text_height(line) > ui::print_page_height())
    StartNewPrintedPage();
}

// Lines are drawn as one-pixel rectangles so that the selected drawing colour stays untouched.
void DrawMark(int style, int ruleHeight) {
  int x = PrintCursorX, y = PrintCursorY;
  int h = ui::draw_measure_text_height("H");
  int r = h / 4;
  int pageWidth = ui::print_page_width();
  int bar = std::abs(ruleHeight);
  switch (style) {
    case kMarkDisc:
      ui::draw_disc(x + r, y + 2 * r, r, 1);
      break;
    case kMarkSquare:
      ui::draw_rect_outline(x, y + h / 4, h / 2, h / 2);
      break;
    case kMarkCircle:
      ui::draw_disc(x + r, y + 2 * r, r, 0);
      break;
    case kMarkOrangeLine:
      ui::draw_rect_colored(0, y, x + 1000 + 1, 1, kOrange);
      break;
    case kMarkHairline:
      ui::draw_rect_colored(0, y, pageWidth + 1, 1, kBlack);
      break;
    case kMarkBar:
      ui::draw_rect_colored(0, y, pageWidth, bar, kBlack);
      PrintCursorY += bar;
      break;
    case kMarkColourBar:
      ui::draw_rect(0, y, pageWidth, bar);
      PrintCursorY += bar;
      break;
    default:
      break;
  }
}

void DrawLine(const std::string& line) {
  if (!line.empty()) ui::draw_text(PrintCursorX, PrintCursorY, line);
}

// The remaining text of a paragraph being wrapped: the paragraph, where the rest begins, the
// positions of the paragraph's blanks and a guess at the width of every leading part, found once.
struct WrapText {
  std::string_view text;
  std::vector<size_t> blanks;
  std::vector<double> guesses;  // see ui::draw_guess_text_widths
  size_t from = 0;
};

// Byte length of the first `count` characters of the rest (all of it when shorter).
size_t CharactersLength(const WrapText& w, size_t count) {
  size_t i = w.from;
  for (size_t n = 0; n < count && i < w.text.size(); ++n) {
    ++i;
    while (i < w.text.size() && (static_cast<unsigned char>(w.text[i]) & 0xC0) == 0x80) ++i;
  }
  return i - w.from;
}

// The width of a run of the rest as measured, and whether it fits before the right limit; the
// width of the run measured last is kept for the line drawn from it.
struct Measured {
  size_t length = 0;
  int width = -1;
};

bool RunFits(const WrapText& w, size_t length, Measured* last = nullptr) {
  int width = ui::draw_measure_text_width(std::string(w.text.substr(w.from, length)));
  if (last) *last = {length, width};
  return PrintCursorX + width < PrintRightLimit;
}

// The byte length of a run of the rest that does not fit before the right limit, found by
// doubling from a short run, so that a line is measured over about its own length however long
// the paragraph; the rest's whole length when all of it fits.
size_t RunTooLong(const WrapText& w, bool* allFits) {
  size_t restLength = w.text.size() - w.from;
  *allFits = restLength == 0;
  if (*allFits) return 0;
  for (size_t count = 16;; count *= 2) {
    size_t length = CharactersLength(w, count);
    if (length >= restLength) {
      *allFits = RunFits(w, restLength);
      return restLength;
    }
    if (!RunFits(w, length)) return length;
  }
}

// For a word wider than the whole line: the byte length of the most characters (at least one)
// that fit, none of them past a run known to be too long.
size_t LongestFittingPrefix(const WrapText& w, size_t tooLong) {
  size_t characters = 0;
  for (size_t i = w.from; i < w.from + tooLong; ++i)
    characters += (static_cast<unsigned char>(w.text[i]) & 0xC0) != 0x80;
  size_t low = 1, high = characters;  // the first `low` fit (or are the one kept), `high` not
  while (low + 1 < high) {
    size_t middle = low + (high - low) / 2;
    if (RunFits(w, CharactersLength(w, middle)))
      low = middle;
    else
      high = middle;
  }
  return CharactersLength(w, low);
}

// The blanks of the rest, as [first, last) of the paragraph's blanks.
using Blanks = std::vector<size_t>::const_iterator;

// The run of the rest up to and including a blank.
size_t RunTo(const WrapText& w, Blanks blank) {
  return *blank + 1 - w.from;
}

// The longest run of the rest that ends in a blank and fits before the right limit from the
// current x, as its blank; `last` when none does. A longer run is never narrower, so the answer
// is the one blank whose run fits while the next one's does not. The guessed widths point to
// it, and measuring that blank and the next one confirms it, or steps on until both agree: about
// two measures of a line's length for each line, however long the paragraph. `tooWide` gets the
// blank whose run was measured not to fit (`last` when every one fits).
Blanks LastFittingBreak(const WrapText& w, Blanks first, Blanks last, Measured* measured,
                        Blanks* tooWide) {
  *tooWide = last;
  if (first == last) return last;
  double room = PrintRightLimit - PrintCursorX + w.guesses[w.from];
  Blanks guess =
      std::partition_point(first, last, [&](size_t blank) { return w.guesses[blank + 1] < room; });
  Blanks at = guess == first ? first : guess - 1;
  if (RunFits(w, RunTo(w, at), measured)) {
    Blanks fits = at;
    Measured trial;
    for (++at; at != last && RunFits(w, RunTo(w, at), &trial); ++at) {
      fits = at;
      *measured = trial;
    }
    *tooWide = at;
    return fits;
  }
  *tooWide = at;
  while (at != first) {
    --at;
    if (RunFits(w, RunTo(w, at), measured)) return at;
    *tooWide = at;
  }
  return last;
}

// How a wrapped paragraph is placed, found once and then drawn: each step starts a fresh line at
// the margin without the indent (the first word did not fit where the paragraph began) or draws
// a line from the rest. The steps depend only on the text, the font and output, where the
// paragraph begins across and the margin, indent and right limit, never on the y, so that a trial
// layout and the drawing after it measure the paragraph once.
struct WrapStep {
  bool freshLine = false;
  size_t from = 0, length = 0;
  int width = -1;     // the line's measured width, -1 not known
  bool last = false;  // the paragraph's last line
};

struct WrapLayout {
  std::string text, font;
  int x = 0, margin = 0, indent = 0, limit = 0;
  std::vector<WrapStep> steps;
  // A run of the first line that stops before the text's last word was measured too wide: the
  // text without its appended blank cannot fit on one line either.
  bool tooWideForOneLine = false;
};

// The layouts made last: a report's trial runs lay its paragraphs out again in the same order,
// with short paragraphs (that need none) in between.
constexpr size_t kLayoutsKept = 8;
std::vector<WrapLayout> Layouts;

// Finds the steps of a text wider than the space left. Each line is measured over about its own
// length, so the time grows with the text's length, not with its square. Moves the current x as
// drawing would and puts it back.
std::vector<WrapStep> LayOutParagraph(const std::string& text, int indent, bool* tooWide) {
  WrapText w;
  w.text = text;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == ' ') w.blanks.push_back(i);
  ui::draw_guess_text_widths(text, &w.guesses);
  std::vector<WrapStep> steps;
  int startX = PrintCursorX;
  Blanks first = w.blanks.begin();
  for (;;) {
    first = std::lower_bound(first, Blanks(w.blanks.end()), w.from);
    Measured measured;
    Blanks witness;
    Blanks cut = LastFittingBreak(w, first, w.blanks.end(), &measured, &witness);
    if (steps.empty()) *tooWide = witness != w.blanks.end() && witness + 1 != w.blanks.end();
    if (cut != w.blanks.end() && cut + 1 == w.blanks.end()) {
      // The whole rest fits: the paragraph's last line.
      steps.push_back({false, w.from, text.size() - w.from, measured.width, true});
      break;
    }
    size_t length = cut == w.blanks.end() ? 0 : RunTo(w, cut);
    if (length == 0 && PrintCursorX > PrintLeftMargin) {
      // Not even the first word fits from here: try it on a fresh line at the margin.
      PrintCursorX = PrintLeftMargin;
      steps.push_back({true});
      continue;
    }
    // Either a line that ends in a blank, or a word too wide for any line, cut where it must.
    int width = length == measured.length ? measured.width : -1;
    if (length == 0) {
      bool allFits = false;
      length = LongestFittingPrefix(w, RunTooLong(w, &allFits));
      width = -1;
    }
    steps.push_back({false, w.from, length, width, false});
    PrintCursorX = PrintLeftMargin + indent;
    w.from += length;
    if (w.from >= text.size()) {
      // Nothing left (the last blank itself had to be cut off a line) ends the paragraph.
      steps.push_back({false, w.from, 0, 0, true});
      break;
    }
  }
  PrintCursorX = startX;
  return steps;
}

const WrapLayout& ParagraphLayout(const std::string& text, int indent) {
  std::string font = ui::draw_measuring_font();
  for (auto it = Layouts.begin(); it != Layouts.end(); ++it)
    if (it->x == PrintCursorX && it->margin == PrintLeftMargin && it->indent == indent &&
        it->limit == PrintRightLimit && it->font == font && it->text == text) {
      std::rotate(Layouts.begin(), it, it + 1);  // the latest first
      return Layouts.front();
    }
  if (Layouts.size() >= kLayoutsKept) Layouts.pop_back();
  WrapLayout made{text, font, PrintCursorX, PrintLeftMargin, indent, PrintRightLimit, {}};
  made.steps = LayOutParagraph(text, indent, &made.tooWideForOneLine);
  Layouts.insert(Layouts.begin(), std::move(made));
  return Layouts.front();
}

// Whether a paragraph is guessed to need three lines or more, so that measuring it whole would
// shape many lines' worth of text only to learn that it wraps.
bool FarTooWide(const std::string& paragraph) {
  constexpr size_t kShort = 256;  // bytes that measure as fast as guessing
  if (paragraph.size() < kShort) return false;
  std::vector<double> guesses;
  ui::draw_guess_text_widths(paragraph, &guesses);
  return guesses.back() > 2.0 * std::max(1, PrintRightLimit - PrintCursorX);
}

// Places a text wider than the space left line by line; returns the y of its last line and
// leaves that line in lastLine.
int WrapParagraph(const std::string& text, int indent, std::string* lastLine) {
  // The steps are copied: a page broken on the way prints a head, which may lay out paragraphs
  // of its own.
  std::vector<WrapStep> steps = ParagraphLayout(text, indent).steps;
  // The first line stays where the caller put it, beside whatever it drew on that line.
  bool wrapped = false;
  for (const WrapStep& step : steps) {
    if (step.freshLine) {
      PrintCursorX = PrintLeftMargin;
      PrintCursorY += ui::draw_measure_text_height("H");
      wrapped = true;
      continue;
    }
    std::string line = text.substr(step.from, step.length);
    if (wrapped) BreakPageBeforeLine(line);
    int width = step.width >= 0 ? step.width : ui::draw_measure_text_width(line);
    if (!line.empty()) ui::draw_text_of_width(PrintCursorX, PrintCursorY, line, width);
    if (step.last) {
      PrintCursorX += width;
      *lastLine = line;
      return PrintCursorY;
    }
    PrintCursorX = PrintLeftMargin + indent;
    PrintCursorY += ui::draw_measure_text_height(line);
    wrapped = true;
  }
  return PrintCursorY;  // never reached: the last step ends the paragraph
}

}  // namespace

int PrintWrappedParagraph(const std::string& text, double lineFactor, int x, int rightLimit, int y,
                          int indentChars, int bulletStyle, int ruleHeight) {
  std::string paragraph = text;
  for (char& c : paragraph)
    if (c == '\r') c = ' ';
  if (lineFactor < 0) lineFactor = 0;
  if (indentChars < 0) indentChars = 0;
  if (x != -1) PrintLeftMargin = PrintCursorX = x;
  if (rightLimit != -1) PrintRightLimit = rightLimit;
  if (y != -1) PrintCursorY = y;
  int indent =
      indentChars > 0 ? ui::draw_measure_text_width(FirstCharacters(paragraph, indentChars)) : 0;
  BreakPageWhenFull();
  if (bulletStyle != kMarkNone) {
    DrawMark(bulletStyle, ruleHeight);
    PrintCursorX += ui::draw_measure_text_width("WI");
    indent = PrintCursorX - PrintLeftMargin;
  }
  int result = 0;
  std::string lastLine;
  // A paragraph far wider than the space left is laid out without measuring it whole first: its
  // first line's measures show that it cannot fit on one line.
  int width = -1;
  if (!FarTooWide(paragraph) || !ParagraphLayout(paragraph + " ", indent).tooWideForOneLine)
    width = ui::draw_measure_text_width(paragraph);
  if (width >= 0 && PrintCursorX + width <= PrintRightLimit) {
    DrawLine(paragraph);
    result = PrintCursorY;
    PrintCursorX += width;
    lastLine = paragraph;
  } else {
    result = WrapParagraph(paragraph + " ", indent, &lastLine);
  }
  if (lineFactor > 0 && UnderRow) {
    // The row grows by its lines under it; the move down goes on from the last of them.
    std::function<int(int)> lines = std::move(UnderRow);
    UnderRow = nullptr;
    int margin = PrintLeftMargin, limit = PrintRightLimit;
    PrintCursorY = lines(PrintCursorY + LineHeight(lastLine)) - LineHeight(lastLine);
    PrintLeftMargin = margin, PrintRightLimit = limit;
  }
  if (lineFactor > 0) {
    PrintCursorX = PrintLeftMargin;
    PrintCursorY = RoundPixels(PrintCursorY + lineFactor * LineHeight(lastLine));
  }
  return result;
}

void SetContinuedHead(const std::function<void()>& head) {
  ContinuedHead = head;
}

namespace {

void PrintContinuedHead() {
  PrintPageTop = PrintCursorY;
  if (!ContinuedHead || HeadRunning) return;
  int margin = PrintLeftMargin, x = PrintCursorX, limit = PrintRightLimit;
  std::function<void()> head = ContinuedHead;
  HeadRunning = true;
  ui::draw_save_settings();
  head();
  ui::draw_restore_settings();
  HeadRunning = false;
  PrintLeftMargin = margin, PrintCursorX = x, PrintRightLimit = limit;
  PrintPageTop = PrintCursorY;
}

}  // namespace

void StartNewPrintedPage() {
  ui::print_new_page();
  PrintCursorY = 0;
  ++PrintPagesStarted;
  PrintContinuedHead();
}

namespace {

// Runs the calls without drawing anything and on a page without end (no page is started), then
// puts back the running position, the page count and the drawing output's font and colours. Their
// ink fits when every line of it starts by the page test (98% of the page) and ends by the foot
// of the page.
bool FitsOnPage(const std::function<void()>& calls) {
  int margin = PrintLeftMargin, x = PrintCursorX, y = PrintCursorY, limit = PrintRightLimit;
  int pages = PrintPagesStarted, pageTop = PrintPageTop;
  std::function<void()> head = ContinuedHead;
  std::function<int(int)> underRow = UnderRow;
  ++TrialRuns;
  ui::draw_hold_ink();
  calls();
  int lastStart = 0, bottom = 0;
  ui::draw_release_ink(&lastStart, &bottom);
  --TrialRuns;
  PrintLeftMargin = margin, PrintCursorX = x, PrintCursorY = y, PrintRightLimit = limit;
  PrintPagesStarted = pages, PrintPageTop = pageTop;
  ContinuedHead = head;
  UnderRow = underRow;
  int height = ui::print_page_height();
  return lastStart <= RoundPixels(0.98 * height) && bottom <= height;
}

}  // namespace

void PrintOnOnePage(const std::function<void()>& block, const std::function<void()>& pageHead,
                    const std::function<void()>& restore,
                    const std::function<void()>& whenTooTall) {
  // A block inside one that fits its page fits too: its ink is part of that block's.
  if (!PrintingOnPaper() || SettledRuns > 0) {
    block();
    return;
  }
  bool fits = FitsOnPage(block);
  if (restore) restore();
  if (!fits) {
    fits = FitsOnPage([&] {
      PrintCursorY = 0;
      ++PrintPagesStarted;
      PrintContinuedHead();
      pageHead();
      block();
    });
    if (restore) restore();
    if (fits) {
      StartNewPrintedPage();
      pageHead();
    } else if (whenTooTall) {
      whenTooTall();
      return;
    }
  }
  SettledRuns += fits;
  block();
  SettledRuns -= fits;
}

}  // namespace shared
