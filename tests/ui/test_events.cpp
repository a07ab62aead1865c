// The event queue, the key pre-filter, the Tab order, message hooks, message boxes and the clock,
// driven through real Qt input events.
#include <QtTest/qtestspontaneevent.h>

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>

#include "ui/gadget_fixture.h"

using namespace ui;

namespace {

using EventsTest = GadgetFixture;

TEST_F(EventsTest, TypingRaisesTextChangesAfterTheFieldHasTheKeyAndProgramWritesRaiseNone) {
  int field = ui_create_edit_field(-1, 10, 10, 200, 24, "", 0);
  ui_set_focus(field);
  ASSERT_EQ(ui_focused_gadget(), field);
  auto focus = GadgetEvents();
  EXPECT_EQ(Count(focus, field, kSubFocus), 1);

  Type("7");
  // The loop reads the event once the key reached the field.
  std::vector<SeenEvent> seen = Drain();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(ui_gadget_text(field), "7");
  int changes = 0, keyDowns = 0;
  for (auto& e : seen) {
    changes += e.code == kEventGadget && e.gadget == field && e.type == kSubTextChange;
    if (e.code == kEventKeyDown) {
      ++keyDowns;
      EXPECT_EQ(e.key, 55);
      EXPECT_EQ(e.gadget, field);
    }
  }
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(keyDowns, 1);

  ui_set_gadget_text(field, "program");
  EXPECT_TRUE(GadgetEvents().empty());
  EXPECT_EQ(ui_gadget_text(field), "program");

  int other = ui_create_edit_field(-1, 10, 40, 200, 24, "", 0);
  ui_set_focus(other);
  auto moved = GadgetEvents();
  EXPECT_EQ(Count(moved, field, kSubLostFocus), 1);
  EXPECT_EQ(Count(moved, other, kSubFocus), 1);
}

TEST_F(EventsTest, VirtualKeyCodesFollowTheWin32Table) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int vk;
  } cases[] = {{Qt::Key_A, Qt::NoModifier, 65},       {Qt::Key_Z, Qt::NoModifier, 90},
               {Qt::Key_0, Qt::NoModifier, 48},       {Qt::Key_5, Qt::KeypadModifier, 101},
               {Qt::Key_Period, Qt::NoModifier, 190}, {Qt::Key_Period, Qt::KeypadModifier, 110},
               {Qt::Key_Minus, Qt::NoModifier, 189},  {Qt::Key_Minus, Qt::KeypadModifier, 109},
               {Qt::Key_Return, Qt::NoModifier, 13},  {Qt::Key_Backspace, Qt::NoModifier, 8},
               {Qt::Key_Delete, Qt::NoModifier, 46},  {Qt::Key_Insert, Qt::NoModifier, 45},
               {Qt::Key_Left, Qt::NoModifier, 37},    {Qt::Key_Down, Qt::NoModifier, 40},
               {Qt::Key_Home, Qt::NoModifier, 36},    {Qt::Key_PageDown, Qt::NoModifier, 34},
               {Qt::Key_Space, Qt::NoModifier, 32},   {Qt::Key_Shift, Qt::ShiftModifier, 16}};
  int field = ui_create_edit_field(-1, 10, 10, 200, 24, "", 0);
  ui_set_focus(field);
  for (const Case& c : cases) {
    Drain();
    QTest::keyPress(QApplication::focusWidget(), c.key, c.mods);
    QTest::keyRelease(QApplication::focusWidget(), c.key, c.mods);
    int vk = -1;
    for (auto& e : Drain())
      if (e.code == kEventKeyDown) vk = e.key;
    EXPECT_EQ(vk, c.vk) << "Qt key " << c.key;
  }
}

int DigitsOnly(int, int vk, int) {
  return (vk >= 48 && vk <= 57) ? kKeyPass : kKeyRefuse;
}
int ReturnAsTab(int, int vk, int shift) {
  if (vk != kVkReturn) return kKeyPass;
  ui_tab_focus(shift);
  return kKeyTaken;
}
int gFilterGadget = -2;
int RecordGadget(int gadget, int, int) {
  gFilterGadget = gadget;
  return kKeyPass;
}

