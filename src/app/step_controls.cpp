// The step controls of the analysis tools. Every control is found by its cell in the tool's
// gadget table, so one set of routines serves the three tools.
#include "app/step_controls.h"

#include <string>
#include <vector>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_tables.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace app {

namespace {

// The analysis date picker a person has changed, whose dates wait to be put in order until its
// date is finished; 0 when none.
int TypedDatePicker = 0;

using GadgetTable = int[11][41][3][11];
using GroupTable = std::string[11][3][11];
using MovedPickers = std::vector<int>;

struct AnalysisTool {
  int kind;
  GadgetTable& cells;
  GroupTable& groups;
  void (*recalculate)();
  void (*retrieve)(analysis::RetrievalForm);
  void (*clamp)(MovedPickers& moved);  // orders the pickers, noting each one it moves
  bool weekdayMasks;                   // the pickers show weekday and month names
  int mirroredRows[5];  // Step 2 rows whose first column is copied into the second; 0 ends
};

void ClampBeforeAfter(MovedPickers& moved);
void ClampConcurrentGroups(MovedPickers& moved);
void ClampPotentialIntervention(MovedPickers& moved);

const AnalysisTool kTools[] = {
    {shared::RecordKindBeforeAfter,
     shared::BeforeAfterGadgets,
     shared::BeforeAfterGroupTable,
     analysis::RecalculateBeforeAfterRecord,
     analysis::RetrieveBeforeAfterIncidents,
     ClampBeforeAfter,
     false,
     {7, 9}},
    {shared::RecordKindConcurrentGroups,
     shared::ConcurrentGroupsGadgets,
     shared::ConcurrentGroupsGroupTable,
     analysis::RecalculateConcurrentGroupsRecord,
     analysis::RetrieveConcurrentGroupsIncidents,
     ClampConcurrentGroups,
     true,
     {7, 9}},
    {shared::RecordKindPotentialIntervention,
     shared::PotentialInterventionGadgets,
     shared::PotentialInterventionGroupTable,
     analysis::RecalculatePotentialInterventionRecord,
     analysis::RetrievePotentialInterventionIncidents,
     ClampPotentialIntervention,
     true,
     {5, 6, 7, 8, 9}},
};

constexpr int kStep2 = 7, kStep3 = 6, kStep7 = 2;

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
  auto& cells = shared::BeforeAfterGadgets;
  const int p[9] = {0,
                    cells[kStep2][2][1][2],
                    cells[kStep2][3][1][2],
                    cells[kStep2][2][2][2],
                    cells[kStep2][3][2][2],
                    cells[kStep3][2][1][2],
                    cells[kStep3][3][1][2],
                    cells[kStep3][2][2][2],
                    cells[kStep3][3][2][2]};
  for (int k = 2; k <= 4; ++k) {
    if (!Raise(p[k - 1], p[k], moved)) continue;
    CopyDate(p[k - 1], p[k + 4]);
    moved.push_back(p[k + 4]);
  }
  for (int k = 6; k <= 8; ++k) Raise(p[k - 1], p[k], moved);
}

// The single-period tools: start and end of Step 2, then of Step 3.
void ClampSinglePeriod(GadgetTable& cells, MovedPickers& moved) {
  int p1 = cells[kStep2][2][1][2], p2 = cells[kStep2][3][1][2];
  int p3 = cells[kStep3][2][1][2], p4 = cells[kStep3][3][1][2];
  if (Raise(p1, p2, moved)) {
    RefreshMask(p2);
    CopyDate(p1, p4);
    RefreshMask(p4);
    moved.push_back(p4);
  }
  if (Raise(p3, p4, moved)) RefreshMask(p4);
}

void ClampConcurrentGroups(MovedPickers& moved) {
  ClampSinglePeriod(shared::ConcurrentGroupsGadgets, moved);
}

void ClampPotentialIntervention(MovedPickers& moved) {
  ClampSinglePeriod(shared::PotentialInterventionGadgets, moved);
}

