// The analysis step controls as a person uses them: the date pickers kept in order and copied
// into Step 3, the occupational-group selector, the mirrored Step 2 inputs, the experience-rating
// choice, the retrieve button and the note panel's "Update" and "Dismiss".
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "analysis/pages/analysis_rows.h"
#include "analysis/pages/analysis_tables.h"
#include "analysis/pages/split_scroll.h"
#include "app/step_controls.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/text_routines.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/screen_reader.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;

using driver::Click;
using driver::Text;
using driver::Visible;

int Cell(shared::Tool tool, analysis::CellName cell) {
  return analysis::GadgetOf(tool, cell);
}

class StepControlsTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  // The test main runs every test on the fast clock already. Dates moved into order are told
  // in a message, which is answered here so that the tests run on a screen too.
  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers(std::vector<int>(50, ui::kAnswerOk));
  }
  void TearDown() override { ui::ui_script_message_answers({}); }

  // Opens the tool, starts a new analysis and walks to the step with the step bar.
  static void OpenStep(shared::Tool tool, int step) {
    Click(shared::HomeSectionTiles[3]);
    Click(shared::MiddleTabs.gadgets[4]);
    Click(shared::OptionTileGadget(tool));
    Click(shared::ToolStates[shared::KindOf(tool)].homeTiles[shared::TileNew]);
    for (int s = 1; s < step; ++s)
      Click(shared::ToolStates[shared::KindOf(tool)].stepBarButtons[shared::StepButtonNext]);
  }
  // The user picks a date in the picker's calendar.
  static void PickDate(int picker, int year, int month, int day) {
    driver::PickFromCalendar(picker, year, month, day);
  }
  static QDate DateOf(int picker) {
    int y = 0, m = 0, d = 0;
    ui::ui_date_picker_date(picker, &y, &m, &d);
    return QDate(y, m, d);
  }
  // Chooses a row of a drop-down list with the arrow keys.
  static void Choose(int combo, int index) { driver::ChooseComboItem(combo, index); }
  static void StepGroup(shared::Tool tool, bool up) {
    driver::ClickUpDownArrow(Cell(tool, kGroupNumber), up);
  }
  static void TypeInto(int field, const std::string& text) {
    driver::Type(field, text);
    driver::PressKey(field, Qt::Key_Tab);
  }
};

// ---- Date pickers ------------------------------------------------------------------------------

TEST_F(StepControlsTest, BeforeAfterStartDateDragsTheLaterDatesAndStepThreeAlong) {
  const shared::Tool t = shared::Tool::BeforeAfter;
  OpenStep(t, 2);
  PickDate(Cell(t, kPeriodEnd[kSecondColumn]), 2030, 1, 1);  // after-period end
  PickDate(Cell(t, kPeriodStart[kFirstColumn]), 2031, 5, 17);
  QDate moved(2031, 5, 17);
  for (analysis::CellPair dates : {kPeriodStart, kPeriodEnd, kRetrievalStart, kRetrievalEnd})
    for (int c : {kFirstColumn, kSecondColumn})
      EXPECT_EQ(DateOf(Cell(t, dates[c])), moved) << dates.page << dates.row << c;
  EXPECT_EQ(ui::ui_focused_gadget(), Cell(t, kPeriodEnd[kFirstColumn]));
  // An end date on the start date stays; an earlier one is raised back to it.
  PickDate(Cell(t, kPeriodEnd[kFirstColumn]), 2031, 5, 17);
  EXPECT_EQ(DateOf(Cell(t, kPeriodEnd[kFirstColumn])), moved);
  PickDate(Cell(t, kPeriodEnd[kFirstColumn]), 2031, 5, 10);
  EXPECT_EQ(DateOf(Cell(t, kPeriodEnd[kFirstColumn])), moved);
  EXPECT_EQ(DateOf(Cell(t, kRetrievalEnd[kFirstColumn])), moved);
}

