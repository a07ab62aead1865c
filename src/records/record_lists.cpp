// The lists of stored records on the tools' start pages: one row per stored record, in record
// number order, whose item data is the record number.
#include <string>

#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shell/globals.h"
#include "shell/text_routines.h"
#include "shell/tool_actions.h"
#include "ui/db.h"
#include "ui/ui.h"

namespace records {

namespace {

// The first `count` characters (not bytes) of a text.
std::string FirstCharacters(const std::string& text, int count) {
  size_t i = 0;
  for (int n = 0; n < count && i < text.size(); ++n) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

// A list row holds its columns separated by line feeds, so a line break inside a value shows as
// a blank instead of spilling into the next column.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string NamedColumnText(const char* name) {
  return ColumnText(FindColumnIndex(name, -1));
}

void AddRow(int list, const std::string& number, const std::string& rest) {
  int row = ui::ui_add_item(list, -1, number + "\n" + rest);
  ui::ui_set_item_user_value(list, row, IntegerValue(number));
}

void FillAnalysisList(const RecordTool& tool, int list) {
  PrepareQuery(std::string("select * from ") + tool.table + " order by uid");
  while (ui::db_next_row(RecordDatabase)) {
    std::string name = NamedColumnText("interventionnamefield");
    std::string description = NamedColumnText("interventiondescriptionfield");
    AddRow(list, std::to_string(ui::db_column_int64(RecordDatabase, 0)),
           OneLine(FirstCharacters(name, tool.listNameLength)) + "\n" +
               OneLine(FirstCharacters(description, tool.listDescriptionLength)));
  }
}

void FillIncidentList(int list) {
  PrepareQuery("select * from Incidents order by UID");
  while (ui::db_next_row(RecordDatabase)) {
    // The description is taken by position: in a table this program built, column 8 is the
    // incident description.
    AddRow(list, std::to_string(ui::db_column_int64(RecordDatabase, 0)),
           OneLine(NamedColumnText("altrefnumberfield")) + "\n" +
               ShownIncidentDate(NamedColumnText("datefield")) + "\n" + OneLine(ColumnText(8)));
  }
}

}  // namespace

// "2009-12-05" as "December 5, 2009"; a text without two dashes is shown as it is.
std::string ShownIncidentDate(const std::string& stored) {
  size_t a = stored.find('-');
  size_t b = a == std::string::npos ? a : stored.find('-', a + 1);
  if (b == std::string::npos) return stored;
  int month = IntegerValue(std::string_view(stored).substr(a + 1, b - a - 1));
  int day = IntegerValue(std::string_view(stored).substr(b + 1));
  return shell::LookUpMonthName(month) + " " + std::to_string(day) + ", " + stored.substr(0, a);
}

void RefreshRecordList(int kind) {
  const RecordTool& tool = RecordToolOf(kind);
  int list = shell::SavedRecordList[tool.kind];
  if (list == 0) return;
  ui::ui_clear_items(list);
  if (tool.incident)
    FillIncidentList(list);
  else
    FillAnalysisList(tool, list);
  ui::db_finish_query(RecordDatabase);
}

void RefreshIncidentList() {
  RefreshRecordList(shell::RecordKindIncident);
}
void RefreshBeforeAfterList() {
  RefreshRecordList(shell::RecordKindBeforeAfter);
}
void RefreshConcurrentGroupsList() {
  RefreshRecordList(shell::RecordKindConcurrentGroups);
}
void RefreshPotentialInterventionList() {
  RefreshRecordList(shell::RecordKindPotentialIntervention);
}

}  // namespace records
