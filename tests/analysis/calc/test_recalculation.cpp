// The three recalculations on a stand-in form that holds every cell they read and write: labour
// and group totals, averages, intervention costs, productivity, turnover, insurance under each
// experience-rating choice, the summary's returns and their zero-divisor fallbacks, the title,
// the status lines and keeping the focused field in view.
#include <gtest/gtest.h>

#include <string>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "calc_form.h"
#include "shared/globals.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;
using analysis::CellName;
using analysis::CellPair;
using calcform::CellOf;

// Runs a recalculation end to end: a test builds one tool's form with Use, types inputs with Set,
// calls Recalculate and compares what Get and Three read back. The helpers find their cells
// through kind, so Use has to come before them. Labour groups are also kept outside the form, in
// the tool's entry of shared::ToolStates, which Groups exposes so that a test can seed or inspect
// groups that are not on screen. Inputs and results both travel as text, so parsing and number
// formatting are tested together with the arithmetic.
class Recalculation : public testing::Test {
 protected:
  // Assigns kind before anything else because SetPeriod looks up its pickers through it. Both
  // columns start as the whole of 2010, which counts as 365 days, so a test that needs another
  // period must call SetPeriod after this.
  void Use(int k) {
    kind = k;
    calcform::BuildCalcForm(kind);
    SetPeriod(1, 2010, 1, 1, 2010, 12, 31);
    SetPeriod(2, 2010, 1, 1, 2010, 12, 31);
  }
  std::string Get(CellName cell) { return calcform::Cell(kind, cell); }
  void Set(CellName cell, const std::string& text) { calcform::SetCell(kind, cell, text); }
  // Column is used directly as an index into the picker arrays, and callers pass 1 or 2. The
  // expected lengths count both end days: the same date twice gives 1, and an end one day before
  // the start gives 0.
  void SetPeriod(int column, int y1, int m1, int d1, int y2, int m2, int d2) {
    ui::ui_set_date_picker_date(CellOf(kind, kPeriodStart[column]), y1, m1, d1);
    ui::ui_set_date_picker_date(CellOf(kind, kPeriodEnd[column]), y2, m2, d2);
  }
  // Returns a reference to the program's own table, so a write here is seen by the next
  // recalculation. The indices are the group number (0 to 10), the column (0 for the first, 1 for
  // the second) and the field. A kind that matches neither test below falls through to the
  // before-and-after table.
  std::string (&Groups())[11][3][11] {
    if (kind == shared::RecordKindConcurrentGroups)
      return shared::ToolStates[shared::RecordKindConcurrentGroups].groups;
    if (kind == shared::RecordKindPotentialIntervention)
      return shared::ToolStates[shared::RecordKindPotentialIntervention].groups;
    return shared::ToolStates[shared::RecordKindBeforeAfter].groups;
  }
  // Runs just the routine that belongs to the built form. If kind matches none of the three,
  // nothing is calculated and the cells keep their old text.
  void Recalculate() {
    if (kind == shared::RecordKindBeforeAfter) analysis::RecalculateBeforeAfterRecord();
    if (kind == shared::RecordKindConcurrentGroups) analysis::RecalculateConcurrentGroupsRecord();
    if (kind == shared::RecordKindPotentialIntervention)
      analysis::RecalculatePotentialInterventionRecord();
  }
  // The three cells of a summary result row: less 10%, calculated, plus 10%.
  std::string Three(const ResultCells& result) {
    return Get(result.less10) + " | " + Get(result.calculated) + " | " + Get(result.plus10);
  }
  // Held as a member so that the program session exists before the test body starts and outlasts
  // its last gadget call; each test gets a new one.
  driver::ProgramSession session;
  int kind = 0;
};

// With blank inputs the averages, payback and ratio all have a zero divisor. They must show
// formatted zeros, since a plain floating-point division would give infinity or not-a-number.
TEST_F(Recalculation, AnEmptyRecordShowsZerosAndNoDivisionResults) {
  for (int k : {shared::RecordKindBeforeAfter, shared::RecordKindConcurrentGroups,
                shared::RecordKindPotentialIntervention}) {
    SCOPED_TRACE(k);
    Use(k);
    Recalculate();
    EXPECT_EQ(Get(kPeriodLength[kFirstColumn]), "365");
    EXPECT_EQ(Get(kPeriodLength[kSecondColumn]), "365");
    EXPECT_EQ(Get(kGroupLabourCost[kFirstColumn]), "0.00");
    EXPECT_EQ(Get(kGroupHours[kSecondColumn]), "0");
    EXPECT_EQ(Get(kTotalLabourCost[kSecondColumn]), "0.00");
    EXPECT_EQ(Get(kTotalHours[kFirstColumn]), "0");
    EXPECT_EQ(Get(kTotalInterventionCosts), "0.00");
    EXPECT_EQ(Get(kProductivityValue), "0.00");
    EXPECT_EQ(Get(kTurnoverChange), "0.00");
    EXPECT_EQ(Three(kNetReturnResults), "$0 | $0 | $0");
    EXPECT_EQ(Three(kPaybackResults), "0.00 months | 0.00 months | 0.00 months");
    EXPECT_EQ(Three(kBenefitCostResults), "0.00 | 0.00 | 0.00");
    // The intervention name is blank, so the title is the bare prefix with its trailing space.
    EXPECT_EQ(ui::ui_gadget_text(shared::PageTitleLabel), "Intervention: ");
    // The potential-intervention form keeps its average incident cost in different cells from the
    // two comparison tools, so the pair to read depends on the kind.
    CellPair averages = k == shared::RecordKindPotentialIntervention
                            ? potential::kAverageIncidentCost
                            : comparison::kAverageIncidentCost;
    EXPECT_EQ(Get(averages[kFirstColumn]), "0.00");
    EXPECT_EQ(Get(averages[kSecondColumn]), "0.00");
  }
}

