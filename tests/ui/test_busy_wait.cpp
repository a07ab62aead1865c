// A locked data file is waited for afresh at every attempt, however long the program has run: the
// twenty-second time-out and the waiting notice count from the moment each statement finds the
// lock, never from the program's start or from an earlier wait.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <string>

#include "ui/db.h"
#include "ui/ui.h"

namespace {

const QString kNotice = "Waiting for the data file.";

bool NoticeShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* label = qobject_cast<QLabel*>(window);
    if (label && label->isVisible() && label->text() == kNotice) return true;
  }
  return false;
}

class BusyWait : public testing::Test {
 protected:
  void SetUp() override {
    path = dir.filePath("data.dat").toStdString();
    ASSERT_EQ(ui::db_create(path), 1);
    db = ui::db_open(path);
    ASSERT_NE(db, 0);
    ASSERT_EQ(ui::db_execute(db, "CREATE TABLE t (name text);"), 1);
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ui::db_set_wait_notice(kNotice.toStdString());
  }
  void TearDown() override {
    ui::ui_set_pause_observer(nullptr);
    ui::db_set_wait_notice("");
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ui::db_close_all();
  }
  // One insert against a lock that the other connection frees after `freeAfter` ms of the
  // program's clock (never when negative): whether it ran, how long it waited on that clock and
  // whether the notice showed meanwhile.
  struct Attempt {
    bool ran;
    int64_t waited;
    bool told;
  };
  Attempt InsertWhileLocked(int64_t freeAfter) {
    EXPECT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    int64_t start = ui::ui_elapsed_ms();
    bool told = false;
    ui::ui_set_pause_observer([&](int64_t now) {
      told = told || NoticeShown();
      if (freeAfter >= 0 && now - start >= freeAfter)
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    bool ran = ui::db_execute(db, "INSERT INTO t (name) VALUES ('x')") == 1;
    ui::ui_set_pause_observer(nullptr);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    return {ran, ui::ui_elapsed_ms() - start, told};
  }

  QTemporaryDir dir;
  std::string path;
  int db = 0;
  sqlite3* holder = nullptr;
};

TEST_F(BusyWait, EveryAttemptWaitsTheFullTimeOutAfterTheProgramHasRunLong) {
  ui::ui_pause(25000);  // the program has run for more than the time-out
  Attempt freed = InsertWhileLocked(3000);
  EXPECT_TRUE(freed.ran);
  EXPECT_GE(freed.waited, 3000);
  EXPECT_TRUE(freed.told);

  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    Attempt held = InsertWhileLocked(-1);
    EXPECT_FALSE(held.ran);
    EXPECT_EQ(ui::db_last_error(db), "database is locked");
    EXPECT_GE(held.waited, 20000);
    EXPECT_TRUE(held.told);
    EXPECT_FALSE(NoticeShown());
  }
  EXPECT_TRUE(InsertWhileLocked(0).ran);
}

}  // namespace
