// What the three analysis recalculations share: how results are written, how cells are read, the
// labour of Step 2, the intervention costs and productivity, the summary's returns and the end
// of every run.
#include <cmath>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/split_scroll.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace analysis {

// Gadget 0 is the hidden empty label that stands in every cell a page does not build; it must
// stay empty, or every later read of such a cell would pick up the text written there.
void SetCellText(int gadget, const std::string& text) {
  if (gadget != shared::GadgetZero) ui::ui_set_gadget_text(gadget, text);
}

void WriteIfChanged(int gadget, const std::string& text) {
  if (ui::ui_gadget_text(gadget) != text) SetCellText(gadget, text);
}

std::string TwoDecimalText(double value) {
  return shared::InsertThousandsSeparators(shared::FixedText(value, 2));
}

std::string WholeNumberText(double value) {
  return shared::InsertThousandsSeparators(shared::FixedText(value, 0));
}

std::string IntegerText(int64_t value) {
  return shared::InsertThousandsSeparators(std::to_string(value));
}

std::string RoundedIntegerText(double value) {
  double rounded = std::nearbyint(value);
  if (!(std::fabs(rounded) < 9.2e18)) rounded = 0;  // beyond any total of hours a form can hold
  return IntegerText(static_cast<int64_t>(rounded));
}

std::string WholeDollarText(double value) {
  return shared::InsertThousandsSeparators(shared::FormatDollarAmount(shared::FixedText(value, 0)));
}

std::string MonthsText(double value) {
  return shared::InsertThousandsSeparators(shared::FixedText(value, 2) + " months");
}

std::string CopiedText(int gadget) {
  return shared::InsertThousandsSeparators(ui::ui_gadget_text(gadget));
}

double NumberOf(int gadget) {
  return shared::ReadNumberField(gadget, 2);
}

double MoneyOf(int gadget) {
  return shared::ReadMoneyField(gadget, 2);
}

int32_t RoundToCount(double value) {
  return shared::TruncateToInt32(std::nearbyint(value));
}

int64_t PeriodDays(int startPicker, int endPicker) {
  auto seconds = [](int picker) {
    return shared::ConvertDateToSerialSeconds(shared::DatePickerParts(picker));
  };
  return (seconds(endPicker) - seconds(startPicker)) / 86400 + 1;
}

namespace {

// A group-table text as a number. Inputs are copied there as typed, and a loaded or filled
// record may carry separators ("1,000"), which must not cut the hours to 1.
double GroupValue(const std::string& text) {
  std::string digits;
  for (char ch : text)
    if (ch != ',') digits += ch;
  return ui::text_to_double(digits);
}

// A cell the page did not build has nothing to give the group table.
void CopyIntoGroup(std::string& field, int gadget, bool withoutCommas) {
  if (gadget == shared::GadgetZero) return;
  field = withoutCommas ? shared::ReadFieldWithoutCommas(gadget) : ui::ui_gadget_text(gadget);
}

// A group number names one of the table's eleven groups only from 0 to 10; any other number
// leaves the table alone.
bool IsGroupNumber(int64_t group) {
  return group >= 0 && group <= 10;
}

}  // namespace

void RecalculateLabour(GadgetTable& cells, GroupTable& groups) {
  auto page = cells[7];
  for (int c = 1; c <= 2; ++c) {
    double regular = NumberOf(page[6][c][2]), wage = NumberOf(page[7][c][2]);
    double overtime = NumberOf(page[8][c][2]), overtimeWage = NumberOf(page[9][c][2]);
    WriteIfChanged(page[15][c][2], TwoDecimalText(regular * wage + overtime * overtimeWage));
    WriteIfChanged(page[17][c][2], WholeNumberText(regular + overtime));
  }
  int64_t shown = ui::text_to_int64(ui::ui_gadget_text(page[4][1][2]));
  if (IsGroupNumber(shown)) {
    for (int k = 0; k <= 1; ++k) {
      CopyIntoGroup(groups[shown][k][10], page[15][k + 1][2], true);
      CopyIntoGroup(groups[shown][k][9], page[17][k + 1][2], true);
    }
  }
  for (int k = 0; k <= 1; ++k) {
    double cost = 0, hours = 0;
    for (int g = 0; g <= 10; ++g) {
      cost += GroupValue(groups[g][k][10]);
      hours += GroupValue(groups[g][k][9]);
    }
    WriteIfChanged(page[16][k + 1][2], TwoDecimalText(cost));
    WriteIfChanged(page[18][k + 1][2], WholeNumberText(hours));
  }
  int inputs = ui::ui_gadget_user_value(page[4][1][2]);
  if (!IsGroupNumber(inputs)) return;
  CopyIntoGroup(groups[inputs][0][0], page[4][2][2], false);
  for (int field = 1; field <= 5; ++field)
    for (int k = 0; k <= 1; ++k)
      CopyIntoGroup(groups[inputs][k][field], page[4 + field][k + 1][2], false);
}

double GroupHours(const GroupTable& groups, int column) {
  double hours = 0;
  for (int g = 0; g <= 10; ++g)
    hours += GroupValue(groups[g][column][2]) + GroupValue(groups[g][column][4]);
  return hours;
}

