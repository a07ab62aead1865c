/*
 * Builds the four pages of the guide section (menu, understanding, examples, glossary) and moves
 * their text viewers to whatever row the reader picks in a list beside them. An event enters
 * through DispatchGuideEvent, which finds the gadget's owner; the chosen row becomes an anchor or
 * term that is searched for in the loaded document, and its line is scrolled to the top.
 * shared::ClickFlag ties the message hooks together: 1 after a click in a viewer sends keys and
 * wheel to that viewer, and choosing a row puts it back to 0. ShowHelpTopic reads the selection of
 * the contents list, so that selection must be in place before the call.
 */
#include "app/guide_pages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "shared/fonts.h"
#include "shared/globals.h"
#include "shared/paragraph_printer.h"
#include "shared/tools.h"
#include "ui/draw.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace app {

// ---- Tables ------------------------------------------------------------------------------------

const char* const GuideDocuments[GuideDocumentCount] = {
    "understanding-0.rtf", "understanding-1.rtf", "understanding-2.rtf", "understanding-3.rtf",
    "understanding-4.rtf", "understanding-5.rtf", "understanding-6.rtf"};
// ChooseGlossaryTerm searches for a term by its text followed by a colon, so spelling, case and
// the curly apostrophe have to match the opening of its paragraph in the glossary document. A term
// that is not found leaves the viewer where it was. An entry fewer than GlossaryTermCount would
// leave a null pointer at the end of the array.
const char* const GlossaryTerms[GlossaryTermCount] = {
    "Absenteeism",
    "Absence costs",
    "Accident",
    "Amortization",
    "Analysis",
    "Before & After Analysis",
    "Benefit expenses",
    "Benefit to cost ratio",
    "Concurrent",
    "Concurrent Groups Analysis",
    "Costs and consequences",
    "Cost-benefit analysis",
    "Disability",
    "Disability management",
    "Discount rate",
    "Double counting",
    "Effect",
    "Economic evaluation",
    "Ergonomics",
    "Expenditures",
    "Experience Rating",
    "Experience Rating Program",
    "Full-time equivalent (FTE)",
    "General sickness absence",
    "Health promotion",
    "Immediate costs",
    "Incident",
    "Incremental costs",
    "Indirect costs",
    "Interest costs",
    "Intervention",
    "Lost-time work injury/illness",
    "MRP (Merit Rated Premium) Program",
    "Modified work",
    "Near miss",
    "CER (Claims Experience Rating) Program",
    "Net return",
    "No lost-time work injury/illness",
    "Outcome",
    "Payback period",
    "Potential Intervention Analysis",
    "Productivity",
    "Profit Margin",
    "Rate group",
    "Rating Factor",
    "Rating Program",
    "Revenue",
    "Return to Work",
    "Short-term disability insurance",
    "Long-term disability insurance",
    "Sickness absence or general sickness absence",
    "Status quo",
    "Turnover costs",
    "Validity",
    "Work-related injury/illness",
    "Workers\u2019 compensation",
    "WIB"};

int UnderstandingViewer = 0, UnderstandingViewerPanel = 0, ExamplesViewer = 0, GlossaryViewer = 0;
// Index of the document now loaded in UnderstandingViewer. ShowHelpTopic skips loading when the
// section equals this value, so it has to change together with the viewer's contents.
int CurrentGuideSection = 0;

