// The incident form as a person fills it: typing figures and leaving fields, the edge cases of
// the recalculation, the category lists, the start page and the step buttons, and the shape of
// the question rows.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <string>

#include "app/hover.h"
#include "app/tool_actions.h"
#include "incident/incident.h"
#include "incident/incident_tables.h"
#include "records/record_store.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::Text;
using driver::Visible;
using shared::IncidentGadgets;

constexpr int kIncident = shared::RecordKindIncident;

int Cell(int page, int row, int part) {
  return IncidentGadgets[page][row][part];
}

class IncidentFormTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override {
    ASSERT_TRUE(session.started);
    Click(shared::HomeSectionTiles[2]);
    ASSERT_EQ(shared::PageCode, shared::PageId::ToolStart(shared::Tool::Incident).Code());
  }
  // Step n through the middle tabs (Step 1 is tab 8).
  static void GoToStep(int step) { Click(shared::StepTabGadget(shared::Tool::Incident, step)); }
  // Types into a field on the step shown and leaves it with Tab.
  static void Enter(int page, int row, int part, const std::string& text) {
    int field = Cell(page, row, part);
    driver::Focus(field);
    ui::ui_set_edit_selection(field, 0, -1);
    for (char c : text) {
      QTest::keyClicks(static_cast<QWidget*>(ui::ui_gadget_handle(field)), QString(QChar(c)));
      driver::Pump();
    }
    driver::PressKey(field, Qt::Key_Tab);
  }
  // Writes inputs the way a loaded record would, then recalculates.
  static void Put(int page, int row, int part, const std::string& text) {
    ui::ui_set_gadget_text(Cell(page, row, part), text);
  }
};

TEST_F(IncidentFormTest, TypingAFigureAndLeavingTheFieldRecalculatesAndMarksTheRecord) {
  GoToStep(2);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  Enter(1, 2, 2, "2.5");
  Enter(1, 2, 3, "12");
  EXPECT_EQ(Text(Cell(1, 2, 4)), "30.00");
  EXPECT_EQ(Text(Cell(1, 12, 4)), "30.00");
  EXPECT_EQ(Text(Cell(1, 13, 4)), "30.00");
  EXPECT_EQ(Text(Cell(7, 2, 4)), "30.00");
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  Enter(1, 8, 4, "1250");
  EXPECT_EQ(Text(Cell(1, 12, 4)), "1,280.00");
  EXPECT_EQ(Text(Cell(7, 11, 4)), "1,280.00");
}

TEST_F(IncidentFormTest, ProgramWritesLeaveTheRecordUnmarked) {
  incident::FillIncidentExample(2);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  GoToStep(3);
  incident::RecalculateIncidentRecord();
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  Click(app::HomeTiles[kIncident][app::TileNew]);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  EXPECT_EQ(Text(Cell(0, 2, 2)), "NEW INCIDENT");
  EXPECT_EQ(Text(Cell(0, 0, 0)), "");
}

TEST_F(IncidentFormTest, AFormOfZerosShowsZerosAndEveryFallback) {
  GoToStep(7);
  for (int row : {2, 3, 4}) Enter(6, row, 4, "0");
  for (int row : {2, 3, 4, 5, 6, 7, 9, 11, 21, 18, 19, 20})
    EXPECT_EQ(Text(Cell(7, row, 4)), "0.00") << row;
  for (int page = 1; page <= 5; ++page) {
    EXPECT_EQ(Text(Cell(page, 12, 4)), "0.00") << page;
    EXPECT_EQ(Text(Cell(page, 13, 4)), "0.00") << page;
  }
  EXPECT_EQ(Text(Cell(5, 20, 3)), "0.00");
  EXPECT_EQ(Text(Cell(5, 27, 3)), "0.00");
  EXPECT_EQ(Text(Cell(7, 13, 2)), "-1%");
  EXPECT_EQ(Text(Cell(7, 13, 3)), "0%");
  EXPECT_EQ(Text(Cell(7, 13, 4)), "1%");
  for (int part : {2, 3, 4}) {
    EXPECT_EQ(Text(Cell(7, 14, part)), "$0");
    EXPECT_EQ(Text(Cell(7, 15, part)), "0 Days");
  }
}

