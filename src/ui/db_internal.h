// What the database side of the layer shares between its files.
#pragma once

#include <sqlite3.h>

namespace ui {

// The SQLite connection behind a handle, nullptr for none.
sqlite3* db_connection(int database);
// Remembers a failure found outside a statement (reading the file itself) as the handle's last.
void db_remember_failure(int database, int extendedCode);

}  // namespace ui
