// The incident form as a person fills it: typing figures and leaving fields, the edge cases of
// the recalculation, the category lists, the start page and the step buttons, and the shape of
// the question rows.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <string>

#include "incident/incident.h"
#include "incident/incident_cells.h"
#include "incident/incident_tables.h"
#include "records/record_store.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/page_ids.h"
#include "shared/start_pages.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::Text;
using driver::Visible;
using namespace incident;

constexpr int kIncident = shared::RecordKindIncident;

int Cell(IncidentCell cell) {
  return Gadget(cell);
}

class IncidentFormTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override {
    ASSERT_TRUE(session.started);
    Click(shared::HomeSectionTiles[2]);
    ASSERT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
  }
  // Step n through the middle tabs (Step 1 is tab 8).
  static void GoToStep(int step) { Click(shared::StepTabGadget(shared::Tool::Incident, step)); }
  // Types into a field on the step shown and leaves it with Tab.
  static void Enter(IncidentCell cell, const std::string& text) {
    int field = Cell(cell);
    driver::Focus(field);
    ui::ui_set_edit_selection(field, 0, -1);
    for (char c : text) {
      QTest::keyClicks(static_cast<QWidget*>(ui::ui_gadget_handle(field)), QString(QChar(c)));
      driver::Pump();
    }
    driver::PressKey(field, Qt::Key_Tab);
  }
  // Writes inputs the way a loaded record would, then recalculates.
  static void Put(IncidentCell cell, const std::string& text) {
    ui::ui_set_gadget_text(Cell(cell), text);
  }
};

TEST_F(IncidentFormTest, TypingAFigureAndLeavingTheFieldRecalculatesAndMarksTheRecord) {
  GoToStep(2);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  Enter(kFirstAidTime.hours, "2.5");
  Enter(kFirstAidTime.rate, "12");
  EXPECT_EQ(Text(Cell(kFirstAidTime.cost)), "30.00");
  EXPECT_EQ(Text(Cell(kImmediateCosts.subTotal)), "30.00");
  EXPECT_EQ(Text(Cell(kImmediateCosts.runningTotal)), "30.00");
  EXPECT_EQ(Text(Cell(kSummaryImmediateCosts)), "30.00");
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  Enter(kFirstAidSupplies, "1250");
  EXPECT_EQ(Text(Cell(kImmediateCosts.subTotal)), "1,280.00");
  EXPECT_EQ(Text(Cell(kTotalDirectAndIndirectCost)), "1,280.00");
}

TEST_F(IncidentFormTest, ProgramWritesLeaveTheRecordUnmarked) {
  incident::FillIncidentExample(2);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  GoToStep(3);
  incident::RecalculateIncidentRecord();
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  EXPECT_EQ(Text(Cell(kRecordNumber)), "NEW INCIDENT");
  EXPECT_EQ(Text(Cell(kUidHolder)), "");
}

TEST_F(IncidentFormTest, AFormOfZerosShowsZerosAndEveryFallback) {
  GoToStep(7);
  for (IncidentCell figure : {kProfitMargin, kSalesPerDay, kHoursPerYear}) Enter(figure, "0");
  for (IncidentCell summary :
       {kSummaryImmediateCosts, kSummaryInvestigationCosts, kSummaryDamageCosts,
        kSummaryReplacementCosts, kSummaryDisabilityManagementCosts, kTotalIndirectCost,
        kDirectAbsentWorkerWages, kTotalDirectAndIndirectCost, kDirectLostProductivity,
        kProductiveHours, kFullTimeEquivalents, kProportionOfWages})
    EXPECT_EQ(Text(Cell(summary)), "0.00") << summary.row;
  for (const CostStep& step : kCostSteps) {
    EXPECT_EQ(Text(Cell(step.subTotal)), "0.00") << step.page;
    EXPECT_EQ(Text(Cell(step.runningTotal)), "0.00") << step.page;
  }
  EXPECT_EQ(Text(Cell(kAbsencePortions.total)), "0.00");
  EXPECT_EQ(Text(Cell(kModifiedWorkPortions.total)), "0.00");
  EXPECT_EQ(Text(Cell(kRecoveryMargins.lower)), "-1%");
  EXPECT_EQ(Text(Cell(kRecoveryMargins.own)), "0%");
  EXPECT_EQ(Text(Cell(kRecoveryMargins.higher)), "1%");
  for (IncidentCell sales :
       {kGrossSalesRequired.lower, kGrossSalesRequired.own, kGrossSalesRequired.higher})
    EXPECT_EQ(Text(Cell(sales)), "$0");
  for (IncidentCell days :
       {kWorkingDaysRequired.lower, kWorkingDaysRequired.own, kWorkingDaysRequired.higher})
    EXPECT_EQ(Text(Cell(days)), "0 Days");
}