TEST_F(IncidentFormTest, AHalfPerCentMarginGivesANegativeLowerColumn) {
  GoToStep(2);
  Enter(1, 8, 4, "120");
  GoToStep(7);
  Enter(6, 2, 4, "0.5");
  Enter(6, 3, 4, "1000");
  EXPECT_EQ(Text(Cell(7, 11, 4)), "120.00");
  EXPECT_EQ(Text(Cell(7, 14, 3)), "$24,000");
  EXPECT_EQ(Text(Cell(7, 14, 4)), "$8,000");
  EXPECT_EQ(Text(Cell(7, 14, 2)), "$-24,000");
  EXPECT_EQ(Text(Cell(7, 15, 3)), "24.00 Days");
  EXPECT_EQ(Text(Cell(7, 15, 4)), "8.00 Days");
  EXPECT_EQ(Text(Cell(7, 15, 2)), "-24.00 Days");
  EXPECT_EQ(Text(Cell(7, 13, 2)), "-0.5%");
}

// A margin of exactly 1 per cent leaves the lower column without a divisor, and a zero wage rate,
// zero hours per year or zero absence wages leave the last three results without one: each shows
// its fallback, and nothing on the summary reads "inf" or "nan".
TEST_F(IncidentFormTest, DivisorsOfZeroShowFallbacksNeverInfinity) {
  GoToStep(2);
  Enter(1, 8, 4, "120");
  GoToStep(6);
  Enter(5, 14, 2, "10");  // hours absent, at a wage of 0
  GoToStep(7);
  Enter(6, 2, 4, "1");
  Enter(6, 3, 4, "400");
  Enter(6, 4, 4, "0");
  EXPECT_EQ(Text(Cell(7, 14, 2)), "$0");
  EXPECT_EQ(Text(Cell(7, 14, 3)), "$12,000");
  EXPECT_EQ(Text(Cell(7, 14, 4)), "$6,000");
  EXPECT_EQ(Text(Cell(7, 15, 2)), "0.00 Days");
  EXPECT_EQ(Text(Cell(7, 15, 3)), "30.00 Days");
  for (int row : {18, 19, 20}) EXPECT_EQ(Text(Cell(7, row, 4)), "0.00") << row;
  for (int row = 1; row <= 30; ++row)
    for (int part = 1; part <= 4; ++part) {
      std::string text = Text(Cell(7, row, part));
      EXPECT_EQ(text.find("inf"), std::string::npos) << row << "," << part << ": " << text;
      EXPECT_EQ(text.find("nan"), std::string::npos) << row << "," << part << ": " << text;
    }
}

TEST_F(IncidentFormTest, CaptionsFollowTheMarginAsTyped) {
  GoToStep(7);
  struct Case {
    const char *margin, *lower, *middle, *upper;
  };
  for (Case c : {Case{"8.1", "7.1%", "8.1%", "9.1%"}, Case{"5", "4%", "5%", "6%"},
                 Case{"2.25", "1.25%", "2.25%", "3.25%"}}) {
    Enter(6, 2, 4, c.margin);
    EXPECT_EQ(Text(Cell(7, 13, 2)), c.lower) << c.margin;
    EXPECT_EQ(Text(Cell(7, 13, 3)), c.middle) << c.margin;
    EXPECT_EQ(Text(Cell(7, 13, 4)), c.upper) << c.margin;
  }
}

