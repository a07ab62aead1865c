// Two copies of the program started at the same moment in one folder: one of them makes (or sets
// aside and replaces) the data file and the other uses what it made; neither finds a file half
// made. Each copy is this test binary run again with one test selected, held at a gate until both
// are ready.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "support/faulty_disk.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

namespace fs = std::filesystem;

const char* const kFolder = "TARNWICK_COPY_FOLDER";
const char* const kReport = "TARNWICK_COPY_REPORT";
const char* const kGate = "TARNWICK_COPY_GATE";
const char* const kReady = "TARNWICK_COPY_READY";

// What a copy saw: "home" when it reached the home page, else "refused"; then every message box.
std::vector<std::string> ReadReport(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

TEST(TwoCopies, ChildStartsTheProgram) {
  const char* folder = std::getenv(kFolder);
  if (!folder) GTEST_SKIP() << "runs only as one of the copies of the test below";
  ASSERT_EQ(chdir(folder), 0);
  char byte = 1;
  ASSERT_EQ(write(std::atoi(std::getenv(kReady)), &byte, 1), 1);
  ASSERT_EQ(read(std::atoi(std::getenv(kGate)), &byte, 1), 0);  // opens when the test closes it
  ui::ui_script_message_answers(std::vector<int>(20, ui::kAnswerOk));
  // Each copy waits for the other's lock as a person's program does, on the real clock.
  ui::ui_set_fast_clock(0);
  bool home = driver::StartProgram() && driver::Visible(shared::FrontPage);
  std::ofstream report(std::getenv(kReport));
  report << (home ? "home" : "refused") << "\n";
  for (const ui::ShownMessage& message : ui::ui_shown_messages()) report << message.text << "\n";
  report.close();
  driver::EndProgram();
}

pid_t StartCopy(const fs::path& folder, const fs::path& report, int gate[2], int ready[2]) {
  pid_t pid = fork();
  if (pid == 0) {
    close(gate[1]);
    close(ready[0]);
    setenv(kFolder, folder.c_str(), 1);
    unsetenv("GTEST_TOTAL_SHARDS");  // each copy runs its one test whatever shard ran this one
    unsetenv("GTEST_SHARD_INDEX");
    setenv(kReport, report.c_str(), 1);
    setenv(kGate, std::to_string(gate[0]).c_str(), 1);
    setenv(kReady, std::to_string(ready[1]).c_str(), 1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl("/proc/self/exe", "test_records", "--gtest_filter=TwoCopies.ChildStartsTheProgram",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits for a copy, killing it when it takes far longer than any start-up may.
void Finish(pid_t copy) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  int status = 0;
  while (waitpid(copy, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(copy, SIGKILL);
      waitpid(copy, &status, 0);
      ADD_FAILURE() << "a copy did not finish starting";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Starts two copies in the folder at the same moment and returns what each saw.
std::vector<std::vector<std::string>> StartTwoCopies(const fs::path& folder) {
  int gate[2], ready[2];
  if (pipe(gate) != 0 || pipe(ready) != 0) return {};
  fs::path reports[2] = {folder.parent_path() / "first.txt", folder.parent_path() / "second.txt"};
  pid_t copies[2] = {StartCopy(folder, reports[0], gate, ready),
                     StartCopy(folder, reports[1], gate, ready)};
  close(ready[1]);
  char bytes[2];
  for (int got = 0; got < 2;) {
    ssize_t n = read(ready[0], bytes, 2 - got);
    if (n <= 0) break;
    got += static_cast<int>(n);
  }
  close(gate[1]);  // both copies go
  for (pid_t copy : copies) Finish(copy);
  close(gate[0]);
  close(ready[0]);
  return {ReadReport(reports[0]), ReadReport(reports[1])};
}

// Runs statements on a database file of the test's own (made when missing); the first column of
// the last statement's first row.
std::string Ask(const std::string& path, const std::string& sql) {
  std::string value;
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK)
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** row, char**) {
          *static_cast<std::string*>(out) = row[0] ? row[0] : "";
          return 0;
        },
        &value, nullptr);
  sqlite3_close(db);
  return value;
}

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

// The data file in the current folder is a new, whole one.
void ExpectNewDataFile() {
  EXPECT_EQ(forms::Rows("select Companyname, dbversion from StaticInfo"),
            std::vector<std::string>{"|10"});
  EXPECT_EQ(forms::Value("select count(*) from sqlite_master where type='table'"), "5");
}

TEST(TwoCopies, StartedTogetherInAnEmptyFolderBothUseOneWholeDataFile) {
  fs::path base = driver::EnterTempFolder();
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    fs::path folder = base / ("round " + std::to_string(round));
    fs::create_directory(folder);
    int home = 0;
    for (const std::vector<std::string>& seen : StartTwoCopies(folder)) {
      ASSERT_FALSE(seen.empty());
      if (seen[0] == "home") {
        ++home;
        EXPECT_EQ(seen.size(), 1u) << seen[1];
      } else {
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_NE(seen[1].find("in use"), std::string::npos) << seen[1];
      }
    }
    EXPECT_GE(home, 1);
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"Tarnwick data.dat"});
    fs::current_path(folder);
    ExpectNewDataFile();
    fs::current_path(base);
  }
  driver::LeaveTempFolder();
}

// An outdated data file in the current folder, "Old Works" of version 9. In write-ahead mode, the
// name is in its log, which a program still at work on the file leaves beside it with the log's
// index.
void MakeOutdatedFile(bool writeAhead) {
  const std::string schema =
      "CREATE TABLE StaticInfo (UID integer primary key, Companyname text, dbversion text);";
  if (!writeAhead) {
    Ask("Tarnwick data.dat", schema +
                                 "INSERT INTO StaticInfo (Companyname, dbversion) VALUES ('Old "
                                 "Works', '9');");
    return;
  }
  fs::create_directory("writing");
  Ask("writing/Tarnwick data.dat",
      "PRAGMA journal_mode = WAL;" + schema + "INSERT INTO StaticInfo (dbversion) VALUES ('9');");
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open("writing/Tarnwick data.dat", &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer,
                         "PRAGMA wal_autocheckpoint = 0; UPDATE StaticInfo SET Companyname = "
                         "'Old Works';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  for (const char* end : {"", "-wal", "-shm"})
    fs::copy_file("writing/Tarnwick data.dat" + std::string(end),
                  "Tarnwick data.dat" + std::string(end));
  sqlite3_close(writer);
  fs::remove_all("writing");
}

// Both copies find the same outdated file: it is set aside once, with its log where it has one,
// and the new data file that one copy makes is never set aside by the other as if it were
// outdated too, nor takes the outdated file's log for its own.
TEST(TwoCopies, StartedTogetherOnAnOutdatedFileSetItAsideOnce) {
  fs::path base = driver::EnterTempFolder();
  for (bool writeAhead : {false, true}) {
    for (int round = 0; round < 10; ++round) {
      SCOPED_TRACE(std::string(writeAhead ? "write-ahead, " : "") + "round " +
                   std::to_string(round));
      fs::path folder = base / ((writeAhead ? "write-ahead " : "") + std::to_string(round));
      fs::create_directory(folder);
      fs::current_path(folder);
      MakeOutdatedFile(writeAhead);
      std::vector<std::string> messages;
      for (const std::vector<std::string>& seen : StartTwoCopies(folder)) {
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[0], "home");
        messages.insert(messages.end(), seen.begin() + 1, seen.end());
      }
      ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
      EXPECT_NE(messages[0].find("older version"), std::string::npos) << messages[0];
      std::vector<std::string> files = {"Tarnwick data (old 1).dat", "Tarnwick data.dat"};
      if (writeAhead)
        files.insert(files.begin() + 1,
                     {"Tarnwick data (old 1).dat-shm", "Tarnwick data (old 1).dat-wal"});
      EXPECT_EQ(FilesIn(folder), files);
      ExpectNewDataFile();
      EXPECT_EQ(Ask("Tarnwick data (old 1).dat", "select Companyname from StaticInfo"),
                "Old Works");
      fs::current_path(base);
    }
  }
  driver::LeaveTempFolder();
}

// The moments at which a copy can meet another that is setting an outdated file in write-ahead
// mode aside: the other links the file and its log under the new name, frees the data file's
// name, then its log's and its index's, and puts its new data file in place.
enum class OtherCopyAt {
  OpeningToLook,    // it does all that while this copy is opening the file to look at it
  OpenedToLook,     // the same once this copy has opened the file, before it reads it
  LogOpenedToLook,  // the same once this copy has opened the file's log, before its index
  LogNameNotFreed,  // it has freed the file's name but not yet its log's as this copy looks
};
const char* const kOtherCopyAtNames[] = {"OpeningToLook", "OpenedToLook", "LogOpenedToLook",
                                         "LogNameNotFreed"};
const faulty::FaultyDisk::Opening kOpeningAt[] = {faulty::FaultyDisk::Opening::Open,
                                                  faulty::FaultyDisk::Opening::FirstLock,
                                                  faulty::FaultyDisk::Opening::LogIndex};

class AnotherCopySettingAside : public testing::TestWithParam<OtherCopyAt> {};

// This copy never calls the file damaged: it finds the file gone and uses the new data file that
// the other copy puts in place, and tells nothing (the other copy does); the records stay in the
// file set aside with its log, and the new data file takes nothing of that log.
TEST_P(AnotherCopySettingAside, IsNeverTakenForADamagedFile) {
  fs::path base = driver::EnterTempFolder();
  // The other copy's new data file, made as it makes one.
  fs::create_directory("other copy");
  fs::current_path("other copy");
  ASSERT_TRUE(driver::StartProgram());
  driver::EndProgram();
  const fs::path othersFile = base / "other copy" / "Tarnwick data.dat";
  fs::create_directory(base / "folder");
  fs::current_path(base / "folder");
  MakeOutdatedFile(true);

  const std::string file = "Tarnwick data.dat", aside = "Tarnwick data (old 1).dat";
  auto freeFileName = [&] {
    for (const char* end : {"", "-wal", "-shm"}) fs::create_hard_link(file + end, aside + end);
    fs::remove(file);
  };
  auto freeLogNamesAndPutNewFile = [&] {
    fs::remove(file + "-wal");
    fs::remove(file + "-shm");
    fs::copy_file(othersFile, file);
  };
  faulty::FaultyDisk disk;
  bool done = false;
  if (GetParam() != OtherCopyAt::LogNameNotFreed) {
    disk.WhenNextOpened(file, kOpeningAt[static_cast<int>(GetParam())], [&] {
      freeFileName();
      freeLogNamesAndPutNewFile();
      done = true;
    });
  } else {
    freeFileName();
    ui::ui_set_pause_observer([&](int64_t) {
      if (!done) freeLogNamesAndPutNewFile();
      done = true;
    });
  }
  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers(std::vector<int>(5, ui::kAnswerOk));
  bool home = driver::StartProgram() && driver::Visible(shared::FrontPage);
  ui::ui_set_pause_observer(nullptr);
  std::vector<std::string> told;
  for (const ui::ShownMessage& message : ui::ui_shown_messages()) told.push_back(message.text);
  driver::EndProgram();

  EXPECT_TRUE(done);
  EXPECT_TRUE(home);
  EXPECT_TRUE(told.empty()) << testing::PrintToString(told);
  EXPECT_EQ(FilesIn("."), (std::vector<std::string>{aside, aside + "-shm", aside + "-wal", file}));
  ExpectNewDataFile();
  EXPECT_EQ(Ask(aside, "select Companyname from StaticInfo"), "Old Works");
  ui::ui_script_message_answers({});
  driver::LeaveTempFolder();
}

INSTANTIATE_TEST_SUITE_P(Moment, AnotherCopySettingAside,
                         testing::Values(OtherCopyAt::OpeningToLook, OtherCopyAt::OpenedToLook,
                                         OtherCopyAt::LogOpenedToLook,
                                         OtherCopyAt::LogNameNotFreed),
                         [](const testing::TestParamInfo<OtherCopyAt>& info) {
                           return kOtherCopyAtNames[static_cast<int>(info.param)];
                         });

constexpr int kIncident = shared::RecordKindIncident;

// Opens the first worked incident from the home page, as a person does.
void OpenWorkedIncident() {
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileExample]);
  driver::ClickListRow(shared::ToolStates[kIncident].exampleList, 0);
}

