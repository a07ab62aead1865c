// Every folder's test binary runs its tests inside one offscreen toolkit instance, with a fast
// clock so that notices and pauses cost no test time (test_pure, whose tests need no window, runs
// on GoogleTest's own main and starts no toolkit).
#include <gtest/gtest.h>

#include "ui/ui.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  ui::ui_init(argc, argv);
  ui::ui_set_fast_clock(1);
  return RUN_ALL_TESTS();
}
