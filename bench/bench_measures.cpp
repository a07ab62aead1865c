// The measures: the program's own work on many incidents beside the floor that bounds it.
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "analysis/analysis_cells.h"
#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "bench/bench.h"
#include "bench/bench_plain.h"
#include "incident/incident.h"
#include "incident/incident_cells.h"
#include "incident/incident_report.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace bench {

namespace {

constexpr int kIncident = shared::RecordKindIncident;

int IncidentList() {
  return shared::ToolStates[kIncident].savedRecordList;
}

void EnsureIncidentTool() {
  if (!IncidentList()) OpenIncidentTool();
}

void EnsureAnalysisTool(int kind) {
  if (!shared::ToolStates[kind].savedRecordList) OpenAnalysisTool(kind);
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

// What the list needs for its first screen: the number of incidents, and the columns it shows, as
// far as it shows them, of the rows on that screen.
double FirstScreenFloor(Session& session) {
  auto start = Clock::now();
  ReadAll(session.bare, "select count(*) from Incidents");
  ReadAll(session.bare,
          "select UID, altrefnumberfield, datefield, substr(field_0x6x2,1,300) from Incidents "
          "order by UID limit 20");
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
  shared::ModifiedFlags[kIncident] = 0;
  incident::FillIncidentExample(1);
}

// The incident tool's start page with its saved-incident list open.
void ShowIncidentList();

// A save as new of the worked incident on screen, with the saved-incident list shown or not.
double SaveNewNow(bool listShown) {
  PutWorkedIncidentOnScreen();
  if (listShown) ShowIncidentList();
  if (!listShown && ui::ui_gadget_visible(IncidentList()))
    Click(shared::ToolStates[kIncident].recordPopups[shared::PopupPastClose]);
  if (listShown != ui::ui_gadget_visible(IncidentList()))
    std::fprintf(stderr, "bench: the list is not as the save measure wants it\n");
  return TimeProgram([] {
    records::SaveRecord(kIncident, 1);
    Settle();
  });
}

double SaveNewFloor(Session& session) {
  StoredRow row = LastRow(session.bare);
  std::string sql = "INSERT INTO Incidents (", marks;
  for (const std::string& column : row.columns) {
    sql += (marks.empty() ? "" : ",") + column;
    marks += marks.empty() ? "?" : ",?";
  }
  sql += ") VALUES (" + marks + ")";
  return TimeFloor([&] { RunBound(session.bare, sql, row.values); });
}

double SaveCurrentNow(bool listShown) {
  EnsureIncidentTool();
  int holder = incident::Gadget(incident::kUidHolder);
  if (records::IntegerValue(ui::ui_gadget_text(holder)) <= 0) {
    PutWorkedIncidentOnScreen();
    records::SaveRecord(kIncident, 1);
  }
  if (listShown) ShowIncidentList();
  int description = incident::Gadget(incident::kIncidentDescription);
  ui::ui_set_gadget_text(description, ui::ui_gadget_text(description) + " Changed.");
  return TimeProgram([] {
    records::SaveRecord(kIncident, 0);
    Settle();
  });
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
  return TimeFloor([&] { RunBound(session.bare, sql, row.values); });
}

// ---- Opening a stored incident ------------------------------------------------------------------

double LoadNow(Session& session) {
  EnsureIncidentTool();
  shared::ModifiedFlags[kIncident] = 0;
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
  ui::ui_set_date_picker_date(analysis::GadgetOf(kind, analysis::cells::kRetrievalStart[column]),
                              p.fromYear, p.fromMonth, p.fromDay);
  ui::ui_set_date_picker_date(analysis::GadgetOf(kind, analysis::cells::kRetrievalEnd[column]),
                              p.toYear, p.toMonth, p.toDay);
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
  constexpr int kind = shared::RecordKindConcurrentGroups;
  for (int column = 1; column <= 2; ++column) {
    int list = analysis::GadgetOf(kind, analysis::cells::kDepartments[column]);
    ui::ui_set_item_state(list, 0, 0);
    ui::ui_set_item_state(list, column, 1);
  }
}

// The tool on screen with the periods and, for concurrent groups, the departments chosen.
void ChooseCriteria(int kind, void (*periods)(int)) {
  EnsureAnalysisTool(kind);
  periods(kind);
  if (kind == shared::RecordKindConcurrentGroups) ChooseDepartments();
}

double Retrieve(int kind, void (*periods)(int)) {
  ChooseCriteria(kind, periods);
  auto start = Clock::now();
  if (kind == shared::RecordKindBeforeAfter)
    analysis::RetrieveBeforeAfterIncidents(analysis::kRetrieveButton);
  if (kind == shared::RecordKindConcurrentGroups)
    analysis::RetrieveConcurrentGroupsIncidents(analysis::kRetrieveButton);
  if (kind == shared::RecordKindPotentialIntervention)
    analysis::RetrievePotentialInterventionIncidents(analysis::kRetrieveButton);
  Settle();
  return MillisecondsSince(start);
}

// The statements the retrieval runs, each stepped to its end with the columns it uses read.
double RetrieveFloor(Session& session, int kind, void (*periods)(int)) {
  ChooseCriteria(kind, periods);
  int statements = kind == shared::RecordKindPotentialIntervention ? 1 : 2;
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
          kind == shared::RecordKindPotentialIntervention ? "bare run of its statement"
                                                          : "bare run of its statements",
          [=](Session&) { return Retrieve(kind, periods); },
          [=](Session& session) { return RetrieveFloor(session, kind, periods); }, runs};
}

// ---- Opening an incident whose description is one unbroken word -------------------------------

constexpr int kMegabyte = 1000000;

int DescriptionEditor() {
  return incident::Gadget(incident::kIncidentDescription);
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
  Click(shared::StepTabGadget(shared::Tool::Incident,
                              shared::StartPageStep));  // the tool's start page
  Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
  ui::ui_set_gadget_state(IncidentList(), 0);
  shared::ModifiedFlags[kIncident] = 0;
  auto start = Clock::now();
  Click(IncidentList());
  double ms = MillisecondsSince(start);
  if (ui::ui_gadget_text(DescriptionEditor()).size() != static_cast<size_t>(bytes))
    std::fprintf(stderr, "bench: the long description did not open\n");
  RunBound(session.bare, "UPDATE Incidents SET field_0x6x2 = ? WHERE UID = 1", {kept});
  records::RefreshRecordList(kIncident);
  shared::ModifiedFlags[kIncident] = 0;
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

// ---- Tab and step change ------------------------------------------------------------------------

QWidget* WidgetOf(int gadget) {
  return static_cast<QWidget*>(ui::ui_gadget_handle(gadget));
}

bool AnyAnalysisToolBuilt() {
  for (int kind = shared::RecordKindBeforeAfter; kind <= shared::RecordKindPotentialIntervention;
       ++kind)
    if (shared::ToolStates[kind].savedRecordList) return true;
  return false;
}

void ShowIncidentStep(int step) {
  Click(shared::StepTabGadget(shared::Tool::Incident, step));
}

// The incident tool on Step 1, alone (the program started afresh if an analysis tool was built)
// or after a visit to every tool.
void PrepareIncidentStep(Session& session, bool allTools) {
  if (!allTools && AnyAnalysisToolBuilt()) {
    EndProgram();
    StartProgram(session.folder);
  }
  if (allTools)
    for (int kind = shared::RecordKindBeforeAfter; kind <= shared::RecordKindPotentialIntervention;
         ++kind)
      EnsureAnalysisTool(kind);
  EnsureIncidentTool();
  if (shared::CurrentSection != shared::SectionIncident) OpenIncidentTool();
  shared::ModifiedFlags[kIncident] = 0;
  if (shared::CurrentSubPage != 8) ShowIncidentStep(1);
}

// The focus in the incident reference field of Step 1, from where a Tab is timed.
QWidget* FocusReferenceField() {
  ui::ui_set_focus(incident::Gadget(incident::kAlternateReference));
  Settle();
  return QApplication::focusWidget();
}

// A person's Tab: its press and release through the program's own input handling.
void PressTab(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, "\t");
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

double TabNow(Session& session, bool allTools) {
  PrepareIncidentStep(session, allTools);
  QWidget* from = FocusReferenceField();
  if (!from) return 0;
  auto start = Clock::now();
  PressTab(from);
  Settle();
  return MillisecondsSince(start);
}

// The next widget of Qt's own focus chain that a Tab reaches, as Qt finds it.
QWidget* NextInQtFocusChain(QWidget* from) {
  QWidget* window = from->window();
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() &&
        w->focusProxy() == nullptr)
      return w;
  return from;
}

// Qt moving the focus along its own focus chain over the same widgets, the program handling the
// focus events as after its own Tab.
double TabFloor(Session& session, bool allTools) {
  PrepareIncidentStep(session, allTools);
  QWidget* from = FocusReferenceField();
  if (!from) return 0;
  auto start = Clock::now();
  NextInQtFocusChain(from)->setFocus(Qt::TabFocusReason);
  Settle();
  return MillisecondsSince(start);
}

// A click on the Step 2 tab from Step 1.
double StepChangeNow(Session& session, bool allTools) {
  PrepareIncidentStep(session, allTools);
  auto start = Clock::now();
  ShowIncidentStep(2);
  double ms = MillisecondsSince(start);
  ShowIncidentStep(1);
  return ms;
}

// Qt hiding Step 1's page, showing Step 2's and moving the focus on along its own chain from the
// field that has it; the pages are put back afterwards.
double StepChangeFloor(Session& session, bool allTools) {
  PrepareIncidentStep(session, allTools);
  QWidget* one = WidgetOf(shared::ToolStates[shared::RecordKindIncident].stepPages[0]);
  QWidget* two = WidgetOf(shared::ToolStates[shared::RecordKindIncident].stepPages[1]);
  QWidget* from = FocusReferenceField();
  auto start = Clock::now();
  one->hide();
  two->show();
  if (from) NextInQtFocusChain(from)->setFocus(Qt::TabFocusReason);
  Settle();
  double ms = MillisecondsSince(start);
  two->hide();
  one->show();
  Settle();
  return ms;
}

Measure TabMeasure(const char* name, bool allTools) {
  return {name, "Qt's focus chain over the same widgets",
          [=](Session& session) { return TabNow(session, allTools); },
          [=](Session& session) { return TabFloor(session, allTools); }, 9};
}

Measure StepChangeMeasure(const char* name, bool allTools) {
  return {name, "Qt hiding a page, showing the next, focus chain",
          [=](Session& session) { return StepChangeNow(session, allTools); },
          [=](Session& session) { return StepChangeFloor(session, allTools); }, 9};
}

// ---- The saved-incident list shown
// ---------------------------------------------------------------

// The incident tool's start page with its saved-incident list open.
void ShowIncidentList() {
  EnsureIncidentTool();
  if (shared::CurrentSection != shared::SectionIncident) OpenIncidentTool();
  shared::ModifiedFlags[kIncident] = 0;
  if (shared::CurrentSubPage != shared::StartPageTab)
    Click(shared::StepTabGadget(shared::Tool::Incident, shared::StartPageStep));
  if (!ui::ui_gadget_visible(IncidentList()))
    Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
}

// Whether the list's current row is its last and shows the last incident.
bool AtLastIncident(Session& session) {
  int list = IncidentList();
  int last = ui::ui_item_count(list) - 1;
  return last >= 0 && ui::ui_list_caret_row(list) == last &&
         ui::ui_item_user_value(list, last) == session.incidents;
}

constexpr double kEndCap = 10000;  // a list that has not reached its end by then is given up

// Ctrl+End pressed on the list freshly shown, again while the last incident is not the current row
// (a list that reads its rows in batches reaches the end a batch per press).
double ListEndNow(Session& session) {
  ShowIncidentList();
  records::RefreshRecordList(kIncident);
  ui::ui_set_focus(IncidentList());
  Settle();
  QWidget* widget = QApplication::focusWidget();
  if (!widget) return 0;
  auto start = Clock::now();
  double ms = 0;
  do {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
    Settle();
    ms = MillisecondsSince(start);
  } while (!AtLastIncident(session) && ms < kEndCap);
  if (!AtLastIncident(session))
    std::fprintf(stderr, "bench: the list did not reach its end in %.0f ms\n", kEndCap);
  return ms;
}

// The columns the list shows of the rows on its last screen.
double ListEndFloor(Session& session) {
  auto start = Clock::now();
  ReadAll(session.bare,
          "select UID, altrefnumberfield, datefield, substr(field_0x6x2,1,300) from Incidents "
          "order by UID desc limit 20");
  return MillisecondsSince(start);
}

// A key pressed on the widget with the focus and released, handled to the end; a held key's
// repeats come as pairs marked repeated, as a window system sends them.
void KeyOn(QWidget* widget, Qt::Key key, bool repeated) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeated);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeated);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
  Settle();
}

