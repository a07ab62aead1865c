// The picture buttons of the concurrent groups and potential intervention step bars take their
// hover look while the mouse is on them and give it up when it leaves: what a button shows under
// the mouse differs from what it shows before and after, and after is as before.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

QImage Look(int gadget) {
  return static_cast<QWidget*>(ui::ui_gadget_handle(gadget))->grab().toImage();
}

void ExpectHoverLookOnlyUnderTheMouse(int button, int away, const std::string& name) {
  SCOPED_TRACE(name);
  ASSERT_TRUE(driver::Visible(button));
  driver::MoveMouseTo(away);
  QImage before = Look(button);
  driver::MoveMouseTo(button);
  QImage under = Look(button);
  driver::MoveMouseTo(away);
  QImage after = Look(button);
  EXPECT_NE(under, before);
  EXPECT_EQ(after, before);
}

TEST(StepBarHover, PictureButtonsLookHoveredOnlyUnderTheMouse) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  ui::ui_script_message_answers({});
  const char* const names[] = {"",      "next",  "previous", "save as new", "save current",
                               "print", "delete"};
  for (int kind : {shared::RecordKindConcurrentGroups, shared::RecordKindPotentialIntervention}) {
    SCOPED_TRACE(kind);
    driver::Click(shared::HomeSectionTiles[3]);
    driver::Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
    driver::Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
    driver::Click(shared::StepTabGadget(shared::ToolOfKind(kind), 2));
    for (int b = shared::StepButtonNext; b <= shared::StepButtonDelete; ++b)
      ExpectHoverLookOnlyUnderTheMouse(shared::ToolStates[kind].stepBarButtons[b],
                                       shared::PageTitleLabel, names[b]);
  }
}

}  // namespace