// The shown group costs 100 x 20 + 20.25 x 30 = 2,607.50. Adding the 1,000.50 of group 3 gives a
// total of 3,608.00, so the totals must be summed over the table and not taken from the form
// alone.
TEST_F(Recalculation, LabourOfTheShownGroupReachesTheGroupTableAndTheTotals) {
  Use(shared::RecordKindBeforeAfter);
  // Written straight into the table and never shown on the form. The column index 0 here
  // corresponds to kFirstColumn on the form.
  Groups()[3][0][kGroupLabourCostField] = "1000.50";  // another group, entered earlier
  Groups()[3][0][kGroupHoursField] = "40";
  Set(kGroupName, "Fitters");
  Set(kRegularHours[kFirstColumn], "100");
  Set(kRegularWage[kFirstColumn], "20");
  Set(kOvertimeHours[kFirstColumn], "20.25");
  Set(kOvertimeWage[kFirstColumn], "30");
  Set(kWorkers[kSecondColumn], "7");
  Recalculate();
  EXPECT_EQ(Get(kGroupLabourCost[kFirstColumn]), "2,607.50");
  // The hours are 100 + 20.25 = 120.25, shown as a whole number; with the 40 of group 3 the total
  // becomes 160.
  EXPECT_EQ(Get(kGroupHours[kFirstColumn]), "120");
  // The form's group was stored under number 1 although the test set no number. The table holds
  // the cost without the thousands comma that the cell shows.
  EXPECT_EQ(Groups()[1][0][kGroupLabourCostField], "2607.50");
  EXPECT_EQ(Groups()[1][0][kGroupHoursField], "120");
  EXPECT_EQ(Groups()[1][0][kGroupNameField], "Fitters");
  // Workers were entered in the second column, so they land under column index 1 while the rest of
  // this group's checks use index 0.
  EXPECT_EQ(Groups()[1][1][kWorkersField], "7");
  EXPECT_EQ(Groups()[1][0][kOvertimeHoursField], "20.25");
  EXPECT_EQ(Get(kTotalLabourCost[kFirstColumn]), "3,608.00");
  EXPECT_EQ(Get(kTotalHours[kFirstColumn]), "160");
  EXPECT_EQ(Get(kSummaryLabourCosts[kFirstColumn]), "3,608.00");
}

// The group's own cost is worked out from the form, 10 x 10 = 100.00, but the totals come from the
// table. As the number points outside it, nothing is stored and the total stays at 0.00.
TEST_F(Recalculation, GroupNumbersOutsideTheTableLeaveItAlone) {
  Use(shared::RecordKindBeforeAfter);
  Set(kGroupNumber, "12");
  // The number is put out of range twice, 12 as the cell's text and -3 as its user value, so that
  // neither can select one of the groups 0 to 10.
  ui::ui_set_gadget_user_value(CellOf(kind, kGroupNumber), -3);
  Set(kRegularHours[kFirstColumn], "10");
  Set(kRegularWage[kFirstColumn], "10");
  Recalculate();
  EXPECT_EQ(Get(kGroupLabourCost[kFirstColumn]), "100.00");
  EXPECT_EQ(Get(kTotalLabourCost[kFirstColumn]), "0.00");
  for (int g = 0; g <= 10; ++g) EXPECT_EQ(Groups()[g][0][kGroupLabourCostField], "");
}