constexpr int kHeldPresses = 20;  // how many times a held key comes

// A key held on the list freshly filled and focused, from its first row: the milliseconds of
// each press, on average.
double KeyHeldOnList(Qt::Key key) {
  ShowIncidentList();
  records::RefreshRecordList(kIncident);
  ui::ui_set_focus(IncidentList());
  ui::ui_set_gadget_state(IncidentList(), 0);
  Settle();
  QWidget* widget = QApplication::focusWidget();
  if (!widget) return 0;
  double ms = TimeProgram([&] {
    for (int press = 0; press < kHeldPresses; ++press) KeyOn(widget, key, press > 0);
  });
  return ms / kHeldPresses;
}

double ListPageDownNow(Session&) {
  return KeyHeldOnList(Qt::Key_PageDown);
}

double ListEndHeldNow(Session& session) {
  double ms = KeyHeldOnList(Qt::Key_End);
  if (!AtLastIncident(session)) std::fprintf(stderr, "bench: End did not reach the last row\n");
  return ms;
}

// One screen of the list read bare, from a place of the table no run reads twice.
double ScreenFloor(Session& session) {
  static int run = 0;
  int from = (run++ * 7919) % std::max(1, session.incidents - 20);
  return TimeFloor([&] {
    ReadAll(session.bare,
            "select UID, altrefnumberfield, datefield, substr(field_0x6x2,1,300) from Incidents "
            "where UID > ? order by UID limit 20",
            {}, {std::to_string(from)});
  });
}

