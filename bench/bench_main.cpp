// tarnwick_bench [--data FOLDER] [--only TEXT] [--runs N] [INCIDENTS ...]
// tarnwick_bench --start FOLDER [--describe FILE] | --start-floor FILE (see StartOnly, StartFloor)
//
// For each number of incidents (by default 1,000, 10,000, 100,000 and 1,000,000) makes, or
// reuses, a data file of generated incidents in FOLDER (by default bench-data in the working
// folder), starts the program on it offscreen and prints every measure beside its floor: medians
// in milliseconds and their ratio, all measured in the same run. Run it on a Release build
// (bench/run does). --only runs just the measures whose names hold TEXT; --runs makes every
// measure run N times (once, say, under a profiler).
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/bench.h"
#include "bench/bench_plain.h"
#include "records/datafile.h"
#include "ui/ui.h"

namespace {

int gRuns = 0;  // --runs: every measure runs this often (under a profiler, once)

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs each measure and its floor by turns, so that both meet the same caches.
void RunMeasure(const bench::Measure& measure, bench::Session& session) {
  // On a shared machine a median of three swings widely: sizes above 100,000 take nine at least.
  int runs = session.incidents > 100000 ? std::max(measure.runs, 9) : measure.runs;
  if (gRuns > 0) runs = gRuns;
  std::vector<double> now, floor;
  for (int run = 0; run < runs; ++run) {
    now.push_back(measure.now(session));
    floor.push_back(measure.floor(session));
  }
  double n = Median(now), f = Median(floor);
  std::printf("| %9d | %-48s | %10.3f | %10.3f | %8.3f | %s |\n", session.incidents, measure.name,
              n, f, f > 0 ? n / f : 0.0, measure.floorName);
  std::fflush(stdout);
}

// Takes out what the measures added, so that the file holds its generated incidents only. The
// first incident's description, which the measures of long descriptions change and put back, is
// made again as generated (from the seventh's, made from the same worked incident): a run stopped
// in the middle of one of them would leave it megabytes long, which every later run would read.
void Restore(bench::Session& session) {
  bench::Execute(session.bare,
                 "DELETE FROM Incidents WHERE UID > " + std::to_string(session.incidents) +
                     "; DELETE FROM BAAnalyses; DELETE FROM cganalyses; DELETE FROM PIanalyses; "
                     "UPDATE Incidents SET field_0x6x2 = (SELECT 'Incident 1' || "
                     "substr(field_0x6x2, 11) FROM Incidents WHERE UID = 7) WHERE UID = 1 AND "
                     "EXISTS (SELECT 1 FROM Incidents WHERE UID = 7);");
}

bool RunSize(const std::string& root, int incidents, const std::string& only) {
  bench::Session session;
  session.incidents = incidents;
  session.folder = bench::PrepareDataFolder(root, incidents);
  session.emptyFolder = bench::PrepareDataFolder(root, 0);
  if (session.folder.empty() || session.emptyFolder.empty()) return false;
  std::string file = session.folder + "/" + records::DataFileName;
  if (sqlite3_open_v2(file.c_str(), &session.bare, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK)
    return false;
  if (sqlite3_open_v2(file.c_str(), &session.reader, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK)
    return false;
  // The floors use the file as the program does: one thread, pages read without a memory map
  // and kept up to 64 MB.
  for (sqlite3* db : {session.bare, session.reader})
    bench::Execute(db, "PRAGMA mmap_size = 0; PRAGMA cache_size = -65536;");
  Restore(session);
  // A first start lets the program bring the file up to date, untimed.
  if (!bench::StartProgram(session.folder)) return false;
  for (const auto* measures : {&bench::Measures, &bench::FirstOpenMeasures})
    for (const bench::Measure& measure : *measures)
      if (std::string(measure.name).find(only) != std::string::npos) RunMeasure(measure, session);
  bench::EndProgram();
  Restore(session);
  sqlite3_close(session.bare);
  sqlite3_close(session.reader);
  return true;
}

}  // namespace

// tarnwick_bench --start FOLDER [--describe FILE]: the program started in the folder until its home
// page has been painted once, then the process ends at once; for counting the instructions of a
// start (valgrind --tool=callgrind) and timing it from outside. With --describe, the widgets that
// first paint showed are written to FILE, for --start-floor.
int StartOnly(int argc, char** argv, const std::string& folder, const std::string& describe) {
  ui::ui_init(argc, argv);
  if (!bench::StartProgram(folder)) return 1;
  if (!describe.empty()) {
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() &&
          (!window || w->width() * w->height() > window->width() * window->height()))
        window = w;
    if (!window || !bench::WritePlain(bench::Describe(window, true), describe)) return 1;
  }
  std::fflush(stdout);
  std::_Exit(0);
}

// tarnwick_bench --start-floor FILE: the start's floor, plain Qt making a window of the widgets
// that the program's first paint showed (as --describe wrote them: the same text, fonts, colours
// and pictures at the same sizes) and showing it maximised until it has been painted.
int StartFloor(int argc, char** argv, const std::string& file) {
  QApplication application(argc, argv);
  bench::PlainWidget shown;
  if (!bench::ReadPlain(file, &shown)) return 1;
  QWidget* window = bench::MakePlain(shown, nullptr);
  window->showMaximized();
  for (int idle = 0; idle < 3;)
    idle =
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents) ? 0 : idle + 1;
  std::fflush(stdout);
  std::_Exit(0);
}

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--start")
    return StartOnly(argc, argv, argv[2],
                     argc == 5 && std::string(argv[3]) == "--describe" ? argv[4] : "");
  if (argc == 3 && std::string(argv[1]) == "--start-floor") return StartFloor(argc, argv, argv[2]);
  std::string root = "bench-data", only;
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc)
      root = argv[++i];
    else if (arg == "--only" && i + 1 < argc)
      only = argv[++i];
    else if (arg == "--runs" && i + 1 < argc)
      gRuns = std::atoi(argv[++i]);
    else
      sizes.push_back(std::atoi(arg.c_str()));
  }
  if (sizes.empty()) sizes = {1000, 10000, 100000, 1000000};
  root = std::filesystem::absolute(root).string();
  ui::ui_init(argc, argv);
  std::printf("Medians in milliseconds; ratio = now / floor, both measured in this run.\n\n");
  std::printf("| incidents | %-48s | %10s | %10s | %8s | %s |\n", "measure", "now", "floor",
              "ratio", "floor");
  std::printf("|---:|---|---:|---:|---:|---|\n");
  for (int incidents : sizes) {
    if (!RunSize(root, incidents, only)) {
      std::fprintf(stderr, "bench: could not prepare %d incidents in %s\n", incidents,
                   root.c_str());
      return 1;
    }
  }
  return 0;
}
