// The paragraph printer on a recording printer page: where each line lands, how it wraps, the
// marks, the page test and the running position that successive calls share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/paragraph_printer.h"
#include "ui/draw.h"

namespace {

using shared::PrintWrappedParagraph;

constexpr int kPageWidth = 2000;
constexpr int kPageHeight = 1000;
constexpr ui::Font kFont{901};

class ParagraphPrinter : public testing::Test {
 protected:
  void SetUp() override {
    ui::print_use_recorder(kPageWidth, kPageHeight, 96);
    ASSERT_EQ(ui::print_start_document("Test"), 1);
    ASSERT_EQ(ui::draw_begin(ui::print_drawing_target()), 1);
    ui::font_create_pixels(kFont, "Arial", 20, 0);
    ui::draw_select_font(ui::font_handle(kFont));
  }
  void TearDown() override {
    ui::draw_end();
    ui::print_end_document();
    ui::print_use_system();
  }
  static int Width(const std::string& text) { return ui::draw_measure_text_width(text); }
  static int Height() { return ui::draw_measure_text_height("H"); }
  static std::vector<ui::DrawOp> Ops(const std::string& kind) {
    std::vector<ui::DrawOp> found;
    for (const ui::DrawOp& op : ui::print_recorded_ops())
      if (op.kind == kind) found.push_back(op);
    return found;
  }
  // Every text drawn, joined: what a reader of the page would see, line breaks aside.
  static std::string AllText() {
    std::string all;
    for (const ui::DrawOp& op : Ops("text")) all += op.text;
    return all;
  }
};

TEST_F(ParagraphPrinter, FittingTextStaysOnOneLineAndTheNextCallContinuesIt) {
  const std::string label = "Label: ";
  int result = PrintWrappedParagraph(label, 0, 100, 100 + Width(label), 50, 0, -1, 0);
  EXPECT_EQ(result, 50);
  EXPECT_EQ(shared::PrintCursorX, 100 + Width(label));  // ends exactly on the limit: one line
  EXPECT_EQ(shared::PrintCursorY, 50);
  PrintWrappedParagraph("value", 0, -1, 9999, -1, 0, -1, 0);
  std::vector<ui::DrawOp> texts = Ops("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].x, 100);
  EXPECT_EQ(texts[1].x, 100 + Width(label));
  EXPECT_EQ(texts[1].y, 50);
}

TEST_F(ParagraphPrinter, WrapsAtTheLastBlankThatFitsAndReturnsTheLastLine) {
  const std::string first = "alpha beta ";
  int limit = 40 + Width(first) + 1;  // "alpha beta " fits strictly, "alpha beta gamma " does not
  ASSERT_GE(40 + Width("alpha beta gamma "), limit);
  int result = PrintWrappedParagraph("alpha beta gamma", 1, 40, limit, 10, 0, -1, 0);
  std::vector<ui::DrawOp> texts = Ops("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "alpha beta ");  // each line keeps its blank
  EXPECT_EQ(texts[0].x, 40);
  EXPECT_EQ(texts[0].y, 10);
  EXPECT_EQ(texts[1].text, "gamma ");
  EXPECT_EQ(texts[1].x, 40);
  EXPECT_EQ(texts[1].y, 10 + Height());
  EXPECT_EQ(result, 10 + Height());
  EXPECT_EQ(shared::PrintCursorX, 40);
  EXPECT_EQ(shared::PrintCursorY, 10 + 2 * Height());
}

TEST_F(ParagraphPrinter, BreakNeedsItsWidthStrictlyBelowTheLimit) {
  // A break that would end exactly on the limit does not count; the line breaks one word earlier.
  int limit = Width("one two ");
  PrintWrappedParagraph("one two three", 0, 0, limit, 0, 0, -1, 0);
  std::vector<ui::DrawOp> texts = Ops("text");
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "one ");
  EXPECT_EQ(texts[1].text, "two ");
}

TEST_F(ParagraphPrinter, ContinuationLinesHangUnderTheIndent) {
  const std::string text = "1. words that run on over several lines of the page";
  int limit = 10 + Width("1. words that ") + 2;
  PrintWrappedParagraph(text, 1, 10, limit, 0, 2, -1, 0);
  std::vector<ui::DrawOp> texts = Ops("text");
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0].x, 10);
  for (size_t i = 1; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].x, 10 + Width("1.")) << texts[i].text;
    EXPECT_EQ(texts[i].y, texts[i - 1].y + Height());
    EXPECT_LT(texts[i].x + Width(texts[i].text), limit);
  }
  EXPECT_EQ(AllText(), text + " ");
}

