// The measures: the program's own work on many incidents beside the floor that bounds it.
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "analysis/calc/analysis_calc.h"
#include "bench/bench.h"
#include "incident/incident.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shell/globals.h"
#include "shell/tool_actions.h"
#include "ui/ui.h"

namespace bench {

namespace {

constexpr int kIncident = shell::RecordKindIncident;

int IncidentList() {
  return shell::SavedRecordList[kIncident];
}

void EnsureIncidentTool() {
  if (!IncidentList()) OpenIncidentTool();
}

void EnsureAnalysisTool(int kind) {
  if (!shell::SavedRecordList[kind]) OpenAnalysisTool(kind);
}

int Cell(int kind, int page, int row, int column, int part) {
  return shell::AnalysisGadgetsOf(kind)[page][row][column][part];
}

// ---- Opening the incident tool ------------------------------------------------------------------

double FirstVisit(const std::string& folder) {
  EndProgram();
  StartProgram(folder);
  auto start = Clock::now();
  OpenIncidentTool();
  return MillisecondsSince(start);
}

double FirstVisitNow(Session& session) {
  return FirstVisit(session.folder);
}

double FirstVisitFloor(Session& session) {
  double ms = FirstVisit(session.emptyFolder);
  EndProgram();
  StartProgram(session.folder);
  return ms;
}

// ---- The saved-incident list --------------------------------------------------------------------

double ListNow(Session&) {
  EnsureIncidentTool();
  auto start = Clock::now();
  records::RefreshRecordList(kIncident);
  Settle();
  return MillisecondsSince(start);
}

// The columns the list shows, of as many rows as it holds.
double ListFloor(Session& session) {
  EnsureIncidentTool();
  std::string rows = std::to_string(ui::ui_item_count(IncidentList()));
  auto start = Clock::now();
  ReadAll(session.bare,
          "select UID, altrefnumberfield, datefield, field_0x6x2 from Incidents order by UID "
          "limit " +
              rows);
  return MillisecondsSince(start);
}

// What a list filled in one go would read: the columns it shows, of every incident.
double WholeListFloor(Session& session) {
  auto start = Clock::now();
  ReadAll(session.bare,
          "select UID, altrefnumberfield, datefield, field_0x6x2 from Incidents order by UID");
  return MillisecondsSince(start);
}

// ---- Saving -------------------------------------------------------------------------------------

// The last row stored: its column names (without UID) and values.
struct StoredRow {
  std::vector<std::string> columns, values;
  std::string uid;
};

StoredRow LastRow(sqlite3* db) {
  StoredRow row;
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "select * from Incidents order by UID desc limit 1", -1, &query, nullptr);
  if (query && sqlite3_step(query) == SQLITE_ROW) {
    for (int i = 0; i < sqlite3_column_count(query); ++i) {
      const unsigned char* text = sqlite3_column_text(query, i);
      std::string value = text ? reinterpret_cast<const char*>(text) : "";
      if (i == 0) {
        row.uid = value;
        continue;
      }
      row.columns.push_back(sqlite3_column_name(query, i));
      row.values.push_back(value);
    }
  }
  sqlite3_finalize(query);
  return row;
}

// Prepares, binds every value as text, steps and finalizes one statement: the whole bare write.
void RunBound(sqlite3* db, const std::string& sql, const std::vector<std::string>& values) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  for (size_t i = 0; i < values.size(); ++i)
    sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].data(),
                      static_cast<int>(values[i].size()), SQLITE_STATIC);
  if (sqlite3_step(statement) != SQLITE_DONE)
    std::fprintf(stderr, "bench: %s\n  in %.100s\n", sqlite3_errmsg(db), sql.c_str());
  sqlite3_finalize(statement);
}

void PutWorkedIncidentOnScreen() {
  EnsureIncidentTool();
  shell::ModifiedFlags[kIncident] = 0;
  incident::FillIncidentExample(1);
}

double SaveNewNow(Session&) {
  PutWorkedIncidentOnScreen();
  auto start = Clock::now();
  records::SaveRecord(kIncident, 1);
  Settle();
  return MillisecondsSince(start);
}

double SaveNewFloor(Session& session) {
  StoredRow row = LastRow(session.bare);
  std::string sql = "INSERT INTO Incidents (", marks;
  for (const std::string& column : row.columns) {
    sql += (marks.empty() ? "" : ",") + column;
    marks += marks.empty() ? "?" : ",?";
  }
  sql += ") VALUES (" + marks + ")";
  auto start = Clock::now();
  RunBound(session.bare, sql, row.values);
  return MillisecondsSince(start);
}

double SaveCurrentNow(Session&) {
  EnsureIncidentTool();
  int holder = shell::IncidentGadgets[0][0][0];
  if (records::IntegerValue(ui::ui_gadget_text(holder)) <= 0) {
    PutWorkedIncidentOnScreen();
    records::SaveRecord(kIncident, 1);
  }
  int description = shell::IncidentGadgets[0][6][2];
  ui::ui_set_gadget_text(description, ui::ui_gadget_text(description) + " Changed.");
  auto start = Clock::now();
  records::SaveRecord(kIncident, 0);
  Settle();
  return MillisecondsSince(start);
}

