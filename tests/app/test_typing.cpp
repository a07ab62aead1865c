// Keys and clicks land where a person meant them: a click after Tab, keys that arrive behind a
// click before the program has handled it, the editing commands of number fields, Return moving
// on from every kind of field past the help icons, and keys that never leave the focused control
// out of view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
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

constexpr int kIncident = shared::RecordKindIncident;
constexpr int kBeforeAfter = shared::RecordKindBeforeAfter;
constexpr int kConcurrent = shared::RecordKindConcurrentGroups;
constexpr int kPotential = shared::RecordKindPotentialIntervention;

using driver::Click;
using driver::Text;

QWidget* Widget(int gadget) {
  return static_cast<QWidget*>(ui::ui_gadget_handle(gadget));
}

int Incident(incident::IncidentCell cell) {
  return incident::Gadget(cell);
}

// A key pressed on whatever has the focus; the loop runs after it unless told to wait.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool pump = true) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = Widget(0)->window();
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  if (pump) driver::Pump();
}

// A new record of the tool, on its Step 1.
void OpenNewRecord(int kind) {
  Click(shared::MainTabs.gadgets[4]);
  if (kind == kIncident) {
    Click(shared::HomeSectionTiles[2]);
    Click(shared::MiddleTabs.gadgets[9]);
  } else {
    Click(shared::HomeSectionTiles[3]);
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
    Click(shared::StepTabs.gadgets[9]);
  }
  Click(shared::HomeTiles[kind][shared::TileNew]);
}

void OpenStep(int kind, int step) {
  Click(shared::StepTabGadget(shared::ToolOfKind(kind), step));
}

class TypingTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers(std::vector<int>(20, ui::kAnswerNo));
  }
  void TearDown() override { ui::ui_script_message_answers({}); }
};

// ---- Editing commands in number fields ----------------------------------------------------------

// Select all, undo, redo, copy, cut and paste work in a number field as in any field; a letter,
// with Ctrl or without, still never goes in.
TEST_F(TypingTest, NumberFieldsTakeTheEditingCommandsButNoLetter) {
  OpenNewRecord(kIncident);
  OpenStep(kIncident, 2);
  int field = Incident(incident::kFirstAidTime.hours);
  driver::ClickAt(field, 3, Widget(field)->height() / 2);
  Key(Qt::Key_End);  // the caret after the "0"
  Key(Qt::Key_A, Qt::ControlModifier);
  for (int key : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) Key(key);
  EXPECT_EQ(Text(field), "123");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(field), "0");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Text(field), "123");
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Text(field), "123");

  QApplication::clipboard()->setText("kept");
  ui::ui_set_edit_selection(field, 1, 3);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "23");
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Text(field), "1");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(field), "123");
  // Ctrl with a letter that is no command, and the letters themselves.
  for (Qt::Key key : {Qt::Key_B, Qt::Key_K, Qt::Key_U, Qt::Key_H, Qt::Key_D}) {
    ui::ui_set_edit_selection(field, 1, 1);
    Key(key, Qt::ControlModifier);
    Key(key);
    EXPECT_EQ(Text(field), "123") << QKeySequence(key).toString().toStdString();
  }
}

}  // namespace
