// The SQLite data file behind small integer handles. Each connection carries at most one
// current query; anything new finalizes it first, so a forgotten query never holds a lock.
#include "ui/db.h"

#include <sqlite3.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "ui/checks.h"
#include "ui/db_internal.h"
#include "ui/ui.h"

namespace ui {

namespace {

constexpr int kBusyTimeoutMs = 20000;
// Pauses between attempts on a locked file: short at first, then a tenth of a second.
constexpr int kBusyPausesMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
// A wait longer than a moment is told to the person at once, not after the time-out.
constexpr int kNoticeAfterMs = 200;

std::string g_waitNotice;
bool g_noticeShown = false;

// Takes the notice down when the statement it belongs to stops waiting, whatever its outcome.
struct WaitEnds {
  WaitEnds() = default;
  WaitEnds(const WaitEnds&) = delete;
  WaitEnds& operator=(const WaitEnds&) = delete;
  ~WaitEnds() {
    if (!g_noticeShown) return;
    g_noticeShown = false;
    ui_show_wait_notice("");
  }
};

struct Database {
  sqlite3* connection = nullptr;
  OwnFiles* files = nullptr;  // the file layer the connection was opened with
  sqlite3_stmt* query = nullptr;
  bool onRow = false;  // the query stands on a row that can be read
  int changes = 0;
  std::string lastError;
  int lastErrorCode = 0;
  int lastExtendedCode = 0;  // the same failure told apart further (a read from a write error)
  int failure = 0;           // of the last call; 0 when it succeeded
  // A look at a file alone: the file, and how it stood as the look began (db_open_look).
  std::string aloneFile, aloneStanding;
};

std::map<int, Database> g_databases;  // by handle
int g_workingApart = 0;               // the database whose file a worker has to itself
// Statements under way that let the toolkit handle its waiting events meanwhile (a wait for a
// lock, the notice of long work).
int g_eventsInsideStatement = 0;

struct EventsInsideStatement {
  EventsInsideStatement() { ++g_eventsInsideStatement; }
  ~EventsInsideStatement() { --g_eventsInsideStatement; }
  EventsInsideStatement(const EventsInsideStatement&) = delete;
  EventsInsideStatement& operator=(const EventsInsideStatement&) = delete;
};

// A statement run from those events would run inside the one under way, on the same connection:
// SQLite then keeps the file's read lock for as long as the connection lives. A Release build
// runs none (the call does nothing, as on a handle that is not there).
Database* find(int database) {
  UI_CHECK(database != g_workingApart || database == 0,
           "database " + std::to_string(database) + " used while a worker has its file");
  UI_CHECK(g_eventsInsideStatement == 0,
           "database " + std::to_string(database) + " used while a statement is under way");
  if (g_eventsInsideStatement > 0) return nullptr;
  auto it = g_databases.find(database);
  return it == g_databases.end() ? nullptr : &it->second;
}

int free_handle() {
  int handle = 1;
  while (g_databases.count(handle)) ++handle;
  return handle;
}

void finalize_query(Database& db) {
  if (db.query) sqlite3_finalize(db.query);
  db.query = nullptr;
  db.onRow = false;
}

void remember_error(Database& db) {
  db.lastError = sqlite3_errmsg(db.connection);
  db.lastExtendedCode = sqlite3_extended_errcode(db.connection);
  db.lastErrorCode = db.lastExtendedCode & 0xff;
  db.failure = db.lastErrorCode ? db.lastErrorCode : SQLITE_ERROR;
}

// Prepares one statement and binds its values with `bind` (a routine that binds them and gives
// SQLite's result). A statement that fails is finalized and its error remembered; empty text
// prepares none.
template <typename Bind>
int prepare_statement(Database& db, const std::string& sql, const Bind& bind,
                      sqlite3_stmt** statement) {
  int rc = sqlite3_prepare_v2(db.connection, sql.c_str(), -1, statement, nullptr);
  if (rc == SQLITE_OK && *statement) rc = bind(*statement);
  if (rc != SQLITE_OK) {
    remember_error(db);
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  return rc;
}

// Binds the values in order, each as a text of its own length.
auto text_values(const std::vector<std::string>& values) {
  return [&values](sqlite3_stmt* statement) {
    int rc = SQLITE_OK;
    for (size_t i = 0; rc == SQLITE_OK && i < values.size(); ++i)
      rc = sqlite3_bind_text64(statement, static_cast<int>(i) + 1, values[i].data(),
                               values[i].size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return rc;
  };
}

// Binds one 64-bit integer.
auto number_value(int64_t number) {
  return [number](sqlite3_stmt* statement) {
    return sqlite3_bind_int64(statement, 1, static_cast<sqlite3_int64>(number));
  };
}

// The same for the current query.
template <typename Bind>
bool prepare_bound(Database& db, const std::string& sql, const Bind& bind) {
  WaitEnds ends;
  finalize_query(db);
  db.failure = 0;
  prepare_statement(db, sql, bind, &db.query);
  return db.query != nullptr;
}

// Steps the current query to its end and finalizes it; 1 when it ran whole.
int run_current(Database& db) {
  WaitEnds ends;
  int rc = SQLITE_ROW;
  while (rc == SQLITE_ROW) rc = sqlite3_step(db.query);
  if (rc != SQLITE_DONE)
    remember_error(db);
  else
    db.changes = sqlite3_changes(db.connection);
  finalize_query(db);
  return rc == SQLITE_DONE ? 1 : 0;
}

// A column of the statement's row as SQLite's own text, empty for NULL; the text is read before
// its length, so that the length is the text's.
std::string_view column_view(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  if (!text) return {};
  return std::string_view(reinterpret_cast<const char*>(text),
                          static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// The current row's column, or nullptr when there is no row or no such column.
sqlite3_stmt* row_column(int database, int column) {
  Database* db = find(database);
  if (!db || !db->onRow || column < 0 || column >= sqlite3_column_count(db->query)) return nullptr;
  return db->query;
}

// Outside a transaction every statement would take the file's lock and give it back, and look
// again whether another program has changed the file: work of several statements is one read.
// A transaction already under way is left to its owner.
struct OneRead {
  explicit OneRead(sqlite3* connection)
      : connection(connection),
        own(sqlite3_get_autocommit(connection) &&
            sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {}
  OneRead(const OneRead&) = delete;
  OneRead& operator=(const OneRead&) = delete;
  ~OneRead() { end(); }
  // Every statement of the read has been finalized.
  void end() {
    if (own && !sqlite3_get_autocommit(connection) &&
        sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    own = false;
  }
  sqlite3* connection;
  bool own;
};

std::string quoted_name(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The bytes of the first `characters` characters of a text as substr counts them: a text ends at
// a NUL, and a byte from 0xc0 up takes the continuation bytes (0x80 to 0xbf) after it, so that
// even a malformed text is cut where substr cuts it. `open` tells that the count reached the end
// of `text`, where more of the value would count too.
size_t substr_length(std::string_view text, int characters, bool* open) {
  size_t i = 0;
  for (int n = 0; n < characters && i < text.size() && text[i] != '\0'; ++n)
    if (static_cast<unsigned char>(text[i++]) >= 0xc0)
      while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80) ++i;
  *open = i == text.size();
  return i;
}

// Whether the file keeps its texts as UTF-8, as every file this program makes does.
bool texts_in_utf8(sqlite3* connection) {
  sqlite3_stmt* pragma = nullptr;
  bool utf8 =
      sqlite3_prepare_v2(connection, "PRAGMA encoding", -1, &pragma, nullptr) == SQLITE_OK &&
      sqlite3_step(pragma) == SQLITE_ROW && column_view(pragma, 0) == "UTF-8";
  sqlite3_finalize(pragma);
  return utf8;
}

// Reads the first characters of one column of a table's rows, row by row: through a blob handle,
// which reads the pages of a value's first bytes and no others, or, for a value that is no text
// or blob (NULL, a number) and in a file that keeps its texts in UTF-16, by substr.
struct StartReader {
  StartReader(sqlite3* connection, const std::string& table, const std::string& column,
              int characters)
      : connection(connection),
        table(table),
        column(column),
        characters(characters),
        utf8(texts_in_utf8(connection)) {}
  sqlite3* connection;
  const std::string& table;
  const std::string& column;
  int characters;
  bool utf8;
  sqlite3_blob* blob = nullptr;
  sqlite3_stmt* bySubstr = nullptr;
  std::string bytes;
  StartReader(const StartReader&) = delete;
  StartReader& operator=(const StartReader&) = delete;
  ~StartReader() {
    sqlite3_blob_close(blob);
    sqlite3_finalize(bySubstr);
  }
};

// False when the blob handle could not read the row's value.
bool read_start_from_blob(StartReader& reader, int64_t number, std::string_view* start) {
  int rc = reader.blob ? sqlite3_blob_reopen(reader.blob, number)
                       : sqlite3_blob_open(reader.connection, "main", reader.table.c_str(),
                                           reader.column.c_str(), number, 0, &reader.blob);
  if (rc != SQLITE_OK) {
    // A handle that failed cannot be moved on: the next row opens one anew.
    sqlite3_blob_close(reader.blob);
    reader.blob = nullptr;
    return false;
  }
  size_t size = static_cast<size_t>(sqlite3_blob_bytes(reader.blob));
  // A character of well-formed UTF-8 takes at most four bytes; a malformed one may take more.
  size_t wanted = std::min(size, 4 * static_cast<size_t>(std::max(0, reader.characters)));
  for (;;) {
    reader.bytes.resize(wanted);
    if (sqlite3_blob_read(reader.blob, reader.bytes.data(), static_cast<int>(wanted), 0) !=
        SQLITE_OK)
      return false;
    bool open = false;
    size_t length = substr_length(reader.bytes, reader.characters, &open);
    if (!open || wanted == size) {
      *start = std::string_view(reader.bytes).substr(0, length);
      return true;
    }
    wanted = std::min(size, 2 * wanted + 1);
  }
}

// The first characters of the row's value, "" for NULL and for a row that is not there; false
// when the file could not be read.
bool read_start(StartReader& reader, int64_t number, std::string_view* start) {
  if (reader.utf8 && read_start_from_blob(reader, number, start)) return true;
  if (!reader.bySubstr) {
    std::string sql = "select substr(" + quoted_name(reader.column) + ",1,?) from " +
                      quoted_name(reader.table) + " where rowid = ?";
    if (sqlite3_prepare_v2(reader.connection, sql.c_str(), -1, &reader.bySubstr, nullptr) !=
        SQLITE_OK)
      return false;
  }
  sqlite3_reset(reader.bySubstr);
  sqlite3_bind_int(reader.bySubstr, 1, reader.characters);
  sqlite3_bind_int64(reader.bySubstr, 2, static_cast<sqlite3_int64>(number));
  int rc = sqlite3_step(reader.bySubstr);
  *start = rc == SQLITE_ROW ? column_view(reader.bySubstr, 0) : std::string_view();
  return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

// SQLite calls this while another program holds the file's lock; the pause goes through the
// program's clock, so the wait lasts the same time-out however that clock runs. One thread waits
// on one statement at a time, so one start time serves every connection.
int WaitWhileBusy(void*, int attempt) {
  EventsInsideStatement inside;
  thread_local int64_t start = 0;
  if (attempt == 0) start = ui_elapsed_ms();
  int64_t left = kBusyTimeoutMs - (ui_elapsed_ms() - start);
  if (left <= 0) return 0;
  if (!g_noticeShown && !g_waitNotice.empty() && ui_elapsed_ms() - start >= kNoticeAfterMs) {
    g_noticeShown = true;
    ui_show_wait_notice(g_waitNotice);
  } else if (g_noticeShown) {
    ui_redraw_wait_notice();
  }
  int step = kBusyPausesMs[std::min<size_t>(attempt, std::size(kBusyPausesMs) - 1)];
  ui_pause(static_cast<int>(std::min<int64_t>(step, left)));
  return 1;
}

// Long work tells the person it is under way once it has run a moment, and keeps the windows
// drawn until it ends; SQLite calls this every so many steps of the statement.
struct LongWork {
  std::string notice;
  int64_t start = 0, drawn = 0;
};
constexpr int kStepsBetweenLooks = 1000;
constexpr int kDrawEveryMs = 50;

int TellLongWork(void* data) {
  EventsInsideStatement inside;
  LongWork& work = *static_cast<LongWork*>(data);
  int64_t now = ui_elapsed_ms();
  if (now - work.start < kNoticeAfterMs || now - work.drawn < kDrawEveryMs) return 0;
  g_noticeShown = true;
  ui_show_wait_notice(work.notice);
  work.drawn = now;
  return 0;
}

// Work done apart, on a thread of its own, and what the program's thread and it tell each other.
// The worker never waits by itself: when the file is locked it asks, and the program's thread,
// which waits by the program's clock, answers whether to try again.
struct Apart {
  std::mutex mutex;
  std::condition_variable answered;
  bool asking = false;  // the worker waits for an answer
  int attempt = 0;      // SQLite's count of attempts on the lock the worker met
  bool tryAgain = false;
  bool done = false;
  int rc = SQLITE_OK;
  std::string error;
};

int AskWhetherToWait(void* data, int attempt) {
  Apart& apart = *static_cast<Apart*>(data);
  std::unique_lock<std::mutex> lock(apart.mutex);
  apart.asking = true;
  apart.attempt = attempt;
  apart.answered.wait(lock, [&] { return !apart.asking; });
  return apart.tryAgain ? 1 : 0;
}

// The worker's whole life: a connection set up as the program's own, the statements, and a
// rollback of whatever they leave open when one fails.
void WorkApart(const std::string& path, const std::string& sql, Apart* apart) {
  sqlite3* connection = nullptr;
  std::string error;
  int rc = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_handler(connection, AskWhetherToWait, apart);
    sqlite3_exec(connection, "PRAGMA mmap_size = 0; PRAGMA cache_size = -65536;", nullptr, nullptr,
                 nullptr);
    char* message = nullptr;
    rc = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    if (!sqlite3_get_autocommit(connection))
      sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  } else {
    error = sqlite3_errstr(rc);
  }
  sqlite3_close_v2(connection);
  std::lock_guard<std::mutex> lock(apart->mutex);
  apart->rc = rc;
  apart->error = error;
  apart->done = true;
}

// Asked by the program's thread between its pauses: answers a worker that met a lock (go on
// trying until the busy time-out has passed since the lock was first met) and says whether the
// work is done.
bool AnswerWorker(Apart& apart, int64_t& lockMetAt) {
  std::lock_guard<std::mutex> lock(apart.mutex);
  if (apart.asking) {
    if (apart.attempt == 0) lockMetAt = ui_elapsed_ms();
    apart.tryAgain = ui_elapsed_ms() - lockMetAt < kBusyTimeoutMs;
    apart.asking = false;
    apart.answered.notify_all();
  }
  return apart.done;
}

}  // namespace

int db_execute_apart(int database, const std::string& sql, const std::string& notice) {
  Database* db = find(database);
  if (!db) return 0;
  finalize_query(*db);
  const char* file = sqlite3_db_filename(db->connection, "main");
  Apart apart;
  std::thread worker(WorkApart, std::string(file ? file : ""), sql, &apart);
  g_workingApart = database;
  ui_show_wait_notice(notice);
  int64_t lockMetAt = 0;
  ui_hold_until([&] { return AnswerWorker(apart, lockMetAt); });
  g_workingApart = 0;
  worker.join();
  ui_show_wait_notice("");
  db->failure = apart.rc & 0xff;
  db->changes = 0;
  if (apart.rc == SQLITE_OK) return 1;
  db->lastError = apart.error;
  db->lastErrorCode = apart.rc & 0xff;
  return 0;
}

int db_execute_telling(int database, const std::string& sql, const std::string& notice) {
  Database* db = find(database);
  if (!db) return 0;
  LongWork work{notice, ui_elapsed_ms(), 0};
  sqlite3_progress_handler(db->connection, kStepsBetweenLooks, TellLongWork, &work);
  int done = db_execute(database, sql);
  sqlite3_progress_handler(db->connection, 0, nullptr, nullptr);
  return done;
}

void db_set_wait_notice(const std::string& text) {
  g_waitNotice = text;
}

namespace {

// Closes a connection and then the file layer it was opened with; a connection that still has
// statements (which never happens: each call finalizes its own) keeps its layer.
void close_connection(sqlite3* connection, OwnFiles* files) {
  if (sqlite3_close(connection) == SQLITE_OK)
    own_files_free(files);
  else
    sqlite3_close_v2(connection);
}

int open_with(const std::string& path, int flags) {
  sqlite3* connection = nullptr;
  OwnFiles* files = own_files_make();
  // One thread uses the connection: SQLite need not lock it around every call.
  int rc = sqlite3_open_v2(path.c_str(), &connection, flags | SQLITE_OPEN_NOMUTEX,
                           own_files_name(files));
  if (rc != SQLITE_OK) {
    close_connection(connection, files);
    return 0;
  }
  sqlite3_busy_handler(connection, WaitWhileBusy, nullptr);
  // Pages are copied in by reads, never reached through a memory map: a page that cannot be
  // read (a removed USB stick, a dropped network share) is then an error the program can report,
  // where through a map it ends the program (SIGBUS). The pages read are kept, up to 64 MB, so
  // that retrievals after the first over the same incidents read nothing again while the file is
  // unchanged. Neither setting reads anything.
  sqlite3_exec(connection, "PRAGMA mmap_size = 0; PRAGMA cache_size = -65536;", nullptr, nullptr,
               nullptr);
  int handle = free_handle();
  g_databases[handle].connection = connection;
  g_databases[handle].files = files;
  return handle;
}

}  // namespace

int db_open(const std::string& path) {
  return open_with(path, SQLITE_OPEN_READWRITE);
}

int db_open_read_only(const std::string& path) {
  return open_with(path, SQLITE_OPEN_READONLY);
}

namespace {

// The file's name as SQLite reads it from a URI: every byte but ASCII letters and digits, "-._~"
// and "/" written as "%" and two hexadecimal digits.
std::string uri_of(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 (c != 0 && std::strchr("-._~/", c));
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

}  // namespace

int db_open_look(const std::string& path) {
  std::string standing = db_file_standing_alone(path);
  if (standing.empty()) return db_open_read_only(path);
  int handle = open_with(uri_of(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  if (handle) {
    g_databases[handle].aloneFile = path;
    g_databases[handle].aloneStanding = standing;
  }
  return handle;
}

bool db_look_stood_still(int database) {
  Database* db = find(database);
  return !db || db->aloneFile.empty() || db_file_standing_alone(db->aloneFile) == db->aloneStanding;
}

bool db_file_in_place(int database) {
  Database* db = find(database);
  // Without a layer of its own (which SQLite's own file system always allows) nothing tells.
  return db && (!db->files || own_files_in_place(db->files));
}

int db_let_go_of_name(int database) {
  Database* db = find(database);
  if (!db) return 0;
  if (!db->files || own_files_in_place(db->files)) return 1;
  WaitEnds ends;
  // Nothing for a file in any other mode; in write-ahead mode the log ends empty once every
  // change in it is in the file.
  int rc = sqlite3_wal_checkpoint_v2(db->connection, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                     nullptr);
  if (rc != SQLITE_OK) {
    db_remember_failure(database, rc);
    return 0;
  }
  own_files_let_go(db->files);
  return 1;
}

void db_check_idle() {
#ifndef NDEBUG
  for (const auto& [handle, db] : g_databases) {
    bool reading = false;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db.connection, nullptr); s;
         s = sqlite3_next_stmt(db.connection, s))
      reading = reading || sqlite3_stmt_busy(s);
    UI_CHECK(!reading && sqlite3_get_autocommit(db.connection),
             "database " + std::to_string(handle) +
                 " holds a read or a transaction while the program waits for the person");
  }
#endif
}

bool db_events_inside_statement() {
  return g_eventsInsideStatement > 0 || g_workingApart != 0;
}

bool db_needs_rollback(int database) {
  Database* db = find(database);
  return db && db->lastExtendedCode == SQLITE_READONLY_ROLLBACK;
}

sqlite3* db_connection(int database) {
  Database* db = find(database);
  return db ? db->connection : nullptr;
}

void db_remember_failure(int database, int extendedCode) {
  Database* db = find(database);
  if (!db) return;
  db->lastError = sqlite3_errstr(extendedCode);
  db->lastExtendedCode = extendedCode;
  db->lastErrorCode = extendedCode & 0xff;
  db->failure = db->lastErrorCode;
}

int db_create(const std::string& path) {
  // An empty file is an empty SQLite database. "x": never an existing file, which may be
  // another program's.
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (!file) return 0;
  return std::fclose(file) == 0 ? 1 : 0;
}

int db_copy_to_new_file(int database, const std::string& path) {
  Database* db = find(database);
  if (!db || !db_create(path)) return 0;
  sqlite3* target = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_backup* copy =
      rc == SQLITE_OK ? sqlite3_backup_init(target, "main", db->connection, "main") : nullptr;
  WaitEnds ends;
  if (copy) {
    rc = sqlite3_backup_step(copy, -1);
    sqlite3_backup_finish(copy);
  }
  sqlite3_close(target);
  return copy && rc == SQLITE_DONE ? 1 : 0;
}

void db_close(int database) {
  Database* db = find(database);
  if (!db) return;
  finalize_query(*db);
  close_connection(db->connection, db->files);
  g_databases.erase(database);
}

void db_close_all() {
  while (!g_databases.empty()) db_close(g_databases.begin()->first);
}

int db_execute(int database, const std::string& sql) {
  Database* db = find(database);
  if (!db) return 0;
  finalize_query(*db);
  char* message = nullptr;
  WaitEnds ends;
  int rc = sqlite3_exec(db->connection, sql.c_str(), nullptr, nullptr, &message);
  db->failure = rc & 0xff;
  if (rc != SQLITE_OK) {
    db->lastError = message ? message : sqlite3_errstr(rc);
    db->lastExtendedCode = sqlite3_extended_errcode(db->connection);
    if ((db->lastExtendedCode & 0xff) != (rc & 0xff)) db->lastExtendedCode = rc;
    db->lastErrorCode = rc & 0xff;
    sqlite3_free(message);
    db->changes = 0;
    return 0;
  }
  db->changes = sqlite3_changes(db->connection);
  return 1;
}

int db_prepare_query(int database, const std::string& sql) {
  return db_prepare_query_bound(database, sql, {});
}

int db_prepare_query_bound(int database, const std::string& sql,
                           const std::vector<std::string>& values) {
  Database* db = find(database);
  return db && prepare_bound(*db, sql, text_values(values)) ? 1 : 0;
}

int db_prepare_query_number(int database, const std::string& sql, int64_t number) {
  Database* db = find(database);
  return db && prepare_bound(*db, sql, number_value(number)) ? 1 : 0;
}

int db_execute_bound(int database, const std::string& sql, const std::vector<std::string>& values) {
  Database* db = find(database);
  if (!db) return 0;
  db->changes = 0;
  return prepare_bound(*db, sql, text_values(values)) ? run_current(*db) : 0;
}

int db_execute_number(int database, const std::string& sql, int64_t number) {
  Database* db = find(database);
  if (!db) return 0;
  db->changes = 0;
  return prepare_bound(*db, sql, number_value(number)) ? run_current(*db) : 0;
}

std::vector<std::vector<std::string>> db_select(int database, const std::string& sql,
                                                const std::vector<std::string>& values) {
  std::vector<std::vector<std::string>> rows;
  bool done = db_select_each(database, sql, values, [&](const std::vector<std::string_view>& row) {
    rows.emplace_back(row.begin(), row.end());
  });
  if (!done) rows.clear();
  return rows;
}

bool db_select_each(int database, const std::string& sql, const std::vector<std::string>& values,
                    const std::function<void(const std::vector<std::string_view>&)>& row) {
  Database* db = find(database);
  if (!db) return false;
  WaitEnds ends;
  db->failure = 0;
  sqlite3_stmt* statement = nullptr;
  if (prepare_statement(*db, sql, text_values(values), &statement) != SQLITE_OK) return false;
  int rc = SQLITE_DONE;
  std::vector<std::string_view> texts;
  while (statement && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    texts.resize(static_cast<size_t>(sqlite3_column_count(statement)));
    for (size_t i = 0; i < texts.size(); ++i)
      texts[i] = column_view(statement, static_cast<int>(i));
    row(texts);
  }
  if (rc != SQLITE_DONE) remember_error(*db);
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE;
}

bool db_select_each_with_start(
    int database, const std::string& sql, const std::vector<std::string>& values,
    const std::string& table, const std::string& column, int characters,
    const std::function<void(const std::vector<std::string_view>&)>& row) {
  Database* db = find(database);
  if (!db) return false;
  WaitEnds ends;
  db->failure = 0;
  OneRead read(db->connection);
  sqlite3_stmt* statement = nullptr;
  if (prepare_statement(*db, sql, text_values(values), &statement) != SQLITE_OK) return false;
  int rc = SQLITE_DONE;
  {
    StartReader reader(db->connection, table, column, characters);
    std::vector<std::string_view> texts;
    while (statement && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
      size_t count = static_cast<size_t>(sqlite3_column_count(statement));
      texts.resize(count + 1);
      for (size_t i = 0; i < count; ++i) texts[i] = column_view(statement, static_cast<int>(i));
      if (!read_start(reader, sqlite3_column_int64(statement, 0), &texts[count])) {
        rc = sqlite3_errcode(db->connection);
        if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_ERROR;
        break;
      }
      row(texts);
    }
  }
  if (rc != SQLITE_DONE) remember_error(*db);
  sqlite3_finalize(statement);
  read.end();
  return rc == SQLITE_DONE;
}

bool db_select_chain(int database, const std::string& sql, const std::string& first,
                     const std::function<void(std::string_view)>& value) {
  Database* db = find(database);
  if (!db) return false;
  WaitEnds ends;
  db->failure = 0;
  sqlite3_stmt* statement = nullptr;
  const std::vector<std::string> firstValue{first};
  if (prepare_statement(*db, sql, text_values(firstValue), &statement) != SQLITE_OK || !statement)
    return false;
  OneRead read(db->connection);
  sqlite3_value* last = nullptr;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW &&
         sqlite3_column_type(statement, 0) != SQLITE_NULL) {
    // Copied before it is read as text, so that a value stored as a blob is bound as a blob and
    // the next run seeks past it.
    sqlite3_value_free(last);
    last = sqlite3_value_dup(sqlite3_column_value(statement, 0));
    value(column_view(statement, 0));
    sqlite3_reset(statement);
    rc = last ? sqlite3_bind_value(statement, 1, last) : SQLITE_NOMEM;
    if (rc != SQLITE_OK) break;
  }
  bool done = rc == SQLITE_ROW || rc == SQLITE_DONE;
  if (!done) remember_error(*db);
  sqlite3_value_free(last);
  sqlite3_finalize(statement);
  read.end();
  return done;
}

int db_next_row(int database) {
  Database* db = find(database);
  if (!db || !db->query) return 0;
  WaitEnds ends;
  db->failure = 0;
  int rc = sqlite3_step(db->query);
  db->onRow = rc == SQLITE_ROW;
  if (rc == SQLITE_DONE) db->changes = sqlite3_changes(db->connection);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) remember_error(*db);
  return db->onRow ? 1 : 0;
}

void db_finish_query(int database) {
  if (Database* db = find(database)) finalize_query(*db);
}

int db_column_count(int database) {
  Database* db = find(database);
  return db && db->query ? sqlite3_column_count(db->query) : 0;
}

std::string db_column_name(int database, int column) {
  Database* db = find(database);
  if (!db || !db->query || column < 0 || column >= sqlite3_column_count(db->query)) return "";
  const char* name = sqlite3_column_name(db->query, column);
  return name ? name : "";
}

std::string db_column_text(int database, int column) {
  sqlite3_stmt* query = row_column(database, column);
  return query ? std::string(column_view(query, column)) : std::string();
}

void db_row_texts(int database, const std::vector<int>& columns,
                  std::vector<std::string_view>& texts) {
  texts.assign(columns.size(), std::string_view());
  Database* db = find(database);
  if (!db || !db->onRow) return;
  int count = sqlite3_column_count(db->query);
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i] >= 0 && columns[i] < count) texts[i] = column_view(db->query, columns[i]);
}

int64_t db_column_int64(int database, int column) {
  sqlite3_stmt* query = row_column(database, column);
  return query ? sqlite3_column_int64(query, column) : 0;
}

double db_column_double(int database, int column) {
  sqlite3_stmt* query = row_column(database, column);
  return query ? sqlite3_column_double(query, column) : 0.0;
}

int db_column_is_null(int database, int column) {
  sqlite3_stmt* query = row_column(database, column);
  return !query || sqlite3_column_type(query, column) == SQLITE_NULL ? 1 : 0;
}

int64_t db_last_insert_id(int database) {
  Database* db = find(database);
  return db ? sqlite3_last_insert_rowid(db->connection) : 0;
}

int db_changes(int database) {
  Database* db = find(database);
  return db ? db->changes : 0;
}

std::string db_last_error(int database) {
  Database* db = find(database);
  return db ? db->lastError : "";
}

int db_last_error_code(int database) {
  Database* db = find(database);
  return db ? db->lastErrorCode : 0;
}

int db_last_extended_error_code(int database) {
  Database* db = find(database);
  return db ? db->lastExtendedCode : 0;
}

int db_failure(int database) {
  Database* db = find(database);
  return db ? db->failure : 0;
}

}  // namespace ui
