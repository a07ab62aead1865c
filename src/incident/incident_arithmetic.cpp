#include "incident/incident_arithmetic.h"

#include "shared/text_routines.h"

namespace incident {

namespace {

double SharesTotal(const WageTime& time) {
  double total = 0;
  for (double share : time.shares) total += share;
  return total;
}

// Each step's rows in order: a time-and-rate row's cost as it is shown, or a typed amount.
void StepTotals(const IncidentInputs& in, IncidentResults& out) {
  double total = 0;
  for (int step = 0; step < kCostStepCount; ++step) {
    double sum = 0;
    for (int row = 0; row < kCostRowCount; ++row) {
      const CostRowFigures& figures = in.costRows[step][row];
      if (figures.kind == CostRowKind::kTimeRate) {
        out.rowCosts[step][row] = figures.hours * figures.rate;
        sum += ShownTwoDecimals(out.rowCosts[step][row]);
      } else if (figures.kind == CostRowKind::kAmount) {
        sum += figures.amount;
      }
    }
    out.subTotals[step] = sum;
    total += sum;
  }
  out.totalIndirectCost = shared::RoundToDecimals(total, 2);
}

// A margin of exactly 1 leaves the lower scenario without a divisor; it shows the same $0 as a
// margin that is not positive.
void GrossSales(const IncidentInputs& in, IncidentResults& out) {
  double margin = in.marginField;
  out.marginPositive = margin > 0;
  if (!out.marginPositive) return;
  double total = ShownTwoDecimals(out.totalCost);
  out.grossSales.own = total / (margin * 0.01);
  out.grossSales.higher = total / ((margin + 1) * 0.01);
  double lower = (margin - 1) * 0.01;
  out.grossSales.lower = lower != 0 ? total / lower : 0;
}

// Days of sales that the gross sales shown (in whole dollars) stand for.
void WorkingDays(const IncidentInputs& in, IncidentResults& out) {
  double perDay = in.salesPerDay;
  out.salesPerDayPositive = perDay > 0;
  if (!out.salesPerDayPositive) return;
  out.workingDays.own = ShownWholeDollars(out.grossSales.own) / perDay;
  out.workingDays.lower = ShownWholeDollars(out.grossSales.lower) / perDay;
  out.workingDays.higher = ShownWholeDollars(out.grossSales.higher) / perDay;
}

// The indirect cost in hours of the worker's time, in full-time equivalents and against the
// absence wages; each divisor is tested before it is used.
void WageMeasures(const IncidentInputs& in, IncidentResults& out) {
  double rate = in.absence.rateField;
  double indirect = ShownTwoDecimals(out.totalIndirectCost);
  if (rate > 0) out.productiveHours = shared::RoundToDecimals(indirect / rate, 2);
  if (in.hoursPerYear > 0)
    out.fullTimeEquivalents =
        shared::RoundToDecimals(out.productiveHours / in.hoursPerYear * 100, 2);
  double wages = ShownTwoDecimals(out.absenceCost);
  if (wages > 0) out.proportionOfWages = shared::RoundToDecimals(indirect / wages, 2);
}

}  // namespace

IncidentResults ComputeIncident(const IncidentInputs& in) {
  IncidentResults out;
  out.absenceCost = in.absence.hours * in.absence.rate;
  out.modifiedWorkCost = in.modifiedWork.hours * in.modifiedWork.rate;
  out.absenceSharesTotal = SharesTotal(in.absence);
  out.modifiedWorkSharesTotal = SharesTotal(in.modifiedWork);
  out.lostProductivity = ShownTwoDecimals(out.modifiedWorkCost) *
                         (in.modifiedWork.workplaceShareField - in.outputValueField) * 0.01;
  StepTotals(in, out);
  out.margins = {in.marginPlain - 1, in.marginPlain, in.marginPlain + 1};
  out.absentWorkerWagesPaid =
      ShownTwoDecimals(out.absenceCost) * in.absence.workplaceShareField * 0.01;
  out.modifiedWorkPaid =
      ShownTwoDecimals(out.modifiedWorkCost) * in.modifiedWork.workplaceShareField * 0.01;
  out.totalCost = ShownTwoDecimals(out.totalIndirectCost) +
                  ShownTwoDecimals(out.absentWorkerWagesPaid) +
                  ShownTwoDecimals(out.lostProductivity);
  GrossSales(in, out);
  WorkingDays(in, out);
  WageMeasures(in, out);
  return out;
}

}  // namespace incident
