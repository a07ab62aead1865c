// What the database side of the layer shares between its files.
#pragma once

#include <sqlite3.h>

#include <string>

namespace ui {

// The SQLite connection behind a handle, nullptr for none.
sqlite3* db_connection(int database);
// Whether the events the toolkit handles now come inside a statement that is under way: its wait
// for another program's lock, the notice of its long work, or work apart on the data file. A read
// of the file asked for by those events (a list's rows drawn again) waits until the statement has
// ended: on the same connection it would leave SQLite holding the file's read lock for good.
bool db_events_inside_statement();
// Called as the program waits for the person: a Debug build stops where a connection still holds
// a read (a statement stepped and not ended) or a transaction, either of which keeps the file's
// lock from every other program meanwhile.
void db_check_idle();
// How a file in write-ahead mode with neither a log nor a journal beside it stands (which file it
// is, its length and when it last changed); "" for a file in any other state. Taken again after a
// look at the file alone, it tells whether the file stood still meanwhile.
std::string db_file_standing_alone(const std::string& path);
// Remembers a failure found outside a statement (reading the file itself) as the handle's last.
void db_remember_failure(int database, int extendedCode);

// SQLite's file layer for one connection (db_own_files.cpp), under a name of its own to open the
// connection with: once the file the connection opened is no longer under its name, the journal
// and the write-ahead log under that name are another file's, and the connection neither sees nor
// makes them, and removes from beside the name only the journal, log or log index it opened
// itself; as it closes, its log goes into the file it holds, wherever that file now is. nullptr
// when it cannot be made. Freed once its connection has closed.
struct OwnFiles;
OwnFiles* own_files_make();
const char* own_files_name(const OwnFiles* files);
// Whether the name the connection opened its file by still names that file.
bool own_files_in_place(const OwnFiles* files);
// Once the file is no longer under its name: removes from beside the name the journal, log and
// log index that the connection opened itself, where the names still name those files.
void own_files_let_go(OwnFiles* files);
void own_files_free(OwnFiles* files);

}  // namespace ui
