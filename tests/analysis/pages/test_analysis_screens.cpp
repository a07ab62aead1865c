// The analysis tools' screens as a person opens them: the start page, every step page through
// the step bar, the cells that the record store and the calculations address, the fields of a
// new record, the Tab order of the mirrored fields and the split scrolling of the potential
// intervention tool's Step 3.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_cells.h"
#include "analysis/pages/analysis_rows.h"
#include "analysis/pages/analysis_tables.h"
#include "analysis/pages/split_scroll.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;
using analysis::CellName;

using driver::Click;
using driver::Text;
using driver::Visible;

// These are the integers that ui::ui_gadget_type_code returns for the gadget kinds checked here.
// The tests compare them as plain numbers, so a change to the codes has to be repeated on this
// line.
constexpr int kEdit = 2, kLabel = 3, kList = 6, kCombo = 8, kDate = 21;

const shared::Tool kTools[3] = {shared::Tool::BeforeAfter, shared::Tool::ConcurrentGroups,
                                shared::Tool::PotentialIntervention};

// Returns a pointer into the shared tool state, not a copy, so the entries show whatever the tool
// holds when they are read. Entry 9 is the page seen on opening a tool. A step number is not an
// index into this array: translate it with shared::PageOfStep first. Any tool other than the first
// two falls through to the potential intervention state.
int* StepPages(shared::Tool tool) {
  if (tool == shared::Tool::BeforeAfter)
    return shared::ToolStates[shared::RecordKindBeforeAfter].stepPages;
  if (tool == shared::Tool::ConcurrentGroups)
    return shared::ToolStates[shared::RecordKindConcurrentGroups].stepPages;
  return shared::ToolStates[shared::RecordKindPotentialIntervention].stepPages;
}

// Looks a cell up by its raw address, in the order page, row, column, part. A position without a
// gadget yields 0, which callers that sweep the table must skip.
int Cell(shared::Tool tool, int page, int row, int column, int part) {
  return analysis::GadgetTableOf(tool)[page][row][column][part];
}

// Looks a cell up by name and lets the analysis code resolve it for the given tool, so one name
// serves all three tools in a loop.
int Cell(shared::Tool tool, CellName cell) {
  return analysis::GadgetOf(tool, cell);
}

// GoogleTest builds a new fixture object for each test, so each test gets its own ProgramSession.
// Within a test the session is shared: a loop over kTools opens the later tools in a program that
// already holds the state of the earlier ones.
class AnalysisScreenTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test clicks through a
  // program that did not start.
  void SetUp() override { ASSERT_TRUE(session.started); }
  // Home, the own-analysis tile, the tool's option tile.
  static void OpenTool(shared::Tool tool) {
    Click(shared::HomeSectionTiles[3]);
    Click(shared::MiddleTabs.gadgets[4]);
    Click(shared::OptionTileGadget(tool));
  }
  // Needs OpenTool first, because the tile it clicks belongs to the tool's start page. It leaves
  // the program on step 1.
  static void StartNew(shared::Tool tool) {
    Click(shared::ToolStates[shared::KindOf(tool)].homeTiles[shared::TileNew]);
  }
};

