// Controls with behaviour of their own: type-ahead in the name combo boxes, the multi-line entry
// fields, the next-step button's Return key, and the all-values row of the criteria lists.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>
#include <functional>
#include <string>

#include "incident/incident_cells.h"
#include "shared/field_behaviours.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::Text;

constexpr int kIncident = shared::RecordKindIncident;

QWidget* W(int gadget) {
  return static_cast<QWidget*>(ui::ui_gadget_handle(gadget));
}

class FieldBehavioursTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override {
    ASSERT_TRUE(session.started);
    Click(shared::HomeSectionTiles[2]);
    Click(shared::MiddleTabs.gadgets[8]);  // Step 1
    ASSERT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 1).Code());
  }
  static void TypeKeys(int gadget, const std::string& keys) {
    for (char c : keys) {
      QTest::keyClicks(QApplication::focusWidget(), QString(QChar(c)));
      driver::Pump();
    }
    (void)gadget;
  }
  static std::string Selected(int gadget) {
    int start = 0, end = 0;
    ui::ui_edit_selection(gadget, &start, &end);
    return Text(gadget).substr(start, end - start);
  }
};

TEST_F(FieldBehavioursTest, TypeAheadCompletesANameOnceOnlyOneItemFits) {
  int combo = incident::Gadget(incident::kOccupation);  // occupation
  for (const char* name : {"Packing", "Painting", "Shipping"}) ui::ui_add_item(combo, -1, name);
  struct Case {
    const char* typed;
    const char* text;
    const char* selected;
  };
  for (Case c : {Case{"s", "shipping", "hipping"}, Case{"S", "Shipping", "hipping"},
                 Case{"p", "p", ""}, Case{"pa", "pa", ""}, Case{"pac", "packing", "king"}}) {
    SCOPED_TRACE(c.typed);
    driver::Focus(combo);
    ui::ui_set_gadget_text(combo, "");
    TypeKeys(combo, c.typed);
    EXPECT_EQ(Text(combo), c.text);
    EXPECT_EQ(Selected(combo), c.selected);
  }
  // The caret anywhere but at the end of the text never completes.
  ui::ui_set_gadget_text(combo, "xx");
  ui::ui_set_edit_selection(combo, 0, 0);
  TypeKeys(combo, "s");
  EXPECT_EQ(Text(combo), "sxx");
  EXPECT_EQ(ui::ui_gadget_state(combo), -1);  // the text changes, never the chosen item
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
}

TEST_F(FieldBehavioursTest, TheDescriptionSelectsAllOnTabButNotOnAClickAndReturnMovesOn) {
  int editor = incident::Gadget(incident::kIncidentDescription);
  ui::ui_set_gadget_text(editor, "a slip on the stairs");
  // Into the field by the keyboard from the list above it (past its help icon): everything is
  // selected.
  ui::ui_set_focus(incident::Gadget(incident::kIncidentCause.list));
  driver::Pump();
  for (int presses = 0; presses < 3 && ui::ui_focused_gadget() != editor; ++presses) {
    ui::ui_tab_focus(0);
    driver::Pump();
  }
  ASSERT_EQ(ui::ui_focused_gadget(), editor);
  int start = 0, end = 0;
  ui::ui_edit_selection(editor, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 20);
  // Return moves on and types no line break.
  driver::PressKey(editor, Qt::Key_Return);
  EXPECT_NE(ui::ui_focused_gadget(), editor);
  EXPECT_EQ(Text(editor), "a slip on the stairs");
  // Leaving the field drops the selection; a click places the caret without selecting.
  ui::ui_edit_selection(editor, &start, &end);
  EXPECT_EQ(start, end);
  QTest::mouseClick(static_cast<QAbstractScrollArea*>(W(editor))->viewport(), Qt::LeftButton,
                    Qt::NoModifier, QPoint(30, 8));
  driver::Pump();
  ASSERT_EQ(ui::ui_focused_gadget(), editor);
  ui::ui_edit_selection(editor, &start, &end);
  EXPECT_EQ(start, end);
  EXPECT_EQ(shared::EntryFocusState, 5);  // released in the field
}

TEST_F(FieldBehavioursTest, AFieldBelowTheVisiblePartOfItsScrollAreaIsBroughtIntoView) {
  int area =
      ui::ui_gadget_parent(ui::ui_gadget_parent(incident::Gadget(incident::kBargainingUnit)));
  ASSERT_EQ(ui::ui_gadget_type_code(area), ui::kTypeScrollArea);
  ui::ui_set_gadget_attribute(area, ui::kAttrScrollY, 0);
  int field = incident::Gadget(incident::kBargainingUnit);
  ui::Rect areaRect = ui::ui_gadget_screen_rect(area);
  ui::Rect fieldRect = ui::ui_gadget_screen_rect(field);
  int below = fieldRect.y + fieldRect.height - (areaRect.y + areaRect.height);
  shared::ScrollGadgetIntoView(field);
  if (below > 0) {
    EXPECT_EQ(ui::ui_gadget_attribute(area, ui::kAttrScrollY), below + 15);
  } else {
    EXPECT_EQ(ui::ui_gadget_attribute(area, ui::kAttrScrollY), 0);  // already in view
  }
  int shown = ui::ui_gadget_attribute(area, ui::kAttrScrollY);
  shared::ScrollGadgetIntoView(incident::Gadget(incident::kAlternateReference));
  EXPECT_EQ(ui::ui_gadget_attribute(area, ui::kAttrScrollY), shown);
}

