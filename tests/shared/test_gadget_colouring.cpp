// Push buttons with a coloured face: recolouring in place, and the plain look back after
// shut-down.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include "shared/gadget_colouring.h"
#include "shared/globals.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

// The packed value holds red in its lowest byte, then green, then blue, so 0x0080FF becomes red
// 255, green 128, blue 0. Qt's own QRgb packs them the other way round, hence the unpacking by
// hand.
QColor Colour(ui::Colour colour) {
  int rgb = colour.rgb;
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

class GadgetColouringTest : public testing::Test {
 protected:
  // Built before SetUp runs, so the button below is made inside a started program.
  driver::ProgramSession session;
  int button = 0;
  void SetUp() override {
    ASSERT_TRUE(session.started);
    // The push and pop must pair up, or gadgets made later would land in this container too.
    ui::ui_push_parent(shared::ContentContainer);
    button = ui::ui_create_button(-1, 10, 10, 120, 20, "Update", 0);
    ui::ui_pop_parent();
  }
  static QPalette PaletteOf(int gadget) {
    return static_cast<QWidget*>(ui::ui_gadget_handle(gadget))->palette();
  }
};

TEST_F(GadgetColouringTest, RecolouringShowsTheNewColours) {
  // Colours the button once so that the next call meets one that already has a face.
  shared::ColourGadget(button, ui::TextColour{ui::Colour{0}}, ui::BackColour{shared::ResultColour});
  shared::ColourGadget(button, ui::TextColour{ui::Colour{0}},
                       ui::BackColour{shared::AccentOrangeColour});
  EXPECT_EQ(ui::ui_gadget_color(button, ui::kColourBack), shared::AccentOrangeColour);
  EXPECT_EQ(PaletteOf(button).color(QPalette::Button), Colour(shared::AccentOrangeColour));
  EXPECT_EQ(PaletteOf(button).color(QPalette::ButtonText), Colour(ui::Colour{0}));
}

// A disabled coloured button is drawn as a plain disabled one, greyed; enabled again it shows its
// face.
TEST_F(GadgetColouringTest, ADisabledColouredButtonIsDrawnPlainAndGreyed) {
  ui::ui_push_parent(shared::ContentContainer);
  // Same size, caption and parent as the fixture's button, so the two pictures can be compared
  // pixel for pixel.
  int plain = ui::ui_create_button(-1, 140, 10, 120, 20, "Update", 0);
  ui::ui_pop_parent();
  shared::ColourGadget(button, ui::TextColour{ui::Colour{0}}, ui::BackColour{shared::ResultColour});
  auto look = [](int gadget) {
    return static_cast<QWidget*>(ui::ui_gadget_handle(gadget))->grab();
  };
  // Shows that the face is visible at all; without this, the equality below could pass on a button
  // that was never coloured.
  EXPECT_NE(look(button).toImage(), look(plain).toImage());
  for (int gadget : {button, plain}) ui::ui_set_gadget_disabled(gadget, 1);
  EXPECT_EQ(look(button).toImage(), look(plain).toImage());
  EXPECT_NE(PaletteOf(button).color(QPalette::Disabled, QPalette::Button),
            Colour(shared::ResultColour));
  ui::ui_set_gadget_disabled(button, 0);
  EXPECT_EQ(PaletteOf(button).color(QPalette::Button), Colour(shared::ResultColour));
  EXPECT_NE(look(button).toImage(), look(plain).toImage());
}

TEST_F(GadgetColouringTest, NumbersThatNameNoGadgetAreIgnored) {
  // Shut-down follows so that a stale entry for the unknown number, had one been kept, would be
  // met there.
  shared::ColourGadget(987654, ui::TextColour{ui::Colour{0}}, ui::BackColour{ui::Colour{0}});
  shared::ShutDownGadgetColouring();
  EXPECT_FALSE(ui::ui_gadget_exists(987654));
}

TEST_F(GadgetColouringTest, ShutDownGivesEveryButtonItsPlainLookBack) {
  shared::ColourGadget(button, ui::TextColour{ui::Colour{0}}, ui::BackColour{shared::ResultColour});
  shared::ShutDownGadgetColouring();
  // -1 reads back as no colour set, which keeps it apart from black, 0.
  EXPECT_EQ(ui::ui_gadget_color(button, ui::kColourBack).rgb, -1);
  EXPECT_EQ(ui::ui_gadget_color(button, ui::kColourText).rgb, -1);
}

TEST_F(GadgetColouringTest, TheIncidentFinishButtonsHaveTheResultFace) {
  driver::Click(shared::HomeSectionTiles[2]);
  for (int i = 1; i <= 3; ++i) {
    // Hides the fixture's button of the same name; index 0 is not checked.
    int button = shared::ToolStates[shared::RecordKindIncident].finishButtons[i];
    EXPECT_EQ(ui::ui_gadget_color(button, ui::kColourBack), shared::ResultColour);
    EXPECT_EQ(ui::ui_gadget_color(button, ui::kColourText).rgb, 0);
  }
}

}  // namespace