TEST_F(IncidentFormTest, Step6EdgeCases) {
  GoToStep(6);
  // No modified-work hours, an output share above the workplace's share: a zero cost times a
  // negative share.
  Enter(5, 22, 3, "50");
  Enter(5, 28, 3, "75");
  EXPECT_EQ(Text(Cell(5, 6, 3)), "-0.00");
  EXPECT_EQ(Text(Cell(7, 21, 4)), "-0.00");
  // Payer shares that do not add up to 100 are shown as they are.
  Enter(5, 15, 3, "60");
  Enter(5, 16, 3, "30");
  EXPECT_EQ(Text(Cell(5, 20, 3)), "90.00");
  Enter(5, 17, 3, "30");
  EXPECT_EQ(Text(Cell(5, 20, 3)), "120.00");
  // Every payer counts, the unpaid share included: each share is larger than all the smaller ones
  // together, so a payer left out or counted twice always changes the total.
  const char* const absence[] = {"1", "2", "4", "8", "16.5"};
  const char* const modified[] = {"32", "16", "8", "4", "2.25"};
  for (int i = 0; i < 5; ++i) {
    Enter(5, 15 + i, 3, absence[i]);
    Enter(5, 22 + i, 3, modified[i]);
  }
  EXPECT_EQ(Text(Cell(5, 20, 3)), "31.50");
  EXPECT_EQ(Text(Cell(5, 27, 3)), "62.25");
}

TEST_F(IncidentFormTest, TimesReadTheLeadingNumberWhileAmountsDropTheirCommas) {
  GoToStep(2);
  Put(1, 2, 2, "1,250");
  Put(1, 2, 3, "2");
  Put(1, 9, 4, "1,250.00");
  incident::RecalculateIncidentRecord();
  EXPECT_EQ(Text(Cell(1, 2, 4)), "2.00");
  EXPECT_EQ(Text(Cell(1, 12, 4)), "1,252.00");
}

TEST_F(IncidentFormTest, TheTitleNamesTheRecordAndItsDate) {
  GoToStep(1);
  shared::SetDatePickerValue(Cell(0, 4, 2), 2009, 12, 12, 0, 0, 0);
  incident::RecalculateIncidentRecord();
  EXPECT_EQ(Text(shared::PageTitleLabel), "Incident : December 12, 2009");
  Put(0, 0, 0, "12");
  incident::RecalculateIncidentRecord();
  EXPECT_EQ(Text(shared::PageTitleLabel), "Incident 12: December 12, 2009");
}

TEST_F(IncidentFormTest, ChoosingOtherShowsTheDescribeFieldAndKeepsItsText) {
  GoToStep(1);
  int list = Cell(0, 5, 2), describe = Cell(0, 5, 4);
  EXPECT_FALSE(Visible(describe));
  int other = -1;
  for (int i = 0; i < ui::ui_item_count(list); ++i)
    if (ui::ui_item_text(list, i) == "other") other = i;
  ASSERT_GT(other, 0);
  driver::Focus(list);
  for (int i = 0; i < other; ++i) driver::PressKey(list, Qt::Key_Down);
  ASSERT_EQ(Text(list), "other");
  EXPECT_TRUE(Visible(describe));
  EXPECT_TRUE(Visible(Cell(0, 5, 3)));
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  driver::Type(describe, "slip");
  driver::Focus(list);
  driver::PressKey(list, Qt::Key_Up);
  EXPECT_FALSE(Visible(describe));
  driver::PressKey(list, Qt::Key_Down);
  EXPECT_TRUE(Visible(describe));
  EXPECT_EQ(Text(describe), "slip");
}

TEST_F(IncidentFormTest, StepButtonsWalkTheStepsAndStep8ShowsTheFinishButtons) {
  const int* buttons = shared::StepBarButtons[kIncident];
  EXPECT_FALSE(Visible(shared::StepBar[kIncident]));
  Click(app::HomeTiles[kIncident][app::TileNew]);
  EXPECT_EQ(shared::PageCode, shared::PageId::ToolStep(shared::Tool::Incident, 1).Code());
  EXPECT_EQ(Text(shared::StepCountLabel[kIncident]), "Step 1 of 8");
  for (int step = 2; step <= 8; ++step) {
    Click(buttons[shared::StepButtonNext]);
    EXPECT_EQ(shared::PageCode, shared::PageId::ToolStep(shared::Tool::Incident, step).Code());
  }
  EXPECT_FALSE(Visible(buttons[shared::StepButtonNext]));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Visible(shared::FinishButtons[kIncident][i]));
  Click(shared::MiddleTabs.gadgets[8]);
  EXPECT_FALSE(Visible(shared::FinishButtons[kIncident][1]));
  Click(buttons[shared::StepButtonPrevious]);
  EXPECT_EQ(shared::PageCode, shared::PageId::ToolStart(shared::Tool::Incident).Code());
  EXPECT_TRUE(Visible(shared::IncidentStartPanel));
}

