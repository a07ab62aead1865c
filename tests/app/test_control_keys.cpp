// The keys of single controls as a person uses them without the mouse: Return on the help F1
// opened, on the occupational-group selector and in a date picker's calendar; Space on a list of
// saved records or examples that has just got the focus. Keys go where the window system sends
// them: to an open pop-up's own control, else to the control with the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "app/hover.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using shared::Tool;

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::activePopupWidget();
  if (target && target->focusWidget()) target = target->focusWidget();
  if (!target) target = QApplication::focusWidget();
  if (!target) target = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  driver::Pump();
}

// Where Return should take the focus from a field: the next control in the Tab order (or the one
// before it) that is not a help icon.
int NextFieldAfter(int gadget, bool backwards = false) {
  for (int stop : ui::ui_tab_stops_after(gadget, backwards ? 1 : 0))
    if (!shared::HelpEntryOf(stop)) return stop;
  return -1;
}

void OpenStartPage(Tool tool) {
  driver::OpenNewRecord(shared::KindOf(tool));
  Click(shared::StepTabGadget(tool, shared::StartPageStep));
}

class ControlKeys : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers(std::vector<int>(20, ui::kAnswerNo));
  }
  void TearDown() override { ui::ui_script_message_answers({}); }
};

// Return leaves a field whose help F1 opened as it leaves any field, and the help goes with it,
// as it goes with Escape and Tab.
TEST_F(ControlKeys, ReturnClosesTheHelpOfF1AndMovesOn) {
  driver::OpenNewRecord(shared::RecordKindIncident);
  Click(shared::StepTabGadget(Tool::Incident, 2));
  int hours = incident::Gadget(incident::kFirstAidTime.hours);
  for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
    driver::Focus(hours);
    Key(Qt::Key_F1);
    ASSERT_EQ(app::HelpPopupShown, 1);
    // The offscreen platform makes the pop-up the active window, which a desktop does not: the
    // keyboard stays with the main window.
    QApplication::setActiveWindow(static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow)));
    driver::Pump();
    ASSERT_EQ(QApplication::focusWidget(), ui::ui_gadget_handle(hours));
    Key(Qt::Key_Return, modifiers);
    EXPECT_EQ(app::HelpPopupShown, 0);
    EXPECT_FALSE(driver::Visible(shared::HelpPopupPanel));
    EXPECT_EQ(ui::ui_focused_gadget(), NextFieldAfter(hours, modifiers == Qt::ShiftModifier));
  }
}

// The group selector moves on with Return and back with Shift+Return, as every field does, while
// its arrow keys still step the groups.
TEST_F(ControlKeys, TheGroupSelectorMovesOnByReturnAndBackByShiftReturn) {
  for (Tool tool : shared::AnalysisTools) {
    SCOPED_TRACE(shared::KindOf(tool));
    driver::OpenNewRecord(shared::KindOf(tool));
    Click(shared::StepTabGadget(tool, 2));
    int number = analysis::GadgetOf(tool, analysis::cells::kGroupNumber);
    int selector = 0;
    for (int n = number + 1; n < number + 10 && !selector; ++n)
      if (ui::ui_gadget_type_code(n) == ui::kTypeUpDown) selector = n;
    ASSERT_NE(selector, 0);
    driver::Focus(selector);
    Key(Qt::Key_Right);
    EXPECT_EQ(driver::Text(number), "2");
    ASSERT_EQ(ui::ui_focused_gadget(), selector);
    Key(Qt::Key_Return);
    EXPECT_EQ(ui::ui_focused_gadget(), NextFieldAfter(selector));
    driver::Focus(selector);
    Key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(ui::ui_focused_gadget(), NextFieldAfter(selector, true));
    EXPECT_EQ(driver::Text(number), "2");
  }
}

