// Loading a stored row back into its tool's form. Only the field columns are read, each by its
// name, which says which cell of the gadget table it belongs to; cells that no column names keep
// what they showed.
#include <string>

#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "ui/db.h"
#include "ui/ui.h"

namespace records {

int64_t ChosenRecordNumber(int kind) {
  int list = shared::ToolStates[kind].savedRecordList;
  int row = ui::ui_gadget_state(list);
  if (list == 0 || row < 0) return -1;
  return ui::ui_item_user_value(list, row);
}

namespace {

// Only the columns the query returned are read; a column whose name points outside the gadget
// table does not come from this program and is passed over.
void LoadFieldColumns(const RecordTool& tool) {
  int count = ui::db_column_count(RecordDatabase);
  for (int i = 1; i < count; ++i) {
    Cell cell;
    if (!ParseFieldColumn(tool, ui::db_column_name(RecordDatabase, i), &cell)) continue;
    DecodeGadgetValue(tool, CellGadget(tool, cell), ColumnText(i));
  }
}

// The analysis's own parts of a load: the group that Step 2 shows, the occupational groups and
// the experience-rating panel that the stored choice selects.
void LoadAnalysisExtras(const RecordTool& tool) {
  int groupField = CellGadget(tool, tool.groupNumber);
  ui::ui_set_gadget_user_value(groupField, IntegerValue(ui::ui_gadget_text(groupField)));
  if (tool.groupTable)
    ReadGroupTableText(ColumnText(FindColumnIndex("labourgroupfield")), *tool.groupTable);
  int choice = ui::ui_gadget_state(CellGadget(tool, tool.ratingProgramme));
  if (choice == 0 || choice == 1) {
    ui::ui_set_gadget_hidden(tool.ratingPanels[0], choice == 0 ? 0 : 1);
    ui::ui_set_gadget_hidden(tool.ratingPanels[1], choice == 1 ? 0 : 1);
    // The combo was written by the program, so no event moves the panel below the two (where
    // the tool has one): the load does.
    if (tool.ratingPanels[2] != 0)
      ui::ui_set_gadget_bounds(tool.ratingPanels[2], ui::kKeep,
                               shared::GetGadgetBottomEdge(tool.ratingPanels[choice]), ui::kKeep,
                               ui::kKeep);
  }
}

// Makes the row of the record numbered uid the current query, standing on it. When there is no
// such row, or it could not be read, the person is told which record could not be opened and why
// (a row that could not be read is not a missing one), and the result is false.
bool FindRecordRow(const RecordTool& tool, int64_t uid) {
  if (PrepareQueryByNumber(std::string("select * from ") + tool.table + " where UID=?", uid) &&
      ui::db_next_row(RecordDatabase))
    return true;
  bool failed = DataFileFailed();
  ui::db_finish_query(RecordDatabase);
  std::string record = std::string(tool.nounCapital) + " " + std::to_string(uid);
  if (failed)
    TellDataFileFailure(record + " could not be opened");
  else
    shared::ShowUntitledMessage(record + " was not found in the data file.");
  return false;
}

// The incident figures of a loaded analysis stay as stored until the user asks for an update.
void ShowRetrievalNote(const RecordTool& tool) {
  const int* widgets = shared::ToolStates[tool.kind].retrievalWidgets;
  ui::ui_set_gadget_hidden(widgets[1], 0);
  ui::ui_set_gadget_disabled(widgets[0], 1);
}

}  // namespace

bool LoadRecord(int kind, int64_t uid) {
  const RecordTool& tool = RecordToolOf(kind);
  if (ConfirmSaveModifiedRecords(kind) == 1) return false;
  if (uid == -1) uid = ChosenRecordNumber(kind);
  if (uid == -1) return false;
  // A missing row would leave an empty form that claims to be loaded; the form is kept instead.
  if (!FindRecordRow(tool, uid)) return false;
  LoadFieldColumns(tool);
  std::string number = std::to_string(ui::db_column_int64(RecordDatabase, 0));
  ui::ui_set_gadget_text(CellGadget(tool, tool.uidHolder), number);
  ui::ui_set_gadget_text(CellGadget(tool, tool.numberField), number);
  if (!tool.incident) LoadAnalysisExtras(tool);
  ui::db_finish_query(RecordDatabase);
  if (!tool.incident) ShowRetrievalNote(tool);
  tool.recalculate();
  if (!tool.incident) ui::ui_set_gadget_hidden(CellGadget(tool, tool.loadedCaption), 0);
  shared::ModifiedFlags[kind] = 0;
  return true;
}

bool CanOpenRecord(int kind, int64_t uid) {
  bool found = FindRecordRow(RecordToolOf(kind), uid);
  ui::db_finish_query(RecordDatabase);
  return found;
}

bool LoadIncidentRecord(int64_t uid) {
  return LoadRecord(shared::RecordKindIncident, uid);
}
bool LoadBeforeAfterRecord(int64_t uid) {
  return LoadRecord(shared::RecordKindBeforeAfter, uid);
}
bool LoadConcurrentGroupsRecord(int64_t uid) {
  return LoadRecord(shared::RecordKindConcurrentGroups, uid);
}
bool LoadPotentialInterventionRecord(int64_t uid) {
  return LoadRecord(shared::RecordKindPotentialIntervention, uid);
}

}  // namespace records
