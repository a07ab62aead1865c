// The worked example "Lift Study at Car Plant" opened as a person does, then its summary read on
// Step 8: the figures worked out by hand from the example's inputs must come out to the cent.
#include <gtest/gtest.h>

#include <string>

#include "app/tool_actions.h"
#include "shared/globals.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;

class WorkedExampleResults : public testing::Test {
 protected:
  void Open(int k) {
    kind = k;
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers({});
    Click(shared::HomeSectionTiles[3]);
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
    Click(app::HomeTiles[kind][app::TileExample]);
    driver::ClickListRow(app::ExampleList[kind], 0);
    Click(shared::StepTabs.gadgets[1]);  // Step 8
  }
  std::string Get(int page, int row, int column, int part) {
    auto& table = kind == shared::RecordKindConcurrentGroups ? shared::ConcurrentGroupsGadgets
                  : kind == shared::RecordKindPotentialIntervention
                      ? shared::PotentialInterventionGadgets
                      : shared::BeforeAfterGadgets;
    return driver::Text(table[page][row][column][part]);
  }
  std::string Three(int row) {
    return Get(1, row, 1, 2) + " | " + Get(1, row, 2, 1) + " | " + Get(1, row, 2, 2);
  }
  // Steps 2 to 7 of the before and after and concurrent groups tools, which share their inputs:
  // group 1 (assemblers) shown, three groups in all, costs 10,000 / 6,000 over 4 / 3 incidents.
  void ExpectComparisonSteps() {
    EXPECT_EQ(Get(7, 15, 1, 2), "694,600.00");
    EXPECT_EQ(Get(7, 15, 2, 2), "1,041,900.00");
    EXPECT_EQ(Get(7, 17, 1, 2), "22,000");
    EXPECT_EQ(Get(7, 17, 2, 2), "33,000");
    EXPECT_EQ(Get(7, 16, 1, 2), "1,882,850.00");
    EXPECT_EQ(Get(7, 16, 2, 2), "2,824,275.00");
    EXPECT_EQ(Get(7, 18, 1, 2), "58,200");
    EXPECT_EQ(Get(7, 18, 2, 2), "87,300");
    EXPECT_EQ(Get(6, 13, 1, 2), "2,500.00");
    EXPECT_EQ(Get(6, 13, 2, 2), "2,000.00");
    EXPECT_EQ(Get(5, 20, 2, 2), "26,253.00");
    EXPECT_EQ(Get(4, 3, 2, 2), "141,213.75");
    EXPECT_EQ(Get(3, 5, 2, 2), "-5,550.00");
    EXPECT_EQ(Get(2, 20, 2, 2), "-3,850.00");
    EXPECT_EQ(Get(2, 21, 2, 2), "-450.00");
    EXPECT_EQ(Get(2, 22, 2, 2), "-550.00");
    EXPECT_EQ(Get(1, 3, 1, 2), "58,200");
    EXPECT_EQ(Get(1, 3, 2, 2), "87,300");
    EXPECT_EQ(Get(1, 10, 2, 2), "87,300");
    EXPECT_EQ(Get(1, 12, 2, 2), "6,000");  // copied as the retrieval totals were typed
  }
  driver::ProgramSession session;
  int kind = 0;
};

// Before 2006 (365 days, 58,200 hours), after 1 January 2007 to 30 June 2008 (547 days, 87,300
// hours): R = 1.5. Labour 1,882,850.00 x 1.5 against 2,824,275.00 less 5% productivity; incidents
// 10,000 x 1.5 against 6,000; intervention 26,253; turnover 1,200 - 4,500 x 1.5; CER
// (1,000 - 6,000) x 45% + (0 - 3,000) x 60% + 500 x 40%; disability -450 and -550.
TEST_F(WorkedExampleResults, BeforeAndAfter) {
  Open(shared::RecordKindBeforeAfter);
  EXPECT_EQ(ui::ui_gadget_text(shared::PageTitleLabel),
            "Example Intervention: Lift Study at Car Plant");
  EXPECT_EQ(Get(1, 2, 1, 2), "365");
  EXPECT_EQ(Get(1, 2, 2, 2), "547");
  ExpectComparisonSteps();
  EXPECT_EQ(Get(1, 8, 1, 2), "1,882,850.00");
  EXPECT_EQ(Get(1, 8, 2, 2), "2,824,275.00");
  EXPECT_EQ(Get(1, 3, 1, 2), "58,200");
  EXPECT_EQ(Get(1, 10, 1, 2), "87,300");
  EXPECT_EQ(Get(1, 11, 1, 2), "2,824,275.00");
  EXPECT_EQ(Get(1, 11, 2, 2), "2,683,061.25");
  EXPECT_EQ(Get(1, 12, 1, 2), "15,000.00");
  EXPECT_EQ(Get(1, 13, 2, 2), "26,253.00");
  EXPECT_EQ(Get(1, 14, 2, 2), "-5,550.00");
  EXPECT_EQ(Get(1, 15, 2, 2), "-3,850.00");
  EXPECT_EQ(Get(1, 16, 2, 2), "-450.00");
  EXPECT_EQ(Get(1, 17, 2, 2), "-550.00");
  EXPECT_EQ(Three(18), "$118,299 | $134,361 | $150,422");
  EXPECT_EQ(Three(19), "3.31 months | 2.98 months | 2.71 months");
  EXPECT_EQ(Three(20), "5.51 | 6.12 | 6.73");
}

