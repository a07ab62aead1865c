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
using driver::OpenNewRecord;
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

// ---- The first click into a field ---------------------------------------------------------------

bool IsNumberField(int gadget) {
  ui::Colour back = ui::ui_gadget_color(gadget, ui::kColourBack);
  return ui::ui_gadget_type_code(gadget) == ui::kTypeEditField &&
         (back == shared::NumericFieldColour || back == shared::RequiredFieldColour);
}

// The first number field of the page on screen, from the control that has the focus on.
int FirstNumberField() {
  std::vector<int> stops = ui::ui_tab_stops_after(ui::ui_focused_gadget(), 0);
  stops.insert(stops.begin(), ui::ui_focused_gadget());
  for (int stop : stops)
    if (IsNumberField(stop)) return stop;
  return -1;
}

// A step's first number field reached by Tab or Shift+Tab takes its first click as a field without
// the focus does: its whole "0" is selected, and "5" typed then gives "5", not "50". Every step of
// every tool that has such a field, from both sides.
TEST_F(TypingTest, AClickAfterTabOrShiftTabSelectsTheWholeField) {
  int pages = 0;
  for (int kind : {kIncident, kBeforeAfter, kConcurrent, kPotential}) {
    OpenNewRecord(kind);
    for (int step = 1; step <= 8; ++step) {
      OpenStep(kind, step);
      int field = FirstNumberField();
      if (field < 0) continue;
      ++pages;
      for (bool backwards : {false, true}) {
        SCOPED_TRACE("tool " + std::to_string(kind) + ", step " + std::to_string(step) +
                     (backwards ? ", by Shift+Tab" : ", by Tab"));
        ui::ui_set_gadget_text(field, "0");
        driver::Focus(ui::ui_tab_stops_after(field, backwards ? 0 : 1).front());
        Key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_EQ(ui::ui_focused_gadget(), field);
        driver::ClickAt(field, 3, Widget(field)->height() / 2);
        Key(Qt::Key_5);
        EXPECT_EQ(Text(field), "5");
        // Once entered, a click puts the caret where it falls.
        driver::ClickAt(field, 3, Widget(field)->height() / 2);
        Key(Qt::Key_1);
        EXPECT_EQ(Text(field), "15");
      }
    }
  }
  EXPECT_GE(pages, 16);
}

// ---- Keys that arrive before the loop has handled a click ---------------------------------------

// On a busy machine a click and the keys typed after it reach the program together. The keys
// still come after what the click did: its whole-text selection (so they replace the field's text),
// the placeholder of the workplace name cleared, or the step a button opened.
TEST_F(TypingTest, KeysThatArriveWithAClickLandAfterIt) {
  OpenNewRecord(kIncident);
  int reference = Incident(incident::kAlternateReference);
  int workplace = shared::CompanyNameField;
  ui::ui_set_gadget_text(reference, "old text");
  // Click and keys sent to the widgets before the loop runs, as the window system delivers them
  // in one go after a pause.
  auto clickThenType = [](int gadget, const char* keys) {
    QWidget* widget = Widget(gadget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, widget->height() / 2));
    QTest::keyClicks(QApplication::focusWidget(), keys);
    driver::Pump();
  };
  clickThenType(reference, "k14x10x1x176551");
  EXPECT_EQ(Text(reference), "k14x10x1x176551");
  clickThenType(workplace, "race-A");
  EXPECT_EQ(Text(workplace), "race-A");

  OpenStep(kIncident, 2);
  int hours = Incident(incident::kFirstAidTime.hours);
  int rate = Incident(incident::kFirstAidTime.rate);
  clickThenType(rate, "44.18");
  EXPECT_EQ(Text(rate), "44.18");
  // Tab into a field, click it and type, all before the loop runs.
  ui::ui_set_gadget_text(hours, "18");
  driver::Focus(rate);
  Key(Qt::Key_Tab, Qt::ShiftModifier, false);
  clickThenType(hours, "4");
  EXPECT_EQ(Text(hours), "4");
  // The next step's button clicked and its first field typed into at once.
  clickThenType(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonNext], "7");
  EXPECT_EQ(Text(Incident(incident::kInvestigationTime.hours)), "7");
}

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

// ---- Return -------------------------------------------------------------------------------------

bool IsHelpIcon(int gadget) {
  return shared::HelpEntryOf(gadget) != nullptr;
}

// Where Return should take the focus from a field: the next control in the Tab order that is not
// a help icon.
int NextFieldAfter(int gadget, bool backwards = false) {
  for (int stop : ui::ui_tab_stops_after(gadget, backwards ? 1 : 0))
    if (!IsHelpIcon(stop)) return stop;
  return -1;
}

