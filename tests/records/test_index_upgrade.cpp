// A data file from an earlier version, whose incident dates are indexed by an expression, has its
// indexes rebuilt at its first start: the person is told at once, the window is drawn and answers
// throughout, and neither another program's lock nor the program being killed half-way loses
// anything.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "shared/globals.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

namespace fs = std::filesystem;
using forms::Rows;

const char* const kDataFile = "Tarnwick data.dat";
const char* const kChildFolder = "TARNWICK_UPGRADING_CHILD_FOLDER";

// A data file of this version as an earlier one left it: incidents with dates, departments and
// occupations, the dates indexed by an expression, the names not indexed at all.
void MakeOldIndexFile(int incidents) {
  const std::string sql =
      "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
      "CREATE TABLE StaticInfo ( UID integer primary key, Companyname TEXT , HoursPerYear TEXT , "
      "PayrollExpenses TEXT , profitmargin TEXT, salesrevenue text,dbversion text );"
      "INSERT INTO StaticInfo (Companyname, dbversion) VALUES ('Old Works', '10');"
      "CREATE TABLE Incidents ( UID integer primary key, field1 text, field2 text, datefield "
      "text, departmentfield text, occupationfield text);"
      "create table BAAnalyses ( uid integer primary key,field1 text, field2 text);"
      "create table cganalyses ( uid integer primary key,field1 text, field2 text);"
      "create table PIanalyses ( uid integer primary key,field1 text, field2 text);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(incidents) +
      ") INSERT INTO Incidents (field1, datefield, departmentfield, occupationfield) SELECT "
      "'incident ' || i, date('2000-01-01', '+' || (i * 7919 % 9131) || ' days'), 'Department ' "
      "|| (i % 12), 'Occupation ' || (i % 20) FROM n;"
      "CREATE INDEX IncidentDates ON Incidents (date(datefield));";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(kDataFile, &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// What the incidents hold, in a few figures that any lost or changed row would change.
std::vector<std::string> Incidents() {
  return Rows(
      "select count(*), sum(UID * length(field1 || datefield || departmentfield || "
      "occupationfield)), max(datefield), min(departmentfield) from Incidents");
}

// Every key column of every index, as "index:column"; a key on an expression shows as
// "index:<expression>".
std::vector<std::string> IndexKeys() {
  return Rows(
      "select i.name || ':' || coalesce(x.name, '<expression>') from sqlite_master i, "
      "pragma_index_xinfo(i.name) x where i.type = 'index' and x.key = 1 order by i.name");
}

const std::vector<std::string> kOldIndexes = {"IncidentDates:<expression>"};
const std::vector<std::string> kNewIndexes = {"IncidentDates:datefield",
                                              "IncidentDepartments:departmentfield",
                                              "IncidentOccupations:occupationfield"};

QLabel* UpgradeNotice() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* label = qobject_cast<QLabel*>(window);
    if (label && label->isVisible() && label->text().contains("is preparing its data file"))
      return label;
  }
  return nullptr;
}

// What happens to the program's windows while the upgrade notice is up: whether the main window
// was painted, and whether a question queued to the program's thread (as a screen reader's or
// the window manager's reaches it) was answered.
class WhileTold : public QObject {
 public:
  WhileTold() { qApp->installEventFilter(this); }
  ~WhileTold() override { qApp->removeEventFilter(this); }
  WhileTold(const WhileTold&) = delete;
  WhileTold& operator=(const WhileTold&) = delete;
  void Ask() {
    QMetaObject::invokeMethod(
        this, [this] { answered = answered || UpgradeNotice(); }, Qt::QueuedConnection);
  }
  bool painted = false, answered = false;

 private:
  bool eventFilter(QObject* target, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(target);
    // The main window stands while the notice is up.
    if (event->type() == QEvent::Paint && widget && UpgradeNotice() &&
        widget->window() ==
            static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow))->window())
      painted = true;
    return false;
  }
};

class IndexUpgrade : public testing::Test {
 protected:
  void SetUp() override {
    driver::EnterTempFolder();
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers(std::vector<int>(10, ui::kAnswerOk));
  }
  void TearDown() override {
    ui::ui_set_pause_observer({});
    ui::ui_script_message_answers({});
    driver::EndProgram();
    driver::LeaveTempFolder();
  }
};

