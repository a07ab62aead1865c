// The screens of the three analysis tools: start page with its tiles and record pop-ups, the
// step pages, the step bar with the finish buttons, the notice label and the criteria lists that
// name the departments and occupations of the stored incidents.
#include "analysis/pages/analysis_screens.h"

#include <cmath>
#include <string>

#include "analysis/pages/analysis_pages.h"
#include "analysis/pages/analysis_tables.h"
#include "records/record_store.h"
#include "shared/field_behaviours.h"
#include "shared/fonts.h"
#include "shared/gadget_colouring.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/notices.h"
#include "shared/start_pages.h"
#include "shared/step_bar.h"
#include "ui/ui.h"

namespace analysis {

// Builds the whole screen of one analysis tool in a single pass and leaves it holding a new
// record. BuildAnalysisPages opens the screen container, so that what is made next lands inside
// it, then adds the start page, the step pages, the step bar and the notice label. Gadget numbers
// are kept per tool, in the tool's frame and in ToolStates, and later stages read them back: the
// hover looks need the tiles, close marks and buttons, and the criteria lists need the cells that
// the step pages filled. The container stays hidden until its contents are settled.
int& ScreenOf(shared::Tool tool) {
  return *shared::FrameOf(tool).screen;
}

int* StepPagesOf(shared::Tool tool) {
  return shared::FrameOf(tool).stepPages;
}

namespace {

using shared::ScaleX;
using shared::ScaleY;

constexpr ui::Colour kBlack{0};
constexpr ui::Colour kWhite = shared::Rgb(255, 255, 255);
const std::string CR = shared::LineBreakText;

// What differs between the three tools' start pages.
struct StartPageTexts {
  // Caption text, in which "&&" stands for one ampersand. It is kept in mixed case because the
  // title bar passes it through Capitals.
  const char* title;
  // The middle line of each tile's caption; BuildStartPage puts a line break on both sides of it
  // and ANALYSIS underneath.
  const char* tileWords;
  int tileWidth;
  const char* description1;
  const char* description2;
  const char* description3;
  // Matched by position with the links in BuildInfoPanel: the first topic belongs to "What you
  // need to begin".
  double guideTopics[3];
  // Design units. The three captions start at 0, 110 and 280 in the saved-record pop-up, whatever
  // their widths.
  int headingWidths[3];
  int savedListWidth;
  int exampleCloseX;
  const char* exampleItem;
};

// The table must follow the order of the record kinds. Its two leading entries are blank and hold
// null pointers, so a caller may ask for the texts of an analysis tool but not of the incident
// calculator.
const StartPageTexts& TextsOf(shared::Tool tool) {
  // Indexed by record kind; the incident builds its own start page.
  static const StartPageTexts texts[] = {
      {},
      {},
      {"Before && After Analysis",
       "BEFORE && AFTER",
       240,
       "Enter a new Before && After analysis in your database.",
       "Review one of your Before && After analyses stored in the database.",
       "Review an example Before && After analysis to see the costs and consequences of a real "
       "intervention.",
       {4.4, 4.6, 4.1},
       {200, 200, 200},
       598,
       579,
       "Lift Study at Car Plant"},
      {"Concurrent Groups Analysis",
       "CONCURRENT GROUPS",
       250,
       "Enter a new Concurrent Groups analysis in your database.",
       "Review one of your Concurrent Groups analyses stored in the database.",
       "Review an example Concurrent Groups analysis to see the costs and consequences of a real "
       "intervention.",
       {5.4, 5.6, 5.1},
       {600, 200, 200},
       597,
       578,
       "Lift study at car plant"},
      {"Potential Intervention Analysis",
       "POTENTIAL INTERVENTION",
       280,
       "Enter a new Potential Intervention analysis in your database.",
       "Review one of your Potential Intervention analyses stored in the database.",
       "Review an example Potential Intervention analysis to see the costs and consequences of a "
       "real intervention.",
       {6.4, 6.6, 6.1},
       {600, 600, 600},
       597,
       579,
       "Lift study at car plant"}};
  return texts[shared::KindOf(tool)];
}

using shared::RoundPixels;

// Changes ASCII letters alone, so the "&&" of a title passes through unharmed. The text is taken
// by value, which leaves the table's own string as it was.
std::string Capitals(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// ---- Start page --------------------------------------------------------------------------------

int Tile(int top, int y, int width, const std::string& caption) {
  // Here top is already in pixels, being the bottom edge of the title bar, while y and width are
  // design units. Scaling top as well would count the screen's scale twice.
  return shared::TileButton(ScaleX(100), top + ScaleY(y), ScaleX(width), ScaleY(125), caption,
                            true);
}

// Positions inside the panel count from its own corner. The panel starts at 65, so the
// descriptions at 0, 174 and 328 come out at 65, 239 and 393, beside the tiles that start at 50,
// 204 and 358.
void BuildInfoPanel(shared::Tool tool, int top) {
  const StartPageTexts& t = TextsOf(tool);
  const ui::Colour a = shared::RowColourA;
  int panel =
      ui::ui_create_container(-1, ScaleX(400), top + ScaleY(65), ScaleX(625), ScaleY(700), 0);
  ui::ui_set_gadget_color(panel, ui::kColourBack, a);
  shared::ToolStates[shared::KindOf(tool)].startPageInfoPanel = panel;
  shared::Label(0, 0, ScaleX(550), ScaleY(50), t.description1, 0, ui::TextColour{kBlack},
                ui::BackColour{a}, shared::FontArial15);
  const char* links[3] = {"What you need to begin", "How to get the most accurate results",
                          "Learn more in the Understanding section"};
  // The links stand at 25, 50 and 75 design units. Both the texts and guideTopics are read with
  // the same k, so reordering one means reordering the other.
  for (int k = 0; k < 3; ++k) {
    int link = shared::Label(0, ScaleY(25 * (k + 1)), ScaleX(600), ScaleY(25), links[k],
                             ui::kLabelCentreImage | ui::kLabelNotify,
                             ui::TextColour{shared::LinkBlueColour}, ui::BackColour{a},
                             shared::FontArial14);
    ui::ui_set_gadget_activation(link, ui::kRoleLink);
    shared::AddGuideLink(link, t.guideTopics[k], 1);
  }
  shared::Label(0, ScaleY(174), ScaleX(550), ScaleY(50), t.description2, 0, ui::TextColour{kBlack},
                ui::BackColour{a}, shared::FontArial15);
  shared::Label(0, ScaleY(328), ScaleX(550), ScaleY(50), t.description3, 0, ui::TextColour{kBlack},
                ui::BackColour{a}, shared::FontArial15);
  ui::ui_pop_parent();
}

// Leaves the pop-up open as the current parent: the caller adds its contents, pops it and hides
// it.
int Popup(int top) {
  int popup = ui::ui_create_container(-1, ScaleX(400), top + ScaleY(50), ScaleX(600), ScaleY(433),
                                      ui::kContainerBorder);
  ui::ui_set_gadget_color(popup, ui::kColourBack, shared::CalculatedColour);
  return popup;
}

int CloseMark(int x) {
  int close = shared::Label(ScaleX(x), 0, ScaleX(20), ScaleY(15), "X",
                            ui::kLabelCentre | ui::kLabelCentreImage | ui::kLabelNotify,
                            ui::TextColour{kBlack}, ui::BackColour{shared::CalculatedColour},
                            shared::FontArial9Bold);
  ui::ui_set_gadget_activation(close, ui::kRoleButton);
  // The visible caption is just "X", which would tell a screen reader nothing about the button.
  ui::ui_set_gadget_accessible(close, "Close", "", 0);
  return close;
}

// Both widths are in pixels, scaled by the caller. The list has no header, so the column titles
// are not displayed; the pop-up's own labels in the strip above, 17 units high, act as headings
// while the list starts at 20.
int ReportList(int width, const std::string& title, int columnWidth) {
  int list = ui::ui_create_report_list(-1, 0, ScaleY(20), width, ScaleY(410), title, columnWidth,
                                       ui::kReportNoHeader | ui::kReportFullRowSelect);
  ui::ui_set_gadget_font(list, shared::FontArial10);
  ui::ui_set_gadget_color(list, ui::kColourBack, shared::CalculatedColour);
  return list;
}

void BuildSavedPopup(shared::Tool tool, int top) {
  const StartPageTexts& t = TextsOf(tool);
  const ui::Colour c = shared::CalculatedColour;
  int popup = Popup(top);
  shared::ToolStates[shared::KindOf(tool)].recordPopups[shared::PopupPast] = popup;
  const int mid = ui::kLabelCentreImage;
  shared::Label(0, 0, ScaleX(t.headingWidths[0]), ScaleY(17), " Analysis #", mid,
                ui::TextColour{kBlack}, ui::BackColour{c}, shared::FontArial10Bold);
  shared::Label(ScaleX(110), 0, ScaleX(t.headingWidths[1]), ScaleY(17), "Intervention Name", mid,
                ui::TextColour{kBlack}, ui::BackColour{c}, shared::FontArial10Bold);
  shared::Label(ScaleX(280), 0, ScaleX(t.headingWidths[2]), ScaleY(17), "Intervention Description",
                mid, ui::TextColour{kBlack}, ui::BackColour{c}, shared::FontArial10Bold);
  shared::ToolStates[shared::KindOf(tool)].recordPopups[shared::PopupPastClose] = CloseMark(579);
  // The columns are sized to fall under the captions: the second starts just short of 109 and the
  // third near 279, against captions at 110 and 280.
  int list = ReportList(ScaleX(t.savedListWidth), "Incident Number", ScaleX(109) - 5);
  ui::ui_add_report_column(list, 1, "Incident Name", ScaleX(170));
  ui::ui_add_report_column(list, 2, "Incident Description", ScaleX(295));
  ui::ui_set_gadget_accessible(list, "Saved analyses", "", 0);
  shared::ToolStates[shared::KindOf(tool)].savedRecordList = list;
  ui::ui_pop_parent();
  ui::ui_set_gadget_hidden(popup, 1);
  // The call is given the record kind and no gadget, so the list's number is stored in ToolStates
  // before it.
  records::RefreshRecordList(shared::KindOf(tool));
}

void BuildExamplePopup(shared::Tool tool, int top) {
  const StartPageTexts& t = TextsOf(tool);
  int popup = Popup(top);
  shared::ToolStates[shared::KindOf(tool)].recordPopups[shared::PopupExample] = popup;
  shared::Label(0, 0, ScaleX(600), ScaleY(17), " Example Intervention Description",
                ui::kLabelCentreImage, ui::TextColour{kBlack},
                ui::BackColour{shared::CalculatedColour}, shared::FontArial10Bold);
  shared::ToolStates[shared::KindOf(tool)].recordPopups[shared::PopupExampleClose] =
      CloseMark(t.exampleCloseX);
  int list = ReportList(ScaleX(598), "Example", ScaleX(595));
  ui::ui_add_item(list, -1, t.exampleItem);
  ui::ui_set_gadget_accessible(list, "Example analyses", "", 0);
  shared::ToolStates[shared::KindOf(tool)].exampleList = list;
  ui::ui_pop_parent();
  ui::ui_set_gadget_hidden(popup, 1);
}

// The saved-record list shows whole rows only: as many as fit in 400 design units, less a
// trace of the last so that the list visibly continues.
void FitSavedList(shared::Tool tool) {
  // The row height is measured on the example list, which has an item whatever the database holds.
  // Both pop-ups must therefore exist before this runs.
  shared::ListRowHeight =
      ui::ui_report_row_height(shared::ToolStates[shared::KindOf(tool)].exampleList);
  int rowHeight = shared::ListRowHeight;
  // With a height of zero or less the first pass of the loop would fit at once and give the list
  // no height.
  if (rowHeight <= 0) return;
  // Looks for the largest count that fits, from 50 downwards. With rows of 20 pixels and 400
  // pixels to fill, 20 rows fit and the list becomes 19.7 * 20 = 394 pixels high. If not even one
  // row fits, the height stays as it was made.
  for (int n = 50; n >= 1; --n) {
    if (n * rowHeight > ScaleY(400)) continue;
    ui::ui_set_gadget_bounds(shared::ToolStates[shared::KindOf(tool)].savedRecordList, ui::kKeep,
                             ui::kKeep, ui::kKeep, RoundPixels((n - 0.3) * rowHeight));
    return;
  }
}

void BuildStartPage(shared::Tool tool) {
  const StartPageTexts& t = TextsOf(tool);
  int screen = ScreenOf(tool);
  int page = ui::ui_create_container(-1, 0, 0, ui::ui_gadget_width(screen),
                                     ui::ui_gadget_height(screen), 0);
  ui::ui_set_gadget_color(page, ui::kColourBack, shared::RowColourA);
  StepPagesOf(tool)[shared::StartPageTab] = page;
  int title = shared::Label(0, 0, ui::ui_gadget_width(page), ScaleY(35), Capitals(t.title),
                            ui::kLabelCentre | ui::kLabelCentreImage,
                            ui::TextColour{shared::AccentOrangeColour},
                            ui::BackColour{shared::DarkBlueColour}, shared::TitleFont);
  int top = shared::GetGadgetBottomEdge(title);
  // Together with the first words this gives a caption such as START A NEW, BEFORE && AFTER,
  // ANALYSIS on three lines, after an empty one.
  const std::string words = CR + t.tileWords + CR + "ANALYSIS";
  shared::ToolStates[shared::KindOf(tool)].homeTiles[shared::TileNew] =
      Tile(top, 50, t.tileWidth, CR + "START A NEW" + words);
  shared::ToolStates[shared::KindOf(tool)].homeTiles[shared::TilePast] =
      Tile(top, 204, t.tileWidth, CR + "REVIEW A PAST" + words);
  shared::ToolStates[shared::KindOf(tool)].homeTiles[shared::TileExample] =
      Tile(top, 358, t.tileWidth, CR + "REVIEW AN EXAMPLE" + words);
  BuildInfoPanel(tool, top);
  const char* const descriptions[3] = {t.description1, t.description2, t.description3};
  // The tile numbers must run without gaps from TileNew to TileExample, since their distance from
  // TileNew picks the description.
  for (int tile = shared::TileNew; tile <= shared::TileExample; ++tile)
    ui::ui_set_gadget_accessible(shared::ToolStates[shared::KindOf(tool)].homeTiles[tile], "",
                                 ui::ui_caption_text(descriptions[tile - shared::TileNew]), 0);
  // The pop-ups stand at x 400 like the info panel and would cover it, which is why both are
  // hidden as soon as they are built.
  BuildSavedPopup(tool, top);
  BuildExamplePopup(tool, top);
  FitSavedList(tool);
  ui::ui_pop_parent();
}

// ---- Step bar ----------------------------------------------------------------------------------

// The hover looks that the hover tracking's own rules give only the before and after tool.
void RegisterHoverLooks(shared::Tool tool) {
  // Call this once the start page and the step bar exist, because it registers the gadget numbers
  // they stored.
  if (tool == shared::Tool::BeforeAfter) return;
  for (int tile = shared::TileNew; tile <= shared::TileExample; ++tile)
    shared::RegisterHoverColours(shared::ToolStates[shared::KindOf(tool)].homeTiles[tile],
                                 shared::kHoverColours, ui::BackColour{shared::Rgb(200, 150, 0)},
                                 ui::TextColour{shared::Rgb(0, 0, 255)},
                                 ui::BackColour{shared::CalculatedColour}, ui::TextColour{kBlack});
  const ui::Colour red = shared::Rgb(255, 0, 0);
  for (int close : {shared::PopupPastClose, shared::PopupExampleClose})
    shared::RegisterHoverColours(shared::ToolStates[shared::KindOf(tool)].recordPopups[close],
                                 shared::kHoverColours, ui::BackColour{red}, ui::TextColour{kWhite},
                                 ui::BackColour{shared::CalculatedColour}, ui::TextColour{kBlack});
  const int* buttons = shared::ToolStates[shared::KindOf(tool)].stepBarButtons;
  // The row index is the step button's number, hence the filler row at 0. In each pair the hover
  // image comes first and the resting image second; a new button needs its row at the matching
  // place.
  const int images[7][2] = {{0, 0},
                            {shared::ImageNextStepHover, shared::ImageNextStep},
                            {shared::ImagePreviousStepHover, shared::ImagePreviousStep},
                            {shared::ImageSaveAsNewHover, shared::ImageSaveAsNew},
                            {shared::ImageSaveCurrentHover, shared::ImageSaveCurrent},
                            {shared::ImagePrintHover, shared::ImagePrint},
                            {shared::ImageDeleteHover, shared::ImageDelete}};
  for (int b = shared::StepButtonNext; b <= shared::StepButtonDelete; ++b)
    shared::RegisterHoverGadget(buttons[b], shared::kHoverImage, images[b][0], images[b][1], -1,
                                -1);
  for (int f = 1; f <= 3; ++f)
    shared::RegisterHoverGadget(shared::ToolStates[shared::KindOf(tool)].finishButtons[f],
                                shared::kHoverFinishButton, 0, 0, 0, 0);
}

int& NoticeLabelOf(shared::Tool tool) {
  return shared::ToolStates[shared::KindOf(tool)].noticeLabel;
}

// ---- Criteria lists ----------------------------------------------------------------------------

// Every distinct non-empty text of the column among the stored incidents, ordered without
// regard to case, after the all-values item; the all-values item is selected.
void FillNameLists(shared::Tool tool, int row, const char* column, const std::string& allItem) {
  // The all-values item goes in at the front so that state 0 below selects it, even when no
  // incident has been stored and it is the sole item.
  std::vector<std::string> items = records::StoredIncidentNames(column);
  items.insert(items.begin(), allItem);
  // Page 6 is Step 3 (9 - 3), and part 2 holds the value field. The cells are filled by the step
  // pages, so this must run after them.
  for (int list : {GadgetTableOf(tool)[6][row][1][2], GadgetTableOf(tool)[6][row][2][2]}) {
    // A tool with one column leaves the other cell at 0, and a cell may hold another type of
    // gadget; both are passed over.
    if (list == 0 || ui::ui_gadget_type_code(list) != 6) continue;
    ui::ui_add_items(list, items, {});
    ui::ui_set_gadget_state(list, 0);
  }
}

void BuildAnalysisPages(shared::Tool tool) {
  int content = shared::ContentContainer;
  int screen = ui::ui_create_container_apart(-1, -3, 0, ui::ui_gadget_width(content) + 2,
                                             ui::ui_gadget_height(content), 0);
  ui::ui_set_gadget_hidden(screen, 1);
  ScreenOf(tool) = screen;
  const int images[7] = {40, 41, 42, 43, 44, 45, 47};
  for (int i = 0; i < 7; ++i) shared::HelpIconImages[i] = images[i];
  BuildStartPage(tool);
  BuildAnalysisStepPages(tool);
  shared::BuildStepBar(
      shared::KindOf(tool), ScreenOf(tool),
      {"PRINT REPORT", nullptr, "Save and start another analysis", "Delete analysis"});
  int notice = shared::CreateNoticeLabel();
  ui::ui_set_gadget_bounds(notice, 300, -200, 200, 50);  // out of sight until a notice sizes it
  NoticeLabelOf(tool) = notice;
  RegisterHoverLooks(tool);
  // The start page is left out of this loop, so it is the page that shows when the screen is
  // revealed below.
  for (int step = shared::FirstStep; step <= shared::LastStep; ++step)
    ui::ui_set_gadget_hidden(StepPagesOf(tool)[shared::PageOfStep(tool, step)], 1);
  ui::ui_set_gadget_hidden(shared::ToolStates[shared::KindOf(tool)].stepBar, 1);
  ui::ui_settle_container(screen);
  ui::ui_set_gadget_hidden(screen, 0);
  ui::ui_pop_parent();
  // Rows 6 and 7 are the department and occupational-group rows that Step 3 lays out; a change of
  // row number there has to be made here too.
  FillNameLists(tool, 6, "departmentfield", "ALL DEPARTMENTS");
  FillNameLists(tool, 7, "occupationfield", "ALL GROUPS");
  // Comes last, when the fields, lists and notice label of the tool all exist.
  records::StartNewRecord(shared::KindOf(tool));
}

}  // namespace

void BuildBeforeAfterPages() {
  BuildAnalysisPages(shared::Tool::BeforeAfter);
}
void BuildConcurrentGroupsPages() {
  BuildAnalysisPages(shared::Tool::ConcurrentGroups);
}
void BuildPotentialInterventionPages() {
  BuildAnalysisPages(shared::Tool::PotentialIntervention);
}

}  // namespace analysis