TEST_F(AnalysisScreenTest, StartPageThenEveryStepThroughTheBar) {
  for (shared::Tool tool : kTools) {
    SCOPED_TRACE(shared::KindOf(tool));
    OpenTool(tool);
    int* pages = StepPages(tool);
    EXPECT_TRUE(Visible(pages[9]));
    EXPECT_FALSE(Visible(shared::ToolStates[shared::KindOf(tool)].stepBar));
    EXPECT_FALSE(Visible(shared::ToolStates[shared::KindOf(tool)].recordPopups[shared::PopupPast]));
    EXPECT_TRUE(Visible(shared::ToolStates[shared::KindOf(tool)].startPageInfoPanel));
    StartNew(tool);
    for (int step = 1; step <= 8; ++step) {
      SCOPED_TRACE(step);
      // Comparing two truth values checks both directions: the step's own page must be visible,
      // and each other entry from 1 to 9 must not be. A page left showing from the previous step
      // therefore fails just as a missing one does.
      for (int entry = 1; entry <= 9; ++entry)
        EXPECT_EQ(Visible(pages[entry]), entry == shared::PageOfStep(tool, step))
            << "entry " << entry;
      EXPECT_TRUE(Visible(shared::ToolStates[shared::KindOf(tool)].stepBar));
      EXPECT_EQ(Text(shared::ToolStates[shared::KindOf(tool)].stepCountLabel),
                "Step " + std::to_string(step) + " of 8");
      // Finish and Next exclude each other: steps 1 to 7 show Next without Finish, step 8 shows
      // Finish without Next.
      EXPECT_EQ(Visible(shared::ToolStates[shared::KindOf(tool)].finishButtons[1]), step == 8);
      EXPECT_EQ(
          Visible(shared::ToolStates[shared::KindOf(tool)].stepBarButtons[shared::StepButtonNext]),
          step != 8);
      // Step 8 has no visible Next button, so the click is left out there. Seven clicks lead from
      // step 1 to step 8, where the loop ends.
      if (step < 8)
        Click(shared::ToolStates[shared::KindOf(tool)].stepBarButtons[shared::StepButtonNext]);
    }
    // Eight clicks, one more than the way forward took: seven go from step 8 back to step 1, and
    // the eighth leaves step 1 for the start page checked below.
    for (int step = 8; step >= 1; --step)
      Click(shared::ToolStates[shared::KindOf(tool)].stepBarButtons[shared::StepButtonPrevious]);
    EXPECT_TRUE(Visible(pages[9]));
    EXPECT_FALSE(Visible(shared::ToolStates[shared::KindOf(tool)].stepBar));
  }
}

TEST_F(AnalysisScreenTest, ReviewTilesShowTheirPopupsAndTheExampleItem) {
  for (shared::Tool tool : kTools) {
    SCOPED_TRACE(shared::KindOf(tool));
    OpenTool(tool);
    Click(shared::ToolStates[shared::KindOf(tool)].homeTiles[shared::TileExample]);
    EXPECT_TRUE(
        Visible(shared::ToolStates[shared::KindOf(tool)].recordPopups[shared::PopupExample]));
    EXPECT_FALSE(Visible(shared::ToolStates[shared::KindOf(tool)].startPageInfoPanel));
    // Asserted rather than expected, because the next check reads item 0.
    ASSERT_EQ(ui::ui_item_count(shared::ToolStates[shared::KindOf(tool)].exampleList), 1);
    // The comparison is exact, so the differing capitals matter: the before and after tool spells
    // its example with "Study", "Car" and "Plant", the other two in lower case.
    EXPECT_EQ(
        ui::ui_item_text(shared::ToolStates[shared::KindOf(tool)].exampleList, 0),
        tool == shared::Tool::BeforeAfter ? "Lift Study at Car Plant" : "Lift study at car plant");
    Click(shared::ToolStates[shared::KindOf(tool)].recordPopups[shared::PopupExampleClose]);
    EXPECT_FALSE(
        Visible(shared::ToolStates[shared::KindOf(tool)].recordPopups[shared::PopupExample]));
    EXPECT_TRUE(Visible(shared::ToolStates[shared::KindOf(tool)].startPageInfoPanel));
    Click(shared::ToolStates[shared::KindOf(tool)].homeTiles[shared::TilePast]);
    EXPECT_TRUE(Visible(shared::ToolStates[shared::KindOf(tool)].recordPopups[shared::PopupPast]));
    // Nothing has been saved in this session, and the example must not be counted among the saved
    // records.
    EXPECT_EQ(ui::ui_item_count(shared::ToolStates[shared::KindOf(tool)].savedRecordList), 0);
  }
}

