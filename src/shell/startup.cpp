/*
 * Opens the main window, waits until an event closes it, then frees the interface and returns 0.
 */
#include "shell/startup.h"

#include "ui/ui.h"

namespace shell {

int RunTarnwick(int argc, char** argv) {
  ui::ui_init(argc, argv);
  ui::ui_open_window(1, 0, 0, 1024, 708, "Tarnwick - Version 1.21", ui::kWindowMaximised);
  while (ui::ui_wait_event(-1) != ui::kEventCloseWindow) {
  }
  ui::ui_free_all();
  return 0;
}

}  // namespace shell