void RecalculateInterventionCosts(GadgetTable& cells) {
  static const int kCostRows[] = {3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 18, 19};
  double total = 0;
  for (int row : kCostRows) total += NumberOf(cells[5][row][2][2]);
  WriteIfChanged(cells[5][20][2][2], TwoDecimalText(total));
}

void RecalculateProductivity(GadgetTable& cells) {
  double value = NumberOf(cells[7][16][2][2]) * NumberOf(cells[4][2][1][2]) * 0.01;
  WriteIfChanged(cells[4][3][2][2], TwoDecimalText(value));
}

void CopyCostsAndChanges(GadgetTable& cells, int firstInsuranceRow) {
  auto summary = cells[1];
  WriteIfChanged(summary[13][2][2], CopiedText(cells[5][20][2][2]));
  WriteIfChanged(summary[14][2][2], CopiedText(cells[3][5][2][2]));
  for (int i = 0; i < 3; ++i)
    WriteIfChanged(summary[15 + i][2][2], CopiedText(cells[2][firstInsuranceRow + i][2][2]));
}

namespace {

// The three columns of the summary's result rows: calculated, benefits less 10%, plus 10%.
struct ReturnColumn {
  int column, part;
};
const ReturnColumn kReturnColumns[3] = {{2, 1}, {1, 2}, {2, 2}};
constexpr double kBenefitsLess10 = 0.9, kBenefitsPlus10 = 1.1;

}  // namespace

void RecalculateSummaryReturns(GadgetTable& cells, int labourRow) {
  auto page = cells[1];
  double net = 0;
  net += NumberOf(page[labourRow][1][2]);
  net -= NumberOf(page[labourRow][2][2]);
  net += NumberOf(page[12][1][2]);
  net -= NumberOf(page[12][2][2]);
  for (int row = 13; row <= 17; ++row) net -= NumberOf(page[row][2][2]);
  double costs = NumberOf(page[13][2][2]);
  WriteIfChanged(page[18][2][1], WholeDollarText(net));
  WriteIfChanged(page[18][1][2], WholeDollarText((net + costs) * kBenefitsLess10 - costs));
  WriteIfChanged(page[18][2][2], WholeDollarText((net + costs) * kBenefitsPlus10 - costs));

  double calculated = MoneyOf(page[18][2][1]);
  double days = MoneyOf(page[2][2][2]);
  for (const ReturnColumn& col : kReturnColumns) {
    double benefits = MoneyOf(page[18][col.column][col.part]) + costs;
    std::string months = "0.00 months";
    if (calculated != 0 && days != 0 && benefits != 0)
      months = MonthsText(costs / (benefits / (NumberOf(page[2][2][2]) / 30)));
    WriteIfChanged(page[19][col.column][col.part], months);
  }
  for (const ReturnColumn& col : kReturnColumns) {
    std::string ratio = "0.00";
    if (calculated != 0 && costs != 0)
      ratio = TwoDecimalText((MoneyOf(page[18][col.column][col.part]) + costs) / costs);
    WriteIfChanged(page[20][col.column][col.part], ratio);
  }
}

namespace {

void KeepFocusedFieldInView(bool stepThreeScrollsByLines) {
  int focused = ui::ui_focused_gadget();
  if (focused < 0) return;
  int fieldBottom =
      ui::ui_gadget_screen_rect(focused).y + ui::ui_gadget_screen_rect(focused).height;
  int ancestor = focused;
  for (int i = 0; i < 5; ++i) {
    ancestor = ui::ui_gadget_parent(ancestor);
    if (ancestor <= 0) return;
    if (ui::ui_gadget_type_code(ancestor) != ui::kTypeScrollArea) continue;
    ui::Rect area = ui::ui_gadget_screen_rect(ancestor);
    int areaBottom = area.y + area.height;
    if (fieldBottom <= areaBottom) continue;
    if (stepThreeScrollsByLines && shared::CurrentStep == 6 && PotentialInterventionSplitScroll) {
      // Step 3 of the potential intervention scrolls its stacked areas through one scroll bar.
      ui::Message lineDown;
      lineDown.kind = ui::kMsgVScroll;
      lineDown.request = ui::kScrollLineDown;
      for (int line = 0; line < 5; ++line)
        ui::ui_send_message(PotentialInterventionSplitScroll, lineDown);
    } else {
      int position = ui::ui_gadget_attribute(ancestor, ui::kAttrScrollY);
      ui::ui_set_gadget_attribute(ancestor, ui::kAttrScrollY,
                                  position + (fieldBottom - areaBottom) + 15);
    }
    return;
  }
}

}  // namespace

void FinishRecalculation(GadgetTable& cells, bool stepThreeScrollsByLines) {
  bool example = ui::ui_gadget_text(cells[0][0][0][0]) == "\n";
  std::string title = (example ? "Example Intervention: " : "Intervention: ") +
                      ui::ui_gadget_text(cells[8][2][1][2]);
  WriteIfChanged(shared::PageTitleLabel, title);
  KeepFocusedFieldInView(stepThreeScrollsByLines);
  ui::ui_set_gadget_hidden(cells[8][1][2][1], 1);
  ui::ui_set_gadget_hidden(cells[6][8][1][1], 1);
}

}  // namespace analysis
