// A shown, active window for the gadget tests, and the events the loop would read.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <vector>

#include "ui/ui.h"

struct SeenEvent {
  int code, gadget, type, key;
};

class GadgetFixture : public ::testing::Test {
 protected:
  int window = 0;
  QWidget* top = nullptr;

  void SetUp() override {
    window = ui::ui_open_window(-1, 20, 20, 640, 480, "Gadgets", 0);
    top = static_cast<QWidget*>(ui::ui_window_handle(window));
    ASSERT_NE(top, nullptr);
    QApplication::setActiveWindow(top);
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    Drain();
  }

  void TearDown() override {
    ui::ui_set_key_filter(nullptr);
    ui::ui_script_message_answers({});
    ui::ui_free_all();
  }

  static QWidget* W(int gadget) { return static_cast<QWidget*>(ui::ui_gadget_handle(gadget)); }

  // Every waiting event, as the loop would read them one by one.
  static std::vector<SeenEvent> Drain() {
    std::vector<SeenEvent> seen;
    for (int code; (code = ui::ui_wait_event(0)) != ui::kEventNone;)
      seen.push_back({code, ui::ui_event_gadget(), ui::ui_event_type(), ui::ui_event_key()});
    return seen;
  }

  // Only the gadget events, as (gadget, subtype) pairs.
  static std::vector<std::pair<int, int>> GadgetEvents() {
    std::vector<std::pair<int, int>> out;
    for (const SeenEvent& e : Drain())
      if (e.code == ui::kEventGadget) out.push_back({e.gadget, e.type});
    return out;
  }

  static int Count(const std::vector<std::pair<int, int>>& events, int gadget, int type) {
    int n = 0;
    for (auto& e : events) n += e.first == gadget && e.second == type;
    return n;
  }

  // Keys go where a person's keys go: to the widget with the focus.
  static void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  }
};