// The factor is second-column hours over first-column hours, 1,200 / 1,000 = 1.2, and it
// multiplies first-column money before the columns are compared. The unscaled average stays 5,000
// / 4 = 1,250.00.
TEST_F(Recalculation, BeforePeriodFiguresAreScaledToTheAfterPeriodHours) {
  Use(shared::RecordKindBeforeAfter);
  Set(kRegularHours[kFirstColumn], "1,000");
  Set(kRegularWage[kFirstColumn], "10");
  Set(kRegularHours[kSecondColumn], "1200");
  Set(comparison::kIncidentCost[kFirstColumn], "5,000.00");
  Set(comparison::kIncidentCount[kFirstColumn], "4");
  Set(kRecruitmentTrainingCosts[kFirstColumn], "100");
  Set(kOtherTurnoverCosts[kSecondColumn], "50");
  Set(comparison::kShortTermCostFirst, "100.00");
  Set(comparison::kShortTermCostSecond, "40.00");
  Set(comparison::kLongTermCostSecond, "10");
  // Claim costs are entered with a dollar sign, a thousands comma and a trailing space, and must
  // still be read as 1,000. No rating choice is made in this test, and the change is worked out
  // from these costs.
  Set(comparison::RateGroup(0).firstClaimsCost, "$1,000.00 ");
  Set(comparison::RateGroup(0).secondClaimsCost, "$2,000.00 ");
  Set(comparison::RateGroup(0).ratingFactor, "50");
  Recalculate();
  EXPECT_EQ(Get(comparison::kAverageIncidentCost[kFirstColumn]), "1,250.00");
  EXPECT_EQ(Get(kWorkHours[kFirstColumn]), "1,000");
  EXPECT_EQ(Get(kWorkHours[kSecondColumn]), "1,200");
  EXPECT_EQ(Get(comparison::kScaledWorkHours[kFirstColumn]), "1,200");
  // Labour before is 1,000 x 10 = 10,000, and times 1.2 it becomes 12,000.
  EXPECT_EQ(Get(comparison::kScaledLabourCosts[kFirstColumn]), "12,000.00");
  EXPECT_EQ(Get(kSummaryIncidentCosts[kFirstColumn]), "6,000.00");
  EXPECT_EQ(Get(kTurnoverChange), "-70.00");                  // 50 - 100 x 1.2
  EXPECT_EQ(Get(comparison::kCompensationChange), "400.00");  // (2000 - 1000 x 1.2) x 50%
  EXPECT_EQ(Get(comparison::kShortTermChange), "-80.00");     // 40 - 100 x 1.2
  // The first-column cost was left blank and counts as 0, so the change is the whole second-column
  // figure.
  EXPECT_EQ(Get(comparison::kLongTermChange), "10.00");
  EXPECT_EQ(Get(kSummaryCompensationChange), "400.00");
  EXPECT_EQ(Get(kSummaryShortTermChange), "-80.00");
  // No before-period hours: every scaled before figure becomes 0, nothing is divided by zero.
  Set(kRegularHours[kFirstColumn], "");
  Recalculate();
  EXPECT_EQ(Get(kSummaryIncidentCosts[kFirstColumn]), "0.00");
  // The before costs of 100 now scale to 0, which leaves the 50 of the second column.
  EXPECT_EQ(Get(kTurnoverChange), "50.00");
}

// Hours are blank in both columns, and here the incident cost counts in full: 2,234.40 - 1,000 =
// 1,234.40. The outer columns vary the benefits by 10% and leave the costs alone: 2,010.96 - 1,000
// gives $1,011 and 2,457.84 - 1,000 gives $1,458.
TEST_F(Recalculation, NetReturnPaybackAndRatioAcrossTheThreeColumns) {
  Use(shared::RecordKindBeforeAfter);
  Set(kEquipmentCosts[kCostAmount], "600");
  Set(kOtherExternalCosts[kCostAmount], "400");
  Set(comparison::kIncidentCost[kFirstColumn], "2,234.40");
  Recalculate();
  EXPECT_EQ(Get(kTotalInterventionCosts), "1,000.00");
  EXPECT_EQ(Get(kSummaryInterventionCosts), "1,000.00");
  EXPECT_EQ(Three(kNetReturnResults), "$1,011 | $1,234 | $1,458");
  // Payback is cost over benefits times the period in months of 30 days. For the middle value, 365
  // / 30 = 12.17 months and 12.17 x 1,000 / 2,234 = 5.45; a calendar year of 12 months would give
  // 5.37.
  EXPECT_EQ(Three(kPaybackResults), "6.05 months | 5.45 months | 4.95 months");
  EXPECT_EQ(Three(kBenefitCostResults), "2.01 | 2.23 | 2.46");

  Set(comparison::kIncidentCost[kFirstColumn], "2000");
  Recalculate();
  EXPECT_EQ(Get(kPaybackPeriod), "6.08 months");

  // A calculated net return of 0: no payback and no ratio in any column.
  Set(comparison::kIncidentCost[kFirstColumn], "1000");
  Recalculate();
  // The outer columns have net returns of their own, -100 and 100, yet their payback and ratio are
  // blanked too, because the middle column decides for the whole row.
  EXPECT_EQ(Three(kNetReturnResults), "$-100 | $0 | $100");
  EXPECT_EQ(Three(kPaybackResults), "0.00 months | 0.00 months | 0.00 months");
  EXPECT_EQ(Three(kBenefitCostResults), "0.00 | 0.00 | 0.00");

  Set(comparison::kIncidentCost[kFirstColumn], "");
  Set(kEquipmentCosts[kCostAmount], "1,234.40");
  Set(kOtherExternalCosts[kCostAmount], "");
  Recalculate();
  // The minus sign stands after the dollar sign, and cents are rounded away.
  EXPECT_EQ(Get(kNetReturn), "$-1,234");
  Set(kEquipmentCosts[kCostAmount], "1000");
  Recalculate();
  EXPECT_EQ(Get(kNetReturn), "$-1,000");
  EXPECT_EQ(Get(kPaybackPeriod), "0.00 months");  // the benefits are 0
  EXPECT_EQ(Get(kBenefitCostRatio), "0.00");

  // A ratio just below zero rounds to a zero without a sign.
  Set(comparison::kIncidentCost[kSecondColumn], "1");
  Recalculate();
  // A cost of 1 in the second column makes the benefits -1, so the three net returns are -1,000.9,
  // -1,001 and -1,001.1, which round alike. The ratio is about -0.001, which would print as -0.00
  // if the sign were kept.
  EXPECT_EQ(Three(kNetReturnResults), "$-1,001 | $-1,001 | $-1,001");
  EXPECT_EQ(Three(kBenefitCostResults), "0.00 | 0.00 | 0.00");
}

