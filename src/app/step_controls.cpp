// The step controls of the analysis tools. Every control is found by its cell in the tool's
// gadget table, so one set of routines serves the three tools.
#include "app/step_controls.h"

#include <string>
#include <vector>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_tables.h"
#include "app/tool_table.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "shared/tools.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace app {

namespace {

using GadgetTable = int[11][41][3][11];
using GroupTable = std::string[11][3][11];
using MovedPickers = std::vector<int>;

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

// The three analyses number their pages alike.
constexpr shared::Tool kAnalysis = shared::Tool::BeforeAfter;
constexpr int kStep2 = shared::PageOfStep(kAnalysis, 2), kStep3 = shared::PageOfStep(kAnalysis, 3),
              kStep7 = shared::PageOfStep(kAnalysis, 7);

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
std::string PickerCaption(const ToolDescriptor& tool, int picker) {
  for (int page : {kStep2, kStep3})
    for (int row : {2, 3})
      for (int c : {1, 2}) {
        if (Cells(tool)[page][row][c][2] != picker) continue;
        std::string caption = "Step " + std::to_string(shared::StepOfPage(tool.tool, page)) + ", ";
        caption += row == 2 ? "start" : "end";
        if (!TwoPeriods(tool)) return caption + " date";
        return caption + (c == 1 ? " of the before period" : " of the after period");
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
  shared::ShowUntitledMessage(tool.steps->movedDatesWhy + lines);
}

// Puts the tool's pickers in order once a date is finished and says what moved.
void OrderDates(const ToolDescriptor& tool) {
  shared::TypedDatePicker = 0;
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
  for (int page : {kStep2, kStep3}) {
    for (int row : {2, 3}) {
      for (int c = 1; c <= columns; ++c) {
        if (cells[page][row][c][2] != gadget) continue;
        bool finished = subtype == ui::kSubCalendarClosed || subtype == ui::kSubDateEntered ||
                        (subtype == ui::kSubLostFocus && shared::TypedDatePicker == gadget);
        if (subtype == ui::kSubTextChange) shared::TypedDatePicker = gadget;
        if (finished) OrderDates(tool);
        if (subtype != ui::kSubTextChange && !finished) return true;
        if (page == kStep3) {
          if (tool.steps->weekdayMasks) RefreshMask(gadget);
          return true;
        }
        int copy = cells[kStep3][row][c][2];
        CopyDate(gadget, copy);
        if (tool.steps->weekdayMasks) {
          RefreshMask(gadget);
          RefreshMask(copy);
        }
        // A start date picked from the calendar leads on to its end date, except in the
        // concurrent groups tool. A date being typed stays put.
        if (row == 2 && tool.steps->startLeadsToEnd && subtype == ui::kSubCalendarClosed)
          ui::ui_set_focus(cells[kStep2][3][c][2]);
        return true;
      }
    }
  }
  return false;
}

// ---- Occupational groups ---------------------------------------------------------------------

void StoreGroup(const ToolDescriptor& tool, int group) {
  if (group < 0 || group > 10) return;
  GadgetTable& cells = Cells(tool);
  GroupTable& groups = Groups(tool);
  groups[group][0][0] = ui::ui_gadget_text(cells[kStep2][4][2][2]);
  for (int f = 1; f <= 5; ++f)
    for (int c = 0; c <= 1; ++c)
      groups[group][c][f] = ui::ui_gadget_text(cells[kStep2][4 + f][c + 1][2]);
}

void ShowGroup(const ToolDescriptor& tool, int group) {
  GadgetTable& cells = Cells(tool);
  GroupTable& groups = Groups(tool);
  ui::ui_set_gadget_text(cells[kStep2][4][2][2], groups[group][0][0]);
  for (int f = 1; f <= 5; ++f)
    for (int c = 0; c <= 1; ++c)
      ui::ui_set_gadget_text(cells[kStep2][4 + f][c + 1][2], groups[group][c][f]);
}

void GroupSelectorAction(const ToolDescriptor& tool, int field) {
  int shown = ui::ui_gadget_user_value(field);
  int chosen = static_cast<int>(ui::text_to_int64(ui::ui_gadget_text(field)));
  // Only the up-down control writes here, within 1 to 10; anything else is left alone.
  if (chosen < 1 || chosen > 10) return;
  StoreGroup(tool, shown);
  ShowGroup(tool, chosen);
  ui::ui_set_gadget_user_value(field, chosen);
  ui::ui_set_gadget_text(Cells(tool)[kStep2][4][1][3], ui::ui_gadget_text(field));
  // A click on an arrow leads on to the group's name; the arrow keys keep stepping the selector.
  int focused = ui::ui_focused_gadget();
  if (focused < 0 || ui::ui_gadget_type_code(focused) != ui::kTypeUpDown)
    ui::ui_set_focus(Cells(tool)[kStep2][4][2][2]);
  tool.recalculate();
}

// ---- Experience rating -------------------------------------------------------------------------

void ExperienceRatingAction(const ToolDescriptor& tool, int combo) {
  const int* panels = analysis::ExperienceRatingPanels[shared::KindOf(tool.tool)];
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
  if (gadget == cells[kStep2][4][1][2]) {
    if (subtype == ui::kSubTextChange) GroupSelectorAction(tool, gadget);
    return true;
  }
  for (int row : tool.steps->mirroredRows) {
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
    if (subtype == ui::kSubClick) tool.steps->retrieve(analysis::kRetrieveButton);
    return true;
  }
  const int* retrieval = shared::RetrievalWidgets[shared::KindOf(tool.tool)];
  if (gadget == retrieval[3] || gadget == retrieval[2]) {
    if (subtype != ui::kSubClick) return true;
    if (gadget == retrieval[2]) {
      // The update form unlocks Step 3, scrolls, retrieves, flashes and marks the record itself.
      tool.steps->retrieve(analysis::kRetrieveUpdate);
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

bool DispatchStepControl(int gadget, int subtype) {
  if (gadget <= 0) return false;
  for (shared::Tool tool : shared::AnalysisTools)
    if (ToolAction(DescriptorOf(tool), gadget, subtype)) return true;
  return false;
}

}  // namespace app
