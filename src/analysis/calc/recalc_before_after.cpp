// The before and after recalculation, which the concurrent groups tool shares: the comparison's
// inputs read from the tool's cells, its arithmetic (arithmetic_comparison.cpp), and its results
// written back.
#include "analysis/calc/analysis_calc.h"
#include "shared/globals.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

namespace {

using namespace comparison;

// Gathers every input before anything is computed, so the arithmetic never touches a cell. It is
// not a pure read: ReadLabour first stores the shown group's typed inputs in the group table, so
// `groups` changes here too.
ComparisonInputs ReadComparison(GadgetTable& cells, GroupTable& groups) {
  ComparisonInputs in;
  for (int c = kFirstColumn; c <= kSecondColumn; ++c) {
    in.periodStart[c] = shared::DatePickerParts(At(cells, kPeriodStart[c]));
    in.periodEnd[c] = shared::DatePickerParts(At(cells, kPeriodEnd[c]));
  }
  in.labour = ReadLabour(cells, groups);
  ReadColumns(cells, kIncidentCount, in.incidentCount);
  ReadColumns(cells, kIncidentCost, in.incidentCost);
  // The first column's incident cost is read twice. The plain number above goes into the average
  // cost per incident, while this money reading is what the hours ratio scales for the summary.
  // The second column needs no money reading, since the summary takes its cost as it stands.
  in.firstIncidentCostAsMoney = MoneyOf(At(cells, kIncidentCost[kFirstColumn]));
  ReadInterventionCosts(cells, in.interventionCosts);
  in.productivityChangePercent = NumberOf(At(cells, kProductivityChangePercent));
  ReadColumns(cells, kRecruitmentTrainingCosts, in.recruitmentTrainingCosts);
  ReadColumns(cells, kOtherTurnoverCosts, in.otherTurnoverCosts);
  // The selected index itself is the choice: 0 is kCer, 1 is kMrp, and any other index leaves the
  // compensation change at 0.
  in.experienceRating = ui::ui_gadget_state(At(cells, kExperienceRatingProgram));
  for (int i = 0; i < kRateGroupRows; ++i) {
    RateGroupCells row = RateGroup(i);
    // The leading 0 fills the unused entry 0 of claimsCost, so that the two costs land in entries
    // 1 and 2 where the arithmetic looks for them.
    in.rateGroups[i] = {
        {0, MoneyOf(At(cells, row.firstClaimsCost)), MoneyOf(At(cells, row.secondClaimsCost))},
        NumberOf(At(cells, row.ratingFactor))};
  }
  ReadColumns(cells, kClaimsOver500, in.claimsOver500);
  ReadColumns(cells, kClaimsOver5000, in.claimsOver5000);
  in.averagePremium = NumberOf(At(cells, kAveragePremium));
  in.shortTermCost[kFirstColumn] = NumberOf(At(cells, kShortTermCostFirst));
  in.shortTermCost[kSecondColumn] = NumberOf(At(cells, kShortTermCostSecond));
  in.longTermCost[kFirstColumn] = NumberOf(At(cells, kLongTermCostFirst));
  in.longTermCost[kSecondColumn] = NumberOf(At(cells, kLongTermCostSecond));
  return in;
}

// Fills the summary partly from `out` and partly by copying the text of cells that earlier steps
// show. The copied cells must therefore already hold this run's results, or the summary would
// repeat those of the run before.
void WriteSummaryComparison(GadgetTable& cells, const ComparisonResults& out, bool onePeriod) {
  constexpr int first = kFirstColumn, second = kSecondColumn;
  if (!onePeriod) {
    WriteIfChanged(At(cells, kSummaryLabourCosts[first]),
                   CopiedText(At(cells, kTotalLabourCost[first])));
    WriteIfChanged(At(cells, kSummaryLabourCosts[second]),
                   CopiedText(At(cells, kTotalLabourCost[second])));
  }
  const LabourResults& labour = out.labour;
  WriteIfChanged(At(cells, kWorkHours[first]), RoundedIntegerText(labour.workHours[first]));
  WriteIfChanged(At(cells, kWorkHours[second]), RoundedIntegerText(labour.workHours[second]));
  // Both scaled columns show the second column's hours, because scaling by the hours ratio brings
  // the first column to exactly that figure. With 1,000 and 1,200 hours the ratio is 1.2 and both
  // cells show 1,200.
  WriteIfChanged(At(cells, kScaledWorkHours[first]), RoundedIntegerText(labour.workHours[second]));
  WriteIfChanged(At(cells, kScaledWorkHours[second]), RoundedIntegerText(labour.workHours[second]));
  WriteIfChanged(At(cells, kScaledLabourCosts[second]),
                 TwoDecimalText(out.scaledLabourCosts[second]));
  WriteIfChanged(At(cells, kScaledLabourCosts[first]),
                 TwoDecimalText(out.scaledLabourCosts[first]));
  // With one period the unscaled labour costs go to the concurrent tool's own pair of cells, and
  // the pair written at the top is left alone.
  if (onePeriod) {
    WriteIfChanged(At(cells, concurrent::kSummaryLabourCosts[second]),
                   TwoDecimalText(out.unscaledLabourCosts[second]));
    WriteIfChanged(At(cells, concurrent::kSummaryLabourCosts[first]),
                   TwoDecimalText(out.unscaledLabourCosts[first]));
  }
  WriteIfChanged(At(cells, kSummaryIncidentCosts[first]),
                 TwoDecimalText(out.scaledFirstIncidentCosts));
  // The text is copied instead of formatted from a number, which agrees with the arithmetic, where
  // this cost also enters the returns without being read back from two decimals.
  WriteIfChanged(At(cells, kSummaryIncidentCosts[second]),
                 CopiedText(At(cells, kIncidentCost[second])));
  CopyCostsAndChanges(cells, {kCompensationChange, kShortTermChange, kLongTermChange});
}

// Every result into its cell, in the order the steps show them.
void WriteComparison(GadgetTable& cells, GroupTable& groups, const ComparisonInputs& in,
                     const ComparisonResults& out, bool onePeriod) {
  for (int c = kFirstColumn; c <= kSecondColumn; ++c)
    WriteIfChanged(At(cells, kPeriodLength[c]), IntegerText(out.periodDays[c]));
  // Besides its cells this updates the shown group's entry in the group table. It has to run
  // before the summary, which copies the total labour costs from the cells written here.
  WriteLabour(cells, groups, in.labour.shownGroup, out.labour);
  for (int c = kFirstColumn; c <= kSecondColumn; ++c)
    WriteIfChanged(At(cells, kAverageIncidentCost[c]), TwoDecimalText(out.averageIncidentCost[c]));
  WriteIfChanged(At(cells, kTotalInterventionCosts), TwoDecimalText(out.interventionCosts));
  WriteIfChanged(At(cells, kProductivityValue), TwoDecimalText(out.productivityValue));
  WriteIfChanged(At(cells, kTurnoverChange), TwoDecimalText(out.turnoverChange));
  WriteIfChanged(At(cells, kCompensationChange), TwoDecimalText(out.compensationChange));
  WriteIfChanged(At(cells, kShortTermChange), TwoDecimalText(out.shortTermChange));
  WriteIfChanged(At(cells, kLongTermChange), TwoDecimalText(out.longTermChange));
  // Comes after the cost and change cells above, because it copies their text into the summary.
  WriteSummaryComparison(cells, out, onePeriod);
  WriteSummaryReturns(cells, out.returns);
}

}  // namespace

// The order is fixed: read all, compute all, then write all. Writing a result before the reading
// is done could feed it back into the same run as an input.
void RecalculateComparison(GadgetTable& cells, GroupTable& groups, bool onePeriod) {
  ComparisonInputs in = ReadComparison(cells, groups);
  ComparisonResults out = ComputeComparison(in, onePeriod);
  WriteComparison(cells, groups, in, out, onePeriod);
  // The 0 says there is no separate Step 3 scroll bar, so a focused field is brought into view
  // through its scroll area's own position.
  FinishRecalculation(cells, 0);
}

void RecalculateBeforeAfterRecord() {
  RecalculateComparison(shared::ToolStates[shared::RecordKindBeforeAfter].gadgets,
                        shared::ToolStates[shared::RecordKindBeforeAfter].groups, false);
}

}  // namespace analysis