// Return moves on from every field of incident Step 1 (one-line and multi-line fields, the date
// picker, the seven combo boxes) as Tab does, Shift+Return back, but passes by the help icons
// that Tab visits.
TEST_F(TypingTest, ReturnMovesOnFromEveryKindOfFieldPastItsHelpIcon) {
  OpenNewRecord(kIncident);
  OpenStep(kIncident, 1);
  std::vector<int> counts(32, 0);
  for (int field : ui::ui_tab_stops_after(-1, 0)) {
    int type = ui::ui_gadget_type_code(field);
    bool multiLine = type == ui::kTypeRichEdit && ui::ui_gadget_hook(field);
    if (type != ui::kTypeEditField && type != ui::kTypeComboBox && type != ui::kTypeDatePicker &&
        !multiLine)
      continue;
    ++counts[type];
    SCOPED_TRACE("gadget " + std::to_string(field) + " of type " + std::to_string(type));
    std::vector<int> tabs = ui::ui_tab_stops_after(field, 0);
    std::string text = Text(field);
    driver::Focus(field);
    Key(Qt::Key_Return);
    EXPECT_EQ(ui::ui_focused_gadget(), NextFieldAfter(field));
    EXPECT_EQ(Text(field), text);
    if (!multiLine) {  // a multi-line field moves on with or without Shift
      driver::Focus(field);
      Key(Qt::Key_Return, Qt::ShiftModifier);
      EXPECT_EQ(ui::ui_focused_gadget(), NextFieldAfter(field, true));
    }
    driver::Focus(field);
    Key(Qt::Key_Tab);
    EXPECT_EQ(ui::ui_focused_gadget(), tabs.front());
  }
  EXPECT_EQ(counts[ui::kTypeComboBox], 7);
  EXPECT_EQ(counts[ui::kTypeDatePicker], 1);
  EXPECT_GE(counts[ui::kTypeRichEdit], 1);
  EXPECT_GE(counts[ui::kTypeEditField], 2);
}

// With its list or calendar open, a combo box or date picker takes the Return there: it picks, and
// the focus stays.
TEST_F(TypingTest, ReturnPicksInAnOpenListAndStays) {
  OpenNewRecord(kIncident);
  OpenStep(kIncident, 1);
  // An open drop-down list takes the Return: it picks the item and the combo keeps the focus.
  int combo = Incident(incident::kIncidentType.list);
  driver::Focus(combo);
  Key(Qt::Key_F4);
  QWidget* list = QApplication::activePopupWidget();
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Down);
  QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Return);
  driver::Pump();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(ui::ui_focused_gadget(), combo);
  EXPECT_EQ(ui::ui_gadget_state(combo), 1);

  int picker = Incident(incident::kIncidentDate);
  driver::PickFromCalendar(picker, 2011, 3, 4);
  EXPECT_EQ(ui::ui_focused_gadget(), picker);
  int y = 0, m = 0, d = 0;
  ui::ui_date_picker_date(picker, &y, &m, &d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20110304);
}

// Return, Return from a field with a help icon goes field to field through a whole step, as Tab
// would without the icons; the text typed stays.
TEST_F(TypingTest, ReturnAfterReturnWalksTheFieldsAndNeverOpensHelp) {
  OpenNewRecord(kIncident);
  OpenStep(kIncident, 2);
  int first = ui::ui_focused_gadget();
  ASSERT_EQ(first, Incident(incident::kFirstAidTime.hours));
  ASSERT_TRUE(
      IsHelpIcon(ui::ui_tab_stops_after(Incident(incident::kFirstAidTime.rate), 0).front()));
  int last = Incident(incident::kOtherImmediateCosts.cost);
  int visited = 0;
  for (int field = first; field != last && visited < 60; ++visited) {
    int next = NextFieldAfter(field);
    Key(Qt::Key_Return);
    ASSERT_EQ(ui::ui_focused_gadget(), next) << "after gadget " << field;
    EXPECT_FALSE(app::HelpPopupShown == 1 && ui::ui_gadget_visible(shared::HelpPopupPanel));
    field = next;
  }
  EXPECT_GE(visited, 10);
}

// ---- Keys keep the focused control in view ------------------------------------------------------

int ScrollAreaOf(int gadget) {
  for (int parent = ui::ui_gadget_parent(gadget); parent > 0; parent = ui::ui_gadget_parent(parent))
    if (ui::ui_gadget_type_code(parent) == ui::kTypeScrollArea) return parent;
  return 0;
}

bool InView(int gadget) {
  ui::Rect control = ui::ui_gadget_screen_rect(gadget);
  ui::Rect area = ui::ui_gadget_screen_rect(ScrollAreaOf(gadget));
  return control.y >= area.y && control.y + control.height <= area.y + area.height;
}

// Page Down, Page Up, Home and End on the focused group selector of Step 2 (and on a field of a
// long step) never scroll it out of sight.
TEST_F(TypingTest, PageKeysNeverScrollTheFocusedControlOutOfView) {
  for (int kind : {kBeforeAfter, kConcurrent, kPotential}) {
    SCOPED_TRACE("tool " + std::to_string(kind));
    OpenNewRecord(kind);
    OpenStep(kind, 2);
    int number = analysis::GadgetOf(kind, analysis::cells::kGroupNumber);
    int updown = 0;
    for (int n = number + 1; n < number + 10 && !updown; ++n)
      if (ui::ui_gadget_type_code(n) == ui::kTypeUpDown) updown = n;
    ASSERT_NE(updown, 0);
    ASSERT_NE(ScrollAreaOf(updown), 0);
    driver::Focus(updown);
    ASSERT_TRUE(InView(updown));
    for (int key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home,
                    Qt::Key_PageDown}) {
      Key(key);
      EXPECT_EQ(ui::ui_focused_gadget(), updown);
      EXPECT_TRUE(InView(updown)) << QKeySequence(key).toString().toStdString();
    }
  }
}

}  // namespace