TEST_F(IncidentFormTest, AHalfPerCentMarginGivesANegativeLowerColumn) {
  GoToStep(2);
  Enter(kFirstAidSupplies, "120");
  GoToStep(7);
  Enter(kProfitMargin, "0.5");
  Enter(kSalesPerDay, "1000");
  EXPECT_EQ(Text(Cell(kTotalDirectAndIndirectCost)), "120.00");
  EXPECT_EQ(Text(Cell(kGrossSalesRequired.own)), "$24,000");
  EXPECT_EQ(Text(Cell(kGrossSalesRequired.higher)), "$8,000");
  EXPECT_EQ(Text(Cell(kGrossSalesRequired.lower)), "$-24,000");
  EXPECT_EQ(Text(Cell(kWorkingDaysRequired.own)), "24.00 Days");
  EXPECT_EQ(Text(Cell(kWorkingDaysRequired.higher)), "8.00 Days");
  EXPECT_EQ(Text(Cell(kWorkingDaysRequired.lower)), "-24.00 Days");
  EXPECT_EQ(Text(Cell(kRecoveryMargins.lower)), "-0.5%");
}

// A margin of exactly 1 per cent leaves the lower column without a divisor, and a zero wage rate,
// zero hours per year or zero absence wages leave the last three results without one: each shows
// its fallback, and nothing on the summary reads "inf" or "nan".
TEST_F(IncidentFormTest, DivisorsOfZeroShowFallbacksNeverInfinity) {
  GoToStep(2);
  Enter(kFirstAidSupplies, "120");
  GoToStep(6);
  Enter(kAbsenceTimeAndWage.hours, "10");  // hours absent, at a wage of 0
  GoToStep(7);
  Enter(kProfitMargin, "1");
  Enter(kSalesPerDay, "400");
  Enter(kHoursPerYear, "0");
  EXPECT_EQ(Text(Cell(kGrossSalesRequired.lower)), "$0");
  EXPECT_EQ(Text(Cell(kGrossSalesRequired.own)), "$12,000");
  EXPECT_EQ(Text(Cell(kGrossSalesRequired.higher)), "$6,000");
  EXPECT_EQ(Text(Cell(kWorkingDaysRequired.lower)), "0.00 Days");
  EXPECT_EQ(Text(Cell(kWorkingDaysRequired.own)), "30.00 Days");
  for (IncidentCell measure : {kProductiveHours, kFullTimeEquivalents, kProportionOfWages})
    EXPECT_EQ(Text(Cell(measure)), "0.00") << measure.row;
  // Nothing on the summary page shows an infinity or a not-a-number.
  for (int row = 1; row <= 30; ++row)
    for (int part = 1; part <= 4; ++part) {
      std::string text = Text(Cell({kSummaryHeading.page, row, part}));
      EXPECT_EQ(text.find("inf"), std::string::npos) << row << "," << part << ": " << text;
      EXPECT_EQ(text.find("nan"), std::string::npos) << row << "," << part << ": " << text;
    }
}

TEST_F(IncidentFormTest, CaptionsFollowTheMarginAsTyped) {
  GoToStep(7);
  struct Case {
    const char *margin, *lower, *middle, *upper;
  };
  for (Case c : {Case{"8.1", "7.1%", "8.1%", "9.1%"}, Case{"5", "4%", "5%", "6%"},
                 Case{"2.25", "1.25%", "2.25%", "3.25%"}}) {
    Enter(kProfitMargin, c.margin);
    EXPECT_EQ(Text(Cell(kRecoveryMargins.lower)), c.lower) << c.margin;
    EXPECT_EQ(Text(Cell(kRecoveryMargins.own)), c.middle) << c.margin;
    EXPECT_EQ(Text(Cell(kRecoveryMargins.higher)), c.upper) << c.margin;
  }
}