TEST_F(AnalysisScreenTest, CellsThatOtherPartsAddressHoldTheirGadgetTypes) {
  // The name is carried only for the failure message, which would otherwise not tell which cell
  // was wrong.
  struct Expect {
    const char* name;
    CellName cell;
    int type;
  };
  const Expect common[] = {{"kRecordHolder", kRecordHolder, kLabel},
                           {"kAnalysisNumber", kAnalysisNumber, kEdit},
                           {"kLoadedCaption", kLoadedCaption, kLabel},
                           {"kInterventionName", kInterventionName, kEdit},
                           {"kPeriodStart", kPeriodStart[kSecondColumn], kDate},
                           {"kPeriodEnd", kPeriodEnd[kSecondColumn], kDate},
                           {"kRetrievalStart", kRetrievalStart[kSecondColumn], kDate},
                           {"kRetrievalEnd", kRetrievalEnd[kSecondColumn], kDate},
                           {"kGroupNumber", kGroupNumber, kEdit},
                           {"kGroupNumberShown", kGroupNumberShown, kLabel},
                           {"kGroupName", kGroupName, kEdit},
                           {"kWorkers", kWorkers[kFirstColumn], kEdit},
                           {"kOvertimeWage", kOvertimeWage[kSecondColumn], kEdit},
                           {"kDepartments", kDepartments[kFirstColumn], kList},
                           {"kOccupationalGroups", kOccupationalGroups[kFirstColumn], kList},
                           {"kIncidentTypes", kIncidentTypes[kFirstColumn], kList},
                           {"kRetrievalStatus", kRetrievalStatus, kLabel},
                           {"kExperienceRatingProgram", kExperienceRatingProgram, kCombo},
                           {"kProductivityChangePercent", kProductivityChangePercent, kEdit}};
  for (shared::Tool tool : kTools) {
    SCOPED_TRACE(shared::KindOf(tool));
    OpenTool(tool);
    for (const Expect& e : common) {
      // A missing gadget is reported separately from one of the wrong type. Both checks are
      // non-fatal, so one run lists every bad cell.
      int gadget = Cell(tool, e.cell);
      EXPECT_NE(gadget, 0) << e.name;
      EXPECT_EQ(ui::ui_gadget_type_code(gadget), e.type) << e.name;
    }
    const int* widgets = shared::ToolStates[shared::KindOf(tool)].retrievalWidgets;
    for (int c = 0; c < 5; ++c) EXPECT_NE(widgets[c], 0) << "retrieval widget " << c;
    EXPECT_TRUE(ui::ui_gadget_hidden(widgets[1]));
    EXPECT_EQ(Text(widgets[2]), "Update");
    EXPECT_EQ(Text(widgets[3]), "Dismiss");
    EXPECT_NE(analysis::AnalysisPageStates[shared::KindOf(tool)].experienceRatingPanels[0], 0);
    EXPECT_TRUE(ui::ui_gadget_hidden(
        analysis::AnalysisPageStates[shared::KindOf(tool)].experienceRatingPanels[1]));
  }
  // The third panel is required of the potential intervention tool only, so it stands outside the
  // loop over the tools.
  EXPECT_NE(analysis::AnalysisPageStates[shared::RecordKindPotentialIntervention]
                .experienceRatingPanels[2],
            0);
  // The worker category cells come from namespaces of their own, potential and comparison, instead
  // of the names shared by the tools, so they cannot join the common table above.
  EXPECT_EQ(ui::ui_gadget_type_code(Cell(shared::Tool::PotentialIntervention,
                                         potential::kWorkerCategories[kFirstColumn])),
            kList);
  EXPECT_EQ(ui::ui_gadget_type_code(
                Cell(shared::Tool::BeforeAfter, comparison::kWorkerCategories[kFirstColumn])),
            kList);
}

