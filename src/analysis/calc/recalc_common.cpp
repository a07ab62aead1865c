// What the three analysis recalculations share: how cells are read and results written, the
// labour of Step 2, the intervention costs, the summary's returns and the end of every run.
#include <iterator>

#include "analysis/calc/analysis_calc.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "shared/tools.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

// Gadget 0 is the hidden empty label that stands in every cell a page does not build; it must
// stay empty, or every later read of such a cell would pick up the text written there.
void SetCellText(int gadget, const std::string& text) {
  if (gadget != shared::GadgetZero) ui::ui_set_gadget_text(gadget, text);
}

// Leaves a cell alone when it already shows the text. For gadget 0 a differing text passes the
// comparison, but SetCellText then drops it.
void WriteIfChanged(int gadget, const std::string& text) {
  if (ui::ui_gadget_text(gadget) != text) SetCellText(gadget, text);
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

// Sets entries 1 and 2 only; entry 0 keeps whatever the caller's array held.
void ReadColumns(GadgetTable& cells, CellPair row, double (&figures)[3]) {
  for (int c = kFirstColumn; c <= kSecondColumn; ++c) figures[c] = NumberOf(At(cells, row[c]));
}

namespace {

// A cell the page did not build has nothing to give the group table.
void CopyIntoGroup(std::string& field, int gadget, bool withoutCommas) {
  // Returning here keeps the stored text; going on would replace it with the hidden label's empty
  // text.
  if (gadget == shared::GadgetZero) return;
  field = withoutCommas ? shared::ReadFieldWithoutCommas(gadget) : ui::ui_gadget_text(gadget);
}

// The group whose inputs the Step 2 rows show keeps them in its entry of the group table.
void CopyShownGroupInputs(GadgetTable& cells, GroupTable& groups) {
  // The user value names the group whose inputs stand in the rows. ReadLabour takes the group that
  // receives the totals from the same field's text instead, so the two numbers are separate and
  // one must not be swapped for the other.
  int inputs = ui::ui_gadget_user_value(At(cells, kGroupNumber));
  // A number outside 0 to 10 would index past the group table.
  if (!IsGroupNumber(inputs)) return;
  CopyIntoGroup(groups[inputs][0][kGroupNameField], At(cells, kGroupName), false);
  // The table counts its columns from 0 and the cells count theirs from 1, hence k + 1. Column 0
  // of the table belongs to kFirstColumn.
  for (int field = 1; field <= 5; ++field)
    for (int k = 0; k <= 1; ++k)
      CopyIntoGroup(groups[inputs][k][field], At(cells, GroupInput(field)[k + 1]), false);
}

}  // namespace

// The shown group's inputs are stored before the table is read. Otherwise, after its regular hours
// were changed from 100 to 120, the hours summed over all groups would still count 100 for it.
LabourInputs ReadLabour(GadgetTable& cells, GroupTable& groups) {
  CopyShownGroupInputs(cells, groups);
  LabourInputs in;
  ReadColumns(cells, kRegularHours, in.regularHours);
  ReadColumns(cells, kRegularWage, in.regularWage);
  ReadColumns(cells, kOvertimeHours, in.overtimeHours);
  ReadColumns(cells, kOvertimeWage, in.overtimeWage);
  in.shownGroup = ui::text_to_int64(ui::ui_gadget_text(At(cells, kGroupNumber)));
  for (int g = 0; g < kGroupCount; ++g) {
    StoredGroup& group = in.groups[g];
    for (int k = 0; k <= 1; ++k) {
      // For the shown group the stored cost and hours are still those of an earlier run at this
      // point. ComputeLabour puts the fresh totals in their place before it sums the groups.
      group.labourCost[k + 1] = GroupTableValue(groups[g][k][kGroupLabourCostField]);
      group.hours[k + 1] = GroupTableValue(groups[g][k][kGroupHoursField]);
      group.regularHours[k + 1] = GroupTableValue(groups[g][k][kRegularHoursField]);
      group.overtimeHours[k + 1] = GroupTableValue(groups[g][k][kOvertimeHoursField]);
    }
  }
  return in;
}

// Writes the shown group's results to their cells, stores them from there in the group table, and
// then writes the totals of all groups.
void WriteLabour(GadgetTable& cells, GroupTable& groups, int64_t shownGroup,
                 const LabourResults& labour) {
  for (int c = kFirstColumn; c <= kSecondColumn; ++c) {
    WriteIfChanged(At(cells, kGroupLabourCost[c]), TwoDecimalText(labour.groupLabourCost[c]));
    WriteIfChanged(At(cells, kGroupHours[c]), WholeNumberText(labour.groupHours[c]));
  }
  if (IsGroupNumber(shownGroup)) {
    for (int k = 0; k <= 1; ++k) {
      // The entry takes the text just shown, not the unrounded result, so a later run sums the
      // same rounded figure: 1234.567 shows as 1,234.57 and is stored as 1234.57. This must follow
      // the cell writes above, or the old text would be stored.
      CopyIntoGroup(groups[shownGroup][k][kGroupLabourCostField],
                    At(cells, kGroupLabourCost[k + 1]), true);
      CopyIntoGroup(groups[shownGroup][k][kGroupHoursField], At(cells, kGroupHours[k + 1]), true);
    }
  }
  for (int c = kFirstColumn; c <= kSecondColumn; ++c) {
    WriteIfChanged(At(cells, kTotalLabourCost[c]), TwoDecimalText(labour.totalLabourCost[c]));
    WriteIfChanged(At(cells, kTotalHours[c]), WholeNumberText(labour.totalHours[c]));
  }
}

void ReadInterventionCosts(GadgetTable& cells, double (&amounts)[kInterventionCostCount]) {
  // The loop below is bounded by the constant, not by the table of rows, so a row added or removed
  // on one side alone must stop the build.
  static_assert(std::size(kInterventionCostRows) == kInterventionCostCount);
  for (int i = 0; i < kInterventionCostCount; ++i)
    amounts[i] = NumberOf(At(cells, kInterventionCostRows[i][kCostAmount]));
}

// The caller names the three source cells in the order compensation, short term, long term. They
// are paired with the summary cells by position alone, so another order would put a change in the
// wrong row. All sources must be written beforehand.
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

// A ratio a hair below zero is no return at all, not a negative one.
std::string RatioText(double ratio) {
  // A ratio of -0.003 rounds to "-0.00" and is shown as "0.00", while -0.006 rounds to "-0.01" and
  // keeps its sign.
  std::string text = TwoDecimalText(ratio);
  return text == "-0.00" ? "0.00" : text;
}

}  // namespace