// "Step 2, end of the after period" or "Step 3, start date".
std::string PickerCaption(const AnalysisTool& tool, int picker) {
  for (int page : {kStep2, kStep3})
    for (int row : {2, 3})
      for (int c : {1, 2}) {
        if (tool.cells[page][row][c][2] != picker) continue;
        std::string caption = "Step " + std::to_string(9 - page) + ", ";
        caption += row == 2 ? "start" : "end";
        if (tool.kind != shared::RecordKindBeforeAfter) return caption + " date";
        return caption + (c == 1 ? " of the before period" : " of the after period");
      }
  return "";
}

// A date the person did not set never changes unseen: every date the ordering moved is named,
// with the date it now holds. A picker may be moved twice along the chain; its last date counts.
void ReportMovedDates(const AnalysisTool& tool, const MovedPickers& moved) {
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
  std::string why = tool.kind == shared::RecordKindBeforeAfter
                        ? "So that no period ends before it starts, and the after period does not "
                          "start before the before period ends, these dates were moved:\n"
                        : "So that the period does not end before it starts, these dates were "
                          "moved:\n";
  shared::ShowUntitledMessage(why + lines);
}

// Puts the tool's pickers in order once a date is finished and says what moved.
void OrderDates(const AnalysisTool& tool) {
  TypedDatePicker = 0;
  MovedPickers moved;
  tool.clamp(moved);
  ReportMovedDates(tool, moved);
}

// A Step 2 or Step 3 date picker of the tool. Every change of a Step 2 date is copied into Step
// 3. The dates are put in order only once a date is finished: a whole date typed, a date picked
// from the calendar, or the picker left after a change (arrow keys, the wheel, a part typed).
// While a date is typed it passes through dates the person never meant (an end date typed
// "15/..." is the 1st after the first digit), and ordering on those would move other dates.
bool DatePickerAction(const AnalysisTool& tool, int gadget, int subtype) {
  int columns = tool.kind == shared::RecordKindBeforeAfter ? 2 : 1;
  for (int page : {kStep2, kStep3}) {
    for (int row : {2, 3}) {
      for (int c = 1; c <= columns; ++c) {
        if (tool.cells[page][row][c][2] != gadget) continue;
        bool finished = subtype == ui::kSubCalendarClosed || subtype == ui::kSubDateEntered ||
                        (subtype == ui::kSubLostFocus && TypedDatePicker == gadget);
        if (subtype == ui::kSubTextChange) TypedDatePicker = gadget;
        if (finished) OrderDates(tool);
        if (subtype != ui::kSubTextChange && !finished) return true;
        if (page == kStep3) {
          if (tool.weekdayMasks) RefreshMask(gadget);
          return true;
        }
        int copy = tool.cells[kStep3][row][c][2];
        CopyDate(gadget, copy);
        if (tool.weekdayMasks) {
          RefreshMask(gadget);
          RefreshMask(copy);
        }
        // A start date picked from the calendar leads on to its end date, except in the
        // concurrent groups tool. A date being typed stays put.
        if (row == 2 && tool.kind != shared::RecordKindConcurrentGroups &&
            subtype == ui::kSubCalendarClosed)
          ui::ui_set_focus(tool.cells[kStep2][3][c][2]);
        return true;
      }
    }
  }
  return false;
}

// ---- Occupational groups ---------------------------------------------------------------------

void StoreGroup(const AnalysisTool& tool, int group) {
  if (group < 0 || group > 10) return;
  tool.groups[group][0][0] = ui::ui_gadget_text(tool.cells[kStep2][4][2][2]);
  for (int f = 1; f <= 5; ++f)
    for (int c = 0; c <= 1; ++c)
      tool.groups[group][c][f] = ui::ui_gadget_text(tool.cells[kStep2][4 + f][c + 1][2]);
}

void ShowGroup(const AnalysisTool& tool, int group) {
  ui::ui_set_gadget_text(tool.cells[kStep2][4][2][2], tool.groups[group][0][0]);
  for (int f = 1; f <= 5; ++f)
    for (int c = 0; c <= 1; ++c)
      ui::ui_set_gadget_text(tool.cells[kStep2][4 + f][c + 1][2], tool.groups[group][c][f]);
}