// The same departments' figures over one period of 366 days (1 January 2009 to 1 January 2010);
// labour shows unscaled in row 24.
TEST_F(WorkedExampleResults, ConcurrentGroups) {
  Open(shared::RecordKindConcurrentGroups);
  EXPECT_EQ(Get(1, 2, 1, 2), "366");
  EXPECT_EQ(Get(1, 2, 2, 2), "366");
  ExpectComparisonSteps();
  EXPECT_EQ(Get(1, 24, 1, 2), "1,882,850.00");
  EXPECT_EQ(Get(1, 24, 2, 2), "2,824,275.00");
  EXPECT_EQ(Get(1, 11, 2, 2), "2,683,061.25");
  EXPECT_EQ(Get(1, 15, 2, 2), "-3,850.00");
  EXPECT_EQ(Three(18), "$118,299 | $134,361 | $150,422");
  EXPECT_EQ(Three(19), "2.22 months | 1.99 months | 1.81 months");
  EXPECT_EQ(Three(20), "5.51 | 6.12 | 6.73");
}

// Equal hours in both columns; potential labour less 5% productivity (94,142.50); incidents
// 7,097.50 existing against 1 x 3,548.50 + 2 x 0; turnover -5% of 4,500; CER 3,000 with a 5%
// change; disability -5% of 1,927.52 and of 1,437.82.
TEST_F(WorkedExampleResults, PotentialIntervention) {
  Open(shared::RecordKindPotentialIntervention);
  EXPECT_EQ(Get(1, 2, 1, 2), "366");
  EXPECT_EQ(Get(1, 2, 2, 2), "366");
  EXPECT_EQ(Get(7, 15, 1, 2), "694,600.00");
  EXPECT_EQ(Get(7, 15, 2, 2), "694,600.00");
  EXPECT_EQ(Get(7, 16, 2, 2), "1,882,850.00");
  EXPECT_EQ(Get(7, 18, 2, 2), "58,200");
  EXPECT_EQ(Get(6, 21, 2, 2), "3");
  EXPECT_EQ(Get(6, 22, 2, 2), "3,548.50");
  EXPECT_EQ(Get(6, 23, 2, 2), "1,182.83");
  EXPECT_EQ(Get(6, 23, 1, 2), "1,774.38");  // 7,097.50 / 4, a tie taken away from zero
  EXPECT_EQ(Get(5, 20, 2, 2), "26,253.00");
  EXPECT_EQ(Get(4, 3, 2, 2), "94,142.50");
  EXPECT_EQ(Get(3, 5, 2, 2), "-225.00");
  EXPECT_EQ(Get(2, 15, 2, 2), "3,000.00");
  EXPECT_EQ(Get(2, 25, 2, 2), "-150.00");
  EXPECT_EQ(Get(1, 3, 1, 2), "58,200");
  EXPECT_EQ(Get(1, 3, 2, 2), "58,200");
  EXPECT_EQ(Get(1, 5, 2, 2), "1");
  EXPECT_EQ(Get(1, 4, 2, 2), "2");
  EXPECT_EQ(Get(1, 8, 1, 2), "1,882,850.00");
  EXPECT_EQ(Get(1, 8, 2, 2), "1,788,707.50");
  EXPECT_EQ(Get(1, 12, 1, 2), "7,097.50");
  EXPECT_EQ(Get(1, 14, 2, 2), "-225.00");
  EXPECT_EQ(Get(1, 15, 2, 2), "-150.00");
  EXPECT_EQ(Get(1, 16, 2, 2), "-96.38");
  EXPECT_EQ(Get(1, 17, 2, 2), "-71.89");
  EXPECT_EQ(Three(18), "$62,158 | $71,982 | $81,805");
  EXPECT_EQ(Three(19), "3.62 months | 3.26 months | 2.96 months");
  EXPECT_EQ(Three(20), "3.37 | 3.74 | 4.12");
}

}  // namespace