// State 1 compares premiums adjusted for claim counts, and counts are first brought to 36 months.
// Over 12 months, 4 claims become 4 x 36 / 12 = 12.
TEST_F(Recalculation, ExperienceRatingChoicesOfTheBeforeAndAfterTool) {
  Use(shared::RecordKindBeforeAfter);
  SetPeriod(1, 2009, 1, 1, 2009, 12, 26);  // 360 days, 12 months of 30 days
  SetPeriod(2, 2010, 1, 1, 2010, 12, 26);
  ui::ui_set_gadget_state(CellOf(kind, kExperienceRatingProgram), 1);
  Set(comparison::kAveragePremium, "12,000");
  Set(comparison::kClaimsOver500[kFirstColumn],
      "4 ");  // scaled to 12 claims: outside 0 to 6, rate 0.5
  Set(comparison::kClaimsOver500[kSecondColumn], "0 ");
  Recalculate();
  EXPECT_EQ(Get(kPeriodLength[kFirstColumn]), "360");
  // In money this is 11,160 - 18,000: no claims earn the 7% rebate of the 10,000 to 14,999 band,
  // and 12 claims bring the 50% surcharge.
  EXPECT_EQ(Get(comparison::kCompensationChange), "-6,840.00");  // 12000 x 0.93 - 12000 x 1.5
  EXPECT_EQ(Get(kSummaryCompensationChange), "-6,840.00");

  ui::ui_set_gadget_state(CellOf(kind, kExperienceRatingProgram), 2);
  Recalculate();
  EXPECT_EQ(Get(comparison::kCompensationChange), "0.00");
  EXPECT_EQ(Get(kSummaryCompensationChange), "0.00");
  ui::ui_set_gadget_state(CellOf(kind, kExperienceRatingProgram), -1);
  // A leftover figure is planted because the cell already shows 0.00 from the step before. With no
  // choice selected, the recalculation has to overwrite it.
  Set(comparison::kCompensationChange, "5.00");
  Recalculate();
  EXPECT_EQ(Get(comparison::kCompensationChange), "0.00");
}

// The first pair of pickers sets the length of both columns: one day, although the second pair
// spans eight years.
TEST_F(Recalculation, ConcurrentGroupsShareOnePeriodAndShowLabourInRow24) {
  Use(shared::RecordKindConcurrentGroups);
  SetPeriod(1, 2010, 5, 5, 2010, 5, 5);
  SetPeriod(2, 2001, 1, 1, 2009, 1, 1);  // the hidden pickers count for nothing
  Set(kRegularHours[kSecondColumn], "1000");
  Set(kRegularWage[kSecondColumn], "10");
  Set(kProductivityChangePercent, "5");
  Recalculate();
  EXPECT_EQ(Get(kPeriodLength[kFirstColumn]), "1");
  EXPECT_EQ(Get(kPeriodLength[kSecondColumn]), "1");
  EXPECT_EQ(Get(kProductivityValue), "500.00");
  // The 5% productivity gain on 10,000 is worth 500, and this cell takes it off, while the summary
  // cell below keeps the full labour cost.
  EXPECT_EQ(Get(comparison::kScaledLabourCosts[kSecondColumn]), "9,500.00");
  EXPECT_EQ(Get(concurrent::kSummaryLabourCosts[kSecondColumn]), "10,000.00");
  EXPECT_EQ(Get(concurrent::kSummaryLabourCosts[kFirstColumn]), "0.00");
  // This tool's labour costs go to its own summary cells, so the ones the other tools use must
  // stay empty.
  EXPECT_EQ(Get(kSummaryLabourCosts[kSecondColumn]), "");
}