// The list closed, filled anew while closed, and opened by a click on its tile: it counts its
// rows and shows its first screen.
double ListShowNow(Session&) {
  ShowIncidentList();
  Click(shared::ToolStates[kIncident].recordPopups[shared::PopupPastClose]);
  records::RefreshRecordList(kIncident);
  Settle();
  return TimeProgram([] { Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]); });
}

// Where a drag of the list's scroll bar ends, a different place each run so that no run finds
// the rows it shows already read: between a third and two thirds of the way down.
double DragFraction() {
  static int run = 0;
  return 1.0 / 3 + (run++ % 7) / 21.0;
}

int DragTarget = 0;  // the first row the last drag showed

// The bar of the list freshly shown dragged to a place in its middle, until the rows there show.
double ListDragNow(Session&) {
  ShowIncidentList();
  records::RefreshRecordList(kIncident);
  Settle();
  QScrollBar* bar =
      static_cast<QAbstractScrollArea*>(WidgetOf(IncidentList()))->verticalScrollBar();
  DragTarget = static_cast<int>(bar->maximum() * DragFraction());
  auto start = Clock::now();
  bar->setValue(DragTarget);
  Settle();
  return MillisecondsSince(start);
}

// The columns the list shows of the rows on the screen the drag reached, found by their numbers
// (the generated incidents are numbered from 1 without a gap).
double ListDragFloor(Session& session) {
  auto start = Clock::now();
  ReadAll(session.bare,
          "select UID, altrefnumberfield, datefield, substr(field_0x6x2,1,300) from Incidents "
          "where UID > ? order by UID limit 20",
          {}, {std::to_string(DragTarget)});
  return MillisecondsSince(start);
}