TEST_F(EventsTest, KeyFilterRefusesTypingButKeepsKeysThatTypeNothing) {
  int field = ui_create_edit_field(-1, 10, 10, 200, 24, "", 0);
  ui_set_focus(field);
  ui_set_key_filter(&DigitsOnly);
  Type("a1b2");
  EXPECT_EQ(ui_gadget_text(field), "12");
  // Refused keys still reach the loop as key-downs.
  int keyDowns = 0;
  for (auto& e : Drain()) keyDowns += e.code == kEventKeyDown;
  EXPECT_EQ(keyDowns, 4);
  // Home types nothing: refused by the filter, it still moves the caret.
  Key(Qt::Key_Home);
  int start = -1, end = -1;
  ui_edit_selection(field, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
}

TEST_F(EventsTest, KeyFilterTurnsReturnIntoTabAndSeesTheFocusedGadget) {
  int first = ui_create_edit_field(-1, 10, 10, 200, 24, "", 0);
  int second = ui_create_edit_field(-1, 10, 40, 200, 24, "", 0);
  ui_set_focus(first);
  ui_set_key_filter(&ReturnAsTab);
  Key(Qt::Key_Return);
  EXPECT_EQ(ui_focused_gadget(), second);
  EXPECT_EQ(ui_gadget_text(first), "");
  bool sawReturn = false;
  for (auto& e : Drain()) sawReturn |= e.code == kEventKeyDown && e.key == kVkReturn;
  EXPECT_TRUE(sawReturn);

  ui_set_key_filter(&RecordGadget);
  Type("x");
  EXPECT_EQ(gFilterGadget, second);

  ui_set_key_filter(&ReturnAsTab);
  Key(Qt::Key_Return, Qt::ShiftModifier);  // the filter is told of Shift
  EXPECT_EQ(ui_focused_gadget(), first);
}

TEST_F(EventsTest, TabFollowsCreationOrderSkippingHiddenDisabledAndNoTabStop) {
  int a = ui_create_edit_field(-1, 10, 10, 100, 24, "", 0);
  int hidden = ui_create_edit_field(-1, 10, 40, 100, 24, "", 0);
  ui_set_gadget_hidden(hidden, 1);
  ui_create_container(-1, 200, 10, 300, 200, 0);
  int label = ui_create_label(-1, 0, 0, 100, 20, "label", 0);
  int disabled = ui_create_edit_field(-1, 0, 30, 100, 24, "", 0);
  ui_set_gadget_disabled(disabled, 1);
  int inner = ui_create_edit_field(-1, 0, 60, 100, 24, "", 0);
  ui_pop_parent();
  int noStop = ui_create_edit_field(-1, 10, 100, 100, 24, "", kEditNoTabStop);
  int button = ui_create_button(-1, 10, 140, 100, 24, "Go", 0);
  (void)label;
  (void)noStop;

  ui_set_focus(a);
  std::vector<int> forward;
  for (int i = 0; i < 4; ++i) {
    ui_tab_focus(0);
    forward.push_back(ui_focused_gadget());
  }
  EXPECT_EQ(forward, (std::vector<int>{inner, button, a, inner}));
  ui_tab_focus(1);
  EXPECT_EQ(ui_focused_gadget(), a);
  ui_tab_focus(1);
  EXPECT_EQ(ui_focused_gadget(), button);

  // The real Tab and Shift+Tab keys take the same road.
  ui_set_focus(a);
  Key(Qt::Key_Tab);
  EXPECT_EQ(ui_focused_gadget(), inner);
  Key(Qt::Key_Tab);
  EXPECT_EQ(ui_focused_gadget(), button);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(ui_focused_gadget(), inner);
}

TEST_F(EventsTest, FocusCanBeClearedAndGivenToGadgetZero) {
  int field = ui_create_edit_field(-1, 10, 10, 100, 24, "", 0);
  ui_set_focus(field);
  ui_set_focus(0);
  EXPECT_EQ(ui_focused_gadget(), 0);
  EXPECT_EQ(Count(GadgetEvents(), field, kSubLostFocus), 1);
  ui_set_focus(field);
  ui_clear_focus();
  EXPECT_EQ(ui_focused_gadget(), -1);
}

// ---- Hooks
// ---------------------------------------------------------------------------------------

std::vector<Message> gSeen;
int SwallowChars(int, Message& m) {
  gSeen.push_back(m);
  return m.kind == kMsgChar ? 1 : 0;
}

int SelectAllAfterFocus(int gadget, Message& m) {
  if (m.kind != kMsgFocusIn) return 0;
  gSeen.push_back(m);
  ui_call_default(gadget, m);
  if (!m.mousePress) ui_set_edit_selection(gadget, 0, -1);
  return 1;
}

int DropReturnKeyDown(int, Message& m) {
  return (m.kind == kMsgKeyDown && m.key == kVkReturn) || (m.kind == kMsgChar && m.key == 13);
}

TEST_F(EventsTest, HookSwallowsCharactersButSeesTheKeyDowns) {
  int field = ui_create_edit_field(-1, 10, 10, 200, 24, "", 0);
  ui_set_focus(field);
  gSeen.clear();
  ui_set_gadget_hook(field, &SwallowChars);
  EXPECT_EQ(ui_gadget_hook(field), &SwallowChars);
  Type("ab");
  EXPECT_EQ(ui_gadget_text(field), "");
  ASSERT_EQ(gSeen.size(), 6u);  // key down, character, key up for each
  EXPECT_EQ(gSeen[0].kind, kMsgKeyDown);
  EXPECT_EQ(gSeen[0].key, 65);
  EXPECT_EQ(gSeen[1].kind, kMsgChar);
  EXPECT_EQ(gSeen[1].key, 'a');
  EXPECT_EQ(gSeen[2].kind, kMsgKeyUp);
  // Keys that type nothing keep their effect.
  ui_set_gadget_text(field, "xyz");
  ui_set_edit_selection(field, 0, 0);
  Key(Qt::Key_Delete);
  EXPECT_EQ(ui_gadget_text(field), "yz");
  // Backspace types the character 8, which the hook swallows as the platform's would.
  ui_set_edit_selection(field, 2, 2);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(ui_gadget_text(field), "yz");
}

// With input in turn, keys pressed right after a click wait until the loop has read what the click
// raised: the loop sees the field gain the focus while it still holds its old text, and the keys
// then go to the control the focus is on by the time they are taken.
TEST_F(EventsTest, InputInTurnWaitsUntilTheLoopHasReadWhatTheInputBeforeItRaised) {
  int field = ui_create_edit_field(-1, 10, 10, 200, 24, "old", 0);
  int other = ui_create_edit_field(-1, 10, 40, 200, 24, "", 0);
  ui_set_focus(other);
  Drain();
  ui_deliver_input_in_turn(1);
  QTest::mouseClick(W(field), Qt::LeftButton, Qt::NoModifier, QPoint(5, 12));
  Type("ab");
  ASSERT_EQ(ui_wait_event(0), kEventGadget);
  EXPECT_EQ(ui_event_gadget(), other);
  EXPECT_EQ(ui_event_type(), kSubLostFocus);
  ASSERT_EQ(ui_wait_event(0), kEventGadget);
  EXPECT_EQ(ui_event_gadget(), field);
  EXPECT_EQ(ui_event_type(), kSubFocus);
  EXPECT_EQ(ui_gadget_text(field), "old");
  ui_set_focus(other);  // what the loop does before the keys are taken
  Drain();
  EXPECT_EQ(ui_gadget_text(field), "old");
  EXPECT_EQ(ui_gadget_text(other), "ab");

  // Off, the widgets take all waiting input at once.
  ui_deliver_input_in_turn(0);
  Type("cd");
  EXPECT_EQ(ui_gadget_text(other), "abcd");
}

// ---- Input as the X window system hands it over
// ---------------------------------------------------------------------------------------

constexpr quint32 kLeftButtonDown = 1u << 8;  // the left button in the X key state

void FromWindowSystem(QWidget* widget, QInputEvent& event, unsigned long time) {
  event.setTimestamp(time);
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(widget, &event);
}

// Each letter pressed and released, to the control with the focus when it arrives, with the mouse
// buttons the window system says were down meanwhile.
void KeysFromWindowSystem(const char* letters, unsigned long time, quint32 state) {
  for (const char* c = letters; *c; ++c)
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_A + (*c - 'a'), Qt::NoModifier, 0, 0, state, QString(QChar(*c)));
      FromWindowSystem(QApplication::focusWidget(), key, time);
    }
}