TEST_F(AnalysisScreenTest, NewRecordFillsNumericFieldsWithZeroAndTheListsStartAtAll) {
  for (shared::Tool tool : kTools) {
    SCOPED_TRACE(shared::KindOf(tool));
    OpenTool(tool);
    StartNew(tool);
    EXPECT_EQ(Text(Cell(tool, kAnalysisNumber)), "NEW ANALYSIS");
    EXPECT_EQ(Text(Cell(tool, kProductivityChangePercent)), "0");
    // These ten cells, five rows by two columns on page 7, must read "0" whatever their colour.
    // The sweep below finds its fields by colour and would pass over them if their background
    // changed.
    for (int row : {5, 6, 7, 8, 9})
      for (int column : {1, 2}) EXPECT_EQ(Text(Cell(tool, 7, row, column, 2)), "0") << row;
    // Sweeps 8 pages x 41 rows x 2 columns x 10 parts, 6560 positions, most simply to find which
    // ones matter. Part 0 is left out. The bounds must stay inside the gadget table, as Cell
    // indexes it directly.
    for (int page = 1; page <= 8; ++page)
      for (int row = 0; row <= 40; ++row)
        for (int column = 1; column <= 2; ++column)
          for (int part = 1; part <= 10; ++part) {
            int g = Cell(tool, page, row, column, part);
            // The test for 0 comes first so that the type is asked only of a gadget that exists.
            if (g == 0 || ui::ui_gadget_type_code(g) != kEdit) continue;
            // The background colour is what marks a field as numeric or required. Other edit
            // fields are left alone, since they may hold words, as the analysis number does with
            // "NEW ANALYSIS".
            ui::Colour back = ui::ui_gadget_color(g, ui::kColourBack);
            if (back == shared::NumericFieldColour || back == shared::RequiredFieldColour) {
              EXPECT_EQ(Text(g), "0") << page << "," << row << "," << column << "," << part;
            }
          }
    int departments = Cell(tool, kDepartments[kFirstColumn]);
    // The list must have an item before item 0 can be read.
    ASSERT_GE(ui::ui_item_count(departments), 1);
    EXPECT_EQ(ui::ui_item_text(departments, 0), "ALL DEPARTMENTS");
    EXPECT_EQ(ui::ui_item_text(Cell(tool, kOccupationalGroups[kFirstColumn]), 0), "ALL GROUPS");
  }
}

TEST_F(AnalysisScreenTest, TabPassesOverTheMirroredFieldsExceptInBeforeAndAfter) {
  for (shared::Tool tool : kTools) {
    SCOPED_TRACE(shared::KindOf(tool));
    OpenTool(tool);
    StartNew(tool);
    // One Next click moves from step 1 to step 2, so the wage fields are on the page being shown
    // when focus is set.
    Click(shared::ToolStates[shared::KindOf(tool)].stepBarButtons[shared::StepButtonNext]);
    int wage = Cell(tool, kRegularWage[kFirstColumn]);
    driver::Focus(wage);
    ui::ui_tab_focus(0);
    driver::Pump();
    // Records only whether Tab landed on the second column's wage. For the two tools where it must
    // not, the place it does land on is left unchecked.
    bool stopsOnMirror = ui::ui_focused_gadget() == Cell(tool, kRegularWage[kSecondColumn]);
    EXPECT_EQ(stopsOnMirror, tool == shared::Tool::BeforeAfter);
  }
}

