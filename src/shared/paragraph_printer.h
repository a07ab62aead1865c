// The one routine through which every printed report, and the texts some pages draw onto
// pictures, lay out their paragraphs. It draws with the font and colours already selected on the
// current drawing output and keeps a running position between calls, so successive calls flow
// down the output: a label and a value can share a line, and a caller learns where the last line
// of a paragraph went so that it can draw bands, grid lines or gadgets against it.
#pragma once

#include <functional>
#include <string>

namespace shared {

// The running position, in pixels of the current output, shared by every caller. A sequence of
// calls (one report, one picture) starts with a call that sets x, right limit and y.
extern int PrintLeftMargin;  // where continuation lines begin (plus the indent); 0 at start
extern int PrintCursorX;     // where the next text is drawn; 0 at start
extern int PrintCursorY;     // top of the next line; 0 at start
extern int PrintRightLimit;  // every line ends before it; 9999 at start
// How many printer pages the routine has started by itself; a caller that compares it before and
// after a row learns whether the row crossed onto a new page.
extern int PrintPagesStarted;
// Puts the running position back to where it stands at start-up.
void ResetPrintedParagraph();

// Prints lines under the row being printed once all of the row stands: the next call that moves
// down to a new line (lineFactor > 0) first runs `lines` with the top of the line under its own
// last line, and then moves down from the line above the y that `lines` returns (the y below the
// last line it printed, on whatever page that went). Lines added before then print after the
// earlier ones.
void PrintUnderRow(const std::function<int(int top)>& lines);

// Marks drawn before a paragraph (bulletStyle).
constexpr int kMarkNone = -1;
constexpr int kMarkDisc = 1;        // a small filled disc
constexpr int kMarkSquare = 2;      // the outline of a small square
constexpr int kMarkCircle = 3;      // the outline of the disc
constexpr int kMarkOrangeLine = 5;  // an orange line from the left edge to 1000 pixels past x
constexpr int kMarkHairline = 6;    // a black line across the printable page
constexpr int kMarkBar = 7;         // a black bar across the page, |ruleHeight| high
constexpr int kMarkColourBar = 8;   // the same bar in the current drawing colour

// Draws one paragraph at the running position and returns the y of its last line, before the
// final move down (on the page where that line went).
// - Carriage returns print as blanks.
// - x (not -1) sets both the left margin and the current x; rightLimit and y (not -1) set theirs.
//   Only -1 keeps a value.
// - indentChars > 0: lines after the first start that many characters' width (of this text)
//   further right than the margin.
// - While a print document is open, a current y past 98% of the page height starts a new page
//   first and the paragraph begins at y 0. Later, a line the paragraph wraps onto that would end
//   below the page height starts a new page too and the rest of the paragraph continues from y 0
//   there; the first line stays where the call began.
// - A mark other than -1 is drawn at the position and moves x on by the width of "WI"; the
//   continuation lines then line up with the text after the mark.
// - Text that does not fit before the right limit wraps after the last blank that fits; a word
//   wider than the whole line is cut where the line ends.
// - lineFactor > 0 moves y down by that many line heights and x back to the margin; 0 leaves
//   x just after the text, so the next call continues on the same line.
int PrintWrappedParagraph(const std::string& text, double lineFactor, int x, int rightLimit, int y,
                          int indentChars, int bulletStyle, int ruleHeight);

// Ends the printer page and starts the next one as the routine's own page test does: the current
// y becomes 0, the break is counted in PrintPagesStarted and the continued head, when one is set,
// is printed at the top of the new page.
void StartNewPrintedPage();

// What a page opens with when the part of a report being printed runs onto it: the part's
// heading marked "(continued)" and its column captions, so that no page starts with a row or a
// line of text that does not say what it belongs to. The head begins with a call that sets the
// position; the font, colours, left margin, x and right limit in force when the page broke are
// put back after it, so the interrupted text goes on below the head. Set it once the part's own
// heading stands on the page, and clear it (an empty function) before the part ends.
void SetContinuedHead(const std::function<void()>& head);
// Sets the head for the life of the object and clears it at its end.
struct ContinuedHeadScope {
  ContinuedHeadScope() = default;
  ~ContinuedHeadScope() { SetContinuedHead({}); }
  ContinuedHeadScope(const ContinuedHeadScope&) = delete;
  ContinuedHeadScope& operator=(const ContinuedHeadScope&) = delete;
};
// The y at which the content of the page last started begins, below its continued head: what
// hangs from a rule of the page before starts again there.
extern int PrintPageTop;

// Prints a block of calls whole on one page where it can. When its ink would not fit on the
// current page but would on a fresh one, under the continued head and what `pageHead` prints at
// its top, the next page is started and `pageHead` runs after the head and before the block. A
// block too tall for any page is printed where it stands, or `whenTooTall` is printed in its
// place when given. Ink fits when every line of it starts by the routine's page test (98% of the
// page) and ends by the foot of the page; trial layouts that draw nothing and start no page find
// where it goes. The trial of the fresh page counts as a page started, as the real one does, so
// that what the block hangs from a rule of the page before can tell. The trial runs restore the
// paragraph state and the drawing output's font and colours; `restore` puts back whatever else
// they change (a caller's own running values). A block printed inside one found to fit its page
// needs no trial and has none.
void PrintOnOnePage(const std::function<void()>& block, const std::function<void()>& pageHead,
                    const std::function<void()>& restore = {},
                    const std::function<void()>& whenTooTall = {});

}  // namespace shared