TEST_F(StepControlsTest, StepThreeEndBeforeItsStartIsRaisedWithoutTouchingStepTwo) {
  const shared::Tool t = shared::Tool::BeforeAfter;
  OpenStep(t, 2);
  PickDate(Cell(t, kPeriodStart[kFirstColumn]), 2030, 3, 1);
  PickDate(Cell(t, kPeriodEnd[kFirstColumn]), 2030, 6, 30);
  Click(shared::ToolStates[shared::KindOf(t)].stepBarButtons[shared::StepButtonNext]);
  PickDate(Cell(t, kRetrievalEnd[kFirstColumn]), 2029, 1, 1);
  EXPECT_EQ(DateOf(Cell(t, kRetrievalEnd[kFirstColumn])), QDate(2030, 3, 1));
  EXPECT_EQ(DateOf(Cell(t, kPeriodEnd[kFirstColumn])), QDate(2030, 6, 30));
  EXPECT_EQ(DateOf(Cell(t, kPeriodStart[kFirstColumn])), QDate(2030, 3, 1));
}

TEST_F(StepControlsTest, SinglePeriodPickersShowTheirNewWeekdayAndMonth) {
  for (shared::Tool t : {shared::Tool::ConcurrentGroups, shared::Tool::PotentialIntervention}) {
    SCOPED_TRACE(shared::KindOf(t));
    OpenStep(t, 2);
    int start = Cell(t, kPeriodStart[kFirstColumn]), end = Cell(t, kPeriodEnd[kFirstColumn]);
    PickDate(end, 2031, 12, 31);  // a Wednesday
    for (int picker : {end, Cell(t, kRetrievalEnd[kFirstColumn])}) {
      EXPECT_EQ(DateOf(picker), QDate(2031, 12, 31));
      EXPECT_EQ(ui::ui_gadget_text(picker).rfind("Wednesday, December ", 0), 0u)
          << ui::ui_gadget_text(picker);
    }
    // A start after the end moves both end pickers with their names.
    PickDate(start, 2032, 2, 2);  // a Monday
    for (int picker :
         {end, Cell(t, kRetrievalStart[kFirstColumn]), Cell(t, kRetrievalEnd[kFirstColumn])}) {
      EXPECT_EQ(DateOf(picker), QDate(2032, 2, 2));
      EXPECT_EQ(ui::ui_gadget_text(picker).rfind("Monday, February ", 0), 0u)
          << ui::ui_gadget_text(picker);
    }
    EXPECT_EQ(ui::ui_focused_gadget() == end, t == shared::Tool::PotentialIntervention);
    Click(shared::MainTabs.gadgets[4]);  // home again before the next tool
  }
}

// Digit keys where the keyboard focus is, as a person types them.
void TypeOnFocus(const std::string& digits) {
  for (char c : digits) driver::PressKeyOnFocus(Qt::Key_0 + (c - '0'));
}

// A day typed into a start picker arrives a digit at a time; the focus stays in the picker until
// the date is complete, and the end picker gets nothing of it.
TEST_F(StepControlsTest, TwoDigitDayTypedIntoAStartPickerStaysThere) {
  for (shared::Tool t : {shared::Tool::BeforeAfter, shared::Tool::PotentialIntervention}) {
    SCOPED_TRACE(shared::KindOf(t));
    OpenStep(t, 2);
    int start = Cell(t, kPeriodStart[kFirstColumn]), end = Cell(t, kPeriodEnd[kFirstColumn]);
    PickDate(end, 2031, 12, 20);
    PickDate(start, 2031, 3, 2);
    ASSERT_EQ(ui::ui_focused_gadget(), end);  // a calendar pick moves on to the end date
    driver::ClickOnDatePart(start, QDateTimeEdit::DaySection);
    TypeOnFocus("15");
    EXPECT_EQ(ui::ui_focused_gadget(), start);
    EXPECT_EQ(DateOf(start), QDate(2031, 3, 15));
    EXPECT_EQ(DateOf(Cell(t, kRetrievalStart[kFirstColumn])),
              QDate(2031, 3, 15));  // copied into Step 3
    EXPECT_EQ(DateOf(end), QDate(2031, 12, 20));
    // Typing still keeps the order: a start typed past the end drags the end along.
    driver::ClickOnDatePart(start, QDateTimeEdit::YearSection);
    TypeOnFocus("2032");
    EXPECT_EQ(DateOf(start), QDate(2032, 3, 15));
    EXPECT_EQ(DateOf(end), QDate(2032, 3, 15));
    EXPECT_EQ(ui::ui_focused_gadget(), start);
    Click(shared::MainTabs.gadgets[4]);  // home again before the next tool
  }
}

