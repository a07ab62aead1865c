// Turning a tool's form into a blank new record: the reset walk, the starting texts and what else
// the tool's descriptor gives, and for an incident the workplace figures of the last incident
// saved.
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

bool HasStartText(const RecordTool& tool, const Cell& cell) {
  for (const StartText& s : std::span(tool.startTexts, tool.startTextCount))
    if (s.cell.page == cell.page && s.cell.row == cell.row && s.cell.column == cell.column &&
        s.cell.part == cell.part)
      return true;
  return false;
}

// Most cells of a walk are empty: the start texts are looked at only for those that hold a
// control.
void ResetWalkCells(const RecordTool& tool) {
  const ResetWalk& walk = tool.newWalk;
  const ZeroColours zero = walk.requiredStartsAtZero ? kNumericOrRequired : kNumericOnly;
  const std::string dateMask = tool.newDateMask;
  const int pageStep = walk.from.page <= walk.to.page ? 1 : -1;
  for (int page = walk.from.page; page != walk.to.page + pageStep; page += pageStep)
    for (int row = walk.from.row; row <= walk.to.row; ++row)
      for (int column = walk.from.column; column <= walk.to.column; ++column)
        for (int part = walk.from.part; part <= walk.to.part; ++part) {
          Cell cell{page, row, column, part};
          int gadget = CellGadget(tool, cell);
          if (gadget != 0 && !HasStartText(tool, cell)) ResetControl(gadget, zero, dateMask);
        }
}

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

int StartNew(int kind) {
  if (ConfirmSaveModifiedRecords(kind) == 1) return 1;
  const RecordTool& tool = RecordToolOf(kind);
  ResetWalkCells(tool);
  for (const StartText& s : std::span(tool.startTexts, tool.startTextCount))
    ui::ui_set_gadget_text(CellGadget(tool, s.cell), s.text);
  if (tool.groupTable)
    for (auto& group : *tool.groupTable)
      for (auto& column : group)
        for (auto& field : column) field.clear();
  if (tool.startForm) tool.startForm(kind);
  if (tool.incident) CopyWorkplaceFigures(tool);
  tool.recalculate();
  shared::ModifiedFlags[kind] = 0;
  return 0;
}

}  // namespace

int StartNewIncidentRecord() {
  return StartNew(shared::RecordKindIncident);
}

int StartNewBeforeAfterRecord() {
  return StartNew(shared::RecordKindBeforeAfter);
}

int StartNewConcurrentGroupsRecord() {
  return StartNew(shared::RecordKindConcurrentGroups);
}

int StartNewPotentialInterventionRecord() {
  return StartNew(shared::RecordKindPotentialIntervention);
}

int StartNewRecord(int kind) {
  return StartNew(shared::KindOf(shared::ToolOfKind(kind)));
}

}  // namespace records
