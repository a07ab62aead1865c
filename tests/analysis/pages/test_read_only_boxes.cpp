// Figures a person cannot type into, on the potential intervention tool's worked example: they
// look like the program's computed boxes, not like fields to fill.
#include <gtest/gtest.h>

#include <string>

#include "records/record_format.h"
#include "records/record_store.h"
#include "shell/globals.h"
#include "shell/tool_actions.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;

constexpr int kind = shell::RecordKindPotentialIntervention;

class ReadOnlyBoxesTest : public testing::Test {
 protected:
  driver::ProgramSession session;

  void SetUp() override {
    ASSERT_TRUE(session.started);
    Click(shell::HomeSectionTiles[3]);
    Click(shell::AnalysisOptionTiles[kind - 1]);
    Click(shell::HomeTiles[kind][shell::TileExample]);
    driver::ClickListRow(shell::ExampleList[kind], 0);
  }
  static int Cell(int page, int row, int column, int part) {
    return records::CellGadget(records::RecordToolOf(kind), records::Cell{page, row, column, part});
  }
  static void GoToStep(int step) { Click(shell::StepTabs.gadgets[9 - step]); }
  static int Back(int gadget) { return ui::ui_gadget_color(gadget, ui::kColourBack); }
};

TEST_F(ReadOnlyBoxesTest, PotentialScenarioLabourFiguresLookComputed) {
  GoToStep(2);
  for (int row = 5; row <= 9; ++row) {
    EXPECT_EQ(Back(Cell(7, row, 2, 2)), shell::CalculatedColour) << row;
    EXPECT_NE(Back(Cell(7, row, 1, 2)), shell::CalculatedColour) << row;
  }
  // A figure that cannot be typed is not marked as one that must be.
  const int row = ui::ui_gadget_parent(Cell(7, 6, 2, 2));
  int marks = 0;
  for (int n = row + 1; n < row + 40; ++n)
    if (ui::ui_gadget_exists(n) && ui::ui_gadget_parent(n) == row && ui::ui_gadget_text(n) == "*")
      ++marks;
  EXPECT_EQ(marks, 1);
}

}  // namespace