TEST_F(ParagraphPrinter, CarriageReturnsPrintAsBlanks) {
  PrintWrappedParagraph("two\rwords", 1, 0, 9999, 0, 0, -1, 0);
  ASSERT_EQ(Ops("text").size(), 1u);
  EXPECT_EQ(Ops("text")[0].text, "two words");
}

TEST_F(ParagraphPrinter, FirstWordThatDoesNotFitFromXStartsOneLineLowerAtTheMargin) {
  int limit = 20 + Width("longerword ") + 5;
  PrintWrappedParagraph("start ", 0, 20, limit, 100, 0, -1, 0);
  int result = PrintWrappedParagraph("longerword", 0, -1, -1, -1, 0, -1, 0);
  std::vector<ui::DrawOp> texts = Ops("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "longerword ");
  EXPECT_EQ(texts[1].x, 20);
  EXPECT_EQ(texts[1].y, 100 + Height());
  EXPECT_EQ(result, 100 + Height());
}

TEST_F(ParagraphPrinter, WordWiderThanTheLineIsCutInsteadOfLooping) {
  // A long unbroken description: no blank anywhere, far wider than margin to limit.
  std::string word(3000, 'x');
  std::string text = "Description: " + word + " end";
  int margin = 300, limit = 900;
  int result = PrintWrappedParagraph(text, 1, margin, limit, 0, 0, -1, 0);
  std::vector<ui::DrawOp> texts = Ops("text");
  ASSERT_GT(texts.size(), 3u);
  EXPECT_EQ(AllText(), text + " ");  // nothing lost, nothing doubled
  size_t pageTops = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].x, margin);
    EXPECT_LT(texts[i].x + Width(texts[i].text), limit) << i;
    // Line after line, except where a line went to the top of a new page.
    if (i == 0) continue;
    if (texts[i].y == 0) {
      ++pageTops;
    } else {
      EXPECT_EQ(texts[i].y, texts[i - 1].y + Height());
    }
  }
  EXPECT_EQ(pageTops, Ops("page").size());
  EXPECT_EQ(result, texts.back().y);
}

TEST_F(ParagraphPrinter, LongDescriptionFillsEveryLineUpToItsLastFittingBlank) {
  std::string text;
  const char* words[] = {"a", "robbery", "at", "the", "till", "of", "store", "number", "twelve"};
  for (int i = 0; i < 1200; ++i) text += std::string(words[i % 9]) + " ";
  text.pop_back();
  const int margin = 300, limit = 1500;
  PrintWrappedParagraph(text, 1, margin, limit, 0, 0, -1, 0);
  std::vector<ui::DrawOp> texts = Ops("text");
  ASSERT_GT(texts.size(), 40u);
  EXPECT_EQ(AllText(), text + " ");
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    const std::string& line = texts[i].text;
    EXPECT_LT(margin + Width(line), limit);
    // The next line's first word would not have fitted on this one.
    std::string next = texts[i + 1].text;
    std::string longer = line + next.substr(0, next.find(' ') + 1);
    EXPECT_GE(margin + Width(longer), limit) << line;
  }
}

