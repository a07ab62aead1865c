// The before and after recalculation, which the concurrent groups tool shares: the first column
// (before period, non-intervention department) is scaled by the hours ratio to the second.
#include <cmath>

#include "analysis/calc/analysis_calc.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

namespace {

// Second-column hours over first-column hours; equal hours (none included) give 1, and no
// first-column hours give 0, so that nothing is divided by zero.
double HoursRatio(double firstHours, double secondHours) {
  if (secondHours == firstHours) return 1;
  if (firstHours == 0) return 0;
  return secondHours / firstHours;
}

void WritePeriodLengths(GadgetTable& cells, bool onePeriod) {
  for (int c = kFirstColumn; c <= kSecondColumn; ++c) {
    int source = onePeriod ? kFirstColumn : c;
    int64_t days = PeriodDays(At(cells, kPeriodStart[source]), At(cells, kPeriodEnd[source]));
    WriteIfChanged(At(cells, kPeriodLength[c]), IntegerText(days));
  }
}

void WriteAverageIncidentCosts(GadgetTable& cells) {
  for (int c = kFirstColumn; c <= kSecondColumn; ++c) {
    int32_t count = RoundToCount(NumberOf(At(cells, comparison::kIncidentCount[c])));
    double total = NumberOf(At(cells, comparison::kIncidentCost[c]));
    // A total without incidents cannot come from the retrieval; it shows no average either.
    std::string average = "0.00";
    if (total != 0 && count != 0) average = TwoDecimalText(total / count);
    WriteIfChanged(At(cells, comparison::kAverageIncidentCost[c]), average);
  }
}

double BothTurnoverCosts(GadgetTable& cells, int column) {
  return NumberOf(At(cells, kRecruitmentTrainingCosts[column])) +
         NumberOf(At(cells, kOtherTurnoverCosts[column]));
}

void WriteTurnoverChange(GadgetTable& cells, double ratio) {
  double after = BothTurnoverCosts(cells, kSecondColumn);
  double before = BothTurnoverCosts(cells, kFirstColumn);
  WriteIfChanged(At(cells, kTurnoverChange), TwoDecimalText(after - before * ratio));
}

double RatedClaimsChange(GadgetTable& cells, double ratio) {
  double change = 0;
  for (int i = 0; i < kRateGroupCount; ++i) {
    RateGroupCells group = comparison::RateGroup(i);
    change += (MoneyOf(At(cells, group.secondClaimsCost)) -
               MoneyOf(At(cells, group.firstClaimsCost)) * ratio) *
              NumberOf(At(cells, group.ratingFactor)) * 0.01;
  }
  return change;
}

// Both columns' claim counts brought to the second column's hours and then to 36 months.
double MeritPremiumChange(GadgetTable& cells, double firstHours, double secondHours) {
  auto count = [&cells](CellName claims) { return RoundToCount(NumberOf(At(cells, claims))); };
  using comparison::kClaimsOver500, comparison::kClaimsOver5000;
  int32_t k1 = count(kClaimsOver500[kFirstColumn]), k2 = count(kClaimsOver5000[kFirstColumn]);
  int32_t k3 = count(kClaimsOver500[kSecondColumn]), k4 = count(kClaimsOver5000[kSecondColumn]);
  double monthsBefore = NumberOf(At(cells, kPeriodLength[kFirstColumn])) / 30;
  double monthsAfter = NumberOf(At(cells, kPeriodLength[kSecondColumn])) / 30;
  double q = 1,
         s = 1;  // a period without days (never made by the pickers) leaves counts as they are
  if (monthsBefore != 0 && monthsAfter != 0) {
    q = monthsAfter / monthsBefore;
    s = 36 / monthsAfter;
  }
  double w = 1 / q;
  if (secondHours != firstHours) w = firstHours == 0 ? 0 : secondHours / (firstHours * q);
  k1 = shared::TruncateToInt32(k1 * q * w * s);
  k2 = shared::TruncateToInt32(k2 * q * w * s);
  k3 = shared::TruncateToInt32(k3 * s);
  k4 = shared::TruncateToInt32(k4 * s);
  double premium = NumberOf(At(cells, comparison::kAveragePremium));
  return ComputeAdjustedPremium(premium, k3, k4) - ComputeAdjustedPremium(premium, k1, k2);
}

void WriteInsuranceChanges(GadgetTable& cells, double ratio, double firstHours,
                           double secondHours) {
  using namespace comparison;
  double change = 0;
  int programme = ui::ui_gadget_state(At(cells, kExperienceRatingProgram));
  if (programme == 0) change = RatedClaimsChange(cells, ratio);
  if (programme == 1) change = MeritPremiumChange(cells, firstHours, secondHours);
  WriteIfChanged(At(cells, kCompensationChange), TwoDecimalText(change));
  double shortTerm =
      NumberOf(At(cells, kShortTermCostSecond)) - NumberOf(At(cells, kShortTermCostFirst)) * ratio;
  double longTerm =
      NumberOf(At(cells, kLongTermCostSecond)) - NumberOf(At(cells, kLongTermCostFirst)) * ratio;
  WriteIfChanged(At(cells, kShortTermChange), TwoDecimalText(shortTerm));
  WriteIfChanged(At(cells, kLongTermChange), TwoDecimalText(longTerm));
}

void WriteSummaryComparison(GadgetTable& cells, double ratio, double firstHours, double secondHours,
                            bool onePeriod) {
  using namespace comparison;
  constexpr int first = kFirstColumn, second = kSecondColumn;
  if (!onePeriod) {
    WriteIfChanged(At(cells, kSummaryLabourCosts[first]),
                   CopiedText(At(cells, kTotalLabourCost[first])));
    WriteIfChanged(At(cells, kSummaryLabourCosts[second]),
                   CopiedText(At(cells, kTotalLabourCost[second])));
  }
  WriteIfChanged(At(cells, kWorkHours[first]), RoundedIntegerText(firstHours));
  WriteIfChanged(At(cells, kWorkHours[second]), RoundedIntegerText(secondHours));
  WriteIfChanged(At(cells, kScaledWorkHours[first]), RoundedIntegerText(secondHours));
  WriteIfChanged(At(cells, kScaledWorkHours[second]), RoundedIntegerText(secondHours));
  double secondLabour = NumberOf(At(cells, kTotalLabourCost[second]));
  double firstLabour = NumberOf(At(cells, kTotalLabourCost[first]));
  WriteIfChanged(At(cells, kScaledLabourCosts[second]),
                 TwoDecimalText(secondLabour - NumberOf(At(cells, kProductivityValue))));
  WriteIfChanged(At(cells, kScaledLabourCosts[first]), TwoDecimalText(firstLabour * ratio));
  if (onePeriod) {
    WriteIfChanged(At(cells, concurrent::kSummaryLabourCosts[second]),
                   TwoDecimalText(secondLabour));
    WriteIfChanged(At(cells, concurrent::kSummaryLabourCosts[first]), TwoDecimalText(firstLabour));
  }
  WriteIfChanged(At(cells, kSummaryIncidentCosts[first]),
                 TwoDecimalText(MoneyOf(At(cells, kIncidentCost[first])) * ratio));
  WriteIfChanged(At(cells, kSummaryIncidentCosts[second]),
                 CopiedText(At(cells, kIncidentCost[second])));
  CopyCostsAndChanges(cells, {kCompensationChange, kShortTermChange, kLongTermChange});
}

}  // namespace

void RecalculateComparison(GadgetTable& cells, GroupTable& groups, bool onePeriod) {
  WritePeriodLengths(cells, onePeriod);
  RecalculateLabour(cells, groups);
  WriteAverageIncidentCosts(cells);
  RecalculateInterventionCosts(cells);
  RecalculateProductivity(cells);
  double firstHours = GroupHours(groups, 0), secondHours = GroupHours(groups, 1);
  double ratio = HoursRatio(firstHours, secondHours);
  WriteTurnoverChange(cells, ratio);
  WriteInsuranceChanges(cells, ratio, firstHours, secondHours);
  WriteSummaryComparison(cells, ratio, firstHours, secondHours, onePeriod);
  RecalculateSummaryReturns(cells, comparison::kScaledLabourCosts);
  FinishRecalculation(cells, false);
}

void RecalculateBeforeAfterRecord() {
  RecalculateComparison(shared::BeforeAfterGadgets, shared::BeforeAfterGroupTable, false);
}

}  // namespace analysis