void GroupSelectorAction(const AnalysisTool& tool, int field) {
  int shown = ui::ui_gadget_user_value(field);
  int chosen = static_cast<int>(ui::text_to_int64(ui::ui_gadget_text(field)));
  // Only the up-down control writes here, within 1 to 10; anything else is left alone.
  if (chosen < 1 || chosen > 10) return;
  StoreGroup(tool, shown);
  ShowGroup(tool, chosen);
  ui::ui_set_gadget_user_value(field, chosen);
  ui::ui_set_gadget_text(tool.cells[kStep2][4][1][3], ui::ui_gadget_text(field));
  // A click on an arrow leads on to the group's name; the arrow keys keep stepping the selector.
  int focused = ui::ui_focused_gadget();
  if (focused < 0 || ui::ui_gadget_type_code(focused) != ui::kTypeUpDown)
    ui::ui_set_focus(tool.cells[kStep2][4][2][2]);
  tool.recalculate();
}

// ---- Experience rating -------------------------------------------------------------------------

void ExperienceRatingAction(const AnalysisTool& tool, int combo) {
  const int* panels = analysis::ExperienceRatingPanels[tool.kind];
  int state = ui::ui_gadget_state(combo);
  if (state == 0 || state == 1) {
    int shown = panels[state], hidden = panels[1 - state];
    ui::ui_set_gadget_hidden(hidden, 1);
    ui::ui_set_gadget_hidden(shown, 0);
    if (tool.kind == shared::RecordKindPotentialIntervention)
      ui::ui_set_gadget_bounds(panels[2], ui::kKeep, shared::GetGadgetBottomEdge(shown), ui::kKeep,
                               ui::kKeep);
  }
  tool.recalculate();
}

bool ToolAction(const AnalysisTool& tool, int gadget, int subtype) {
  GadgetTable& cells = tool.cells;
  if (ui::ui_gadget_type_code(gadget) == ui::kTypeDatePicker &&
      DatePickerAction(tool, gadget, subtype))
    return true;
  if (gadget == cells[kStep2][4][1][2]) {
    if (subtype == ui::kSubTextChange) GroupSelectorAction(tool, gadget);
    return true;
  }
  for (int row : tool.mirroredRows) {
    if (row != 0 && gadget == cells[kStep2][row][1][2] && subtype == ui::kSubTextChange) {
      ui::ui_set_gadget_text(cells[kStep2][row][2][2], ui::ui_gadget_text(gadget));
      return true;
    }
  }
  if (gadget == cells[kStep7][3][1][2]) {
    if (subtype == ui::kSubComboChange) ExperienceRatingAction(tool, gadget);
    return true;
  }
  if (gadget == cells[kStep3][8][1][2]) {
    if (subtype == ui::kSubClick) tool.retrieve(analysis::kRetrieveButton);
    return true;
  }
  const int* retrieval = shared::RetrievalWidgets[tool.kind - 1];
  if (gadget == retrieval[3] || gadget == retrieval[2]) {
    if (subtype != ui::kSubClick) return true;
    if (gadget == retrieval[2]) {
      // The update form unlocks Step 3, scrolls, retrieves, flashes and marks the record itself.
      tool.retrieve(analysis::kRetrieveUpdate);
    } else {
      ui::ui_set_gadget_hidden(retrieval[1], 1);
      ui::ui_set_gadget_disabled(retrieval[0], 0);
    }
    return true;
  }
  return false;
}

}  // namespace

void ClampBeforeAfterDatePickers() {
  MovedPickers moved;
  ClampBeforeAfter(moved);
}

void ClampConcurrentGroupsDatePickers() {
  MovedPickers moved;
  ClampConcurrentGroups(moved);
}

void ClampPotentialInterventionDatePickers() {
  MovedPickers moved;
  ClampPotentialIntervention(moved);
}

void ResetStepControls() {
  TypedDatePicker = 0;
}

bool DispatchStepControl(int gadget, int subtype) {
  if (gadget <= 0) return false;
  for (const AnalysisTool& tool : kTools)
    if (ToolAction(tool, gadget, subtype)) return true;
  return false;
}

}  // namespace app
