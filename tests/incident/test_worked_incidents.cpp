// The six worked incidents filled through the start page as a person does, and every value the
// recalculation writes compared with figures worked out by hand from the incident's inputs.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/tool_actions.h"
#include "incident/incident_tables.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::Text;
using driver::Visible;
using shared::IncidentGadgets;

struct Expected {
  int page, row, part;
  std::array<const char*, 6> texts;
};

// Worked incidents 0 to 5 in columns.
const Expected kExpected[] = {
    {1, 2, 4, {"13.35", "0.00", "3.35", "64.50", "37.50", "75.38"}},
    {1, 3, 4, {"46.73", "0.00", "87.50", "86.00", "100.00", "0.00"}},
    {1, 4, 4, {"10.55", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {1, 6, 4, {"31.65", "400.00", "0.00", "258.00", "325.00", "50.25"}},
    {1, 7, 4, {"100.00", "100.00", "0.00", "65.70", "88.20", "126.90"}},
    {1, 12, 4, {"232.28", "500.00", "125.85", "634.20", "660.70", "277.53"}},
    {1, 13, 4, {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {2, 2, 4, {"25.00", "62.50", "25.00", "132.00", "88.00", "88.00"}},
    {2, 4, 4, {"25.00", "25.00", "25.00", "197.10", "88.20", "126.90"}},
    {2, 5, 4, {"25.00", "37.50", "25.00", "131.40", "529.20", "126.90"}},
    {2, 8, 4, {"10.55", "56.25", "40.20", "193.50", "0.00", "50.25"}},
    {2, 9, 4, {"12.50", "12.50", "12.50", "65.70", "0.00", "63.45"}},
    {2, 12, 4, {"105.55", "193.75", "127.70", "719.70", "705.40", "455.50"}},
    {2, 13, 4, {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {3, 2, 4, {"25.00", "0.00", "0.00", "43.00", "0.00", "0.00"}},
    {3, 3, 4, {"25.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {3, 4, 4, {"0.00", "0.00", "0.00", "65.70", "0.00", "190.35"}},
    {3, 5, 4, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {3, 9, 4, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {3, 12, 4, {"100.00", "0.00", "0.00", "958.70", "0.00", "2,940.35"}},
    {3, 13, 4, {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {4, 2, 4, {"0.00", "400.00", "0.00", "262.80", "0.00", "190.35"}},
    {4, 3, 4, {"13.35", "75.00", "0.00", "0.00", "440.00", "0.00"}},
    {4, 4, 4, {"0.00", "400.00", "25.00", "172.00", "0.00", "0.00"}},
    {4, 5, 4, {"0.00", "200.00", "13.40", "172.00", "0.00", "0.00"}},
    {4, 6, 4, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {4, 12, 4, {"13.35", "1,075.00", "38.40", "906.80", "440.00", "490.35"}},
    {4, 13, 4, {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {5, 2, 4, {"37.50", "0.00", "0.00", "361.35", "176.40", "0.00"}},
    {5, 3, 3, {"31.65", "45.00", "80.40", "40.31", "0.00", "0.00"}},
    {5, 4, 3, {"0.00", "0.00", "321.60", "806.25", "0.00", "0.00"}},
    {5, 6, 3, {"0.00", "0.00", "80.40", "0.00", "0.00", "0.00"}},
    {5, 12, 4, {"87.50", "125.00", "50.00", "2,003.85", "326.40", "634.50"}},
    {5, 13, 4, {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {5, 14, 4, {"211.00", "450.00", "536.00", "806.25", "375.00", "268.00"}},
    {5, 20, 3, {"100.00", "95.00", "100.00", "100.00", "100.00", "100.00"}},
    {5, 21, 4, {"0.00", "0.00", "321.60", "1,612.50", "0.00", "0.00"}},
    {5, 27, 3, {"0.00", "0.00", "100.00", "100.00", "0.00", "0.00"}},
    {7, 2, 4, {"232.28", "500.00", "125.85", "634.20", "660.70", "277.53"}},
    {7, 3, 4, {"105.55", "193.75", "127.70", "719.70", "705.40", "455.50"}},
    {7, 4, 4, {"100.00", "0.00", "0.00", "958.70", "0.00", "2,940.35"}},
    {7, 5, 4, {"13.35", "1,075.00", "38.40", "906.80", "440.00", "490.35"}},
    {7, 6, 4, {"87.50", "125.00", "50.00", "2,003.85", "326.40", "634.50"}},
    {7, 7, 4, {"538.68", "1,893.75", "341.95", "5,223.25", "2,132.50", "4,798.23"}},
    {7, 9, 4, {"31.65", "45.00", "80.40", "40.31", "0.00", "0.00"}},
    {7, 11, 4, {"570.33", "1,938.75", "502.75", "5,263.56", "2,132.50", "4,798.23"}},
    {7, 13, 2, {"2%", "3%", "9%", "7.1%", "7%", "9%"}},
    {7, 13, 3, {"3%", "4%", "10%", "8.1%", "8%", "10%"}},
    {7, 13, 4, {"4%", "5%", "11%", "9.1%", "9%", "11%"}},
    {7, 14, 2, {"$28,517", "$64,625", "$5,586", "$74,135", "$30,464", "$53,314"}},
    {7, 14, 3, {"$19,011", "$48,469", "$5,028", "$64,982", "$26,656", "$47,982"}},
    {7, 14, 4, {"$14,258", "$38,775", "$4,570", "$57,841", "$23,694", "$43,620"}},
    {7, 15, 2, {"10.41 Days", "7.86 Days", "0.56 Days", "11.41 Days", "4.06 Days", "5.33 Days"}},
    {7, 15, 3, {"6.94 Days", "5.90 Days", "0.51 Days", "10.00 Days", "3.55 Days", "4.80 Days"}},
    {7, 15, 4, {"5.20 Days", "4.72 Days", "0.46 Days", "8.90 Days", "3.16 Days", "4.36 Days"}},
    {7, 18, 4, {"51.06", "151.50", "25.52", "242.94", "85.30", "286.46"}},
    {7, 19, 4, {"2.72", "8.06", "1.36", "12.93", "4.54", "15.25"}},
    {7, 20, 4, {"2.55", "4.21", "0.64", "6.48", "5.69", "17.90"}},
    {7, 21, 4, {"0.00", "0.00", "80.40", "0.00", "0.00", "0.00"}},
};

const char* const kTitles[6] = {
    "Example Incident: Cook burns foot with oil",
    "Example Incident: Cashier traumatized by armed robber",
    "Example Incident: Room attendant sprains back",
    "Example Incident: Worker suffers crushed leg",
    "Example Incident: Worker suffers head injuries from fall",
    "Example Incident: Worker hit by fork truck",
};

class WorkedIncidentTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override {
    ASSERT_TRUE(session.started);
    Click(shared::HomeSectionTiles[2]);
    ASSERT_EQ(shared::PageCode, shared::PageId::ToolStart(shared::Tool::Incident).Code());
  }
  static int Cell(int page, int row, int part) { return IncidentGadgets[page][row][part]; }

  // The way a person opens worked incident `index`: the review tile, then the row of the list.
  static void OpenExample(int index) {
    constexpr int kind = shared::RecordKindIncident;
    Click(shared::MiddleTabs.gadgets[9]);
    Click(app::HomeTiles[kind][app::TileExample]);
    ASSERT_TRUE(Visible(app::ExampleList[kind]));
    driver::ClickListRow(app::ExampleList[kind], index);
  }
};

TEST_F(WorkedIncidentTest, EachWorkedIncidentRecalculatesToTheFiguresWorkedOutByHand) {
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE("worked incident " + std::to_string(index));
    OpenExample(index);
    EXPECT_EQ(shared::PageCode, shared::PageId::ToolStep(shared::Tool::Incident, 1).Code());
    EXPECT_EQ(Text(Cell(0, 0, 0)), "\n");
    EXPECT_EQ(Text(Cell(0, 2, 2)), "EXAMPLE INCIDENT");
    EXPECT_EQ(Text(shared::PageTitleLabel), kTitles[index]);
    EXPECT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 0);
    for (const Expected& e : kExpected)
      EXPECT_EQ(Text(Cell(e.page, e.row, e.part)), e.texts[index])
          << "cell (" << e.page << "," << e.row << "," << e.part << ")";
  }
}

// Every result follows from the inputs alone, so recalculating a filled form again (entering a
// step does) changes nothing: no result feeds on what an earlier run left behind.
TEST_F(WorkedIncidentTest, RecalculatingAgainLeavesEveryResultAsItWas) {
  for (int index : {2, 3}) {
    SCOPED_TRACE("worked incident " + std::to_string(index));
    OpenExample(index);
    std::vector<std::string> before;
    for (const Expected& e : kExpected) before.push_back(Text(Cell(e.page, e.row, e.part)));
    for (int tab : {1, 3}) {
      Click(shared::MiddleTabs.gadgets[tab]);  // Steps 8 and 6, each entered recalculates
      size_t i = 0;
      for (const Expected& e : kExpected)
        EXPECT_EQ(Text(Cell(e.page, e.row, e.part)), before[i++])
            << "cell (" << e.page << "," << e.row << "," << e.part << ")";
    }
    EXPECT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 0);
  }
}

TEST_F(WorkedIncidentTest, TheCashierFillsStepOneAndShowsOnlyTheDescribeFieldsOfCatchAllChoices) {
  OpenExample(1);
  EXPECT_EQ(Text(Cell(0, 3, 2)), "07823");
  EXPECT_EQ(Text(Cell(0, 7, 2)), "2285");
  EXPECT_EQ(Text(Cell(0, 12, 2)), "cashier");
  EXPECT_EQ(Text(Cell(0, 14, 2)), "sales floor");
  EXPECT_EQ(Text(Cell(0, 15, 2)), "none");
  EXPECT_EQ(Text(Cell(0, 6, 2)), "A cashier is traumatized when an armed robbery takes place");
  EXPECT_EQ(Text(Cell(0, 9, 2)), "other");             // cause, code 99
  EXPECT_EQ(Text(Cell(0, 10, 2)), "other");            // body part, code 99
  EXPECT_EQ(Text(Cell(0, 8, 2)), "mental disorders");  // nature, code 3
  int year = 0, month = 0, day = 0;
  ui::ui_date_picker_date(Cell(0, 4, 2), &year, &month, &day);
  EXPECT_EQ(year * 10000 + month * 100 + day, 20091212);
  EXPECT_EQ(ui::ui_gadget_state(Cell(0, 13, 2)), 0);  // full-time permanent
  Click(shared::MiddleTabs.gadgets[8]);
  for (int row : {9, 10}) {
    EXPECT_TRUE(Visible(Cell(0, row, 3))) << row;
    EXPECT_TRUE(Visible(Cell(0, row, 4))) << row;
  }
  for (int row : {5, 8, 13}) EXPECT_FALSE(Visible(Cell(0, row, 4))) << row;
}

TEST_F(WorkedIncidentTest, ThePlantWorkersCauseIsTheOtherEntryChosenByPosition) {
  OpenExample(4);
  Click(shared::MiddleTabs.gadgets[8]);
  EXPECT_EQ(ui::ui_gadget_state(Cell(0, 9, 2)), 10);
  EXPECT_EQ(Text(Cell(0, 9, 2)), "other");
  EXPECT_TRUE(Visible(Cell(0, 9, 3)));
  EXPECT_TRUE(Visible(Cell(0, 9, 4)));
  EXPECT_EQ(Text(Cell(0, 9, 4)), "");
  EXPECT_EQ(ui::ui_gadget_state(Cell(0, 10, 2)), 0);  // head, by position
}

// The new record's question comes first; the worked incident asks again, and a second Cancel
// keeps the change too.
TEST_F(WorkedIncidentTest, AWorkedIncidentOverAChangedOneAsksTwiceAndCancelKeepsTheChange) {
  OpenExample(1);
  Click(shared::MiddleTabs.gadgets[7]);  // Step 2
  driver::Type(Cell(1, 8, 4), "5");
  Click(Cell(1, 9, 4));
  ASSERT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 1);
  std::string changed = Text(Cell(1, 8, 4));
  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers({ui::kAnswerCancel, ui::kAnswerCancel});
  OpenExample(3);
  EXPECT_EQ(ui::ui_shown_messages().size(), 2u);
  EXPECT_EQ(Text(Cell(1, 8, 4)), changed);
  EXPECT_EQ(Text(shared::PageTitleLabel), kTitles[1]);
  EXPECT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 1);
  ui::ui_script_message_answers({});
}

}  // namespace