// The lines of a paragraph too wide for its line as the wrapping rule states them, found the plain
// way: each line runs to the last blank whose run ends strictly before the limit; a first word that
// does not fit from x starts a fresh line at the margin; a word too wide for any line is cut after
// the most characters that fit, at least one.
std::vector<std::string> RuleLines(const std::string& text, int margin, int limit, int indent) {
  auto width = [](const std::string& t) { return ui::draw_measure_text_width(t); };
  auto next_char = [](const std::string& t, size_t i) {
    ++i;
    while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    return i;
  };
  std::vector<std::string> lines;
  std::string rest = text + " ";
  int x = margin;
  while (!rest.empty()) {
    if (x + width(rest) < limit) {
      lines.push_back(rest);
      break;
    }
    size_t cut = 0;
    for (size_t i = rest.find(' '); i != std::string::npos; i = rest.find(' ', i + 1)) {
      if (x + width(rest.substr(0, i + 1)) >= limit) break;
      cut = i + 1;
    }
    if (cut == 0 && x > margin) {
      x = margin;
      continue;
    }
    if (cut == 0) {
      cut = next_char(rest, 0);
      for (size_t longer = next_char(rest, cut);
           longer <= rest.size() && x + width(rest.substr(0, longer)) < limit;
           longer = next_char(rest, longer))
        cut = longer;
    }
    lines.push_back(rest.substr(0, cut));
    rest.erase(0, cut);
    x = margin + indent;
  }
  return lines;
}

TEST_F(ParagraphPrinter, LongTextsBreakWhereTheRuleSays) {
  // Words of every length, doubled blanks, letters of several bytes and unbroken runs longer
  // than a line, in the middle and at the end.
  std::string mixed = "1. ";
  for (int i = 0; i < 400; ++i) {
    mixed += std::string(1 + (i * 7) % 13, static_cast<char>('a' + i % 26));
    mixed += i % 17 == 0 ? "  " : " ";
    if (i % 50 == 25) mixed += "ünïcode 日本語 текст ";
    if (i == 200) mixed += std::string(700, 'w') + " ";
  }
  std::string unbroken = "Description: " + std::string(900, 'x') + "日本語" + std::string(300, 'y');
  struct Case {
    const std::string* text;
    int x, margin, limit, indentChars;
  };
  const Case cases[] = {{&mixed, 300, 300, 900, 0},
                        {&mixed, 300, 300, 900, 3},
                        {&mixed, 20, 20, 1500, 0},
                        {&unbroken, 300, 300, 700, 0}};
  for (const Case& c : cases) {
    ui::print_start_document("Test");
    ASSERT_EQ(ui::draw_begin(ui::print_drawing_target()), 1);
    ui::draw_select_font(ui::font_handle(kFont));
    PrintWrappedParagraph(*c.text, 1, c.x, c.limit, 0, c.indentChars, -1, 0);
    std::vector<std::string> drawn;
    for (const ui::DrawOp& op : Ops("text")) drawn.push_back(op.text);
    int indent = c.indentChars > 0 ? Width(c.text->substr(0, c.indentChars)) : 0;
    EXPECT_EQ(drawn, RuleLines(*c.text, c.margin, c.limit, indent)) << c.limit;
  }
}

TEST_F(ParagraphPrinter, LimitLeftOfTheMarginStillEnds) {
  PrintWrappedParagraph("abc def", 1, 500, 100, 0, 0, -1, 0);
  EXPECT_EQ(AllText(), "abc def ");
}

TEST_F(ParagraphPrinter, CountsCharactersNotBytes) {
  // Letters outside code page 1252 are kept whole, and the indent measures characters.
  const std::string text = "Ω. ünïcode 日本語 текст Ωmega ünïcode 日本語 текст";
  int limit = 5 + Width("Ω. ünïcode ") + 3;
  PrintWrappedParagraph(text, 1, 5, limit, 0, 2, -1, 0);
  std::vector<ui::DrawOp> texts = Ops("text");
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(AllText(), text + " ");
  EXPECT_EQ(texts[1].x, 5 + Width("Ω."));
  std::string longWord;
  for (int i = 0; i < 200; ++i) longWord += "日";
  PrintWrappedParagraph(longWord, 1, 5, 205, -1, 0, -1, 0);
  std::string all = AllText();
  EXPECT_EQ(all.substr(all.size() - longWord.size() - 1), longWord + " ");
}

struct MarkCase {
  int style;
  const char* kind;  // the op the mark draws, "" for none
  bool movesY;
};