std::string StoredDescription(Session& session, int uid) {
  std::string kept;
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(
      session.bare,
      ("SELECT field_0x6x2 FROM Incidents WHERE UID = " + std::to_string(uid)).c_str(), -1, &query,
      nullptr);
  if (query && sqlite3_step(query) == SQLITE_ROW && sqlite3_column_text(query, 0))
    kept.assign(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                sqlite3_column_bytes(query, 0));
  sqlite3_finalize(query);
  return kept;
}

// Words of a description, `bytes` long.
std::string LongWords(int bytes) {
  std::string text;
  const char* words[] = {"the ",   "worker ", "slipped ", "on ",   "a ",   "wet ",
                         "floor ", "near ",   "loading ", "dock ", "and ", "fell "};
  for (int i = 0; text.size() < static_cast<size_t>(bytes); ++i) text += words[i % 12];
  text.resize(static_cast<size_t>(bytes));
  return text;
}

// The list shown afresh while the first incident's description is `bytes` of words, written by
// another connection just before.
double ListLongDescriptionNow(Session& session, int bytes) {
  std::string kept = StoredDescription(session, 1);
  ShowIncidentList();
  RunBound(session.bare, "UPDATE Incidents SET field_0x6x2 = ? WHERE UID = 1", {LongWords(bytes)});
  double ms = TimeProgram([] {
    records::RefreshRecordList(kIncident);
    Settle();
  });
  RunBound(session.bare, "UPDATE Incidents SET field_0x6x2 = ? WHERE UID = 1", {kept});
  records::RefreshRecordList(kIncident);
  Settle();
  return ms;
}