TEST_F(AnalysisScreenTest, PotentialInterventionStep3ScrollsAsOnePage) {
  const shared::Tool tool = shared::Tool::PotentialIntervention;
  OpenTool(tool);
  StartNew(tool);
  // Two Next clicks lead from step 1 to step 3.
  Click(shared::ToolStates[shared::KindOf(tool)].stepBarButtons[shared::StepButtonNext]);
  Click(shared::ToolStates[shared::KindOf(tool)].stepBarButtons[shared::StepButtonNext]);
  // The bar position p drives both areas: the upper one scrolls to p until it reaches the limit,
  // and the lower one takes the rest, p - limit. With a limit of 100, p = 30 gives 30 and 0, while
  // p = 180 gives 100 and 80.
  int bar = analysis::PotentialInterventionSplitScroll;
  int upper = analysis::PotentialInterventionUpperArea;
  int lower = analysis::PotentialInterventionLowerArea;
  int limit = analysis::PotentialInterventionSplitLimit;
  // The tool also publishes this bar as its fifth retrieval widget, and both places must name the
  // same gadget.
  ASSERT_EQ(shared::ToolStates[shared::RecordKindPotentialIntervention].retrievalWidgets[4], bar);
  ASSERT_GT(limit, 0);
  auto scrollY = [](int g) { return ui::ui_gadget_attribute(g, ui::kAttrScrollY); };
  ui::Message down;
  down.kind = ui::kMsgVScroll;
  down.request = ui::kScrollLineDown;
  ui::ui_send_message(bar, down);
  // One line step is 30. The whole movement goes to the upper area, as long as the limit is at
  // least 30.
  EXPECT_EQ(scrollY(bar), 30);
  EXPECT_EQ(scrollY(upper), 30);
  EXPECT_EQ(scrollY(lower), 0);
  while (scrollY(bar) < limit + 60) ui::ui_send_message(bar, down);
  // The loop stops at the first multiple of 30 that is at least limit + 60, so the lower area has
  // moved by 60 or more. With a limit of 100 that is 180.
  int p = scrollY(bar);
  EXPECT_EQ(scrollY(upper), limit);
  EXPECT_EQ(scrollY(lower), p - limit);
  // A request that reaches a content area becomes five line steps of the bar.
  ui::Message request;
  request.kind = ui::kMsgVScroll;
  request.request = ui::kScrollThumbPosition;
  // Only the direction counts: a target 500 below the current position still moves the bar by 5 x
  // 30 = 150.
  request.position = scrollY(upper) + 500;
  ui::ui_send_message(upper, request);
  EXPECT_EQ(scrollY(bar), p + 150);
  // Position 0 lies above where the lower area now stands, so the request means upwards, and five
  // steps back cancel the 150 just added.
  request.position = 0;
  ui::ui_send_message(lower, request);
  EXPECT_EQ(scrollY(bar), p);
  // The wheel over the bar does nothing.
  ui::Message wheel;
  wheel.kind = ui::kMsgWheel;
  wheel.delta = -3;
  ui::ui_send_message(bar, wheel);
  EXPECT_EQ(scrollY(bar), p);
}

TEST_F(AnalysisScreenTest, CriteriaListsNameTheStoredDepartmentsAndOccupations) {
  // The data file starts without these columns, so the test adds them. Columns and rows go in
  // before OpenTool, because the lists are read straight after the tool opens.
  ASSERT_TRUE(forms::Execute("alter table incidents add column departmentfield text"));
  ASSERT_TRUE(forms::Execute("alter table incidents add column occupationfield text"));
  // Leaving out blanks and exact repeats gives four departments (shipping, Assembly, Shipping,
  // assembly) and three occupations (Driver, driver, Café cook). With the leading "all" item the
  // lists hold 5 and 4.
  ASSERT_TRUE(forms::Execute(
      "insert into incidents (departmentfield, occupationfield) values ('shipping', 'Driver'),"
      "('Assembly', ''), ('Shipping', 'driver'), ('assembly', 'Café cook'), ('', 'Driver')"));
  const shared::Tool tool = shared::Tool::BeforeAfter;
  OpenTool(tool);
  // Ends every item with a bar, so a search for "Café cook|" cannot match an item that merely
  // begins with those words.
  auto items = [](int list) {
    std::string all;
    for (int i = 0; i < ui::ui_item_count(list); ++i) all += ui::ui_item_text(list, i) + "|";
    return all;
  };
  for (int column : {1, 2}) {
    int departments = Cell(tool, 6, 6, column, 2);
    std::string names = items(departments);
    // "ALL DEPARTMENTS" has 15 characters, and the bar makes 16.
    EXPECT_EQ(names.substr(0, 16), "ALL DEPARTMENTS|");
    EXPECT_EQ(ui::ui_item_count(departments), 5) << names;  // case kept, order ignores it
    EXPECT_EQ(ui::ui_item_state(departments, 0), 1);
    std::string groups = items(Cell(tool, 6, 7, column, 2));
    EXPECT_EQ(ui::ui_item_count(Cell(tool, 6, 7, column, 2)), 4) << groups;
    EXPECT_NE(groups.find("Café cook|"), std::string::npos);
  }
}