// The person clicks on a picker's day and types it.
void TypeDay(int picker, const std::string& digits) {
  driver::ClickOnDatePart(picker, QDateTimeEdit::DaySection);
  TypeOnFocus(digits);
}

// An end day typed after a start on the 10th is the 1st after its first digit; the end must not
// be raised to the start before the second digit arrives.
TEST_F(StepControlsTest, TwoDigitDayTypedIntoAnEndPickerIsKept) {
  for (shared::Tool t : {shared::Tool::BeforeAfter, shared::Tool::ConcurrentGroups,
                         shared::Tool::PotentialIntervention}) {
    SCOPED_TRACE(shared::KindOf(t));
    OpenStep(t, 2);
    int start = Cell(t, kPeriodStart[kFirstColumn]), end = Cell(t, kPeriodEnd[kFirstColumn]);
    PickDate(end, 2031, 3, 31);
    PickDate(start, 2031, 3, 10);
    TypeDay(end, "15");
    EXPECT_EQ(DateOf(end), QDate(2031, 3, 15));
    EXPECT_EQ(DateOf(Cell(t, kRetrievalEnd[kFirstColumn])), QDate(2031, 3, 15));
    if (t != shared::Tool::BeforeAfter) {
      EXPECT_EQ(ui::ui_gadget_text(end).rfind("Saturday, March ", 0), 0u) << Text(end);
    }
    // Leaving a date in order changes nothing.
    Click(Cell(t, kGroupName));
    ASSERT_NE(ui::ui_focused_gadget(), end);
    EXPECT_EQ(DateOf(end), QDate(2031, 3, 15));
    EXPECT_EQ(DateOf(start), QDate(2031, 3, 10));
    Click(shared::MainTabs.gadgets[4]);  // home again before the next tool
  }
}

// A date typed before its start stays while the person types and is put in order on leaving.
TEST_F(StepControlsTest, EndDayTypedBeforeTheStartIsRaisedOnLeavingThePicker) {
  for (shared::Tool t : {shared::Tool::BeforeAfter, shared::Tool::PotentialIntervention}) {
    SCOPED_TRACE(shared::KindOf(t));
    OpenStep(t, 2);
    int start = Cell(t, kPeriodStart[kFirstColumn]), end = Cell(t, kPeriodEnd[kFirstColumn]);
    int step3End = Cell(t, kRetrievalEnd[kFirstColumn]);
    PickDate(end, 2031, 3, 31);
    PickDate(start, 2031, 3, 10);
    TypeDay(end, "04");
    EXPECT_EQ(DateOf(end), QDate(2031, 3, 4));
    EXPECT_EQ(ui::ui_focused_gadget(), end);
    Click(Cell(t, kGroupName));
    ASSERT_NE(ui::ui_focused_gadget(), end);
    for (int picker : {end, step3End}) EXPECT_EQ(DateOf(picker), QDate(2031, 3, 10));
    if (t != shared::Tool::BeforeAfter) {
      EXPECT_EQ(ui::ui_gadget_text(step3End).rfind("Monday, March ", 0), 0u) << Text(step3End);
    }
    // On Step 3 only the Step 3 pickers are ordered, and Step 2 keeps its own dates.
    PickDate(end, 2031, 3, 20);
    Click(shared::ToolStates[shared::KindOf(t)].stepBarButtons[shared::StepButtonNext]);
    PickDate(Cell(t, kRetrievalStart[kFirstColumn]), 2031, 3, 12);
    TypeDay(step3End, "11");
    EXPECT_EQ(DateOf(step3End), QDate(2031, 3, 11));
    Click(Cell(t, kRetrieveButton));  // the retrieve button takes the focus
    EXPECT_EQ(DateOf(step3End), QDate(2031, 3, 12));
    EXPECT_EQ(DateOf(end), QDate(2031, 3, 20));
    EXPECT_EQ(DateOf(start), QDate(2031, 3, 10));
    Click(shared::MainTabs.gadgets[4]);
  }
}

