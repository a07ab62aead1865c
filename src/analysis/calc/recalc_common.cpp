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

using namespace cells;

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
  for (int c = kFirstColumn; c <= kSecondColumn; ++c) {
    double regular = NumberOf(At(cells, kRegularHours[c]));
    double wage = NumberOf(At(cells, kRegularWage[c]));
    double overtime = NumberOf(At(cells, kOvertimeHours[c]));
    double overtimeWage = NumberOf(At(cells, kOvertimeWage[c]));
    WriteIfChanged(At(cells, kGroupLabourCost[c]),
                   TwoDecimalText(regular * wage + overtime * overtimeWage));
    WriteIfChanged(At(cells, kGroupHours[c]), WholeNumberText(regular + overtime));
  }
  int64_t shown = ui::text_to_int64(ui::ui_gadget_text(At(cells, kGroupNumber)));
  if (IsGroupNumber(shown)) {
    for (int k = 0; k <= 1; ++k) {
      CopyIntoGroup(groups[shown][k][kGroupLabourCostField], At(cells, kGroupLabourCost[k + 1]),
                    true);
      CopyIntoGroup(groups[shown][k][kGroupHoursField], At(cells, kGroupHours[k + 1]), true);
    }
  }
  for (int k = 0; k <= 1; ++k) {
    double cost = 0, hours = 0;
    for (int g = 0; g <= 10; ++g) {
      cost += GroupValue(groups[g][k][kGroupLabourCostField]);
      hours += GroupValue(groups[g][k][kGroupHoursField]);
    }
    WriteIfChanged(At(cells, kTotalLabourCost[k + 1]), TwoDecimalText(cost));
    WriteIfChanged(At(cells, kTotalHours[k + 1]), WholeNumberText(hours));
  }
  int inputs = ui::ui_gadget_user_value(At(cells, kGroupNumber));
  if (!IsGroupNumber(inputs)) return;
  CopyIntoGroup(groups[inputs][0][kGroupNameField], At(cells, kGroupName), false);
  for (int field = 1; field <= 5; ++field)
    for (int k = 0; k <= 1; ++k)
      CopyIntoGroup(groups[inputs][k][field], At(cells, GroupInput(field)[k + 1]), false);
}

double GroupHours(const GroupTable& groups, int column) {
  double hours = 0;
  for (int g = 0; g <= 10; ++g)
    hours += GroupValue(groups[g][column][kRegularHoursField]) +
             GroupValue(groups[g][column][kOvertimeHoursField]);
  return hours;
}

void RecalculateInterventionCosts(GadgetTable& cells) {
  double total = 0;
  for (CellPair cost : kInterventionCostRows) total += NumberOf(At(cells, cost[kCostAmount]));
  WriteIfChanged(At(cells, kTotalInterventionCosts), TwoDecimalText(total));
}

void RecalculateProductivity(GadgetTable& cells) {
  double value = NumberOf(At(cells, kTotalLabourCost[kSecondColumn])) *
                 NumberOf(At(cells, kProductivityChangePercent)) * 0.01;
  WriteIfChanged(At(cells, kProductivityValue), TwoDecimalText(value));
}

void CopyCostsAndChanges(GadgetTable& cells, const CellName (&insuranceChanges)[3]) {
  WriteIfChanged(At(cells, kSummaryInterventionCosts),
                 CopiedText(At(cells, kTotalInterventionCosts)));
  WriteIfChanged(At(cells, kSummaryTurnoverChange), CopiedText(At(cells, kTurnoverChange)));
  const CellName summary[3] = {kSummaryCompensationChange, kSummaryShortTermChange,
                               kSummaryLongTermChange};
  for (int i = 0; i < 3; ++i)
    WriteIfChanged(At(cells, summary[i]), CopiedText(At(cells, insuranceChanges[i])));
}

namespace {

// The three columns of the summary's result rows: calculated, benefits less 10%, plus 10%.
const CellName kNetReturns[3] = {kNetReturn, kNetReturnLess10, kNetReturnPlus10};
const CellName kPaybackPeriods[3] = {kPaybackPeriod, kPaybackPeriodLess10, kPaybackPeriodPlus10};
const CellName kBenefitCostRatios[3] = {kBenefitCostRatio, kBenefitCostRatioLess10,
                                        kBenefitCostRatioPlus10};
constexpr double kBenefitsLess10 = 0.9, kBenefitsPlus10 = 1.1;

}  // namespace

void RecalculateSummaryReturns(GadgetTable& cells, CellPair labourCosts) {
  double net = 0;
  net += NumberOf(At(cells, labourCosts[kFirstColumn]));
  net -= NumberOf(At(cells, labourCosts[kSecondColumn]));
  net += NumberOf(At(cells, kSummaryIncidentCosts[kFirstColumn]));
  net -= NumberOf(At(cells, kSummaryIncidentCosts[kSecondColumn]));
  for (CellName change :
       {kSummaryInterventionCosts, kSummaryTurnoverChange, kSummaryCompensationChange,
        kSummaryShortTermChange, kSummaryLongTermChange})
    net -= NumberOf(At(cells, change));
  double costs = NumberOf(At(cells, kSummaryInterventionCosts));
  WriteIfChanged(At(cells, kNetReturn), WholeDollarText(net));
  WriteIfChanged(At(cells, kNetReturnLess10),
                 WholeDollarText((net + costs) * kBenefitsLess10 - costs));
  WriteIfChanged(At(cells, kNetReturnPlus10),
                 WholeDollarText((net + costs) * kBenefitsPlus10 - costs));

  double calculated = MoneyOf(At(cells, kNetReturn));
  int periodLength = At(cells, kPeriodLength[kSecondColumn]);
  double days = MoneyOf(periodLength);
  for (int i = 0; i < 3; ++i) {
    double benefits = MoneyOf(At(cells, kNetReturns[i])) + costs;
    std::string months = "0.00 months";
    if (calculated != 0 && days != 0 && benefits != 0)
      months = MonthsText(costs / (benefits / (NumberOf(periodLength) / 30)));
    WriteIfChanged(At(cells, kPaybackPeriods[i]), months);
  }
  for (int i = 0; i < 3; ++i) {
    std::string ratio = "0.00";
    if (calculated != 0 && costs != 0)
      ratio = TwoDecimalText((MoneyOf(At(cells, kNetReturns[i])) + costs) / costs);
    // A ratio a hair below zero is no return at all, not a negative one.
    if (ratio == "-0.00") ratio = "0.00";
    WriteIfChanged(At(cells, kBenefitCostRatios[i]), ratio);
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
  bool example = ui::ui_gadget_text(At(cells, kRecordHolder)) == "\n";
  std::string title = (example ? "Example Intervention: " : "Intervention: ") +
                      ui::ui_gadget_text(At(cells, kInterventionName));
  WriteIfChanged(shared::PageTitleLabel, title);
  KeepFocusedFieldInView(stepThreeScrollsByLines);
  ui::ui_set_gadget_hidden(At(cells, kLoadedCaption), 1);
  ui::ui_set_gadget_hidden(At(cells, kRetrievalStatus), 1);
}

}  // namespace analysis
