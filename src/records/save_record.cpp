// Saving the record on screen into one row of its tool's table: the whole record goes into one
// insert or one update, after one script that adds the columns the table still lacks.
#include <set>
#include <string>
#include <vector>

#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/tools.h"
#include "ui/db.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace records {

namespace {

struct ColumnValue {
  std::string name, value;
};

std::string NotSavedText(const RecordTool& tool) {
  return DataFileFailureText(std::string("The ") + tool.noun + " was not saved");
}

// Every stored cell in walk order, then the named columns in their order.
std::vector<ColumnValue> RecordValues(const RecordTool& tool) {
  std::vector<ColumnValue> values;
  for (int page = 0; page <= 10; ++page)
    for (int row = 0; row <= tool.lastRow; ++row)
      for (int column = 0; column <= tool.lastColumn; ++column)
        for (int part = tool.firstPart; part <= 10; ++part) {
          Cell cell{page, row, column, part};
          std::string value;
          if (EncodeGadgetValue(tool, CellGadget(tool, cell), &value))
            values.push_back({FieldColumnName(tool, cell), value});
        }
  for (int i = 0; i < tool.namedCount; ++i)
    values.push_back({tool.named[i].name, NamedValue(tool, tool.named[i])});
  return values;
}

// The table's columns now, in capitals: the database compares names without regard to case.
std::set<std::string> TableColumns(const RecordTool& tool) {
  std::set<std::string> names;
  for (const std::string& name : TableColumnNames(tool.table))
    names.insert(ui::text_to_upper(name));
  return names;
}

// The statements that add the columns the table lacks; false when the table's columns could not
// be read, and a save cannot know what to write.
bool ColumnScript(const RecordTool& tool, const std::vector<ColumnValue>& values,
                  std::string* script) {
  std::set<std::string> existing = TableColumns(tool);
  if (DataFileFailed()) return false;
  script->clear();
  for (const ColumnValue& v : values)
    if (!existing.count(ui::text_to_upper(v.name)))
      *script += std::string("Alter table ") + tool.table + " add column " + v.name + " text;";
  return true;
}

// Tells why the columns could not be added, once what was begun is rolled back, so that no
// transaction is left open to swallow every later statement of the run. True when the save can
// still go on: the file was reached, and the insert or update then says what it lacks.
bool ColumnsNotAdded(const RecordTool& tool) {
  bool reached = !DataFileFailed();
  std::string error = reached ? ui::db_last_error(RecordDatabase) : NotSavedText(tool);
  RunStatement("ROLLBACK;");
  if (tool.incident || !reached) shared::ShowUntitledMessage(error);
  return reached;
}

// Adds the columns the record needs and the table lacks. Another copy of the program may be
// adding the same columns at this moment (its first save beside this one's), so the columns are
// looked at again, and added, inside one write transaction, which no other copy can enter
// meanwhile. False when the save cannot go on (the person has been told why).
bool AddMissingColumns(const RecordTool& tool, const std::vector<ColumnValue>& values) {
  std::string script;
  if (!ColumnScript(tool, values, &script)) {
    shared::ShowUntitledMessage(NotSavedText(tool));
    return false;
  }
  if (script.empty()) return true;
  if (!RunStatement("BEGIN IMMEDIATE;") || !ColumnScript(tool, values, &script) ||
      (!script.empty() && !RunStatement(script)) || !RunStatement("COMMIT;"))
    return ColumnsNotAdded(tool);
  if (tool.incident && !script.empty()) IndexNewIncidentColumns();
  return true;
}

Statement InsertStatement(const RecordTool& tool, const std::vector<ColumnValue>& values,
                          const std::string& tag) {
  Statement insert{std::string("INSERT INTO ") + tool.table + " (uid,field1", {tag}};
  std::string marks = " VALUES (null,?";
  for (const ColumnValue& v : values) {
    insert.sql += "," + v.name;
    marks += ",?";
    insert.values.push_back(v.value);
  }
  insert.sql += ")" + marks + ");";
  return insert;
}

Statement UpdateStatement(const RecordTool& tool, const std::vector<ColumnValue>& values,
                          const std::string& uid) {
  Statement update{std::string("Update ") + tool.table + " Set ", {}};
  for (const ColumnValue& v : values) {
    update.sql += v.name + "=?,";
    update.values.push_back(v.value);
  }
  update.sql.back() = ' ';
  update.sql += "where UID=?;";
  update.values.push_back(uid);
  return update;
}

bool StoredRecord(const std::string& uid) {
  return !(uid.empty() || uid == "\n" || uid == "0");
}

// Runs the insert or update and tells the user what failed. An update that changes no row means
// the record was deleted meanwhile: that is a failure, not a save.
bool Store(const RecordTool& tool, const Statement& statement, bool insert) {
  if (!RunStatement(statement.sql, statement.values)) {
    shared::ShowUntitledMessage(DataFileFailed() ? NotSavedText(tool)
                                                 : ui::db_last_error(RecordDatabase));
    return false;
  }
  if (!insert && ui::db_changes(RecordDatabase) == 0) {
    shared::ShowUntitledMessage(std::string("This ") + tool.noun +
                                " is no longer in the data file (it may have been deleted), so "
                                "it was not saved. Use \"SAVE AS NEW\" to store it as a new " +
                                tool.noun + ".");
    return false;
  }
  return true;
}

// Ends the transaction of an incident save. A commit that fails (another program reading the
// file past the busy time-out) stores nothing: the transaction is rolled back, and the user told
// unless the save had failed and said so already.
bool Commit(const RecordTool& tool, bool tell) {
  if (RunStatement("COMMIT;")) return true;
  std::string error = DataFileFailed() ? NotSavedText(tool) : ui::db_last_error(RecordDatabase);
  RunStatement("ROLLBACK;");
  if (tell) shared::ShowUntitledMessage(error);
  return false;
}

// Every incident save keeps the workplace figures that a new incident starts from.
void StoreWorkplaceFigures(const RecordTool& tool) {
  auto text = [&](const Cell& cell) { return ui::ui_gadget_text(CellGadget(tool, cell)); };
  const IncidentFields& figures = tool.incidentFields;
  RunStatement("update staticinfo set hoursperyear=?,salesrevenue=?,profitmargin=?;",
               {text(figures.hoursPerYear), text(figures.salesPerDay), text(figures.profitMargin)});
}

// The number the data file gave the inserted row (the row its tag marks) goes to the form. A
// failed insert stored no row, and the form, which may be a copy of a stored record, then stands
// for none: the next "SAVE CURRENT" must not write the copy over the row it came from, and the
// number field says that it is a new record.
std::string ShowNewRecordNumber(const RecordTool& tool, bool inserted) {
  std::string uid = inserted ? std::to_string(ui::db_last_insert_id(RecordDatabase)) : "";
  ui::ui_set_gadget_text(CellGadget(tool, tool.uidHolder), uid);
  ui::ui_set_gadget_text(CellGadget(tool, tool.numberField), inserted ? uid : tool.newText);
  return uid;
}

bool HasItemIgnoringCase(int combo, const std::string& text) {
  std::string wanted = ui::text_to_upper(text);
  int count = ui::ui_item_count(combo);
  for (int item = 0; item < count; ++item)
    if (ui::text_to_upper(ui::ui_item_text(combo, item)) == wanted) return true;
  return false;
}

// A department or occupation typed for the first time joins its combo box and the matching
// criteria lists of every tool that lists them, the analyses' Step 3 (cells of tools not built yet
// address GadgetZero).
void AddNewName(int combo, bool department) {
  std::string text = ui::ui_gadget_text(combo);
  if (text.find_first_not_of(" \t") == std::string::npos || HasItemIgnoringCase(combo, text))
    return;
  ui::ui_add_item(combo, -1, text);
  for (shared::Tool each : shared::AllTools) {
    const RecordTool& lister = RecordToolOf(shared::KindOf(each));
    if (!lister.listsIncidentNames) continue;
    for (const Cell& list : department ? lister.departmentLists : lister.occupationLists)
      ui::ui_add_item(CellGadget(lister, list), -1, text);
  }
}

}  // namespace