double SaveCurrentFloor(Session& session) {
  StoredRow row = LastRow(session.bare);
  std::string sql = "UPDATE Incidents SET ";
  for (size_t i = 0; i < row.columns.size(); ++i) sql += (i ? "," : "") + row.columns[i] + "=?";
  sql += " WHERE UID=?";
  // An update that writes what the row holds already writes nothing; the program's changes one
  // field.
  for (size_t i = 0; i < row.columns.size(); ++i)
    if (row.columns[i] == "field_0x6x2") row.values[i] += " Changed.";
  row.values.push_back(row.uid);
  auto start = Clock::now();
  RunBound(session.bare, sql, row.values);
  return MillisecondsSince(start);
}

// ---- Opening a stored incident ------------------------------------------------------------------

double LoadNow(Session& session) {
  EnsureIncidentTool();
  shell::ModifiedFlags[kIncident] = 0;
  auto start = Clock::now();
  records::LoadRecord(kIncident, session.incidents / 2 + 1);
  Settle();
  return MillisecondsSince(start);
}

double LoadFloor(Session& session) {
  auto start = Clock::now();
  ReadAll(session.bare,
          "select * from Incidents where UID='" + std::to_string(session.incidents / 2 + 1) + "'");
  return MillisecondsSince(start);
}

// ---- Retrievals ---------------------------------------------------------------------------------

struct Period {
  int fromYear, fromMonth, fromDay, toYear, toMonth, toDay;
};

void SetPeriod(int kind, int column, const Period& p) {
  ui::ui_set_date_picker_date(Cell(kind, 6, 2, column, 2), p.fromYear, p.fromMonth, p.fromDay);
  ui::ui_set_date_picker_date(Cell(kind, 6, 3, column, 2), p.toYear, p.toMonth, p.toDay);
}

// Two five-year periods, each about a fifth of the incidents.
void WidePeriods(int kind) {
  SetPeriod(kind, 1, {2004, 1, 1, 2008, 12, 31});
  SetPeriod(kind, 2, {2009, 1, 1, 2013, 12, 31});
}

void OneMonthPeriods(int kind) {
  SetPeriod(kind, 1, {2010, 3, 1, 2010, 3, 31});
  SetPeriod(kind, 2, {2010, 4, 1, 2010, 4, 30});
}

// Concurrent groups: one department in each column.
void ChooseDepartments() {
  constexpr int kind = shell::RecordKindConcurrentGroups;
  for (int column = 1; column <= 2; ++column) {
    int list = Cell(kind, 6, 6, column, 2);
    ui::ui_set_item_state(list, 0, 0);
    ui::ui_set_item_state(list, column, 1);
  }
}

// The tool on screen with the periods and, for concurrent groups, the departments chosen.
void ChooseCriteria(int kind, void (*periods)(int)) {
  EnsureAnalysisTool(kind);
  periods(kind);
  if (kind == shell::RecordKindConcurrentGroups) ChooseDepartments();
}

double Retrieve(int kind, void (*periods)(int)) {
  ChooseCriteria(kind, periods);
  auto start = Clock::now();
  if (kind == shell::RecordKindBeforeAfter)
    analysis::RetrieveBeforeAfterIncidents(analysis::kRetrieveButton);
  if (kind == shell::RecordKindConcurrentGroups)
    analysis::RetrieveConcurrentGroupsIncidents(analysis::kRetrieveButton);
  if (kind == shell::RecordKindPotentialIntervention)
    analysis::RetrievePotentialInterventionIncidents(analysis::kRetrieveButton);
  Settle();
  return MillisecondsSince(start);
}

// The statements the retrieval runs, each stepped to its end with the columns it uses read.
double RetrieveFloor(Session& session, int kind, void (*periods)(int)) {
  ChooseCriteria(kind, periods);
  int statements = kind == shell::RecordKindPotentialIntervention ? 1 : 2;
  std::vector<records::Statement> sql;
  for (int column = 1; column <= statements; ++column)
    sql.push_back(analysis::RetrievalStatement(kind, column));
  // The columns the retrievals use; the potential intervention statement selects them all.
  static const std::vector<std::string> kUsed = {
      "totalcostfield",       "rategroupfield",        "claimcostfield",
      "absencetimefield",     "absenceratefield",      "absenceshorttermfield",
      "modifiedtimefield",    "modifiedratefield",     "modifiedshorttermfield",
      "absencelongtermfield", "modifiedlongtermfield", "incidenttypefield"};
  auto start = Clock::now();
  for (const records::Statement& statement : sql)
    ReadAll(session.bare, statement.sql, kUsed, statement.values);
  return MillisecondsSince(start);
}

