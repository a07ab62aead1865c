// The SQLite wrapper: opening only existing files, one current query, errors kept as text.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ui/db.h"
#include "ui/db_internal.h"
#include "ui/ui.h"

namespace {

class DbTest : public testing::Test {
 protected:
  void SetUp() override { path = dir.filePath("data.dat").toStdString(); }
  void TearDown() override { ui::db_close_all(); }

  int open_fresh() {
    EXPECT_EQ(ui::db_create(path), 1);
    int db = ui::db_open(path);
    EXPECT_NE(db, 0);
    EXPECT_EQ(ui::db_execute(db, "CREATE TABLE t (uid integer primary key, name text);"), 1);
    return db;
  }

  QTemporaryDir dir;
  std::string path;
};

TEST_F(DbTest, OpenRefusesAMissingFileAndCreatesNothing) {
  EXPECT_EQ(ui::db_open(path), 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
  EXPECT_EQ(ui::db_create(dir.filePath("no-folder/data.dat").toStdString()), 0);
  EXPECT_EQ(ui::db_create(dir.path().toStdString()), 0);  // a folder
}

TEST_F(DbTest, UnicodeTextRoundTripsAndColumnsReadByIndex) {
  int db = open_fresh();
  const std::string name = "Zoë’s café – 東京 🙂 O'Brien";
  std::string quoted = name;
  quoted.replace(quoted.find('\''), 1, "''");
  ASSERT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES ('" + quoted + "');"), 1);
  EXPECT_EQ(ui::db_changes(db), 1);
  EXPECT_EQ(ui::db_last_insert_id(db), 1);
  ASSERT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES (NULL);"), 1);

  ASSERT_EQ(ui::db_prepare_query(db, "SELECT uid, name FROM t ORDER BY uid"), 1);
  EXPECT_EQ(ui::db_column_count(db), 2);
  EXPECT_EQ(ui::db_column_name(db, 1), "name");
  EXPECT_EQ(ui::db_column_name(db, 2), "");
  ASSERT_EQ(ui::db_next_row(db), 1);
  EXPECT_EQ(ui::db_column_text(db, 1), name);
  EXPECT_EQ(ui::db_column_int64(db, 0), 1);
  EXPECT_EQ(ui::db_column_text(db, 0), "1");
  for (int outside : {-1, 2, 99}) {
    EXPECT_EQ(ui::db_column_text(db, outside), "");
    EXPECT_EQ(ui::db_column_int64(db, outside), 0);
    EXPECT_EQ(ui::db_column_double(db, outside), 0.0);
  }
  ASSERT_EQ(ui::db_next_row(db), 1);
  EXPECT_EQ(ui::db_column_is_null(db, 1), 1);
  EXPECT_EQ(ui::db_column_text(db, 1), "");
  EXPECT_EQ(ui::db_next_row(db), 0);
  EXPECT_EQ(ui::db_column_text(db, 0), "");  // no row any more

  ASSERT_EQ(ui::db_execute(db, "UPDATE t SET name = 'x'"), 1);
  EXPECT_EQ(ui::db_changes(db), 2);
}

// Anything new finalizes the current query, so a query left behind holds no lock.
TEST_F(DbTest, RunningAStatementFinalizesTheCurrentQuery) {
  int db = open_fresh();
  ui::db_execute(db, "INSERT INTO t (name) VALUES ('a'); INSERT INTO t (name) VALUES ('b');");
  ASSERT_EQ(ui::db_prepare_query(db, "SELECT name FROM t"), 1);
  ASSERT_EQ(ui::db_next_row(db), 1);
  ASSERT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES ('c')"), 1);
  EXPECT_EQ(ui::db_column_count(db), 0);
  EXPECT_EQ(ui::db_next_row(db), 0);

  // A second connection can write at once: nothing of ours is still reading.
  ASSERT_EQ(ui::db_prepare_query(db, "SELECT name FROM t"), 1);
  ASSERT_EQ(ui::db_next_row(db), 1);
  ASSERT_EQ(ui::db_prepare_query(db, "SELECT count(*) FROM t"), 1);
  int other = ui::db_open(path);
  ASSERT_EQ(ui::db_execute(other, "PRAGMA busy_timeout = 0; INSERT INTO t (name) VALUES ('d')"), 1);
  ASSERT_EQ(ui::db_next_row(db), 1);
  EXPECT_EQ(ui::db_column_int64(db, 0), 4);
}

// A walk from value to value finds each distinct value once, in the column's order, a blob
// included (bound again as a blob, it is not found again and again); it ends neither the current
// query nor a transaction it runs in, and leaves no lock of its own behind.
TEST_F(DbTest, ChainWalksEachDistinctValueOnceLeavingQueryAndTransactionAsTheyWere) {
  int db = open_fresh();
  ASSERT_EQ(ui::db_execute(db,
                           "CREATE INDEX names ON t (name); INSERT INTO t (name) VALUES ('b'), "
                           "('a'), ('b'), (''), (NULL), ('A'), (x'00ff'), "
                           "(cast(x'610078' as text));"),
            1);
  const std::string sql = "select min(name) from t where name > ?";
  auto walk = [&] {
    std::vector<std::string> values;
    EXPECT_TRUE(ui::db_select_chain(db, sql, "", [&](std::string_view v) {
      values.emplace_back(v);
      if (values.size() > 20) throw std::runtime_error("the walk does not end");
    }));
    return values;
  };
  const std::vector<std::string> expected = {"A", "a", std::string("a\0x", 3), "b",
                                             std::string("\0\xff", 2)};
  ASSERT_EQ(ui::db_prepare_query(db, "SELECT uid FROM t ORDER BY uid"), 1);
  ASSERT_EQ(ui::db_next_row(db), 1);
  EXPECT_EQ(walk(), expected);
  EXPECT_EQ(ui::db_column_int64(db, 0), 1);
  ASSERT_EQ(ui::db_next_row(db), 1);
  EXPECT_EQ(ui::db_column_int64(db, 0), 2);
  ui::db_finish_query(db);

  int other = ui::db_open(path);
  ASSERT_EQ(ui::db_execute(other, "PRAGMA busy_timeout = 0; INSERT INTO t (name) VALUES ('c')"), 1);
  ASSERT_EQ(ui::db_execute(db, "BEGIN"), 1);
  EXPECT_EQ(walk().size(), 6u);
  EXPECT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES ('d')"), 1);
  EXPECT_EQ(ui::db_execute(db, "ROLLBACK"), 1);
  EXPECT_EQ(walk().size(), 6u);

  EXPECT_FALSE(ui::db_select_chain(db, "select min(name) from missing where name > ?", "",
                                   [](std::string_view) {}));
  EXPECT_EQ(ui::db_last_error(db), "no such table: missing");
}

// The start of a value read apart is what substr gives, for well-formed and malformed texts, in
// either encoding of a file's texts; NULL, numbers and a row that is not there read as substr reads
// them. A long text costs its first pages only, and the read leaves an outer transaction as it was.
TEST_F(DbTest, TheStartOfAValueReadApartIsWhatSubstrGivesAndReadsOnlyItsFirstPages) {
  constexpr int kCharacters = 7;
  const std::string longText = std::string(3000000, 'w');
  for (const char* encoding : {"UTF-8", "UTF-16le"}) {
    SCOPED_TRACE(encoding);
    ui::db_close_all();
    QFile::remove(QString::fromStdString(path));
    ASSERT_EQ(ui::db_create(path), 1);
    int db = ui::db_open(path);
    ASSERT_EQ(ui::db_execute(db, std::string("PRAGMA encoding = '") + encoding +
                                     "'; CREATE TABLE t (uid integer primary key, name text);"),
              1);
    ASSERT_EQ(
        ui::db_execute(db,
                       "INSERT INTO t (name) VALUES ('short'), (''), (NULL), (12345), (1.5), "
                       "('Zo\u00eb\u2019s \u6771\u4eac \U0001F642 caf\u00e9 \u6771\u4eac'), "
                       "('malformed'), (cast(x'808061808080808080806263646566c1bf' as text)), "
                       "(cast(x'61620063646566676869' as text)), ('" +
                           longText + "');"),
        1);
    // Malformed UTF-8: one lead byte followed by thousands of continuation bytes, one character.
    ASSERT_EQ(
        ui::db_execute(db, "UPDATE t SET name = cast(x'c0' as text) || cast(x'" +
                               std::string(6000, '8') + "' as text) || 'after' WHERE uid = 7"),
        1);
    std::vector<std::string> expected, read;
    ASSERT_TRUE(ui::db_select_each(
        db, "select substr(name, 1, " + std::to_string(kCharacters) + ") from t order by uid", {},
        [&](const std::vector<std::string_view>& row) { expected.emplace_back(row[0]); }));
    expected.push_back("");  // row 99 is not there
    ASSERT_EQ(ui::db_execute(db, "BEGIN"), 1);
    EXPECT_TRUE(ui::db_select_each_with_start(
        db, "select uid, 'x' from t union all select 99, 'y' order by 1", {}, "t", "name",
        kCharacters, [&](const std::vector<std::string_view>& row) {
          ASSERT_EQ(row.size(), 3u);
          read.emplace_back(row[2]);
        }));
    EXPECT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES ('kept apart')"), 1);
    EXPECT_EQ(ui::db_execute(db, "ROLLBACK"), 1);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read[0], "short");
    EXPECT_EQ(read[5], "Zo\u00eb\u2019s \u6771");

    // A connection of its own reads every page it touches from the file.
    int reader = ui::db_open(path);
    auto pagesRead = [&](const std::function<void()>& work) {
      int pages = 0, highest = 0;
      sqlite3_db_status(ui::db_connection(reader), SQLITE_DBSTATUS_CACHE_MISS, &pages, &highest, 1);
      work();
      sqlite3_db_status(ui::db_connection(reader), SQLITE_DBSTATUS_CACHE_MISS, &pages, &highest, 1);
      return pages;
    };
    if (std::string(encoding) == "UTF-8") {
      EXPECT_LT(pagesRead([&] {
                  ui::db_select_each_with_start(reader, "select 10", {}, "t", "name", kCharacters,
                                                [](const std::vector<std::string_view>&) {});
                }),
                10);
      EXPECT_GT(pagesRead([&] { ui::db_select(reader, "select substr(name,1,7) from t", {}); }),
                500);
    }
    EXPECT_EQ(ui::db_select(db, "select count(*) from t", {})[0][0], "10");
  }
}

TEST_F(DbTest, FailedStatementsKeepTheirErrorText) {
  int db = open_fresh();
  EXPECT_EQ(ui::db_last_error(db), "");
  EXPECT_EQ(ui::db_execute(db, "INSERT INTO missing VALUES (1)"), 0);
  EXPECT_EQ(ui::db_last_error(db), "no such table: missing");
  EXPECT_EQ(ui::db_changes(db), 0);
  ASSERT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES ('ok')"), 1);
  EXPECT_EQ(ui::db_last_error(db), "no such table: missing");  // a success does not clear it
  EXPECT_EQ(ui::db_prepare_query(db, "SELEKT 1"), 0);
  EXPECT_NE(ui::db_last_error(db).find("syntax error"), std::string::npos);
  EXPECT_EQ(ui::db_next_row(db), 0);
  EXPECT_EQ(ui::db_last_error(999), "");
  EXPECT_EQ(ui::db_execute(999, "SELECT 1"), 0);
}

// A file that is not a database opens, but its first statement fails with a clear text and
// the file is left as it was.
TEST_F(DbTest, ForeignFileFailsOnItsFirstStatementUntouched) {
  QByteArray foreign(4096, 'x');
  foreign.prepend("Quarterly notes, not a database.\n");
  {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(foreign);
  }
  int db = ui::db_open(path);
  if (db != 0) {
    EXPECT_EQ(ui::db_prepare_query(db, "select dbversion from staticinfo"), 0);
    EXPECT_EQ(ui::db_last_error(db), "file is not a database");
    EXPECT_EQ(ui::db_execute(db, "CREATE TABLE x (a)"), 0);
    EXPECT_EQ(ui::db_last_error(db), "file is not a database");
    ui::db_close(db);
  }
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), foreign);
}