// Only the letters a to z are taken without regard to case; names alike but for it keep the
// order of their stored bytes, as other names do.
TEST_F(AnalysisScreenTest, CriteriaListsOrderNamesAlikeButForCaseByTheirBytes) {
  ASSERT_TRUE(forms::Execute("alter table incidents add column departmentfield text"));
  // Twelve rows, of which "paint" appears twice, give eleven names after the "all" item.
  ASSERT_TRUE(forms::Execute(
      "insert into incidents (departmentfield) values ('paint'), ('Zed'), ('b'), ('PAINT'), "
      "('\u00e9clair'), ('a_'), ('Paint'), ('zed'), ('B'), ('\u00c9clair'), ('A['), ('paint')"));
  const shared::Tool tool = shared::Tool::ConcurrentGroups;
  OpenTool(tool);
  int departments = Cell(tool, kDepartments[kFirstColumn]);
  std::vector<std::string> names;
  for (int i = 0; i < ui::ui_item_count(departments); ++i)
    names.push_back(ui::ui_item_text(departments, i));
  // "a_" precedes "B" because case is ignored first. PAINT, Paint and paint are then equal, so
  // their bytes decide, and capitals have the lower values. The accented letters are not folded:
  // in UTF-8 they begin with a byte above "z", so both come last, the capital first.
  EXPECT_EQ(names,
            (std::vector<std::string>{"ALL DEPARTMENTS", "A[", "a_", "B", "b", "PAINT", "Paint",
                                      "paint", "Zed", "zed", "\u00c9clair", "\u00e9clair"}));
}

// With no column to read names from, opening the tool must still succeed and leave each list with
// its single "all" item.
TEST_F(AnalysisScreenTest, DataFileWithoutIncidentColumnsLeavesOnlyTheAllItems) {
  const shared::Tool tool = shared::Tool::PotentialIntervention;
  OpenTool(tool);
  EXPECT_EQ(ui::ui_item_count(Cell(tool, kDepartments[kFirstColumn])), 1);
  EXPECT_EQ(ui::ui_item_count(Cell(tool, kOccupationalGroups[kFirstColumn])), 1);
}

TEST_F(AnalysisScreenTest, SavedListShowsWholeRowsAndPanelsStackOnStep7) {
  for (shared::Tool tool : kTools) {
    SCOPED_TRACE(shared::KindOf(tool));
    OpenTool(tool);
    int rowHeight = shared::ListRowHeight;
    // Guards the division below against a row height of zero.
    ASSERT_GT(rowHeight, 0);
    // Integer division drops the partial row. If ScaleY(400) were 400 and a row 18 high, n would
    // be 22 and the expected height 21.7 x 18 = 390.6. The tolerance of 0.51 lets the list round
    // that to a whole pixel.
    int n = shared::ScaleY(400) / rowHeight;
    EXPECT_NEAR(ui::ui_gadget_height(shared::ToolStates[shared::KindOf(tool)].savedRecordList),
                (n - 0.3) * rowHeight, 0.51);
    const int* panels = analysis::AnalysisPageStates[shared::KindOf(tool)].experienceRatingPanels;
    // The first two panels share one position, so they are stacked over each other, not listed one
    // below the other.
    EXPECT_EQ(ui::ui_gadget_y(panels[0]), ui::ui_gadget_y(panels[1]));
  }
  const int* panels =
      analysis::AnalysisPageStates[shared::RecordKindPotentialIntervention].experienceRatingPanels;
  // The third panel starts exactly where the first ends: a first panel at 200 with height 120
  // would put it at 320.
  EXPECT_EQ(ui::ui_gadget_y(panels[2]),
            ui::ui_gadget_y(panels[0]) + ui::ui_gadget_height(panels[0]));
}

