// The step controls of the analysis tools. Every control is found by its cell in the tool's
// gadget table, so one set of routines serves the three tools.
#include "app/step_controls.h"

#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_tables.h"
#include "app/navigation.h"
#include "app/tool_table.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "shared/tools.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace app {

namespace {

// The analysis date picker a person has changed, whose dates wait to be put in order until its
// date is finished; 0 when none.
int TypedDatePicker = 0;

using namespace analysis::cells;
using analysis::At;
using analysis::CellPair;
using GadgetTable = int[11][41][3][11];
using GroupTable = std::string[11][3][11];
using MovedPickers = std::vector<int>;

// Put the tool's Step 2 and Step 3 date pickers back in order: a later picker never holds an
// earlier date than the one before it. A Step 2 date moved forward moves its Step 3 copy too.
void ClampBeforeAfter(MovedPickers& moved);
void ClampSinglePeriod(GadgetTable& cells, MovedPickers& moved);

GadgetTable& Cells(const ToolDescriptor& tool) {
  return *shared::FrameOf(tool.tool).gadgets;
}

GroupTable& Groups(const ToolDescriptor& tool) {
  return *shared::FrameOf(tool.tool).groups;
}

bool TwoPeriods(const ToolDescriptor& tool) {
  return tool.steps->dates == DateOrder::TwoPeriods;
}

// Orders the tool's pickers, noting each one it moves.
void Clamp(const ToolDescriptor& tool, MovedPickers& moved) {
  if (TwoPeriods(tool))
    ClampBeforeAfter(moved);
  else
    ClampSinglePeriod(Cells(tool), moved);
}

// The date rows of Step 2 and then of Step 3, each row's start before its end.
struct DateRow {
  CellPair pickers;
  int step;
  bool start;
};
const DateRow kDateRows[4] = {{kPeriodStart, 2, true},
                              {kPeriodEnd, 2, false},
                              {kRetrievalStart, 3, true},
                              {kRetrievalEnd, 3, false}};
constexpr int kStepThreeTwin = 2;  // the Step 3 row of a Step 2 row lies this far on

// ---- Dates -----------------------------------------------------------------------------------

shared::DateParts PickerDate(int picker) {
  return shared::DatePickerParts(picker);
}

bool Later(int picker, int than) {
  return shared::ConvertDateToSerialSeconds(PickerDate(picker)) >
         shared::ConvertDateToSerialSeconds(PickerDate(than));
}

void CopyDate(int from, int to) {
  shared::DateParts date = PickerDate(from);
  shared::SetDatePickerValue(to, date.year, date.month, date.day, 0, 0, 0);
}

void RefreshMask(int picker) {
  ui::ui_set_gadget_text(picker, shared::NamedDateMask(picker));
}

// Raises `to` to the date of `from` when it lies before it; true when it did.
bool Raise(int from, int to, MovedPickers& moved) {
  if (!Later(from, to)) return false;
  CopyDate(from, to);
  moved.push_back(to);
  return true;
}

void ClampBeforeAfter(MovedPickers& moved) {
  auto& cells = shared::ToolStates[shared::RecordKindBeforeAfter].gadgets;
  const int first = kFirstColumn, second = kSecondColumn;
  const int p[9] = {0,
                    At(cells, kPeriodStart[first]),
                    At(cells, kPeriodEnd[first]),
                    At(cells, kPeriodStart[second]),
                    At(cells, kPeriodEnd[second]),
                    At(cells, kRetrievalStart[first]),
                    At(cells, kRetrievalEnd[first]),
                    At(cells, kRetrievalStart[second]),
                    At(cells, kRetrievalEnd[second])};
  for (int k = 2; k <= 4; ++k) {
    if (!Raise(p[k - 1], p[k], moved)) continue;
    CopyDate(p[k - 1], p[k + 4]);
    moved.push_back(p[k + 4]);
  }
  for (int k = 6; k <= 8; ++k) Raise(p[k - 1], p[k], moved);
}

// The single-period tools: start and end of Step 2, then of Step 3.
void ClampSinglePeriod(GadgetTable& cells, MovedPickers& moved) {
  int p1 = At(cells, kPeriodStart[kFirstColumn]), p2 = At(cells, kPeriodEnd[kFirstColumn]);
  int p3 = At(cells, kRetrievalStart[kFirstColumn]), p4 = At(cells, kRetrievalEnd[kFirstColumn]);
  if (Raise(p1, p2, moved)) {
    RefreshMask(p2);
    CopyDate(p1, p4);
    RefreshMask(p4);
    moved.push_back(p4);
  }
  if (Raise(p3, p4, moved)) RefreshMask(p4);
}

// "Step 2, end of the after period" or "Step 3, start date".
std::string PickerCaption(const ToolDescriptor& tool, int picker) {
  for (const DateRow& row : kDateRows)
    for (int c : {kFirstColumn, kSecondColumn}) {
      if (At(Cells(tool), row.pickers[c]) != picker) continue;
      std::string caption = "Step " + std::to_string(row.step) + ", ";
      caption += row.start ? "start" : "end";
      if (!TwoPeriods(tool)) return caption + " date";
      return caption + (c == kFirstColumn ? " of the before period" : " of the after period");
    }
  return "";
}

// A date the person did not set never changes unseen: every date the ordering moved is named,
// with the date it now holds. A picker may be moved twice along the chain; its last date counts.
void ReportMovedDates(const ToolDescriptor& tool, const MovedPickers& moved) {
  std::string lines;
  for (size_t i = 0; i < moved.size(); ++i) {
    int picker = moved[i];
    bool again = false;
    for (size_t j = 0; j < i; ++j) again = again || moved[j] == picker;
    if (again) continue;
    shared::DateParts date = PickerDate(picker);
    lines += "\n" + PickerCaption(tool, picker) + ": " + shared::LookUpMonthName(date.month) + " " +
             std::to_string(date.day) + ", " + std::to_string(date.year);
  }
  if (lines.empty()) return;
  // Titled, unlike the failures: a screen reader names the box before it reads the dates.
  ui::ui_message_box("Dates Moved", tool.steps->movedDatesWhy + lines, ui::kMsgOk);
}

// Puts the tool's pickers in order once a date is finished and says what moved.
void OrderDates(const ToolDescriptor& tool) {
  TypedDatePicker = 0;
  MovedPickers moved;
  Clamp(tool, moved);
  ReportMovedDates(tool, moved);
}

// A Step 2 or Step 3 date picker of the tool. Every change of a Step 2 date is copied into Step
// 3. The dates are put in order only once a date is finished: a whole date typed, a date picked
// from the calendar, or the picker left after a change (arrow keys, the wheel, a part typed).
// While a date is typed it passes through dates the person never meant (an end date typed
// "15/..." is the 1st after the first digit), and ordering on those would move other dates.
bool DatePickerAction(const ToolDescriptor& tool, int gadget, int subtype) {
  GadgetTable& cells = Cells(tool);
  int columns = TwoPeriods(tool) ? 2 : 1;
  for (int i = 0; i < 4; ++i) {
    const DateRow& row = kDateRows[i];
    for (int c = kFirstColumn; c <= columns; ++c) {
      if (At(cells, row.pickers[c]) != gadget) continue;
      bool finished = subtype == ui::kSubCalendarClosed || subtype == ui::kSubDateEntered ||
                      (subtype == ui::kSubLostFocus && TypedDatePicker == gadget);
      if (subtype == ui::kSubTextChange) TypedDatePicker = gadget;
      if (finished) OrderDates(tool);
      if (subtype != ui::kSubTextChange && !finished) return true;
      if (row.step == 3) {
        if (tool.steps->weekdayMasks) RefreshMask(gadget);
        return true;
      }
      int copy = At(cells, kDateRows[i + kStepThreeTwin].pickers[c]);
      CopyDate(gadget, copy);
      if (tool.steps->weekdayMasks) {
        RefreshMask(gadget);
        RefreshMask(copy);
      }
      // A start date picked from the calendar leads on to its end date, except in the
      // concurrent groups tool. A date being typed stays put.
      if (row.start && tool.steps->startLeadsToEnd && subtype == ui::kSubCalendarClosed)
        ui::ui_set_focus(At(cells, kDateRows[i + 1].pickers[c]));
      return true;
    }
  }
  return false;
}

// ---- Occupational groups ---------------------------------------------------------------------

void StoreGroup(const ToolDescriptor& tool, int group) {
  if (group < 0 || group > 10) return;
  GadgetTable& cells = Cells(tool);
  GroupTable& groups = Groups(tool);
  groups[group][0][kGroupNameField] = ui::ui_gadget_text(At(cells, kGroupName));
  for (int f = 1; f <= 5; ++f)
    for (int c = 0; c <= 1; ++c)
      groups[group][c][f] = ui::ui_gadget_text(At(cells, GroupInput(f)[c + 1]));
}

void ShowGroup(const ToolDescriptor& tool, int group) {
  GadgetTable& cells = Cells(tool);
  GroupTable& groups = Groups(tool);
  ui::ui_set_gadget_text(At(cells, kGroupName), groups[group][0][kGroupNameField]);
  for (int f = 1; f <= 5; ++f)
    for (int c = 0; c <= 1; ++c)
      ui::ui_set_gadget_text(At(cells, GroupInput(f)[c + 1]), groups[group][c][f]);
}

void GroupSelectorAction(const ToolDescriptor& tool, int field) {
  int shown = ui::ui_gadget_user_value(field);
  int chosen = static_cast<int>(ui::text_to_int64(ui::ui_gadget_text(field)));
  // Only the up-down control writes here, within 1 to 10; anything else is left alone.
  if (chosen < 1 || chosen > 10) return;
  StoreGroup(tool, shown);
  ShowGroup(tool, chosen);
  ui::ui_set_gadget_user_value(field, chosen);
  ui::ui_set_gadget_text(At(Cells(tool), kGroupNumberShown), ui::ui_gadget_text(field));
  // A click on an arrow leads on to the group's name; the arrow keys keep stepping the selector.
  int focused = ui::ui_focused_gadget();
  if (focused < 0 || ui::ui_gadget_type_code(focused) != ui::kTypeUpDown)
    ui::ui_set_focus(At(Cells(tool), kGroupName));
  tool.recalculate();
}

// ---- Experience rating -------------------------------------------------------------------------

void ExperienceRatingAction(const ToolDescriptor& tool, int combo) {
  const int* panels =
      analysis::AnalysisPageStates[shared::KindOf(tool.tool)].experienceRatingPanels;
  int state = ui::ui_gadget_state(combo);
  if (state == 0 || state == 1) {
    int shown = panels[state], hidden = panels[1 - state];
    ui::ui_set_gadget_hidden(hidden, 1);
    ui::ui_set_gadget_hidden(shown, 0);
    if (panels[2] != 0)  // the panel below the two, where the tool has one, moves up under them
      ui::ui_set_gadget_bounds(panels[2], ui::kKeep, shared::GetGadgetBottomEdge(shown), ui::kKeep,
                               ui::kKeep);
  }
  tool.recalculate();
}

bool ToolAction(const ToolDescriptor& tool, int gadget, int subtype) {
  GadgetTable& cells = Cells(tool);
  if (ui::ui_gadget_type_code(gadget) == ui::kTypeDatePicker &&
      DatePickerAction(tool, gadget, subtype))
    return true;
  if (gadget == At(cells, kGroupNumber)) {
    if (subtype == ui::kSubTextChange) GroupSelectorAction(tool, gadget);
    return true;
  }
  for (CellPair row : tool.steps->mirroredRows) {
    if (row.page != 0 && gadget == At(cells, row[kFirstColumn]) && subtype == ui::kSubTextChange) {
      ui::ui_set_gadget_text(At(cells, row[kSecondColumn]), ui::ui_gadget_text(gadget));
      return true;
    }
  }
  if (gadget == At(cells, kExperienceRatingProgram)) {
    if (subtype == ui::kSubComboChange) ExperienceRatingAction(tool, gadget);
    return true;
  }
  if (gadget == At(cells, analysis::cells::kRetrieveButton)) {
    if (subtype == ui::kSubClick) tool.steps->retrieve(analysis::kRetrieveButton);
    return true;
  }
  const int* retrieval = shared::ToolStates[shared::KindOf(tool.tool)].retrievalWidgets;
  if (gadget == retrieval[3] || gadget == retrieval[2]) {
    if (subtype != ui::kSubClick) return true;
    // The button pressed goes with the note; the focus stays on the page rather than with nothing.
    if (gadget == retrieval[2]) {
      // The update form unlocks Step 3, scrolls, retrieves, flashes and marks the record itself.
      tool.steps->retrieve(analysis::kRetrieveUpdate);
      // Beside the status the update shows; on Update again when it failed and the note is back.
      bool failed = ui::ui_gadget_visible(retrieval[2]);
      ui::ui_begin_focus_pass();
      ui::ui_tab_focus_to(failed ? retrieval[2] : At(cells, analysis::cells::kRetrieveButton), 0,
                          0);
      ui::ui_end_focus_pass();
    } else {
      ui::ui_set_gadget_hidden(retrieval[1], 1);
      ui::ui_set_gadget_disabled(retrieval[0], 0);
      FocusFirstControl();
    }
    return true;
  }
  return false;
}

}  // namespace

void ResetStepControls() {
  TypedDatePicker = 0;
}

bool DispatchStepControl(int gadget, int subtype) {
  if (gadget <= 0) return false;
  for (shared::Tool tool : shared::AnalysisTools)
    if (ToolAction(DescriptorOf(tool), gadget, subtype)) return true;
  return false;
}

}  // namespace app