bool SaveRecord(int kind, int asNew) {
  const RecordTool& tool = RecordToolOf(kind);
  tool.recalculate();
  if (!DataFileWritable(std::string("save the ") + tool.noun)) return false;
  std::vector<ColumnValue> values = RecordValues(tool);
  std::string tag = MakeRecordTag();
  // A table whose columns cannot be read, or cannot be added to, cannot take the record either:
  // the save stops at the first statement that could not reach the file, after one wait.
  if (!AddMissingColumns(tool, values)) return false;
  std::string uid = ui::ui_gadget_text(CellGadget(tool, tool.uidHolder));
  bool insert = asNew == 1 || !StoredRecord(uid);
  // An incident and the workplace figures reach the disk in one transaction.
  bool transaction = tool.incident && RunStatement("BEGIN;");
  bool saved =
      Store(tool, insert ? InsertStatement(tool, values, tag) : UpdateStatement(tool, values, uid),
            insert);
  // The figures go with the incident; when the file could not be reached they would only wait
  // for it once more.
  if (tool.incident && (saved || !DataFileFailed())) StoreWorkplaceFigures(tool);
  if (transaction && !Commit(tool, saved)) saved = false;
  if (saved) tool.notice(std::string(insert ? "New " : "") + tool.nounCapital + " Saved", 400);
  if (insert) uid = ShowNewRecordNumber(tool, saved);
  if (saved) RefreshListedRecord(kind, uid);
  if (saved && tool.incident) {
    AddNewName(CellGadget(tool, tool.incidentFields.occupation), false);
    AddNewName(CellGadget(tool, tool.incidentFields.department), true);
  }
  tool.recalculate();
  // A record whose save failed is still unsaved: the next action that would replace it asks.
  if (saved) shared::ModifiedFlags[kind] = 0;
  return saved;
}

}  // namespace records
