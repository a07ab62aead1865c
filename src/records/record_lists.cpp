// The lists of stored records on the tools' start pages: one row per stored record, in record
// number order, whose item data is the record number.
#include <algorithm>
#include <string>
#include <vector>

#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shell/globals.h"
#include "shell/text_routines.h"
#include "shell/tool_actions.h"
#include "ui/db.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace records {

namespace {

// The bytes of the first `count` characters of a text.
size_t FirstCharactersLength(std::string_view text, int count) {
  size_t i = 0;
  for (int n = 0; n < count && i < text.size(); ++n) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

// "2009-12-05" as "December 5, 2009"; a text without two dashes is shown as it is.
void AppendShownDate(std::string& out, std::string_view date) {
  size_t a = date.find('-');
  size_t b = a == std::string_view::npos ? a : date.find('-', a + 1);
  if (b == std::string_view::npos) {
    out += date;
    return;
  }
  out += shell::LookUpMonthName(IntegerValue(date.substr(a + 1, b - a - 1)));
  out += ' ';
  out += std::to_string(IntegerValue(date.substr(b + 1)));
  out += ", ";
  out += date.substr(0, a);
}

// Appends a stored value to a list row as its next column, cut to `characters` (-1 whole). The
// columns are separated by line feeds, so a line break inside a value shows as a blank instead of
// spilling into the next column.
void AppendColumn(std::string& row, std::string_view stored, int characters = -1) {
  row += '\n';
  size_t start = row.size();
  AppendFromStoredText(row, stored);
  if (characters >= 0)
    row.resize(start + FirstCharactersLength(std::string_view(row).substr(start), characters));
  std::string_view added = std::string_view(row).substr(start);
  if (added.find('\n') == std::string_view::npos && added.find('\r') == std::string_view::npos)
    return;
  std::replace_if(
      row.begin() + static_cast<std::ptrdiff_t>(start), row.end(),
      [](char c) { return c == '\n' || c == '\r'; }, ' ');
}

// Rows are read a batch at a time, as the list scrolls, so that a list over a million records
// opens at once.
constexpr int kRowsPerBatch = 200;

// What a tool's list reads: the record number and the columns it shows, each found once by its
// exact name (or, for the incident description, by position 8) among the table's columns.
struct ListSource {
  std::string select;      // "select <number>, <shown columns> from <table>"
  std::string number;      // the record number's column
  std::string schema;      // the file's schema version when the columns were found
  bool missing = false;    // a shown column was not in the table then
  int64_t lastNumber = 0;  // of the last row listed
  bool complete = true;    // every row is listed (a list not filled yet takes new rows too)
  bool failed = false;     // the last read could not reach the file: the list is read again
};

// Each tool's list source, by record kind.
ListSource ListSources[5];

std::string QuotedName(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Finds the columns again when the file's tables have changed since a shown column was found
// missing (a save, here or in another copy of the program, may have added it). Columns are never
// taken away, so a list that found them all keeps its statement. False when the file could not
// be read.
bool FindListColumns(const RecordTool& tool, ListSource& source) {
  if (!source.select.empty() && !source.missing) return true;
  std::vector<std::vector<std::string>> version =
      ui::db_select(RecordDatabase, "PRAGMA schema_version", {});
  if (DataFileFailed()) return false;
  std::string schema = version.empty() ? "" : version[0][0];
  if (!source.select.empty() && !schema.empty() && schema == source.schema) return true;
  std::vector<std::string> names = TableColumnNames(tool.table);
  if (DataFileFailed()) return false;
  source.schema = schema;
  source.missing = false;
  // A column the table lacks reads as NULL.
  auto shown = [&](const std::string* column) {
    source.missing = source.missing || !column;
    return column ? QuotedName(*column) : std::string("NULL");
  };
  auto named = [&](const char* name) {
    auto found = std::find(names.begin(), names.end(), name);
    return shown(found == names.end() ? nullptr : &*found);
  };
  source.number = names.empty() ? "uid" : QuotedName(names[0]);
  source.select = "select " + source.number + ",";
  if (tool.incident)
    source.select += named("altrefnumberfield") + "," + named("datefield") + "," +
                     shown(names.size() > 8 ? &names[8] : nullptr);
  else
    source.select += named("interventionnamefield") + "," + named("interventiondescriptionfield");
  source.select += std::string(" from ") + tool.table;
  return true;
}

// The rows listed so far stay; the list is read again when the person next opens it.
void ListNotRead(const RecordTool& tool, ListSource& source) {
  source.failed = true;
  source.complete = true;
  TellDataFileFailure(std::string("The list of saved ") +
                      (tool.incident ? "incidents" : "analyses") + " could not be read");
}

// A list row's text from the number and the shown columns as stored.
std::string RowText(const RecordTool& tool, const std::vector<std::string_view>& row) {
  auto value = [&](size_t i) { return i < row.size() ? row[i] : std::string_view(); };
  std::string text = std::to_string(ui::text_to_int64(value(0)));
  text.reserve(text.size() + value(1).size() + value(2).size() + value(3).size() + 24);
  if (tool.incident) {
    AppendColumn(text, value(1));
    text += '\n';
    AppendShownDate(text, FromStoredText(value(2)));
    AppendColumn(text, value(3));
  } else {
    AppendColumn(text, value(1), tool.listNameLength);
    AppendColumn(text, value(2), tool.listDescriptionLength);
  }
  return text;
}

// Appends the next batch of the tool's rows to its list; false once the table has no more.
bool AddNextRows(int kind) {
  const RecordTool& tool = RecordToolOf(kind);
  ListSource& source = ListSources[tool.kind];
  ui::ReportValues rows;
  rows.bytes.reserve(kRowsPerBatch * 64);  // room for rows of a common length
  bool read = ui::db_select_each(RecordDatabase,
                                 source.select + " where " + source.number + " > ? order by " +
                                     source.number + " limit " + std::to_string(kRowsPerBatch),
                                 {std::to_string(source.lastNumber)},
                                 [&](const std::vector<std::string_view>& row) {
                                   source.lastNumber = ui::text_to_int64(row[0]);
                                   ui::add_report_values(rows, row, IntegerValue(row[0]));
                                 });
  source.complete = rows.ends.size() < static_cast<size_t>(kRowsPerBatch);
  ui::ui_add_value_rows(shell::SavedRecordList[tool.kind], std::move(rows));
  if (!read && DataFileFailed()) ListNotRead(tool, source);
  return !source.complete;
}

// The row of the list that shows a record number, -1 when it is not listed (yet): the rows are in
// number order.
int ListedRow(int list, int64_t number) {
  int low = 0, high = ui::ui_item_count(list) - 1;
  while (low <= high) {
    int middle = (low + high) / 2;
    int64_t shown = ui::ui_item_user_value(list, middle);
    if (shown == number) return middle;
    if (shown < number)
      low = middle + 1;
    else
      high = middle - 1;
  }
  return -1;
}

}  // namespace

std::vector<std::string> StoredIncidentNames(const char* column) {
  // Each step seeks the next name past the last one instead of reading every incident.
  std::string name = QuotedName(column);
  std::vector<std::string> names;
  for (const std::vector<std::string>& row : ui::db_select(
           RecordDatabase,
           "with recursive names(n) as (select min(" + name + ") from incidents where " + name +
               " > '' union all select (select min(" + name + ") from incidents where " + name +
               " > n) from names where n is not null) select n from names where n is not null "
               "order by upper(n)",
           {}))
    names.push_back(FromStoredText(row[0]));
  // A table without the column has held no incident yet and has no names; one that could not be
  // read is not said to have none.
  if (DataFileFailed())
    TellDataFileFailure(
        std::string("The ") +
        (std::string_view(column) == "departmentfield" ? "department" : "occupation") +
        " names of the stored incidents could not be read");
  return names;
}

std::string ShownIncidentDate(const std::string& stored) {
  std::string shown;
  AppendShownDate(shown, stored);
  return shown;
}

void ResetRecordLists() {
  for (ListSource& source : ListSources) source = ListSource{};
}

void RefreshRecordList(int kind) {
  const RecordTool& tool = RecordToolOf(kind);
  int list = shell::SavedRecordList[tool.kind];
  if (list == 0) return;
  ui::ui_clear_items(list);
  ListSource& source = ListSources[tool.kind];
  source.lastNumber = 0;
  source.complete = true;
  source.failed = false;
  if (!FindListColumns(tool, source)) {
    ListNotRead(tool, source);
    return;
  }
  ui::ui_set_report_formatter(list,
                              [kind = tool.kind](const std::vector<std::string_view>& values) {
                                return RowText(RecordToolOf(kind), values);
                              });
  ui::ui_set_report_source(list, [kind = tool.kind] { return AddNextRows(kind); });
}

void RereadFailedRecordList(int kind) {
  if (ListSources[RecordToolOf(kind).kind].failed) RefreshRecordList(kind);
}

void RefreshListedRecord(int kind, const std::string& uid) {
  const RecordTool& tool = RecordToolOf(kind);
  int list = shell::SavedRecordList[tool.kind];
  int64_t number = ui::text_to_int64(uid);
  if (list == 0 || number <= 0) return;
  ListSource& source = ListSources[tool.kind];
  // The save may have given the table the columns the list shows. The save has been told about
  // a file that could not be read; the list is read whole when it is next opened.
  if (!FindListColumns(tool, source)) {
    source.failed = true;
    return;
  }
  int row = ListedRow(list, number);
  // A record past the last listed one joins the list only once the rows before it are in.
  if (row < 0 && (number < source.lastNumber || !source.complete)) return;
  std::string text;
  ui::db_select_each(RecordDatabase, source.select + " where " + source.number + " = ?", {uid},
                     [&](const std::vector<std::string_view>& row) { text = RowText(tool, row); });
  if (DataFileFailed()) source.failed = true;
  if (text.empty()) return;
  if (row < 0) {
    ui::ui_add_items(list, {text}, {IntegerValue(uid)});
    source.lastNumber = number;
    return;
  }
  size_t start = 0;
  for (int column = 0;; ++column) {
    size_t end = text.find('\n', start);
    ui::ui_set_item_text(list, row, text.substr(start, end - start), column);
    if (end == std::string::npos) break;
    start = end + 1;
  }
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
