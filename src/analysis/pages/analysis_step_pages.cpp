// The eight step pages of the analysis tools: each page's shell (title bar, column headings,
// content area) and the table of question rows that the tool's row builder lays into it.
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "analysis/pages/analysis_help_texts.h"
#include "analysis/pages/analysis_rows.h"
#include "analysis/pages/analysis_screens.h"
#include "analysis/pages/analysis_tables.h"
#include "analysis/pages/split_scroll.h"
#include "shared/fonts.h"
#include "shared/gadget_colouring.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/paragraph_printer.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace analysis {

namespace {

using shared::ScaleX;
using shared::ScaleY;

// Turns lists of row descriptions into the eight step pages of one analysis tool. Each BuildStep
// function opens a page with OpenPage, adds a heading bar and a content area, passes its PageRow
// values to Row or Rows, and closes what it opened. New gadgets go into the container that is
// current, and rows continue at the tool's row cursor, so the order of calls fixes both parent and
// position. Wording that differs between tools comes from StepPageWordsTable or from tests on the
// tool. Where a finished row needs adjusting, its gadgets are fetched from the gadget table
// through Cell.
constexpr ui::Colour kBlack{0};
constexpr ui::Colour kWhite = shared::Rgb(255, 255, 255);
constexpr shared::Tool kBA = shared::Tool::BeforeAfter, kCG = shared::Tool::ConcurrentGroups,
                       kPI = shared::Tool::PotentialIntervention;

// One question row of a step page: the row builder's arguments and the help text shown by the
// row's icon ("" keeps the icon hidden).
struct PageRow {
  int kind = 0;
  // The row's place in the gadget table, which need not follow the order on the page. Other code
  // finds the gadgets by this number, so moving a row on the page does not call for renumbering
  // it.
  int row = 0;
  std::string label = {};
  ui::Colour colour{-1};
  // Pixels from the top of the current container. The first row in a fresh container usually gives
  // 0, because the cursor still holds the position reached in the container before it.
  int y = -1;
  std::string prefix = {};
  std::string suffix = {};
  // The default of -1 leaves value fields unmarked and gives a spacer its standard height of 54.
  // For a spacer a positive number is a height, as with the 30 between the insurance results.
  int required = -1;
  std::string help = {};
  int helpX = -1;
  int yOffset = -1;
  // What a screen reader calls the row, its fields and its help where the label alone names
  // another row of the page too ("" the label).
  std::string spoken = {};
};

// The tail is appended as it stands. Many calls pass blanks or a tab, which become part of the
// registered help text.
std::string Desc(int n, const std::string& tail = "") {
  return DescriptionHelp[n] + tail;
}
std::string Inc(int n, const std::string& tail = "") {
  return IncidentsHelp[n] + tail;
}
// Turns a capital letter into an index: 'A' gives 0 and 'E' gives 4. The letter must have an entry
// in the table passed.
std::string Letter(const char* const* texts, char letter, const std::string& tail = "") {
  return texts[letter - 'A'] + tail;
}

// What differs between the analyses' step pages: one row per analysis, in kind order. Help
// numbers are entries of the help tables, help letters the letters of TurnoverHelp or SummaryHelp.
struct StepPageWords {
  // Not needed for the lookup, which goes by position; it lets RowsInKindOrder prove at compile
  // time that the position is right.
  shared::Tool tool;
  // TitleHelp returns this for Step 6. Step 5 has one text for the three tools and so needs no
  // entry here.
  const char* turnoverTitleHelp;  // the help of Step 6's title
  // Step 1: the help of the department and of the other changes (DescriptionHelp)
  int departmentHelp, otherChangesHelp;
  int wageRateHelp;  // Step 2 (DescriptionHelp)
  // Step 3
  const char* retrievalHelp;
  // The second paragraph itself starts with "~~", so this holds just the punctuation that ends the
  // first one.
  const char* updateNoteJoin;  // between the update note's help and its second paragraph
  int criteriaHelpX;           // the criteria's and department's help icons, -1 where they stand
  // Step 4: the equipment costs' help (IncidentsHelp) and what follows it
  int equipmentHelp;
  const char* equipmentHelpTail;
  // Step 5
  const char* percentageQuestion;
  // The label of the computed row under the Step 5 question, which sits at a fixed height and not
  // below another row.
  const char* productivityChangeLabel;
  // Step 6: the two existing turnover cost questions
  int managementCostsKind;
  // The row kind and the question belong together: a long question needs the tall or the
  // single-column kind to have room, so check the kind when changing the words.
  const char* managementCostsQuestion;
  char managementCostsHelp;
  int otherCostsKind;
  const char* otherCostsQuestion;
  // Design units added to the page height to get the inner height of the scrolled area. The
  // potential intervention needs the most, as it stacks a third panel below the other two.
  int insuranceScrollHeight;  // Step 7
  // Step 8
  const char* labourCostsLabel;
  // A letter of SummaryHelp, to which the tail below is appended.
  char labourCostsHelp;
  const char* labourCostsHelpTail;
  const char* compensationLabel;
  const char* shortTermLabel;
  const char* longTermLabel;
};

// Designated initialisers must keep the order in which the fields are declared. A field left out
// would silently become a null pointer or zero, so give a new field a value in all three entries.
constexpr StepPageWords StepPageWordsTable[] = {
    {.tool = kBA,
     .turnoverTitleHelp =
         "Enter data in this step only if you think the intervention had an effect on your "
         "organization\u2019s turnover costs.",
     .departmentHelp = 5,
     .otherChangesHelp = 14,
     .wageRateHelp = 26,
     .retrievalHelp =
         "In this step data is retrieved from the Incident Cost Calculator database. If you have "
         "not entered incidents for the before or after periods you may do so at anytime by "
         "clicking the INCIDENT CALCULATOR tab above.~~To retrieve incidents for inclusion in this "
         "analysis choose from the categories below and click the button underneath them to "
         "retrieve incidents matching the criteria specified. The software defaults to the dates "
         "you have entered in Step 1 but it is possible to adjust this information if necessary. ",
     .updateNoteJoin = ". ",
     .criteriaHelpX = 190,
     .equipmentHelp = 14,
     .equipmentHelpTail = "",
     .percentageQuestion =
         "Estimate the percentage productivity change due to the intervention (do not include "
         "changes in injury/illness absences and productivity during periods of modified work) ",
     .productivityChangeLabel = "Estimated value of productivity changes in the After Period",
     .managementCostsKind = kRowTurnoverTall,
     .managementCostsQuestion =
         "What were the management, supervisory and human resource costs for recruitment and "
         "training of new workers associated with this department in the Before and After Period?",
     .managementCostsHelp = 'A',
     .otherCostsKind = kRowTurnover,
     .otherCostsQuestion = "What were the other costs associated with turnover in the Before and "
                           "After Period (e.g. advertising, fees && commissions)?",
     .insuranceScrollHeight = 100,
     .labourCostsLabel = "Total labour costs (After Period adjusted for productivity)",
     .labourCostsHelp = 'C',
     .labourCostsHelpTail = "",
     .compensationLabel = "Estimated change in workers' compensation insurance costs",
     .shortTermLabel = "Estimated change in short-term disability insurance costs",
     .longTermLabel = "Estimated change in long-term disability insurance costs"},
    {.tool = kCG,
     .turnoverTitleHelp =
         "Enter data in this step only if you think the intervention had an effect on your "
         "organization\u2019s turnover costs. ",
     .departmentHelp = 6,
     .otherChangesHelp = 15,
     .wageRateHelp = 27,
     .retrievalHelp =
         "In this step data is retrieved from the Incident Cost Calculator database. If you have "
         "not entered incidents for the Intervention Department and Non-intervention Department "
         "you may do so at anytime by clicking the INCIDENT CALCULATOR tab above. ~~To retrieve "
         "incidents for inclusion in this analysis choose from the categories below and click the "
         "button underneath to retrieve incidents matching the criteria specified. The software "
         "defaults to the dates you have entered in Step 1 but it is possible to adjust this "
         "information if necessary. ",
     .updateNoteJoin = "",
     .criteriaHelpX = 400,
     .equipmentHelp = 15,
     .equipmentHelpTail = "",
     .percentageQuestion =
         "Estimate the percentage productivity change due to the intervention (do not include "
         "changes in injury/illness absences and productivity during periods of modified work)",
     .productivityChangeLabel =
         "Estimated value of productivity changes in the Intervention Department",
     .managementCostsKind = kRowTurnoverTall,
     .managementCostsQuestion =
         "What were the management, supervisory and human resource costs for recruitment and "
         "training of new workers associated with the Non-intervention and Intervention "
         "Departments?",
     .managementCostsHelp = 'B',
     .otherCostsKind = kRowTurnoverTall,
     .otherCostsQuestion =
         "What were the other costs associated with turnover in the Non-intervention and "
         "Intervention Departments (e.g. advertising, fees && commissions)?",
     .insuranceScrollHeight = 200,
     .labourCostsLabel =
         "Total labour costs (Intervention Department adjusted for productivity changes)",
     .labourCostsHelp = 'C',
     .labourCostsHelpTail = " ",
     .compensationLabel = "Change in workers' compensation insurance costs",
     .shortTermLabel = "Change in short-term disability insurance costs",
     .longTermLabel = "Change in long-term disability insurance costs"},
    {.tool = kPI,
     .turnoverTitleHelp =
         "Enter data in this step only if you think the intervention would have effect on your "
         "organization\u2019s turnover costs. ",
     .departmentHelp = 7,
     .otherChangesHelp = 16,
     .wageRateHelp = 28,
     .retrievalHelp =
         "In this step data is retrieved from the Incident Cost Calculator database. If you have "
         "not entered incidents for the study period you may do so at anytime by clicking the "
         "INCIDENT CALCULATOR tab above.~~To retrieve incidents for inclusion in this analysis "
         "choose from the categories below and click the button underneath to retrieve incidents "
         "matching the criteria specified. The software defaults to the dates you have entered in "
         "Step 1 but it is possible to adjust this information if necessary.  ",
     .updateNoteJoin = ".",
     .criteriaHelpX = -1,
     .equipmentHelp = 15,
     .equipmentHelpTail = "  ",
     .percentageQuestion =
         "Estimate the percentage productivity change due to the potential intervention (do not "
         "include changes in injury/illness absences and productivity during periods of modified "
         "work) ",
     .productivityChangeLabel =
         "Estimated value of productivity changes with the potential intervention ",
     .managementCostsKind = kRowTurnoverSingle,
     .managementCostsQuestion =
         "What are the existing management, supervisory and human resource costs for recruitment "
         "and training of new workers in the study period?",
     .managementCostsHelp = 'C',
     .otherCostsKind = kRowTurnoverSingle,
     .otherCostsQuestion = "What are the other existing costs associated with turnover in the "
                           "study period (e.g. advertising, fees && commissions)?",
     .insuranceScrollHeight = 450,
     .labourCostsLabel = "Total labour costs (Potential adjusted for productivity changes)",
     .labourCostsHelp = 'D',
     .labourCostsHelpTail = "",
     .compensationLabel = "Potential impact on workers' compensation insurance costs",
     .shortTermLabel = "Potential impact on short-term disability insurance costs",
     .longTermLabel = "Potential impact on long-term disability insurance costs"},
};

// Every tool but the incident calculator is an analysis with its row, found by its kind.
static_assert(std::size(StepPageWordsTable) == shared::ToolCount - 1,
              "every analysis has its row of step page words");
// Compares each entry's tool with its index: entry 0 must be the first analysis kind, entry 1 the
// next, and so on. Swapping two entries stops the build instead of showing one tool the words of
// another.
constexpr bool RowsInKindOrder() {
  for (std::size_t i = 0; i < std::size(StepPageWordsTable); ++i)
    if (shared::KindOf(StepPageWordsTable[i].tool) != shared::RecordKindBeforeAfter + int(i))
      return false;
  return true;
}
static_assert(RowsInKindOrder(), "the step page words run in kind order from the first analysis");

// The first analysis kind is subtracted to get the index, so the before and after tool reads entry
// 0 and the concurrent groups entry 1. The incident calculator has no entry, and the assertion
// catches it in builds that keep assertions.
const StepPageWords& WordsOf(shared::Tool tool) {
  assert(shared::IsAnalysis(tool) && "WordsOf: only the analyses have step pages");
  return StepPageWordsTable[shared::KindOf(tool) - shared::RecordKindBeforeAfter];
}

int Row(shared::Tool tool, int page, const PageRow& r) {
  int y = AddAnalysisRow(tool, r.kind, page, r.row, r.label, r.colour, r.y, r.yOffset, r.prefix,
                         r.suffix, r.required, r.spoken);
  // The -1 names no icon, which leaves the one that AddAnalysisRow has just put in
  // LastRowHelpIcon. The help must be registered before another row is built, or it would go to
  // that row's icon.
  if (!r.help.empty()) shared::RegisterHelpText(r.help, r.helpX, -1);
  return y;
}

// Vector order is the order down the page. The result is where the next row would start; for an
// empty list that is the cursor as it stands.
int Rows(shared::Tool tool, int page, const std::vector<PageRow>& rows) {
  int y = RowCursorOf(tool);
  for (const PageRow& r : rows) y = Row(tool, page, r);
  return y;
}

// Returns a reference, so a gadget made by hand can be entered in the table, as Step 5 does for
// its percentage field. The page is 9 - step: Step 2 is page 7.
int& Cell(shared::Tool tool, int page, int row, int column, int part) {
  return shared::AnalysisCell(GadgetTableOf(tool), page, row, column, part);
}

// A black upright line beside the two-column rows.
void ColumnLine(int x, int y, int height) {
  // Positions are pixels within the current container. The line is made inside the rows' own
  // container so that it scrolls with them, and mostly after the rows, when their end is known.
  int line = ui::ui_create_label(-1, x, y, 3, height, "", ui::kLabelSunken);
  ui::ui_set_gadget_color(line, ui::kColourBack, kBlack);
}

std::string Capitals(std::string text) {
  // The cast to unsigned char matters because toupper is undefined for negative values, which a
  // plain char can hold for characters outside ASCII.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// ---- Shells ------------------------------------------------------------------------------------

struct Shell {
  // Filled by OpenPage and then passed from one builder to the next. Apart from top, which each
  // heading bar moves down, the values stay as OpenPage set them.
  shared::Tool tool;
  int step = 0, page = 0;
  int container = 0, width = 0, height = 0;
  int top = 0;  // bottom edge of the title bar or the heading bar
};

// Indexed by step number, hence the empty entry 0. The two leading blanks indent the title in its
// bar, and "&&" shows as one ampersand.
const char* const StepTitles[9] = {"",
                                   "  Step 1: Intervention Description",
                                   "  Step 2: Work Time && Labour Costs",
                                   "  Step 3: Incidents",
                                   "  Step 4: Intervention Costs",
                                   "  Step 5: At-Work Productivity",
                                   "  Step 6: Turnover Costs",
                                   "  Step 7: Insurance Costs",
                                   "  Step 8: Summary"};

std::string TitleHelp(shared::Tool tool, int step) {
  // Called for Steps 5 and 6, whose title bars carry a help icon. Another step would get the
  // turnover text, so a new step with an icon needs its own case.
  if (step == 5)
    return "Use this step only if you think the intervention had an effect on your "
           "organization\u2019s "
           "productivity. In order for the software to calculate this, the wage rate for "
           "occupational groups must be entered in Step 2: Labour costs.";
  return WordsOf(tool).turnoverTitleHelp;
}

// The step's title as a screen reader says it: "Step 2: Work Time & Labour Costs".
std::string StepName(int step) {
  return ui::ui_caption_text(StepTitles[step]);
}

// Leaves the page container open as the current parent, to be popped by ClosePage. The tool's
// screen must already be stored, because the page takes its size from it.
Shell OpenPage(shared::Tool tool, int step) {
  Shell s{tool};
  s.step = step;
  s.page = shared::PageOfStep(tool, step);
  int screen = ScreenOf(tool);
  s.width = ui::ui_gadget_width(screen);
  // The page ends 52 design units above the bottom of the screen container.
  s.height = ui::ui_gadget_height(screen) - ScaleY(52);
  s.container = ui::ui_create_container_apart(-1, 0, 0, s.width, s.height, 0);
  if (step == 5 || step == 6)
    ui::ui_set_gadget_color(s.container, ui::kColourBack, shared::RowColourA);
  // Stored under the page number, where BuildAnalysisPages later finds the page in order to hide
  // it.
  StepPagesOf(tool)[s.page] = s.container;
  std::string title = Capitals(StepTitles[step]);
  if (step == 5 || step == 6) {
    // The strip holds the title and its help icon together and is one pixel higher than the bar.
    // It stands at y 0, so the bar's bottom edge is also the right top for what follows on the
    // page.
    int strip = ui::ui_create_container(-1, 0, 0, s.width, ScaleY(35) + 1, 0);
    ui::ui_set_gadget_color(strip, ui::kColourBack, shared::RowColourB);
    int bar = shared::Label(0, 0, s.width, ScaleY(35), title, ui::kLabelCentreImage,
                            ui::TextColour{kWhite}, ui::BackColour{shared::HeadingColour},
                            shared::FontArial14);
    // Centres the icon in the bar: with a bar of 35 pixels and an image of 25 it starts at 5.
    int iconY = (ui::ui_gadget_height(bar) - ui::img_height(shared::ImageHelpIconFirst)) / 2;
    int icon = ui::ui_create_picture_plain(-1, ScaleX(350), iconY, 30, 25, 42);
    shared::NameHelpIcon(icon, StepName(step));
    shared::RegisterHelpText(TitleHelp(tool, step), -1, icon);
    ui::ui_pop_parent();
    s.top = shared::GetGadgetBottomEdge(bar);
  } else {
    int bar = shared::Label(0, 0, s.width, ScaleY(35), title, ui::kLabelCentreImage,
                            ui::TextColour{kWhite}, ui::BackColour{shared::HeadingColour},
                            shared::FontArial14);
    s.top = shared::GetGadgetBottomEdge(bar);
  }
  return s;
}

// The bordered column-heading bar; its labels follow, then the caller pops it.
int OpenHeadingBar(Shell& s, int height) {
  // The bar stays the current parent and s.top is not moved yet. The caller pops the bar and then
  // sets s.top to its bottom edge; without that the content area would start underneath the bar.
  int bar = ui::ui_create_container(-1, 0, s.top, s.width, ScaleY(height), ui::kContainerBorder);
  shared::StyleGadget(bar, ui::BackColour{shared::DarkBlueColour},
                      ui::TextColour{shared::AccentOrangeColour}, shared::FontArial14);
  return bar;
}

// Position and width are design units within the bar, and the label's background matches the bar
// so that no box shows around the text.
void HeadingLabel(int x, int y, int w, const std::string& text) {
  shared::Label(ScaleX(x), ScaleY(y), ScaleX(w), ScaleY(30), text, ui::kLabelCentreImage,
                ui::TextColour{shared::AccentOrangeColour}, ui::BackColour{shared::DarkBlueColour},
                shared::FontArial14);
}

void SentenceLabel(const std::string& text) {
  // The 1200 design units exceed the 1024 by which Step 3 measures the layout's width, so the
  // label's own background reaches across the bar.
  shared::Label(0, 0, ScaleX(1200), ScaleY(30), text, ui::kLabelCentreImage,
                ui::TextColour{shared::AccentOrangeColour}, ui::BackColour{shared::HeadingColour},
                shared::FontArial14);
}

// A heading bar's caption; the full-width sentence that opens a bar stands on the heading
// grey rather than on the bar's blue.
struct HeadingText {
  // Design units within the bar. A sentence ignores all three, since SentenceLabel has a fixed
  // place and size; the numbers given for one have no effect.
  int x, y, width;
  std::string text;
  bool sentence = false;
};

// Takes the shell by reference because it moves s.top down to the bar's lower edge. It therefore
// has to come before ContentScroll or ContentBox, which start at s.top.
void HeadingBar(Shell& s, int height, const std::vector<HeadingText>& labels) {
  int bar = OpenHeadingBar(s, height);
  for (const HeadingText& l : labels) {
    if (l.sentence)
      SentenceLabel(l.text);
    else
      HeadingLabel(l.x, l.y, l.width, l.text);
  }
  ui::ui_pop_parent();
  s.top = shared::GetGadgetBottomEdge(bar);
}

// A content area that scrolls: extra is added to the page height for the inner height.
int ContentScroll(Shell& s, int widthLess, int extra, int innerWidthLess = 23, int step = 30,
                  int flags = ui::kContainerBorder, int widthMore = 0) {
  // Extra is in pixels, scaled by the caller if need be, and may be negative. On a page 700 high
  // with top at 65 the view is 635 high: an extra of 500 gives 1200 to scroll through, while -100
  // gives 600, which fits the view. The area stays open for the rows.
  int width = s.width - widthLess + widthMore;
  int area = ui::ui_create_scroll_area(-1, 0, s.top, width, s.height - s.top,
                                       s.width - innerWidthLess, s.height + extra, step, flags);
  ui::ui_set_gadget_accessible(area, StepName(s.step), "", 0);
  ui::ui_set_gadget_color(area, ui::kColourBack, shared::RowColourA);
  return area;
}

int ContentBox(Shell& s, bool background) {
  // For content that fits without scrolling. The box ends with the page, so rows added beyond its
  // lower edge would be cut off. It stays the current parent until ClosePage.
  int box =
      ui::ui_create_container(-1, 0, s.top, s.width - 2, s.height - s.top, ui::kContainerBorder);
  if (background) ui::ui_set_gadget_color(box, ui::kColourBack, shared::RowColourA);
  return box;
}

void ClosePage() {
  // Expects exactly the content area and the page to be open. A container left open by a step, or
  // popped once too often, would make the following steps build into the wrong parent.
  ui::ui_pop_parent();  // content area
  ui::ui_pop_parent();  // page
}

void HelpIcon(int x, int stripHeight, int image, const std::string& text, int iconX,
              const std::string& subject) {
  // The icon's x is in design units and its height is centred in pixels: in a strip of 30 it
  // starts at (30 - 25) / 2 = 2. The separate iconX goes to the help registration and does not
  // move the icon.
  int icon = ui::ui_create_picture_plain(-1, ScaleX(x), (stripHeight - 25) / 2, 30, 25, image);
  shared::NameHelpIcon(icon, subject);
  shared::RegisterHelpText(text, iconX, icon);
}

// ---- Step 1 ------------------------------------------------------------------------------------

void BuildStep1(shared::Tool tool) {
  Shell s = OpenPage(tool, 1);
  // The concurrent groups tool has an eleventh row, for the comparison department, and gets a
  // scrolling area; the other two use a plain box.
  if (tool == kCG) {
    int area = ContentScroll(s, 2, ScaleY(20));
    ui::ui_set_gadget_color(area, ui::kColourBack,
                            ui::kDefaultColour);  // this step's area keeps no colour
  } else {
    ContentBox(s, false);
  }
  // Page 0 belongs to no step, as 9 - step runs from 8 down to 1. The cell gets a label without
  // size or text.
  Cell(tool, 0, 0, 0, 0) = ui::ui_create_label(-1, 0, 0, 0, 0, "", 0);
  const bool pi = tool == kPI;
  const int x = 360;
  // Built apart from the other rows because its field is restyled straight afterwards, and the
  // cell holds that field only once the row exists.
  Row(tool, 8,
      {.kind = kRowNumberAndName,
       .row = 1,
       .label = "Analysis number",
       .help = Desc(1, "  "),
       .helpX = x});
  shared::StyleGadget(Cell(tool, 8, 1, 1, 2), ui::BackColour{shared::MidGreyColour},
                      ui::TextColour{shared::DarkBlueColour}, ui::Font{tool == kBA ? 5 : 14});
  // No row of this step gives a y, so the page simply follows the cursor from where it stood when
  // the step began.
  Rows(
      tool, 8,
      {{.kind = kRowNumberAndName,
        .row = 2,
        .label = "Intervention name",
        .help = Desc(2, tool == kBA ? "" : " "),
        .helpX = x},
       {.kind = kRowDescription,
        .row = 3,
        .label = "Brief summary of the intervention",
        .help = Desc(3, " "),
        .helpX = x},
       {.kind = kRowDescription,
        .row = 4,
        .label = "Key expenditures",
        .help = Desc(4),
        .helpX = x},
       {.kind = kRowDescription,
        .row = 5,
        .label = pi ? "Department in which change would be made"
                    : "Department in which change will be made",
        .help = Desc(WordsOf(tool).departmentHelp),
        .helpX = x},
       {.kind = kRowDescription,
        .row = 6,
        .label = pi ? "Occupational groups that would be affected"
                    : "Occupational groups that will be affected",
        .help = pi ? Desc(9, " ") : Desc(8, tool == kCG ? " " : ""),
        .helpX = x},
       {.kind = kRowDescription,
        .row = 7,
        .label = pi ? "Category of workers that would be affected" : "Category of workers affected",
        .help = Desc(pi ? 11 : 10),
        .helpX = x},
       {.kind = kRowHeading,
        .row = 8,
        .label = pi ? "Types of potential changes" : "Types of changes expected"},
       {.kind = kRowDescription,
        .row = 9,
        .label = "Injuries, illnesses or other incidents",
        .help = pi ? Desc(13, " ") : Desc(12, tool == kBA ? " " : ""),
        .helpX = x},
       {.kind = kRowDescription,
        .row = 10,
        .label = pi ? "Other potential changes" : "Other expected changes",
        .help = Desc(WordsOf(tool).otherChangesHelp),
        .helpX = x}});
  // Has no help text, so its icon remains hidden.
  if (tool == kCG)
    Row(tool, 8, {.kind = kRowDescription, .row = 11, .label = "Department used as comparison"});
  // Rows 9 and 10 are items under the heading in row 8, so their labels are indented by 30 pixels.
  // The potential intervention also sets a width of 350; the other tools keep the width the row
  // builder chose. Part 0 of a cell is the label.
  for (int row : {9, 10}) {
    int label = Cell(tool, 8, row, 1, 0);
    ui::ui_set_gadget_bounds(label, 30, ui::kKeep, pi ? 350 : ui::kKeep, ui::kKeep);
  }
  ClosePage();
}

// ---- Step 2 ------------------------------------------------------------------------------------

std::vector<PageRow> GroupRows(shared::Tool tool) {
  // Returns the rows without building them, so that one caller can lay them out in one go while
  // the other adjusts each row's fields as it is made.
  const bool ba = tool == kBA, cg = tool == kCG;
  const std::string tab = ba || cg ? "\t" : "";
  // The two hours rows are marked as required and the two wage rows are not. Row 9 fixes its
  // colour instead of alternating. The tools with two departments or periods use the kind with a
  // wrapped label for row 6, the potential intervention the plain numeric entry.
  return {
      {.kind = ba   ? kRowRegularHours
               : cg ? kRowRegularHours
                    : kRowNumericEntry,
       .row = 6,
       .label = ba   ? "Total regular hours worked by this occupational group during each period"
                : cg ? "Total regular hours worked by this occupational group during this period"
                     : "Total regular hours worked by this occupational group",
       .suffix = "hours",
       .required = 1,
       .help = Desc(25)},
      {.kind = kRowNumericEntry,
       .row = 7,
       .label = "Regular wage rate per hour for this occupational group",
       .prefix = "$",
       .suffix = "/hour",
       .help = Desc(WordsOf(tool).wageRateHelp, "  ")},
      {.kind = kRowNumericEntry,
       .row = 8,
       .label = "Total overtime hours of work for this occupational group",
       .suffix = "hours",
       .required = 1,
       .help = Desc(29, tab)},
      {.kind = kRowNumericEntry,
       .row = 9,
       .label = "Overtime wage rate per hour for this occupational group",
       .colour = shared::RowColourA,
       .prefix = "$",
       .suffix = "/hour",
       .help = ba ? Desc(30) : Desc(cg ? 31 : 32, " ")},
  };
}

std::vector<PageRow> TotalRows(shared::Tool tool) {
  // On the page the order is 17, 15, 18, 16: hours then cost for the group, followed by hours then
  // cost for all groups. The numbers are places in the gadget table and must not be tidied into
  // page order.
  const bool ba = tool == kBA;
  const ui::Colour c = shared::CalculatedColour;
  return {{.kind = kRowTotal,
           .row = 17,
           .label = "Total hours worked by this occupational group",
           .colour = c,
           .suffix = "hours"},
          {.kind = kRowTotal,
           .row = 15,
           .label = "Total paid labour cost for this occupational group",
           .colour = c,
           .prefix = "$"},
          {.kind = kRowTotal,
           .row = 18,
           .label = ba ? "Total hours worked by all groups during this period"
                       : "Total hours worked by all occupational groups during this period",
           .colour = c,
           .suffix = "hours"},
          {.kind = kRowTotal,
           .row = 16,
           .label = ba ? "Total labour cost for all groups"
                       : "Total labour cost for all occupational groups",
           .colour = c,
           .prefix = "$"}};
}

// All the rows of this variant share one scrolled area, including the dates, which have a column
// for each period. The heading bar is 60 high: the sentence fills the upper half and the period
// captions start at 30.
void BuildStep2BeforeAfter(Shell& s) {
  const shared::Tool tool = kBA;
  HeadingBar(s, 60,
             {{0, 0, 1200,
               "  Calculate the at-work time and labour cost of the department by occupational "
               "group",
               true},
              {600, 30, 120, "Before Period"},
              {820, 30, 120, "After Period"}});
  int area = ContentScroll(s, 2, 120);  // pixels, not scaled
  Rows(tool, 7,
       {{.kind = kRowBothPeriodDates,
         .row = 2,
         .label = "Start date of the 'before' and 'after' periods",
         .colour = shared::RowColourA,
         .y = 0,
         .help = Desc(17, " ")},
        {.kind = kRowBothPeriodDates,
         .row = 3,
         .label = "End date of the 'before' and 'after' periods",
         .help = Desc(20, " ")}});
  // The returned y is the lower edge of the selector row, from which the second column line
  // starts.
  int y4 = Row(tool, 7,
               {.kind = kRowGroupSelector,
                .row = 4,
                .label = "Occupational group number",
                .colour = shared::HeadingColour,
                .help = Desc(21),
                .helpX = 340});
  Row(tool, 7,
      {.kind = kRowNumericEntry,
       .row = 5,
       .label = "Number of workers in this occupational group",
       .help = Desc(24)});
  Rows(tool, 7, GroupRows(tool));
  int y16 = Rows(tool, 7, TotalRows(tool));
  // Two lines, because the selector row spans both columns: one runs beside the dates, the other
  // from below the selector to the end of the totals. With y4 at 150 and y16 at 560 the second is
  // 410 pixels high.
  ColumnLine(ScaleX(770), 0, ScaleY(110));
  ColumnLine(ScaleX(770), y4, y16 - y4);
  // The extra height does not grow with the screen while the rows do: on a large screen the last
  // rows would lie below the end of the scrolled area, out of reach.
  if (ui::ui_gadget_attribute(area, ui::kAttrInnerHeight) < y16)
    ui::ui_set_gadget_attribute(area, ui::kAttrInnerHeight, y16);
}

// The dates and the group selector stand in a fixed box, and the figures of the chosen group
// scroll in an area of their own below. The user can thus scroll the figures without losing sight
// of the selector.
void BuildStep2Groups(Shell& s, shared::Tool tool) {
  const bool cg = tool == kCG;
  HeadingBar(s, 30,
             {{0, 0, 1200,
               cg ? "  Calculate the at-work time and labour cost of the two departments by "
                    "occupational group"
                  : "  Calculate the at-work time and labour costs of the department where the "
                    "change would be made by occupational group",
               true}});
  ContentBox(s, true);
  // The concurrent groups tool uses its own kind of date row for the intervention; the potential
  // intervention uses the general one.
  int dateKind = cg ? kRowInterventionDates : kRowDate;
  Rows(tool, 7,
       {{.kind = dateKind,
         .row = 2,
         .label = cg ? "Start date of the intervention" : "Start date of the study period",
         .colour = shared::RowColourA,
         .y = 0,
         .help = cg ? Desc(18, "  ") : Desc(19)},
        {.kind = dateKind,
         .row = 3,
         .label = cg ? "End date of the intervention" : "End date of the study period",
         .help = Desc(cg ? 18 : 19)}});
  int y4 = Row(tool, 7,
               {.kind = kRowGroupSelector,
                .row = 4,
                .label = cg ? "Occupational group number:" : "Occupational group number",
                .colour = shared::HeadingColour,
                .help = Desc(cg ? 22 : 23),
                .helpX = cg ? 330 : 340});
  // Starts one pixel above the end of the selector row so that the bar's border overlaps the row's
  // edge.
  int bar = ui::ui_create_container(-1, 0, y4 - 1, s.width, ScaleY(30), ui::kContainerBorder);
  shared::StyleGadget(bar, ui::BackColour{shared::DarkBlueColour},
                      ui::TextColour{shared::AccentOrangeColour}, shared::FontArial14);
  if (cg) {
    HeadingLabel(515, 0, 250, "Non-intervention Department");
    HeadingLabel(795, 0, 220, "Intervention Department");
  } else {
    HeadingLabel(565, 0, 170, "Existing Situation");
    HeadingLabel(790, 0, 170, "Potential Scenario");
  }
  // The bar must be closed here, otherwise the scroll area below would be created inside it.
  ui::ui_pop_parent();
  // The view is about 312 design units high and its contents 530, so some 218 units are reached by
  // scrolling. The three extra pixels are added after scaling and do not grow with the screen.
  int groups =
      ui::ui_create_scroll_area(-1, 0, shared::GetGadgetBottomEdge(bar), s.width - (cg ? 5 : 2),
                                shared::RoundPixels(312 * shared::LayoutScaleY + 3),
                                s.width - (cg ? 23 : 20), ScaleY(530), 30, 0);
  ui::ui_set_gadget_accessible(groups, "Occupational groups", "", 0);
  // A y of 0 takes the cursor back to the top, since these rows are placed from the corner of the
  // new scroll area and not from that of the box.
  Row(tool, 7,
      {.kind = kRowNumericEntry,
       .row = 5,
       .label = "Number of workers in this occupational group",
       .y = 0});
  // In the potential intervention the second column of this row is left out of the Tab order. The
  // concurrent groups tool keeps it, so Tab visits the number of workers in both departments.
  if (!cg) ui::ui_set_gadget_tab_stop(Cell(tool, 7, 5, 2, 2), 0);
  for (const PageRow& r : GroupRows(tool)) {
    Row(tool, 7, r);
    // Decides which second-column fields Tab passes over: rows 7 and 9, the wage rates, for
    // concurrent groups, and all four rows for the potential intervention. In the concurrent
    // groups tool the hours of rows 6 and 8 are therefore reached in both columns.
    bool mirrored = cg ? (r.row == 7 || r.row == 9) : true;
    if (mirrored) ui::ui_set_gadget_tab_stop(Cell(tool, 7, r.row, 2, 2), 0);
  }
  int y16 = Rows(tool, 7, TotalRows(tool));
  // Must be made before the scroll area is popped, so that the line belongs to the area and moves
  // with the rows.
  ColumnLine(ScaleX(770), 0, y16);
  ui::ui_pop_parent();  // group rows' scroll area
}

// Both variants return with the page and one content container open, which is what ClosePage
// expects.
void BuildStep2(shared::Tool tool) {
  Shell s = OpenPage(tool, 2);
  if (tool == kBA)
    BuildStep2BeforeAfter(s);
  else
    BuildStep2Groups(s, tool);
  ClosePage();
}

// ---- Step 3 ------------------------------------------------------------------------------------

std::string StripHelp(shared::Tool tool) {
  return WordsOf(tool).retrievalHelp;
}

// Joins three pieces. For the before and after tool the first paragraph ends in "database. ", and
// the second follows its "~~" mark; the concurrent groups tool passes an empty join and gets no
// full stop.
std::string NoteHelp(shared::Tool tool) {
  const std::string rest =
      "~~Incident data matching the specified dates and criteria may have changed since the last "
      "time this analysis was saved. The software does not automatically retrieve changes. If you "
      "wish to include new or changed incident data in this analysis click the Update button. If "
      "not, click the Dismiss button.  This reminder will appear every time you review an old "
      "analysis.";
  const std::string lead =
      "For this step of the analysis, data was retrieved from the Incident Cost Calculator "
      "database";
  return lead + WordsOf(tool).updateNoteJoin + rest;
}

// The x is in design units inside the note panel. With a width of 130, Update at 715 ends at 845
// and Dismiss at 865 ends at 995, leaving 20 between them.
int NoteButton(int x, const std::string& caption) {
  int button = ui::ui_create_button(-1, ScaleX(x), ScaleY(4), ScaleX(130), ScaleY(22), caption, 0);
  ui::ui_set_gadget_font(button, shared::FontArial10Bold);
  shared::ColourGadget(button, ui::TextColour{kBlack}, ui::BackColour{shared::RowColourA});
  // The last two colours are the resting look and must equal those set just above, or the button
  // would change for good after the pointer has passed over it. On hover the text alone changes
  // colour.
  shared::RegisterHoverColours(button, shared::kHoverColouredButton,
                               ui::BackColour{shared::RowColourA},
                               ui::TextColour{shared::LinkBlueColour},
                               ui::BackColour{shared::RowColourA}, ui::TextColour{kBlack});
  return button;
}

// The heading bar of Step 3: the retrieval strip, the period captions and the note panel that a
// loaded analysis shows over the strip.
void RetrievalHeader(Shell& s, int height, const std::vector<HeadingText>& labels) {
  // Slots of retrievalWidgets: 0 the strip, 1 the note panel, 2 Update, 3 Dismiss. Slot 4, the
  // scrolling area, is filled by the caller after this returns.
  shared::Tool tool = s.tool;
  int* widgets = shared::ToolStates[shared::KindOf(tool)].retrievalWidgets;
  int bar = OpenHeadingBar(s, height);
  // A container of its own rather than a bare label, so that the caption and its help icon can be
  // handled as one gadget through slot 0.
  int strip = ui::ui_create_container(-1, 0, 0, ScaleX(1200), ScaleY(30), 0);
  ui::ui_set_gadget_color(strip, ui::kColourBack, shared::RowColourA);
  SentenceLabel(tool == kBA
                    ? "  Retrieve incidents already entered in the incident cost calculator "
                      "database:"
                    : "  Retrieve incidents already entered in the incident database:");
  HelpIcon(550, ui::ui_gadget_height(strip), 42, StripHelp(tool), tool == kBA ? 650 : -1,
           "Retrieving incidents");
  ui::ui_pop_parent();
  for (const HeadingText& l : labels) HeadingLabel(l.x, l.y, l.width, l.text);
  // Lies over the strip: it starts one pixel above the bar's inner edge and is 31 high, so it ends
  // where the strip of 30 ends. The period captions further down stay visible.
  int panel = ui::ui_create_container(-1, 0, -1, s.width, ScaleY(31),
                                      tool == kPI ? 0 : ui::kContainerBorder);
  ui::ui_set_gadget_color(panel, ui::kColourBack, shared::CalculatedColour);
  int inner = ui::ui_create_container(-1, 0, 0, s.width - 15, ScaleY(30), 0);
  ui::ui_set_gadget_color(inner, ui::kColourBack, shared::CalculatedColour);
  shared::Label(ScaleX(10), ScaleY(5), ScaleX(800), ScaleY(45),
                "NOTE: Incident data may have changed. To update the analysis press Update.", 0,
                ui::TextColour{kBlack}, ui::BackColour{shared::CalculatedColour},
                shared::FontArial10Bold);
  widgets[3] = NoteButton(865, "Dismiss");
  widgets[2] = NoteButton(715, "Update");
  HelpIcon(0, ui::ui_gadget_height(inner), 43, NoteHelp(tool), 515, "Updating incident data");
  // Closes the inner container and the panel. The bar is popped separately below, after the panel
  // has been hidden.
  ui::ui_pop_parent();
  ui::ui_pop_parent();
  ui::ui_set_gadget_hidden(panel, 1);
  ui::ui_pop_parent();
  widgets[0] = strip;
  widgets[1] = panel;
  // The before and after and the concurrent groups tools use a bar of 60 with captions in its
  // lower half; the potential intervention uses 30 and has no captions there. Taking the edge from
  // the gadget covers both.
  s.top = shared::GetGadgetBottomEdge(bar);
}

// Shared by the three tools, and laid out by the caller in the content area it has just opened,
// hence the y of 0 on the first row.
std::vector<PageRow> CriteriaRows(shared::Tool tool) {
  const int x = WordsOf(tool).criteriaHelpX;
  const bool pi = tool == kPI;
  const std::string plain = pi ? " " : "";
  // The table rows run 2, 3, 4, 5, 9, 10, 7 and then 14 or 27. The potential intervention puts the
  // worker category in 27 because its estimate in row 13 takes up two table rows, 13 and 14. Row 7
  // is the list that FillNameLists fills with occupations.
  std::vector<PageRow> rows = {
      {.kind = kRowDate,
       .row = 2,
       .label = "Start date",
       .y = 0,
       .help = tool == kBA ? Inc(1) : Inc(2, tool == kCG ? "  " : "   "),
       .helpX = x},
      {.kind = kRowDate,
       .row = 3,
       .label = "End date",
       .help = Inc(tool == kBA ? 1 : 2, "   "),
       .helpX = x},
      {.kind = kRowIncidentTypeList,
       .row = 4,
       .label = "Incident types",
       .help = Inc(3, plain),
       .helpX = x},
      {.kind = kRowInjuryNatureList,
       .row = 5,
       .label = "Nature of injury/illness",
       .help = Inc(4, plain),
       .helpX = x},
      {.kind = kRowBodyPartList,
       .row = 9,
       .label = "Body part affected",
       .help = Inc(5, plain),
       .helpX = x},
      {.kind = kRowIncidentCauseList,
       .row = 10,
       .label = "Incident cause",
       .help = Inc(6),
       .helpX = x},
      {.kind = tool == kCG ? kRowGroupList : kRowDepartmentList,
       .row = 7,
       .label = "Occupational groups",
       .help = Inc(7),
       .helpX = x},
      {.kind = kRowWorkerCategoryList,
       .row = pi ? 27 : 14,
       .label = "Category of worker",
       .help = Inc(8, " "),
       .helpX = x},
  };
  return rows;
}

// Rows of the department list and the spacer below it; returns the y where the department row
// ends (the retrieve button row goes there) and, in the concurrent groups tool, where its
// department captions ended.
int DepartmentRows(shared::Tool tool, int* captionsEnd) {
  // The pointer is written for the concurrent groups tool alone, which must pass a real one. The
  // before and after tool's variable keeps the value it was given, and the potential intervention
  // passes null.
  if (tool == kCG) *captionsEnd = Row(tool, 6, {.kind = kRowDepartmentCaptions, .row = 6});
  // Keeps the position before the spacer is added, because the spacer moves the cursor on.
  int y6 = Row(tool, 6,
               {.kind = kRowDepartmentList,
                .row = 6,
                .label = "Department",
                .help = Inc(9, " "),
                .helpX = WordsOf(tool).criteriaHelpX});
  // Required is left at -1, so the gap is 54 high. It holds the place for the retrieve row, which
  // is built later at the y returned here.
  Row(tool, 6, {.kind = kRowSpacer, .row = tool == kPI ? 30 : 8});
  return y6;
}

// The retrieve button stands right under the criteria, in the space left below the department
// row, but is made after the totals below it: Tab reaches it after the criteria it retrieves by
// and before the totals and their help, as a person reads the page.
void RetrieveAfterCriteria(shared::Tool tool) {
  // The button sits in a row container, and that row sits in the container holding the rows. The
  // tab order is set between two rows, so both sides must be gadgets of that same outer container.
  int row = ui::ui_gadget_parent(GadgetOf(tool, cells::kRetrieveButton));
  int rows = ui::ui_gadget_parent(row);
  int department = GadgetOf(tool, cells::kDepartments[cells::kFirstColumn]);
  // Climbs from the department field to the ancestor that is a direct child of the rows'
  // container. If the field's parent is its row and the row's parent is that container, one turn
  // is enough. The test against 0 ends the climb if it runs out of parents.
  while (department > 0 && ui::ui_gadget_parent(department) != rows)
    department = ui::ui_gadget_parent(department);
  ui::ui_set_tab_order_after(row, department);
}

// Serves the before and after and the concurrent groups tools, which keep criteria and totals in
// one scrolled area. The potential intervention goes through BuildStep3Split instead.
void BuildStep3Retrieval(Shell& s) {
  shared::Tool tool = s.tool;
  const bool ba = tool == kBA;
  if (ba)
    RetrievalHeader(s, 60, {{355, 30, 120, "Before Period"}, {745, 30, 120, "After Period"}});
  else
    RetrievalHeader(s, 60, {{600, 30, 400, "              Both departments      "}});
  int area = ContentScroll(s, 2, ScaleY(ba ? 950 : 1000));
  shared::ToolStates[shared::KindOf(tool)].retrievalWidgets[4] = area;
  Rows(tool, 6, CriteriaRows(tool));
  // Stays 0 for the before and after tool, whose column line runs from the top in any case.
  int captionsEnd = 0;
  int y6 = DepartmentRows(tool, &captionsEnd);
  const ui::Colour c = shared::CalculatedColour;
  Rows(tool, 6,
       {{.kind = kRowIncidentTotal,
         .row = 11,
         .label = "Total number of incidents included",
         .colour = c},
        {.kind = kRowIncidentTotal,
         .row = 12,
         .label = "Total cost of all incidents included",
         .colour = c,
         .prefix = "$",
         .help = Inc(10),
         .helpX = ba ? -1 : 400}});
  // The end of the last total, needed for the height of the column line. It has to be taken before
  // the retrieve row sends the cursor back up the page.
  int y13 = Row(tool, 6,
                {.kind = kRowIncidentTotal,
                 .row = 13,
                 .label = "Average cost per incident",
                 .colour = c,
                 .prefix = "$"});
  // The before and after tool has two columns from the first criterion on. In the concurrent
  // groups tool the criteria above the department captions apply to both departments, so its line
  // begins below those captions: with captions ending at 500 and totals at 900 it is 400 high.
  if (ba)
    ColumnLine(ScaleX(617), 0, y13);
  else
    ColumnLine(ScaleX(750), captionsEnd, y13 - captionsEnd);
  // Goes back to the gap left by the spacer. If y6 is 600, the gap runs to 654 and the totals
  // start there. Any row added after this one without a y of its own would land on top of the
  // totals.
  Row(tool, 6, {.kind = kRowRetrieve, .row = 8, .y = y6});
  RetrieveAfterCriteria(tool);
}

// Step 3 of the potential intervention tool: the criteria in an upper area and the estimate
// table in a lower area inside it, both moved by one thin scroll bar.
void BuildStep3Split(Shell& s) {
  // Three scroll areas work together. A narrow one at the right edge has no rows and supplies the
  // visible scroll bar; the upper area holds the criteria and the table's caption band; the lower
  // area lies inside the upper one and holds the estimates. AttachSplitScroll links them once they
  // all exist.
  const shared::Tool tool = kPI;
  RetrievalHeader(s, 30, {});
  const int y0 = s.top;
  const int h = s.height - y0;
  const ui::Colour orange = shared::AccentOrangeColour;
  // A holder 30 pixels wide at the right end of the layout, which is 1024 design units across.
  // Whatever part of the bar's area reaches outside it is cut off.
  int holder = ui::ui_create_container(-1, shared::RoundPixels(1024 * shared::LayoutScaleX) - 14,
                                       y0, 30, h, 0);
  ui::ui_set_gadget_color(holder, ui::kColourBack, orange);
  // The area starts 7 pixels left of the holder and reaches 17 pixels below it, so its left and
  // bottom edges are out of sight. Its inner height is the largest of the three, as this is the
  // bar that drives the other two.
  int bar = ui::ui_create_scroll_area(-1, -7, 0, 23, h + 17, s.width - 23, s.height + ScaleY(1800),
                                      30, 0);
  ui::ui_set_gadget_color(bar, ui::kColourBack, shared::MidGreyColour);
  ui::ui_set_gadget_accessible(bar, StepName(3), "", 0);
  ui::ui_pop_parent();
  ui::ui_pop_parent();
  shared::ToolStates[shared::KindOf(tool)].retrievalWidgets[4] = bar;
  // Narrower than the upper area by 16 pixels, from -13 against +3, and lower by 2. The upper
  // area's right and bottom edges thus fall outside and are not seen beside the thin bar.
  int clip = ui::ui_create_container(-1, 0, y0 - 1,
                                     shared::RoundPixels(1024 * shared::LayoutScaleX) - 13, h, 0);
  ui::ui_set_gadget_color(clip, ui::kColourBack, orange);
  int upper = ui::ui_create_scroll_area(
      -1, 0, 0, shared::RoundPixels(1024 * shared::LayoutScaleX) + 3, h + 2, s.width - 23,
      s.height + ScaleY(1750), 1, ui::kContainerBorder);
  ui::ui_set_gadget_color(upper, ui::kColourBack, shared::RowColourA);
  ui::ui_set_gadget_accessible(upper, "Incidents to retrieve", "", 0);
  Rows(tool, 6, CriteriaRows(tool));
  // Null is allowed here because the captions' end is written for the concurrent groups tool only.
  int y6 = DepartmentRows(tool, nullptr);
  const ui::Colour c = shared::CalculatedColour;
  Row(tool, 6,
      {.kind = kRowHeading,
       .row = 30,
       .label = "Estimate the change in number of incidents due to the potential intervention",
       .colour = c,
       .required = 1,
       .help = Inc(11),
       .helpX = 600});
  // The y returned is where the table's caption band starts, just below this second heading.
  int y = Row(tool, 6,
              {.kind = kRowHeading,
               .row = 30,
               .label = "You may also estimate a change in the average cost per incident if it is "
                        "possible that the intervention might affect it",
               .colour = c,
               .required = 1});
  // Set before AttachSplitScroll is called: the position in the upper area at which the caption
  // band begins, and with it the part that belongs to the lower area.
  PotentialInterventionSplitLimit = y;
  const ui::Colour blue = shared::DarkBlueColour;
  const int f = ui::kLabelCentreImage;
  // An empty label that paints the blue band. The captions are separate labels placed over it at
  // the x of their columns.
  shared::Label(0, y, ScaleX(1030), ScaleY(30), "", f, ui::TextColour{orange}, ui::BackColour{blue},
                shared::FontArial14);
  shared::Label(ScaleX(318), y, ScaleX(1030), ScaleY(30), "Existing Situation", f,
                ui::TextColour{orange}, ui::BackColour{blue}, shared::FontArial14);
  shared::Label(ScaleX(493), y, ScaleX(170), ScaleY(30), "Potential Scenario", f,
                ui::TextColour{orange}, ui::BackColour{blue}, shared::FontArial14);
  // This label's number is kept because its lower edge decides where the lower area starts.
  int justification =
      shared::Label(ScaleX(700), y, ScaleX(250), ScaleY(30), "Justification for the Estimate", f,
                    ui::TextColour{orange}, ui::BackColour{blue}, shared::FontArial14);
  // Built while the upper area is still the current parent, so that the button lands among the
  // criteria. After the lower area is opened the same call would put it among the estimates.
  Row(tool, 6, {.kind = kRowRetrieve, .row = 8, .y = y6});
  RetrieveAfterCriteria(tool);
  // Created without popping the upper area, which makes it a child of it. It overlaps the caption
  // band by one pixel so that no gap shows between them.
  int lower =
      ui::ui_create_scroll_area(-1, 0, shared::GetGadgetBottomEdge(justification) - 1, s.width, h,
                                s.width - 23, s.height + ScaleY(750), 1, ui::kContainerBorder);
  ui::ui_set_gadget_color(lower, ui::kColourBack, shared::RowColourA);
  ui::ui_set_gadget_accessible(lower, "Estimated change in incidents", "", 0);
  // Each estimate takes two table rows, so the numbers go up in twos: 11, 13, 15, 17 and 19, with
  // the last one ending at 20. The totals follow in 21 to 23, one table row each.
  Rows(tool, 6,
       {{.kind = kRowIncidentEstimate,
         .row = 11,
         .label = "Lost-time work injuries/illnesses",
         .y = 0},
        {.kind = kRowIncidentEstimate, .row = 13, .label = "No-lost-time work injuries/illnesses"},
        {.kind = kRowIncidentEstimate, .row = 15, .label = "General sickness absences"},
        {.kind = kRowIncidentEstimate, .row = 17, .label = "Near misses"},
        {.kind = kRowIncidentEstimate, .row = 19, .label = "Other incidents"},
        {.kind = kRowIncidentTotal, .row = 21, .label = "Total number of incidents", .colour = c},
        {.kind = kRowIncidentTotal,
         .row = 22,
         .label = "Total cost of all incidents",
         .colour = c,
         .prefix = "$",
         .help = Inc(12),
         .helpX = 250},
        {.kind = kRowIncidentTotal,
         .row = 23,
         .label = "Average cost per incident",
         .colour = c,
         .prefix = "$"}});
  ui::ui_pop_parent();  // lower area
  ui::ui_pop_parent();  // upper area
  ui::ui_pop_parent();  // clipping container
  AttachSplitScroll(bar, upper, lower);
  // After the three pops above, the page itself is the current parent. Pushing it a second time
  // gives ClosePage the two levels it will pop; without this it would pop the tool's screen as
  // well.
  ui::ui_push_parent(s.container);  // ClosePage pops the content and the page
}

// Both variants leave two levels for ClosePage to pop, although the split one has to arrange this
// itself.
void BuildStep3(shared::Tool tool) {
  Shell s = OpenPage(tool, 3);
  if (tool == kPI)
    BuildStep3Split(s);
  else
    BuildStep3Retrieval(s);
  ClosePage();
}

// ---- Step 4 ------------------------------------------------------------------------------------

void BuildStep4(shared::Tool tool) {
  Shell s = OpenPage(tool, 4);
  HeadingBar(s, 30, {{475, 0, 120, "Details"}, {820, 0, 120, "Amount"}});
  // The 500 extra design units make room for the nineteen rows of this step, which is the same
  // list for the three tools.
  ContentScroll(s, 2, ScaleY(500));
  const ui::Colour heading = shared::HeadingColour;
  // Fills in what the cost rows have in common, the dollar sign and the position of the help. Row
  // number, label and help are the parts that vary, so a new cost line needs just those three.
  auto cost = [](int row, const char* label, const std::string& help) {
    return PageRow{.kind = kRowInterventionCost,
                   .row = row,
                   .label = label,
                   .prefix = "$",
                   .help = help,
                   .helpX = 400};
  };
  // The table rows run from 2 to 20 in page order, headings included. Trainer time and trainee
  // time are two rows but share one help text.
  Rows(tool, 5,
       {{.kind = kRowHeading,
         .row = 2,
         .label = "Equipment, material costs and operating costs",
         .colour = heading,
         .y = 0,
         .help = Inc(13),
         .helpX = 400},
        cost(3, "Equipment costs",
             Inc(WordsOf(tool).equipmentHelp, WordsOf(tool).equipmentHelpTail)),
        cost(4, "Installation costs", Inc(16)),
        cost(5, "Material costs", Inc(17)),
        cost(6, "Energy costs", Inc(18)),
        cost(7, "Maintenance costs", Inc(19)),
        cost(8, "Disposal costs", Inc(20, " ")),
        cost(9, "Other costs", Inc(21)),
        {.kind = kRowHeading, .row = 10, .label = "Intervention training costs", .colour = heading},
        cost(11, "Time spent training workers (trainer time)", Inc(22)),
        cost(12, "Worker time spent in training (trainee time)", Inc(22)),
        {.kind = kRowHeading,
         .row = 13,
         .label = "Intervention development costs",
         .colour = heading},
        cost(14, "Planning", Inc(23, " ")),
        cost(15, "Dissemination", Inc(24)),
        cost(16, "Ongoing intervention activities", Inc(25, " ")),
        {.kind = kRowHeading, .row = 17, .label = "External costs", .colour = heading},
        cost(18, "Consulting", Inc(26, tool == kBA ? " \t\t \t\t\t\t\t\t\t" : "")),
        cost(19, "Other external costs", Inc(27)),
        {.kind = kRowChange,
         .row = 20,
         .label = "Total intervention costs",
         .colour = shared::CalculatedColour,
         .prefix = "$"}});
  ClosePage();
}

// ---- Step 5 ------------------------------------------------------------------------------------

// The guidance paragraphs of Step 5; the last one asks for the percentage.
std::vector<std::string> GuidanceTexts(shared::Tool tool) {
  // Must return exactly five texts: LayGuidance has five spacing factors and reads five entries,
  // and BuildStep5 takes the last one as the question.
  const bool pi = tool == kPI;
  // The opening words of the three numbered questions. They are put between the number and the
  // rest, as in "2. Has the intervention resulted in changes in the quantity...".
  const std::string verb =
      pi ? "Is the intervention expected to result in" : "Has the intervention resulted in";
  return {
      "Changes in productivity are generally due to changes in equipment, workstation design, "
      "tools and the skill level of workers. Guidelines to help you estimate percentage "
      "productivity change:",
      "1. " + verb +
          " a higher average skill level of the workforce? Training of workers can advance their "
          "skills. The average skill level may also increase due to reduced turnover of senior "
          "workers.",
      "2. " + verb +
          " changes in the quantity of product or service for the given amount of labour time?",
      "3. " + verb + " changes in quality of products or services?",
      WordsOf(tool).percentageQuestion};
}

// Lays the guidance paragraphs out on the image being drawn; returns the y of the last line.
int LayGuidance(const std::vector<std::string>& texts) {
  // Paints the whole image first, in the colour of the scrolled area behind it, so that the
  // picture does not show as a box.
  ui::draw_rect_colored(0, 0, ScaleX(500), ScaleY(500), shared::RowColourA);
  ui::draw_set_back_color(shared::RowColourA);
  ui::draw_set_front_color(kBlack);
  ui::draw_select_font(ui::font_handle(shared::FontArial12Bold));
  // One factor for each paragraph, in the order of GuidanceTexts.
  const double factors[5] = {2.0, 1.3, 1.3, 2.0, 2.0};
  int y = 0;
  for (int i = 0; i < 5; ++i) {
    // The first paragraph passes a width of 475 design units and a start of 5, and the later ones
    // pass -1 for both. The paragraphs must therefore be printed in sequence, with the first one
    // leading.
    bool first = i == 0;
    // The introduction and the closing question start at the left edge; the three numbered
    // questions between them are indented by 25 design units.
    int x = (i == 0 || i == 4) ? 0 : ScaleX(25);
    y = shared::PrintWrappedParagraph(texts[i], factors[i], x, first ? ScaleX(475) : -1,
                                      first ? 5 : -1, (i == 0 || i == 4) ? 0 : 2, -1, -1);
  }
  // The value from the last paragraph, the percentage question, which is the one the entry field
  // has to stand beside.
  return y;
}

// The question's field, its "%" and its help, which stand on the last line of the guidance.
struct Question {
  // Gadget numbers. The holder is the small container with the help icon, so moving the holder
  // moves the icon too.
  int field = 0, percent = 0, holder = 0;
};

// Changes the y of each gadget and keeps its x and size. In the before and after tool the holder
// goes three pixels higher than the field and the percent sign.
void PlaceQuestion(shared::Tool tool, const Question& q, int lastLine) {
  ui::ui_set_gadget_bounds(q.field, ui::kKeep, lastLine, ui::kKeep, ui::kKeep);
  ui::ui_set_gadget_bounds(q.holder, ui::kKeep, tool == kBA ? lastLine - 3 : lastLine, ui::kKeep,
                           ui::kKeep);
  ui::ui_set_gadget_bounds(q.percent, ui::kKeep, lastLine, ui::kKeep, ui::kKeep);
}

// Laying the paragraphs out is most of what the page costs to build, so it waits for the page to
// first show (or for anything else that needs the image's pixels); the question moves to their
// last line then, before anything on the page is painted or given the focus.
void DrawGuidanceWhenShown(shared::Tool tool, int image, const std::vector<std::string>& texts,
                           const Question& q) {
  // The callback runs long after BuildStep5 has returned, so it captures copies. References to the
  // texts or to the question would by then point to variables that no longer exist.
  ui::img_draw_when_shown(image, [tool, image, texts, q] {
    // It may come to be drawn while a report is being laid out: that report keeps its place.
    int margin = shared::PrintLeftMargin, x = shared::PrintCursorX, y = shared::PrintCursorY;
    int limit = shared::PrintRightLimit;
    // The image's drawing session is closed again before the gadgets are moved, so nothing but the
    // paragraphs is drawn inside it.
    ui::draw_begin(ui::img_drawing_target(image));
    int lastLine = LayGuidance(texts);
    ui::draw_end();
    shared::PrintLeftMargin = margin, shared::PrintCursorX = x, shared::PrintCursorY = y;
    shared::PrintRightLimit = limit;
    PlaceQuestion(tool, q, lastLine);
  });
}

void BuildStep5(shared::Tool tool) {
  Shell s = OpenPage(tool, 5);
  // A negative extra makes the inner height 50 design units less than the page's.
  ContentScroll(s, 5, ScaleY(-50), tool == kBA ? 23 : 7);
  std::vector<std::string> texts = GuidanceTexts(tool);
  // Left blank for now; the picture gadget is made from it at once and the drawing is supplied
  // through the callback set further down.
  int image = ui::img_create_blank(-1, ScaleX(500), ScaleY(500));
  int guidance =
      ui::ui_create_picture(-1, ScaleX(15), ScaleY(25), ScaleX(500), ScaleY(500), image, 0);
  // The paragraphs are drawn: a screen reader gets them as text.
  std::string question = ui::ui_caption_text(texts.back());
  std::string guidelines;
  // Joins all texts except the last with single blanks; with five texts, i runs from 0 to 3.
  // Writing i + 1 < size() avoids subtracting from an unsigned size, which would wrap round for an
  // empty list.
  for (size_t i = 0; i + 1 < texts.size(); ++i)
    guidelines += (guidelines.empty() ? "" : " ") + texts[i];
  ui::ui_set_gadget_accessible(guidance, "Guidelines", guidelines, 0);
  // The question stands at the top until the paragraphs above it are laid out.
  Question q;
  q.field =
      ui::ui_create_edit_field(-1, ScaleX(520), 0, ScaleX(70), ScaleY(20), "0", ui::kEditRight);
  // The field has no label gadget of its own, as the question is part of the picture. Its spoken
  // name is therefore the question text with the unit added.
  ui::ui_set_gadget_accessible(q.field, question + ", in per cent", "", 0);
  ui::ui_set_gadget_color(q.field, ui::kColourBack, shared::NumericFieldColour);
  // No row builder made this field, so it is entered in the table by hand as page 4, row 2, first
  // column, value part, where a normal row would have put it.
  Cell(tool, 4, 2, 1, 2) = q.field;
  q.percent = ui::ui_create_label(-1, ScaleX(596), 0, ScaleX(10), ScaleY(20), "%", 0);
  ui::ui_set_gadget_color(q.percent, ui::kColourBack, shared::RowColourA);
  ui::ui_set_gadget_font(q.percent, shared::FontArial10Bold);
  q.holder = ui::ui_create_container(-1, ScaleX(610), 0, ScaleX(400), ScaleY(60), 0);
  ui::ui_set_gadget_color(q.holder, ui::kColourBack, shared::RowColourA);
  int icon = tool == kBA
                 ? ui::ui_create_picture_plain(-1, ScaleX(50), 0, ScaleX(30), ScaleY(25), 40)
                 : ui::ui_create_picture_plain(-1, ScaleX(50), 0, 30, 25, 40);
  shared::NameHelpIcon(icon, "percentage productivity change");
  shared::RegisterHelpText(
      "Increases in productivity are given a positive sign and decreases a negative sign.", -1,
      icon);
  ui::ui_pop_parent();
  // The question is copied into the callback here, so its field, percent sign and holder must all
  // have been created first. A gadget added to it later would not be moved.
  DrawGuidanceWhenShown(tool, image, texts, q);
  const std::string help =
      "Productivity changes are calculated from the wage costs entered in step 2 multiplied by "
      "your estimate percentage of productivity change entered above.";
  // Placed at a fixed 420 design units because nothing above it on this page was laid out as a
  // row. The cursor still stands where Step 4 ended and would give a meaningless position.
  Row(tool, 4,
      {.kind = kRowChange,
       .row = 3,
       .label = WordsOf(tool).productivityChangeLabel,
       .colour = shared::CalculatedColour,
       .y = ScaleY(420),
       .prefix = "$",
       .required = 0,
       .help = tool == kPI ? help + " " : help,
       .helpX = tool == kBA ? -1 : 660});
  ClosePage();
}

// ---- Step 6 ------------------------------------------------------------------------------------

void BuildStep6(shared::Tool tool) {
  Shell s = OpenPage(tool, 6);
  if (tool == kBA)
    HeadingBar(s, 30, {{600, 0, 120, "Before Period"}, {820, 0, 120, "After Period"}});
  else if (tool == kCG)
    HeadingBar(
        s, 30,
        {{540, 0, 240, "Non-intervention Department"}, {810, 0, 220, "Intervention Department"}});
  else
    HeadingBar(s, 30, {{620, 0, 320, "Justification for the Estimate"}});
  // For concurrent groups the area is 50 pixels wider than the page and its inner width just 2
  // pixels less than the page's. The others use the usual widths and an inner height below the
  // page height.
  if (tool == kCG)
    ContentScroll(s, 0, ScaleY(100), 2, 30, ui::kContainerBorder, 50);
  else
    ContentScroll(s, 2, ScaleY(tool == kBA ? -100 : -70));
  const char* const* t = TurnoverHelp;
  const bool pi = tool == kPI;
  const int x = pi ? 415 : -1;
  const StepPageWords& words = WordsOf(tool);
  // Collected in a list first because the potential intervention has one row more in the middle;
  // the list is laid out in one go at the end.
  std::vector<PageRow> rows = {{.kind = words.managementCostsKind,
                                .row = 2,
                                .label = words.managementCostsQuestion,
                                .y = 0,
                                .prefix = "$",
                                .help = Letter(t, words.managementCostsHelp),
                                .helpX = x},
                               {.kind = words.otherCostsKind,
                                .row = 3,
                                .label = words.otherCostsQuestion,
                                .prefix = "$",
                                .help = Letter(t, tool == kCG ? 'E' : 'D'),
                                .helpX = x}};
  // Row 4 exists in the potential intervention alone. The result below is row 5 in all three
  // tools, so the number 4 is simply skipped in the other two.
  if (pi)
    rows.push_back({.kind = kRowTurnoverSingle,
                    .row = 4,
                    .label = "Estimate the potential management, supervisory and human resources "
                             "time savings from the intervention due to reduced turnover",
                    .suffix = "%",
                    .required = 1,
                    .help = Letter(t, 'F'),
                    .helpX = 415});
  // For the potential intervention the help is empty, which keeps the icon of this row hidden.
  rows.push_back({.kind = kRowChange,
                  .row = 5,
                  .label = pi ? "Potential change in turnover costs due to the intervention"
                              : "Change in turnover costs",
                  .colour = shared::CalculatedColour,
                  .prefix = "$",
                  .help = pi ? "" : Letter(t, tool == kBA ? 'G' : 'H')});
  Rows(tool, 3, rows);
  ClosePage();
}

// ---- Step 7 ------------------------------------------------------------------------------------

int Panel(shared::Tool tool, int y, int height) {
  // Takes y in pixels, usually an edge returned by a row, and the height in design units. The
  // panel stays the current parent, so each call needs its own pop once the rows are in.
  int panel =
      ui::ui_create_container(-1, 0, y, ui::ui_gadget_width(ScreenOf(tool)), ScaleY(height), 0);
  ui::ui_set_gadget_color(panel, ui::kColourBack, shared::RowColourA);
  return panel;
}

// Period captions in row 6, column headings in row 7 and six lines for rate groups in rows 8 to
// 13. The fixed colour keeps the whole table on one background instead of striping it.
std::vector<PageRow> RateGroupRows() {
  const ui::Colour a = shared::RowColourA;
  std::vector<PageRow> rows = {{.kind = kRowRateGroupPeriods, .row = 6, .colour = a},
                               {.kind = kRowRateGroupHeadings, .row = 7, .colour = a}};
  for (int row = 8; row <= 13; ++row)
    rows.push_back({.kind = kRowRateGroup, .row = row, .colour = a});
  return rows;
}

std::string ExperienceHelp(shared::Tool tool) {
  std::string text = Letter(InsuranceHelp, 'A');
  // Drops one trailing blank from this tool's copy of the text. The test for an empty text comes
  // first because back() must not be called on an empty string.
  if (tool == kCG && !text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The questions depend on the rating programme, so each programme has a panel of its own at the
// same place, and the computed results stand below them. The panel numbers are kept in
// AnalysisPageStates so that one can be exchanged for the other.
void BuildStep7(shared::Tool tool) {
  Shell s = OpenPage(tool, 7);
  ContentScroll(s, 5, ScaleY(WordsOf(tool).insuranceScrollHeight), 26, 10, ui::kContainerSunken);
  const char* const* t = InsuranceHelp;
  const bool pi = tool == kPI;
  const ui::Colour a = shared::RowColourA, c = shared::CalculatedColour;
  int* panels = AnalysisPageStates[shared::KindOf(tool)].experienceRatingPanels;
  Row(tool, 2,
      {.kind = kRowHeading,
       .row = 2,
       .label = "Workers' compensation costs",
       .colour = shared::LightGreyColour,
       .y = 0});
  // The lower edge of the programme question; both programme panels start here.
  int y3 = Row(tool, 2,
               {.kind = kRowExperienceRating,
                .row = 3,
                .label = "What experience rating program is your organization in?",
                .help = ExperienceHelp(tool),
                .helpX = 600});
  // Panels 0 and 1 occupy the same spot, one over the other. The first, for CER firms, is the one
  // left visible when the page is built.
  panels[0] = Panel(tool, y3, pi ? 500 : 350);
  Row(tool, 2,
      {.kind = kRowHeading, .row = 4, .label = "For CER firms, complete the following:", .y = 0});
  Row(tool, 2,
      {.kind = kRowQuestionLine,
       .row = 5,
       .label = pi ? "     What are your organization's rating factors in the beginning of the "
                     "study period?"
                   : "     What are your organization's rating factors in the year you began the "
                     "intervention?",
       .colour = a});
  Rows(tool, 2, RateGroupRows());
  // Three rows that only the potential intervention has, still inside the CER panel. The first is
  // moved down by 20 pixels to set it apart from the rate-group table above.
  if (pi)
    Rows(tool, 2,
         {{.kind = kRowExistingInsurance,
           .row = 15,
           .label = "Your existing workers compensation insurance" + shared::LineBreakText +
                    "costs during the study period:",
           .colour = a,
           .yOffset = 20},
          {.kind = kRowInsuranceCaptions, .row = 16, .colour = a},
          {.kind = kRowPercentageEstimate,
           .row = 17,
           .label = "Estimate the percentage change in your compensation costs due to the "
                    "potential intervention",
           .colour = a}});
  Row(tool, 2, {.kind = kRowSpacer, .row = 14, .colour = shared::HeadingColour});
  // Has to come before the next Panel call, or the MRP panel would become a child of the CER panel
  // and disappear along with it.
  ui::ui_pop_parent();
  // Built at y3 again, and its first row starts at 0, because rows count from the top of the
  // panel.
  panels[1] = Panel(tool, y3, pi ? 300 : 350);
  Row(tool, 2,
      {.kind = kRowHeading, .row = 14, .label = "For MRP firms, complete the following:", .y = 0});
  Row(tool, 2, {.kind = kRowSpacer, .row = 20, .colour = a});
  if (pi) {
    Row(tool, 2,
        {.kind = kRowPremium,
         .row = 18,
         .label = "What is your organization's average annual premium in the year of the study "
                  "period?",
         .colour = a,
         .help = Letter(t, 'B'),
         .helpX = 720});
    Row(tool, 2,
        {.kind = kRowQuestionLine,
         .row = 22,
         .label = "Estimate the number of claims your organization might have with the potential "
                  "intervention:",
         .colour = a});
    // Done right after the row is built, since further down this step uses table row 22 again for
    // other rows and the cell may then stand for one of those.
    ui::ui_set_gadget_color(Cell(tool, 2, 22, 1, 0), ui::kColourText, shared::DarkBlueColour);
    Rows(tool, 2,
         {{.kind = kRowClaimsPeriods, .row = 19, .colour = a},
          {.kind = kRowClaimsHeadings, .row = 20, .colour = a},
          {.kind = kRowClaimsValues, .row = 21, .colour = a}});
  } else {
    // Uses rows 15 to 18, where the potential intervention uses 18 to 21, because that tool has
    // already given 15 to 17 to rows of its CER panel.
    Rows(tool, 2,
         {{.kind = kRowPremium,
           .row = 15,
           .label = "     What is your organization's average annual premium in the year you "
                    "began the intervention?",
           .colour = a,
           .help = Letter(t, 'B'),
           .helpX = 870},
          {.kind = kRowClaimsPeriods, .row = 16, .colour = a},
          {.kind = kRowClaimsHeadings, .row = 17, .colour = a},
          {.kind = kRowClaimsValues, .row = 18, .colour = a}});
  }
  ui::ui_pop_parent();
  // With both panels at the same place one must be hidden. The CER panel stays shown, matching a
  // page on which no programme has been chosen yet.
  ui::ui_set_gadget_hidden(panels[1], 1);
  if (pi) {
    // The results start below panel 0, which at 500 design units is higher than panel 1 at 300.
    // They stay where they are whichever of the two is shown.
    panels[2] = Panel(tool, shared::GetGadgetBottomEdge(panels[0]), 500);
    // The spacers give their height in required, 20 and 30 here. Several caption rows share table
    // row 22, while the rows with figures, 23 to 27, have numbers of their own or share them with
    // a spacer.
    Rows(tool, 2,
         {{.kind = kRowChange,
           .row = 25,
           .label = "Potential impact on workers' compensation insurance costs",
           .colour = c,
           .y = 0,
           .prefix = "$",
           .help = Letter(t, 'I'),
           .yOffset = 2},
          {.kind = kRowSpacer, .row = 26, .colour = a, .required = 20},
          {.kind = kRowHeading,
           .row = 22,
           .label = "Short- and long-term disability insurance costs"},
          {.kind = kRowQuestionLine,
           .row = 22,
           .label = "Estimate the percentage reduction in your short- and long-term disability "
                    "insurance costs due to the potential intervention",
           .colour = a},
          {.kind = kRowInsuranceCaptions, .row = 22, .label = "Existing Situation", .colour = a},
          {.kind = kRowDisabilityInsurance,
           .row = 23,
           .label = "Total short-term disability insurance cost",
           .colour = a},
          {.kind = kRowDisabilityInsurance,
           .row = 24,
           .label = "Total long-term disability insurance cost",
           .colour = a},
          {.kind = kRowSpacer, .row = 26, .colour = a, .required = 30},
          {.kind = kRowChange,
           .row = 26,
           .label = "Potential impact on short-term disability insurance costs",
           .colour = c,
           .prefix = "$",
           .help = Letter(t, 'J')},
          {.kind = kRowChange,
           .row = 27,
           .label = "Potential impact on long-term disability insurance costs",
           .colour = c,
           .prefix = "$",
           .help = Letter(t, 'J')}});
    ui::ui_pop_parent();
  } else {
    const bool ba = tool == kBA;
    // These rows go straight into the scrolled area, without a third panel. The first is placed at
    // the lower edge of panel 0; as both panels are 350 high in these tools, that edge serves for
    // either. The cursor cannot be used, because it still counts from inside the last panel.
    Rows(tool, 2,
         {{.kind = kRowChange,
           .row = 20,
           .label = ba ? "Change in workers' compensation insurance costs"
                       : "Estimated change in workers' compensation insurance costs",
           .colour = c,
           .y = shared::GetGadgetBottomEdge(panels[0]),
           .prefix = "$",
           .help = Letter(t, ba ? 'C' : 'D')},
          {.kind = kRowSpacer, .row = 21, .colour = a, .required = 30},
          {.kind = kRowChange,
           .row = 21,
           .label = ba ? "Change in short-term disability insurance costs"
                       : "Estimated change in short-term disability insurance costs",
           .colour = c,
           .prefix = "$",
           .help = Letter(t, ba ? 'E' : 'G')},
          {.kind = kRowChange,
           .row = 22,
           .label = ba ? "Change in long-term disability insurance costs"
                       : "Estimated change in long-term disability insurance costs",
           .colour = c,
           .prefix = "$",
           .help = Letter(t, ba ? 'F' : 'H')}});
  }
  ClosePage();
}

// ---- Step 8 ------------------------------------------------------------------------------------

void BuildStep8(shared::Tool tool) {
  Shell s = OpenPage(tool, 8);
  if (tool == kBA)
    HeadingBar(s, 30, {{600, 0, 120, "Before Period"}, {834, 0, 120, "After Period"}});
  else if (tool == kCG)
    HeadingBar(
        s, 30,
        {{530, 0, 240, "Non-intervention Department"}, {804, 0, 220, "Intervention Department"}});
  else
    HeadingBar(s, 30, {{590, 0, 170, "Existing Situation"}, {810, 0, 180, "Potential Scenario"}});
  // The potential intervention needs less height, since it leaves out the absence and
  // modified-work rows and the work-time comparison.
  ContentScroll(s, 2, ScaleY(tool == kPI ? 550 : 700));
  // A field without size that shows nothing on the page but carries the step's title as its spoken
  // name. It is created before the rows and so precedes them in the area.
  int top = ui::ui_create_edit_field(-1, 0, 0, 0, 0, "", ui::kEditReadOnly);
  ui::ui_set_gadget_accessible(top, StepName(8), "", 0);
  const char* const* t = SummaryHelp;
  const bool ba = tool == kBA, cg = tool == kCG, pi = tool == kPI;
  const ui::Colour c = shared::CalculatedColour, c2 = shared::CalculatedColour2;
  const std::string tab = ba ? "" : "\t";
  // The two calculated colours alternate by hand here, so inserting a row means changing the
  // colours of those after it. The labour cost row is table row 24 for concurrent groups and 8 for
  // the others.
  Rows(tool, 1,
       {{.kind = kRowSummary,
         .row = 2,
         .label = "Length of time period",
         .colour = c,
         .y = 0,
         .suffix = "days",
         .help = Letter(t, 'A', tab)},
        {.kind = kRowSeparator, .row = 3},
        {.kind = kRowSummary,
         .row = 3,
         .label = "Total work hours",
         .colour = c2,
         .suffix = "hours",
         .help = Letter(t, 'B', ba ? "" : " ")},
        {.kind = cg ? kRowSummaryWrapped : kRowSummary,
         .row = cg ? 24 : 8,
         .label = WordsOf(tool).labourCostsLabel,
         .colour = c2,
         .prefix = "$",
         .help = Letter(t, WordsOf(tool).labourCostsHelp, WordsOf(tool).labourCostsHelpTail)},
        {.kind = kRowSeparator, .row = 4},
        {.kind = kRowSummary,
         .row = 5,
         .label = cg ? "Number of lost-time injuries/illnesses"
                     : "Number of lost-time work injuries/illnesses",
         .colour = c,
         .help = Letter(t, 'E')},
        {.kind = kRowSummary,
         .row = 4,
         .label = cg ? "Number of no-lost-time injuries/illnesses"
                     : "Number of no-lost-time work injuries/illnesses",
         .colour = c2,
         .help = Letter(t, 'E')},
        {.kind = kRowSummary,
         .row = 21,
         .label = "Number of general sickness absences",
         .colour = c,
         .help = Letter(t, 'E')},
        {.kind = kRowSummary,
         .row = 22,
         .label = "Number of near misses",
         .colour = c2,
         .help = Letter(t, 'E')},
        {.kind = kRowSummary,
         .row = 23,
         .label = "Number of other incidents",
         .colour = c,
         .help = Letter(t, 'E')}});
  // Where the heading of the work-time comparison will go; each of the two tools that have it sets
  // the one it uses.
  int y7 = 0, y8 = 0;
  if (!pi) {
    Rows(tool, 1,
         {{.kind = kRowSummary,
           .row = 6,
           .label = "Absence time due to incidents",
           .colour = c2,
           .suffix = "hours",
           .help = Letter(t, 'F')}});
    // The end of this row is where the comparison heading starts in the concurrent groups tool,
    // which has no separator line here.
    y7 = Row(tool, 1,
             {.kind = kRowSummary,
              .row = 7,
              .label = "Modified work time due to incidents",
              .colour = c,
              .suffix = "hours",
              .help = Letter(t, 'G', cg ? "  " : "")});
  }
  // The before and after tool draws a line first, so its heading starts below the line, at y8.
  if (ba) y8 = Row(tool, 1, {.kind = kRowSeparator, .row = 8});
  if (pi) Row(tool, 1, {.kind = kRowSeparator, .row = 12});
  // The spacer keeps 35 or 30 free for the comparison heading, which is built at the end of the
  // step. "Total work hours" is also the label of row 3, so row 10 has a longer spoken name to
  // tell the two apart.
  if (!pi)
    Rows(tool, 1,
         {{.kind = kRowSpacer, .row = 9, .required = ba ? 35 : 30},
          {.kind = kRowSummary,
           .row = 10,
           .label = "Total work hours",
           .colour = c,
           .suffix = "hours",
           .help = Letter(t, ba ? 'H' : 'I'),
           .spoken = "Total work hours, work-time scaled comparison"},
          {.kind = kRowSummary,
           .row = 11,
           .label = "Total labour costs",
           .colour = c2,
           .prefix = "$",
           .help = Letter(t, ba ? 'J' : 'K')}});
  const std::string dotP = pi ? ". " : "";
  // Rows 12 to 17 are common to the three tools. The y returned is the lower edge of the cost
  // table, where the potential intervention's column line ends.
  int y17 = Rows(tool, 1,
                 {{.kind = kRowSummary,
                   .row = 12,
                   .label = "Incident costs",
                   .colour = c,
                   .prefix = "$",
                   .help = Letter(t, ba ? 'L' : 'M')},
                  {.kind = kRowSummaryResult,
                   .row = 13,
                   .label = "Intervention costs",
                   .colour = c2,
                   .prefix = "$",
                   .help = Letter(t, 'N', pi ? "." : "")},
                  {.kind = kRowSummaryResult,
                   .row = 14,
                   .label = pi ? "Potential impact on turnover costs" : "Changes in turnover costs",
                   .colour = c,
                   .prefix = "$",
                   .help = Letter(t, 'O', pi ? "." : "")},
                  {.kind = kRowSummaryResult,
                   .row = 15,
                   .label = WordsOf(tool).compensationLabel,
                   .colour = c2,
                   .prefix = "$",
                   .help = Letter(t, 'P', dotP)},
                  {.kind = kRowSummaryResult,
                   .row = 16,
                   .label = WordsOf(tool).shortTermLabel,
                   .colour = c,
                   .prefix = "$",
                   .help = Letter(t, 'P', dotP)},
                  {.kind = kRowSummaryResult,
                   .row = 17,
                   .label = WordsOf(tool).longTermLabel,
                   .colour = c2,
                   .prefix = "$",
                   .help = Letter(t, 'P', dotP)}});
  int y18 = Row(tool, 1, {.kind = kRowSeparator, .row = 18});
  std::string ratio = Letter(t, 'V');
  // Replaces the six characters "( i.e." by "(i.e." to close up a stray blank. The text must
  // contain them: if find came back empty-handed, replace would throw std::out_of_range, so check
  // this line when editing help entry V.
  if (pi) ratio.replace(ratio.find("( i.e."), 6, "(i.e.");
  std::string net = Letter(t, 'R');
  std::string payback = Letter(t, 'T');
  // Removes the last character of the potential intervention's two help texts. These are copies,
  // so the table keeps its wording, and both must be non-empty. After an edit of entries R or T,
  // see that the character dropped is still the one meant.
  if (pi) {
    net.pop_back();
    payback.pop_back();
  }
  const ui::Colour r = shared::ResultColour;
  // The before and after tool takes its help from Q, S and U; the other two share R, T and V, with
  // the potential intervention's small changes made above.
  Rows(tool, 1,
       {{.kind = kRowResultCaptions, .row = 24},
        {.kind = kRowResult,
         .row = 18,
         .label =
             pi ? "Potential net return from the intervention" : "Net return from the intervention",
         .colour = r,
         .prefix = "$",
         .help = ba ? Letter(t, 'Q') : net},
        {.kind = kRowResult,
         .row = 19,
         .label = pi ? "Potential payback period in months for the intervention"
                     : "Payback period in months for the intervention",
         .colour = r,
         .suffix = "months",
         .help = ba ? Letter(t, 'S') : payback},
        {.kind = kRowResult,
         .row = 20,
         .label = pi ? "Potential benefit to cost ratio" : "Benefit to cost ratio",
         .colour = r,
         .help = ba ? Letter(t, 'U') : ratio}});
  // The line has to stop before the results, which do not follow the two columns. In the potential
  // intervention it ends at the last cost row, in the other tools below the separator.
  ColumnLine(ScaleX(775), 0, pi ? y17 : y18);
  // Fills the gap that the spacer left further up. It is built last because giving a y moves the
  // cursor back, and rows that followed would overwrite the comparison.
  if (!pi)
    Row(tool, 1,
        {.kind = kRowHeading,
         .row = 9,
         .label = ba ? "Work-time scaled comparison (scaled to the After period total work hours)"
                     : "Work-time scaled comparison (scaled to the Intervention Department total "
                       "work hours)",
         .colour = c,
         .y = ba ? y8 : y7,
         .help = Letter(t, ba ? 'W' : 'X'),
         .helpX = ba ? 600 : 670});
  ClosePage();
}

}  // namespace

// The tool's screen must be stored and be the current parent before this is called. Step 1 has to
// come first: its first row gives no y and starts wherever the row cursor stands, whereas each
// later step gives a y for its first row. Every step closes the containers it opened, so the next
// page again becomes a child of the screen.
void BuildAnalysisStepPages(shared::Tool tool) {
  BuildStep1(tool);
  BuildStep2(tool);
  BuildStep3(tool);
  BuildStep4(tool);
  BuildStep5(tool);
  BuildStep6(tool);
  BuildStep7(tool);
  BuildStep8(tool);
}

}  // namespace analysis