void ClickSaveCurrent() {
  driver::Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
}

// Two copies save their first incidents at the same moment: the other copy adds the columns an
// incident needs (all of them, or those an older version knew) just after this copy has looked
// which are missing. This copy's save goes on: it stores its incident once, says only that it
// did, and the table ends with each column once, in the order a save lays them down.
TEST(TwoCopies, FirstSavesAtOnceAddEachColumnOnceAndSayOnlyWhatHappened) {
  std::vector<std::string> columns;  // as a first save alone lays them down
  {
    driver::ProgramSession alone;
    OpenWorkedIncident();
    ClickSaveCurrent();
    columns = forms::Columns("Incidents");
  }
  ASSERT_GT(columns.size(), 10u);
  for (size_t added : {columns.size(), columns.size() / 2}) {
    SCOPED_TRACE("the other copy adds " + std::to_string(added - 3) + " columns");
    faulty::FaultyDisk disk;
    driver::ProgramSession session;
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers(std::vector<int>(5, ui::kAnswerOk));
    OpenWorkedIncident();
    bool acted = false;
    disk.WhenNextLetGo([&] {
      acted = true;
      std::string other;
      for (size_t i = 3; i < added; ++i)
        other += "ALTER TABLE Incidents ADD COLUMN " + columns[i] + " text;";
      EXPECT_TRUE(forms::Execute(other));
    });
    ClickSaveCurrent();
    EXPECT_TRUE(acted);
    std::vector<std::string> told;
    for (const ui::ShownMessage& message : ui::ui_shown_messages()) told.push_back(message.text);
    EXPECT_TRUE(told.empty()) << testing::PrintToString(told);
    EXPECT_EQ(forms::Columns("Incidents"), columns);
    EXPECT_EQ(forms::Value("select count(*) from Incidents"), "1");
    EXPECT_EQ(driver::Text(incident::Gadget(incident::kUidHolder)), "1");
    ui::ui_script_message_answers({});
  }
}

}  // namespace
