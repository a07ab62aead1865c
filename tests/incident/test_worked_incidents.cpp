// The six worked incidents filled through the start page as a person does, and every value the
// recalculation writes compared with figures worked out by hand from the incident's inputs.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "incident/incident_tables.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "shared/start_pages.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::Text;
using driver::Visible;
using namespace incident;

// One result cell with its name for failure messages and the text it must show in each worked
// incident. NAMED supplies the first two members at once, so the name cannot drift from the cell.
// The comparison is on text, so the commas, "$", "%" and " Days" count as much as the digits.
struct Expected {
  const char* name;
  IncidentCell cell;
  // Indexed by the same number that OpenExample passes as the list row. A row with fewer than six
  // texts still compiles and leaves null pointers at its end, so a new worked incident needs a
  // text in each row here as well as a larger array.
  std::array<const char*, 6> texts;
};
// A cell and its name, so that a figure that differs says which quantity it is.
#define NAMED(cell) #cell, cell

// Worked incidents 0 to 5 in columns.
const Expected kExpected[] = {
    {NAMED(kFirstAidTime.cost), {"13.35", "0.00", "3.35", "64.50", "37.50", "75.38"}},
    {NAMED(kTransportationTime.cost), {"46.73", "0.00", "87.50", "86.00", "100.00", "0.00"}},
    {NAMED(kMakeAreaSafeTime.cost), {"10.55", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {NAMED(kNonProductiveWorkers.cost), {"31.65", "400.00", "0.00", "258.00", "325.00", "50.25"}},
    {NAMED(kNonProductiveSupervisors.cost),
     {"100.00", "100.00", "0.00", "65.70", "88.20", "126.90"}},
    {NAMED(kImmediateCosts.subTotal), {"232.28", "500.00", "125.85", "634.20", "660.70", "277.53"}},
    {NAMED(kImmediateCosts.runningTotal),
     {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {NAMED(kInvestigationTime.cost), {"25.00", "62.50", "25.00", "132.00", "88.00", "88.00"}},
    {NAMED(kWorkplacePaperworkTime.cost), {"25.00", "25.00", "25.00", "197.10", "88.20", "126.90"}},
    {NAMED(kOtherOrganizationsPaperworkTime.cost),
     {"25.00", "37.50", "25.00", "131.40", "529.20", "126.90"}},
    {NAMED(kMeetingWorkers.cost), {"10.55", "56.25", "40.20", "193.50", "0.00", "50.25"}},
    {NAMED(kMeetingSupervisors.cost), {"12.50", "12.50", "12.50", "65.70", "0.00", "63.45"}},
    {NAMED(kInvestigationCosts.subTotal),
     {"105.55", "193.75", "127.70", "719.70", "705.40", "455.50"}},
    {NAMED(kInvestigationCosts.runningTotal),
     {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {NAMED(kAssessDamageTime.cost), {"25.00", "0.00", "0.00", "43.00", "0.00", "0.00"}},
    {NAMED(kRepairTime.cost), {"25.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {NAMED(kCoordinateRepairTime.cost), {"0.00", "0.00", "0.00", "65.70", "0.00", "190.35"}},
    {NAMED(kCleanUpTime.cost), {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {NAMED(kRepairNonProductiveTime.cost), {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {NAMED(kDamageCosts.subTotal), {"100.00", "0.00", "0.00", "958.70", "0.00", "2,940.35"}},
    {NAMED(kDamageCosts.runningTotal),
     {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {NAMED(kOvertimeHours.cost), {"0.00", "400.00", "0.00", "262.80", "0.00", "190.35"}},
    {NAMED(kHireReplacementTime.cost), {"13.35", "75.00", "0.00", "0.00", "440.00", "0.00"}},
    {NAMED(kTrainerTime.cost), {"0.00", "400.00", "25.00", "172.00", "0.00", "0.00"}},
    {NAMED(kTraineeTime.cost), {"0.00", "200.00", "13.40", "172.00", "0.00", "0.00"}},
    {NAMED(kWagePremium.cost), {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {NAMED(kReplacementCosts.subTotal),
     {"13.35", "1,075.00", "38.40", "906.80", "440.00", "490.35"}},
    {NAMED(kReplacementCosts.runningTotal),
     {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {NAMED(kDisabilityManagementTime.cost), {"37.50", "0.00", "0.00", "361.35", "176.40", "0.00"}},
    {NAMED(kAbsentWorkerWagesPaid), {"31.65", "45.00", "80.40", "40.31", "0.00", "0.00"}},
    {NAMED(kModifiedWorkPaid), {"0.00", "0.00", "321.60", "806.25", "0.00", "0.00"}},
    {NAMED(kModifiedWorkLostProductivity), {"0.00", "0.00", "80.40", "0.00", "0.00", "0.00"}},
    {NAMED(kDisabilityManagementCosts.subTotal),
     {"87.50", "125.00", "50.00", "2,003.85", "326.40", "634.50"}},
    {NAMED(kDisabilityManagementCosts.runningTotal),
     {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {NAMED(kAbsenceTimeAndWage.cost), {"211.00", "450.00", "536.00", "806.25", "375.00", "268.00"}},
    {NAMED(kAbsencePortions.total), {"100.00", "95.00", "100.00", "100.00", "100.00", "100.00"}},
    {NAMED(kModifiedWorkTimeAndWage.cost), {"0.00", "0.00", "321.60", "1,612.50", "0.00", "0.00"}},
    {NAMED(kModifiedWorkPortions.total), {"0.00", "0.00", "100.00", "100.00", "0.00", "0.00"}},
    {NAMED(kSummaryImmediateCosts), {"232.28", "500.00", "125.85", "634.20", "660.70", "277.53"}},
    {NAMED(kSummaryInvestigationCosts),
     {"105.55", "193.75", "127.70", "719.70", "705.40", "455.50"}},
    {NAMED(kSummaryDamageCosts), {"100.00", "0.00", "0.00", "958.70", "0.00", "2,940.35"}},
    {NAMED(kSummaryReplacementCosts), {"13.35", "1,075.00", "38.40", "906.80", "440.00", "490.35"}},
    {NAMED(kSummaryDisabilityManagementCosts),
     {"87.50", "125.00", "50.00", "2,003.85", "326.40", "634.50"}},
    {NAMED(kTotalIndirectCost),
     {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {NAMED(kDirectAbsentWorkerWages), {"31.65", "45.00", "80.40", "40.31", "0.00", "0.00"}},
    {NAMED(kTotalDirectAndIndirectCost),
     {"570.33", "1,938.75", "502.75", "5,263.56", "2,132.50", "4,798.23"}},
    {NAMED(kRecoveryMargins.lower), {"2%", "3%", "9%", "7.1%", "7%", "9%"}},
    {NAMED(kRecoveryMargins.own), {"3%", "4%", "10%", "8.1%", "8%", "10%"}},
    {NAMED(kRecoveryMargins.higher), {"4%", "5%", "11%", "9.1%", "9%", "11%"}},
    {NAMED(kGrossSalesRequired.lower),
     {"$28,517", "$64,625", "$5,586", "$74,135", "$30,464", "$53,314"}},
    {NAMED(kGrossSalesRequired.own),
     {"$19,011", "$48,469", "$5,028", "$64,982", "$26,656", "$47,982"}},
    {NAMED(kGrossSalesRequired.higher),
     {"$14,258", "$38,775", "$4,570", "$57,841", "$23,694", "$43,620"}},
    {NAMED(kWorkingDaysRequired.lower),
     {"10.41 Days", "7.86 Days", "0.56 Days", "11.41 Days", "4.06 Days", "5.33 Days"}},
    {NAMED(kWorkingDaysRequired.own),
     {"6.94 Days", "5.90 Days", "0.51 Days", "10.00 Days", "3.55 Days", "4.80 Days"}},
    {NAMED(kWorkingDaysRequired.higher),
     {"5.20 Days", "4.72 Days", "0.46 Days", "8.90 Days", "3.16 Days", "4.36 Days"}},
    {NAMED(kProductiveHours), {"51.06", "151.50", "25.52", "242.94", "85.30", "286.46"}},
    {NAMED(kFullTimeEquivalents), {"2.72", "8.06", "1.36", "12.93", "4.54", "15.25"}},
    {NAMED(kProportionOfWages), {"2.55", "4.21", "0.64", "6.48", "5.69", "17.90"}},
    {NAMED(kDirectLostProductivity), {"0.00", "0.00", "80.40", "0.00", "0.00", "0.00"}},
};

// In the order of the example list and of the columns of kExpected; reordering one means
// reordering all three.
const char* const kTitles[6] = {
    "Example Incident: Cook burns foot with oil",
    "Example Incident: Cashier traumatized by armed robber",
    "Example Incident: Room attendant sprains back",
    "Example Incident: Worker suffers crushed leg",
    "Example Incident: Worker suffers head injuries from fall",
    "Example Incident: Worker hit by fork truck",
};

// GoogleTest builds this fixture anew for each test, so each begins with a ProgramSession of its
// own and, after SetUp, on the incident tool's start page.
class WorkedIncidentTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test clicks through a
    // program that did not start.
    ASSERT_TRUE(session.started);
    Click(shared::HomeSectionTiles[2]);
    ASSERT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
  }
  // Turns a cell into the gadget number that Text, Visible, Click and the ui calls take.
  static int Cell(IncidentCell cell) { return Gadget(cell); }

  // The way a person opens worked incident `index`: the review tile, then the row of the list.
  static void OpenExample(int index) {
    constexpr int kind = shared::RecordKindIncident;
    // The tabs run backwards: Step n is entry 9 - n, so Step 8 is entry 1, Step 2 is entry 7, and
    // entry 9 leads to the start page. Going there first lets a test call this from a step page,
    // as the loops below do after their first turn.
    Click(shared::MiddleTabs.gadgets[9]);
    Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
    // A failed ASSERT returns from this function alone; the caller still runs its own checks
    // afterwards.
    ASSERT_TRUE(Visible(shared::ToolStates[kind].exampleList));
    driver::ClickListRow(shared::ToolStates[kind].exampleList, index);
  }
};

// The figures hang together down a column. In column 0 the direct wages of 31.65 and the indirect
// 538.68 make 570.33, and at the own margin of 3% that takes sales of 570.33 / 0.03 = $19,011. A
// changed input therefore moves many rows of its column.
TEST_F(WorkedIncidentTest, EachWorkedIncidentRecalculatesToTheFiguresWorkedOutByHand) {
  // All six open in one session, each over the one before, so leftovers show too: transportation
  // time must fall from 46.73 to 0.00 between incidents 0 and 1.
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE("worked incident " + std::to_string(index));
    OpenExample(index);
    // Opening lands on Step 1, yet the loop below reads results of the other steps without
    // visiting them: filling the form must already have recalculated them all.
    EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 1).Code());
    // The expected text is a single newline, so an empty holder fails here.
    EXPECT_EQ(Text(Cell(kUidHolder)), "\n");
    // The same for all six, so it is the title below that tells which incident was opened.
    EXPECT_EQ(Text(Cell(kRecordNumber)), "EXAMPLE INCIDENT");
    EXPECT_EQ(Text(shared::PageTitleLabel), kTitles[index]);
    // Filling the form must not count as a change: the next turn opens another incident over this
    // one, and no answer is scripted for a question.
    EXPECT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 0);
    // Column 0 traced: the section subtotals 232.28 + 105.55 + 100.00 + 13.35 + 87.50 give the
    // total indirect cost of 538.68. Each section's running total shows that same grand total, not
    // the sum up to its own step.
    for (const Expected& e : kExpected) EXPECT_EQ(Text(Cell(e.cell)), e.texts[index]) << e.name;
  }
}

// Every result follows from the inputs alone, so recalculating a filled form again (entering a
// step does) changes nothing: no result feeds on what an earlier run left behind.
TEST_F(WorkedIncidentTest, RecalculatingAgainLeavesEveryResultAsItWas) {
  // These two are the incidents with modified work in their figures (321.60 and 806.25 paid); in
  // the other four those cells stay at 0.00.
  for (int index : {2, 3}) {
    SCOPED_TRACE("worked incident " + std::to_string(index));
    OpenExample(index);
    std::vector<std::string> before;
    // Taken from the form and not from the table, so this test asks just whether the results hold
    // still. The order is that of kExpected, which the index i below relies on.
    for (const Expected& e : kExpected) before.push_back(Text(Cell(e.cell)));
    // Both rounds compare with the one snapshot, so a drift in the second recalculation shows as
    // well. A total that added to itself would go from 341.95 to 683.90 for incident 2.
    for (int tab : {1, 3}) {
      Click(shared::MiddleTabs.gadgets[tab]);  // Steps 8 and 6, each entered recalculates
      size_t i = 0;
      for (const Expected& e : kExpected) EXPECT_EQ(Text(Cell(e.cell)), before[i++]) << e.name;
    }
    // Rewriting the results must not mark the incident as changed by the user.
    EXPECT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 0);
  }
}

TEST_F(WorkedIncidentTest, TheCashierFillsStepOneAndShowsOnlyTheDescribeFieldsOfCatchAllChoices) {
  OpenExample(1);
  // The leading zero must survive, so the reference is handled as text and not as a number.
  EXPECT_EQ(Text(Cell(kAlternateReference)), "07823");
  EXPECT_EQ(Text(Cell(kEmployeeNumber)), "2285");
  EXPECT_EQ(Text(Cell(kOccupation)), "cashier");
  EXPECT_EQ(Text(Cell(kDepartment)), "sales floor");
  EXPECT_EQ(Text(Cell(kBargainingUnit)), "none");
  EXPECT_EQ(Text(Cell(kIncidentDescription)),
            "A cashier is traumatized when an armed robbery takes place");
  EXPECT_EQ(Text(Cell(kIncidentCause.list)), "other");            // cause, code 99
  EXPECT_EQ(Text(Cell(kBodyPart.list)), "other");                 // body part, code 99
  EXPECT_EQ(Text(Cell(kInjuryNature.list)), "mental disorders");  // nature, code 3
  // Zeros to start with, so a picker that reports no date fails the comparison below.
  int year = 0, month = 0, day = 0;
  ui::ui_date_picker_date(Cell(kIncidentDate), &year, &month, &day);
  // Packs the date into one number: 2009 * 10000 + 12 * 100 + 12 = 20091212.
  EXPECT_EQ(year * 10000 + month * 100 + day, 20091212);
  EXPECT_EQ(ui::ui_gadget_state(Cell(kWorkerCategory.list)), 0);  // full-time permanent
  // Entry 8 is Step 1 (9 - 1). Entering it again checks that the describe fields still follow the
  // choices after a change of tab.
  Click(shared::MiddleTabs.gadgets[8]);
  for (const CategoryRow& category : {kIncidentCause, kBodyPart}) {
    EXPECT_TRUE(Visible(Cell(category.describeCaption))) << category.list.row;
    EXPECT_TRUE(Visible(Cell(category.describe))) << category.list.row;
  }
  // The fields found visible above stand on the same step, so one missing here is hidden because
  // of its own choice and not because the page is away.
  for (const CategoryRow& category : {kIncidentType, kInjuryNature, kWorkerCategory})
    EXPECT_FALSE(Visible(Cell(category.describe))) << category.list.row;
}

TEST_F(WorkedIncidentTest, ThePlantWorkersCauseIsTheOtherEntryChosenByPosition) {
  OpenExample(4);
  Click(shared::MiddleTabs.gadgets[8]);
  // Position 10 must give the same "other" that incident 1 reaches through code 99, and must show
  // the describe field in the same way.
  EXPECT_EQ(ui::ui_gadget_state(Cell(kIncidentCause.list)), 10);
  EXPECT_EQ(Text(Cell(kIncidentCause.list)), "other");
  EXPECT_TRUE(Visible(Cell(kIncidentCause.describeCaption)));
  EXPECT_TRUE(Visible(Cell(kIncidentCause.describe)));
  // The field shows even though this incident brings no description: the choice decides, not the
  // text.
  EXPECT_EQ(Text(Cell(kIncidentCause.describe)), "");
  EXPECT_EQ(ui::ui_gadget_state(Cell(kBodyPart.list)), 0);  // head, by position
}

// The new record's question comes first; the worked incident asks again, and a second Cancel
// keeps the change too.
TEST_F(WorkedIncidentTest, AWorkedIncidentOverAChangedOneAsksTwiceAndCancelKeepsTheChange) {
  OpenExample(1);
  Click(shared::MiddleTabs.gadgets[7]);  // Step 2
  driver::Type(Cell(kFirstAidSupplies), "5");
  // Clicking another cell leaves the field just typed in, before the flag and the text are read.
  Click(Cell(kAmbulanceOrTaxi));
  // Without a recorded change there would be nothing to ask about, and the checks below would
  // prove nothing.
  ASSERT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 1);
  // Read back instead of assumed to be "5", so the test does not depend on how the program writes
  // the amount.
  std::string changed = Text(Cell(kFirstAidSupplies));
  // Cleared just before opening, so that the count below covers the questions of this one attempt.
  ui::ui_clear_shown_messages();
  // One answer for each of the two questions, in the order they come.
  ui::ui_script_message_answers({ui::kAnswerCancel, ui::kAnswerCancel});
  OpenExample(3);
  EXPECT_EQ(ui::ui_shown_messages().size(), 2u);
  EXPECT_EQ(Text(Cell(kFirstAidSupplies)), changed);
  // Still the title of incident 1, where a completed opening would show that of incident 3.
  EXPECT_EQ(Text(shared::PageTitleLabel), kTitles[1]);
  // Cancelling must not clear the mark either, or the change could later be replaced without a
  // question.
  EXPECT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 1);
  // Empties the script so that no answer is left over for a later question.
  ui::ui_script_message_answers({});
}

}  // namespace