// At 36 months no time scaling is needed, which leaves the hours ratio 1,500 / 1,000 as the one
// factor at work. The result is 12,000 x 1.05 - 12,000 x 1.11 = -720.00.
TEST_F(Recalculation, ConcurrentGroupsMeritCountsUseTheHoursRatio) {
  Use(shared::RecordKindConcurrentGroups);
  SetPeriod(1, 2008, 1, 1, 2010, 12, 15);  // 1,080 days: 36 months
  Set(kRegularHours[kFirstColumn], "1000");
  Set(kRegularHours[kSecondColumn], "1500");
  ui::ui_set_gadget_state(CellOf(kind, kExperienceRatingProgram), 1);
  Set(comparison::kAveragePremium, "12000");
  Set(comparison::kClaimsOver500[kFirstColumn], "2 ");   // becomes 3 at R = 1.5: rate 0.11
  Set(comparison::kClaimsOver500[kSecondColumn], "2 ");  // stays 2: rate 0.05
  Recalculate();
  EXPECT_EQ(Get(kPeriodLength[kSecondColumn]), "1,080");
  EXPECT_EQ(Get(comparison::kCompensationChange), "-720.00");

  // One claim each over 365 days scales to 2.95..., truncated to 2 in both: no change.
  SetPeriod(1, 2010, 1, 1, 2010, 12, 31);
  // Equal hours bring the ratio back to 1. At 1.5 the first column's claim would scale to about
  // 4.4, truncate to 4 and no longer match the second column.
  Set(kRegularHours[kSecondColumn], "1000");
  Set(comparison::kClaimsOver500[kFirstColumn], "1");
  Set(comparison::kClaimsOver500[kSecondColumn], "1");
  Recalculate();
  EXPECT_EQ(Get(comparison::kCompensationChange), "0.00");
}

// Under MRP each first-column count, over $500 and over $5000 alike, is brought to the second
// column's hours (R = 1,250 / 1,000) and then, like the second column's, to 36 months. Each case
// leaves one count in each column at a value that truncates differently when a factor is lost.
TEST_F(Recalculation, MeritCountsOfBothColumnsAreBroughtToTheSecondColumnsHours) {
  struct Case {
    int kind;
    int firstEnd[3], secondEnd[3];  // periods from 1 January 2009 and 2010
    // In the order they are entered below: first column over $500, first column over $5000, second
    // column over $500, second column over $5000. The last member is the expected compensation
    // change as text.
    const char *k1, *k2, *k3, *k4, *change;
  };
  const int ba = shared::RecordKindBeforeAfter, cg = shared::RecordKindConcurrentGroups;
  const Case cases[] = {
      // 360 and 720 days: 12 and 24 months, so q = 2, w = 0.625, s = 1.5. 3 x 1.875 = 5.625
      // claims before (rate 0.22) against 3 x 1.5 = 4.5 after (0.11).
      {ba, {2009, 12, 26}, {2011, 12, 21}, "3 ", "0 ", "3 ", "0 ", "-2,750.00"},
      // The same counts over $5000: add-ons 0.5 before and 0.4 after, on the rate -0.1.
      {ba, {2009, 12, 26}, {2011, 12, 21}, "0 ", "3 ", "0 ", "3 ", "-2,500.00"},
      // One period of 540 days: 18 months, s = 2, the first column's counts x 1.25 x 2.
      {cg, {2011, 6, 24}, {}, "2 ", "0 ", "2 ", "0 ", "-2,750.00"},
      {cg, {2011, 6, 24}, {}, "0 ", "2 ", "0 ", "1 ", "-7,500.00"},
  };
  // Each result is the premium times the difference of two rates. In the first case 5.625 and 4.5
  // truncate to 5 and 4, so 25,000 x (0.11 - 0.22) = -2,750. In the last, 2 and 1 large claims
  // become 5 and 2, with add-ons 0.5 and 0.2, so 25,000 x (0.1 - 0.4) = -7,500.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.k1) + c.k2 + c.k3 + c.k4);
    Use(c.kind);
    int firstYear = c.kind == ba ? 2009 : 2010;
    SetPeriod(1, firstYear, 1, 1, c.firstEnd[0], c.firstEnd[1], c.firstEnd[2]);
    // The concurrent cases leave secondEnd as zeros, which is no date, so the second pickers are
    // set for the before-and-after tool alone.
    if (c.kind == ba) SetPeriod(2, 2010, 1, 1, c.secondEnd[0], c.secondEnd[1], c.secondEnd[2]);
    Set(kRegularHours[kFirstColumn], "1000");
    Set(kRegularHours[kSecondColumn], "1250");
    ui::ui_set_gadget_state(CellOf(kind, kExperienceRatingProgram), 1);
    Set(comparison::kAveragePremium,
        "25,000");  // the last band: -0.1, -0.05, 0, 0.05, 0.11, 0.22, 0.35
    Set(comparison::kClaimsOver500[kFirstColumn], c.k1);
    Set(comparison::kClaimsOver5000[kFirstColumn], c.k2);
    Set(comparison::kClaimsOver500[kSecondColumn], c.k3);
    Set(comparison::kClaimsOver5000[kSecondColumn], c.k4);
    Recalculate();
    EXPECT_EQ(Get(comparison::kCompensationChange), c.change);
  }
}