// In the before and after chain a typed after-period start is held too, then raised to the
// before period's end on leaving, dragging nothing it need not.
TEST_F(StepControlsTest, AfterPeriodStartTypedBeforeTheBeforeEndIsRaisedOnLeaving) {
  const shared::Tool t = shared::Tool::BeforeAfter;
  OpenStep(t, 2);
  int beforeEnd = Cell(t, kPeriodEnd[kFirstColumn]),
      afterStart = Cell(t, kPeriodStart[kSecondColumn]);
  int afterEnd = Cell(t, kPeriodEnd[kSecondColumn]);
  PickDate(afterEnd, 2031, 12, 31);
  PickDate(afterStart, 2031, 6, 30);
  PickDate(beforeEnd, 2031, 6, 20);
  TypeDay(afterStart, "18");
  EXPECT_EQ(DateOf(afterStart), QDate(2031, 6, 18));
  EXPECT_EQ(DateOf(Cell(t, kRetrievalStart[kSecondColumn])), QDate(2031, 6, 18));
  Click(Cell(t, kGroupName));
  for (int picker : {afterStart, Cell(t, kRetrievalStart[kSecondColumn])})
    EXPECT_EQ(DateOf(picker), QDate(2031, 6, 20));
  EXPECT_EQ(DateOf(afterEnd), QDate(2031, 12, 31));
  EXPECT_EQ(DateOf(beforeEnd), QDate(2031, 6, 20));
}

// ---- Occupational groups
// -------------------------------------------------------------------------

TEST_F(StepControlsTest, GroupSelectorKeepsEachGroupsFigures) {
  const shared::Tool t = shared::Tool::BeforeAfter;
  OpenStep(t, 2);
  int name = Cell(t, kGroupName);
  TypeInto(name, "Welders");
  TypeInto(Cell(t, kWorkers[kFirstColumn]), "12");
  TypeInto(Cell(t, kWorkers[kSecondColumn]), "14");
  TypeInto(Cell(t, kOvertimeHours[kFirstColumn]), "300");
  StepGroup(t, true);
  EXPECT_EQ(Text(Cell(t, kGroupNumberShown)), "2");
  EXPECT_EQ(ui::ui_gadget_user_value(Cell(t, kGroupNumber)), 2);
  EXPECT_EQ(ui::ui_focused_gadget(), name);
  EXPECT_EQ(Text(name), "");
  EXPECT_EQ(shared::ToolStates[shared::RecordKindBeforeAfter].groups[1][0][0], "Welders");
  EXPECT_EQ(shared::ToolStates[shared::RecordKindBeforeAfter].groups[1][1][1], "14");
  TypeInto(name, "Painters");
  StepGroup(t, false);
  EXPECT_EQ(Text(name), "Welders");
  EXPECT_EQ(Text(Cell(t, kWorkers[kFirstColumn])), "12");
  EXPECT_EQ(Text(Cell(t, kWorkers[kSecondColumn])), "14");
  EXPECT_EQ(Text(Cell(t, kOvertimeHours[kFirstColumn])), "300");
  EXPECT_EQ(shared::ToolStates[shared::RecordKindBeforeAfter].groups[2][0][0], "Painters");
  // The selector stops at 1.
  StepGroup(t, false);
  EXPECT_EQ(Text(Cell(t, kGroupNumberShown)), "1");
  EXPECT_EQ(Text(name), "Welders");
}

