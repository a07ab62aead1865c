// The keys of single controls and the focus after a save or a tab's click, through real input: the
// built program on a desktop of its own under a window manager, xdotool's clicks and keys, and
// what the screen reader's bus tells of the focus and of the notices. Each case waits on what the
// program tells; only a fault waits out the patience.
#include <gtest/gtest.h>

#include <QDate>
#include <optional>
#include <string>
#include <vector>

#include "app/real_input/real_desktop.h"

namespace {

using real_input::Control;
using real_input::Shown;
using real_input::Until;

class RealKeys : public testing::Test {
 protected:
  real_input::RealProgram program;
  real_input::ScreenReader& reader = program.reader;

  void SetUp() override { ASSERT_EQ(program.Start(), ""); }

  void Key(const QStringList& keys) { program.desktop.Key(keys); }

  void OpenNewIncident() { ASSERT_TRUE(program.OpenNewIncident()); }

  void OpenNewBeforeAndAfter() {
    ASSERT_TRUE(program.ClickThrough("DO YOUR OWN ANALYSIS", "OPTION 1: BEFORE & AFTER ANALYSIS"));
    ASSERT_TRUE(program.ClickThrough("OPTION 1: BEFORE & AFTER ANALYSIS",
                                     "START A NEW BEFORE & AFTER ANALYSIS"));
    ASSERT_TRUE(
        program.ClickThrough("START A NEW BEFORE & AFTER ANALYSIS", "Intervention name", true));
  }

  // Waits until the control of that name (any, when empty) and role (any, when empty) has the
  // focus.
  testing::AssertionResult FocusReaches(const QString& name, const QString& role = {}) {
    std::optional<Shown> focused;
    if (Until([&] {
          focused = reader.FocusedControl();
          return focused && (name.isEmpty() || focused->name == name) &&
                 (role.isEmpty() || focused->role == role);
        }))
      return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the focus is on "
           << (focused
                   ? "\"" + focused->name.toStdString() + "\" (" + focused->role.toStdString() + ")"
                   : std::string("nothing"));
  }

  // Shift+Tab until the control of that name has the focus, a few times at most.
  bool TabsBackTo(const QString& name) {
    for (int tabs = 0; tabs < 6; ++tabs) {
      std::optional<Shown> focused = program.KeysMoveFocus({"shift+Tab"});
      if (!focused) return false;
      if (focused->name == name) return true;
    }
    return false;
  }