// A list of examples or saved records that has just got the focus, from its tile or by Tab, has its
// first row as its current row: Space opens that record, as it opens the row the arrow keys reach.
TEST_F(ControlKeys, SpaceOpensTheFirstRowOfAListThatHasJustGotTheFocus) {
  for (Tool tool : shared::AllTools) {
    int kind = shared::KindOf(tool);
    SCOPED_TRACE(kind);
    const shared::ToolState& state = shared::ToolStates[kind];
    for (bool byTab : {false, true}) {
      OpenStartPage(tool);
      driver::Focus(state.homeTiles[shared::TileExample]);
      Key(Qt::Key_Return);
      ASSERT_EQ(ui::ui_focused_gadget(), state.exampleList);
      if (byTab) {  // away and back again
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_NE(ui::ui_focused_gadget(), state.exampleList);
        Key(Qt::Key_Tab);
        ASSERT_EQ(ui::ui_focused_gadget(), state.exampleList);
      }
      Key(Qt::Key_Space);
      EXPECT_EQ(shared::PageCode, driver::ToolStepPage(tool, 1).Code()) << "by Tab " << byTab;
    }
  }
  // A saved record: the incident saved, then its list opened from its tile by the keyboard.
  const shared::ToolState& incident = shared::ToolStates[shared::RecordKindIncident];
  driver::OpenNewRecord(shared::RecordKindIncident);
  Click(incident.stepBarButtons[shared::StepButtonSaveAsNew]);
  OpenStartPage(Tool::Incident);
  driver::Focus(incident.homeTiles[shared::TilePast]);
  Key(Qt::Key_Space);
  ASSERT_EQ(ui::ui_focused_gadget(), incident.savedRecordList);
  Key(Qt::Key_Space);
  EXPECT_EQ(shared::PageCode, driver::ToolStepPage(Tool::Incident, 1).Code());
  EXPECT_EQ(driver::Text(incident::Gadget(incident::kUidHolder)), "1");
}

QDate DateOf(int picker) {
  int y = 0, m = 0, d = 0;
  ui::ui_date_picker_date(picker, &y, &m, &d);
  return QDate(y, m, d);
}

// F4 and Alt+Down open a date picker's calendar as its arrow does: the arrow keys move through
// the days, Return picks the day and the picker keeps the focus; Escape closes it and keeps the
// date.
TEST_F(ControlKeys, TheCalendarOfTheKeysMovesByTheArrowsAndReturnPicks) {
  driver::OpenNewRecord(shared::RecordKindIncident);
  int incidentDate = incident::Gadget(incident::kIncidentDate);
  driver::OpenNewRecord(shared::RecordKindConcurrentGroups);
  Click(shared::StepTabGadget(Tool::ConcurrentGroups, 3));
  int retrievalStart = analysis::GadgetOf(
      Tool::ConcurrentGroups, analysis::cells::kRetrievalStart[analysis::cells::kFirstColumn]);
  struct Case {
    const char* what;
    Tool tool;
    int step;
    int picker;
  };
  const Case cases[] = {{"incident date", Tool::Incident, 1, incidentDate},
                        {"retrieval start", Tool::ConcurrentGroups, 3, retrievalStart}};
  for (const Case& c : cases) {
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::AltModifier}) {
      const int opener = modifiers == Qt::AltModifier ? Qt::Key_Down : Qt::Key_F4;
      SCOPED_TRACE(std::string(c.what) + (opener == Qt::Key_F4 ? ", F4" : ", Alt+Down"));
      Click(shared::StepTabGadget(c.tool, c.step));
      ui::ui_set_date_picker_date(c.picker, 2010, 3, 5);
      driver::Focus(c.picker);
      Key(opener, modifiers);
      ASSERT_NE(QApplication::activePopupWidget(), nullptr);
      EXPECT_EQ(DateOf(c.picker), QDate(2010, 3, 5));  // opening moves no part of the date
      Key(Qt::Key_Right);
      Key(Qt::Key_Right);
      Key(Qt::Key_Down);
      Key(Qt::Key_Return);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_EQ(DateOf(c.picker), QDate(2010, 3, 14));
      EXPECT_EQ(ui::ui_focused_gadget(), c.picker);
      Key(opener, modifiers);
      ASSERT_NE(QApplication::activePopupWidget(), nullptr);
      Key(Qt::Key_Escape);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_EQ(DateOf(c.picker), QDate(2010, 3, 14));
      EXPECT_EQ(ui::ui_focused_gadget(), c.picker);
    }
  }
}

}  // namespace
