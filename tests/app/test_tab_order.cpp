// The order in which Tab reaches the controls: the frame's three tab rows, the workplace name, then
// the page as a person reads it, top to bottom.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using shared::Tool;

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  driver::PressKeyOnFocus(key, modifiers.toInt());
}

// The controls Tab reaches from the focus, in order, until it comes round.
std::vector<int> TabWalk() {
  std::vector<int> stops{ui::ui_focused_gadget()};
  for (int presses = 0; presses < 400; ++presses) {
    Key(Qt::Key_Tab);
    if (ui::ui_focused_gadget() == stops.front()) break;
    stops.push_back(ui::ui_focused_gadget());
  }
  return stops;
}

// The gadget that holds `gadget` among the children of `container`; 0 when it is not inside.
int HolderIn(int gadget, int container) {
  for (int g = gadget; g > 0; g = ui::ui_gadget_parent(g))
    if (ui::ui_gadget_parent(g) == container) return g;
  return 0;
}

int LastShownTab(const shared::TabRow& row) {
  int last = 0;
  for (int i = 9; i >= 1; --i)
    if (row.gadgets[i] && ui::ui_gadget_visible(row.gadgets[i])) last = row.gadgets[i];
  return last;
}

void OpenAnalysisStep(Tool tool, int step) {
  Click(shared::HomeSectionTiles[3]);
  Click(shared::AnalysisOptionTiles[shared::FrameOf(tool).optionTile]);
  Click(shared::StepTabGadget(tool, step));
  ASSERT_EQ(shared::PageCode, driver::ToolStepPage(tool, step).Code());
}

// The workplace name comes after the last tab of the step row, and the page's first control after
// it: a person reading the frame meets all three rows of tabs first.
TEST(TabOrder, TheWorkplaceNameComesAfterAllThreeTabRowsAndBeforeThePage) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  OpenAnalysisStep(Tool::BeforeAfter, 2);
  int first = ui::ui_focused_gadget();
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(ui::ui_focused_gadget(), shared::CompanyNameField);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(ui::ui_focused_gadget(), LastShownTab(shared::StepTabs));
  std::vector<int> stops = TabWalk();
  auto at = [&stops](int gadget) {
    return std::find(stops.begin(), stops.end(), gadget) - stops.begin();
  };
  EXPECT_LT(at(LastShownTab(shared::MainTabs)), at(LastShownTab(shared::MiddleTabs)));
  EXPECT_LT(at(LastShownTab(shared::MiddleTabs)), at(shared::StepTabs.gadgets[9]));
  EXPECT_EQ(at(shared::CompanyNameField), at(LastShownTab(shared::StepTabs)) + 1);
  EXPECT_EQ(at(first), at(shared::CompanyNameField) + 1);
}

// On Step 3 the retrieve button, which stands right under the criteria, is reached after them and
// before anything of the rows below it (the totals' help, the estimate table).
TEST(TabOrder, StepThreeReachesTheRetrieveButtonBeforeTheRowsBelowIt) {
  for (Tool tool : shared::AnalysisTools) {
    SCOPED_TRACE(shared::KindOf(tool));
    driver::ProgramSession session;
    ASSERT_TRUE(session.started);
    OpenAnalysisStep(tool, 3);
    int retrieve = analysis::GadgetOf(tool, analysis::cells::kRetrieveButton);
    int rows = ui::ui_gadget_parent(ui::ui_gadget_parent(retrieve));
    int retrieveY = ui::ui_gadget_y(HolderIn(retrieve, rows));
    std::vector<int> stops = TabWalk();
    bool passed = false;
    for (int stop : stops) {
      passed = passed || stop == retrieve;
      int holder = HolderIn(stop, rows);
      if (!holder || stop == retrieve) continue;
      if (passed)
        EXPECT_GT(ui::ui_gadget_y(holder), retrieveY) << "gadget " << stop << " after it";
      else
        EXPECT_LT(ui::ui_gadget_y(holder), retrieveY) << "gadget " << stop << " before it";
    }
    EXPECT_TRUE(passed) << "Tab never reaches the retrieve button";
  }
}

}  // namespace