TEST_F(FieldBehavioursTest, ReturnOnTheNextStepButtonClicksItOnce) {
  int next = shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonNext];
  driver::Focus(next);
  ASSERT_EQ(ui::ui_focused_gadget(), next);
  QTest::keyPress(W(next), Qt::Key_Return);
  QTest::keyPress(W(next), Qt::Key_Return, Qt::NoModifier, -1);  // held: a repeat
  driver::Pump();
  EXPECT_EQ(shared::ImageButtonEnterDown, 1);
  QTest::keyRelease(W(next), Qt::Key_Return);
  driver::Pump();
  EXPECT_EQ(shared::ImageButtonEnterDown, 0);
  EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 2).Code());
}

// Return goes down on NEXT STEP and Tab takes the focus away before it comes up: the press is
// given up with the focus, so the button is not left pressed, and the Return that comes up once
// Shift+Tab has brought the focus back steps nowhere. A fresh Return steps on.
TEST_F(FieldBehavioursTest, ReturnHeldWhileTheFocusLeavesNextStepDoesNotPressIt) {
  int next = shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonNext];
  const std::string stepOne = driver::ToolStepPage(shared::Tool::Incident, 1).Code();
  driver::Focus(next);
  ASSERT_EQ(ui::ui_focused_gadget(), next);
  QTest::keyPress(W(next), Qt::Key_Return);
  driver::Pump();
  driver::PressKeyOnFocus(Qt::Key_Tab);
  ASSERT_NE(ui::ui_focused_gadget(), next);
  EXPECT_FALSE(static_cast<QAbstractButton*>(W(next))->isDown());
  driver::PressKeyOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(ui::ui_focused_gadget(), next);
  QTest::keyRelease(W(next), Qt::Key_Return);
  driver::Pump();
  EXPECT_EQ(shared::PageCode, stepOne);
  EXPECT_FALSE(static_cast<QAbstractButton*>(W(next))->isDown());
  QTest::keyClick(W(next), Qt::Key_Return);
  driver::Pump();
  EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 2).Code());
}

// As the window system delivers it: Return goes down on NEXT STEP, the focus goes away before it
// comes up (Tab moves it on, or another window takes the keyboard), and Return comes up where the
// keyboard now is. Once the focus is back on NEXT STEP, the next whole Return steps on, as every
// Return does; no keypress is lost to the one given up.
TEST_F(FieldBehavioursTest, AReturnWhoseKeyUpWentElsewhereLeavesTheNextReturnWhole) {
  int next = shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonNext];
  auto* window = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
  QWidget other;
  other.resize(200, 100);
  auto tabAway = [&] {
    driver::PressKeyOnFocus(Qt::Key_Tab);
    return QApplication::focusWidget();
  };
  auto tabBack = [&] { driver::PressKeyOnFocus(Qt::Key_Tab, Qt::ShiftModifier); };
  auto windowAway = [&] {
    other.show();
    other.activateWindow();
    driver::Pump();
    return static_cast<QWidget*>(&other);
  };
  auto windowBack = [&] {
    other.hide();
    window->activateWindow();
    driver::Pump();
  };
  struct Way {
    const char* name;
    std::function<QWidget*()> away;
    std::function<void()> back;
  };
  for (const Way& way :
       {Way{"Tab", tabAway, tabBack}, Way{"another window", windowAway, windowBack}}) {
    SCOPED_TRACE(way.name);
    Click(shared::StepTabGadget(shared::Tool::Incident, 1));
    const std::string stepOne = shared::PageCode;
    driver::Focus(next);
    ASSERT_EQ(ui::ui_focused_gadget(), next);
    QTest::keyPress(W(next), Qt::Key_Return);
    driver::Pump();
    QWidget* keyboard = way.away();
    ASSERT_NE(ui::ui_focused_gadget(), next);
    QTest::keyRelease(keyboard, Qt::Key_Return);
    driver::Pump();
    way.back();
    ASSERT_EQ(ui::ui_focused_gadget(), next);
    EXPECT_EQ(shared::PageCode, stepOne);
    QTest::keyClick(W(next), Qt::Key_Return);
    driver::Pump();
    EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 2).Code());
  }
}

TEST_F(FieldBehavioursTest, TheAllValuesRowAndTheOtherRowsExcludeEachOther) {
  ui::ui_push_parent(shared::ToolStates[shared::RecordKindIncident].stepPages[0]);
  int list = ui::ui_create_list_box(-1, 10, 10, 200, 120, ui::kListMultiSelect);
  ui::ui_pop_parent();
  for (const char* item : {"ALL TYPES", "one", "two", "three"}) ui::ui_add_item(list, -1, item);
  shared::AttachExclusiveAllList(list);
  shared::AttachExclusiveAllList(list);  // twice: still one rule, no loop
  auto clickRow = [&](int row) { driver::ClickListRow(list, row); };
  auto selected = [&] {
    std::string rows;
    for (int i = 0; i < 4; ++i) rows += ui::ui_item_state(list, i) ? '1' : '0';
    return rows;
  };
  clickRow(1);
  clickRow(2);
  EXPECT_EQ(selected(), "0110");
  clickRow(0);
  EXPECT_EQ(selected(), "1000");
  clickRow(3);
  EXPECT_EQ(selected(), "0001");
  clickRow(3);  // deselecting changes nothing else
  EXPECT_EQ(selected(), "0000");
}

}  // namespace