  // Waits until the field of that name shows `text` on the page on screen.
  testing::AssertionResult FieldShows(const QString& name, const QString& text) {
    QString shown;
    if (Until([&] {
          for (const Shown& s : reader.ShownControls())
            if (s.name == name && s.editable) shown = reader.Text(s.control);
          return shown == text;
        }))
      return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "\"" << name.toStdString() << "\" shows \"" << shown.toStdString() << "\"";
  }
};

// "Save current" on Step 8 keeps the focus, though the field last typed in stands on Step 1, so
// that the next Tab goes on to "Save as new": by a click, and by Return.
TEST_F(RealKeys, SaveCurrentOnTheSummaryKeepsTheFocus) {
  OpenNewIncident();
  ASSERT_TRUE(program.Click("Employee number", true));
  ASSERT_TRUE(FocusReaches("Employee number"));
  Key({"E", "7", "Tab"});
  ASSERT_TRUE(program.ClickThrough("8 Summary", "STEP 8: SUMMARY REPORT"));
  ASSERT_TRUE(program.Click("Save as new"));
  ASSERT_TRUE(reader.Hears("New Incident Saved"));
  ASSERT_TRUE(FocusReaches("Save as new"));
  // Return first: the click needs the focus nowhere in particular.
  for (bool byClick : {false, true}) {
    SCOPED_TRACE(byClick ? "by a click" : "by Return");
    if (byClick) {
      ASSERT_TRUE(program.Click("Save current"));
    } else {
      Key({"shift+Tab"});
      ASSERT_TRUE(FocusReaches("Save current"));
      Key({"Return"});
    }
    ASSERT_TRUE(reader.Hears("Incident Saved"));
    Key({"Tab"});
    EXPECT_TRUE(FocusReaches("Save as new"));
  }
}

// A click on the tab of the step on screen puts the focus on the step's first control, as opening
// it did, and so does a double click on a tab, in each tool: the incident's Step 2, and each
// analysis's Step 1, past its record number. Clicks that follow each other land a little apart, as
// a person's do, so that the toolkit takes none of them for a double click.
TEST_F(RealKeys, AClickOnTheTabOfTheStepShownPutsTheFocusOnItsFirstControl) {
  struct Case {
    const char* tool;     // the analysis's middle tab; none for the incident
    const char* newTile;  // the start page's tile of a new record
    const char* tab;
    const char* first;
  };
  const Case cases[] = {
      {nullptr, nullptr, "2 Immediate Costs", "Time to provide first aid, time in hours"},
      {"Before & After", "START A NEW BEFORE & AFTER ANALYSIS", "1 Intervention Description",
       "Intervention name"},
      {"Concurrent Groups", "START A NEW CONCURRENT GROUPS ANALYSIS", "1 Intervention Description",
       "Intervention name"},
      {"Evaluate Potential", "START A NEW POTENTIAL INTERVENTION ANALYSIS",
       "1 Intervention Description", "Intervention name"}};
  // One case's fatal failure leaves the next case to run.
  auto check = [&](const Case& c) {
    if (!c.tool) {
      OpenNewIncident();
    } else {
      ASSERT_TRUE(program.Click("DO ANALYSIS"));
      ASSERT_TRUE(program.ClickThrough(c.tool, c.newTile));
      ASSERT_TRUE(program.ClickThrough(c.newTile, c.first, true));
    }
    std::optional<Control> tab = reader.FindRole(c.tab, "page tab");
    ASSERT_TRUE(tab);
    const QRect box = reader.Extents(*tab);
    auto clickAt = [&](int quarter, int clicks) {
      program.desktop.Click({box.x() + box.width() * quarter / 4, box.center().y()}, clicks);
    };
    clickAt(1, 1);
    ASSERT_TRUE(FocusReaches(c.first));
    for (int quarter : {2, 3}) {
      ASSERT_TRUE(program.KeysMoveFocus({"Tab"}));
      ASSERT_TRUE(program.KeysMoveFocus({"Tab"}));
      clickAt(quarter, quarter == 2 ? 1 : 2);
      EXPECT_TRUE(FocusReaches(c.first)) << (quarter == 2 ? "a click" : "a double click");
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab + std::string(" of ") + (c.tool ? c.tool : "the incident"));
    check(c);
  }
}

// The help F1 opened on a field closes as Return moves on from the field, and as Shift+Return
// moves back.
TEST_F(RealKeys, ReturnClosesTheHelpOfF1AndMovesOn) {
  OpenNewIncident();
  struct Case {
    const char* keys;
    const char* then;
  };
  for (const Case& c :
       {Case{"Return", "Department"}, Case{"shift+Return", "Incident description"}}) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(program.Click("Employee number", true));
    ASSERT_TRUE(FocusReaches("Employee number"));
    Key({"F1"});
    std::optional<Control> help = reader.FindRole("Help: Employee number", "text");
    ASSERT_TRUE(help);
    Key({c.keys});
    EXPECT_TRUE(FocusReaches(c.then));
    EXPECT_TRUE(Until([&] { return !reader.Showing(*help); })) << "the help still shows";
  }
}

// The occupational-group selector moves on with Return and back with Shift+Return, past the help
// icon between it and the field before it.
TEST_F(RealKeys, TheGroupSelectorMovesOnByReturnAndBackByShiftReturn) {
  OpenNewBeforeAndAfter();
  ASSERT_TRUE(program.ClickThrough("2 Labour", "STEP 2: WORK TIME & LABOUR COSTS"));
  const QString selector = "Occupational group number", next = "Occupation of workers:";
  ASSERT_TRUE(program.Click(next, true));
  ASSERT_TRUE(FocusReaches(next));
  Key({"shift+Tab"});
  ASSERT_TRUE(FocusReaches(selector, "spin box"));
  Key({"Return"});
  EXPECT_TRUE(FocusReaches(next));
  Key({"shift+Tab"});
  ASSERT_TRUE(FocusReaches(selector, "spin box"));
  Key({"shift+Return"});
  EXPECT_TRUE(FocusReaches("End date of the 'before' and 'after' periods, After Period"));
}