// Rounding is the main point here. The five estimates of 0.4 add up to 2.0, but each is rounded
// before the sum, so the count is 0. The cost uses the unrounded figures, 5 x 0.4 x 100 = 200.00,
// and the average falls back to 0.00 because its divisor is that count of 0.
TEST_F(Recalculation, PotentialStudyPeriodLabourAndIncidentEstimates) {
  Use(shared::RecordKindPotentialIntervention);
  SetPeriod(1, 2010, 3, 5, 2010, 3, 4);  // end before start: 0 days, still no division by 0
  Set(kRegularHours[kFirstColumn], "1000");
  Set(kRegularWage[kFirstColumn], "20");
  Set(kOvertimeHours[kFirstColumn], "10");
  Set(kOvertimeWage[kFirstColumn], "30");
  ui::ui_set_gadget_state(CellOf(kind, kExperienceRatingProgram), 1);
  Set(potential::kClaimsOver500[kFirstColumn], "3 ");
  for (const potential::IncidentEstimate& type : potential::kIncidentEstimates) {
    Set(type.estimatedCount, "0.4");
    Set(type.estimatedAverage, "100");
  }
  Recalculate();
  EXPECT_EQ(Get(kPeriodLength[kFirstColumn]), "0");
  EXPECT_EQ(Get(kPeriodLength[kSecondColumn]), "0");
  EXPECT_EQ(Get(kGroupLabourCost[kFirstColumn]), "20,300.00");
  EXPECT_EQ(Get(kGroupHours[kFirstColumn]), "1,010");
  EXPECT_EQ(Groups()[1][0][kGroupLabourCostField], "20300.00");
  EXPECT_EQ(Groups()[1][0][kGroupHoursField], "1010");
  EXPECT_EQ(Get(potential::kIncidentCount[kSecondColumn]), "0");
  EXPECT_EQ(Get(potential::kIncidentCost[kSecondColumn]), "200.00");
  EXPECT_EQ(Get(potential::kAverageIncidentCost[kSecondColumn]), "0.00");
  // The count of lost-time incidents is carried over as entered, without the rounding used for the
  // total.
  EXPECT_EQ(Get(kLostTimeCount[kSecondColumn]), "0.4");
  EXPECT_EQ(Get(kSummaryIncidentCosts[kSecondColumn]), "200.00");
  // The period is 0 days, so scaling claims to 36 months has no usable divisor. The check asks for
  // a formatted number and leaves its amount open.
  EXPECT_NE(Get(potential::kCompensationChange).find('.'), std::string::npos);

  SetPeriod(1, 2010, 3, 5, 2010, 3, 5);
  // Halves round to even: 0.5 becomes 0 and 1.5 becomes 2, giving a count of 2, where rounding
  // halves up would give 3. The cost of 50 + 150 over 2 incidents averages 100.00.
  Set(potential::kLostTime.estimatedCount, "0.5");
  Set(potential::kNoLostTime.estimatedCount, "1.5");
  for (const potential::IncidentEstimate& type :
       {potential::kSicknessAbsences, potential::kNearMisses, potential::kOtherIncidents})
    Set(type.estimatedCount, "");
  Recalculate();
  EXPECT_EQ(Get(kPeriodLength[kSecondColumn]), "1");
  EXPECT_EQ(Get(potential::kIncidentCount[kSecondColumn]), "2");
  EXPECT_EQ(Get(potential::kAverageIncidentCost[kSecondColumn]), "100.00");
  // Rounded one by one, 1.5 and 1 give 2 + 1 = 3. Adding first would give 2.5, which rounds to
  // even as 2.
  Set(potential::kLostTime.estimatedCount, "1.5");
  Set(potential::kNoLostTime.estimatedCount, "1");
  Recalculate();
  EXPECT_EQ(Get(potential::kIncidentCount[kSecondColumn]), "3");
}

// Savings are percentages of the first column's costs and appear as negative changes: 20% of 1,000
// + 500 is -300.00. Claims of 10,000 at a factor of 50% cost 5,000, and 10% of that is -500.00.
TEST_F(Recalculation, PotentialTurnoverInsuranceAndDisability) {
  Use(shared::RecordKindPotentialIntervention);
  Set(kRecruitmentTrainingCosts[kFirstColumn], "1000");
  Set(kOtherTurnoverCosts[kFirstColumn], "500");
  Set(potential::kTurnoverSavingsPercent, "20");
  Set(potential::RateGroup(0).firstClaimsCost, "$10,000.00 ");
  Set(potential::RateGroup(0).ratingFactor, "50");
  Set(potential::kCompensationChangePercent, "10");
  Set(potential::kShortTermCost, "$2,000.00");
  Set(potential::kShortTermReductionPercent, "25");
  Recalculate();
  EXPECT_EQ(Get(kTurnoverChange), "-300.00");
  EXPECT_EQ(Get(potential::kExistingCompensationCosts), "5,000.00");
  EXPECT_EQ(Get(potential::kCompensationChange), "-500.00");
  EXPECT_EQ(Get(potential::kShortTermChange), "-500.00");
  EXPECT_EQ(Get(potential::kLongTermChange), "0.00");
  EXPECT_EQ(Get(kSummaryTurnoverChange), "-300.00");

  Set(potential::kTurnoverSavingsPercent, "0");
  ui::ui_set_gadget_state(CellOf(kind, kExperienceRatingProgram), 1);
  Set(potential::kAveragePremium, "1234.56");
  Set(potential::kClaimsOver500[kFirstColumn], "1 ");
  Recalculate();
  EXPECT_EQ(Get(kTurnoverChange), "0.00");
  // One claim over 365 days scales to about 2.96 and truncates to 2, a rate of 0.08, against -0.05
  // for no claims in the second column. The change is 1,234.56 x (0.95 - 1.08) = -160.49.
  EXPECT_EQ(Get(potential::kCompensationChange), "-160.49");
  EXPECT_EQ(Get(potential::kExistingCompensationCosts), "5,000.00");  // written under CER only

  ui::ui_set_gadget_state(CellOf(kind, kExperienceRatingProgram), 2);
  Recalculate();
  EXPECT_EQ(Get(potential::kCompensationChange), "0.00");
  EXPECT_EQ(Get(kSummaryCompensationChange), "0.00");
}