// The same count and first screen read by a connection that did not write the long text either,
// as the program's did not: both find their cached pages gone. It reads as a careful program
// would: each row's number, reference and date where the file's index holds them (SQLite's own
// choice for a statement of those columns), and the description's first characters (301 of
// them, at most four bytes each) through a blob handle.
double LongDescriptionListFloor(Session& session, int bytes) {
  std::string kept = StoredDescription(session, 1);
  RunBound(session.bare, "UPDATE Incidents SET field_0x6x2 = ? WHERE UID = 1", {LongWords(bytes)});
  double ms = TimeFloor([&] {
    ReadAll(session.reader, "select count(*) from Incidents");
    ReadAllWithStarts(session.reader,
                      "select UID, substr(altrefnumberfield,1,301), substr(datefield,1,301) from "
                      "Incidents order by UID limit 64",
                      "Incidents", "field_0x6x2", 4 * 301);
  });
  RunBound(session.bare, "UPDATE Incidents SET field_0x6x2 = ? WHERE UID = 1", {kept});
  return ms;
}

// ---- Printing a long description
// -----------------------------------------------------------------

constexpr int kPrintDpi = 300;

std::string PrintFile() {
  return (std::filesystem::temp_directory_path() / "tarnwick-bench-print.pdf").string();
}

// The incident report of a worked incident whose description is `bytes` of words, printed to a
// PDF file.
double PrintLongDescriptionNow(int bytes) {
  PutWorkedIncidentOnScreen();
  ui::ui_set_gadget_text(DescriptionEditor(), LongWords(bytes));
  ui::print_use_pdf(PrintFile(), kPrintDpi);
  double ms = TimeProgram([] {
    incident::PrintIncidentReport();
    Settle();
  });
  ui::print_use_system();
  shared::ModifiedFlags[kIncident] = 0;
  return ms;
}

// Qt printing the same text as a plain document to a PDF file of the same resolution.
double PrintLongDescriptionFloor(int bytes) {
  QTextDocument document;
  document.setPlainText(QString::fromStdString(LongWords(bytes)));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(PrintFile()));
  printer.setResolution(kPrintDpi);
  return TimeFloor([&] { document.print(&printer); });
}

