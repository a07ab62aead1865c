// Turning a tool's form into a blank new record: a reset walk over the tool's gadget table, the
// starting texts and blanking its descriptor gives, and for an incident the workplace figures of
// the last incident saved.
#include <algorithm>
#include <span>
#include <string>

#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "shared/tools.h"
#include "ui/db.h"
#include "ui/ui.h"

namespace records {

namespace {

// Which background colours start at "0" instead of the empty text.
enum ZeroColours { kNumericOnly, kNumericOrRequired };

bool StartsAtZero(int gadget, ZeroColours zero) {
  ui::Colour back = ui::ui_gadget_color(gadget, ui::kColourBack);
  // A figure that follows another and cannot be typed is drawn as a computed box; it is a number.
  if (back == shared::NumericFieldColour || back == shared::CalculatedColour) return true;
  return zero == kNumericOrRequired && back == shared::RequiredFieldColour;
}

void SetToday(int picker) {
  shared::DateParts today = shared::DateOfSeconds(ui::ui_now_seconds());
  shared::SetDatePickerValue(picker, today.year, today.month, today.day, 0, 0, 0);
}

// Blanks one control of the form; labels, buttons and pictures keep what they show.
void ResetControl(int gadget, ZeroColours zero, const std::string& dateMask) {
  if (gadget == 0 || !ui::ui_gadget_exists(gadget)) return;
  switch (ui::ui_gadget_type_code(gadget)) {
    case ui::kTypeEditField:
    case ui::kTypeRichEdit:
      ui::ui_set_gadget_text(gadget, StartsAtZero(gadget, zero) ? "0" : "");
      break;
    case ui::kTypeComboBox:
      if (ui::ui_item_count(gadget) > 0) ui::ui_set_gadget_state(gadget, 0);
      ui::ui_set_gadget_user_value(gadget, 0);
      break;
    case ui::kTypeListBox: {
      int count = ui::ui_item_count(gadget);
      for (int item = 0; item < count; ++item) ui::ui_set_item_state(gadget, item, item == 0);
      ui::ui_set_gadget_user_value(gadget, 0);
      break;
    }
    case ui::kTypeDatePicker:
      SetToday(gadget);
      if (dateMask == kWeekdayMonthDateMask)
        ui::ui_set_gadget_text(gadget, shared::NamedDateMask(gadget));
      else if (!dateMask.empty())
        ui::ui_set_gadget_text(gadget, dateMask);
      break;
    default:
      break;
  }
}

// ---- Analyses ---------------------------------------------------------------------------------

bool HasStartText(const RecordTool& tool, int page, int row, int column, int part) {
  for (const StartText& s : std::span(tool.startTexts, tool.startTextCount))
    if (s.cell.page == page && s.cell.row == row && s.cell.column == column && s.cell.part == part)
      return true;
  return false;
}

// The walk reads the tool's cell table itself, as the incident's walk does: most of its 1,920
// cells are empty, and looking each up through the record's cell routine cost more than blanking
// the few that hold a control. A cell with a start text of its own is not blanked first.
void ResetAnalysisWalk(const RecordTool& tool) {
  const std::string dateMask = tool.newDateMask;
  const auto& cells = shared::AnalysisGadgetsOf(tool.kind);
  const int lastRow = std::min(30, tool.lastRow), lastColumn = std::min(2, tool.lastColumn);
  for (int page = 8; page >= 1; --page)
    for (int row = 1; row <= lastRow; ++row)
      for (int column = 1; column <= lastColumn; ++column)
        for (int part = 1; part <= 4; ++part) {
          int gadget = cells[page][row][column][part];
          if (gadget != 0 && !HasStartText(tool, page, row, column, part))
            ResetControl(gadget, kNumericOrRequired, dateMask);
        }
}

int StartNewAnalysisRecord(int kind) {
  if (ConfirmSaveModifiedRecords(kind) == 1) return 1;
  const RecordTool& tool = RecordToolOf(kind);
  ResetAnalysisWalk(tool);
  for (const StartText& s : std::span(tool.startTexts, tool.startTextCount))
    ui::ui_set_gadget_text(CellGadget(tool, s.cell), s.text);
  for (auto& group : *tool.groupTable)
    for (auto& column : group)
      for (auto& field : column) field.clear();
  tool.startForm(kind);
  tool.recalculate();
  shared::ModifiedFlags[kind] = 0;
  return 0;
}

// ---- Incident ---------------------------------------------------------------------------------

// The profit margin, sales revenue and hours per year saved with the last incident.
void CopyWorkplaceFigures(const RecordTool& tool) {
  int db = RecordDatabase;
  std::string margin, sales, hours;
  bool prepared = ui::db_prepare_query(db, "select * from staticinfo;");
  if (prepared && ui::db_next_row(db)) {
    margin = ColumnText(4);
    sales = ColumnText(5);
    hours = ColumnText(2);
  }
  // Figures that could not be read are not the empty figures of a workplace that has none.
  if (DataFileFailed())
    TellDataFileFailure(
        "The workplace figures (profit margin, sales revenue and hours per year) could not be "
        "read for the new incident");
  else if (!prepared)
    shared::ShowUntitledMessage(ui::db_last_error(db));
  ui::db_finish_query(db);
  const IncidentFields& figures = tool.incidentFields;
  ui::ui_set_gadget_text(CellGadget(tool, figures.profitMargin), margin);
  ui::ui_set_gadget_text(CellGadget(tool, figures.salesPerDay), sales);
  ui::ui_set_gadget_text(CellGadget(tool, figures.hoursPerYear), hours);
}

void ClearNameCombo(int combo) {
  ui::ui_set_gadget_state(combo, -1);
  ui::ui_set_gadget_text(combo, "");
}

}  // namespace

int StartNewIncidentRecord() {
  if (ConfirmSaveModifiedRecords(shared::RecordKindIncident) == 1) return 1;
  const RecordTool& tool = RecordToolOf(shared::RecordKindIncident);
  auto& cells = shared::IncidentGadgets;
  const std::string dateMask = tool.newDateMask;
  for (int page = 0; page <= 6; ++page)
    for (int row = 2; row <= 30; ++row)
      for (int part = 2; part <= 4; ++part)
        ResetControl(cells[page][row][part], kNumericOnly, dateMask);
  ui::ui_set_gadget_text(CellGadget(tool, tool.uidHolder), "");
  ui::ui_set_gadget_text(CellGadget(tool, tool.numberField), tool.newText);
  ClearNameCombo(CellGadget(tool, tool.incidentFields.department));
  ClearNameCombo(CellGadget(tool, tool.incidentFields.occupation));
  ui::ui_set_gadget_text(CellGadget(tool, tool.incidentFields.blankOnNew), "");
  CopyWorkplaceFigures(tool);
  tool.recalculate();
  shared::ModifiedFlags[shared::RecordKindIncident] = 0;
  return 0;
}

int StartNewBeforeAfterRecord() {
  return StartNewAnalysisRecord(shared::RecordKindBeforeAfter);
}

int StartNewConcurrentGroupsRecord() {
  return StartNewAnalysisRecord(shared::RecordKindConcurrentGroups);
}

int StartNewPotentialInterventionRecord() {
  return StartNewAnalysisRecord(shared::RecordKindPotentialIntervention);
}

int StartNewRecord(int kind) {
  using Start = int (*)();
  static const Start starts[] = {nullptr, StartNewIncidentRecord, StartNewBeforeAfterRecord,
                                 StartNewConcurrentGroupsRecord,
                                 StartNewPotentialInterventionRecord};
  return starts[shared::KindOf(shared::ToolOfKind(kind))]();
}

}  // namespace records
