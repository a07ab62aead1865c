// Captures what the program shows and stores, so that a change meant to leave behaviour alone can
// be held against the program before it: a picture of every page of every tool, for a new record
// and for each worked example, and the data file's rows once every worked example is saved.
//
//   tarnwick_capture OUTPUT-FOLDER
//
// Starts Tarnwick in an empty temporary folder and goes, in one run and always in the same order,
// from the home page to each tool: its start page, Steps 1 to 8 of a new record, then Steps 1 to 8
// of each worked example, each saved with "SAVE CURRENT" after its last step. Writes one PNG per
// page shown, messages.txt (every message box, answered No) and data.txt (the data file's schema
// and rows as text, the random record tags left out). Two runs of the same program write the same
// bytes; scripts/capture.sh runs it offscreen and compares two captures.
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/event_loop.h"
#include "app/startup.h"
#include "records/datafile.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "ui/ui.h"

namespace {

std::filesystem::path Output;
int Shots = 0;

void Settle() {
  for (int idle = 0; idle < 5;) {
    int code = ui::ui_wait_event(0);
    idle = code == ui::kEventNone ? idle + 1 : 0;
    if (code != ui::kEventNone) app::HandleEvent(code);
  }
}

void Click(int gadget) {
  app::DispatchGadgetEvent(gadget, ui::kSubClick);
  Settle();
}

void Choose(int list, int row) {
  ui::ui_set_gadget_state(list, row);
  Click(list);
}

bool Grab(const std::string& name) {
  auto* zero = static_cast<QWidget*>(ui::ui_gadget_handle(0));
  std::filesystem::path file = Output / (name + ".png");
  if (!zero || !zero->window()->grab().save(QString::fromStdString(file.string()))) {
    std::fprintf(stderr, "could not write %s\n", file.string().c_str());
    return false;
  }
  ++Shots;
  return true;
}

bool GrabSteps(shared::Tool tool, const std::string& prefix) {
  bool ok = true;
  for (int step = shared::FirstStep; step <= shared::LastStep; ++step) {
    Click(shared::StepTabGadget(tool, step));
    ok = Grab(prefix + "-step" + std::to_string(step)) && ok;
  }
  return ok;
}

void SaveCurrent(int kind) {
  Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonSaveCurrent]);
}

bool CaptureIncident() {
  const int kind = shared::KindOf(shared::Tool::Incident);
  Click(shared::HomeSectionTiles[2]);
  bool ok = Grab("incident-start");
  Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
  ok = GrabSteps(shared::Tool::Incident, "incident-new") && ok;
  int examples = ui::ui_item_count(shared::ToolStates[kind].exampleList);
  for (int example = 0; example < examples; ++example) {
    Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
    Choose(shared::ToolStates[kind].exampleList, example);
    std::string prefix = "incident-example" + std::to_string(example);
    ok = GrabSteps(shared::Tool::Incident, prefix) && ok;
    SaveCurrent(kind);
    ok = Grab(prefix + "-saved") && ok;
  }
  return ok;
}

bool CaptureAnalysis(shared::Tool tool) {
  const int kind = shared::KindOf(tool);
  const std::string name = "analysis" + std::to_string(kind);
  Click(shared::HomeSectionTiles[3]);
  Click(shared::OptionTileGadget(tool));
  bool ok = Grab(name + "-start");
  Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
  ok = GrabSteps(tool, name + "-new") && ok;
  Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
  Choose(shared::ToolStates[kind].exampleList, 0);
  ok = GrabSteps(tool, name + "-example") && ok;
  SaveCurrent(kind);
  return Grab(name + "-example-saved") && ok;
}

void WriteMessages() {
  std::ofstream out(Output / "messages.txt", std::ios::binary);
  for (const ui::ShownMessage& m : ui::ui_shown_messages())
    out << "[" << m.flags << "] " << m.title << "\n" << m.text << "\n--\n";
}

std::string Text(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return "NULL";
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? "'" + std::string(text) + "'" : "''";
}

// Every object's statement, then every table's rows in record order, one column a line; field1,
// the random tag a new row is found by, is left out.
bool DumpDataFile(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "could not open %s\n", file.string().c_str());
    sqlite3_close(db);
    return false;
  }
  std::ofstream out(Output / "data.txt", std::ios::binary);
  std::vector<std::string> tables;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "select type, name, sql from sqlite_master order by type, name", -1,
                     &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    out << Text(statement, 0) << " " << Text(statement, 1) << ": " << Text(statement, 2) << "\n";
    if (Text(statement, 0) == "'table'")
      tables.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
  }
  sqlite3_finalize(statement);
  for (const std::string& table : tables) {
    std::string sql = "select * from \"" + table + "\" order by rowid";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    for (int row = 1; sqlite3_step(statement) == SQLITE_ROW; ++row) {
      out << "== " << table << " row " << row << "\n";
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        std::string column = sqlite3_column_name(statement, c);
        if (column != "field1") out << column << "=" << Text(statement, c) << "\n";
      }
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  Output = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(Output);
  ui::ui_init(argc, argv);
  // A caret that blinks would be caught on or off by chance.
  QApplication::setCursorFlashTime(0);
  ui::ui_set_fast_clock(1);
  ui::ui_script_message_answers(std::vector<int>(100, ui::kAnswerNo));
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tarnwick-capture-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  if (!app::StartApplication()) return 1;
  Settle();
  bool ok = Grab("home");
  ok = CaptureIncident() && ok;
  for (shared::Tool tool : shared::AnalysisTools) ok = CaptureAnalysis(tool) && ok;
  WriteMessages();
  app::EndApplication();
  ok = DumpDataFile(folder / records::DataFileName) && ok;
  std::filesystem::current_path(folder.parent_path());
  std::filesystem::remove_all(folder);
  std::printf("%d pictures, messages.txt and data.txt in %s\n", Shots, Output.string().c_str());
  return ok ? 0 : 1;
}