Measure PrintMeasure(const char* name, int bytes) {
  return {name, "Qt printing the same text",
          [=](Session&) { return PrintLongDescriptionNow(bytes); },
          [=](Session&) { return PrintLongDescriptionFloor(bytes); }, 3};
}

// ---- A tool's first visit beside Qt building the same widget tree -------------------------------

bool ToolBuilt(int kind) {
  return shared::ToolStates[kind].savedRecordList != 0;
}

// The program started afresh, on the home page of the tool's section, the tool not yet built.
void BeforeFirstVisit(Session& session, int kind) {
  EndProgram();
  StartProgram(session.folder);
  if (kind == kIncident) return;
  Click(shared::HomeSectionTiles[3]);
  Click(shared::MiddleTabs.gadgets[shared::OwnAnalysisOptionsTab]);
}

// The timed work of each side stands in a function of its own, never inlined, so that a profiler
// can collect just it: valgrind --tool=callgrind --toggle-collect='*ProgramRegion*' (or
// '*FloorRegion*').
__attribute__((noinline)) void ProgramRegion(int kind) {
  if (kind == kIncident)
    OpenIncidentTool();
  else
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  // Not a tail call: the region's own frame stays under everything it does, for the profiler.
  asm volatile("" ::: "memory");
}

// The click that builds the tool and shows its first page.
double TimedFirstVisit(Session& session, int kind) {
  BeforeFirstVisit(session, kind);
  auto start = Clock::now();
  ProgramRegion(kind);
  double ms = MillisecondsSince(start);
  if (!ToolBuilt(kind)) std::fprintf(stderr, "bench: tool %d was not built\n", kind);
  return ms;
}

// The tool just built: the inside of its screen, with every widget in it, and the step pages
// that wait apart until they first show, each where it will go.
std::vector<PlainWidget> DescribeToolPages(int kind) {
  QWidget* screen = WidgetOf(*shared::ToolFrames[kind].screen);
  QWidget* inside = screen->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  PlainWidget container = Describe(inside);
  const int* pages = shared::ToolStates[kind].stepPages;
  for (int i = 0; i < 11; ++i)
    if (pages[i] && WidgetOf(pages[i])->parentWidget() != inside)
      container.children.push_back(Describe(WidgetOf(pages[i])));
  container.kind = PlainWidget::Widget;
  container.hidden = false;
  container.geometry.moveTo(0, 0);
  return {container};
}

std::map<int, std::vector<PlainWidget>> ToolTrees;  // each tool's pages, walked once

__attribute__((noinline)) void FloorRegion(int kind, QWidget& window) {
  std::vector<QWidget*> made;
  for (const PlainWidget& container : ToolTrees[kind])
    made.push_back(MakePlain(container, &window));
  for (QWidget* w : made) w->show();
  Settle();
  asm volatile("" ::: "memory");
}

// Plain Qt making the same widgets in an empty window already shown, as the program's window is,
// and showing them with the first page.
double PlainTreeFloor(Session& session, int kind) {
  if (!ToolTrees.count(kind)) {
    if (!ToolBuilt(kind)) TimedFirstVisit(session, kind);
    ToolTrees[kind] = DescribeToolPages(kind);
  }
  QWidget window;
  window.resize(WidgetOf(shared::MiddleTabs.gadgets[4])->window()->size());
  window.show();
  Settle();
  auto start = Clock::now();
  FloorRegion(kind, window);
  return MillisecondsSince(start);
}

Measure ToolFirstVisitMeasure(const char* name, int kind) {
  return {name, "Qt building the same widget tree",
          [=](Session& session) { return TimedFirstVisit(session, kind); },
          [=](Session& session) { return PlainTreeFloor(session, kind); }, 9};
}

}  // namespace

