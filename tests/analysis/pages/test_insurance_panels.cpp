// The potential intervention tool's Step 7: whichever experience-rating panel a record shows, the
// results panel starts at its bottom edge, after every way of putting a record on screen (from
// the saved list, by its number, the worked example) and whichever panel was shown before.
#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_cells.h"
#include "analysis/pages/analysis_tables.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;
using analysis::CellName;

using driver::Click;
using driver::Visible;

constexpr int kind = shared::RecordKindPotentialIntervention;
constexpr int kCer = 0, kMrp = 1;

class InsurancePanelsTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  const int* panels = analysis::AnalysisPageStates[kind].experienceRatingPanels;

  void SetUp() override {
    ASSERT_TRUE(session.started);
    Click(shared::HomeSectionTiles[3]);
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  }
  static int Cell(CellName cell) { return analysis::GadgetOf(kind, cell); }
  static int Combo() { return Cell(kExperienceRatingProgram); }
  static void StartPage() { Click(shared::StepTabs.gadgets[9]); }
  static void GoToStep(int step) { Click(shared::StepTabGadget(shared::ToolOfKind(kind), step)); }
  static void NewRecord() {
    StartPage();
    Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
  }
  static void ChoosePanel(int panel) {
    GoToStep(7);
    driver::ChooseComboItem(Combo(), panel);
  }
  // A new analysis on the given panel, saved as the next record number.
  static void SaveRecordOn(int panel) {
    NewRecord();
    driver::Type(Cell(kInterventionName), panel == kCer ? "Rated by CER" : "Rated by MRP");
    ChoosePanel(panel);
    Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonSaveCurrent]);
  }
  // What a person would leave on screen before the load: a new analysis showing `panel`.
  static void ShowBefore(int panel) {
    NewRecord();
    ChoosePanel(panel);
    ui::ui_script_message_answers({ui::kAnswerNo});  // the choice is a change: not kept
  }
  void ExpectResultsUnder(int panel) {
    GoToStep(7);
    EXPECT_EQ(ui::ui_gadget_state(Combo()), panel);
    EXPECT_EQ(Visible(panels[kCer]), panel == kCer);
    EXPECT_EQ(Visible(panels[kMrp]), panel == kMrp);
    EXPECT_TRUE(Visible(panels[2]));
    EXPECT_EQ(ui::ui_gadget_y(panels[2]),
              ui::ui_gadget_y(panels[panel]) + ui::ui_gadget_height(panels[panel]));
    EXPECT_EQ(ui::ui_gadget_x(panels[2]), 0);
  }
};

TEST_F(InsurancePanelsTest, ResultsFollowTheShownPanelAfterEveryLoad) {
  SaveRecordOn(kCer);  // record 1
  SaveRecordOn(kMrp);  // record 2
  int height = ui::ui_gadget_height(panels[2]);
  for (int before : {kCer, kMrp}) {
    for (int stored : {kCer, kMrp}) {
      const int uid = stored == kCer ? 1 : 2;
      SCOPED_TRACE("shown before " + std::to_string(before) + ", record " + std::to_string(uid));
      {
        SCOPED_TRACE("from the list");
        ShowBefore(before);
        StartPage();
        Click(shared::ToolStates[kind].homeTiles[shared::TilePast]);
        for (int row = 0; row < ui::ui_item_count(shared::ToolStates[kind].savedRecordList); ++row)
          if (ui::ui_item_user_value(shared::ToolStates[kind].savedRecordList, row) == uid)
            driver::ClickListRow(shared::ToolStates[kind].savedRecordList, row);
        ASSERT_EQ(driver::Text(Cell(kRecordHolder)), std::to_string(uid));
        ExpectResultsUnder(stored);
      }
      {
        SCOPED_TRACE("by its number");
        ShowBefore(before);
        GoToStep(1);
        driver::Type(Cell(kAnalysisNumber), std::to_string(uid));
        driver::PressKey(Cell(kAnalysisNumber), Qt::Key_Tab);
        ASSERT_EQ(driver::Text(Cell(kRecordHolder)), std::to_string(uid));
        ExpectResultsUnder(stored);
      }
    }
    SCOPED_TRACE("the worked example, shown before " + std::to_string(before));
    ShowBefore(before);
    StartPage();
    Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
    driver::ClickListRow(shared::ToolStates[kind].exampleList, 0);
    ASSERT_EQ(driver::Text(Cell(kRecordHolder)), "\n");
    ExpectResultsUnder(kCer);  // the example keeps the choice of the new record under it
  }
  EXPECT_EQ(ui::ui_gadget_height(panels[2]), height);
}

}  // namespace