// A zero saving from a negative percentage, and hour totals that round to zero from below, are
// written without a minus sign.
TEST_F(Recalculation, ZerosFromNegativeInputsCarryNoMinusSign) {
  // The potential-intervention kind must stay last in this list: the loop leaves its form built,
  // and the steps after the loop write to that form's cells.
  for (int k : {shared::RecordKindBeforeAfter, shared::RecordKindPotentialIntervention}) {
    SCOPED_TRACE(k);
    Use(k);
    Set(kRegularHours[kFirstColumn], "-0.3");
    Set(kRegularHours[kSecondColumn], "-0.4");
    Recalculate();
    EXPECT_EQ(Get(kWorkHours[kFirstColumn]), "0");
    EXPECT_EQ(Get(kWorkHours[kSecondColumn]), "0");
    if (k == shared::RecordKindBeforeAfter) {
      EXPECT_EQ(Get(comparison::kScaledWorkHours[kFirstColumn]), "0");
    }
  }
  // The costs behind these percentages are blank, and in floating point zero times a negative
  // number is a negative zero, which would print as -0.00.
  Set(potential::kTurnoverSavingsPercent, "-20");
  Set(potential::kCompensationChangePercent, "-10");
  Set(potential::kShortTermReductionPercent, "-5");
  Set(potential::kLongTermReductionPercent, "-5");
  Recalculate();
  EXPECT_EQ(Get(kTurnoverChange), "0.00");
  EXPECT_EQ(Get(potential::kCompensationChange), "0.00");
  EXPECT_EQ(Get(potential::kShortTermChange), "0.00");
  EXPECT_EQ(Get(potential::kLongTermChange), "0.00");
}

// Labour is the same in both columns and productivity is unchanged, so the 15,000 of incident
// costs is the whole benefit. Against costs of 10,000 it gives 13,500, 15,000 and 16,500 less
// 10,000 across the row, and a middle payback of 365 / 30 x 10,000 / 15,000 = 8.11 months.
TEST_F(Recalculation, PotentialSummaryReturns) {
  Use(shared::RecordKindPotentialIntervention);
  Set(kEquipmentCosts[kCostAmount], "10,000");
  Set(potential::kIncidentCost[kFirstColumn], "15,000.00");
  Set(potential::kIncidentCount[kFirstColumn], "3");
  Set(kRegularHours[kFirstColumn], "100");
  Set(kRegularWage[kFirstColumn], "10");
  Set(kRegularHours[kSecondColumn], "100");
  Set(kRegularWage[kSecondColumn], "10");
  Set(kProductivityChangePercent, "0");
  Recalculate();
  EXPECT_EQ(Get(potential::kAverageIncidentCost[kFirstColumn]), "5,000.00");
  EXPECT_EQ(Get(kSummaryLabourCosts[kFirstColumn]), "1,000.00");
  EXPECT_EQ(Get(kSummaryLabourCosts[kSecondColumn]), "1,000.00");
  EXPECT_EQ(Three(kNetReturnResults), "$3,500 | $5,000 | $6,500");
  EXPECT_EQ(Three(kPaybackResults), "9.01 months | 8.11 months | 7.37 months");
  EXPECT_EQ(Three(kBenefitCostResults), "1.35 | 1.50 | 1.65");
}

// The compensation change shows -101.50 for a saving of 101.497, and Step 8 takes it so: the
// net return crosses the half dollar to $102, with the payback and ratio that go with it.
TEST_F(Recalculation, PotentialSummaryTakesTheCompensationChangeAsShown) {
  Use(shared::RecordKindPotentialIntervention);
  Set(kEquipmentCosts[kCostAmount], "10");
  Set(potential::kIncidentCost[kFirstColumn], "10.00");
  Set(potential::kIncidentCount[kFirstColumn], "1");
  ui::ui_set_gadget_state(CellOf(kind, kExperienceRatingProgram), 0);
  // The rate group with index 2 is filled and the others are left blank, so the claim costs must
  // be summed beyond the first group. One percent of 10,149.70 is the 101.497 described above.
  Set(potential::RateGroup(2).firstClaimsCost, "$10,149.70 ");
  Set(potential::RateGroup(2).ratingFactor, "100");
  Set(potential::kCompensationChangePercent, "1");
  Recalculate();
  EXPECT_EQ(Get(potential::kExistingCompensationCosts), "10,149.70");
  EXPECT_EQ(Get(potential::kCompensationChange), "-101.50");
  EXPECT_EQ(Get(kSummaryCompensationChange), "-101.50");
  // The middle benefit is 10 + 101.50 = 111.50, and less the cost of 10 it is 101.50, shown as
  // $102. The unrounded change would give 101.497 and show $101.
  EXPECT_EQ(Three(kNetReturnResults), "$90 | $102 | $113");
  EXPECT_EQ(Three(kPaybackResults), "1.22 months | 1.09 months | 0.99 months");
  // Payback and ratio start from the whole-dollar net return with the cost added back: (90 + 10) /
  // 10 = 10.00 and (102 + 10) / 10 = 11.20. Unrounded benefits would give 11.15 in the middle
  // column.
  EXPECT_EQ(Three(kBenefitCostResults), "10.00 | 11.20 | 12.30");
}

