// The before and after arithmetic, which the concurrent groups tool shares: the first column
// (before period, non-intervention department) is scaled by the hours ratio to the second.
#include "analysis/calc/arithmetic.h"

namespace analysis {

namespace {

// Second-column hours over first-column hours; equal hours (none included) give 1, and no
// first-column hours give 0, so that nothing is divided by zero.
double HoursRatio(double firstHours, double secondHours) {
  if (secondHours == firstHours) return 1;
  if (firstHours == 0) return 0;
  return secondHours / firstHours;
}

// A total without incidents cannot come from the retrieval; it shows no average either.
double AverageIncidentCost(double count, double total) {
  int32_t incidents = RoundToCount(count);
  if (total == 0 || incidents == 0) return 0;
  return total / incidents;
}

double TurnoverChange(const ComparisonInputs& in, double ratio) {
  double after = in.recruitmentTrainingCosts[2] + in.otherTurnoverCosts[2];
  double before = in.recruitmentTrainingCosts[1] + in.otherTurnoverCosts[1];
  return after - before * ratio;
}

double RatedClaimsChange(const ComparisonInputs& in, double ratio) {
  double change = 0;
  for (const RateGroupFigures& group : in.rateGroups)
    change += (group.claimsCost[2] - group.claimsCost[1] * ratio) * group.ratingFactor * 0.01;
  return change;
}

// Both columns' claim counts brought to the second column's hours and then to 36 months.
double MeritPremiumChange(const ComparisonInputs& in, const int64_t (&days)[3], double firstHours,
                          double secondHours) {
  int32_t k1 = RoundToCount(in.claimsOver500[1]), k2 = RoundToCount(in.claimsOver5000[1]);
  int32_t k3 = RoundToCount(in.claimsOver500[2]), k4 = RoundToCount(in.claimsOver5000[2]);
  double monthsBefore = ShownInteger(days[1]) / 30;
  double monthsAfter = ShownInteger(days[2]) / 30;
  // A period without days (never made by the pickers) leaves the counts as they are.
  double q = 1, s = 1;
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
  double premium = in.averagePremium;
  return ComputeAdjustedPremium(premium, k3, k4) - ComputeAdjustedPremium(premium, k1, k2);
}

double CompensationChange(const ComparisonInputs& in, const ComparisonResults& out) {
  if (in.experienceRating == kCer) return RatedClaimsChange(in, out.hoursRatio);
  if (in.experienceRating == kMrp)
    return MeritPremiumChange(in, out.periodDays, out.labour.workHours[1], out.labour.workHours[2]);
  return 0;
}

// Step 8 reads every figure back from the summary cell that shows it.
SummaryInputs SummaryOf(const ComparisonInputs& in, const ComparisonResults& out) {
  SummaryInputs summary;
  for (int c = 1; c <= 2; ++c) summary.labourCosts[c] = ShownTwoDecimals(out.scaledLabourCosts[c]);
  summary.incidentCosts[1] = ShownTwoDecimals(out.scaledFirstIncidentCosts);
  summary.incidentCosts[2] = in.incidentCost[2];  // copied as it stands
  summary.interventionCosts = ShownTwoDecimals(out.interventionCosts);
  summary.turnoverChange = ShownTwoDecimals(out.turnoverChange);
  summary.compensationChange = ShownTwoDecimals(out.compensationChange);
  summary.shortTermChange = ShownTwoDecimals(out.shortTermChange);
  summary.longTermChange = ShownTwoDecimals(out.longTermChange);
  summary.days = out.periodDays[2];
  return summary;
}

}  // namespace

ComparisonResults ComputeComparison(const ComparisonInputs& in, bool onePeriod) {
  ComparisonResults out;
  for (int c = 1; c <= 2; ++c) {
    int period = onePeriod ? 1 : c;
    out.periodDays[c] = PeriodDays(in.periodStart[period], in.periodEnd[period]);
  }
  out.labour = ComputeLabour(in.labour);
  for (int c = 1; c <= 2; ++c)
    out.averageIncidentCost[c] = AverageIncidentCost(in.incidentCount[c], in.incidentCost[c]);
  out.interventionCosts = SumInterventionCosts(in.interventionCosts);
  out.productivityValue = ProductivityValue(ShownTwoDecimals(out.labour.totalLabourCost[2]),
                                            in.productivityChangePercent);
  out.hoursRatio = HoursRatio(out.labour.workHours[1], out.labour.workHours[2]);
  double ratio = out.hoursRatio;
  out.turnoverChange = TurnoverChange(in, ratio);
  out.compensationChange = CompensationChange(in, out);
  out.shortTermChange = in.shortTermCost[2] - in.shortTermCost[1] * ratio;
  out.longTermChange = in.longTermCost[2] - in.longTermCost[1] * ratio;
  double firstLabour = ShownTwoDecimals(out.labour.totalLabourCost[1]);
  double secondLabour = ShownTwoDecimals(out.labour.totalLabourCost[2]);
  out.scaledLabourCosts[2] = secondLabour - ShownTwoDecimals(out.productivityValue);
  out.scaledLabourCosts[1] = firstLabour * ratio;
  out.unscaledLabourCosts[1] = firstLabour;
  out.unscaledLabourCosts[2] = secondLabour;
  out.scaledFirstIncidentCosts = in.firstIncidentCostAsMoney * ratio;
  out.returns = ComputeSummaryReturns(SummaryOf(in, out));
  return out;
}

}  // namespace analysis
