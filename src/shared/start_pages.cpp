/*
 * Keeps one shared row height, 0 at start and after a reset.
 */
#include "shared/start_pages.h"

namespace shared {

int ListRowHeight = 0;

void ResetToolTables() {
  ListRowHeight = 0;
}

}  // namespace shared
