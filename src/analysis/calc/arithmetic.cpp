// What the three analyses' arithmetic shares: result texts and their reading back, the labour of
// Step 2, the intervention costs and productivity, and the summary's returns.
#include "analysis/calc/arithmetic.h"

#include <cmath>

#include "shared/text_routines.h"

namespace analysis {

// Turns figures into the texts the form shows, reads such texts back, and computes labour totals
// and summary returns. Several results deliberately pass through their shown text or whole-dollar
// value first, so that later sums agree with what the form displays. The functions keep no state
// between calls, and per-column figures use index 1 and 2.
std::string WholeNumberText(double value) {
  return shared::InsertThousandsSeparators(shared::FixedText(value, 0));
}

std::string IntegerText(int64_t value) {
  return shared::InsertThousandsSeparators(std::to_string(value));
}

std::string RoundedIntegerText(double value) {
  // By default nearbyint takes halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  double rounded = std::nearbyint(value);
  // The negated test also catches NaN, which fails every comparison; the bound keeps the cast
  // within int64_t.
  if (!(std::fabs(rounded) < 9.2e18)) rounded = 0;  // beyond any total of hours a form can hold
  return IntegerText(static_cast<int64_t>(rounded));
}

std::string MonthsText(double value) {
  return shared::InsertThousandsSeparators(shared::FixedText(value, 2) + " months");
}

double ShownInteger(int64_t value) {
  return shared::ReadNumberText(IntegerText(value), 2);
}

double GroupTableValue(std::string_view text) {
  std::string digits;
  for (char ch : text)
    if (ch != ',') digits += ch;
  return shared::ParseNumberText(digits);
}

int32_t RoundToCount(double value) {
  return shared::TruncateToInt32(std::nearbyint(value));
}

// Counts both end days: the same date gives 1, and 1 to 31 January gives 30 + 1 = 31.
int64_t PeriodDays(const shared::DateParts& start, const shared::DateParts& end) {
  return (shared::ConvertDateToSerialSeconds(end) - shared::ConvertDateToSerialSeconds(start)) /
             86400 +
         1;
}

bool IsGroupNumber(int64_t group) {
  return group >= 0 && group < kGroupCount;
}

LabourResults ComputeLabour(const LabourInputs& in) {
  LabourResults out;
  for (int c = 1; c <= 2; ++c) {
    out.groupLabourCost[c] =
        in.regularHours[c] * in.regularWage[c] + in.overtimeHours[c] * in.overtimeWage[c];
    out.groupHours[c] = in.regularHours[c] + in.overtimeHours[c];
  }
  for (int c = 1; c <= 2; ++c) {
    double cost = 0, hours = 0, workHours = 0;
    for (int g = 0; g < kGroupCount; ++g) {
      const StoredGroup& group = in.groups[g];
      // The shown group's entry takes its totals as the texts the form shows them in.
      bool shown = g == in.shownGroup;
      // When shownGroup matches no entry, only stored costs are summed.
      cost += shown ? GroupTableValue(TwoDecimalText(out.groupLabourCost[c])) : group.labourCost[c];
      hours += shown ? GroupTableValue(WholeNumberText(out.groupHours[c])) : group.hours[c];
      // Work hours come from the stored inputs even for the shown group, without the detour
      // through text.
      workHours += group.regularHours[c] + group.overtimeHours[c];
    }
    out.totalLabourCost[c] = cost;
    out.totalHours[c] = hours;
    out.workHours[c] = workHours;
  }
  return out;
}

double SumInterventionCosts(const double (&amounts)[kInterventionCostCount]) {
  double total = 0;
  for (double amount : amounts) total += amount;
  return total;
}

double ProductivityValue(double totalLabourCost, double changePercent) {
  return totalLabourCost * changePercent * 0.01;
}

namespace {

constexpr double kBenefitsLess10 = 0.9, kBenefitsPlus10 = 1.1;

// Months until the benefits have paid the costs; 0 without a calculated return, without days or
// without benefits.
double PaybackMonths(double costs, double benefits, double calculated, double days) {
  if (calculated == 0 || days == 0 || benefits == 0) return 0;
  // A month is 30 days: costs 1000 and benefits 2000 over 60 days give 1000 / (2000 / 2) = 1
  // month.
  return costs / (benefits / (days / 30));
}

double BenefitCostRatio(double netReturn, double costs, double calculated) {
  if (calculated == 0 || costs == 0) return 0;
  // Adding the costs back to the net return gives the benefits: (500 + 1000) / 1000 = 1.5.
  return (netReturn + costs) / costs;
}

}  // namespace

SummaryReturns ComputeSummaryReturns(const SummaryInputs& in) {
  double net = 0;
  net += in.labourCosts[1];
  net -= in.labourCosts[2];
  net += in.incidentCosts[1];
  net -= in.incidentCosts[2];
  // These are costs or increases in cost, so a negative change raises the net return.
  for (double change : {in.interventionCosts, in.turnoverChange, in.compensationChange,
                        in.shortTermChange, in.longTermChange})
    net -= change;
  double costs = in.interventionCosts;
  SummaryReturns out;
  // Only the benefits are scaled, not the costs: net 500 with costs 1000 means benefits of 1500,
  // giving 350 and 650.
  out.netReturn = {net, (net + costs) * kBenefitsLess10 - costs,
                   (net + costs) * kBenefitsPlus10 - costs};
  // Payback and ratio take the net returns in the whole dollars they are shown in.
  ResultColumns shown = {ShownWholeDollars(out.netReturn.calculated),
                         ShownWholeDollars(out.netReturn.less10),
                         ShownWholeDollars(out.netReturn.plus10)};
  // The calculated return decides for all three columns: when it shows as 0, the less and plus 10%
  // results are 0 too.
  double days = ShownInteger(in.days), calculated = shown.calculated;
  out.payback = {PaybackMonths(costs, shown.calculated + costs, calculated, days),
                 PaybackMonths(costs, shown.less10 + costs, calculated, days),
                 PaybackMonths(costs, shown.plus10 + costs, calculated, days)};
  out.ratio = {BenefitCostRatio(shown.calculated, costs, calculated),
               BenefitCostRatio(shown.less10, costs, calculated),
               BenefitCostRatio(shown.plus10, costs, calculated)};
  return out;
}

}  // namespace analysis