TEST_F(IncidentFormTest, ThePopupsOfTheStartPageAndTheirTiles) {
  const int* tiles = app::HomeTiles[kIncident];
  const int* popups = app::RecordPopups[kIncident];
  int info = app::StartPageInfoPanel[kIncident];
  EXPECT_TRUE(Visible(info));
  Click(tiles[app::TilePast]);
  EXPECT_TRUE(Visible(popups[app::PopupPast]));
  EXPECT_FALSE(Visible(info));
  EXPECT_EQ(ui::ui_gadget_color(tiles[app::TilePast], ui::kColourBack), shared::DarkBlueColour);
  EXPECT_EQ(ui::ui_focused_gadget(), app::SavedRecordList[kIncident]);
  Click(tiles[app::TileExample]);
  EXPECT_FALSE(Visible(popups[app::PopupPast]));
  EXPECT_TRUE(Visible(popups[app::PopupExample]));
  EXPECT_EQ(ui::ui_gadget_color(tiles[app::TilePast], ui::kColourBack), shared::CalculatedColour);
  Click(popups[app::PopupExampleClose]);
  EXPECT_FALSE(Visible(popups[app::PopupExample]));
  EXPECT_TRUE(Visible(info));
  Click(tiles[app::TilePast]);
  Click(tiles[app::TileNew]);
  EXPECT_EQ(shared::PageCode, shared::PageId::ToolStep(shared::Tool::Incident, 1).Code());
  Click(shared::MiddleTabs.gadgets[9]);
  EXPECT_FALSE(Visible(popups[app::PopupPast]));
  EXPECT_TRUE(Visible(info));
  EXPECT_EQ(ui::ui_gadget_color(tiles[app::TilePast], ui::kColourBack), shared::CalculatedColour);
  int list = app::SavedRecordList[kIncident];
  EXPECT_EQ(ui::ui_gadget_height(list),
            static_cast<int>(std::nearbyint(app::ListRowHeight * 17.6 + 2)));
}

TEST_F(IncidentFormTest, RowsSitOnTheirNeighboursAndRecordOnlyTheirParts) {
  // The first Step 1 row starts one pixel above its scroll area; each row overlaps the one above
  // by a pixel.
  int first = ui::ui_gadget_parent(Cell(0, 2, 1));
  int second = ui::ui_gadget_parent(Cell(0, 3, 1));
  EXPECT_EQ(ui::ui_gadget_y(first), -1);
  EXPECT_EQ(ui::ui_gadget_y(second), ui::ui_gadget_y(first) + ui::ui_gadget_height(first) - 1);
  // Only the incident number row has the "* Successfully loaded *" mark.
  EXPECT_EQ(Text(Cell(0, 2, 3)), "* Successfully loaded *");
  EXPECT_EQ(Cell(0, 3, 3), 0);
  EXPECT_EQ(Cell(0, 7, 3), 0);
  // Rows that are never made address GadgetZero.
  EXPECT_EQ(Cell(7, 17, 4), 0);
  EXPECT_EQ(Cell(2, 3, 2), 0);
  EXPECT_EQ(Cell(0, 1, 1), 0);
  // Step 8 starts with its captions before anything is entered elsewhere.
  EXPECT_EQ(Text(Cell(7, 13, 1)), "Profit margin");
  // Numeric fields and plain fields.
  EXPECT_EQ(ui::ui_gadget_color(Cell(1, 2, 2), ui::kColourBack), shared::NumericFieldColour);
  EXPECT_NE(ui::ui_gadget_color(Cell(1, 10, 2), ui::kColourBack), shared::NumericFieldColour);
  // A separator bar takes five units and no cell: the row after the first Step 6 bar starts at
  // its bottom edge.
  int claim = ui::ui_gadget_parent(Cell(5, 30, 1));
  int absence = ui::ui_gadget_parent(Cell(5, 14, 1));
  EXPECT_EQ(ui::ui_gadget_y(absence),
            ui::ui_gadget_y(claim) + ui::ui_gadget_height(claim) - 1 + shared::ScaleY(5) - 1);
  // Help icons follow the row's colour; a registered one is shown, an unregistered one hidden.
  int registered = 0;
  for (const auto& page : incident::IncidentPageRows)
    for (const incident::IncidentRow& row : page) registered += row.helpX != -1 ? 1 : 0;
  EXPECT_EQ(app::HelpTextCount, registered);
  EXPECT_EQ(app::HelpIconImageFor(shared::SummaryBlueColour), 45);
  EXPECT_EQ(app::HelpIconImageFor(0), 0);
}