// A list of examples or of saved incidents that has just got the focus stands on its first row,
// so that Space opens that row's incident: the list its tile opened by a click or by the keyboard,
// and the list Tab reached.
TEST_F(RealKeys, SpaceOpensTheFirstRowOfAListThatHasJustGotTheFocus) {
  ASSERT_TRUE(program.ClickThrough("INCIDENT COST CALCULATOR", "REVIEW AN EXAMPLE INCIDENT"));
  ASSERT_TRUE(program.Click("REVIEW AN EXAMPLE INCIDENT"));
  std::optional<Control> list = reader.FindRole("Example incidents", "tree");
  ASSERT_TRUE(list);
  QString first;
  for (const Shown& s : reader.ShownControls())
    if (s.role == "tree item" && first.isEmpty()) first = s.name;
  ASSERT_TRUE(Until([&] { return reader.Focused(*list); }));
  Key({"space"});
  EXPECT_TRUE(FieldShows("Incident description", first)) << "by the tile's click";

  ASSERT_TRUE(program.Click("Save as new"));
  ASSERT_TRUE(reader.Hears("New Incident Saved"));
  ASSERT_TRUE(program.ClickThrough("Start", "REVIEW A PAST INCIDENT"));
  ASSERT_TRUE(TabsBackTo("REVIEW A PAST INCIDENT"));
  Key({"Return"});
  list = reader.FindRole("Saved incidents", "tree");
  ASSERT_TRUE(list);
  ASSERT_TRUE(Until([&] { return reader.Focused(*list); }));
  Key({"space"});
  EXPECT_TRUE(FieldShows("Incident number", "1")) << "by the tile's Return";

  ASSERT_TRUE(program.Click("Start"));
  ASSERT_TRUE(program.Click("REVIEW A PAST INCIDENT"));
  ASSERT_TRUE(Until([&] { return reader.Focused(*list); }));
  Key({"shift+Tab"});
  ASSERT_TRUE(FocusReaches("Close"));
  Key({"Tab"});
  ASSERT_TRUE(Until([&] { return reader.Focused(*list); }));
  Key({"space"});
  EXPECT_TRUE(FieldShows("Incident number", "1")) << "by Tab";
}

// F4 and Alt+Down open a date picker's calendar, the arrow keys move through its days and Return
// picks the day, back in the picker.
TEST_F(RealKeys, TheCalendarOfF4AndAltDownMovesByTheArrowsAndReturnPicks) {
  OpenNewIncident();
  std::optional<Control> picker = reader.FindRole("Incident date", "spin box");
  ASSERT_TRUE(picker);
  program.desktop.Click(reader.Extents(*picker).center());
  ASSERT_TRUE(Until([&] { return reader.Focused(*picker); }));
  struct Case {
    const char* opener;
    QStringList arrows;
    int days;
  };
  const Case cases[] = {{"F4", {"Right", "Right", "Down"}, 9}, {"alt+Down", {"Left", "Up"}, -8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    const QString kFormat = "MM/dd/yyyy";
    QDate date = QDate::fromString(reader.Text(*picker), kFormat);
    ASSERT_TRUE(date.isValid()) << reader.Text(*picker).toStdString();
    QDate picked = date.addDays(c.days);
    Key({c.opener});
    // The calendar's table of days takes the keyboard.
    EXPECT_TRUE(Until([&] {
      std::optional<Shown> focused = reader.FocusedControl();
      return focused && (focused->role == "table" || focused->role == "cell");
    })) << "no calendar";
    Key(c.arrows);
    EXPECT_TRUE(FocusReaches(QString::number(picked.day()), "cell"));
    Key({"Return"});
    EXPECT_TRUE(Until([&] {
      return reader.Focused(*picker) && reader.Text(*picker) == picked.toString(kFormat);
    })) << "the picker shows "
        << reader.Text(*picker).toStdString();
  }
}

}  // namespace
