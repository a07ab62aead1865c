// What the database side of the layer shares between its files.
#pragma once

#include <sqlite3.h>

namespace ui {

// The SQLite connection behind a handle, nullptr for none.
sqlite3* db_connection(int database);

}  // namespace ui