// Another program reading the file keeps the rebuilt indexes from being written; the program
// waits for it by its clock, the notice up and the window answering all the while. Freed within
// the wait, the indexes are written; held past it, the file stays as it was, the program starts
// all the same and the next start rebuilds them.
TEST_F(IndexUpgrade, WaitsForAReaderWithTheWindowAnsweringAndLosesNothing) {
  for (bool freed : {true, false}) {
    SCOPED_TRACE(freed ? "reader done after 3 seconds" : "reader stays");
    fs::remove(kDataFile);
    MakeOldIndexFile(2000);
    const std::vector<std::string> incidents = Incidents();
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(kDataFile, &reader), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Incidents;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    WhileTold seen;
    int64_t start = ui::ui_elapsed_ms(), pausedAtStart = ui::ui_paused_ms(), toldAfter = -1;
    ui::ui_set_pause_observer([&](int64_t now) {
      if (toldAfter < 0 && UpgradeNotice()) {
        toldAfter = ui::ui_paused_ms() - pausedAtStart;
        seen.Ask();
      }
      if (freed && now - start >= 3000) sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    });
    ASSERT_TRUE(driver::StartProgram());
    ui::ui_set_pause_observer({});
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);

    EXPECT_GE(toldAfter, 0);
    EXPECT_LT(toldAfter, 100);
    EXPECT_GE(ui::ui_elapsed_ms() - start, freed ? 3000 : 20000);
    EXPECT_TRUE(seen.painted);
    EXPECT_TRUE(seen.answered);
    EXPECT_EQ(UpgradeNotice(), nullptr);
    EXPECT_TRUE(ui::ui_shown_messages().empty());
    EXPECT_EQ(driver::Text(shared::CompanyNameField), "Old Works");
    driver::EndProgram();
    EXPECT_EQ(IndexKeys(), freed ? kNewIndexes : kOldIndexes);
    EXPECT_EQ(Incidents(), incidents);
    if (!freed) {
      ASSERT_TRUE(driver::StartProgram());
      driver::EndProgram();
      EXPECT_EQ(IndexKeys(), kNewIndexes);
      EXPECT_EQ(Incidents(), incidents);
    }
    EXPECT_EQ(Rows("pragma integrity_check"), std::vector<std::string>{"ok"});
  }
}

TEST(IndexUpgradeKilled, ChildStartsTheProgram) {
  const char* folder = std::getenv(kChildFolder);
  if (!folder) GTEST_SKIP() << "runs only as the child of the test below";
  ASSERT_EQ(chdir(folder), 0);
  ui::ui_set_fast_clock(0);
  driver::StartProgram();
}

// The program killed while it rebuilds the indexes leaves a file that the next start opens with
// every incident, and rebuilds them then.
TEST_F(IndexUpgrade, AProgramKilledWhileItRebuildsLosesNothing) {
  MakeOldIndexFile(300000);
  const std::vector<std::string> incidents = Incidents();
  std::string folder = fs::current_path().string();
  pid_t child =
      driver::StartChildTest(kChildFolder, folder, "IndexUpgradeKilled.ChildStartsTheProgram");
  ASSERT_GT(child, 0);
  // The rebuild is under way once its transaction has begun to keep what it changes.
  const std::string journal = std::string(kDataFile) + "-journal";
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::error_code error;
  while (!(fs::exists(journal, error) && fs::file_size(journal, error) > 0) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
  ASSERT_GT(fs::file_size(journal, error), 0u) << "killed outside the rebuild";

  ASSERT_TRUE(driver::StartProgram());
  EXPECT_TRUE(ui::ui_shown_messages().empty());
  EXPECT_EQ(driver::Text(shared::CompanyNameField), "Old Works");
  driver::EndProgram();
  EXPECT_EQ(IndexKeys(), kNewIndexes);
  EXPECT_EQ(Incidents(), incidents);
  EXPECT_EQ(Rows("pragma integrity_check"), std::vector<std::string>{"ok"});
}

}  // namespace