namespace {

const char* const CaseStudyDocument = "case-studies.rtf";
const char* const GlossaryDocument = "glossary.rtf";

int GlossaryViewerPanel = 0;
// The topic argument of the last ShowHelpTopic.
int CurrentGuideTopic = 0;

// The page a guide link's Return button goes back to: 1-3 the sections of the main tabs.
int UnderstandingReturnSection = 0;

constexpr ui::Colour kUnderstandingBackColour = shared::Rgb(72, 124, 174);
constexpr ui::Colour kViewerBackColour = shared::Rgb(235, 235, 222);
constexpr ui::Colour kTopicHeadingColour = shared::Rgb(0, 0, 175);
constexpr ui::Font kListFont = shared::FontArial10Bold;
constexpr ui::Font kMenuTileFont = shared::FontArial12Bold;
constexpr ui::Font kMenuTextFont = shared::FontArial14;
constexpr ui::Colour kBlack{0};
constexpr int kWheelLines = 5;
constexpr int kListBorder = 2;  // a list's frame above its first row, hidden by the box
constexpr int kViewerFlags =
    ui::kRichReadOnly | ui::kRichWordWrap | ui::kRichNoFrame | ui::kRichHideCaret;

// A contents list: an empty row 0 and its heading in row 1 (list 1 has neither: its two rows are
// headings of their own), its topic rows, and an empty last row unless it is the last list. The
// clipping box shows `shownRows` rows from the heading (list 1: from row 0) on.
struct ContentsList {
  // Null marks list 1: its topic rows then take the heading colour, and no empty row 0 is added.
  const char* heading;
  std::vector<const char*> topics;
  // The empty last row is what ChooseContentsRow takes as the step down into the next list. Lists
  // 1 to 5 need it, or their last real topic would count as that step and could not be chosen.
  bool emptyLast;
  // Counts the visible rows: heading plus topics, so 3 for a heading with two topics, or 2 for
  // list 1 with its two topics and no heading. Adding a topic means raising this too, or the box
  // cuts off the last one.
  int shownRows;
};

// Has to stay above kContentsLists, which copies it three times while the program's globals are
// initialised in the order they are defined here.
const std::vector<const char*> kAnalysisTopics = {
    "     -  How can it assist you?", "     -  When should you use it?",
    "     -  What do you need to begin?", "     -  What time periods should you use?",
    "     -  How to get the most accurate results"};

// Entry 0 is an empty filler, so that index k is at once the list number and, from list 2 on, the
// index of the document the list belongs to.
const ContentsList kContentsLists[7] = {
    {},
    {nullptr, {" How to use this tool", " Features of the tool"}, true, 2},
    {" Incident Cost Calculator",
     {"   -  What does it do?", "   -  What do you need to begin?"},
     true,
     3},
    {" Do Your Own Analysis",
     {"   -  What does it do?", "   -  Which analysis to do?", "   -  The three options"},
     true,
     4},
    {"   Before & After Analysis", kAnalysisTopics, true, 6},
    {"   Concurrent Groups Analysis", kAnalysisTopics, true, 6},
    {"   Analysis of a Potential Intervention", kAnalysisTopics, false, 6},
};

// The examples list: item value -1 marks a sector heading, else the case's anchor number.
struct ExampleRow {
  const char* text;
  // For a case, the number FindTopicLine looks for: 3 leads to the anchor "topic3" in the case
  // study document.
  int value;
};
const ExampleRow kExampleRows[] = {
    {"Manufacturing Sector", -1},
    {"Before & After Analysis", 0},
    {"Concurrent Groups Analysis", 1},
    {"Potential Intervention Analysis", 2},
    {"Service Sector", -1},
    {"Before & After Analysis", 3},
    {"Concurrent Groups Analysis", 4},
    {"Potential Intervention Analysis", 5},
};

// One row of the menu page: the tile's caption and the text painted to its right.
struct MenuTileText {
  std::string caption;
  const char* description;
  bool limitByScale;  // the right edge of the text: 500 scaled, else 600 pixels
};

// Belongs to the current glossary page and is 0 until that page is built. FocusEditChildProc hands
// the focus to it.
int GlossaryFocusField = 0;  // the zero-size field that takes the focus from the glossary panel

// ---- Small helpers -----------------------------------------------------------------------------

void Style(int gadget, ui::TextColour text, ui::BackColour back, ui::Font font) {
  ui::ui_set_gadget_color(gadget, ui::kColourText, text.colour);
  ui::ui_set_gadget_color(gadget, ui::kColourBack, back.colour);
  // A font numbered 0 or less leaves the gadget's font as it is.
  if (font.number > 0) ui::ui_set_gadget_font(gadget, font);
}

// The page container and its title bar; returns the title's bottom edge.
int BeginPage(int* screen, const std::string& title, ui::Colour back, bool hidden) {
  int width = ui::ui_gadget_width(shared::ContentContainer);
  int height = ui::ui_gadget_height(shared::ContentContainer);
  *screen = ui::ui_create_container(-1, 0, 0, width, height, 0);
  // Hidden while its children are added, so that the reader does not watch the page being
  // assembled; EndPage shows it again.
  if (hidden) ui::ui_set_gadget_hidden(*screen, 1);
  ui::ui_set_gadget_color(*screen, ui::kColourBack, back);
  int bar = ui::ui_create_label(-1, 0, 0, width, shared::ScaleY(35), ui::text_to_upper(title),
                                ui::kLabelCentre | ui::kLabelCentreImage);
  Style(bar, ui::TextColour{shared::AccentOrangeColour}, ui::BackColour{shared::DarkBlueColour},
        shared::TitleFont);
  // The page container is still the current parent here, so gadgets created next land inside it.
  // The caller has to close it, through EndPage or, for a page that was not hidden, with
  // ui_pop_parent.
  return ui::ui_gadget_y(bar) + ui::ui_gadget_height(bar);
}

// Counterpart of BeginPage for hidden pages. Containers opened inside the page must have been
// popped before, since this pops a single level.
void EndPage(int screen) {
  ui::ui_pop_parent();
  ui::ui_set_gadget_hidden(screen, 0);
}

// Every viewer takes the Tab, so that a reader without a mouse can scroll through the whole text.
int CreateViewer(int x, int y, int width, int height) {
  int viewer = ui::ui_create_rich_edit(-1, x, y, width, height, kViewerFlags);
  ui::ui_set_gadget_color(viewer, ui::kColourBack, kViewerBackColour);
  return viewer;
}

void LoadDocument(int viewer, const std::string& file) {
  ui::ui_editor_load_rtf(viewer, ui::ui_read_resource(":/assets/guide/" + file));
}

// Brings the line to the top of the viewer; scrolling twice settles a first move that lands on a
// line measured before the layout had reached it.
void ScrollLineToTop(int viewer, int line) {
  // The searches return -1 when nothing matches, and the viewer then keeps its position.
  if (line < 0) return;
  for (int i = 0; i < 2; ++i)
    ui::ui_editor_scroll_lines(viewer, line - ui::ui_editor_first_visible_line(viewer));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the text holds the anchor as a whole word ("topic1" is not part of "topic12").
bool HoldsAnchor(const std::string& text, const std::string& anchor) {
  // Looks at each hit in turn, because a longer number may come first. In "topic12 topic1" the hit
  // at 0 is followed by the digit 2 and passed over; the hit at 8 ends the text and counts.
  for (size_t at = text.find(anchor); at != std::string::npos; at = text.find(anchor, at + 1)) {
    size_t end = at + anchor.size();
    if (end >= text.size() || !IsDigit(text[end])) return true;
  }
  return false;
}

bool StartsWithTerm(const std::string& text, const std::string& needle) {
  size_t start = text.find_first_not_of(" \t");
  // A blank line gives npos and fails. The comparison is exact, including case, and a line shorter
  // than the needle fails without reading past its end.
  return start != std::string::npos && text.compare(start, needle.size(), needle) == 0;
}

// The first line that holds the needle and passes the test; the document's own search finds the
// candidates, so only their lines are read.
template <typename Test>
int FindLine(int viewer, const std::string& needle, Test test) {
  // Restarting one character after the last hit guarantees progress, so the loop ends once the
  // search returns a negative position.
  for (int at = ui::ui_editor_find_text(viewer, needle, 0); at >= 0;
       at = ui::ui_editor_find_text(viewer, needle, at + 1)) {
    int line = ui::ui_editor_line_from_char(viewer, at);
    // The test gets the whole line rather than the hit, so a line can pass through another
    // occurrence in it than the one just found.
    if (test(ui::ui_editor_line_text(viewer, line))) return line;
  }
  return -1;
}

// 1 means the viewer was clicked and gets the keys and the wheel; 0 means the list next to it has
// them.
void SetClickFlag(int value) {
  shared::ClickFlag = value;
}

// ---- Message hooks ----------------------------------------------------------------------------

bool IsButtonPress(int kind) {
  return kind == ui::kMsgLeftDown || kind == ui::kMsgRightDown || kind == ui::kMsgLeftDouble;
}

int ExampleViewerProc(int gadget, ui::Message& message) {
  // A press sets the click flag through the shared hook, after which the list's own hook forwards
  // keys here as well.
  if (IsButtonPress(message.kind)) return ReadOnlyTextProc(gadget, message);
  if (message.kind != ui::kMsgKeyDown) return 0;
  switch (message.key) {
    case ui::kVkDown:
      ui::ui_editor_scroll_lines(gadget, 1);
      return 1;
    case ui::kVkUp:
      ui::ui_editor_scroll_lines(gadget, -1);
      return 1;
    // Swallowed, so that Left and Right do not reach the viewer's default handling; keys not named
    // in this switch do.
    case ui::kVkLeft:
    case ui::kVkRight:
      return 1;
    default:
      return 0;
  }
}

// Clicks on the panel around the viewer count as clicks into the viewer. Returning 0 lets the
// panel go on with its normal handling.
int SetClickFlagProc(int, ui::Message& message) {
  if (message.kind == ui::kMsgLeftDown) SetClickFlag(1);
  return 0;
}

int FocusEditChildProc(int gadget, ui::Message& message) {
  if (message.kind != ui::kMsgLeftDown) return 0;
  // The default handling runs first so that whatever it does to the focus is overridden by the
  // next call. The return value 1 then keeps it from running a second time.
  ui::ui_call_default(gadget, message);
  ui::ui_set_focus(GlossaryFocusField);
  return 1;
}

// Keys that a guide list hands to its viewer once the reader has clicked into the viewer.
void ScrollViewerByKey(int viewer, int key) {
  if (key == ui::kVkDown) ui::ui_editor_scroll_lines(viewer, 1);
  if (key == ui::kVkUp) ui::ui_editor_scroll_lines(viewer, -1);
  if (key == ui::kVkPageDown) ui::ui_scroll_request(viewer, ui::kScrollPageDown);
  if (key == ui::kVkPageUp) ui::ui_scroll_request(viewer, ui::kScrollPageUp);
}

void ScrollViewerByWheel(int viewer, int delta) {
  // A negative delta scrolls towards the end of the text, a positive or zero one towards its
  // start, by kWheelLines whatever the size of the delta.
  ui::ui_editor_scroll_lines(viewer, delta < 0 ? kWheelLines : -kWheelLines);
}

// The keys of a contents list or the term list: with the viewer clicked, every key scrolls the
// viewer or does nothing; else the page keys do nothing and the others move the selection.
int ListKeys(int viewer, const ui::Message& message) {
  if (shared::ClickFlag) {
    if (message.kind == ui::kMsgKeyDown) ScrollViewerByKey(viewer, message.key);
    // Character messages are swallowed here too, so typing does not move the list's selection
    // while the viewer has the keys.
    return 1;
  }
  if (message.kind != ui::kMsgKeyDown) return 0;
  // Character messages have already left with 0 above, which keeps the list's own response to
  // typed letters.
  return message.key == ui::kVkPageUp || message.key == ui::kVkPageDown ? 1 : 0;
}

bool IsKeyMessage(int kind) {
  return kind == ui::kMsgKeyDown || kind == ui::kMsgChar;
}

int UnderstandingScrollProc(int gadget, ui::Message& message) {
  if (IsKeyMessage(message.kind)) return ListKeys(UnderstandingViewer, message);
  if (message.kind != ui::kMsgWheel) return 0;
  // The list handles the wheel first and the viewer then scrolls as well, whether or not the
  // viewer was clicked. The glossary list differs: its wheel goes to the viewer only after a click
  // there.
  ui::ui_call_default(gadget, message);
  ScrollViewerByWheel(UnderstandingViewer, message.delta);
  return 1;
}

int GlossaryScrollProc(int, ui::Message& message) {
  if (IsKeyMessage(message.kind)) return ListKeys(GlossaryViewer, message);
  // Without a click in the viewer, 0 leaves the wheel to the term list itself.
  if (message.kind != ui::kMsgWheel || !shared::ClickFlag) return 0;
  ScrollViewerByWheel(GlossaryViewer, message.delta);
  return 1;
}

bool IsExampleHeading(int row) {
  return ui::ui_item_user_value(shared::ExamplesNavList, row) == -1;
}

void ChooseExampleRow();

// The nearest case row from `row` on in the direction of `step`; -1 when there is none.
int NearestCaseRow(int row, int step) {
  // The starting row is tested too, and a start outside the list gives -1 straight away.
  int count = ui::ui_item_count(shared::ExamplesNavList);
  for (; row >= 0 && row < count; row += step)
    if (!IsExampleHeading(row)) return row;
  return -1;
}

// Up and Down jump over the sector headings; every other key keeps the selection where it is.
int ExamplesKey(int key) {
  int selected = ui::ui_gadget_state(shared::ExamplesNavList);
  if ((key == ui::kVkUp || key == ui::kVkDown) && selected >= 0) {
    int step = key == ui::kVkUp ? -1 : 1;
    int next = selected + step;
    // Where the next row is an ordinary case or lies outside the list, the list's own arrow
    // handling is enough. The range test must come before IsExampleHeading, which would otherwise
    // ask for a row that does not exist.
    if (next < 0 || next >= ui::ui_item_count(shared::ExamplesNavList) || !IsExampleHeading(next))
      return 0;
    int target = NearestCaseRow(next, step);
    // From row 3, Down meets the heading in row 4 and lands on row 5. From row 1, Up meets the
    // heading in row 0, finds no case above it and leaves the selection alone; the key is still
    // consumed so that the heading is not selected.
    if (target >= 0) {
      ui::ui_set_gadget_state(shared::ExamplesNavList, target);
      // Called directly to bring the viewer along with the selection set here, as the key is
      // consumed and the list does not process it.
      ChooseExampleRow();
    }
    return 1;
  }
  if (key == ui::kVkUp || key == ui::kVkDown) return 0;
  ui::ui_set_gadget_state(shared::ExamplesNavList, selected);
  return 1;
}

int ExamplesNavListProc(int gadget, ui::Message& message) {
  switch (message.kind) {
    case ui::kMsgWheel:
      if (!shared::ClickFlag) return 0;
      ScrollViewerByWheel(ExamplesViewer, message.delta);
      return 1;
    case ui::kMsgChar:
      return 1;  // no type-ahead: letters would land on any row, headings included
    case ui::kMsgKeyDown:
      // With the viewer clicked, ListKeys scrolls it and consumes the key, so the heading rule in
      // ExamplesKey does not come into play.
      if (shared::ClickFlag) return ListKeys(ExamplesViewer, message);
      return ExamplesKey(message.key);
    case ui::kMsgLeftDown:
    case ui::kMsgLeftDouble: {
      // A press in the list gives the keys back to it, even when the press lands on a heading.
      SetClickFlag(0);
      // The lower limit of 1 keeps the division below valid if the list reports no row height.
      int height = std::max(1, ui::ui_report_row_height(gadget));
      // Turns the mouse position into a row: with rows 20 high, y = 45 and top row 2, 45 / 20 + 2
      // gives row 4, the second sector heading. The press is then swallowed and the selection
      // stays on its case. A press below the last row is left to the list.
      int row = message.y / height + ui::ui_report_top_row(gadget);
      return row < ui::ui_item_count(gadget) && IsExampleHeading(row) ? 1 : 0;
    }
    default:
      return 0;
  }
}

// ---- Choosing rows ----------------------------------------------------------------------------

void ShowListSelection(int list, int row) {
  ui::ui_set_gadget_state(list, row);
  ui::ui_set_focus(list);
}

void ChooseContentsRow(int k) {
  SetClickFlag(0);
  // The list must already hold the new selection: the row is read from the list's state, and a
  // cleared list (-1) is ignored.
  int row = ui::ui_gadget_state(shared::UnderstandingTopicLists[k]);
  if (row < 0) return;
  int last = ui::ui_item_count(shared::UnderstandingTopicLists[k]) - 1;
  // The hidden first and last rows pass the arrows on, so the six lists read as one.
  if (row == last && k < 6) {
    ++k;
    // Row 1 is the next list's heading, its first visible row, as row 0 lies outside the clipping
    // box.
    row = 1;
    ShowListSelection(shared::UnderstandingTopicLists[k], row);
  } else if (row == 0 && k > 1) {
    --k;
    // Count minus 2 is the last visible row, as the list above ends in an empty one. Going up from
    // row 0 of list 4 reaches list 3 with 6 rows, so row 4, "The three options".
    row = ui::ui_item_count(shared::UnderstandingTopicLists[k]) - 2;
    ShowListSelection(shared::UnderstandingTopicLists[k], row);
  }
  if (k == 1) {
    // The position holds the section before the decimal point and the topic as tenths. In list 1
    // the row itself is the section, so "Features of the tool" in row 1 is stored as 1.1.
    shared::UnderstandingTopicPosition = row + 0.1;
    ShowHelpTopic(row, 1);
  } else {
    // Row 2 of list 3 becomes 3.2. One decimal is enough while a list has at most ten rows; the
    // longest here has 8.
    shared::UnderstandingTopicPosition = k + row / 10.0;
    ShowHelpTopic(k, row);
  }
}

void ChooseExampleRow() {
  SetClickFlag(0);
  int row = ui::ui_gadget_state(shared::ExamplesNavList);
  if (row < 0) return;
  int value = ui::ui_item_user_value(shared::ExamplesNavList, row);
  // Headings carry -1 and are left out. The search may still return -1, which ScrollLineToTop
  // ignores.
  if (value >= 0) ScrollLineToTop(ExamplesViewer, FindTopicLine(ExamplesViewer, value));
}

void ChooseGlossaryTerm() {
  SetClickFlag(0);
  int row = ui::ui_gadget_state(shared::GlossaryTermList);
  if (row < 0) return;
  std::string term = ui::ui_item_text(shared::GlossaryTermList, row);
  ScrollLineToTop(GlossaryViewer, FindGlossaryTermLine(GlossaryViewer, term));
  shared::GlossaryTermSelection = row;
}

// The position is stored before the page is shown, and BuildUnderstandingPage replaces it only
// when it is 0. The button comes last because a build of the page assigns a new gadget to
// UnderstandingReturnButton.
void OpenGuideLink(const shared::GuideLink& link) {
  UnderstandingReturnSection = link.returnSection;
  shared::UnderstandingTopicPosition = link.position;
  ShowPage(shared::SectionAbout, shared::UnderstandingTab, -1);
  ui::ui_set_gadget_hidden(shared::UnderstandingReturnButton, 0);
}

void ReturnFromGuide() {
  // Without a guide link the section is 0, as ResetGuidePages leaves it, and the button then does
  // nothing.
  if (UnderstandingReturnSection < 1 || UnderstandingReturnSection > 3) return;
  ShowPage(UnderstandingReturnSection, -1, -1);
}

// Only the list the reader is in shows a selection.
void ClearOtherContentsLists(int keep) {
  for (int k = 1; k <= 6; ++k)
    if (k != keep) ui::ui_set_gadget_state(shared::UnderstandingTopicLists[k], -1);
}

// ---- Page parts -------------------------------------------------------------------------------

// A bordered box holding one clickable label of its size; returns the label.
int CreateMenuTile(int x, int y, int width, int height, const std::string& caption) {
  ui::ui_create_container(-1, x, y, width, height, ui::kContainerBorder);
  int label = ui::ui_create_label(-1, 0, 0, width, height, caption,
                                  ui::kLabelCentre | ui::kLabelCentreImage | ui::kLabelNotify);
  Style(label, ui::TextColour{kBlack}, ui::BackColour{shared::CalculatedColour}, kMenuTileFont);
  ui::ui_set_gadget_activation(label, ui::kRoleButton);
  ui::ui_pop_parent();
  // The box is popped again, so the next gadget goes onto the page. The caller gets the label
  // because that is the gadget set to report clicks.
  return label;
}

// The tile's description, drawn once onto a picture beside it.
int MenuDescription(int x, int y, const MenuTileText& tile) {
  int width = shared::ScaleX(600), height = shared::ScaleY(75);
  int image = ui::img_create_blank(-1, width, height);
  // If drawing cannot start, the picture is still created, with the blank image.
  if (ui::draw_begin(ui::img_drawing_target(image))) {
    ui::draw_rect_colored(0, 0, width, height, shared::RowColourA);
    ui::draw_select_font(ui::font_handle(kMenuTextFont));
    ui::draw_set_front_color(kBlack);
    ui::draw_set_back_color(shared::RowColourA);
    // With LayoutScaleX at 0.8 the scaled limit is 400 pixels, at 1.2 it is 600; the unscaled
    // limit stays at 600.
    int rightLimit = tile.limitByScale ? shared::RoundPixels(500 * shared::LayoutScaleX) : 600;
    shared::PrintWrappedParagraph(tile.description, 1.0, 10, rightLimit, 1, 0, shared::kMarkNone,
                                  -1);
    ui::draw_end();
  }
  return ui::ui_create_picture(-1, x, y, width, height, image, 0);
}

void BuildReturnBar(int pageWidth, int pageHeight) {
  // BuildUnderstandingPage works out the bar's top edge from the same 52, so both must change
  // together.
  int b = shared::ScaleY(52);
  // The bar starts one pixel left of the page and ends one pixel past its right and bottom edges,
  // which leaves its upper edge as the visible border.
  int bar = ui::ui_create_container(-1, -1, pageHeight - b - 1, pageWidth + 2, b + 2,
                                    ui::kContainerBorder);
  ui::ui_set_gadget_color(bar, ui::kColourBack, shared::DarkBlueColour);
  // The smaller of the horizontal scale and 1, so the button shrinks on a narrow layout but does
  // not grow beyond 295 by 35.
  double s = std::min(shared::LayoutScaleX, 1.0);
  for (int image : {shared::ImageReturn, shared::ImageReturnHover})
    if (ui::img_valid(image))
      ui::img_resize(image, shared::RoundPixels(ui::img_width(image) * s),
                     shared::RoundPixels(ui::img_height(image) * s));
  // Centred under the contents column, whose width is 300 times the vertical scale, and in the
  // height of the bar.
  shared::UnderstandingReturnButton = ui::ui_create_image_button(
      -1, shared::RoundPixels((300 * shared::LayoutScaleY - 295 * s) / 2),
      shared::RoundPixels((b - 35 * s + 2) / 2), shared::RoundPixels(295 * s),
      shared::RoundPixels(35 * s), shared::ImageReturn, 0);
  ui::ui_set_image_button_images(shared::UnderstandingReturnButton, shared::ImageReturn,
                                 shared::ImageReturnHover, -1);
  ui::ui_set_gadget_accessible(shared::UnderstandingReturnButton, "Return", "", 0);
  ui::ui_pop_parent();
}

// Creates list k in its clipping box; PlaceContentsList sizes both once the row height is known.
void CreateContentsList(int k, int width) {
  const ContentsList& table = kContentsLists[k];
  // The height of 1 here and on the list is a placeholder, since rows can be measured only once a
  // list exists.
  ui::ui_create_container(-1, -3, 0, width, 1, 0);
  int list = ui::ui_create_report_list(-1, 0, 0, shared::RoundPixels(320 * shared::LayoutScaleY), 1,
                                       "", shared::RoundPixels(310 * shared::LayoutScaleY),
                                       ui::kReportNoHeader | ui::kReportFullRowSelect);
  Style(list, ui::TextColour{ui::kDefaultColour}, ui::BackColour{shared::RowColourB}, kListFont);
  auto add = [list](const char* text, bool heading) {
    int item = ui::ui_add_item(list, -1, text);
    if (heading) ui::ui_set_item_color(list, item, ui::kColourText, kTopicHeadingColour);
  };
  if (table.heading) {
    add("", false);
    add(table.heading, true);
  }
  // In list 1, which has no heading row, the topics themselves are added as headings.
  for (const char* topic : table.topics) add(topic, table.heading == nullptr);
  if (table.emptyLast) add("", false);
  ui::ui_set_gadget_hook(list, UnderstandingScrollProc);
  std::string heading = table.heading ? table.heading : "";
  // Strips the indent that positions the heading on screen, giving a spoken name such as
  // "Understanding contents: Incident Cost Calculator". An empty heading stays empty.
  heading.erase(0, heading.find_first_not_of(' '));
  std::string name = "Understanding contents";
  ui::ui_set_gadget_accessible(list, heading.empty() ? name : name + ": " + heading, "", 0);
  ui::ui_pop_parent();
  shared::UnderstandingTopicLists[k] = list;
}

// The box clips the list's border, scroll bar and empty rows: the list reaches past it on every
// side and is tall enough never to scroll. Returns the box's bottom edge.
int PlaceContentsList(int k, int top, int rowHeight) {
  int list = shared::UnderstandingTopicLists[k];
  int box = ui::ui_gadget_parent(list);
  int boxHeight = kContentsLists[k].shownRows * rowHeight;
  int rows = ui::ui_item_count(list);
  // With rows 20 high, list 2 has 5 rows of which 3 show: its box is 60 high, and the list starts
  // at -22, hiding its frame and empty row 0, and is 128 high, more than its rows need.
  ui::ui_set_gadget_bounds(box, ui::kKeep, top, ui::kKeep, boxHeight);
  ui::ui_set_gadget_bounds(list, ui::kKeep, k == 1 ? -kListBorder : -(rowHeight + kListBorder),
                           ui::kKeep, (rows + 1) * rowHeight + 2 * kListBorder + 4);
  return top + boxHeight;
}

void BuildContentsColumn(int top, int width, int height) {
  int column = ui::ui_create_container(-1, 0, top, width, height, 0);
  ui::ui_set_gadget_color(column, ui::kColourBack, shared::RowColourB);
  for (int k = 1; k <= 6; ++k) CreateContentsList(k, width);
  // All six lists use the same font, so the first one's row height serves for all. The minimum of
  // 1 keeps the boxes from collapsing.
  int rowHeight = std::max(1, ui::ui_report_row_height(shared::UnderstandingTopicLists[1]));
  int y = 0;
  // Stacks the lists from the returned bottom edges, with a scaled gap of 5 before each list but
  // the first.
  for (int k = 1; k <= 6; ++k)
    y = PlaceContentsList(k, k == 1 ? 0 : y + shared::ScaleY(5), rowHeight);
  ui::ui_pop_parent();
}

void BuildUnderstandingViewer(int x, int top, int width, int height) {
  UnderstandingViewerPanel =
      ui::ui_create_container(-1, x, top, width, height, ui::kContainerSunken);
  ui::ui_set_gadget_hook(UnderstandingViewerPanel, SetClickFlagProc);
  int spare = ui::ui_create_edit_field(-1, 0, 0, 1, 1, "", ui::kEditReadOnly);
  ui::ui_set_gadget_hidden(spare, 1);
  // Read back from the finished panel instead of using the width passed in, so the viewer is
  // fitted to what the panel reports.
  int panelWidth = ui::ui_gadget_width(UnderstandingViewerPanel);
  UnderstandingViewer = CreateViewer(10, 0, panelWidth - 13, shared::ScaleY(508));
  ui::ui_set_gadget_accessible(UnderstandingViewer, "Understanding economic evaluations", "", 0);
  ui::ui_set_gadget_hook(UnderstandingViewer, ReadOnlyTextProc);
  LoadDocument(UnderstandingViewer, GuideDocuments[0]);
  // Records that document 0 is the one just loaded. Left at an older value, ShowHelpTopic could
  // take another document for loaded and skip reading it.
  CurrentGuideSection = 0;
  CurrentGuideTopic = 0;
  ui::ui_pop_parent();
}

}  // namespace

// Clears the ids and the reading state kept in this module. The list and button ids in shared are
// not touched here.
void ResetGuidePages() {
  UnderstandingViewer = UnderstandingViewerPanel = ExamplesViewer = GlossaryViewer = 0;
  GlossaryViewerPanel = 0;
  CurrentGuideSection = CurrentGuideTopic = 0;
  GlossaryFocusField = 0;
  UnderstandingReturnSection = 0;
}

// A viewer never takes a click: the click only hands the arrows and the wheel to the viewer.
int ReadOnlyTextProc(int, ui::Message& message) {
  if (!IsButtonPress(message.kind)) return 0;
  SetClickFlag(1);
  return 1;
}

// ---- Searching the documents -------------------------------------------------------------------

int FindTopicLine(int viewer, int number) {
  // The number is compared as plain decimal text, without padding: 4 gives "topic4".
  std::string anchor = "topic" + std::to_string(number);
  return FindLine(viewer, anchor,
                  [&](const std::string& line) { return HoldsAnchor(line, anchor); });
}

// The term must open its paragraph, so "Rating Program" does not stop at "Experience Rating
// Program:".
int FindGlossaryTermLine(int viewer, const std::string& term) {
  std::string needle = term + ":";
  return FindLine(viewer, needle,
                  [&](const std::string& line) { return StartsWithTerm(line, needle); });
}

// ---- Pages -------------------------------------------------------------------------------------

void BuildAboutMenuPage() {
  int top =
      BeginPage(&shared::AboutMenuScreen, "About Economic Evaluations", shared::RowColourA, false);
  const std::string CR = shared::LineBreakText;
  const MenuTileText tiles[3] = {
      {CR + "UNDERSTANDING" + CR + "ECONOMIC" + CR + "EVALUATIONS",
       "Learn about using each part of this software as well as the principles behind each type "
       "of analysis.",
       true},
      {CR + "EXAMPLES OF" + CR + "ECONOMIC" + CR + "EVALUATIONS",
       "Browse real examples of workplace evaluations to see how each type of analysis can be "
       "used.",
       true},
      {"GLOSSARY", "Review the terms and concepts used in this software.", false},
  };
  for (int i = 0; i < 3; ++i) {
    // The tiles start at 50, 180 and 310 below the title before scaling; with a height of 100 that
    // leaves a gap of 30 between them.
    int y = top + shared::ScaleY(50 + 130 * i);
    // Tiles are stored from index 1 on; index 0 of the array is not set here.
    shared::AboutMenuTiles[i + 1] = CreateMenuTile(shared::ScaleX(100), y, shared::ScaleX(220),
                                                   shared::ScaleY(100), tiles[i].caption);
    ui::ui_set_gadget_accessible(shared::AboutMenuTiles[i + 1], "", tiles[i].description, 0);
    MenuDescription(shared::ScaleX(400), y + shared::ScaleY(20), tiles[i]);
  }
  ui::ui_pop_parent();
}

void BuildUnderstandingPage() {
  int top = BeginPage(&shared::UnderstandingScreen, "About Economic Evaluations: Understanding",
                      kUnderstandingBackColour, true);
  int width = ui::ui_gadget_width(shared::UnderstandingScreen);
  int height = ui::ui_gadget_height(shared::UnderstandingScreen);
  BuildReturnBar(width, height);
  // Same position as the bar's top in BuildReturnBar, so the contents column and the viewer panel
  // end where the bar begins.
  int barTop = height - shared::ScaleY(52) - 1;
  // The width follows the vertical scale, as do the lists inside the column and the centring of
  // the Return button. Changing one to the horizontal scale would pull them apart.
  int columnWidth = shared::RoundPixels(300 * shared::LayoutScaleY);
  BuildContentsColumn(top, columnWidth, barTop - top);
  BuildUnderstandingViewer(columnWidth, top, width - columnWidth - 2, barTop - top);
  // 0 means no topic has been chosen yet; 0.1 is what ChooseContentsRow stores for the first row
  // of list 1. A position set by a guide link is kept.
  if (shared::UnderstandingTopicPosition == 0) shared::UnderstandingTopicPosition = 0.1;
  EndPage(shared::UnderstandingScreen);
}

void BuildExamplesPage() {
  int top = BeginPage(&shared::ExamplesScreen, "About Economic Evaluations: Examples",
                      shared::RowColourA, true);
  int width = ui::ui_gadget_width(shared::ExamplesScreen) - 3;
  int height = ui::ui_gadget_height(shared::ExamplesScreen) - shared::ScaleY(35);
  int body = ui::ui_create_container(-1, 0, top, width, height, 0);
  ui::ui_set_gadget_color(body, ui::kColourBack, shared::RowColourA);
  int listWidth = shared::ScaleX(220);
  shared::ExamplesNavList =
      ui::ui_create_report_list(-1, 0, 0, listWidth, height, "", shared::ScaleX(215),
                                ui::kReportNoHeader | ui::kReportFullRowSelect);
  Style(shared::ExamplesNavList, ui::TextColour{ui::kDefaultColour},
        ui::BackColour{shared::RowColourB}, kListFont);
  for (const ExampleRow& row : kExampleRows) {
    // The sign of the value decides how a row looks here and, through IsExampleHeading, whether it
    // can be selected later.
    bool heading = row.value < 0;
    int item = ui::ui_add_item(shared::ExamplesNavList, -1,
                               heading ? ui::text_to_upper(row.text) : std::string(row.text));
    ui::ui_set_item_user_value(shared::ExamplesNavList, item, row.value);
    if (!heading) continue;
    ui::ui_set_item_color(shared::ExamplesNavList, item, ui::kColourText, shared::DarkBlueColour);
    ui::ui_set_item_color(shared::ExamplesNavList, item, ui::kColourBack, shared::LightGreyColour);
  }
  ui::ui_set_gadget_hook(shared::ExamplesNavList, ExamplesNavListProc);
  ui::ui_set_gadget_accessible(shared::ExamplesNavList, "Examples of economic evaluations", "", 0);
  ui::ui_create_container(-1, listWidth, 0, width - listWidth, height, ui::kContainerSunken);
  ExamplesViewer = CreateViewer(5, 0, width - listWidth - 7, height - 3);
  ui::ui_set_gadget_accessible(ExamplesViewer, "Case studies", "", 0);
  ui::ui_set_gadget_hook(ExamplesViewer, ExampleViewerProc);
  LoadDocument(ExamplesViewer, CaseStudyDocument);
  // Two containers are open inside the page, the sunken panel and the body, and both must be
  // closed before EndPage pops the page itself.
  ui::ui_pop_parent();
  ui::ui_pop_parent();  // body
  // Row 0 is a sector heading, so the first case is row 1.
  ui::ui_set_gadget_state(shared::ExamplesNavList, 1);
  EndPage(shared::ExamplesScreen);
  ui::ui_set_focus(shared::ExamplesNavList);
}

void BuildGlossaryPage() {
  int top = BeginPage(&shared::GlossaryScreen, "About Economic Evaluations: Glossary",
                      shared::RowColourA, true);
  int width = ui::ui_gadget_width(shared::GlossaryScreen);
  int height = ui::ui_gadget_height(shared::GlossaryScreen);
  int listWidth = shared::RoundPixels(370 * shared::LayoutScaleY);
  shared::GlossaryTermList = ui::ui_create_list_box(-1, 0, top, listWidth, height - top, 0);
  Style(shared::GlossaryTermList, ui::TextColour{ui::kDefaultColour},
        ui::BackColour{shared::RowColourB}, kListFont);
  for (const char* term : GlossaryTerms) ui::ui_add_item(shared::GlossaryTermList, -1, term);
  ui::ui_set_gadget_hook(shared::GlossaryTermList, GlossaryScrollProc);
  ui::ui_set_gadget_accessible(shared::GlossaryTermList, "Glossary terms", "", 0);
  // Extends 28 pixels past the page's right edge.
  GlossaryViewerPanel =
      ui::ui_create_container(-1, listWidth, top, width - listWidth + 28, height - top, 0);
  ui::ui_set_gadget_color(GlossaryViewerPanel, ui::kColourBack, shared::RowColourA);
  ui::ui_set_gadget_hook(GlossaryViewerPanel, FocusEditChildProc);
  // Created while the panel is the current parent, so it sits inside the panel and can take the
  // focus without being seen.
  GlossaryFocusField = ui::ui_create_edit_field(-1, 0, 0, 0, 0, "", ui::kEditReadOnly);
  ui::ui_set_gadget_accessible(GlossaryFocusField, "Glossary panel", "", 0);
  // The width is what remains of a 1024 wide layout after the list: 641 pixels with both scales at
  // 1. The list's share follows the vertical scale, so the two scales enter separately.
  GlossaryViewer = CreateViewer(
      10, 0, shared::RoundPixels(1024 * shared::LayoutScaleX - 370 * shared::LayoutScaleY - 13),
      shared::ScaleY(560));
  ui::ui_set_gadget_accessible(GlossaryViewer, "Glossary", "", 0);
  ui::ui_set_gadget_hook(GlossaryViewer, ReadOnlyTextProc);
  LoadDocument(GlossaryViewer, GlossaryDocument);
  ui::ui_pop_parent();
  shared::GlossaryTermSelection = 0;
  EndPage(shared::GlossaryScreen);
  // The page opens with the focus on the invisible field and not on the term list.
  ui::ui_set_focus(GlossaryFocusField);
}

void ShowHelpTopic(int section, int topic) {
  // Keeps the index within GuideDocuments. A section out of range changes nothing, not even the
  // list selections.
  if (section < 0 || section >= GuideDocumentCount) return;
  // Loading is skipped within one document, so moving between its topics only scrolls.
  if (section != CurrentGuideSection) LoadDocument(UnderstandingViewer, GuideDocuments[section]);
  if (section != CurrentGuideSection || topic != CurrentGuideTopic) {
    // Document 0 has no list of its own and is simply shown from its top.
    int list = section >= 1 ? shared::UnderstandingTopicLists[section] : 0;
    // The anchor comes from the list's selected row and not from the topic argument, which serves
    // to tell whether anything changed. Choosing the topic already shown therefore leaves the
    // reader's scroll position alone.
    int row = list ? ui::ui_gadget_state(list) : -1;
    // Rows and anchors share their numbers: the heading in row 1 leads to "topic1", the first
    // topic below it in row 2 to "topic2".
    if (row >= 0) ScrollLineToTop(UnderstandingViewer, FindTopicLine(UnderstandingViewer, row));
  }
  // Sections 0 and 1 are both rows of list 1, so that list keeps its selection for either.
  ClearOtherContentsLists(section >= 2 ? section : 1);
  CurrentGuideSection = section;
  CurrentGuideTopic = topic;
}

bool DispatchGuideEvent(int gadget, int) {
  // Ids of pages not yet built are 0, so an event without a gadget would otherwise match one of
  // them.
  if (gadget <= 0) return false;
  for (int k = 1; k <= 6; ++k) {
    if (gadget != shared::UnderstandingTopicLists[k]) continue;
    // May end up in the neighbouring list when the row is one of the hidden ones, so k is just
    // where the event started.
    ChooseContentsRow(k);
    return true;
  }
  if (gadget == shared::ExamplesNavList) {
    ChooseExampleRow();
    return true;
  }
  if (gadget == shared::GlossaryTermList) {
    ChooseGlossaryTerm();
    return true;
  }
  if (gadget == shared::UnderstandingReturnButton) {
    ReturnFromGuide();
    return true;
  }
  // Reached after the pages' own gadgets. The first link with this gadget wins, and false tells
  // the caller that the event belongs to something else.
  for (const shared::GuideLink& link : shared::GuideLinks) {
    if (link.gadget != gadget) continue;
    OpenGuideLink(link);
    return true;
  }
  return false;
}

}  // namespace app
