// The floors' bare SQLite: a statement prepared, stepped and read, nothing more.
#include <algorithm>

#include "bench/bench.h"

namespace bench {

namespace {
size_t g_bytesRead = 0;  // keeps the reads from being optimised away
}  // namespace

double MillisecondsSince(Clock::time_point start) {
  // A floating-point duration keeps the fraction, so 1,500 microseconds come back as 1.5.
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

__attribute__((noinline)) double TimeProgram(const std::function<void()>& work) {
  auto start = Clock::now();
  work();
  double ms = MillisecondsSince(start);
  asm volatile("" ::: "memory");  // not a tail call: the frame stays under the work
  return ms;
}

__attribute__((noinline)) double TimeFloor(const std::function<void()>& work) {
  auto start = Clock::now();
  work();
  double ms = MillisecondsSince(start);
  asm volatile("" ::: "memory");
  return ms;
}

int ReadAll(sqlite3* db, const std::string& sql, const std::vector<std::string>& only,
            const std::vector<std::string>& values) {
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) != SQLITE_OK) return 0;
  // Parameters count from 1, so values[0] goes to the first "?". SQLITE_STATIC makes SQLite use
  // the strings in place: they must stay unchanged until the statement is finalized.
  for (size_t i = 0; i < values.size(); ++i)
    sqlite3_bind_text(query, static_cast<int>(i + 1), values[i].data(),
                      static_cast<int>(values[i].size()), SQLITE_STATIC);
  std::vector<int> positions;
  for (int i = 0; i < sqlite3_column_count(query); ++i) {
    bool wanted = only.empty();
    for (const std::string& name : only) wanted = wanted || name == sqlite3_column_name(query, i);
    if (wanted) positions.push_back(i);
  }
  int rows = 0;
  while (sqlite3_step(query) == SQLITE_ROW) {
    ++rows;
    for (int i : positions) {
      // The text call comes first because it converts a number to text, whose length the bytes
      // call then gives; a NULL column adds nothing.
      if (sqlite3_column_text(query, i)) g_bytesRead += sqlite3_column_bytes(query, i);
    }
  }
  sqlite3_finalize(query);
  return rows;
}

int ReadAllWithStarts(sqlite3* db, const std::string& sql, const char* table, const char* column,
                      int bytes) {
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* query = nullptr;
  sqlite3_blob* blob = nullptr;
  std::string start(static_cast<size_t>(bytes), '\0');
  int rows = 0;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK) {
    while (sqlite3_step(query) == SQLITE_ROW) {
      ++rows;
      for (int i = 0; i < sqlite3_column_count(query); ++i)
        if (sqlite3_column_text(query, i)) g_bytesRead += sqlite3_column_bytes(query, i);
      sqlite3_int64 number = sqlite3_column_int64(query, 0);
      // The first row opens the handle and later rows move it to their own number, which is
      // cheaper than opening one per row. A row whose value cannot be opened still counts.
      if ((blob ? sqlite3_blob_reopen(blob, number)
                : sqlite3_blob_open(db, "main", table, column, number, 0, &blob)) != SQLITE_OK)
        continue;
      // A blob read past the value's end fails as a whole, so with 1,204 bytes asked of a 100-byte
      // description, n is 100.
      int n = std::min(bytes, sqlite3_blob_bytes(blob));
      if (sqlite3_blob_read(blob, start.data(), n, 0) == SQLITE_OK) g_bytesRead += n;
    }
  }
  // Handle and statement end before COMMIT so that it can release the read lock; closing a null
  // one does nothing.
  sqlite3_blob_close(blob);
  sqlite3_finalize(query);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  return rows;
}

bool Execute(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  // Statements separated by semicolons run in order up to the first failure, and those before it
  // keep their effect.
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  std::fprintf(stderr, "bench: %s\n  in %.200s\n", message ? message : "?", sql.c_str());
  sqlite3_free(message);
  return false;
}

}  // namespace bench
