// A save cut short by the process being killed leaves a data file that is sound and still holds
// every record whose save had finished. The saving runs in a child process (this test binary run
// again with one test selected), which the test kills at a random moment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "records/record_store.h"
#include "shared/globals.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

const char* const kChildFolder = "TARNWICK_SAVING_CHILD_FOLDER";

// Opened read-write, so that a journal left by the killed process is rolled back first, as the
// program's own next start would.
std::vector<std::string> Check(const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2("Tarnwick data.dat", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK) {
      while (sqlite3_step(query) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(query, 0);
        rows.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
      }
    }
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return rows;
}

int RecordCount() {
  std::vector<std::string> rows = forms::Rows("select count(*) from BAAnalyses");
  return rows.empty() ? 0 : std::atoi(rows[0].c_str());
}

pid_t StartSavingChild(const std::string& folder) {
  return driver::StartChildTest(kChildFolder, folder, "InterruptedSave.ChildSavesUntilKilled");
}

TEST(InterruptedSave, ChildSavesUntilKilled) {
  const char* folder = std::getenv(kChildFolder);
  if (!folder) GTEST_SKIP() << "runs only as the saving child of the test below";
  ASSERT_EQ(chdir(folder), 0);
  ASSERT_TRUE(driver::StartProgram());
  ui::ui_script_message_answers(std::vector<int>(100000, ui::kAnswerOk));
  forms::AnalysisForm form = forms::BuildAnalysisForm(shared::RecordKindBeforeAfter);
  for (int i = 0;; ++i) {
    forms::FillAnalysisForm(form, "record " + std::to_string(i));
    records::SaveRecord(shared::RecordKindBeforeAfter, 1);
  }
}

TEST(InterruptedSave, AProcessKilledMidSaveLeavesASoundFileWithEveryFinishedRecord) {
  std::string folder = driver::EnterTempFolder();
  std::mt19937 random(12345);
  int before = 0;
  for (int round = 0; round < 5; ++round) {
    pid_t child = StartSavingChild(folder);
    ASSERT_GT(child, 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (RecordCount() < before + 3 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself in round " << round;

    EXPECT_EQ(Check("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    int after = std::atoi(Check("select count(*) from BAAnalyses")[0].c_str());
    EXPECT_GE(after, before + 3) << "round " << round;
    // Every stored row is whole: its field columns and named columns agree.
    EXPECT_EQ(Check("select count(*) from BAAnalyses where interventionnamefield is null or "
                    "field_8x2x1x2 is not interventionnamefield or labourgroupfield is null"),
              std::vector<std::string>{"0"});
    before = after;
  }
  driver::LeaveTempFolder();
}

}  // namespace