void ClickFromWindowSystem(QWidget* widget, unsigned long time) {
  QPointF at(5, 12);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  FromWindowSystem(widget, press, time);
  FromWindowSystem(widget, release, time);
}

// A window manager keeps a click on a window until it has done what a click does there, and lets
// the keys typed after it through first, stamped later and with the click's button still down.
// Those keys wait for the click, which goes before them, release and all, and then go where it put
// the focus. A key typed with the button up ends the wait (the click went to another window), and
// so do two seconds.
TEST_F(EventsTest, KeysTypedAheadOfTheirClickWaitForIt) {
  int field = ui_create_edit_field(-1, 10, 10, 200, 24, "", 0);
  int other = ui_create_edit_field(-1, 10, 40, 200, 24, "", 0);
  ui_set_focus(other);
  Drain();
  ui_deliver_input_in_turn(1);
  KeysFromWindowSystem("ab", 101, kLeftButtonDown);
  EXPECT_TRUE(Drain().empty());
  ClickFromWindowSystem(W(field), 100);
  KeysFromWindowSystem("c", 102, 0);
  std::vector<SeenEvent> seen = Drain();
  EXPECT_EQ(ui_gadget_text(other), "");
  EXPECT_EQ(ui_gadget_text(field), "abc");
  auto up = std::find_if(seen.begin(), seen.end(),
                         [](const SeenEvent& e) { return e.code == kEventLeftButtonUp; });
  auto key = std::find_if(seen.begin(), seen.end(),
                          [](const SeenEvent& e) { return e.code == kEventKeyDown; });
  EXPECT_LT(up - seen.begin(), key - seen.begin());

  KeysFromWindowSystem("d", 110, kLeftButtonDown);
  Drain();
  EXPECT_EQ(ui_gadget_text(field), "abc");
  KeysFromWindowSystem("e", 111, 0);
  Drain();
  EXPECT_EQ(ui_gadget_text(field), "abcde");

  ui_set_fast_clock(2);  // only pauses pass the time
  KeysFromWindowSystem("f", 120, kLeftButtonDown);
  Drain();
  EXPECT_EQ(ui_gadget_text(field), "abcde");
  ui_pause(1999);
  Drain();
  EXPECT_EQ(ui_gadget_text(field), "abcde");
  ui_pause(1);
  Drain();
  EXPECT_EQ(ui_gadget_text(field), "abcdef");
  ui_set_fast_clock(1);
  ui_deliver_input_in_turn(0);
}