const std::vector<Measure> Measures = {
    {"opening the incident tool (first visit)", "the same, no incident stored", FirstVisitNow,
     FirstVisitFloor, 3},
    ToolFirstVisitMeasure("first visit of the incident tool", kIncident),
    ToolFirstVisitMeasure("first visit of the before-and-after tool",
                          shared::RecordKindBeforeAfter),
    ToolFirstVisitMeasure("first visit of the concurrent groups tool",
                          shared::RecordKindConcurrentGroups),
    ToolFirstVisitMeasure("first visit of the potential intervention tool",
                          shared::RecordKindPotentialIntervention),
    TabMeasure("Tab on incident Step 1, incident tool only", false),
    StepChangeMeasure("incident Step 1 to 2, incident tool only", false),
    TabMeasure("Tab on incident Step 1, all four tools visited", true),
    StepChangeMeasure("incident Step 1 to 2, all four tools visited", true),
    {"saved-incident list, Ctrl+End to the last incident", "bare read of its last screen",
     ListEndNow, ListEndFloor, 9},
    {"saved-incident list, scroll bar dragged to its middle", "bare read of that screen",
     ListDragNow, ListDragFloor, 9},
    {"saved-incident list shown, one 100-byte description",
     "bare count and first screen, the text written by another",
     [](Session& session) { return ListLongDescriptionNow(session, 100); },
     [](Session& session) { return LongDescriptionListFloor(session, 100); }, 9},
    {"saved-incident list shown, one 1 MB description",
     "bare count and first screen, the text written by another",
     [](Session& session) { return ListLongDescriptionNow(session, kMegabyte); },
     [](Session& session) { return LongDescriptionListFloor(session, kMegabyte); }, 9},
    {"saved-incident list shown, one 5 MB description",
     "bare count and first screen, the text written by another",
     [](Session& session) { return ListLongDescriptionNow(session, 5 * kMegabyte); },
     [](Session& session) { return LongDescriptionListFloor(session, 5 * kMegabyte); }, 9},
    {"saved-incident list opened by its tile", "bare count and read of its first screen",
     ListShowNow, FirstScreenFloor, 9},
    {"saved-incident list, Page Down held (each press)", "bare read of one screen", ListPageDownNow,
     ScreenFloor, 9},
    {"saved-incident list, End held (each press)", "bare read of one screen", ListEndHeldNow,
     ScreenFloor, 9},
    PrintMeasure("printing an incident, 10 KB description", 10000),
    PrintMeasure("printing an incident, 100 KB description", 100000),
    PrintMeasure("printing an incident, 1 MB description", kMegabyte),
    {"filling the saved-incident list", "bare count and read of its first screen", ListNow,
     FirstScreenFloor, 5},
    {"filling the saved-incident list", "bare read of its columns for every incident", ListNow,
     WholeListFloor, 5},
    {"saving one incident as new", "bare INSERT of the same row",
     [](Session&) { return SaveNewNow(false); }, SaveNewFloor, 9},
    {"saving one incident as new, the list on screen", "bare INSERT of the same row",
     [](Session&) { return SaveNewNow(true); }, SaveNewFloor, 9},
    {"saving a change to a stored incident", "bare UPDATE of the same row",
     [](Session&) { return SaveCurrentNow(false); }, SaveCurrentFloor, 9},
    {"saving a change, the list on screen", "bare UPDATE of the same row",
     [](Session&) { return SaveCurrentNow(true); }, SaveCurrentFloor, 9},
    {"opening a stored incident", "bare read of its row", LoadNow, LoadFloor, 9},
    RetrievalMeasure("before-and-after retrieval, two 5-year periods",
                     shared::RecordKindBeforeAfter, WidePeriods, 5),
    RetrievalMeasure("before-and-after retrieval, two 1-month periods",
                     shared::RecordKindBeforeAfter, OneMonthPeriods, 9),
    RetrievalMeasure("concurrent groups retrieval, 5 years", shared::RecordKindConcurrentGroups,
                     WidePeriods, 5),
    RetrievalMeasure("potential intervention retrieval, 5 years",
                     shared::RecordKindPotentialIntervention, WidePeriods, 5),
    LongDescriptionMeasure("opening an incident, 1 MB unbroken description", kMegabyte),
    LongDescriptionMeasure("opening an incident, 5 MB unbroken description", 5 * kMegabyte),
};

}  // namespace bench