TEST_F(IncidentFormTest, Step6EdgeCases) {
  GoToStep(6);
  // No modified-work hours, an output share above the workplace's share: a zero cost times a
  // negative share.
  Enter(kModifiedWorkPortions.byWorkplace, "50");
  Enter(kModifiedWorkOutputValue, "75");
  EXPECT_EQ(Text(Cell(kModifiedWorkLostProductivity)), "-0.00");
  EXPECT_EQ(Text(Cell(kDirectLostProductivity)), "-0.00");
  // Payer shares that do not add up to 100 are shown as they are.
  Enter(kAbsencePortions.byWorkplace, "60");
  Enter(kAbsencePortions.byCompensation, "30");
  EXPECT_EQ(Text(Cell(kAbsencePortions.total)), "90.00");
  Enter(kAbsencePortions.byShortTermInsurance, "30");
  EXPECT_EQ(Text(Cell(kAbsencePortions.total)), "120.00");
  // Every payer counts, the unpaid share included: each share is larger than all the smaller ones
  // together, so a payer left out or counted twice always changes the total.
  const char* const absence[] = {"1", "2", "4", "8", "16.5"};
  const char* const modified[] = {"32", "16", "8", "4", "2.25"};
  for (int i = 0; i < 5; ++i) {
    Enter(EachPortion(kAbsencePortions)[i], absence[i]);
    Enter(EachPortion(kModifiedWorkPortions)[i], modified[i]);
  }
  EXPECT_EQ(Text(Cell(kAbsencePortions.total)), "31.50");
  EXPECT_EQ(Text(Cell(kModifiedWorkPortions.total)), "62.25");
}

TEST_F(IncidentFormTest, TimesReadTheLeadingNumberWhileAmountsDropTheirCommas) {
  GoToStep(2);
  Put(kFirstAidTime.hours, "1,250");
  Put(kFirstAidTime.rate, "2");
  Put(kAmbulanceOrTaxi, "1,250.00");
  incident::RecalculateIncidentRecord();
  EXPECT_EQ(Text(Cell(kFirstAidTime.cost)), "2.00");
  EXPECT_EQ(Text(Cell(kImmediateCosts.subTotal)), "1,252.00");
}

TEST_F(IncidentFormTest, TheTitleNamesTheRecordAndItsDate) {
  GoToStep(1);
  shared::SetDatePickerValue(Cell(kIncidentDate), 2009, 12, 12, 0, 0, 0);
  incident::RecalculateIncidentRecord();
  EXPECT_EQ(Text(shared::PageTitleLabel), "Incident : December 12, 2009");
  Put(kUidHolder, "12");
  incident::RecalculateIncidentRecord();
  EXPECT_EQ(Text(shared::PageTitleLabel), "Incident 12: December 12, 2009");
}

TEST_F(IncidentFormTest, ChoosingOtherShowsTheDescribeFieldAndKeepsItsText) {
  GoToStep(1);
  int list = Cell(kIncidentType.list), describe = Cell(kIncidentType.describe);
  EXPECT_FALSE(Visible(describe));
  int other = -1;
  for (int i = 0; i < ui::ui_item_count(list); ++i)
    if (ui::ui_item_text(list, i) == "other") other = i;
  ASSERT_GT(other, 0);
  driver::Focus(list);
  for (int i = 0; i < other; ++i) driver::PressKey(list, Qt::Key_Down);
  ASSERT_EQ(Text(list), "other");
  EXPECT_TRUE(Visible(describe));
  EXPECT_TRUE(Visible(Cell(kIncidentType.describeCaption)));
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  driver::Type(describe, "slip");
  driver::Focus(list);
  driver::PressKey(list, Qt::Key_Up);
  EXPECT_FALSE(Visible(describe));
  driver::PressKey(list, Qt::Key_Down);
  EXPECT_TRUE(Visible(describe));
  EXPECT_EQ(Text(describe), "slip");
}

