// Notices: the label opens sideways about x = 500 to the design width, holds a second, closes
// about its middle line and is hidden again, whatever the window's scales; a screen reader hears
// it while it shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/analysis_cells.h"
#include "app/hover.h"
#include "incident/incident.h"
#include "incident/incident_cells.h"
#include "incident/incident_tables.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/notices.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/screen_reader.h"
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
    shared::ToolStates[shared::RecordKindIncident].noticeLabel = shared::CreateNoticeLabel();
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
  int label = shared::ToolStates[shared::RecordKindIncident].noticeLabel;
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

// A notice is heard while it shows, and its going before the pause that follows a deletion ends:
// the window answers a screen reader throughout the notice and that pause.
TEST(NoticeHeard, AsItShowsAndAsItGoes) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  constexpr int kIncident = shared::RecordKindIncident;
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
  driver::ScreenReader reader;
  driver::Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveAsNew]);
  ASSERT_EQ(driver::Text(incident::Gadget(incident::kUidHolder)), "1");
  ui::ui_script_message_answers({ui::kAnswerYes});
  driver::Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonDelete]);
  ui::ui_script_message_answers({});

  ASSERT_EQ(reader.answers.size(), 4u);
  const char* heard[] = {"New Incident Saved", "New Incident Saved", "Incident 1 deleted.",
                         "Incident 1 deleted."};
  for (size_t i = 0; i < reader.answers.size(); ++i) {
    const driver::ScreenReader::Answer& answer = reader.answers[i];
    SCOPED_TRACE(heard[i]);
    EXPECT_EQ(answer.aboutShowing, i % 2 == 0);
    EXPECT_EQ(answer.heard, heard[i]);
    if (answer.aboutShowing) {
      EXPECT_TRUE(answer.stillShowing);
    }
    // Within a tenth of a second, as the pauses count it: before the deletion's pause ends.
    EXPECT_LT(answer.pausedBefore, 100);
  }
}

// "NOT FOUND" after a record number that names no record is heard as a notice is: an alert that
// the program answers for while the field shows it, within a tenth of its second, and that goes
// when the field shows the number of the record on screen again.
TEST(NoticeHeard, ARecordNumberThatNamesNoRecordIsHeardWhileNotFoundShows) {
  for (int kind : {shared::RecordKindIncident, shared::RecordKindConcurrentGroups}) {
    SCOPED_TRACE(kind);
    driver::ProgramSession session;
    ASSERT_TRUE(session.started);
    driver::OpenNewRecord(kind);
    const bool incident = kind == shared::RecordKindIncident;
    int field = incident ? incident::Gadget(incident::kRecordNumber)
                         : analysis::GadgetOf(kind, analysis::cells::kAnalysisNumber);
    driver::Type(field, "7");
    driver::ScreenReader reader;
    driver::PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(driver::Text(field), incident ? "NEW INCIDENT" : "NEW ANALYSIS");
    ASSERT_EQ(reader.answers.size(), 2u);
    const driver::ScreenReader::Answer& shown = reader.answers[0];
    EXPECT_TRUE(shown.aboutShowing);
    EXPECT_EQ(shown.heard, "NOT FOUND");
    EXPECT_TRUE(shown.stillShowing);
    EXPECT_LT(shown.pausedBefore, 100);
    EXPECT_FALSE(reader.answers[1].aboutShowing);
    EXPECT_FALSE(reader.answers[1].stillShowing);
  }
}

// The other waits of a second or less (a record number that names no record, the rest on a help
// icon before its help shows, the retrieval's "Update" animation) answer a question put to the
// program as the wait begins (a screen reader's, or the window manager's) while they last, as
// notices do; what the person shows meanwhile stays on screen for the whole wait. The clock stands
// still but for the pauses, so that a wait lasts as long as the program asked however long the
// machine takes over the work between its pauses.
TEST(WaitsHeard, EveryWaitAnswersWhileItLasts) {
  ui::ui_set_fast_clock(2);
  struct ClockReset {
    ~ClockReset() {
      ui::ui_set_pause_observer(nullptr);
      ui::ui_set_fast_clock(1);
    }
  } reset;
  struct Wait {
    const char* what;
    std::function<void()> open;  // from the home page to where the wait is started
    std::function<void()> start;
    std::function<std::string()> seen;  // what a person sees while it lasts
    const char* expected;
  };
  auto incidentNew = [] {
    driver::Click(shared::HomeSectionTiles[2]);
    driver::Click(shared::ToolStates[shared::RecordKindIncident].homeTiles[shared::TileNew]);
  };
  auto numberField = [] { return incident::Gadget(incident::kRecordNumber); };
  auto firstShownIcon = [] {
    for (int i = 0; i < shared::HelpTextCount; ++i) {
      int icon = std::stoi(shared::HelpTextTable[i].icon);
      if (driver::Visible(icon)) return icon;
    }
    return 0;
  };
  constexpr shared::Tool kBeforeAfter = shared::Tool::BeforeAfter;
  const int* retrieval = shared::ToolStates[shared::KindOf(kBeforeAfter)].retrievalWidgets;
  const Wait waits[] = {
      {"a number that names no record",
       [&] {
         incidentNew();
         driver::Type(numberField(), "7");
       },
       [] { driver::PressKeyOnFocus(Qt::Key_Tab); }, [&] { return driver::Text(numberField()); },
       "NOT FOUND"},
      {"the rest on a help icon",
       [&] {
         incidentNew();
         driver::Click(shared::StepTabGadget(shared::Tool::Incident, 2));
       },
       [&] { driver::MoveMouseTo(firstShownIcon()); },
       [] { return std::string(app::HelpPopupShown == 1 ? "help" : "no help yet"); },
       "no help yet"},
      {"the retrieval's update",
       [&] {
         driver::Click(shared::HomeSectionTiles[3]);
         driver::Click(shared::OptionTileGadget(kBeforeAfter));
         driver::Click(shared::ToolStates[shared::KindOf(kBeforeAfter)].homeTiles[shared::TileNew]);
         driver::Click(shared::StepTabGadget(kBeforeAfter, 3));
         // The note a loaded analysis shows over its retrieval.
         ui::ui_set_gadget_hidden(retrieval[1], 0);
         ui::ui_set_gadget_disabled(retrieval[0], 1);
       },
       [&] { driver::Click(retrieval[2]); },
       [&] { return std::string(driver::Visible(retrieval[1]) ? "note" : "no note"); }, "no note"},
  };
  for (const Wait& wait : waits) {
    SCOPED_TRACE(wait.what);
    driver::ProgramSession session;
    ASSERT_TRUE(session.started);
    wait.open();
    bool asked = false;
    int64_t askedAt = 0, answeredAfter = -1;
    std::string seen;
    ui::ui_set_pause_observer([&](int64_t) {
      // A loaded machine: time goes by between the pauses besides the pauses themselves.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (asked) return;
      asked = true;
      askedAt = ui::ui_paused_ms();
      QMetaObject::invokeMethod(
          qApp,
          [&] {
            answeredAfter = ui::ui_paused_ms() - askedAt;
            seen = wait.seen();
          },
          Qt::QueuedConnection);
    });
    int64_t paused = ui::ui_paused_ms();
    wait.start();
    ui::ui_set_pause_observer(nullptr);
    EXPECT_GE(ui::ui_paused_ms() - paused, 450);  // it still waits
    ASSERT_TRUE(asked);
    EXPECT_GE(answeredAfter, 0);
    EXPECT_LT(answeredAfter, 100);
    EXPECT_EQ(seen, wait.expected);
  }
}

}  // namespace
