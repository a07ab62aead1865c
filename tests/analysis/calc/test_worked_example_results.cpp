// The worked example "Lift Study at Car Plant" opened as a person does, then its summary read on
// Step 8: the figures worked out by hand from the example's inputs must come out to the cent.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;
using analysis::CellName;
using driver::Click;

class WorkedExampleResults : public testing::Test {
 protected:
  void Open(int k) {
    kind = k;
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers({});
    Click(shared::HomeSectionTiles[3]);
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
    Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
    driver::ClickListRow(shared::ToolStates[kind].exampleList, 0);
    Click(shared::StepTabs.gadgets[1]);  // Step 8
  }
  std::string Get(CellName cell) { return driver::Text(analysis::GadgetOf(kind, cell)); }
  std::string Three(const ResultCells& result) {
    return Get(result.less10) + " | " + Get(result.calculated) + " | " + Get(result.plus10);
  }
  // Steps 2 to 7 of the before and after and concurrent groups tools, which share their inputs:
  // group 1 (assemblers) shown, three groups in all, costs 10,000 / 6,000 over 4 / 3 incidents.
  void ExpectComparisonSteps() {
    EXPECT_EQ(Get(kGroupLabourCost[kFirstColumn]), "694,600.00");
    EXPECT_EQ(Get(kGroupLabourCost[kSecondColumn]), "1,041,900.00");
    EXPECT_EQ(Get(kGroupHours[kFirstColumn]), "22,000");
    EXPECT_EQ(Get(kGroupHours[kSecondColumn]), "33,000");
    EXPECT_EQ(Get(kTotalLabourCost[kFirstColumn]), "1,882,850.00");
    EXPECT_EQ(Get(kTotalLabourCost[kSecondColumn]), "2,824,275.00");
    EXPECT_EQ(Get(kTotalHours[kFirstColumn]), "58,200");
    EXPECT_EQ(Get(kTotalHours[kSecondColumn]), "87,300");
    EXPECT_EQ(Get(comparison::kAverageIncidentCost[kFirstColumn]), "2,500.00");
    EXPECT_EQ(Get(comparison::kAverageIncidentCost[kSecondColumn]), "2,000.00");
    EXPECT_EQ(Get(kTotalInterventionCosts), "26,253.00");
    EXPECT_EQ(Get(kProductivityValue), "141,213.75");
    EXPECT_EQ(Get(kTurnoverChange), "-5,550.00");
    EXPECT_EQ(Get(comparison::kCompensationChange), "-3,850.00");
    EXPECT_EQ(Get(comparison::kShortTermChange), "-450.00");
    EXPECT_EQ(Get(comparison::kLongTermChange), "-550.00");
    EXPECT_EQ(Get(kWorkHours[kFirstColumn]), "58,200");
    EXPECT_EQ(Get(kWorkHours[kSecondColumn]), "87,300");
    EXPECT_EQ(Get(comparison::kScaledWorkHours[kSecondColumn]), "87,300");
    EXPECT_EQ(Get(kSummaryIncidentCosts[kSecondColumn]),
              "6,000");  // copied as the retrieval totals were typed
  }
  driver::ProgramSession session;
  int kind = 0;
};

// Before 2006 (365 days, 58,200 hours), after 1 January 2007 to 30 June 2008 (547 days, 87,300
// hours): R = 1.5. Labour 1,882,850.00 x 1.5 against 2,824,275.00 less 5% productivity; incidents
// 10,000 x 1.5 against 6,000; intervention 26,253; turnover 1,200 - 4,500 x 1.5; CER
// (1,000 - 6,000) x 45% + (0 - 3,000) x 60% + 500 x 40%; disability -450 and -550.
TEST_F(WorkedExampleResults, BeforeAndAfter) {
  Open(shared::RecordKindBeforeAfter);
  EXPECT_EQ(ui::ui_gadget_text(shared::PageTitleLabel),
            "Example Intervention: Lift Study at Car Plant");
  EXPECT_EQ(Get(kPeriodLength[kFirstColumn]), "365");
  EXPECT_EQ(Get(kPeriodLength[kSecondColumn]), "547");
  ExpectComparisonSteps();
  EXPECT_EQ(Get(kSummaryLabourCosts[kFirstColumn]), "1,882,850.00");
  EXPECT_EQ(Get(kSummaryLabourCosts[kSecondColumn]), "2,824,275.00");
  EXPECT_EQ(Get(kWorkHours[kFirstColumn]), "58,200");
  EXPECT_EQ(Get(comparison::kScaledWorkHours[kFirstColumn]), "87,300");
  EXPECT_EQ(Get(comparison::kScaledLabourCosts[kFirstColumn]), "2,824,275.00");
  EXPECT_EQ(Get(comparison::kScaledLabourCosts[kSecondColumn]), "2,683,061.25");
  EXPECT_EQ(Get(kSummaryIncidentCosts[kFirstColumn]), "15,000.00");
  EXPECT_EQ(Get(kSummaryInterventionCosts), "26,253.00");
  EXPECT_EQ(Get(kSummaryTurnoverChange), "-5,550.00");
  EXPECT_EQ(Get(kSummaryCompensationChange), "-3,850.00");
  EXPECT_EQ(Get(kSummaryShortTermChange), "-450.00");
  EXPECT_EQ(Get(kSummaryLongTermChange), "-550.00");
  EXPECT_EQ(Three(kNetReturnResults), "$118,299 | $134,361 | $150,422");
  EXPECT_EQ(Three(kPaybackResults), "3.31 months | 2.98 months | 2.71 months");
  EXPECT_EQ(Three(kBenefitCostResults), "5.51 | 6.12 | 6.73");
}

