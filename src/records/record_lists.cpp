// The lists of stored records on the tools' start pages: one row per stored record, in record
// number order, whose item data is the record number.
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/text_routines.h"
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
  out += shared::LookUpMonthName(IntegerValue(date.substr(a + 1, b - a - 1)));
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
  if (characters >= 0) {
    size_t kept = FirstCharactersLength(std::string_view(row).substr(start), characters);
    // A cut text says that it goes on, as the incident list's texts do.
    if (start + kept < row.size()) {
      while (kept > 0 && row[start + kept - 1] == ' ') --kept;
      row.resize(start + kept);
      row += "\u2026";
    }
  }
  std::string_view added = std::string_view(row).substr(start);
  if (added.find('\n') == std::string_view::npos && added.find('\r') == std::string_view::npos)
    return;
  std::replace_if(
      row.begin() + static_cast<std::ptrdiff_t>(start), row.end(),
      [](char c) { return c == '\n' || c == '\r'; }, ' ');
}

unsigned char AsciiUpper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// The incident list shows its texts whole in columns no wider than a screen: it reads no more of
// a text than this many characters, so that one long description costs the list nothing. The
// description's first characters are read apart from the rest of the row, whose reference and
// date the file's index of the list's columns holds: in the table they stand after the
// description, and reaching them there reads every page of a long one.
constexpr int kIncidentColumnCharacters = 300;

// Record numbers are known at a few list rows (the first and last of each run read), so that a
// run is found by counting from the nearest of them instead of from the start of the table.
constexpr size_t kAnchorsKept = 256;

// What a tool's list reads: the record number and the columns it shows (only the characters it
// shows of each), each found once by its exact name (or, for the incident description, by
// position 8) among the table's columns.
struct ListSource {
  std::string select;              // "select <number>, <shown columns> from <table>"
  std::string startColumn;         // the shown column read apart after those, "" for none
  std::string table;               // "from <table>"
  std::string number;              // the record number's column
  std::string schema;              // the file's schema version when the columns were found
  bool missing = false;            // a shown column was not in the table then
  int count = 0;                   // rows when last counted
  int list = 0;                    // the list gadget that reads through it
  std::map<int, int64_t> anchors;  // list row -> its record number
  // The numbers run without a gap from the first (as they do until a record other than the last
  // is deleted): row i holds number first + i.
  bool dense = false;
  int64_t firstNumber = 0;
  int64_t lastNumber = 0;  // the highest record number listed
  bool failed = false;     // the last read could not reach the file: the list is read again
};

// Each tool's list source, by record kind.
ListSource ListSources[shared::KindCount];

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
  // A column the table lacks reads as NULL; of one it has, only the characters shown are read.
  auto shown = [&](const std::string* column, int characters) {
    source.missing = source.missing || !column;
    if (!column) return std::string("NULL");
    // One character more than is shown tells whether the text goes on past what is shown.
    return "substr(" + QuotedName(*column) + ",1," + std::to_string(characters + 1) + ")";
  };
  auto named = [&](const char* name, int characters) {
    auto found = std::find(names.begin(), names.end(), name);
    return shown(found == names.end() ? nullptr : &*found, characters);
  };
  source.number = names.empty() ? "uid" : QuotedName(names[0]);
  source.select = "select " + source.number + ",";
  source.startColumn.clear();
  if (tool.incident) {
    source.select += named("altrefnumberfield", kIncidentColumnCharacters) + "," +
                     named("datefield", kIncidentColumnCharacters);
    if (names.size() > 8)
      source.startColumn = names[8];
    else
      source.select += "," + shown(nullptr, kIncidentColumnCharacters);
  } else
    source.select += named("interventionnamefield", tool.listNameLength) + "," +
                     named("interventiondescriptionfield", tool.listDescriptionLength);
  source.table = std::string(" from ") + tool.table;
  source.select += source.table;
  return true;
}

