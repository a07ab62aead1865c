// The potential intervention recalculation: the existing situation and an estimated potential
// scenario over one study period, both at the potential scenario's own hours.
#include <cmath>

#include "analysis/calc/analysis_calc.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

namespace {

using shared::PotentialInterventionGadgets;

// A saving written as a negative change; a zero of either sign stays "0.00" rather than "-0.00".
double Negated(double value) {
  return value != 0 ? -value : 0.0;
}

void WriteStudyPeriod(GadgetTable& cells) {
  int64_t days =
      PeriodDays(At(cells, kPeriodStart[kFirstColumn]), At(cells, kPeriodEnd[kFirstColumn]));
  WriteIfChanged(At(cells, kPeriodLength[kFirstColumn]), IntegerText(days));
  WriteIfChanged(At(cells, kPeriodLength[kSecondColumn]), IntegerText(days));
}

void WriteIncidentEstimates(GadgetTable& cells) {
  using namespace potential;
  constexpr int existing = kFirstColumn, estimated = kSecondColumn;
  int32_t count = 0;
  double cost = 0;
  for (const IncidentEstimate& type : kIncidentEstimates) {
    double number = MoneyOf(At(cells, type.estimatedCount));
    count = RoundToCount(count + number);
    cost += MoneyOf(At(cells, type.estimatedAverage)) * number;
  }
  WriteIfChanged(At(cells, kIncidentCount[estimated]), IntegerText(count));
  WriteIfChanged(At(cells, kIncidentCost[estimated]), TwoDecimalText(cost));
  WriteIfChanged(At(cells, kAverageIncidentCost[estimated]),
                 TwoDecimalText(count != 0 ? cost / count : 0));
  int32_t existingCount = RoundToCount(NumberOf(At(cells, kIncidentCount[existing])));
  double existingCost = NumberOf(At(cells, kIncidentCost[existing]));
  // An existing total without incidents cannot come from the retrieval; it shows no average.
  std::string average = "0.00";
  if (existingCost != 0 && existingCount != 0)
    average = TwoDecimalText(existingCost / existingCount);
  WriteIfChanged(At(cells, kAverageIncidentCost[existing]), average);
}

void WriteTurnoverChange(GadgetTable& cells) {
  double existing = NumberOf(At(cells, kRecruitmentTrainingCosts[kFirstColumn])) +
                    NumberOf(At(cells, kOtherTurnoverCosts[kFirstColumn]));
  double savings = NumberOf(At(cells, potential::kTurnoverSavingsPercent));
  WriteIfChanged(At(cells, kTurnoverChange), TwoDecimalText(Negated(existing * savings * 0.01)));
}

double MeritPremiumChange(GadgetTable& cells) {
  using potential::kClaimsOver500, potential::kClaimsOver5000;
  double months = NumberOf(At(cells, kPeriodLength[kSecondColumn])) / 30;
  // A study period without days (the pickers never make one) leaves the counts as they are.
  double scale = months != 0 ? 36 / months : 1;
  auto scaled = [&cells, scale](CellName claims) {
    return shared::TruncateToInt32(RoundToCount(NumberOf(At(cells, claims))) * scale);
  };
  int32_t a1 = scaled(kClaimsOver500[kFirstColumn]), b1 = scaled(kClaimsOver5000[kFirstColumn]);
  int32_t a2 = scaled(kClaimsOver500[kSecondColumn]), b2 = scaled(kClaimsOver5000[kSecondColumn]);
  double premium = NumberOf(At(cells, potential::kAveragePremium));
  return ComputeAdjustedPremium(premium, a2, b2) - ComputeAdjustedPremium(premium, a1, b1);
}

// The potential reduction of one disability insurance cost.
double DisabilityChange(GadgetTable& cells, CellName cost, CellName reductionPercent) {
  return Negated(MoneyOf(At(cells, cost)) * NumberOf(At(cells, reductionPercent)) * 0.01);
}

void WriteInsuranceChanges(GadgetTable& cells) {
  using namespace potential;
  int programme = ui::ui_gadget_state(At(cells, kExperienceRatingProgram));
  if (programme == 0) {
    double existing = 0;
    for (int i = 0; i < kRateGroupCount; ++i) {
      RateGroupCells group = potential::RateGroup(i);
      existing += MoneyOf(At(cells, group.firstClaimsCost)) *
                  NumberOf(At(cells, group.ratingFactor)) * 0.01;
    }
    WriteIfChanged(At(cells, kExistingCompensationCosts), TwoDecimalText(existing));
    double impact = Negated(existing * (NumberOf(At(cells, kCompensationChangePercent)) * 0.01));
    WriteIfChanged(At(cells, kCompensationChange), TwoDecimalText(impact));
  } else if (programme == 1) {
    WriteIfChanged(At(cells, kCompensationChange), TwoDecimalText(MeritPremiumChange(cells)));
  } else {
    WriteIfChanged(At(cells, kCompensationChange), "0.00");
  }
  double shortTerm = DisabilityChange(cells, kShortTermCost, kShortTermReductionPercent);
  double longTerm = DisabilityChange(cells, kLongTermCost, kLongTermReductionPercent);
  WriteIfChanged(At(cells, kShortTermChange), TwoDecimalText(shortTerm));
  WriteIfChanged(At(cells, kLongTermChange), TwoDecimalText(longTerm));
}

void WriteSummary(GadgetTable& cells, double existingHours, double potentialHours) {
  using namespace potential;
  constexpr int existing = kFirstColumn, estimated = kSecondColumn;
  WriteIfChanged(At(cells, kSummaryLabourCosts[existing]),
                 CopiedText(At(cells, kTotalLabourCost[existing])));
  double potentialLabour =
      NumberOf(At(cells, kTotalLabourCost[estimated])) - NumberOf(At(cells, kProductivityValue));
  WriteIfChanged(At(cells, kSummaryLabourCosts[estimated]), TwoDecimalText(potentialLabour));
  WriteIfChanged(At(cells, kWorkHours[existing]), RoundedIntegerText(existingHours));
  WriteIfChanged(At(cells, kWorkHours[estimated]), RoundedIntegerText(potentialHours));
  for (const IncidentEstimate& type : kIncidentEstimates)
    WriteIfChanged(At(cells, type.summaryCount[estimated]),
                   ui::ui_gadget_text(At(cells, type.estimatedCount)));
  WriteIfChanged(At(cells, kSummaryIncidentCosts[existing]),
                 ui::ui_gadget_text(At(cells, kIncidentCost[existing])));
  WriteIfChanged(At(cells, kSummaryIncidentCosts[estimated]),
                 ui::ui_gadget_text(At(cells, kIncidentCost[estimated])));
  CopyCostsAndChanges(cells, {kCompensationChange, kShortTermChange, kLongTermChange});
}

}  // namespace

void RecalculatePotentialInterventionRecord() {
  GadgetTable& cells = PotentialInterventionGadgets;
  GroupTable& groups = shared::PotentialInterventionGroupTable;
  WriteStudyPeriod(cells);
  RecalculateLabour(cells, groups);
  WriteIncidentEstimates(cells);
  RecalculateInterventionCosts(cells);
  RecalculateProductivity(cells);
  double existingHours = GroupHours(groups, 0), potentialHours = GroupHours(groups, 1);
  WriteTurnoverChange(cells);
  WriteInsuranceChanges(cells);
  WriteSummary(cells, existingHours, potentialHours);
  RecalculateSummaryReturns(cells, kSummaryLabourCosts);
  FinishRecalculation(cells, true);
}

}  // namespace analysis