TEST_F(EventsTest, HookPassesOnThenActsAndKnowsAMouseFocus) {
  int other = ui_create_edit_field(-1, 10, 60, 200, 24, "", 0);
  int editor = ui_create_rich_edit(-1, 10, 10, 200, 40, 0);
  ui_set_gadget_text(editor, "some words");
  ui_set_focus(other);
  ui_set_gadget_hook(editor, &SelectAllAfterFocus);
  gSeen.clear();
  ui_tab_focus(1);
  ASSERT_EQ(ui_focused_gadget(), editor);
  ASSERT_EQ(gSeen.size(), 1u);
  EXPECT_FALSE(gSeen[0].mousePress);
  int start, end;
  ui_edit_selection(editor, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 10);

  ui_set_focus(other);
  gSeen.clear();
  QWidget* viewport = static_cast<QTextEdit*>(W(editor))->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  ASSERT_EQ(ui_focused_gadget(), editor);
  ASSERT_EQ(gSeen.size(), 1u);
  EXPECT_TRUE(gSeen[0].mousePress);
  ui_edit_selection(editor, &start, &end);
  EXPECT_EQ(start, end);
}

TEST_F(EventsTest, HookDropsReturnInAMultiLineField) {
  int editor = ui_create_rich_edit(-1, 10, 10, 200, 60, 0);
  ui_set_focus(editor);
  ui_set_gadget_hook(editor, &DropReturnKeyDown);
  Type("a");
  Key(Qt::Key_Return);
  Type("b");
  EXPECT_EQ(ui_gadget_text(editor), "ab");
}

TEST_F(EventsTest, SentButtonPressAndReleaseReportAClick) {
  int button = ui_create_image_button(-1, 10, 10, 40, 20, -1, 0);
  Drain();
  Message down;
  down.kind = kMsgLeftDown;
  ui_send_message(button, down);
  Message up;
  up.kind = kMsgLeftUp;
  ui_send_message(button, up);
  auto events = GadgetEvents();
  EXPECT_EQ(Count(events, button, kSubClick), 1);
}

