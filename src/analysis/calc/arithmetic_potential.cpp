// The potential intervention arithmetic: the existing situation and an estimated potential
// scenario over one study period, both at the potential scenario's own hours.
#include "analysis/calc/arithmetic.h"

namespace analysis {

namespace {

// A saving written as a negative change; a zero of either sign stays 0 rather than -0.
double Negated(double value) {
  return value != 0 ? -value : 0.0;
}

// The estimated count is rounded to a whole count after each type is added to it; the cost
// takes each type's count as estimated.
void EstimateIncidents(const PotentialInputs& in, PotentialResults& out) {
  int32_t count = 0;
  double cost = 0;
  for (const IncidentEstimateFigures& type : in.estimates) {
    count = RoundToCount(count + type.count);
    cost += type.averageCost * type.count;
  }
  out.estimatedIncidentCount = count;
  out.estimatedIncidentCost = cost;
  out.averageIncidentCost[2] = count != 0 ? cost / count : 0;
  int32_t existingCount = RoundToCount(in.existingIncidentCount);
  // An existing total without incidents cannot come from the retrieval; it shows no average.
  if (in.existingIncidentCost != 0 && existingCount != 0)
    out.averageIncidentCost[1] = in.existingIncidentCost / existingCount;
}

double MeritPremiumChange(const PotentialInputs& in, int64_t days) {
  double months = ShownInteger(days) / 30;
  // A study period without days (the pickers never make one) leaves the counts as they are.
  double scale = months != 0 ? 36 / months : 1;
  auto scaled = [scale](double claims) {
    return shared::TruncateToInt32(RoundToCount(claims) * scale);
  };
  int32_t a1 = scaled(in.claimsOver500[1]), b1 = scaled(in.claimsOver5000[1]);
  int32_t a2 = scaled(in.claimsOver500[2]), b2 = scaled(in.claimsOver5000[2]);
  double premium = in.averagePremium;
  return ComputeAdjustedPremium(premium, a2, b2) - ComputeAdjustedPremium(premium, a1, b1);
}

void InsuranceChanges(const PotentialInputs& in, PotentialResults& out) {
  if (in.experienceRating == kCer) {
    double existing = 0;
    for (const RateGroupFigures& group : in.rateGroups)
      existing += group.claimsCost[1] * group.ratingFactor * 0.01;
    out.existingCompensationCosts = existing;
    out.compensationChange = Negated(existing * (in.compensationChangePercent * 0.01));
  } else if (in.experienceRating == kMrp) {
    out.compensationChange = MeritPremiumChange(in, out.periodDays);
  }
  out.shortTermChange = Negated(in.shortTermCost * in.shortTermReductionPercent * 0.01);
  out.longTermChange = Negated(in.longTermCost * in.longTermReductionPercent * 0.01);
}

// Step 8 reads every figure back from the summary cell that shows it.
SummaryInputs SummaryOf(const PotentialInputs& in, const PotentialResults& out) {
  SummaryInputs summary;
  for (int c = 1; c <= 2; ++c) summary.labourCosts[c] = ShownTwoDecimals(out.summaryLabourCosts[c]);
  summary.incidentCosts[1] = in.existingIncidentCost;  // copied as it stands
  summary.incidentCosts[2] = ShownTwoDecimals(out.estimatedIncidentCost);
  summary.interventionCosts = ShownTwoDecimals(out.interventionCosts);
  summary.turnoverChange = ShownTwoDecimals(out.turnoverChange);
  summary.compensationChange = ShownTwoDecimals(out.compensationChange);
  summary.shortTermChange = ShownTwoDecimals(out.shortTermChange);
  summary.longTermChange = ShownTwoDecimals(out.longTermChange);
  summary.days = out.periodDays;
  return summary;
}

}  // namespace

PotentialResults ComputePotential(const PotentialInputs& in) {
  PotentialResults out;
  out.periodDays = PeriodDays(in.periodStart, in.periodEnd);
  out.labour = ComputeLabour(in.labour);
  EstimateIncidents(in, out);
  out.interventionCosts = SumInterventionCosts(in.interventionCosts);
  out.productivityValue = ProductivityValue(ShownTwoDecimals(out.labour.totalLabourCost[2]),
                                            in.productivityChangePercent);
  double existingTurnover = in.recruitmentTrainingCosts + in.otherTurnoverCosts;
  out.turnoverChange = Negated(existingTurnover * in.turnoverSavingsPercent * 0.01);
  InsuranceChanges(in, out);
  out.summaryLabourCosts[1] = out.labour.totalLabourCost[1];
  out.summaryLabourCosts[2] =
      ShownTwoDecimals(out.labour.totalLabourCost[2]) - ShownTwoDecimals(out.productivityValue);
  out.returns = ComputeSummaryReturns(SummaryOf(in, out));
  return out;
}

}  // namespace analysis