// The rows listed so far stay; the list is read again when the person next opens it. One failure
// is told once, however many reads of the list's rows it stops.
void ListNotRead(const RecordTool& tool, ListSource& source) {
  if (source.failed) return;
  source.failed = true;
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

int CountListRows(int kind) {
  const RecordTool& tool = RecordToolOf(kind);
  ListSource& source = ListSources[tool.kind];
  source.anchors.clear();
  std::vector<std::vector<std::string>> counted =
      ui::db_select(RecordDatabase, "select count(*)" + source.table, {});
  if (DataFileFailed()) {
    ListNotRead(tool, source);
    return source.count;
  }
  source.count = counted.empty() ? 0 : static_cast<int>(ui::text_to_int64(counted[0][0]));
  // Each of min and max alone is one step down the table's tree; together they would be a scan.
  auto number = [&](const char* which) {
    std::vector<std::vector<std::string>> found = ui::db_select(
        RecordDatabase, std::string("select ") + which + "(" + source.number + ")" + source.table,
        {});
    return found.empty() ? int64_t{0} : ui::text_to_int64(found[0][0]);
  };
  source.firstNumber = source.count > 0 ? number("min") : 0;
  source.lastNumber = source.count > 0 ? number("max") : 0;
  // The span is taken without a sign: between the two ends of the 64-bit range it is too large
  // for a signed number.
  source.dense = source.count > 0 && static_cast<uint64_t>(source.lastNumber) -
                                             static_cast<uint64_t>(source.firstNumber) ==
                                         static_cast<uint64_t>(source.count) - 1;
  return source.count;
}

// Where a run of rows is read from: the rows after a known row (or the start of the table) or
// those before one (or its end), skipping `skip` of them. The nearest wins, as SQLite steps over
// the rows it skips one by one.
struct RunStart {
  bool backwards = false;
  bool bounded = false;  // after or before `number`, not from an end of the table
  int64_t number = 0;
  int skip = 0;
};

RunStart NearestStart(const ListSource& source, int first, int count) {
  if (source.dense) return {false, true, source.firstNumber + first - 1, 0};
  RunStart best;
  best.skip = first;
  int fromEnd = source.count - first - count;
  if (fromEnd < best.skip) best = {true, false, 0, fromEnd};
  auto after = source.anchors.lower_bound(first);
  if (after != source.anchors.begin()) {
    auto before = std::prev(after);
    if (first - before->first - 1 < best.skip)
      best = {false, true, before->second, first - before->first - 1};
  }
  auto beyond = source.anchors.lower_bound(first + count);
  if (beyond != source.anchors.end() && beyond->first - first - count < best.skip)
    best = {true, true, beyond->second, beyond->first - first - count};
  return best;
}

// Reads list rows [first, first + count) of a tool's list.
void ReadListRows(int kind, int first, int count, std::vector<std::string>& texts,
                  std::vector<int64_t>& values) {
  const RecordTool& tool = RecordToolOf(kind);
  ListSource& source = ListSources[tool.kind];
  if (count <= 0) return;
  RunStart start = NearestStart(source, first, count);
  std::string sql = source.select;
  std::vector<std::string> bound;
  if (start.bounded) {
    sql += " where " + source.number + (start.backwards ? " < ?" : " > ?");
    bound.push_back(std::to_string(start.number));
  }
  sql += " order by " + source.number + (start.backwards ? " desc" : "") + " limit " +
         std::to_string(count) + " offset " + std::to_string(std::max(0, start.skip));
  std::vector<int64_t> numbers;
  auto add = [&](const std::vector<std::string_view>& row) {
    numbers.push_back(ui::text_to_int64(row[0]));
    texts.push_back(RowText(tool, row));
    values.push_back(numbers.back());
  };
  // One character more than is shown tells whether the text goes on past what is shown.
  bool read =
      source.startColumn.empty()
          ? ui::db_select_each(RecordDatabase, sql, bound, add)
          : ui::db_select_each_with_start(RecordDatabase, sql, bound, tool.table,
                                          source.startColumn, kIncidentColumnCharacters + 1, add);
  if (!read && DataFileFailed()) ListNotRead(tool, source);
  if (start.backwards) {
    // Read from the end, the run comes last row first, and a short run lacks its first rows.
    std::reverse(numbers.begin(), numbers.end());
    std::reverse(texts.begin(), texts.end());
    std::reverse(values.begin(), values.end());
    size_t missing =
        static_cast<size_t>(count) - std::min(static_cast<size_t>(count), texts.size());
    numbers.insert(numbers.begin(), missing, 0);
    texts.insert(texts.begin(), missing, std::string());
    values.insert(values.begin(), missing, 0);
  }
  if (source.anchors.size() >= kAnchorsKept) source.anchors.clear();
  for (size_t i : {size_t{0}, numbers.size() - 1})
    if (i < numbers.size() && numbers[i] > 0)
      source.anchors[first + static_cast<int>(i)] = numbers[i];
}

}  // namespace