// The same departments' figures over one period of 366 days (1 January 2009 to 1 January 2010);
// labour shows unscaled in row 24.
TEST_F(WorkedExampleResults, ConcurrentGroups) {
  Open(shared::RecordKindConcurrentGroups);
  EXPECT_EQ(Get(kPeriodLength[kFirstColumn]), "366");
  EXPECT_EQ(Get(kPeriodLength[kSecondColumn]), "366");
  ExpectComparisonSteps();
  EXPECT_EQ(Get(concurrent::kSummaryLabourCosts[kFirstColumn]), "1,882,850.00");
  EXPECT_EQ(Get(concurrent::kSummaryLabourCosts[kSecondColumn]), "2,824,275.00");
  EXPECT_EQ(Get(comparison::kScaledLabourCosts[kSecondColumn]), "2,683,061.25");
  EXPECT_EQ(Get(kSummaryCompensationChange), "-3,850.00");
  EXPECT_EQ(Three(kNetReturnResults), "$118,299 | $134,361 | $150,422");
  EXPECT_EQ(Three(kPaybackResults), "2.22 months | 1.99 months | 1.81 months");
  EXPECT_EQ(Three(kBenefitCostResults), "5.51 | 6.12 | 6.73");
}

// Equal hours in both columns; potential labour less 5% productivity (94,142.50); incidents
// 7,097.50 existing against 1 x 3,548.50 + 2 x 0; turnover -5% of 4,500; CER 3,000 with a 5%
// change; disability -5% of 1,927.52 and of 1,437.82.
TEST_F(WorkedExampleResults, PotentialIntervention) {
  Open(shared::RecordKindPotentialIntervention);
  EXPECT_EQ(Get(kPeriodLength[kFirstColumn]), "366");
  EXPECT_EQ(Get(kPeriodLength[kSecondColumn]), "366");
  EXPECT_EQ(Get(kGroupLabourCost[kFirstColumn]), "694,600.00");
  EXPECT_EQ(Get(kGroupLabourCost[kSecondColumn]), "694,600.00");
  EXPECT_EQ(Get(kTotalLabourCost[kSecondColumn]), "1,882,850.00");
  EXPECT_EQ(Get(kTotalHours[kSecondColumn]), "58,200");
  EXPECT_EQ(Get(potential::kIncidentCount[kSecondColumn]), "3");
  EXPECT_EQ(Get(potential::kIncidentCost[kSecondColumn]), "3,548.50");
  EXPECT_EQ(Get(potential::kAverageIncidentCost[kSecondColumn]), "1,182.83");
  EXPECT_EQ(Get(potential::kAverageIncidentCost[kFirstColumn]),
            "1,774.38");  // 7,097.50 / 4, a tie taken away from zero
  EXPECT_EQ(Get(kTotalInterventionCosts), "26,253.00");
  EXPECT_EQ(Get(kProductivityValue), "94,142.50");
  EXPECT_EQ(Get(kTurnoverChange), "-225.00");
  EXPECT_EQ(Get(potential::kExistingCompensationCosts), "3,000.00");
  EXPECT_EQ(Get(potential::kCompensationChange), "-150.00");
  EXPECT_EQ(Get(kWorkHours[kFirstColumn]), "58,200");
  EXPECT_EQ(Get(kWorkHours[kSecondColumn]), "58,200");
  EXPECT_EQ(Get(kLostTimeCount[kSecondColumn]), "1");
  EXPECT_EQ(Get(kNoLostTimeCount[kSecondColumn]), "2");
  EXPECT_EQ(Get(kSummaryLabourCosts[kFirstColumn]), "1,882,850.00");
  EXPECT_EQ(Get(kSummaryLabourCosts[kSecondColumn]), "1,788,707.50");
  EXPECT_EQ(Get(kSummaryIncidentCosts[kFirstColumn]), "7,097.50");
  EXPECT_EQ(Get(kSummaryTurnoverChange), "-225.00");
  EXPECT_EQ(Get(kSummaryCompensationChange), "-150.00");
  EXPECT_EQ(Get(kSummaryShortTermChange), "-96.38");
  EXPECT_EQ(Get(kSummaryLongTermChange), "-71.89");
  EXPECT_EQ(Three(kNetReturnResults), "$62,158 | $71,982 | $81,805");
  EXPECT_EQ(Three(kPaybackResults), "3.62 months | 3.26 months | 2.96 months");
  EXPECT_EQ(Three(kBenefitCostResults), "3.37 | 3.74 | 4.12");
}

}  // namespace
