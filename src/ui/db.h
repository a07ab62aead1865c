// The SQLite data file: one connection, at most one current query.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Opens an existing file read-write (never creates one) with a busy time-out of 20,000 ms,
// measured and paused through the program's clock. Returns 0 when it cannot be opened. Once
// another program has removed the file, or put another under its name, the connection goes on
// with the file it holds, and never reads a journal or write-ahead log under that name nor makes
// one there: they are the other file's. Closed, it copies its own log into the file it holds and
// removes that log and its index from beside the name, and nothing else there.
int db_open(const std::string& path);
// Once a statement has waited a moment for another program's lock, a notice with this text says
// so (ui_show_wait_notice) until the statement stops waiting. Empty: no notice.
void db_set_wait_notice(const std::string& text);
// The same for reading only: a look that cannot change the file. Such a connection does not roll
// back the journal of a change that was never finished (db_needs_rollback).
int db_open_read_only(const std::string& path);
// The same for a look that leaves the folder as it was. A file in write-ahead mode with neither a
// log nor a journal beside it holds all it holds by itself, and is read alone, as a file on a
// medium that cannot be written: SQLite would otherwise make a log and an index of the log beside
// it, which the look would leave there. Any other file is opened as db_open_read_only opens it.
// A look at the file alone takes no lock, so another program may begin to work on the file
// meanwhile: db_look_stood_still tells afterwards whether the file stood still, with nothing new
// beside it (true for a look of any other kind).
int db_open_look(const std::string& path);
bool db_look_stood_still(int database);
// Whether the name the connection opened its file by still names that file (the same device and
// inode): false once another program has removed the file or put another under its name. What
// a look found in a file that has meanwhile left its name is no longer what the name holds.
bool db_file_in_place(int database);
// Once the file the connection opened has left its name (another program removed it or moved it
// away): copies the connection's write-ahead log into the file it holds, and then removes from
// beside the name the journal, log and log index that the connection opened itself, where the
// name still names them (the same device and inode), so that a new file put under the name takes
// none of them for its own. What another file keeps there stays. 1 on success, and while the
// file is under its name (nothing is done then); 0, with nothing removed, where the log could not
// be copied in full (the failure is the handle's last).
int db_let_go_of_name(int database);
// Creates the file as an empty database and leaves it closed for db_open; 1 on success, 0 when
// something by that name exists already or the file cannot be written (errno then says why).
int db_create(const std::string& path);
// Writes a copy of the database as the connection reads it into a new file by that name (made
// as db_create makes one, so never over a file that exists) and leaves it closed; 1 on success.
// The copy is read through the open connection, so it can still be made once the file the
// connection opened has been removed.
int db_copy_to_new_file(int database, const std::string& path);
void db_close(int database);
void db_close_all();                                   // the end sequence
int db_execute(int database, const std::string& sql);  // 1 on success; finalizes the query
// The same for work that can take long (an index made over many incidents): once it has run a
// moment, a notice with this text says so and keeps being drawn, with the windows behind it,
// until the work ends.
int db_execute_telling(int database, const std::string& sql, const std::string& notice);
// The same for work that would hold the program for many seconds (the indexes of a large file
// rebuilt): the statements run on a connection of their own to the same file, on a thread of
// their own, while the program holds (ui_hold_until) with a notice of this text on screen from
// the start to the end. The database's own connection runs no query meanwhile (a Debug build
// stops at any use of it). Another program's lock is waited for as db_execute waits for it, on
// the program's clock. A failure is remembered on `database` as db_execute remembers it, and an
// open transaction of the statements is rolled back.
int db_execute_apart(int database, const std::string& sql, const std::string& notice);
// Makes the statement the current query; 1 when it was accepted.
int db_prepare_query(int database, const std::string& sql);
// The same for one statement whose "?" stand for the values in order, each bound as a text of
// its own length, so that a value reaches the file whole whatever bytes it holds.
int db_execute_bound(int database, const std::string& sql, const std::vector<std::string>& values);
int db_prepare_query_bound(int database, const std::string& sql,
                           const std::vector<std::string>& values);
// The same for one statement whose one "?" is a record number, bound as a 64-bit integer.
int db_execute_number(int database, const std::string& sql, int64_t number);
int db_prepare_query_number(int database, const std::string& sql, int64_t number);
// Runs one statement of its own beside the current query, which it leaves as it is, and returns
// every row's columns as text ("" for NULL); values are bound as above. No rows when it fails.
std::vector<std::vector<std::string>> db_select(int database, const std::string& sql,
                                                const std::vector<std::string>& values);