void WriteSummaryReturns(GadgetTable& cells, const SummaryReturns& returns) {
  const ResultColumns& net = returns.netReturn;
  WriteIfChanged(At(cells, kNetReturn), WholeDollarText(net.calculated));
  WriteIfChanged(At(cells, kNetReturnLess10), WholeDollarText(net.less10));
  WriteIfChanged(At(cells, kNetReturnPlus10), WholeDollarText(net.plus10));
  const ResultColumns& payback = returns.payback;
  WriteIfChanged(At(cells, kPaybackPeriod), MonthsText(payback.calculated));
  WriteIfChanged(At(cells, kPaybackPeriodLess10), MonthsText(payback.less10));
  WriteIfChanged(At(cells, kPaybackPeriodPlus10), MonthsText(payback.plus10));
  const ResultColumns& ratio = returns.ratio;
  WriteIfChanged(At(cells, kBenefitCostRatio), RatioText(ratio.calculated));
  WriteIfChanged(At(cells, kBenefitCostRatioLess10), RatioText(ratio.less10));
  WriteIfChanged(At(cells, kBenefitCostRatioPlus10), RatioText(ratio.plus10));
}

namespace {

// Climbs from the focused gadget to a scroll area whose bottom edge lies above the field's bottom
// and scrolls that area down. It never scrolls up, so a field hidden above the top edge stays
// where it is.
void KeepFocusedFieldInView(int stepThreeScrollBar) {
  int focused = ui::ui_focused_gadget();
  if (focused < 0) return;
  int fieldBottom =
      ui::ui_gadget_screen_rect(focused).y + ui::ui_gadget_screen_rect(focused).height;
  int ancestor = focused;
  // The climb ends after five parents, so a scroll area further out than that is not found.
  for (int i = 0; i < 5; ++i) {
    ancestor = ui::ui_gadget_parent(ancestor);
    if (ancestor <= 0) return;
    if (ui::ui_gadget_type_code(ancestor) != ui::kTypeScrollArea) continue;
    ui::Rect area = ui::ui_gadget_screen_rect(ancestor);
    int areaBottom = area.y + area.height;
    // This area already reaches below the field, but an outer scroll area may still cut it off, so
    // the climb goes on.
    if (fieldBottom <= areaBottom) continue;
    // In Step 3, when the caller passed a scroll bar, the view moves by five line-down messages to
    // that bar, however far the field is hidden. In all other cases the distance is computed.
    if (stepThreeScrollBar != 0 && shared::CurrentStepRowTab == shared::TabOfStep(3)) {
      ui::Message lineDown;
      lineDown.kind = ui::kMsgVScroll;
      lineDown.request = ui::kScrollLineDown;
      for (int line = 0; line < 5; ++line) ui::ui_send_message(stepThreeScrollBar, lineDown);
    } else {
      // The area moves by the hidden part plus a margin of 15. With the field's bottom at 640, the
      // area's at 600 and a position of 100, the new position is 155.
      int position = ui::ui_gadget_attribute(ancestor, ui::kAttrScrollY);
      ui::ui_set_gadget_attribute(ancestor, ui::kAttrScrollY,
                                  position + (fieldBottom - areaBottom) + 15);
    }
    // One scroll ends the search, because fieldBottom was measured before the move and would be
    // out of date for an outer area.
    return;
  }
}

}  // namespace

// Belongs at the end of a run, after the results are written.
void FinishRecalculation(GadgetTable& cells, int stepThreeScrollBar) {
  // A record holder text of exactly one line break marks an example record; an empty text does
  // not.
  bool example = ui::ui_gadget_text(At(cells, kRecordHolder)) == "\n";
  std::string title = (example ? "Example Intervention: " : "Intervention: ") +
                      ui::ui_gadget_text(At(cells, kInterventionName));
  WriteIfChanged(shared::PageTitleLabel, title);
  KeepFocusedFieldInView(stepThreeScrollBar);
  // Each call hides both captions, so a caller that wants one to stay visible has to show it after
  // this returns.
  ui::ui_set_gadget_hidden(At(cells, kLoadedCaption), 1);
  ui::ui_set_gadget_hidden(At(cells, kRetrievalStatus), 1);
}

}  // namespace analysis
