// The incident's arithmetic: plain numbers in, plain numbers out, nothing read from or written to
// the screen. The recalculation (incident_recalc.cpp) reads the form's cells into the inputs,
// computes, and writes the results back as text. Where a step reads back a result that an
// earlier step shows, the arithmetic reads it back from the text it is shown as, so the form's
// roundings to cents and to whole dollars stay where they were.
//
// A cell is read in one of two ways, and some cells both ways: its plain value (the number at the
// start of its text, no separators understood, so "1,250" is 1) or its field value (every ","
// removed, rounded to cents).
#pragma once

#include <string>

#include "incident/incident_cells.h"
#include "shared/text_routines.h"

namespace incident {

// A result as the form shows it (1,234.50), a gross-sales amount ($12,345), and each as a later
// step reads it back from there: the rules every tool shares.
using shared::ShownTwoDecimals;
using shared::ShownWholeDollars;
using shared::TwoDecimalText;
using shared::WholeDollarText;

constexpr int kCostStepCount = static_cast<int>(kCostSteps.size());
constexpr int kCostRowCount = kLastCostRow - kFirstCostRow + 1;

// One cost row of Steps 2 to 6: hours at a rate, whose product is its cost; a typed amount; or
// a row without a cost (a caption).
enum class CostRowKind { kNone, kAmount, kTimeRate };
struct CostRowFigures {
  CostRowKind kind = CostRowKind::kNone;
  double hours = 0, rate = 0;  // plain values
  double amount = 0;           // field value
};

// The absence or the modified work of Step 6: its hours and wage rate, and the five shares of
// its wages in per cent (workplace, compensation, short-term and long-term insurance, unpaid).
struct WageTime {
  double hours = 0, rate = 0, shares[5] = {};  // plain values
  double rateField = 0, workplaceShareField = 0;
};

// Step 8's three scenarios: one point of profit margin below the workplace's, its own, one above.
struct Scenarios {
  double lower = 0, own = 0, higher = 0;
};

struct IncidentInputs {
  CostRowFigures costRows[kCostStepCount][kCostRowCount];  // Steps 2 to 6, rows 2 to 11
  WageTime absence, modifiedWork;
  double outputValueField = 0;  // the worker's output during modified work, in per cent
  // Step 7: the profit margin in per cent (field and plain value), sales per day and hours of a
  // full-time worker in a year (field values).
  double marginField = 0, marginPlain = 0, salesPerDay = 0, hoursPerYear = 0;
};

struct IncidentResults {
  double absenceCost = 0, modifiedWorkCost = 0;
  double absenceSharesTotal = 0, modifiedWorkSharesTotal = 0;
  // The modified work's wages the workplace pays beyond the output it still gets.
  double lostProductivity = 0;
  double rowCosts[kCostStepCount][kCostRowCount] = {};  // of the time-and-rate rows
  double subTotals[kCostStepCount] = {};
  double totalIndirectCost = 0;  // rounded to cents
  Scenarios margins;             // the captions' margins, from the plain value
  double absentWorkerWagesPaid = 0, modifiedWorkPaid = 0;
  double totalCost = 0;  // indirect, absent wages and lost productivity
  // The gross sales needed to cover the cost: only with a positive margin (else "$0" each); a
  // margin of exactly 1 leaves the lower scenario without a divisor, and it shows $0.
  bool marginPositive = false;
  Scenarios grossSales;
  // The working days of sales the gross sales shown stand for: only with positive sales a day.
  bool salesPerDayPositive = false;
  Scenarios workingDays;
  // The indirect cost in the worker's productive hours, full-time equivalents (per cent) and as
  // a proportion of the absence wages; each 0 without its divisor.
  double productiveHours = 0, fullTimeEquivalents = 0, proportionOfWages = 0;
};

IncidentResults ComputeIncident(const IncidentInputs& in);

}  // namespace incident
