// What the database side of the layer shares between its files.
#pragma once

#include <sqlite3.h>

namespace ui {

// The SQLite connection behind a handle, nullptr for none.
sqlite3* db_connection(int database);
// Remembers a failure found outside a statement (reading the file itself) as the handle's last.
void db_remember_failure(int database, int extendedCode);

// SQLite's file layer for one connection (db_own_files.cpp), under a name of its own to open the
// connection with: once the file the connection opened is no longer under its name, the journal
// and the write-ahead log under that name are another file's, and the connection neither sees nor
// makes them. nullptr when it cannot be made. Freed once its connection has closed.
struct OwnFiles;
OwnFiles* own_files_make();
const char* own_files_name(const OwnFiles* files);
void own_files_free(OwnFiles* files);

}  // namespace ui