TEST_F(AnalysisScreenTest, SecondVisitKeepsWhatWasTyped) {
  const shared::Tool tool = shared::Tool::ConcurrentGroups;
  OpenTool(tool);
  StartNew(tool);
  int screen = shared::ToolStates[shared::RecordKindConcurrentGroups].screen;
  // The gadget number is fetched once and used again after the return. That holds only because the
  // screen is kept rather than rebuilt, which the comparison of screen numbers checks.
  int name = Cell(tool, kInterventionName);
  // The text is never saved, so it can survive only in the field itself.
  ui::ui_set_gadget_text(name, "Lifting aids");
  Click(shared::MainTabs.gadgets[1]);
  OpenTool(tool);
  EXPECT_EQ(shared::ToolStates[shared::RecordKindConcurrentGroups].screen, screen);
  EXPECT_EQ(Text(name), "Lifting aids");
}

// The heading bars above the rows: a full-width sentence stands on the heading grey, the column
// captions on the bar's dark blue, both in orange.
TEST_F(AnalysisScreenTest, HeadingBarsShowSentencesOnGreyAndColumnCaptionsOnBlue) {
  // The step is the number a person sees; the search turns it into a page entry. The text is
  // matched exactly, so the spaces around some captions are part of it.
  struct Caption {
    shared::Tool tool;
    int step;
    const char* text;
    ui::Colour back;
  };
  const ui::Colour grey = shared::HeadingColour, blue = shared::DarkBlueColour;
  const Caption captions[] = {
      {shared::Tool::BeforeAfter, 2,
       "  Calculate the at-work time and labour cost of the department by occupational group",
       grey},
      {shared::Tool::BeforeAfter, 2, "Before Period", blue},
      {shared::Tool::BeforeAfter, 2, "After Period", blue},
      {shared::Tool::ConcurrentGroups, 2,
       "  Calculate the at-work time and labour cost of the two departments by occupational "
       "group",
       grey},
      {shared::Tool::ConcurrentGroups, 2, "Non-intervention Department", blue},
      {shared::Tool::PotentialIntervention, 2,
       "  Calculate the at-work time and labour costs of the department where the change would "
       "be made by occupational group",
       grey},
      {shared::Tool::PotentialIntervention, 2, "Potential Scenario", blue},
      {shared::Tool::BeforeAfter, 3,
       "  Retrieve incidents already entered in the incident cost calculator database:", grey},
      {shared::Tool::ConcurrentGroups, 3,
       "  Retrieve incidents already entered in the incident database:", grey},
      {shared::Tool::ConcurrentGroups, 3, "              Both departments      ", blue},
      {shared::Tool::BeforeAfter, 4, "Amount", blue},
      {shared::Tool::PotentialIntervention, 8, "Existing Situation", blue},
  };
  // All three tools are opened first, so that their pages and labels exist before the search walks
  // the gadget numbers.
  for (shared::Tool tool : kTools) OpenTool(tool);
  for (const Caption& c : captions) {
    SCOPED_TRACE(c.text);
    int page = StepPages(c.tool)[shared::PageOfStep(c.tool, c.step)];
    int label = 0;
    // Tries up to 2999 numbers after the page's own and stops at the first match. This relies on a
    // page's labels being numbered after the page and within that range.
    for (int n = page + 1; n < page + 3000 && !label; ++n) {
      if (!ui::ui_gadget_exists(n) || ui::ui_gadget_type_code(n) != kLabel) continue;
      if (ui::ui_gadget_text(n) != c.text) continue;
      // The same text may stand on another page within the range, so the label counts only if
      // climbing its parents reaches this page. The climb ends at 0, the parent of a top gadget.
      for (int up = ui::ui_gadget_parent(n); up != 0 && !label; up = ui::ui_gadget_parent(up))
        if (up == page) label = n;
    }
    // Stops the test when the caption is not found, since the colours of gadget 0 would say
    // nothing. The captions after it are then not checked.
    ASSERT_NE(label, 0);
    EXPECT_EQ(ui::ui_gadget_color(label, ui::kColourBack), c.back);
    EXPECT_EQ(ui::ui_gadget_color(label, ui::kColourText), shared::AccentOrangeColour);
  }
}

}  // namespace