std::vector<std::string> StoredIncidentNames(const char* column) {
  // Each step seeks the next name past the last one instead of reading every incident.
  std::string name = QuotedName(column);
  std::vector<std::string> stored;
  bool read = ui::db_select_chain(RecordDatabase,
                                  "select min(" + name + ") from incidents where " + name + " > ?",
                                  "", [&](std::string_view text) { stored.emplace_back(text); });
  // A table without the column has held no incident yet and has no names; one that could not be
  // read is not said to have none.
  if (!read) stored.clear();
  if (DataFileFailed())
    TellDataFileFailure(
        std::string("The ") +
        (std::string_view(column) == "departmentfield" ? "department" : "occupation") +
        " names of the stored incidents could not be read");
  // Found in byte order; listed without regard to the case of the letters a to z, names that
  // differ only in it keeping their byte order.
  std::stable_sort(stored.begin(), stored.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return AsciiUpper(static_cast<unsigned char>(x)) < AsciiUpper(static_cast<unsigned char>(y));
    });
  });
  std::vector<std::string> names;
  names.reserve(stored.size());
  for (const std::string& text : stored) names.push_back(FromStoredText(text));
  return names;
}

void ResetRecordLists() {
  for (ListSource& source : ListSources) source = ListSource{};
}

void RefreshRecordList(int kind) {
  const RecordTool& tool = RecordToolOf(kind);
  int list = shared::ToolStates[tool.kind].savedRecordList;
  if (list == 0) return;
  ListSource& source = ListSources[tool.kind];
  source.failed = false;
  if (!FindListColumns(tool, source)) {
    ListNotRead(tool, source);
    return;
  }
  source.list = list;
  ui::ReportRows rows;
  rows.count = [kind = tool.kind] { return CountListRows(kind); };
  rows.read = [kind = tool.kind](int first, int count, std::vector<std::string>& texts,
                                 std::vector<int64_t>& values) {
    ReadListRows(kind, first, count, texts, values);
  };
  ui::ui_set_report_rows(list, std::move(rows));
}

void RereadFailedRecordList(int kind) {
  if (ListSources[RecordToolOf(kind).kind].failed) RefreshRecordList(kind);
}

void RefreshListedRecord(int kind, const std::string& uid) {
  const RecordTool& tool = RecordToolOf(kind);
  int list = shared::ToolStates[tool.kind].savedRecordList;
  if (list == 0 || ui::text_to_int64(uid) <= 0) return;
  // The save may have given the table the columns the list shows. A record stored past the last
  // listed one is the new last row; a changed one is read again if it is in view, and shows as
  // stored when it comes into view later. Nothing is counted again.
  if (ListSources[tool.kind].list != list) {
    RefreshRecordList(kind);
    return;
  }
  ListSource& source = ListSources[tool.kind];
  // The save has been told about a file that could not be read; the list is read whole when it
  // is next opened.
  if (!FindListColumns(tool, source)) {
    source.failed = true;
    return;
  }
  int64_t number = ui::text_to_int64(uid);
  if (number > source.lastNumber) {
    source.dense = source.count == 0 ? true : source.dense && number == source.lastNumber + 1;
    if (source.count == 0) source.firstNumber = number;
    source.lastNumber = number;
    ++source.count;
  }
  ui::ui_report_rows_changed(list, source.count);
}

void RefreshIncidentList() {
  RefreshRecordList(shared::RecordKindIncident);
}

}  // namespace records