TEST_F(IncidentFormTest, StepButtonsWalkTheStepsAndStep8ShowsTheFinishButtons) {
  const int* buttons = shared::ToolStates[kIncident].stepBarButtons;
  EXPECT_FALSE(Visible(shared::ToolStates[kIncident].stepBar));
  Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
  EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 1).Code());
  EXPECT_EQ(Text(shared::ToolStates[kIncident].stepCountLabel), "Step 1 of 8");
  for (int step = 2; step <= 8; ++step) {
    Click(buttons[shared::StepButtonNext]);
    EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, step).Code());
  }
  EXPECT_FALSE(Visible(buttons[shared::StepButtonNext]));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Visible(shared::ToolStates[kIncident].finishButtons[i]));
  Click(shared::MiddleTabs.gadgets[8]);
  EXPECT_FALSE(Visible(shared::ToolStates[kIncident].finishButtons[1]));
  Click(buttons[shared::StepButtonPrevious]);
  EXPECT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
  EXPECT_TRUE(Visible(shared::IncidentStartPanel));
}

TEST_F(IncidentFormTest, ThePopupsOfTheStartPageAndTheirTiles) {
  const int* tiles = shared::ToolStates[kIncident].homeTiles;
  const int* popups = shared::ToolStates[kIncident].recordPopups;
  int info = shared::ToolStates[kIncident].startPageInfoPanel;
  EXPECT_TRUE(Visible(info));
  Click(tiles[shared::TilePast]);
  EXPECT_TRUE(Visible(popups[shared::PopupPast]));
  EXPECT_FALSE(Visible(info));
  EXPECT_EQ(ui::ui_gadget_color(tiles[shared::TilePast], ui::kColourBack), shared::DarkBlueColour);
  EXPECT_EQ(ui::ui_focused_gadget(), shared::ToolStates[kIncident].savedRecordList);
  Click(tiles[shared::TileExample]);
  EXPECT_FALSE(Visible(popups[shared::PopupPast]));
  EXPECT_TRUE(Visible(popups[shared::PopupExample]));
  EXPECT_EQ(ui::ui_gadget_color(tiles[shared::TilePast], ui::kColourBack),
            shared::CalculatedColour);
  Click(popups[shared::PopupExampleClose]);
  EXPECT_FALSE(Visible(popups[shared::PopupExample]));
  EXPECT_TRUE(Visible(info));
  Click(tiles[shared::TilePast]);
  Click(tiles[shared::TileNew]);
  EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 1).Code());
  Click(shared::MiddleTabs.gadgets[9]);
  EXPECT_FALSE(Visible(popups[shared::PopupPast]));
  EXPECT_TRUE(Visible(info));
  EXPECT_EQ(ui::ui_gadget_color(tiles[shared::TilePast], ui::kColourBack),
            shared::CalculatedColour);
  int list = shared::ToolStates[kIncident].savedRecordList;
  EXPECT_EQ(ui::ui_gadget_height(list),
            static_cast<int>(std::nearbyint(shared::ListRowHeight * 17.6 + 2)));
}

TEST_F(IncidentFormTest, RowsSitOnTheirNeighboursAndRecordOnlyTheirParts) {
  // The first Step 1 row starts one pixel above its scroll area; each row overlaps the one above
  // by a pixel.
  int first = ui::ui_gadget_parent(Cell(LabelOf(kRecordNumber)));
  int second = ui::ui_gadget_parent(Cell(LabelOf(kAlternateReference)));
  EXPECT_EQ(ui::ui_gadget_y(first), -1);
  EXPECT_EQ(ui::ui_gadget_y(second), ui::ui_gadget_y(first) + ui::ui_gadget_height(first) - 1);
  // Only the incident number row has the "* Successfully loaded *" mark.
  EXPECT_EQ(Text(Cell(kLoadedCaption)), "* Successfully loaded *");
  EXPECT_EQ(Cell(PartOf(kAlternateReference, 3)), 0);
  EXPECT_EQ(Cell(PartOf(kEmployeeNumber, 3)), 0);
  // Rows that are never made address GadgetZero.
  auto rowBelow = [](IncidentCell cell, int part) {
    return IncidentCell{cell.page, cell.row + 1, part};
  };
  EXPECT_EQ(Cell(rowBelow(kWageCostsHeading, kCostPart)), 0);
  EXPECT_EQ(Cell(rowBelow(kInvestigationTime.hours, kHoursPart)), 0);
  EXPECT_EQ(Cell({0, kRecordNumber.row - 1, kLabelPart}), 0);
  // Step 8 starts with its captions before anything is entered elsewhere.
  EXPECT_EQ(Text(Cell(kRecoveryMargins.label)), "Profit margin");
  // Numeric fields and plain fields.
  EXPECT_EQ(ui::ui_gadget_color(Cell(kFirstAidTime.hours), ui::kColourBack),
            shared::NumericFieldColour);
  EXPECT_NE(ui::ui_gadget_color(Cell(kOtherImmediateCosts.description), ui::kColourBack),
            shared::NumericFieldColour);
  // A separator bar takes five units and no cell: the row after the first Step 6 bar starts at
  // its bottom edge.
  int claim = ui::ui_gadget_parent(Cell(LabelOf(kRateGroup)));
  int absence = ui::ui_gadget_parent(Cell(kAbsenceTimeAndWage.label));
  EXPECT_EQ(ui::ui_gadget_y(absence),
            ui::ui_gadget_y(claim) + ui::ui_gadget_height(claim) - 1 + shared::ScaleY(5) - 1);
  // Help icons follow the row's colour; a registered one is shown, an unregistered one hidden.
  int registered = 0;
  for (const auto& page : incident::IncidentPageRows)
    for (const incident::IncidentRow& row : page) registered += row.helpX != -1 ? 1 : 0;
  EXPECT_EQ(shared::HelpTextCount, registered);
  EXPECT_EQ(shared::HelpIconImageFor(shared::SummaryBlueColour), 45);
  EXPECT_EQ(shared::HelpIconImageFor(ui::Colour{0}), 0);
}