TEST_F(StepControlsTest, GroupSelectorStopsAtTen) {
  const shared::Tool t = shared::Tool::ConcurrentGroups;
  OpenStep(t, 2);
  for (int i = 0; i < 12; ++i) StepGroup(t, true);
  EXPECT_EQ(Text(Cell(t, kGroupNumberShown)), "10");
  EXPECT_EQ(ui::ui_gadget_user_value(Cell(t, kGroupNumber)), 10);
}

// ---- Mirrored inputs
// -----------------------------------------------------------------------------

TEST_F(StepControlsTest, WageRatesFollowIntoTheSecondColumn) {
  struct Case {
    shared::Tool tool;
    analysis::CellPair row;
    bool mirrored;
  } cases[] = {{shared::Tool::BeforeAfter, kRegularWage, true},
               {shared::Tool::BeforeAfter, kWorkers, false},
               {shared::Tool::ConcurrentGroups, kOvertimeWage, true},
               {shared::Tool::ConcurrentGroups, kOvertimeHours, false},
               {shared::Tool::PotentialIntervention, kWorkers, true},
               {shared::Tool::PotentialIntervention, kOvertimeHours, true}};
  shared::Tool open = shared::Tool(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(shared::KindOf(c.tool)) + " row " + std::to_string(c.row.row));
    if (c.tool != open) {
      Click(shared::MainTabs.gadgets[4]);
      OpenStep(c.tool, 2);
      open = c.tool;
    }
    int second = Cell(c.tool, c.row[kSecondColumn]);
    std::string before = Text(second);
    driver::Type(Cell(c.tool, c.row[kFirstColumn]), "27.5");
    EXPECT_EQ(Text(second), c.mirrored ? "27.5" : before);
    driver::PressKey(Cell(c.tool, c.row[kFirstColumn]), Qt::Key_Tab);
  }
}

// ---- Experience rating
// ----------------------------------------------------------------------------

TEST_F(StepControlsTest, ExperienceRatingShowsTheChosenProgrammesPanel) {
  for (shared::Tool t : {shared::Tool::BeforeAfter, shared::Tool::PotentialIntervention}) {
    SCOPED_TRACE(shared::KindOf(t));
    OpenStep(t, 7);
    const int* panels = analysis::AnalysisPageStates[shared::KindOf(t)].experienceRatingPanels;
    int combo = Cell(t, kExperienceRatingProgram);
    EXPECT_TRUE(Visible(panels[0]));
    EXPECT_FALSE(Visible(panels[1]));
    Choose(combo, 1);
    EXPECT_FALSE(Visible(panels[0]));
    EXPECT_TRUE(Visible(panels[1]));
    if (t == shared::Tool::PotentialIntervention) {
      EXPECT_EQ(ui::ui_gadget_y(panels[2]), shared::GetGadgetBottomEdge(panels[1]));
    }
    Choose(combo, 2);  // "None" leaves the panel shown
    EXPECT_TRUE(Visible(panels[1]));
    Choose(combo, 0);
    EXPECT_TRUE(Visible(panels[0]));
    EXPECT_FALSE(Visible(panels[1]));
    if (t == shared::Tool::PotentialIntervention) {
      EXPECT_EQ(ui::ui_gadget_y(panels[2]), shared::GetGadgetBottomEdge(panels[0]));
    }
    Click(shared::MainTabs.gadgets[4]);
  }
}

// ---- Retrieval and the note panel
// -------------------------------------------------------------------

TEST_F(StepControlsTest, RetrieveButtonShowsTheStatusWithoutMarkingTheRecord) {
  const shared::Tool t = shared::Tool::ConcurrentGroups;
  OpenStep(t, 3);
  int status = Cell(t, kRetrievalStatus);
  EXPECT_FALSE(Visible(status));
  Click(Cell(t, kRetrieveButton));
  EXPECT_TRUE(Visible(status));
  EXPECT_EQ(Text(status), "- No incidents found matching criteria -");
  EXPECT_EQ(shared::ModifiedFlags[shared::KindOf(t)], 0);
}

