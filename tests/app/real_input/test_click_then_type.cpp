// Keys typed right after a real click reach the field clicked. The built program runs on an X
// server of its own (Xvfb) under a window manager (openbox); xdotool clicks a one-line or number
// field, selects all and types a value and Tab in one go, as fast as X takes them, while two busy
// loops a processor keep the machine busy; each field is read back as a screen reader reads it
// (AT-SPI), once the program has moved the focus on to the control after the field.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/real_input/real_desktop.h"

namespace {

using real_input::BusyMachine;
using real_input::Control;
using real_input::Desktop;
using real_input::ScreenReader;
using real_input::Until;

// Lost values enough to show a fault; the trials stop there, as each may cost the patience.
constexpr size_t kEnoughLost = 10;

std::optional<Control> FocusedOne(ScreenReader& reader) {
  std::optional<real_input::Shown> focused = reader.FocusedControl();
  return focused ? std::optional<Control>(focused->control) : std::nullopt;
}

struct Field {
  const char* name;
  bool number;
};

// One field of the page on screen, where it stands and the control Tab takes the focus to from it.
struct KnownField {
  Field field;
  Control control, next;
  QRect box;
};

// Each field clicked and left by Tab once, to learn where Tab goes from it.
std::vector<KnownField> LearnFields(Desktop& desktop, ScreenReader& reader,
                                    const std::vector<Field>& fields) {
  std::vector<KnownField> known;
  for (const Field& field : fields) {
    std::optional<Control> control = reader.Find(field.name, true);
    if (!control) return {};
    KnownField k{field, *control, {}, reader.Extents(*control)};
    desktop.Click(k.box.center());
    if (!Until([&] { return reader.Focused(k.control); })) return {};
    desktop.Xdotool({"key", "Tab"});
    if (!Until([&] { return !reader.Focused(k.control); })) return {};
    std::optional<Control> next = FocusedOne(reader);
    if (!next) return {};
    k.next = *next;
    known.push_back(k);
  }
  return known;
}

std::string MakeValue(bool number, std::mt19937& random) {
  auto pick = [&](int below) { return static_cast<int>(random() % below); };
  if (number) {
    std::string value = std::to_string(pick(1000000));
    if (pick(2)) value += "." + std::to_string(pick(100));
    return value;
  }
  static const std::string kCharacters =
      "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ0123456789-";
  std::string value;
  for (int length = 3 + pick(7); length > 0; --length)
    value += kCharacters[pick(static_cast<int>(kCharacters.size()))];
  return value;
}

struct Outcome {
  int trials = 0;
  std::vector<std::string> lost;
  qint64 slowestMs = 0;
};

// `count` trials over the learned fields: a click into one, Ctrl+A, a value and Tab at no delay;
// the value must be what the field says once the focus has gone on to the control after it.
void ClickThenType(Desktop& desktop, ScreenReader& reader, const std::vector<KnownField>& fields,
                   int count, std::mt19937& random, Outcome& outcome) {
  std::optional<Control> focused = FocusedOne(reader);
  for (int trial = 0; trial < count && outcome.lost.size() < kEnoughLost; ++trial) {
    // A field whose next control does not have the focus already, so that the focus arriving
    // there tells that the program has taken the whole trial.
    std::vector<const KnownField*> choices;
    for (const KnownField& k : fields)
      if (!focused || !(k.next == *focused)) choices.push_back(&k);
    const KnownField& k = *choices[random() % choices.size()];
    std::string value, before = reader.Text(k.control).toStdString();
    do value = MakeValue(k.field.number, random);
    while (value == before);
    int x = k.box.x() + 4 + static_cast<int>(random() % std::max(1, k.box.width() - 8));
    QElapsedTimer took;
    took.start();
    // One xdotool run: the click, Ctrl+A, the value and Tab with no pause between them.
    const QString kKeys =
        "mousemove %1 %2 click --delay 0 1 key --delay 0 ctrl+a type --delay 0 "
        "--args 1 -- %3 key --delay 0 Tab";
    QStringList run = kKeys.arg(x).arg(k.box.center().y()).split(' ');
    run.replace(run.indexOf("%3"), QString::fromStdString(value));
    desktop.Xdotool(run);
    bool tabbed = Until([&] { return reader.Focused(k.next); });
    outcome.slowestMs = std::max(outcome.slowestMs, took.elapsed());
    ++outcome.trials;
    std::string shown = reader.Text(k.control).toStdString();
    if (!tabbed || shown != value)
      outcome.lost.push_back(std::string(k.field.name) + ": typed \"" + value + "\", shows \"" +
                             shown + "\"" + (tabbed ? "" : ", the focus went elsewhere"));
    focused = tabbed ? std::optional<Control>(k.next) : FocusedOne(reader);
  }
}

const std::vector<Field> kStep1Fields = {{"Alternate incident reference number", false},
                                         {"Employee number", false},
                                         {"Collective bargaining unit", false}};
const std::vector<Field> kStep2Fields = {
    {"Time to provide first aid, time in hours", true},
    {"Time to provide first aid, rate in dollars per hour", true},
    {"Time to make the area safe, time in hours", true},
    {"Workers, rate in dollars per hour", true},
    {"Supervisors and managers, time in hours", true},
    {"Cost of ambulance or taxi, indirect cost in dollars", true},
    {"Other immediate costs, description", false}};

// 300 values typed right after a click, on the one-line fields of a new incident's Step 1 and the
// number fields (and one one-line field) of its Step 2, beside two busy loops a processor: none is
// lost, none lands in another control, and every Tab after them moves the focus on.
TEST(RealInput, KeysTypedRightAfterAClickReachTheFieldClicked) {
  real_input::RealProgram program;
  ASSERT_EQ(program.Start(), "");
  Desktop& desktop = program.desktop;
  ScreenReader& reader = program.reader;
  ASSERT_TRUE(program.OpenNewIncident());
  std::mt19937 random(39);
  Outcome outcome;
  std::vector<KnownField> step1 = LearnFields(desktop, reader, kStep1Fields);
  ASSERT_EQ(step1.size(), kStep1Fields.size());
  size_t loops = 0;
  {
    BusyMachine busy;
    loops = busy.Loops();
    ClickThenType(desktop, reader, step1, 100, random, outcome);
  }
  ASSERT_TRUE(program.ClickThrough("2 Immediate Costs", kStep2Fields[0].name, true));
  std::vector<KnownField> step2 = LearnFields(desktop, reader, kStep2Fields);
  ASSERT_EQ(step2.size(), kStep2Fields.size());
  {
    BusyMachine busy;
    ClickThenType(desktop, reader, step2, 200, random, outcome);
  }
  std::string lost;
  for (const std::string& what : outcome.lost) lost += "\n  " + what;
  std::printf("%zu of %d values lost beside %zu busy loops; the slowest trial took %lld ms\n",
              outcome.lost.size(), outcome.trials, loops,
              static_cast<long long>(outcome.slowestMs));
  EXPECT_EQ(outcome.trials, 300);
  EXPECT_TRUE(outcome.lost.empty())
      << outcome.lost.size() << " of " << outcome.trials << " values lost:" << lost;
}

// Return goes down on NEXT STEP and Tab takes the focus on before Return comes up, so that X hands
// the key-up to the control after the button. Once Shift+Tab has brought the focus back, the next
// whole Return steps on: the earlier one, given up with the focus, swallows no later keypress.
TEST(RealInput, AReturnGivenUpOnNextStepLeavesTheNextReturnWhole) {
  real_input::RealProgram program;
  ASSERT_EQ(program.Start(), "");
  ASSERT_TRUE(program.OpenNewIncident());
  ScreenReader& reader = program.reader;
  std::optional<Control> next = reader.Find("Next step", false);
  ASSERT_TRUE(next);
  // Shift+Tab round the page to NEXT STEP, the last control of the Tab order.
  for (int presses = 0; presses < 40 && !reader.Focused(*next); ++presses)
    program.KeysMoveFocus({"shift+Tab"});
  ASSERT_TRUE(reader.Focused(*next));
  program.desktop.Xdotool(
      {"keydown", "Return", "key", "Tab", "keyup", "Return", "key", "shift+Tab"});
  ASSERT_TRUE(Until([&] { return reader.Focused(*next); }));
  EXPECT_TRUE(reader.Find(kStep1Fields[0].name, true)) << "the held Return stepped on";
  program.desktop.Key({"Return"});
  EXPECT_TRUE(reader.Find(kStep2Fields[0].name, true)) << "the whole Return after it was lost";
}

}  // namespace