// The same, handing each row's columns to `row` as it is read, as views of SQLite's own text that
// last until `row` returns. False when the statement fails (the rows before the failure have been
// handed on).
bool db_select_each(int database, const std::string& sql, const std::vector<std::string>& values,
                    const std::function<void(const std::vector<std::string_view>&)>& row);
// The same, each row handed one more column after its own: the first `characters` characters of
// `column` of the row of `table` whose number is the row's first column, as substr(column, 1,
// characters) gives them (a blob's bytes counted as a text's), read in the same read of the file
// without the rest of the value, so that a text of megabytes costs what its first characters
// cost. NULL, and a row that is not there, give "".
bool db_select_each_with_start(
    int database, const std::string& sql, const std::vector<std::string>& values,
    const std::string& table, const std::string& column, int characters,
    const std::function<void(const std::vector<std::string_view>&)>& row);
// Runs a statement of one column and one parameter again and again, all in one read of the file:
// the parameter is bound first to `first`, then to the value the run before gave (as SQLite
// holds it), until a run gives no row or NULL. Each value is handed to `value` as SQLite's own
// text, which lasts until `value` returns. So "select min(x) from t where x > ?" walks the
// distinct values of an indexed column one seek at a time. Leaves the current query as it is.
// False when a run fails (the values before the failure have been handed on).
bool db_select_chain(int database, const std::string& sql, const std::string& first,
                     const std::function<void(std::string_view)>& value);
int db_next_row(int database);  // 1 while a row is there
void db_finish_query(int database);
// Columns are read by index from the current row; an index out of range, or no row, reads as
// "" / 0 (and as NULL).
int db_column_count(int database);
std::string db_column_name(int database, int column);
std::string db_column_text(int database, int column);  // "" for NULL or out of range
// The given columns of the current row as SQLite's own text, in one call: "" for NULL, for a
// position outside the query's columns (-1 included) and for all without a row. The views last
// until the query moves on or ends.
void db_row_texts(int database, const std::vector<int>& columns,
                  std::vector<std::string_view>& texts);
int64_t db_column_int64(int database, int column);
double db_column_double(int database, int column);
int db_column_is_null(int database, int column);
int64_t db_last_insert_id(int database);
int db_changes(int database);  // rows changed by the last statement
// The text of the last failed prepare, step or execute; a later success does not clear it.
std::string db_last_error(int database);
// The SQLite primary result code of that failure (SQLITE_BUSY, SQLITE_CORRUPT, ...), 0 if none.
int db_last_error_code(int database);
// Its extended result code, which tells a read error (SQLITE_IOERR_READ) from a write error.
int db_last_extended_error_code(int database);
// The primary result code of the last prepare, step, execute or select when it failed, 0 when it
// succeeded: a query that found no row can be told from one that could not read the file.
int db_failure(int database);

// ---- The database file itself ----------------------------------------------------------------
// Whether the last failure was a read-only connection finding the journal of a change that a
// program never finished, which SQLite rolls back (as the first connection that may write reads
// the file) before the file can be read.
bool db_needs_rollback(int database);
// Whether such a rollback leaves the file at `path` whole: it writes back every page that the
// journal holds and cuts or lengthens the file to the length it had before the change, so a page
// that the file lacks, and the journal does not hold, would stay missing. True when no journal
// would be rolled back.
bool db_rollback_leaves_whole(const std::string& path);

// How a connection's database file stands against its header. Looked at inside a read
// transaction (so that the header and the length are those of one committed state) through the
// file the connection has open: opening the file a second time and closing it would drop the
// locks the connection holds.
enum class FileLength {
  Whole,       // as long as the header says: its page size times its page count where the
               // count is kept, else a whole number of pages; a file whose write-ahead log holds
               // a commit holds every page up to the size that commit gives, or its log does
  NotWhole,    // cut short, or grown by bytes that belong to no page
  Unreadable,  // its start or its length could not be read (the failure is the handle's last)
};
FileLength db_file_length(int database);
// The same judged from the bytes on the disk for a file in write-ahead mode, before SQLite opens
// it: opening such a file makes a log and an index of the log beside it, which a file that is
// refused must not gain. NotWhole only where the file and its log stood still while they were
// read (another program writing meanwhile is left to db_file_length); Whole for a file in any
// other mode, and for one that cannot be read.
FileLength db_write_ahead_length(const std::string& path);
// Whether every byte of the database file can be read from the disk. SQLite reads a page that
// the disk returns short as zeros and then calls the file malformed; this tells such a disk from
// a damaged file (and forgets the pages read as zeros, so that they are read again). Reads the
// whole file, so it is for a failure already met.
bool db_file_reads_back(int database);

}  // namespace ui
