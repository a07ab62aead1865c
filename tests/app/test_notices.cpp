// Notices: the label opens sideways about x = 500 to the design width, holds a second, closes
// about its middle line and is hidden again, whatever the window's scales.
#include <gtest/gtest.h>

#include "incident/incident.h"
#include "incident/incident_tables.h"
#include "shared/globals.h"
#include "shared/notices.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

struct Scales {
  double x, y, image;
  // Where the label ends: its left edge and width after opening, its top after closing.
  int left, width, top, height;
};

class Notices : public testing::TestWithParam<Scales> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.started);
    saved = {shared::LayoutScaleX, shared::LayoutScaleY, shared::ImageScale, 0, 0, 0, 0};
    ui::ui_use_window(shared::MainWindow);
    incident::IncidentNoticeLabel = shared::CreateNoticeLabel();
  }
  void TearDown() override {
    shared::LayoutScaleX = saved.x;
    shared::LayoutScaleY = saved.y;
    shared::ImageScale = saved.image;
  }
  driver::ProgramSession session;
  Scales saved{};
};

TEST_P(Notices, OpenHoldCloseAndHide) {
  const Scales s = GetParam();
  shared::LayoutScaleX = s.x;
  shared::LayoutScaleY = s.y;
  shared::ImageScale = s.image;
  int label = incident::IncidentNoticeLabel;
  EXPECT_TRUE(ui::ui_gadget_hidden(label));
  int64_t start = ui::ui_elapsed_ms();
  incident::ShowIncidentNotice("Incident Saved", 400);
  EXPECT_GE(ui::ui_elapsed_ms() - start, 1000);
  EXPECT_TRUE(ui::ui_gadget_hidden(label));
  EXPECT_EQ(ui::ui_gadget_text(label), "Incident Saved");
  EXPECT_EQ(ui::ui_gadget_x(label), s.left);
  EXPECT_EQ(ui::ui_gadget_width(label), s.width);
  EXPECT_EQ(ui::ui_gadget_y(label), s.top);
  EXPECT_EQ(ui::ui_gadget_height(label), s.height);
}

INSTANTIATE_TEST_SUITE_P(
    AtScales, Notices,
    testing::Values(
        // Design size: 200 passes to 400 wide about x = 500; 51 closing passes of 1 pixel.
        Scales{1.0, 1.0, 1.0, 300, 400, 251, 0},
        // A larger window still opens by one pixel a side, for at most 200 passes.
        Scales{2.0, 1.5, 1.0, 800, 400, 300 + 76 * 2, 0},
        // A window under half the design size: steps of 0 pixels; the label never opens or
        // shrinks, yet the notice holds its second and ends hidden.
        Scales{0.45, 0.45, 0.45, 225, 0, 90, 45}));

TEST(NoticeLabel, IsMadeHiddenWithItsFrameAndColours) {
  driver::ProgramSession session;
  ui::ui_use_window(shared::MainWindow);
  int label = shared::CreateNoticeLabel();
  EXPECT_EQ(ui::ui_gadget_type_code(label), ui::kTypeLabel);
  EXPECT_TRUE(ui::ui_gadget_hidden(label));
  EXPECT_EQ(ui::ui_gadget_color(label, ui::kColourBack), shared::DarkBlueColour);
  EXPECT_EQ(ui::ui_gadget_color(label, ui::kColourText), shared::AccentOrangeColour);
}

}  // namespace
