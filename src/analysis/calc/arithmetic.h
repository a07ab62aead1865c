// The arithmetic of the three analyses: plain numbers in, plain numbers out, nothing read from or
// written to the screen. The recalculations read a tool's cells into the inputs, compute, and
// write the results back as text (recalc_*.cpp). Where a step reads back a result that an earlier
// step of the same run shows, the arithmetic reads it back from the text it is shown as
// (`ShownTwoDecimals`, `ShownWholeDollars`, `ShownInteger`), so every rounding of the form stays
// where it was: the labour totals, the summary's copies and the net return in whole dollars.
//
// Figures of a two-column row are indexed by column, kFirstColumn (1) and kSecondColumn (2);
// entry 0 is unused. A result whose divisor is 0 is 0, which shows as "0.00".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/text_routines.h"

namespace analysis {

// ---- Result texts, and results read back from them -------------------------------------------
// All with "," separators. Two decimals (1,234.50) and whole dollars ($1,235 or $-1,235), and
// each read back from its text, follow the rules every tool shares.
using shared::ShownTwoDecimals;
using shared::ShownWholeDollars;
using shared::TwoDecimalText;
using shared::WholeDollarText;
std::string WholeNumberText(double value);  // 1,235
std::string IntegerText(int64_t value);     // 1,095
// A total rounded to the nearest integer, halves to even, as integer text: never "-0".
std::string RoundedIntegerText(double value);
std::string MonthsText(double value);  // 14.40 months
// A result as a later step reads it back from its integer text, as a number.
double ShownInteger(int64_t value);
// A group-table text as a number: "," removed, not rounded. Inputs are copied there as typed,
// and a loaded or filled record may carry separators ("1,000"), which must not cut it to 1.
double GroupTableValue(std::string_view text);
// To the nearest integer, halves to even, saturating at the 32-bit range.
int32_t RoundToCount(double value);
// Days from the start date to the end date, both counted: 1 for one day, 0 for an end the day
// before the start.
int64_t PeriodDays(const shared::DateParts& start, const shared::DateParts& end);

// ---- Step 2: labour ----------------------------------------------------------------------------
// Groups 0 to 10 of a group table; the selector offers 1 to 10.
constexpr int kGroupCount = 11;
// One occupational group as its table entry holds it, by column.
struct StoredGroup {
  double labourCost[3] = {}, hours[3] = {};            // fields 10 and 9
  double regularHours[3] = {}, overtimeHours[3] = {};  // fields 2 and 4
};
struct LabourInputs {
  // The Step 2 rows of the shown group.
  double regularHours[3] = {}, regularWage[3] = {}, overtimeHours[3] = {}, overtimeWage[3] = {};
  // The group number as its field shows it: that entry takes the shown group's two totals (as
  // shown) before all groups are summed. A number outside 0 to 10 names no entry.
  int64_t shownGroup = 0;
  // The table, with the shown group's inputs already copied into its entry.
  StoredGroup groups[kGroupCount];
};
struct LabourResults {
  double groupLabourCost[3] = {}, groupHours[3] = {};  // of the shown group
  double totalLabourCost[3] = {}, totalHours[3] = {};  // of all groups
  double workHours[3] = {};                            // regular plus overtime hours of all groups
};
LabourResults ComputeLabour(const LabourInputs& in);
// Whether a group number names an entry of the group table.
bool IsGroupNumber(int64_t group);

// ---- Steps 4 and 5 -----------------------------------------------------------------------------
constexpr int kInterventionCostCount = 14;
// The amounts of the fourteen cost rows, summed in row order.
double SumInterventionCosts(const double (&amounts)[kInterventionCostCount]);
// The second column's total labour cost (as shown) times the productivity change in per cent.
double ProductivityValue(double totalLabourCost, double changePercent);

// ---- Step 7 ------------------------------------------------------------------------------------
// The experience-rating choice by the combo's selected index; any other index means none.
constexpr int kCer = 0, kMrp = 1;
// One rate-group row of the CER table: each column's claims cost (money) and its rating factor.
struct RateGroupFigures {
  double claimsCost[3] = {};
  double ratingFactor = 0;
};
constexpr int kRateGroupRows = 6;
// The premium after the MRP experience-rating surcharge or rebate for the given numbers of claims
// over $500 (the category) and over $5000, both already scaled to 36 months. Unrounded.
double ComputeAdjustedPremium(double premium, int32_t claimCategory, int32_t largeClaims);

// ---- Step 8: net return, payback and benefit-to-cost ratio ---------------------------------
// The summary's figures as its cells show them.
struct SummaryInputs {
  double labourCosts[3] = {}, incidentCosts[3] = {};
  double interventionCosts = 0, turnoverChange = 0, compensationChange = 0;
  double shortTermChange = 0, longTermChange = 0;
  int64_t days = 0;  // the second column's period length
};
// A result row's three columns: the calculated value and the benefits less and plus 10%.
struct ResultColumns {
  double calculated = 0, less10 = 0, plus10 = 0;
};
struct SummaryReturns {
  ResultColumns netReturn, payback, ratio;  // payback in months
};
SummaryReturns ComputeSummaryReturns(const SummaryInputs& in);

// ---- Before and after, concurrent groups ---------------------------------------------------
struct ComparisonInputs {
  // Each column's period; the concurrent groups' one period is the first column's.
  shared::DateParts periodStart[3], periodEnd[3];
  LabourInputs labour;
  double incidentCount[3] = {}, incidentCost[3] = {};
  double firstIncidentCostAsMoney = 0;  // the first column's cost as Step 8 reads it
  double interventionCosts[kInterventionCostCount] = {};
  double productivityChangePercent = 0;
  double recruitmentTrainingCosts[3] = {}, otherTurnoverCosts[3] = {};
  int experienceRating = -1;
  RateGroupFigures rateGroups[kRateGroupRows];
  double claimsOver500[3] = {}, claimsOver5000[3] = {};
  double averagePremium = 0;
  // The disability insurance costs the retrieval found.
  double shortTermCost[3] = {}, longTermCost[3] = {};
};
struct ComparisonResults {
  int64_t periodDays[3] = {};
  LabourResults labour;
  double averageIncidentCost[3] = {};
  double interventionCosts = 0, productivityValue = 0;
  // Second-column hours over first-column hours, which scales every first-column figure.
  double hoursRatio = 1;
  double turnoverChange = 0, compensationChange = 0, shortTermChange = 0, longTermChange = 0;
  // Step 8: the labour costs scaled to the second column's hours (the second less productivity)
  // and the first column's incident costs scaled the same way.
  double scaledLabourCosts[3] = {};
  double scaledFirstIncidentCosts = 0;
  // The concurrent groups' own labour row: Step 2's totals as they are shown.
  double unscaledLabourCosts[3] = {};
  SummaryReturns returns;
};
// onePeriod: the concurrent groups' arithmetic, one period (the first column's) for both.
ComparisonResults ComputeComparison(const ComparisonInputs& in, bool onePeriod);

// ---- Potential intervention ------------------------------------------------------------------
constexpr int kIncidentTypeCount = 5;
// One incident type's estimate for the potential scenario, both read as money.
struct IncidentEstimateFigures {
  double count = 0, averageCost = 0;
};
struct PotentialInputs {
  shared::DateParts periodStart, periodEnd;  // the one study period
  LabourInputs labour;
  IncidentEstimateFigures estimates[kIncidentTypeCount];
  double existingIncidentCount = 0, existingIncidentCost = 0;
  double interventionCosts[kInterventionCostCount] = {};
  double productivityChangePercent = 0;
  // The existing situation's turnover costs and the estimated saving in per cent.
  double recruitmentTrainingCosts = 0, otherTurnoverCosts = 0, turnoverSavingsPercent = 0;
  int experienceRating = -1;
  RateGroupFigures rateGroups[kRateGroupRows];  // the existing claims costs only
  double compensationChangePercent = 0;
  double claimsOver500[3] = {}, claimsOver5000[3] = {};
  double averagePremium = 0;
  double shortTermCost = 0, shortTermReductionPercent = 0;
  double longTermCost = 0, longTermReductionPercent = 0;
};
struct PotentialResults {
  int64_t periodDays = 0;
  LabourResults labour;
  int32_t estimatedIncidentCount = 0;
  double estimatedIncidentCost = 0;
  double averageIncidentCost[3] = {};
  double interventionCosts = 0, productivityValue = 0;
  double turnoverChange = 0;
  std::optional<double> existingCompensationCosts;  // under CER only
  double compensationChange = 0, shortTermChange = 0, longTermChange = 0;
  // Step 8's labour costs: the existing as shown, the potential less the productivity value.
  double summaryLabourCosts[3] = {};
  SummaryReturns returns;
};
PotentialResults ComputePotential(const PotentialInputs& in);

}  // namespace analysis