int gScrollRequests = 0;
int CountScrolls(int, Message& m) {
  if (m.kind == kMsgVScroll) ++gScrollRequests;
  return m.kind == kMsgVScroll ? 1 : 0;  // the area moves only when the hook says so
}

TEST_F(EventsTest, ScrollBarActionsOfAHookedScrollAreaGoThroughTheHook) {
  int area = ui_create_scroll_area(-1, 10, 10, 200, 100, 180, 1000, 10, 0);
  ui_pop_parent();
  ui_set_gadget_hook(area, &CountScrolls);
  gScrollRequests = 0;
  auto* scroll = static_cast<QAbstractScrollArea*>(W(area));
  scroll->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(gScrollRequests, 1);
  EXPECT_EQ(ui_gadget_attribute(area, kAttrScrollY), 0);
  ui_set_gadget_hook(area, nullptr);
  scroll->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(ui_gadget_attribute(area, kAttrScrollY), 10);
}

// ---- Window events
// -------------------------------------------------------------------------------

TEST_F(EventsTest, CloseBoxIsAnEventAndTheWindowStaysOpen) {
  top->close();
  auto seen = Drain();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, kEventCloseWindow);
  EXPECT_TRUE(top->isVisible());
  ui_resize_window_client(window, 500, 300);
  bool sized = false;
  for (auto& e : Drain()) sized |= e.code == kEventSizeWindow;
  EXPECT_TRUE(sized);
  EXPECT_EQ(ui_window_client_width(window), 500);
  ui_set_window_bounds(window, kKeep, kKeep, 400, 300);
  for (auto& e : Drain()) EXPECT_NE(e.code, kEventSizeWindow);
}

TEST_F(EventsTest, MouseMovesAndReleasesAnywhereReachTheLoop) {
  int label = ui_create_label(-1, 50, 50, 100, 30, "over me", 0);
  int notify = ui_create_label(-1, 200, 50, 100, 30, "click me", kLabelNotify);
  Drain();
  QTest::mouseMove(W(label), QPoint(10, 10));
  bool moved = false;
  for (auto& e : Drain()) moved |= e.code == kEventMouseMove;
  EXPECT_TRUE(moved);
  EXPECT_EQ(ui_gadget_under_cursor(), label);
  QTest::mouseClick(W(label), Qt::LeftButton);
  auto seen = Drain();
  bool released = false;
  for (auto& e : seen) {
    released |= e.code == kEventLeftButtonUp;
    EXPECT_NE(e.code, kEventGadget);  // a plain label reports no click
  }
  EXPECT_TRUE(released);
  QTest::mouseClick(W(notify), Qt::LeftButton);
  EXPECT_EQ(Count(GadgetEvents(), notify, kSubClick), 1);
}

TEST_F(EventsTest, WaitEventTimesOutWhenNothingHappens) {
  EXPECT_EQ(ui_wait_event(0), kEventNone);
  EXPECT_EQ(ui_wait_event(20), kEventNone);
}

// ---- Message boxes and the clock
// -----------------------------------------------------------------

TEST_F(EventsTest, ScriptedMessageBoxesAnswerInTurnAndAreRecorded) {
  ui_clear_shown_messages();
  ui_script_message_answers({kAnswerYes, kAnswerCancel});
  EXPECT_EQ(ui_message_box("Save?", "Save the record?", kMsgYesNoCancel), kAnswerYes);
  EXPECT_EQ(ui_message_box("", "Failed", kMsgYesNoCancel), kAnswerCancel);
  auto shown = ui_shown_messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Save?");
  EXPECT_EQ(shown[0].flags, kMsgYesNoCancel);
  EXPECT_EQ(shown[1].title, "");
  EXPECT_EQ(shown[1].text, "Failed");
  ui_clear_shown_messages();
  EXPECT_TRUE(ui_shown_messages().empty());
}

TEST_F(EventsTest, FastClockPausesCostNoTimeAndHandleNoEvents) {
  int field = ui_create_edit_field(-1, 10, 10, 100, 24, "", 0);
  ui_set_focus(field);
  Drain();
  int64_t before = ui_elapsed_ms();
  ui_pause(1000);
  EXPECT_GE(ui_elapsed_ms() - before, 1000);
  EXPECT_LT(ui_elapsed_ms() - before, 1500);
  EXPECT_GT(ui_now_seconds(), 1600000000);
}

}  // namespace