// A record holder containing a lone line break marks the record as an example and changes the
// title's prefix; with 17 in it the plain prefix returns.
TEST_F(Recalculation, TitleAndStatusLines) {
  Use(shared::RecordKindPotentialIntervention);
  ui::ui_set_gadget_text(CellOf(kind, kRecordHolder), "\n");
  Set(kInterventionName, "Lift Study");
  // Both status lines are made visible first, so that finding them hidden afterwards proves the
  // recalculation hid them.
  ui::ui_set_gadget_hidden(CellOf(kind, kLoadedCaption), 0);
  ui::ui_set_gadget_hidden(CellOf(kind, kRetrievalStatus), 0);
  Recalculate();
  EXPECT_EQ(ui::ui_gadget_text(shared::PageTitleLabel), "Example Intervention: Lift Study");
  EXPECT_EQ(ui::ui_gadget_hidden(CellOf(kind, kLoadedCaption)), 1);
  EXPECT_EQ(ui::ui_gadget_hidden(CellOf(kind, kRetrievalStatus)), 1);
  ui::ui_set_gadget_text(CellOf(kind, kRecordHolder), "17");
  Recalculate();
  EXPECT_EQ(ui::ui_gadget_text(shared::PageTitleLabel), "Intervention: Lift Study");
}

TEST_F(Recalculation, TheFocusedFieldIsScrolledIntoView) {
  Use(shared::RecordKindBeforeAfter);
  ui::ui_use_window(shared::MainWindow);
  int area = ui::ui_create_scroll_area(-1, 620, 0, 300, 100, 280, 600, 10, 0);
  // The field sits in a container inside the scroll area, so its position has to be worked out
  // through a nested parent and not from the area directly.
  int inner = ui::ui_create_container(-1, 0, 0, 280, 600, 0);
  int field = ui::ui_create_edit_field(-1, 10, 120, 100, 20, "", 0);
  // Two pops match the two parents opened above, the container and the scroll area, so later
  // gadgets are not created inside them.
  ui::ui_pop_parent();
  ui::ui_pop_parent();
  driver::Focus(field);
  // Scrolled back after the focus came: the recalculation brings the field into view again.
  ui::ui_set_gadget_attribute(area, ui::kAttrScrollY, 0);
  // Both rectangles are measured with the area at scroll position 0, before the recalculation
  // moves the field. The expected scroll is the distance by which the field's lower edge passes
  // the area's, plus a margin of 15.
  ui::Rect f = ui::ui_gadget_screen_rect(field), a = ui::ui_gadget_screen_rect(area);
  int expected = (f.y + f.height) - (a.y + a.height) + 15;
  // Confirms that the field really starts below the visible part; otherwise no scrolling would be
  // needed and the final check would prove nothing.
  ASSERT_GT(expected, 15);
  Recalculate();
  EXPECT_EQ(ui::ui_gadget_attribute(area, ui::kAttrScrollY), expected);
  (void)inner;
}

}  // namespace

namespace {

// Before a tool's pages exist every cell is gadget 0, the hidden empty label: recalculating and
// retrieving must leave it empty, or every later read of an unbuilt cell would see its text.
TEST(RecalculationBeforeThePages, LeavesTheEmptyLabelEmpty) {
  // Uses a session of its own and not the fixture, and builds no form, so the calls below run with
  // their cells still unbuilt.
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  analysis::RecalculateBeforeAfterRecord();
  analysis::RecalculateConcurrentGroupsRecord();
  analysis::RecalculatePotentialInterventionRecord();
  analysis::RetrieveBeforeAfterIncidents(analysis::kRetrieveButton);
  analysis::RetrieveConcurrentGroupsIncidents(analysis::kRetrieveButton);
  analysis::RetrievePotentialInterventionIncidents(analysis::kRetrieveButton);
  EXPECT_EQ(ui::ui_gadget_text(shared::GadgetZero), "");
  // The group table is checked as well, since text read from or written to gadget 0 could
  // otherwise end up stored in group 1.
  EXPECT_EQ(shared::ToolStates[shared::RecordKindBeforeAfter].groups[1][0][10], "");
}

}  // namespace