TEST_F(StepControlsTest, DismissUnlocksStepThreeAndUpdateRetrievesAndMarks) {
  const shared::Tool t = shared::Tool::BeforeAfter;
  OpenStep(t, 3);
  const int* widgets = shared::ToolStates[shared::KindOf(t)].retrievalWidgets;
  // As a loaded analysis shows it.
  auto showNote = [&] {
    ui::ui_set_gadget_hidden(widgets[1], 0);
    ui::ui_set_gadget_disabled(widgets[0], 1);
    shared::ModifiedFlags[shared::KindOf(t)] = 0;
  };
  showNote();
  Click(widgets[3]);
  EXPECT_FALSE(Visible(widgets[1]));
  EXPECT_FALSE(ui::ui_gadget_disabled(widgets[0]));
  EXPECT_EQ(shared::ModifiedFlags[shared::KindOf(t)], 0);
  EXPECT_FALSE(Visible(Cell(t, kRetrievalStatus)));

  showNote();
  driver::ScreenReader reader;
  Click(widgets[2]);
  EXPECT_FALSE(Visible(widgets[1]));
  EXPECT_FALSE(ui::ui_gadget_disabled(widgets[0]));
  EXPECT_EQ(Text(Cell(t, kRetrievalStatus)), "* INCIDENT DATA UPDATED *");
  // Heard as it shows, as the retrieve button's outcome is.
  EXPECT_EQ(reader.HeardShowing(), std::vector<std::string>{"* INCIDENT DATA UPDATED *"});
  EXPECT_EQ(shared::ModifiedFlags[shared::KindOf(t)], 1);
}

// The "* INCIDENT DATA UPDATED *" flash as the screen shows it at each of its three pauses: orange
// on navy, dark blue on orange, orange on navy again; then dark blue on the page's colour.
TEST_F(StepControlsTest, TheUpdatedFlashShowsItsThreeColoursAtItsPausesAndThenRests) {
  const shared::Tool t = shared::Tool::ConcurrentGroups;
  OpenStep(t, 3);
  const int* widgets = shared::ToolStates[shared::KindOf(t)].retrievalWidgets;
  ui::ui_set_gadget_hidden(widgets[1], 0);
  ui::ui_set_gadget_disabled(widgets[0], 1);
  const int status = Cell(t, kRetrievalStatus);
  auto* label = static_cast<QWidget*>(ui::ui_gadget_handle(status));
  struct Seen {
    int text, back;
  };
  // The colour the label paints its middle with and the colour of its darkest ink.
  auto seen = [label] {
    QImage image = label->grab().toImage();
    Seen colours{-1, static_cast<int>(image.pixel(1, image.height() / 2) & 0xFFFFFF)};
    int darkest = 256 * 3;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        QRgb p = image.pixel(x, y);
        int away = std::abs(qRed(p) - qRed(colours.back)) +
                   std::abs(qGreen(p) - qGreen(colours.back)) +
                   std::abs(qBlue(p) - qBlue(colours.back));
        if ((p & 0xFFFFFF) != static_cast<QRgb>(colours.back) && 768 - away < darkest) {
          darkest = 768 - away;
          colours.text = static_cast<int>(p & 0xFFFFFF);
        }
      }
    return colours;
  };
  // The flash holds 150 ms at a time, answering the window system in steps meanwhile: what the
  // screen shows after each step, runs of one look taken together with the time they lasted. A
  // stopped clock makes the steps add up exactly however slowly the machine works.
  struct Phase {
    Seen look;
    int64_t ms;
  };
  std::vector<Phase> atPauses;
  ui::ui_set_fast_clock(2);
  int64_t last = ui::ui_paused_ms();
  ui::ui_set_pause_observer([&](int64_t) {
    int64_t step = ui::ui_paused_ms() - last;
    last = ui::ui_paused_ms();
    if (Text(status) != "* INCIDENT DATA UPDATED *") return;
    Seen now = seen();
    if (atPauses.empty() || atPauses.back().look.text != now.text ||
        atPauses.back().look.back != now.back)
      atPauses.push_back({now, 0});
    atPauses.back().ms += step;
  });
  Click(widgets[2]);
  ui::ui_set_pause_observer(nullptr);
  ui::ui_set_fast_clock(1);
  auto qrgb = [](ui::Colour c) {
    return static_cast<int>(qRgb(c.rgb & 0xFF, (c.rgb >> 8) & 0xFF, (c.rgb >> 16) & 0xFF) &
                            0xFFFFFF);
  };
  const int orange = qrgb(shared::AccentOrangeColour), navy = qrgb(shared::NavyColour),
            darkBlue = qrgb(shared::DarkBlueColour), page = qrgb(shared::RowColourA);
  ASSERT_EQ(atPauses.size(), 3u);
  const Seen wanted[3] = {{orange, navy}, {darkBlue, orange}, {orange, navy}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(atPauses[i].look.back, wanted[i].back);
    EXPECT_EQ(atPauses[i].look.text, wanted[i].text);
    EXPECT_EQ(atPauses[i].ms, 150);
  }
  Seen rest = seen();
  EXPECT_EQ(rest.back, page);
  EXPECT_EQ(rest.text, darkBlue);
}

