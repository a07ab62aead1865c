// Turning a tool's form into a blank new record: a reset walk over the tool's gadget table, the
// fixed starting texts, and for an incident the workplace figures of the last incident saved.
#include <algorithm>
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

const char* const kIncidentDateMask = "%mm/%dd/%yyyy";
const char* const kKeepDateMask = "";
const char* const kNamedDateMask = "*";  // weekday and month names before the day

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
      if (dateMask == kNamedDateMask)
        ui::ui_set_gadget_text(gadget, shared::NamedDateMask(gadget));
      else if (!dateMask.empty())
        ui::ui_set_gadget_text(gadget, dateMask);
      break;
    default:
      break;
  }
}

// ---- Analyses ---------------------------------------------------------------------------------

// What a new record of an analysis needs beyond the tool's descriptor.
struct NewAnalysis {
  int kind;
  const char* dateMask;
  bool potential;  // the potential intervention tool's own Step 3, Step 7 and third panel
};

int Gadget(const NewAnalysis& tool, int page, int row, int column, int part) {
  return CellGadget(RecordToolOf(tool.kind), Cell{page, row, column, part});
}

void Set(const NewAnalysis& tool, int page, int row, int column, int part, const char* text) {
  ui::ui_set_gadget_text(Gadget(tool, page, row, column, part), text);
}

// The cells a new analysis starts at a text of their own instead of a blank.
struct StartText {
  int page, row, column, part;
  const char* text;
};
constexpr StartText kAnalysisStartTexts[] = {
    {1, 9, 1, 2, "0"}, {1, 10, 2, 2, "0"},           {1, 26, 2, 2, "0"},
    {0, 0, 0, 0, ""},  {8, 1, 1, 2, "NEW ANALYSIS"}, {7, 4, 1, 2, "1"},
    {7, 4, 1, 3, "1"}};

bool HasStartText(int page, int row, int column, int part) {
  for (const StartText& s : kAnalysisStartTexts)
    if (s.page == page && s.row == row && s.column == column && s.part == part) return true;
  return false;
}

// The walk reads the tool's cell table itself, as the incident's walk does: most of its 1,920
// cells are empty, and looking each up through the record's cell routine cost more than blanking
// the few that hold a control. A cell with a start text of its own is not blanked first.
void ResetAnalysisWalk(const NewAnalysis& tool) {
  const std::string dateMask = tool.dateMask;
  const RecordTool& record = RecordToolOf(tool.kind);
  const auto& cells = shared::AnalysisGadgetsOf(tool.kind);
  const int lastRow = std::min(30, record.lastRow), lastColumn = std::min(2, record.lastColumn);
  for (int page = 8; page >= 1; --page)
    for (int row = 1; row <= lastRow; ++row)
      for (int column = 1; column <= lastColumn; ++column)
        for (int part = 1; part <= 4; ++part) {
          int gadget = cells[page][row][column][part];
          if (gadget != 0 && !HasStartText(page, row, column, part))
            ResetControl(gadget, kNumericOrRequired, dateMask);
        }
}

void AnalysisFixedCells(const NewAnalysis& tool) {
  for (const StartText& s : kAnalysisStartTexts) Set(tool, s.page, s.row, s.column, s.part, s.text);
  ui::ui_set_gadget_user_value(Gadget(tool, 7, 4, 1, 2), 1);
  for (auto& group : *RecordToolOf(tool.kind).groupTable)
    for (auto& column : group)
      for (auto& field : column) field.clear();
}

void AnalysisStep3(const NewAnalysis& tool) {
  int first = tool.potential ? 21 : 11;
  Set(tool, 6, first, 1, 2, "0");
  Set(tool, 6, first, 2, 2, "0");
  for (int row : {first + 1, first + 2})
    for (int column : {1, 2}) Set(tool, 6, row, column, 2, "0.00");
  if (tool.potential)
    for (int row = 11; row <= 20; ++row) Set(tool, 6, row, 1, 2, "0");
}

void AnalysisStep7(const NewAnalysis& tool) {
  const int* panels = RecordToolOf(tool.kind).ratingPanels;
  for (int row = 8; row <= 13; ++row) {
    Set(tool, 2, row, 1, 1, "");
    Set(tool, 2, row, 1, 2, "");
    Set(tool, 2, row, 2, 1, "");
  }
  int claimRow = tool.potential ? 21 : 18;
  for (int column : {1, 2})
    for (int part : {1, 2}) Set(tool, 2, claimRow, column, part, "");
  // A panel that is not hidden needs no showing: showing it would settle its whole subtree now, in
  // a page that has not shown yet.
  if (ui::ui_gadget_hidden(panels[0])) ui::ui_set_gadget_hidden(panels[0], 0);
  ui::ui_set_gadget_hidden(panels[1], 1);
  if (tool.potential) {
    ui::ui_set_gadget_bounds(panels[2], ui::kKeep, shared::GetGadgetBottomEdge(panels[0]),
                             ui::kKeep, ui::kKeep);
    Set(tool, 2, 23, 1, 2, "0");
    Set(tool, 2, 24, 1, 2, "0");
  } else {
    Set(tool, 2, 21, 2, 1, "0.00");
    Set(tool, 2, 22, 2, 1, "0.00");
  }
}

int StartNewAnalysisRecord(const NewAnalysis& tool) {
  if (ConfirmSaveModifiedRecords(tool.kind) == 1) return 1;
  ResetAnalysisWalk(tool);
  AnalysisFixedCells(tool);
  AnalysisStep3(tool);
  AnalysisStep7(tool);
  for (int row = 3; row <= 23; ++row) {
    Set(tool, 1, row, 1, 2, "0");
    Set(tool, 1, row, 2, 2, "0");
  }
  const int* retrieval = shared::RetrievalWidgets[tool.kind];
  ui::ui_set_gadget_hidden(retrieval[1], 1);
  ui::ui_set_gadget_disabled(retrieval[0], 0);
  RecordToolOf(tool.kind).recalculate();
  shared::ModifiedFlags[tool.kind] = 0;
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
  auto& cells = shared::IncidentGadgets;
  const std::string dateMask = kIncidentDateMask;
  for (int page = 0; page <= 6; ++page)
    for (int row = 2; row <= 30; ++row)
      for (int part = 2; part <= 4; ++part)
        ResetControl(cells[page][row][part], kNumericOnly, dateMask);
  const RecordTool& tool = RecordToolOf(shared::RecordKindIncident);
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
  return StartNewAnalysisRecord({shared::RecordKindBeforeAfter, kKeepDateMask, false});
}

int StartNewConcurrentGroupsRecord() {
  return StartNewAnalysisRecord({shared::RecordKindConcurrentGroups, kNamedDateMask, false});
}

int StartNewPotentialInterventionRecord() {
  return StartNewAnalysisRecord({shared::RecordKindPotentialIntervention, kNamedDateMask, true});
}

int StartNewRecord(int kind) {
  using Start = int (*)();
  static const Start starts[] = {nullptr, StartNewIncidentRecord, StartNewBeforeAfterRecord,
                                 StartNewConcurrentGroupsRecord,
                                 StartNewPotentialInterventionRecord};
  return starts[shared::KindOf(shared::ToolOfKind(kind))]();
}

}  // namespace records
