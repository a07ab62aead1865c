// Step 3 of every analysis tool: the "?" beside each criteria list stands on the middle line of
// the label it explains, however much taller the list below the label is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;

class CriteriaHelpIconsTest : public testing::TestWithParam<int> {
 protected:
  driver::ProgramSession session;
};

// The help picture made inside the same row as the label.
int HelpIconBeside(int label) {
  const int row = ui::ui_gadget_parent(label);
  for (int n = row + 1; n < row + 40; ++n)
    if (ui::ui_gadget_exists(n) && ui::ui_gadget_parent(n) == row &&
        ui::ui_gadget_type_code(n) == ui::kTypePicture && driver::Visible(n))
      return n;
  return 0;
}

TEST_P(CriteriaHelpIconsTest, EachListsHelpIconIsCentredOnItsLabel) {
  const int kind = GetParam();
  ASSERT_TRUE(session.started);
  Click(shared::HomeSectionTiles[3]);
  Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
  Click(shared::StepTabGadget(shared::ToolOfKind(kind), 3));
  const records::RecordTool& tool = records::RecordToolOf(kind);
  const bool pi = kind == shared::RecordKindPotentialIntervention;
  for (int row : {4, 5, 9, 10, pi ? 27 : 14}) {
    const int label = records::CellGadget(tool, records::Cell{6, row, 1, 0});
    const std::string text = ui::ui_gadget_text(label);
    const int icon = HelpIconBeside(label);
    ASSERT_NE(icon, 0) << text;
    const int labelMiddle = ui::ui_gadget_y(label) + ui::ui_gadget_height(label) / 2;
    const int iconMiddle = ui::ui_gadget_y(icon) + ui::ui_gadget_height(icon) / 2;
    EXPECT_LE(std::abs(labelMiddle - iconMiddle), 2) << kind << " " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(EachTool, CriteriaHelpIconsTest,
                         testing::Values(shared::RecordKindBeforeAfter,
                                         shared::RecordKindConcurrentGroups,
                                         shared::RecordKindPotentialIntervention));

}  // namespace
