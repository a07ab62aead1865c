// The potential intervention recalculation: the existing situation and an estimated potential
// scenario over one study period, both at the potential scenario's own hours.
#include <cmath>

#include "analysis/calc/analysis_calc.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/ui.h"

namespace analysis {

namespace {

using shared::PotentialInterventionGadgets;

// A saving written as a negative change; a zero of either sign stays "0.00" rather than "-0.00".
double Negated(double value) {
  return value != 0 ? -value : 0.0;
}

void WriteStudyPeriod(GadgetTable& cells) {
  int64_t days = PeriodDays(cells[7][2][1][2], cells[7][3][1][2]);
  WriteIfChanged(cells[1][2][1][2], IntegerText(days));
  WriteIfChanged(cells[1][2][2][2], IntegerText(days));
}

void WriteIncidentEstimates(GadgetTable& cells) {
  auto page = cells[6];
  int32_t count = 0;
  double cost = 0;
  for (int row = 11; row <= 19; row += 2) {
    double number = MoneyOf(page[row][2][1]);
    count = RoundToCount(count + number);
    cost += MoneyOf(page[row + 1][2][1]) * number;
  }
  WriteIfChanged(page[21][2][2], IntegerText(count));
  WriteIfChanged(page[22][2][2], TwoDecimalText(cost));
  WriteIfChanged(page[23][2][2], TwoDecimalText(count != 0 ? cost / count : 0));
  int32_t existingCount = RoundToCount(NumberOf(page[21][1][2]));
  double existingCost = NumberOf(page[22][1][2]);
  // An existing total without incidents cannot come from the retrieval; it shows no average.
  std::string average = "0.00";
  if (existingCost != 0 && existingCount != 0)
    average = TwoDecimalText(existingCost / existingCount);
  WriteIfChanged(page[23][1][2], average);
}

void WriteTurnoverChange(GadgetTable& cells) {
  auto page = cells[3];
  double existing = NumberOf(page[2][1][2]) + NumberOf(page[3][1][2]);
  WriteIfChanged(page[5][2][2], TwoDecimalText(Negated(existing * NumberOf(page[4][1][2]) * 0.01)));
}

double MeritPremiumChange(GadgetTable& cells) {
  auto claims = cells[2][21];
  double months = NumberOf(cells[1][2][2][2]) / 30;
  // A study period without days (the pickers never make one) leaves the counts as they are.
  double scale = months != 0 ? 36 / months : 1;
  auto scaled = [scale](int gadget) {
    return shared::TruncateToInt32(RoundToCount(NumberOf(gadget)) * scale);
  };
  int32_t a1 = scaled(claims[1][1]), b1 = scaled(claims[1][2]);
  int32_t a2 = scaled(claims[2][1]), b2 = scaled(claims[2][2]);
  double premium = NumberOf(cells[2][18][1][2]);
  return ComputeAdjustedPremium(premium, a2, b2) - ComputeAdjustedPremium(premium, a1, b1);
}

void WriteInsuranceChanges(GadgetTable& cells) {
  auto page = cells[2];
  int programme = ui::ui_gadget_state(page[3][1][2]);
  if (programme == 0) {
    double existing = 0;
    for (int row = 8; row <= 13; ++row)
      existing += MoneyOf(page[row][1][1]) * NumberOf(page[row][2][2]) * 0.01;
    WriteIfChanged(page[15][2][2], TwoDecimalText(existing));
    double impact = Negated(existing * (NumberOf(page[17][1][2]) * 0.01));
    WriteIfChanged(page[25][2][2], TwoDecimalText(impact));
  } else if (programme == 1) {
    WriteIfChanged(page[25][2][2], TwoDecimalText(MeritPremiumChange(cells)));
  } else {
    WriteIfChanged(page[25][2][2], "0.00");
  }
  double shortTerm = Negated(MoneyOf(page[23][1][2]) * NumberOf(page[23][2][1]) * 0.01);
  double longTerm = Negated(MoneyOf(page[24][1][2]) * NumberOf(page[24][2][1]) * 0.01);
  WriteIfChanged(page[26][2][2], TwoDecimalText(shortTerm));
  WriteIfChanged(page[27][2][2], TwoDecimalText(longTerm));
}

void WriteSummary(GadgetTable& cells, double existingHours, double potentialHours) {
  auto summary = cells[1];
  WriteIfChanged(summary[8][1][2], CopiedText(cells[7][16][1][2]));
  double potentialLabour = NumberOf(cells[7][16][2][2]) - NumberOf(cells[4][3][2][2]);
  WriteIfChanged(summary[8][2][2], TwoDecimalText(potentialLabour));
  WriteIfChanged(summary[3][1][2], RoundedIntegerText(existingHours));
  WriteIfChanged(summary[3][2][2], RoundedIntegerText(potentialHours));
  static const int kTypeRows[5][2] = {{5, 11}, {4, 13}, {21, 15}, {22, 17}, {23, 19}};
  for (const auto& type : kTypeRows)
    WriteIfChanged(summary[type[0]][2][2], ui::ui_gadget_text(cells[6][type[1]][2][1]));
  WriteIfChanged(summary[12][1][2], ui::ui_gadget_text(cells[6][22][1][2]));
  WriteIfChanged(summary[12][2][2], ui::ui_gadget_text(cells[6][22][2][2]));
  CopyCostsAndChanges(cells, 25);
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
  RecalculateSummaryReturns(cells, 8);
  FinishRecalculation(cells, true);
}

}  // namespace analysis