TEST_F(ParagraphPrinter, EachMarkIsDrawnAndTheTextFollowsItByTheWidthOfWI) {
  const MarkCase cases[] = {{1, "disc", false}, {2, "outline", false}, {3, "disc", false},
                            {5, "rect", false}, {6, "rect", false},    {7, "rect", true},
                            {8, "rect", true},  {4, "", false}};
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.style);
    ASSERT_EQ(ui::print_start_document("Marks"), 1);
    ASSERT_EQ(ui::draw_begin(ui::print_drawing_target()), 1);
    ui::draw_select_font(ui::font_handle(kFont));
    ui::draw_set_front_color(ui::draw_rgb_color(0, 0, 255));
    const std::string text = "marked words that wrap onto a second line";
    int limit = 50 + Width("WI") + Width("marked words ") + 2;
    int result = PrintWrappedParagraph(text, 0, 50, limit, 100, 0, c.style, -4);
    int top = c.movesY ? 104 : 100;
    std::vector<ui::DrawOp> texts = Ops("text");
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].x, 50 + Width("WI"));
    EXPECT_EQ(texts[0].y, top);
    EXPECT_EQ(texts[1].x, 50 + Width("WI"));  // continuation lines line up with the text
    EXPECT_EQ(result, texts.back().y);
    if (*c.kind) {
      std::vector<ui::DrawOp> marks = Ops(c.kind);
      ASSERT_EQ(marks.size(), 1u);
      const ui::DrawOp& m = marks[0];
      int h = Height(), r = Height() / 4;
      switch (c.style) {
        case 1:
        case 3:
          EXPECT_EQ(m.x, 50 + r);
          EXPECT_EQ(m.y, 100 + 2 * r);
          EXPECT_EQ(m.width, r);
          EXPECT_EQ(m.height, c.style == 1 ? 1 : 0);
          break;
        case 2:
          EXPECT_EQ(m.x, 50);
          EXPECT_EQ(m.y, 100 + h / 4);
          EXPECT_EQ(m.width, h / 2);
          break;
        case 5:
          EXPECT_EQ(m.width, 50 + 1001);
          EXPECT_EQ(m.colour, ui::draw_rgb_color(247, 153, 57).rgb);
          break;
        case 6:
          EXPECT_EQ(m.y, 100);
          EXPECT_EQ(m.width, kPageWidth + 1);
          EXPECT_EQ(m.height, 1);
          EXPECT_EQ(m.colour, 0);
          break;
        case 7:
        case 8:
          EXPECT_EQ(m.x, 0);
          EXPECT_EQ(m.y, 100);
          EXPECT_EQ(m.width, kPageWidth);
          EXPECT_EQ(m.height, 4);
          EXPECT_EQ(m.colour, c.style == 7 ? 0 : ui::draw_rgb_color(0, 0, 255).rgb);
          break;
      }
    } else {
      EXPECT_TRUE(Ops("rect").empty() && Ops("disc").empty() && Ops("outline").empty());
    }
  }
}

TEST_F(ParagraphPrinter, EmptyTextMovesDownAndABarReturnsTheYBelowIt) {
  int result = PrintWrappedParagraph("", 2, 0, 9999, 200, 0, -1, 0);
  EXPECT_EQ(result, 200);
  EXPECT_EQ(shared::PrintCursorY, 200 + 2 * ui::draw_measure_text_height("L"));
  EXPECT_TRUE(Ops("text").empty());
  result = PrintWrappedParagraph("", 0, 0, -1, 300, 0, 7, 3);
  EXPECT_EQ(result, 303);
  ASSERT_EQ(Ops("rect").size(), 1u);
  EXPECT_EQ(Ops("rect")[0].height, 3);
  // lineFactor 0 keeps the line; a negative factor counts as 0.
  PrintWrappedParagraph("x", -3, 0, -1, 400, 0, -1, 0);
  EXPECT_EQ(shared::PrintCursorY, 400);
  EXPECT_EQ(shared::PrintCursorX, Width("x"));
}