TEST_F(StepControlsTest, UpdateScrollsBothAreasOfThePotentialInterventionStepThree) {
  const shared::Tool t = shared::Tool::PotentialIntervention;
  OpenStep(t, 3);
  const int* widgets = shared::ToolStates[shared::KindOf(t)].retrievalWidgets;
  ui::ui_set_gadget_hidden(widgets[1], 0);
  ui::ui_set_gadget_disabled(widgets[0], 1);
  Click(widgets[2]);
  auto scrollY = [](int g) { return ui::ui_gadget_attribute(g, ui::kAttrScrollY); };
  int bar = analysis::PotentialInterventionSplitScroll;
  int limit = analysis::PotentialInterventionSplitLimit;
  int p = scrollY(bar);
  EXPECT_EQ(p, shared::ScaleY(1180));
  EXPECT_EQ(scrollY(analysis::PotentialInterventionUpperArea), std::min(p, limit));
  EXPECT_EQ(scrollY(analysis::PotentialInterventionLowerArea), std::max(0, p - limit));
}

// The note's buttons hide with the note once pressed: the focus goes on within Step 3 (after an
// update to the retrieve button, beside the status it shows), not to nothing, from which the next
// Tab would start again at the top of the window.
TEST_F(StepControlsTest, PressingTheNotesButtonsLeavesTheFocusOnStepThree) {
  for (shared::Tool t : shared::AnalysisTools) {
    SCOPED_TRACE(shared::KindOf(t));
    OpenStep(t, 3);
    const int* widgets = shared::ToolStates[shared::KindOf(t)].retrievalWidgets;
    int page = shared::FrameOf(t).stepPages[shared::PageOfStep(t, 3)];
    for (int button : {widgets[3], widgets[2]}) {
      ui::ui_set_gadget_hidden(widgets[1], 0);
      ui::ui_set_gadget_disabled(widgets[0], 1);
      driver::Focus(button);
      driver::PressKeyOnFocus(Qt::Key_Space);
      ASSERT_FALSE(Visible(widgets[1]));
      int focused = ui::ui_focused_gadget();
      ASSERT_GT(focused, 0) << "nothing has the focus";
      EXPECT_TRUE(Visible(focused)) << focused;
      bool onPage = false;
      for (int g = focused; g > 0 && !onPage; g = ui::ui_gadget_parent(g)) onPage = g == page;
      EXPECT_TRUE(onPage) << focused;
      if (button == widgets[2]) {
        EXPECT_EQ(focused, Cell(t, kRetrieveButton));
      }
    }
    Click(shared::MainTabs.gadgets[4]);
  }
}

}  // namespace
