// The before and after recalculation, which the concurrent groups tool shares: the first column
// (before period, non-intervention department) is scaled by the hours ratio to the second.
#include <cmath>

#include "analysis/calc/analysis_calc.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/ui.h"

namespace analysis {

namespace {

// Second-column hours over first-column hours; equal hours (none included) give 1, and no
// first-column hours give 0, so that nothing is divided by zero.
double HoursRatio(double firstHours, double secondHours) {
  if (secondHours == firstHours) return 1;
  if (firstHours == 0) return 0;
  return secondHours / firstHours;
}

void WritePeriodLengths(GadgetTable& cells, bool onePeriod) {
  for (int c = 1; c <= 2; ++c) {
    int source = onePeriod ? 1 : c;
    int64_t days = PeriodDays(cells[7][2][source][2], cells[7][3][source][2]);
    WriteIfChanged(cells[1][2][c][2], IntegerText(days));
  }
}

void WriteAverageIncidentCosts(GadgetTable& cells) {
  for (int c = 1; c <= 2; ++c) {
    int32_t count = RoundToCount(NumberOf(cells[6][11][c][2]));
    double total = NumberOf(cells[6][12][c][2]);
    // A total without incidents cannot come from the retrieval; it shows no average either.
    std::string average = "0.00";
    if (total != 0 && count != 0) average = TwoDecimalText(total / count);
    WriteIfChanged(cells[6][13][c][2], average);
  }
}

void WriteTurnoverChange(GadgetTable& cells, double ratio) {
  auto page = cells[3];
  double after = NumberOf(page[2][2][2]) + NumberOf(page[3][2][2]);
  double before = NumberOf(page[2][1][2]) + NumberOf(page[3][1][2]);
  WriteIfChanged(page[5][2][2], TwoDecimalText(after - before * ratio));
}

double RatedClaimsChange(GadgetTable& cells, double ratio) {
  double change = 0;
  for (int row = 8; row <= 13; ++row) {
    auto cell = cells[2][row];
    change += (MoneyOf(cell[1][2]) - MoneyOf(cell[1][1]) * ratio) * NumberOf(cell[2][2]) * 0.01;
  }
  return change;
}

// Both columns' claim counts brought to the second column's hours and then to 36 months.
double MeritPremiumChange(GadgetTable& cells, double firstHours, double secondHours) {
  auto claims = cells[2][18];
  int32_t k1 = RoundToCount(NumberOf(claims[1][1])), k2 = RoundToCount(NumberOf(claims[1][2]));
  int32_t k3 = RoundToCount(NumberOf(claims[2][1])), k4 = RoundToCount(NumberOf(claims[2][2]));
  double monthsBefore = NumberOf(cells[1][2][1][2]) / 30;
  double monthsAfter = NumberOf(cells[1][2][2][2]) / 30;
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
  double premium = NumberOf(cells[2][15][1][2]);
  return ComputeAdjustedPremium(premium, k3, k4) - ComputeAdjustedPremium(premium, k1, k2);
}

void WriteInsuranceChanges(GadgetTable& cells, double ratio, double firstHours,
                           double secondHours) {
  auto page = cells[2];
  double change = 0;
  int programme = ui::ui_gadget_state(page[3][1][2]);
  if (programme == 0) change = RatedClaimsChange(cells, ratio);
  if (programme == 1) change = MeritPremiumChange(cells, firstHours, secondHours);
  WriteIfChanged(page[20][2][2], TwoDecimalText(change));
  double shortTerm = NumberOf(page[21][2][1]) - NumberOf(page[21][1][2]) * ratio;
  double longTerm = NumberOf(page[22][2][1]) - NumberOf(page[22][1][2]) * ratio;
  WriteIfChanged(page[21][2][2], TwoDecimalText(shortTerm));
  WriteIfChanged(page[22][2][2], TwoDecimalText(longTerm));
}

void WriteSummaryComparison(GadgetTable& cells, double ratio, double firstHours, double secondHours,
                            bool onePeriod) {
  auto summary = cells[1];
  if (!onePeriod) {
    WriteIfChanged(summary[8][1][2], CopiedText(cells[7][16][1][2]));
    WriteIfChanged(summary[8][2][2], CopiedText(cells[7][16][2][2]));
  }
  WriteIfChanged(summary[3][1][2], RoundedIntegerText(firstHours));
  WriteIfChanged(summary[3][2][2], RoundedIntegerText(secondHours));
  WriteIfChanged(summary[10][1][2], RoundedIntegerText(secondHours));
  WriteIfChanged(summary[10][2][2], RoundedIntegerText(secondHours));
  double secondLabour = NumberOf(cells[7][16][2][2]), firstLabour = NumberOf(cells[7][16][1][2]);
  WriteIfChanged(summary[11][2][2], TwoDecimalText(secondLabour - NumberOf(cells[4][3][2][2])));
  WriteIfChanged(summary[11][1][2], TwoDecimalText(firstLabour * ratio));
  if (onePeriod) {
    WriteIfChanged(summary[24][2][2], TwoDecimalText(secondLabour));
    WriteIfChanged(summary[24][1][2], TwoDecimalText(firstLabour));
  }
  WriteIfChanged(summary[12][1][2], TwoDecimalText(MoneyOf(cells[6][12][1][2]) * ratio));
  WriteIfChanged(summary[12][2][2], CopiedText(cells[6][12][2][2]));
  CopyCostsAndChanges(cells, 20);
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
  RecalculateSummaryReturns(cells, 11);
  FinishRecalculation(cells, false);
}

void RecalculateBeforeAfterRecord() {
  RecalculateComparison(shared::BeforeAfterGadgets, shared::BeforeAfterGroupTable, false);
}

}  // namespace analysis
