/*
 * Reports a failed check on stderr, then aborts.
 */
#include "ui/checks.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

void check_failed(const std::string& message) {
  std::fprintf(stderr, "Tarnwick check failed: %s\n", message.c_str());
  // Flushed first, since abort() may not do it.
  std::fflush(stderr);
  std::abort();
}

}  // namespace ui
