// The first open of a data file from an earlier version, whose incident dates are indexed by an
// expression: the program rebuilds the index at start-up. Measured from outside the program's
// thread: a second thread asks it something every two milliseconds (as a window manager or a
// screen reader does), and the longest any question waited for its answer is the largest
// stretch in which the program answered nothing.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <atomic>
#include <thread>

#include "bench/bench.h"
#include "records/datafile.h"

namespace bench {

namespace {

const QEvent::Type kQuestion = static_cast<QEvent::Type>(QEvent::User + 77);

struct Question : QEvent {
  explicit Question(Clock::time_point at) : QEvent(kQuestion), askedAt(at) {}
  Clock::time_point askedAt;
};

// What one start looked like from outside.
struct StartSeen {
  double total = 0;           // from the start to the home page, idle
  double largestStretch = 0;  // the longest a question waited for its answer
  double noticeAt = -1;       // when the rebuild's notice showed, -1 when none did
};

class Watcher : public QObject {
 public:
  explicit Watcher(Clock::time_point start) : start_(start) {
    qApp->installEventFilter(this);
    asker_ = std::thread([this] {
      while (!stop_) {
        QCoreApplication::postEvent(this, new Question(Clock::now()));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  // Stops asking and takes the answers still waiting, which count as late as they are.
  StartSeen Finish() {
    stop_ = true;
    asker_.join();
    QCoreApplication::sendPostedEvents(this, kQuestion);
    qApp->removeEventFilter(this);
    seen_.total = MillisecondsSince(start_);
    return seen_;
  }

 private:
  bool event(QEvent* event) override {
    if (event->type() != kQuestion) return QObject::event(event);
    double waited = std::chrono::duration<double, std::milli>(
                        Clock::now() - static_cast<Question*>(event)->askedAt)
                        .count();
    seen_.largestStretch = std::max(seen_.largestStretch, waited);
    return true;
  }
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Show && seen_.noticeAt < 0) {
      auto* label = qobject_cast<QLabel*>(target);
      if (label && label->isWindow() && label->text().contains("is preparing its data file"))
        seen_.noticeAt = MillisecondsSince(start_);
    }
    return false;
  }
  Clock::time_point start_;
  StartSeen seen_;
  std::atomic<bool> stop_{false};
  std::thread asker_;
};

StartSeen WatchedStart(const std::string& folder) {
  EndProgram();
  auto start = Clock::now();
  Watcher watcher(start);
  StartProgram(folder);
  return watcher.Finish();
}

// A name of its own for the start on the old file, so that a profiler can count it alone.
__attribute__((noinline)) StartSeen WatchedOldFileStart(const std::string& folder) {
  return WatchedStart(folder);
}

// The dates index as an earlier version left it, made untimed before each run.
void MakeOldDatesIndex(Session& session) {
  Execute(session.bare,
          "DROP INDEX IF EXISTS IncidentDates; "
          "CREATE INDEX IncidentDates ON Incidents (date(datefield));");
}

// Each start on the old file gives all three of its figures; a measure takes the next one
// another measure has not used yet, so that the three share one series of starts.
std::vector<StartSeen> OldFileStarts[3];

StartSeen NextOldFileStart(Session& session, int measure) {
  std::vector<StartSeen>& waiting = OldFileStarts[measure];
  if (waiting.empty()) {
    EndProgram();
    MakeOldDatesIndex(session);
    StartSeen seen = WatchedOldFileStart(session.folder);
    for (std::vector<StartSeen>& starts : OldFileStarts) starts.push_back(seen);
  }
  StartSeen seen = waiting.front();
  waiting.erase(waiting.begin());
  return seen;
}

std::vector<StartSeen> CurrentFileStarts[2];

// Kept whole, so that a profiler can count a start on a current file by this name.
__attribute__((noinline)) StartSeen NextCurrentFileStart(Session& session, int measure) {
  std::vector<StartSeen>& waiting = CurrentFileStarts[measure];
  if (waiting.empty()) {
    StartSeen seen = WatchedStart(session.folder);
    for (std::vector<StartSeen>& starts : CurrentFileStarts) starts.push_back(seen);
  }
  StartSeen seen = waiting.front();
  waiting.erase(waiting.begin());
  return seen;
}

// The work itself, on a connection of its own set up as the program's (as the program's worker
// does, it starts with none of the file's pages in its cache): the old index dropped and the new
// one written in one transaction.
__attribute__((noinline)) void RebuildBare(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Execute(db,
          "PRAGMA mmap_size = 0; PRAGMA cache_size = -65536; BEGIN IMMEDIATE; DROP INDEX "
          "IncidentDates; CREATE INDEX IncidentDates ON Incidents (datefield); COMMIT;");
  sqlite3_close(db);
}

double BareRebuild(Session& session) {
  EndProgram();
  MakeOldDatesIndex(session);
  auto start = Clock::now();
  RebuildBare(session.folder + "/" + records::DataFileName);
  double ms = MillisecondsSince(start);
  StartProgram(session.folder);
  return ms;
}

}  // namespace

const std::vector<Measure> FirstOpenMeasures = {
    {"old file's first open, start to home page", "bare SQLite rebuilding the index",
     [](Session& s) { return NextOldFileStart(s, 0).total; }, BareRebuild, 9},
    {"old file's first open, largest unanswered stretch", "the same, starting on a current file",
     [](Session& s) { return NextOldFileStart(s, 1).largestStretch; },
     [](Session& s) { return NextCurrentFileStart(s, 0).largestStretch; }, 9},
    {"old file's first open, time to the notice", "a start on a current file, to the home page",
     [](Session& s) { return NextOldFileStart(s, 2).noticeAt; },
     [](Session& s) { return NextCurrentFileStart(s, 1).total; }, 9},
};

}  // namespace bench