// Another connection holds an exclusive lock: a statement waits for it through the program's
// clock, and when the lock stays past the 20-second busy time-out it fails with the error text
// instead of hanging.
TEST_F(DbTest, LockedFileWaitsThenFailsWithTheErrorText) {
  int db = open_fresh();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  int64_t start = ui::ui_elapsed_ms();
  ui::ui_set_pause_observer([&](int64_t now) {
    if (now - start >= 500) sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  });
  EXPECT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES ('after the lock')"), 1);
  EXPECT_GE(ui::ui_elapsed_ms() - start, 500);
  ui::ui_set_pause_observer(nullptr);

  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  start = ui::ui_elapsed_ms();
  int64_t paused = ui::ui_paused_ms();
  EXPECT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES ('never')"), 0);
  EXPECT_EQ(ui::db_last_error(db), "database is locked");
  EXPECT_GE(ui::ui_elapsed_ms() - start, 20000);
  EXPECT_LT(ui::ui_paused_ms() - paused, 21000);
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
}

// A wait of more than a moment is told to the person while it lasts, whichever way the statement
// runs, and the notice goes as soon as the statement has the file.
TEST_F(DbTest, WaitNoticeShowsOnlyWhileAStatementWaits) {
  int db = open_fresh();
  ASSERT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES ('a')"), 1);
  const QString text = "Waiting for the data file.";
  ui::db_set_wait_notice(text.toStdString());
  auto noticeShown = [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* label = qobject_cast<QLabel*>(window);
      if (label && label->isVisible() && label->text() == text) return true;
    }
    return false;
  };
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  const std::pair<const char*, std::function<bool()>> statements[] = {
      {"execute", [&] { return ui::db_execute(db, "UPDATE t SET name = 'b'") == 1; }},
      {"select", [&] { return ui::db_select(db, "SELECT name FROM t", {}).size() == 1; }},
      {"query",
       [&] { return ui::db_prepare_query(db, "SELECT name FROM t") && ui::db_next_row(db); }},
  };
  for (const auto& [name, run] : statements) {
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    int64_t start = ui::ui_elapsed_ms();
    bool seen = false;
    ui::ui_set_pause_observer([&](int64_t now) {
      seen = seen || noticeShown();
      if (now - start >= 1000) sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_TRUE(run()) << name;
    ui::ui_set_pause_observer(nullptr);
    EXPECT_TRUE(seen) << name;
    EXPECT_FALSE(noticeShown()) << name;
  }
  ui::db_finish_query(db);
  ui::db_set_wait_notice("");
  sqlite3_close(holder);
}

// A wait is drawn to its end, not only as its notice first shows: a window manager frames the
// notice's window some time after it is shown, and a notice drawn only before then shows an empty
// frame for the whole wait.
TEST_F(DbTest, WaitNoticeIsDrawnAgainThroughoutTheWait) {
  int db = open_fresh();
  const QString text = "Waiting for the data file.";
  ui::db_set_wait_notice(text.toStdString());
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  QPointer<QLabel> watched;
  int counted = 0;
  std::vector<int64_t> paintedAt;  // since the statement began
  int64_t start = ui::ui_elapsed_ms();
  ui::ui_set_pause_observer([&](int64_t now) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* label = qobject_cast<QLabel*>(window);
      if (!watched && label && label->isVisible() && label->text() == text) {
        watched = label;
        label->installEventFilter(&counter);
      }
    }
    if (counter.paints > counted) paintedAt.push_back(now - start);
    counted = counter.paints;
  });
  EXPECT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES ('never')"), 0);
  ui::ui_set_pause_observer(nullptr);
  ui::db_set_wait_notice("");
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  ASSERT_TRUE(watched.isNull());  // taken down when the wait ended
  for (int64_t second = 1; second < 20; ++second) {
    bool drawn = std::any_of(paintedAt.begin(), paintedAt.end(), [&](int64_t at) {
      return at >= second * 1000 && at < (second + 1) * 1000;
    });
    EXPECT_TRUE(drawn) << "not drawn in second " << second << " of the wait";
  }
}

// The same time-out on the real clock: twenty seconds of a person's time, not of a test clock.
TEST_F(DbTest, RealClockBusyTimeOutIsTwentySeconds) {
  int db = open_fresh();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  ui::ui_set_fast_clock(0);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ui::db_execute(db, "INSERT INTO t (name) VALUES ('never')"), 0);
  auto waited = std::chrono::steady_clock::now() - start;
  ui::ui_set_fast_clock(1);
  EXPECT_EQ(ui::db_last_error(db), "database is locked");
  EXPECT_GE(waited, std::chrono::milliseconds(19990));  // the clock counts whole ms
  EXPECT_LT(waited, std::chrono::milliseconds(25000));
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
}

}  // namespace