// The name lists come from earlier incidents, and a new incident starts blank with the workplace
// figures of the last save.
class NewIncidentTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override { ASSERT_TRUE(session.started); }
  static void Run(const std::string& sql) { ASSERT_TRUE(records::RunStatement(sql)) << sql; }
};

TEST_F(NewIncidentTest, ANewIncidentIsBlankAndTheNameListsHoldEarlierNames) {
  Run("alter table incidents add column departmentfield text");
  Run("alter table incidents add column occupationfield text");
  Run("insert into incidents (departmentfield, occupationfield) values ('stores', ''), "
      "('Assembly', 'welder'), ('assembly', 'welder'), ('Stores', 'Driver')");
  Click(shared::HomeSectionTiles[2]);
  int departments = Cell(0, 14, 2), occupations = Cell(0, 12, 2);
  ASSERT_EQ(ui::ui_item_count(departments), 4);
  EXPECT_EQ(ui::ui_item_text(departments, 0).substr(1), "ssembly");
  EXPECT_EQ(ui::ui_item_text(departments, 2).substr(1), "tores");
  ASSERT_EQ(ui::ui_item_count(occupations), 2);
  EXPECT_EQ(ui::ui_item_text(occupations, 0), "Driver");
  EXPECT_EQ(ui::ui_item_text(occupations, 1), "welder");
  // The new incident: nothing chosen in the name lists, no workplace figures yet.
  EXPECT_EQ(ui::ui_gadget_state(departments), -1);
  EXPECT_EQ(Text(departments), "");
  EXPECT_EQ(Text(occupations), "");
  for (int row : {2, 3, 4}) EXPECT_EQ(Text(Cell(6, row, 4)), "") << row;
  EXPECT_EQ(Text(Cell(5, 28, 3)), "");
  EXPECT_EQ(Text(Cell(5, 15, 3)), "0");
  EXPECT_EQ(Text(Cell(0, 3, 2)), "");
  EXPECT_EQ(ui::ui_gadget_state(Cell(0, 5, 2)), 0);
  EXPECT_EQ(Text(Cell(0, 2, 2)), "NEW INCIDENT");
  int64_t today = ui::ui_now_seconds() / 86400 * 86400;
  EXPECT_EQ(ui::ui_date_picker_seconds(Cell(0, 4, 2)), today);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
}

TEST_F(NewIncidentTest, TheWorkplaceFiguresOfTheLastSaveStartEveryNewIncident) {
  Run("update staticinfo set profitmargin = '4.5', salesrevenue = '9000', HoursPerYear = '1800'");
  Click(shared::HomeSectionTiles[2]);
  EXPECT_EQ(Text(Cell(6, 2, 4)), "4.5");
  EXPECT_EQ(Text(Cell(6, 3, 4)), "9000");
  EXPECT_EQ(Text(Cell(6, 4, 4)), "1800");
  EXPECT_EQ(Text(Cell(7, 13, 3)), "4.5%");
}

}  // namespace