// A tool's retrieval over the periods beside the bare run of its statements.
Measure RetrievalMeasure(const char* name, int kind, void (*periods)(int), int runs) {
  return {name,
          kind == shell::RecordKindPotentialIntervention ? "bare run of its statement"
                                                         : "bare run of its statements",
          [=](Session&) { return Retrieve(kind, periods); },
          [=](Session& session) { return RetrieveFloor(session, kind, periods); }, runs};
}

// ---- Opening an incident whose description is one unbroken word -------------------------------

constexpr int kMegabyte = 1000000;

int DescriptionEditor() {
  return shell::IncidentGadgets[0][6][2];
}

// The first stored incident's description is made `bytes` letters without a space; the time is
// a person's click on its row of the list, until the record shows on Step 1 with the text laid
// out. The description is put back afterwards.
double LongDescriptionNow(Session& session, int bytes) {
  EnsureIncidentTool();
  std::string kept;
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(session.bare, "SELECT field_0x6x2 FROM Incidents WHERE UID = 1", -1, &query,
                     nullptr);
  if (query && sqlite3_step(query) == SQLITE_ROW && sqlite3_column_text(query, 0))
    kept.assign(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                sqlite3_column_bytes(query, 0));
  sqlite3_finalize(query);
  Execute(session.bare, "UPDATE Incidents SET field_0x6x2 = replace(hex(zeroblob(" +
                            std::to_string(bytes / 2) + ")), '0', 'a') WHERE UID = 1");
  records::RefreshRecordList(kIncident);
  OpenIncidentTool();
  Click(shell::MiddleTabs.gadgets[9]);  // the tool's start page
  Click(shell::HomeTiles[kIncident][shell::TilePast]);
  ui::ui_set_gadget_state(IncidentList(), 0);
  shell::ModifiedFlags[kIncident] = 0;
  auto start = Clock::now();
  Click(IncidentList());
  double ms = MillisecondsSince(start);
  if (ui::ui_gadget_text(DescriptionEditor()).size() != static_cast<size_t>(bytes))
    std::fprintf(stderr, "bench: the long description did not open\n");
  RunBound(session.bare, "UPDATE Incidents SET field_0x6x2 = ? WHERE UID = 1", {kept});
  records::RefreshRecordList(kIncident);
  shell::ModifiedFlags[kIncident] = 0;
  return ms;
}

// A bare editor of the description's size, shown, given the same text and laid out, breaking
// anywhere.
double LongDescriptionFloor(int bytes) {
  QTextEdit editor;
  editor.resize(ui::ui_gadget_width(DescriptionEditor()),
                ui::ui_gadget_height(DescriptionEditor()));
  editor.setWordWrapMode(QTextOption::WrapAnywhere);
  editor.show();
  Settle();
  QString text(bytes, QLatin1Char('a'));
  auto start = Clock::now();
  editor.setPlainText(text);
  editor.document()->documentLayout()->blockBoundingRect(editor.document()->lastBlock());
  Settle();
  return MillisecondsSince(start);
}

// Opening an incident whose description is `bytes` letters beside a bare editor laying them out.
Measure LongDescriptionMeasure(const char* name, int bytes) {
  return {name, "bare editor laying out the text",
          [=](Session& session) { return LongDescriptionNow(session, bytes); },
          [=](Session&) { return LongDescriptionFloor(bytes); }, 3};
}

}  // namespace

const std::vector<Measure> Measures = {
    {"opening the incident tool (first visit)", "the same, no incident stored", FirstVisitNow,
     FirstVisitFloor, 3},
    {"filling the saved-incident list", "bare read of the rows and columns it shows", ListNow,
     ListFloor, 5},
    {"filling the saved-incident list", "bare read of its columns for every incident", ListNow,
     WholeListFloor, 5},
    {"saving one incident as new", "bare INSERT of the same row", SaveNewNow, SaveNewFloor, 9},
    {"saving a change to a stored incident", "bare UPDATE of the same row", SaveCurrentNow,
     SaveCurrentFloor, 9},
    {"opening a stored incident", "bare read of its row", LoadNow, LoadFloor, 9},
    RetrievalMeasure("before-and-after retrieval, two 5-year periods", shell::RecordKindBeforeAfter,
                     WidePeriods, 5),
    RetrievalMeasure("before-and-after retrieval, two 1-month periods",
                     shell::RecordKindBeforeAfter, OneMonthPeriods, 9),
    RetrievalMeasure("concurrent groups retrieval, 5 years", shell::RecordKindConcurrentGroups,
                     WidePeriods, 5),
    RetrievalMeasure("potential intervention retrieval, 5 years",
                     shell::RecordKindPotentialIntervention, WidePeriods, 5),
    LongDescriptionMeasure("opening an incident, 1 MB unbroken description", kMegabyte),
    LongDescriptionMeasure("opening an incident, 5 MB unbroken description", 5 * kMegabyte),
};

}  // namespace bench