TEST_F(ParagraphPrinter, OnlyMinusOneKeepsAPosition) {
  PrintWrappedParagraph("a", 0, -7, -1, -3, 0, -1, 0);
  EXPECT_EQ(shared::PrintLeftMargin, -7);
  EXPECT_EQ(shared::PrintCursorY, -3);
  std::vector<ui::DrawOp> texts = Ops("text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].x, -7);
  EXPECT_EQ(texts[0].y, -3);
}

TEST_F(ParagraphPrinter, StartsANewPagePast98PercentOfThePageHeight) {
  struct Case {
    int y;
    bool explicitY;
    bool breaks;
  };
  const Case cases[] = {
      {980, true, false}, {981, true, true}, {981, false, true}, {0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    ASSERT_EQ(ui::print_start_document("Pages"), 1);
    ASSERT_EQ(ui::draw_begin(ui::print_drawing_target()), 1);
    ui::draw_select_font(ui::font_handle(kFont));
    if (!c.explicitY) shared::PrintCursorY = c.y;
    int result = PrintWrappedParagraph("text", 1, 0, 9999, c.explicitY ? c.y : -1, 0, -1, 0);
    EXPECT_EQ(Ops("page").size(), c.breaks ? 1u : 0u);
    ASSERT_EQ(Ops("text").size(), 1u);
    EXPECT_EQ(Ops("text")[0].y, c.breaks ? 0 : c.y);
    EXPECT_EQ(result, c.breaks ? 0 : c.y);
  }
}

// The texts and page breaks drawn, in order, with the page each text is on.
struct PlacedLine {
  std::string text;
  int y, page;
};

std::vector<PlacedLine> PlacedLines() {
  std::vector<PlacedLine> lines;
  int page = 0;
  for (const ui::DrawOp& op : ui::print_recorded_ops()) {
    if (op.kind == "page") ++page;
    if (op.kind == "text") lines.push_back({op.text, op.y, page});
  }
  return lines;
}

TEST_F(ParagraphPrinter, ALongParagraphStartedNearTheBottomContinuesOnANewPage) {
  std::string text;
  for (int i = 10; i < 50; ++i) text += "word" + std::to_string(i) + " ";
  text.pop_back();
  const int limit = 20 + Width("word10 word11 ");  // one word a line
  const int h = Height();
  const int start = 900;
  int result = PrintWrappedParagraph(text, 1, 20, limit, start, 0, -1, 0);
  std::vector<PlacedLine> lines = PlacedLines();
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(AllText(), text + " ");  // every word once, none lost at the bottom
  const int onFirstPage = (kPageHeight - start) / h;
  ASSERT_EQ(Ops("page").size(), 1u);
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(lines[i].y + h, kPageHeight);
    bool first = i < onFirstPage;
    EXPECT_EQ(lines[i].page, first ? 0 : 1);
    EXPECT_EQ(lines[i].y, first ? start + i * h : (i - onFirstPage) * h);
  }
  // The result and the cursor belong to the last line, on the new page.
  EXPECT_EQ(result, lines.back().y);
  EXPECT_EQ(shared::PrintCursorY, lines.back().y + h);
  // The next call goes on below it on the same page.
  PrintWrappedParagraph("next", 1, -1, -1, -1, 0, -1, 0);
  EXPECT_EQ(Ops("page").size(), 1u);
  EXPECT_EQ(PlacedLines().back().y, lines.back().y + h);
}

// A page started in the middle of a paragraph, or by the page test before one, opens with the
// continued head in its own font; the paragraph goes on below it, at its own x and in its own
// font. Without a head, and once it is cleared, a new page opens with the text itself.
TEST_F(ParagraphPrinter, ANewPageOpensWithTheContinuedHeadAndTheTextGoesOnBelowIt) {
  constexpr ui::Font kHeadFont{902};
  ui::font_create_pixels(kHeadFont, "Arial", 30, ui::kFontUnderline);
  shared::SetContinuedHead([] {
    ui::draw_select_font(ui::font_handle(kHeadFont));
    PrintWrappedParagraph("HEAD (continued)", 2, 0, kPageWidth, 10, 0, -1, 0);
  });
  std::string text;
  for (int i = 10; i < 40; ++i) text += "word" + std::to_string(i) + " ";
  const int limit = 120 + Width("word10 word11 ");  // one word a line
  PrintWrappedParagraph(text, 1, 120, limit, 900, 0, -1, 0);
  std::vector<ui::DrawOp> texts = Ops("text");
  int head = 0;
  while (head < static_cast<int>(texts.size()) && texts[head].text != "HEAD (continued)") ++head;
  ASSERT_LT(head, static_cast<int>(texts.size()));
  ASSERT_EQ(Ops("page").size(), 1u);
  EXPECT_EQ(texts[head].y, 10);
  EXPECT_EQ(texts[head].fontPixels, 30);
  const ui::DrawOp& next = texts[head + 1];
  EXPECT_EQ(next.x, 120);
  EXPECT_EQ(next.fontPixels, 20);
  EXPECT_GE(next.y, 10 + texts[head].height);
  EXPECT_EQ(shared::PrintPageTop, next.y);
  // The page test at the start of a call: the head, then the text below it.
  PrintWrappedParagraph("after", 0, 300, 9999, kPageHeight, 0, -1, 0);
  texts = Ops("text");
  ASSERT_EQ(Ops("page").size(), 2u);
  EXPECT_EQ(texts[texts.size() - 2].text, "HEAD (continued)");
  EXPECT_EQ(texts.back().x, 300);
  EXPECT_EQ(texts.back().y, shared::PrintPageTop);
  shared::SetContinuedHead({});
  PrintWrappedParagraph("last", 0, 300, 9999, kPageHeight, 0, -1, 0);
  EXPECT_EQ(Ops("text").back().text, "last");
  EXPECT_EQ(Ops("text").back().y, 0);
}

TEST_F(ParagraphPrinter, OnlyAWrappedLineThatWouldEndBelowThePageMovesToANewPage) {
  const int h = Height();
  const std::string twoLines = "alpha beta";
  const int limit = Width("alpha ") + 1;
  struct Case {
    const char* what;
    std::string text;
    int x, y;
    std::vector<int> expectedY;  // of each line drawn; a 0 after the first follows a new page
    size_t pages;
  };
  const Case cases[] = {
      {"second line ends on the bottom edge",
       twoLines,
       0,
       kPageHeight - 2 * h,
       {kPageHeight - 2 * h, kPageHeight - h},
       0},
      {"second line would end one pixel below",
       twoLines,
       0,
       kPageHeight - 2 * h + 1,
       {kPageHeight - 2 * h + 1, 0},
       1},
      // The first line stays beside whatever the caller drew on it, even low on the page.
      {"one line low on the page", "alpha", 0, 980, {980}, 0},
      {"first word moved down onto a line past the bottom", "alpha", limit - 2, 970, {0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(ui::print_start_document("Bottom"), 1);
    ASSERT_EQ(ui::draw_begin(ui::print_drawing_target()), 1);
    ui::draw_select_font(ui::font_handle(kFont));
    PrintWrappedParagraph("", 0, 0, limit, c.y, 0, -1, 0);
    shared::PrintCursorX = c.x;
    int result = PrintWrappedParagraph(c.text, 1, -1, -1, -1, 0, -1, 0);
    std::vector<PlacedLine> lines = PlacedLines();
    ASSERT_EQ(lines.size(), c.expectedY.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].y, c.expectedY[i]) << i;
    EXPECT_EQ(Ops("page").size(), c.pages);
    EXPECT_EQ(result, c.expectedY.back());
  }
}

TEST_F(ParagraphPrinter, PicturesNeverBreakAPage) {
  int image = ui::img_create_blank(-1, 200, 200);
  ASSERT_GT(image, 0);
  // After the document has ended, the printer's page height is still known.
  ui::draw_end();
  ui::print_end_document();
  ASSERT_GT(ui::print_page_height(), 0);
  ASSERT_EQ(ui::draw_begin(ui::img_drawing_target(image)), 1);
  int result = PrintWrappedParagraph("caption", 1, 0, 190, 5000, 0, -1, 0);
  EXPECT_EQ(result, 5000);
  // A wrapped caption far below any page height goes on line after line.
  result = PrintWrappedParagraph("caption caption", 1, 0, Width("caption ") + 1, 5000, 0, -1, 0);
  EXPECT_EQ(result, 5000 + ui::draw_measure_text_height("caption "));
  // Before any printer is chosen, likewise.
  ui::print_use_system();
  ASSERT_EQ(ui::draw_begin(ui::img_drawing_target(image)), 1);
  EXPECT_EQ(PrintWrappedParagraph("caption", 1, 0, 190, 5000, 0, -1, 0), 5000);
  ui::draw_end();
  ui::img_free(image);
}

}  // namespace