// The name lists come from earlier incidents, and a new incident starts blank with the workplace
// figures of the last save.
class NewIncidentTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override { ASSERT_TRUE(session.started); }
  static void Run(const std::string& sql) { ASSERT_TRUE(records::RunStatement(sql)) << sql; }
};

TEST_F(NewIncidentTest, ANewIncidentIsBlankAndTheNameListsHoldEarlierNames) {
  Run("alter table incidents add column departmentfield text");
  Run("alter table incidents add column occupationfield text");
  Run("insert into incidents (departmentfield, occupationfield) values ('stores', ''), "
      "('Assembly', 'welder'), ('assembly', 'welder'), ('Stores', 'Driver')");
  Click(shared::HomeSectionTiles[2]);
  int departments = Cell(kDepartment), occupations = Cell(kOccupation);
  ASSERT_EQ(ui::ui_item_count(departments), 4);
  EXPECT_EQ(ui::ui_item_text(departments, 0).substr(1), "ssembly");
  EXPECT_EQ(ui::ui_item_text(departments, 2).substr(1), "tores");
  ASSERT_EQ(ui::ui_item_count(occupations), 2);
  EXPECT_EQ(ui::ui_item_text(occupations, 0), "Driver");
  EXPECT_EQ(ui::ui_item_text(occupations, 1), "welder");
  // The new incident: nothing chosen in the name lists, no workplace figures yet.
  EXPECT_EQ(ui::ui_gadget_state(departments), -1);
  EXPECT_EQ(Text(departments), "");
  EXPECT_EQ(Text(occupations), "");
  for (IncidentCell figure : {kProfitMargin, kSalesPerDay, kHoursPerYear})
    EXPECT_EQ(Text(Cell(figure)), "") << figure.row;
  EXPECT_EQ(Text(Cell(kModifiedWorkOutputValue)), "");
  EXPECT_EQ(Text(Cell(kAbsencePortions.byWorkplace)), "0");
  EXPECT_EQ(Text(Cell(kAlternateReference)), "");
  EXPECT_EQ(ui::ui_gadget_state(Cell(kIncidentType.list)), 0);
  EXPECT_EQ(Text(Cell(kRecordNumber)), "NEW INCIDENT");
  int64_t today = ui::ui_now_seconds() / 86400 * 86400;
  EXPECT_EQ(ui::ui_date_picker_seconds(Cell(kIncidentDate)), today);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
}

TEST_F(NewIncidentTest, TheWorkplaceFiguresOfTheLastSaveStartEveryNewIncident) {
  Run("update staticinfo set profitmargin = '4.5', salesrevenue = '9000', HoursPerYear = '1800'");
  Click(shared::HomeSectionTiles[2]);
  EXPECT_EQ(Text(Cell(kProfitMargin)), "4.5");
  EXPECT_EQ(Text(Cell(kSalesPerDay)), "9000");
  EXPECT_EQ(Text(Cell(kHoursPerYear)), "1800");
  EXPECT_EQ(Text(Cell(kRecoveryMargins.own)), "4.5%");
}

}  // namespace
