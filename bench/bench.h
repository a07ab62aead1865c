// The benchmark: each measure of the program beside its floor (the same work done by bare SQLite
// or Qt), both timed in the same run on data files of generated incidents in the program's own
// schema. Not a test: nothing here passes or fails.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// One size under measure: the program runs in `folder` on a data file holding `incidents`
// generated incidents; `bare` is a connection of its own to that file for the floors.
struct Session {
  int incidents = 0;
  std::string folder;
  std::string emptyFolder;  // a data file that holds no incident
  sqlite3* bare = nullptr;
  // A second bare connection that never writes: after `bare` changes the file, it finds its pages
  // gone from its cache as the program's connection does.
  sqlite3* reader = nullptr;
};

// `now` times the program doing the work once and `floor` the bare work once; both return
// milliseconds and do their untimed set-up themselves. Each runs `runs` times (at most three
// times above 100,000 incidents) and the medians are compared.
struct Measure {
  const char* name;
  const char* floorName;
  std::function<double(Session&)> now;
  std::function<double(Session&)> floor;
  int runs;
};

// Every measure, in the order printed; then the first open of a file from an earlier version.
extern const std::vector<Measure> Measures;
extern const std::vector<Measure> FirstOpenMeasures;

using Clock = std::chrono::steady_clock;
double MillisecondsSince(Clock::time_point start);
// Runs the timed work of a measure and returns its milliseconds. Each stands in a function of its
// own, never inlined, so that a profiler can count just the program's side or the floor's:
// valgrind --tool=callgrind --toggle-collect='*TimeProgram*' (or '*TimeFloor*').
double TimeProgram(const std::function<void()>& work);
double TimeFloor(const std::function<void()>& work);

// ---- Data files (bench_data.cpp) --------------------------------------------------------------
// The folder under `root` holding a data file with exactly `incidents` generated incidents; made
// on the first run and kept for later ones.
std::string PrepareDataFolder(const std::string& root, int incidents);

// ---- The program (bench_program.cpp) ----------------------------------------------------------
// Starts the program in the folder, as the program itself starts; false when it would not.
bool StartProgram(const std::string& folder);
void EndProgram();
// Lets the program's loop handle every waiting event (layouts, paints) until it stays idle.
void Settle();
// A person's click on a gadget, handled to the end.
void Click(int gadget);
// Opens the incident calculator from the home page (its first visit builds it).
void OpenIncidentTool();
// Opens an analysis tool (record kind 2-4) from the home page and starts a new analysis.
void OpenAnalysisTool(int kind);

// ---- Bare SQLite (bench_bare.cpp) -------------------------------------------------------------
// Runs a statement and reads every column of every row as text, or only the named columns when
// `only` names some (their positions found once); returns the rows read. `values` are bound to
// the statement's "?" in order.
int ReadAll(sqlite3* db, const std::string& sql, const std::vector<std::string>& only = {},
            const std::vector<std::string>& values = {});
// The same, reading every column, and for each row the first `bytes` bytes of `column` of the row
// of `table` whose number is the row's first column, through a blob handle (which reads no page
// of a longer value after them), all in one read transaction.
int ReadAllWithStarts(sqlite3* db, const std::string& sql, const char* table, const char* column,
                      int bytes);
// Runs a statement that returns no rows; false on failure.
bool Execute(sqlite3* db, const std::string& sql);

}  // namespace bench
