// The three recalculations on a stand-in form that holds every cell they read and write: labour
// and group totals, averages, intervention costs, productivity, turnover, insurance under each
// experience-rating choice, the summary's returns and their zero-divisor fallbacks, the title,
// the status lines and keeping the focused field in view.
#include <gtest/gtest.h>

#include <string>

#include "analysis/calc/analysis_calc.h"
#include "calc_form.h"
#include "shared/globals.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using calcform::CellOf;

class Recalculation : public testing::Test {
 protected:
  void Use(int k) {
    kind = k;
    calcform::BuildCalcForm(kind);
    SetPeriod(1, 2010, 1, 1, 2010, 12, 31);
    SetPeriod(2, 2010, 1, 1, 2010, 12, 31);
  }
  std::string Get(int page, int row, int column, int part) {
    return calcform::Cell(kind, page, row, column, part);
  }
  void Set(int page, int row, int column, int part, const std::string& text) {
    calcform::SetCell(kind, page, row, column, part, text);
  }
  void SetPeriod(int column, int y1, int m1, int d1, int y2, int m2, int d2) {
    ui::ui_set_date_picker_date(CellOf(kind, 7, 2, column, 2), y1, m1, d1);
    ui::ui_set_date_picker_date(CellOf(kind, 7, 3, column, 2), y2, m2, d2);
  }
  std::string (&Groups())[11][3][11] {
    if (kind == shared::RecordKindConcurrentGroups) return shared::ConcurrentGroupsGroupTable;
    if (kind == shared::RecordKindPotentialIntervention)
      return shared::PotentialInterventionGroupTable;
    return shared::BeforeAfterGroupTable;
  }
  void Recalculate() {
    if (kind == shared::RecordKindBeforeAfter) analysis::RecalculateBeforeAfterRecord();
    if (kind == shared::RecordKindConcurrentGroups) analysis::RecalculateConcurrentGroupsRecord();
    if (kind == shared::RecordKindPotentialIntervention)
      analysis::RecalculatePotentialInterventionRecord();
  }
  // The three cells of a summary result row: less 10%, calculated, plus 10%.
  std::string Three(int row) {
    return Get(1, row, 1, 2) + " | " + Get(1, row, 2, 1) + " | " + Get(1, row, 2, 2);
  }
  driver::ProgramSession session;
  int kind = 0;
};

TEST_F(Recalculation, AnEmptyRecordShowsZerosAndNoDivisionResults) {
  for (int k : {shared::RecordKindBeforeAfter, shared::RecordKindConcurrentGroups,
                shared::RecordKindPotentialIntervention}) {
    SCOPED_TRACE(k);
    Use(k);
    Recalculate();
    EXPECT_EQ(Get(1, 2, 1, 2), "365");
    EXPECT_EQ(Get(1, 2, 2, 2), "365");
    EXPECT_EQ(Get(7, 15, 1, 2), "0.00");
    EXPECT_EQ(Get(7, 17, 2, 2), "0");
    EXPECT_EQ(Get(7, 16, 2, 2), "0.00");
    EXPECT_EQ(Get(7, 18, 1, 2), "0");
    EXPECT_EQ(Get(5, 20, 2, 2), "0.00");
    EXPECT_EQ(Get(4, 3, 2, 2), "0.00");
    EXPECT_EQ(Get(3, 5, 2, 2), "0.00");
    EXPECT_EQ(Three(18), "$0 | $0 | $0");
    EXPECT_EQ(Three(19), "0.00 months | 0.00 months | 0.00 months");
    EXPECT_EQ(Three(20), "0.00 | 0.00 | 0.00");
    EXPECT_EQ(ui::ui_gadget_text(shared::PageTitleLabel), "Intervention: ");
    int averages = k == shared::RecordKindPotentialIntervention ? 23 : 13;
    EXPECT_EQ(Get(6, averages, 1, 2), "0.00");
    EXPECT_EQ(Get(6, averages, 2, 2), "0.00");
  }
}

TEST_F(Recalculation, LabourOfTheShownGroupReachesTheGroupTableAndTheTotals) {
  Use(shared::RecordKindBeforeAfter);
  Groups()[3][0][10] = "1000.50";  // another group, entered earlier
  Groups()[3][0][9] = "40";
  Set(7, 4, 2, 2, "Fitters");
  Set(7, 6, 1, 2, "100");
  Set(7, 7, 1, 2, "20");
  Set(7, 8, 1, 2, "20.25");
  Set(7, 9, 1, 2, "30");
  Set(7, 5, 2, 2, "7");
  Recalculate();
  EXPECT_EQ(Get(7, 15, 1, 2), "2,607.50");
  EXPECT_EQ(Get(7, 17, 1, 2), "120");
  EXPECT_EQ(Groups()[1][0][10], "2607.50");
  EXPECT_EQ(Groups()[1][0][9], "120");
  EXPECT_EQ(Groups()[1][0][0], "Fitters");
  EXPECT_EQ(Groups()[1][1][1], "7");
  EXPECT_EQ(Groups()[1][0][4], "20.25");
  EXPECT_EQ(Get(7, 16, 1, 2), "3,608.00");
  EXPECT_EQ(Get(7, 18, 1, 2), "160");
  EXPECT_EQ(Get(1, 8, 1, 2), "3,608.00");
}

TEST_F(Recalculation, GroupNumbersOutsideTheTableLeaveItAlone) {
  Use(shared::RecordKindBeforeAfter);
  Set(7, 4, 1, 2, "12");
  ui::ui_set_gadget_user_value(CellOf(kind, 7, 4, 1, 2), -3);
  Set(7, 6, 1, 2, "10");
  Set(7, 7, 1, 2, "10");
  Recalculate();
  EXPECT_EQ(Get(7, 15, 1, 2), "100.00");
  EXPECT_EQ(Get(7, 16, 1, 2), "0.00");
  for (int g = 0; g <= 10; ++g) EXPECT_EQ(Groups()[g][0][10], "");
}

TEST_F(Recalculation, BeforePeriodFiguresAreScaledToTheAfterPeriodHours) {
  Use(shared::RecordKindBeforeAfter);
  Set(7, 6, 1, 2, "1,000");
  Set(7, 7, 1, 2, "10");
  Set(7, 6, 2, 2, "1200");
  Set(6, 12, 1, 2, "5,000.00");
  Set(6, 11, 1, 2, "4");
  Set(3, 2, 1, 2, "100");
  Set(3, 3, 2, 2, "50");
  Set(2, 21, 1, 2, "100.00");
  Set(2, 21, 2, 1, "40.00");
  Set(2, 22, 2, 1, "10");
  Set(2, 8, 1, 1, "$1,000.00 ");
  Set(2, 8, 1, 2, "$2,000.00 ");
  Set(2, 8, 2, 2, "50");
  Recalculate();
  EXPECT_EQ(Get(6, 13, 1, 2), "1,250.00");
  EXPECT_EQ(Get(1, 3, 1, 2), "1,000");
  EXPECT_EQ(Get(1, 3, 2, 2), "1,200");
  EXPECT_EQ(Get(1, 10, 1, 2), "1,200");
  EXPECT_EQ(Get(1, 11, 1, 2), "12,000.00");
  EXPECT_EQ(Get(1, 12, 1, 2), "6,000.00");
  EXPECT_EQ(Get(3, 5, 2, 2), "-70.00");   // 50 - 100 x 1.2
  EXPECT_EQ(Get(2, 20, 2, 2), "400.00");  // (2000 - 1000 x 1.2) x 50%
  EXPECT_EQ(Get(2, 21, 2, 2), "-80.00");  // 40 - 100 x 1.2
  EXPECT_EQ(Get(2, 22, 2, 2), "10.00");
  EXPECT_EQ(Get(1, 15, 2, 2), "400.00");
  EXPECT_EQ(Get(1, 16, 2, 2), "-80.00");
  // No before-period hours: every scaled before figure becomes 0, nothing is divided by zero.
  Set(7, 6, 1, 2, "");
  Recalculate();
  EXPECT_EQ(Get(1, 12, 1, 2), "0.00");
  EXPECT_EQ(Get(3, 5, 2, 2), "50.00");
}

TEST_F(Recalculation, NetReturnPaybackAndRatioAcrossTheThreeColumns) {
  Use(shared::RecordKindBeforeAfter);
  Set(5, 3, 2, 2, "600");
  Set(5, 19, 2, 2, "400");
  Set(6, 12, 1, 2, "2,234.40");
  Recalculate();
  EXPECT_EQ(Get(5, 20, 2, 2), "1,000.00");
  EXPECT_EQ(Get(1, 13, 2, 2), "1,000.00");
  EXPECT_EQ(Three(18), "$1,011 | $1,234 | $1,458");
  EXPECT_EQ(Three(19), "6.05 months | 5.45 months | 4.95 months");
  EXPECT_EQ(Three(20), "2.01 | 2.23 | 2.46");

  Set(6, 12, 1, 2, "2000");
  Recalculate();
  EXPECT_EQ(Get(1, 19, 2, 1), "6.08 months");

  // A calculated net return of 0: no payback and no ratio in any column.
  Set(6, 12, 1, 2, "1000");
  Recalculate();
  EXPECT_EQ(Three(18), "$-100 | $0 | $100");
  EXPECT_EQ(Three(19), "0.00 months | 0.00 months | 0.00 months");
  EXPECT_EQ(Three(20), "0.00 | 0.00 | 0.00");

  Set(6, 12, 1, 2, "");
  Set(5, 3, 2, 2, "1,234.40");
  Set(5, 19, 2, 2, "");
  Recalculate();
  EXPECT_EQ(Get(1, 18, 2, 1), "$-1,234");
  Set(5, 3, 2, 2, "1000");
  Recalculate();
  EXPECT_EQ(Get(1, 18, 2, 1), "$-1,000");
  EXPECT_EQ(Get(1, 19, 2, 1), "0.00 months");  // the benefits are 0
  EXPECT_EQ(Get(1, 20, 2, 1), "0.00");
}

TEST_F(Recalculation, ExperienceRatingChoicesOfTheBeforeAndAfterTool) {
  Use(shared::RecordKindBeforeAfter);
  SetPeriod(1, 2009, 1, 1, 2009, 12, 26);  // 360 days, 12 months of 30 days
  SetPeriod(2, 2010, 1, 1, 2010, 12, 26);
  ui::ui_set_gadget_state(CellOf(kind, 2, 3, 1, 2), 1);
  Set(2, 15, 1, 2, "12,000");
  Set(2, 18, 1, 1, "4 ");  // scaled to 12 claims: outside 0 to 6, rate 0.5
  Set(2, 18, 2, 1, "0 ");
  Recalculate();
  EXPECT_EQ(Get(1, 2, 1, 2), "360");
  EXPECT_EQ(Get(2, 20, 2, 2), "-6,840.00");  // 12000 x 0.93 - 12000 x 1.5
  EXPECT_EQ(Get(1, 15, 2, 2), "-6,840.00");

  ui::ui_set_gadget_state(CellOf(kind, 2, 3, 1, 2), 2);
  Recalculate();
  EXPECT_EQ(Get(2, 20, 2, 2), "0.00");
  EXPECT_EQ(Get(1, 15, 2, 2), "0.00");
  ui::ui_set_gadget_state(CellOf(kind, 2, 3, 1, 2), -1);
  Set(2, 20, 2, 2, "5.00");
  Recalculate();
  EXPECT_EQ(Get(2, 20, 2, 2), "0.00");
}

TEST_F(Recalculation, ConcurrentGroupsShareOnePeriodAndShowLabourInRow24) {
  Use(shared::RecordKindConcurrentGroups);
  SetPeriod(1, 2010, 5, 5, 2010, 5, 5);
  SetPeriod(2, 2001, 1, 1, 2009, 1, 1);  // the hidden pickers count for nothing
  Set(7, 6, 2, 2, "1000");
  Set(7, 7, 2, 2, "10");
  Set(4, 2, 1, 2, "5");
  Recalculate();
  EXPECT_EQ(Get(1, 2, 1, 2), "1");
  EXPECT_EQ(Get(1, 2, 2, 2), "1");
  EXPECT_EQ(Get(4, 3, 2, 2), "500.00");
  EXPECT_EQ(Get(1, 11, 2, 2), "9,500.00");
  EXPECT_EQ(Get(1, 24, 2, 2), "10,000.00");
  EXPECT_EQ(Get(1, 24, 1, 2), "0.00");
  EXPECT_EQ(Get(1, 8, 2, 2), "");
}

TEST_F(Recalculation, ConcurrentGroupsMeritCountsUseTheHoursRatio) {
  Use(shared::RecordKindConcurrentGroups);
  SetPeriod(1, 2008, 1, 1, 2010, 12, 15);  // 1,080 days: 36 months
  Set(7, 6, 1, 2, "1000");
  Set(7, 6, 2, 2, "1500");
  ui::ui_set_gadget_state(CellOf(kind, 2, 3, 1, 2), 1);
  Set(2, 15, 1, 2, "12000");
  Set(2, 18, 1, 1, "2 ");  // becomes 3 at R = 1.5: rate 0.11
  Set(2, 18, 2, 1, "2 ");  // stays 2: rate 0.05
  Recalculate();
  EXPECT_EQ(Get(1, 2, 2, 2), "1,080");
  EXPECT_EQ(Get(2, 20, 2, 2), "-720.00");

  // One claim each over 365 days scales to 2.95..., truncated to 2 in both: no change.
  SetPeriod(1, 2010, 1, 1, 2010, 12, 31);
  Set(7, 6, 2, 2, "1000");
  Set(2, 18, 1, 1, "1");
  Set(2, 18, 2, 1, "1");
  Recalculate();
  EXPECT_EQ(Get(2, 20, 2, 2), "0.00");
}

// Under MRP each first-column count, over $500 and over $5000 alike, is brought to the second
// column's hours (R = 1,250 / 1,000) and then, like the second column's, to 36 months. Each case
// leaves one count in each column at a value that truncates differently when a factor is lost.
TEST_F(Recalculation, MeritCountsOfBothColumnsAreBroughtToTheSecondColumnsHours) {
  struct Case {
    int kind;
    int firstEnd[3], secondEnd[3];  // periods from 1 January 2009 and 2010
    const char *k1, *k2, *k3, *k4, *change;
  };
  const int ba = shared::RecordKindBeforeAfter, cg = shared::RecordKindConcurrentGroups;
  const Case cases[] = {
      // 360 and 720 days: 12 and 24 months, so q = 2, w = 0.625, s = 1.5. 3 x 1.875 = 5.625
      // claims before (rate 0.22) against 3 x 1.5 = 4.5 after (0.11).
      {ba, {2009, 12, 26}, {2011, 12, 21}, "3 ", "0 ", "3 ", "0 ", "-2,750.00"},
      // The same counts over $5000: add-ons 0.5 before and 0.4 after, on the rate -0.1.
      {ba, {2009, 12, 26}, {2011, 12, 21}, "0 ", "3 ", "0 ", "3 ", "-2,500.00"},
      // One period of 540 days: 18 months, s = 2, the first column's counts x 1.25 x 2.
      {cg, {2011, 6, 24}, {}, "2 ", "0 ", "2 ", "0 ", "-2,750.00"},
      {cg, {2011, 6, 24}, {}, "0 ", "2 ", "0 ", "1 ", "-7,500.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.k1) + c.k2 + c.k3 + c.k4);
    Use(c.kind);
    int firstYear = c.kind == ba ? 2009 : 2010;
    SetPeriod(1, firstYear, 1, 1, c.firstEnd[0], c.firstEnd[1], c.firstEnd[2]);
    if (c.kind == ba) SetPeriod(2, 2010, 1, 1, c.secondEnd[0], c.secondEnd[1], c.secondEnd[2]);
    Set(7, 6, 1, 2, "1000");
    Set(7, 6, 2, 2, "1250");
    ui::ui_set_gadget_state(CellOf(kind, 2, 3, 1, 2), 1);
    Set(2, 15, 1, 2, "25,000");  // the last band: -0.1, -0.05, 0, 0.05, 0.11, 0.22, 0.35
    Set(2, 18, 1, 1, c.k1);
    Set(2, 18, 1, 2, c.k2);
    Set(2, 18, 2, 1, c.k3);
    Set(2, 18, 2, 2, c.k4);
    Recalculate();
    EXPECT_EQ(Get(2, 20, 2, 2), c.change);
  }
}

TEST_F(Recalculation, PotentialStudyPeriodLabourAndIncidentEstimates) {
  Use(shared::RecordKindPotentialIntervention);
  SetPeriod(1, 2010, 3, 5, 2010, 3, 4);  // end before start: 0 days, still no division by 0
  Set(7, 6, 1, 2, "1000");
  Set(7, 7, 1, 2, "20");
  Set(7, 8, 1, 2, "10");
  Set(7, 9, 1, 2, "30");
  ui::ui_set_gadget_state(CellOf(kind, 2, 3, 1, 2), 1);
  Set(2, 21, 1, 1, "3 ");
  for (int row = 11; row <= 19; row += 2) {
    Set(6, row, 2, 1, "0.4");
    Set(6, row + 1, 2, 1, "100");
  }
  Recalculate();
  EXPECT_EQ(Get(1, 2, 1, 2), "0");
  EXPECT_EQ(Get(1, 2, 2, 2), "0");
  EXPECT_EQ(Get(7, 15, 1, 2), "20,300.00");
  EXPECT_EQ(Get(7, 17, 1, 2), "1,010");
  EXPECT_EQ(Groups()[1][0][10], "20300.00");
  EXPECT_EQ(Groups()[1][0][9], "1010");
  EXPECT_EQ(Get(6, 21, 2, 2), "0");
  EXPECT_EQ(Get(6, 22, 2, 2), "200.00");
  EXPECT_EQ(Get(6, 23, 2, 2), "0.00");
  EXPECT_EQ(Get(1, 5, 2, 2), "0.4");
  EXPECT_EQ(Get(1, 12, 2, 2), "200.00");
  EXPECT_NE(Get(2, 25, 2, 2).find('.'), std::string::npos);

  SetPeriod(1, 2010, 3, 5, 2010, 3, 5);
  Set(6, 11, 2, 1, "0.5");
  Set(6, 13, 2, 1, "1.5");
  for (int row = 15; row <= 19; row += 2) Set(6, row, 2, 1, "");
  Recalculate();
  EXPECT_EQ(Get(1, 2, 2, 2), "1");
  EXPECT_EQ(Get(6, 21, 2, 2), "2");
  EXPECT_EQ(Get(6, 23, 2, 2), "100.00");
  Set(6, 11, 2, 1, "1.5");
  Set(6, 13, 2, 1, "1");
  Recalculate();
  EXPECT_EQ(Get(6, 21, 2, 2), "3");
}

TEST_F(Recalculation, PotentialTurnoverInsuranceAndDisability) {
  Use(shared::RecordKindPotentialIntervention);
  Set(3, 2, 1, 2, "1000");
  Set(3, 3, 1, 2, "500");
  Set(3, 4, 1, 2, "20");
  Set(2, 8, 1, 1, "$10,000.00 ");
  Set(2, 8, 2, 2, "50");
  Set(2, 17, 1, 2, "10");
  Set(2, 23, 1, 2, "$2,000.00");
  Set(2, 23, 2, 1, "25");
  Recalculate();
  EXPECT_EQ(Get(3, 5, 2, 2), "-300.00");
  EXPECT_EQ(Get(2, 15, 2, 2), "5,000.00");
  EXPECT_EQ(Get(2, 25, 2, 2), "-500.00");
  EXPECT_EQ(Get(2, 26, 2, 2), "-500.00");
  EXPECT_EQ(Get(2, 27, 2, 2), "0.00");
  EXPECT_EQ(Get(1, 14, 2, 2), "-300.00");

  Set(3, 4, 1, 2, "0");
  ui::ui_set_gadget_state(CellOf(kind, 2, 3, 1, 2), 1);
  Set(2, 18, 1, 2, "1234.56");
  Set(2, 21, 1, 1, "1 ");
  Recalculate();
  EXPECT_EQ(Get(3, 5, 2, 2), "0.00");
  EXPECT_EQ(Get(2, 25, 2, 2), "-160.49");
  EXPECT_EQ(Get(2, 15, 2, 2), "5,000.00");  // written under CER only

  ui::ui_set_gadget_state(CellOf(kind, 2, 3, 1, 2), 2);
  Recalculate();
  EXPECT_EQ(Get(2, 25, 2, 2), "0.00");
  EXPECT_EQ(Get(1, 15, 2, 2), "0.00");
}

// A zero saving from a negative percentage, and hour totals that round to zero from below, are
// written without a minus sign.
TEST_F(Recalculation, ZerosFromNegativeInputsCarryNoMinusSign) {
  for (int k : {shared::RecordKindBeforeAfter, shared::RecordKindPotentialIntervention}) {
    SCOPED_TRACE(k);
    Use(k);
    Set(7, 6, 1, 2, "-0.3");
    Set(7, 6, 2, 2, "-0.4");
    Recalculate();
    EXPECT_EQ(Get(1, 3, 1, 2), "0");
    EXPECT_EQ(Get(1, 3, 2, 2), "0");
    if (k == shared::RecordKindBeforeAfter) {
      EXPECT_EQ(Get(1, 10, 1, 2), "0");
    }
  }
  Set(3, 4, 1, 2, "-20");
  Set(2, 17, 1, 2, "-10");
  Set(2, 23, 2, 1, "-5");
  Set(2, 24, 2, 1, "-5");
  Recalculate();
  EXPECT_EQ(Get(3, 5, 2, 2), "0.00");
  EXPECT_EQ(Get(2, 25, 2, 2), "0.00");
  EXPECT_EQ(Get(2, 26, 2, 2), "0.00");
  EXPECT_EQ(Get(2, 27, 2, 2), "0.00");
}

TEST_F(Recalculation, PotentialSummaryReturns) {
  Use(shared::RecordKindPotentialIntervention);
  Set(5, 3, 2, 2, "10,000");
  Set(6, 22, 1, 2, "15,000.00");
  Set(6, 21, 1, 2, "3");
  Set(7, 6, 1, 2, "100");
  Set(7, 7, 1, 2, "10");
  Set(7, 6, 2, 2, "100");
  Set(7, 7, 2, 2, "10");
  Set(4, 2, 1, 2, "0");
  Recalculate();
  EXPECT_EQ(Get(6, 23, 1, 2), "5,000.00");
  EXPECT_EQ(Get(1, 8, 1, 2), "1,000.00");
  EXPECT_EQ(Get(1, 8, 2, 2), "1,000.00");
  EXPECT_EQ(Three(18), "$3,500 | $5,000 | $6,500");
  EXPECT_EQ(Three(19), "9.01 months | 8.11 months | 7.37 months");
  EXPECT_EQ(Three(20), "1.35 | 1.50 | 1.65");
}

TEST_F(Recalculation, TitleAndStatusLines) {
  Use(shared::RecordKindPotentialIntervention);
  ui::ui_set_gadget_text(CellOf(kind, 0, 0, 0, 0), "\n");
  Set(8, 2, 1, 2, "Lift Study");
  ui::ui_set_gadget_hidden(CellOf(kind, 8, 1, 2, 1), 0);
  ui::ui_set_gadget_hidden(CellOf(kind, 6, 8, 1, 1), 0);
  Recalculate();
  EXPECT_EQ(ui::ui_gadget_text(shared::PageTitleLabel), "Example Intervention: Lift Study");
  EXPECT_EQ(ui::ui_gadget_hidden(CellOf(kind, 8, 1, 2, 1)), 1);
  EXPECT_EQ(ui::ui_gadget_hidden(CellOf(kind, 6, 8, 1, 1)), 1);
  ui::ui_set_gadget_text(CellOf(kind, 0, 0, 0, 0), "17");
  Recalculate();
  EXPECT_EQ(ui::ui_gadget_text(shared::PageTitleLabel), "Intervention: Lift Study");
}

TEST_F(Recalculation, TheFocusedFieldIsScrolledIntoView) {
  Use(shared::RecordKindBeforeAfter);
  ui::ui_use_window(shared::MainWindow);
  int area = ui::ui_create_scroll_area(-1, 620, 0, 300, 100, 280, 600, 10, 0);
  int inner = ui::ui_create_container(-1, 0, 0, 280, 600, 0);
  int field = ui::ui_create_edit_field(-1, 10, 120, 100, 20, "", 0);
  ui::ui_pop_parent();
  ui::ui_pop_parent();
  driver::Focus(field);
  // Scrolled back after the focus came: the recalculation brings the field into view again.
  ui::ui_set_gadget_attribute(area, ui::kAttrScrollY, 0);
  ui::Rect f = ui::ui_gadget_screen_rect(field), a = ui::ui_gadget_screen_rect(area);
  int expected = (f.y + f.height) - (a.y + a.height) + 15;
  ASSERT_GT(expected, 15);
  Recalculate();
  EXPECT_EQ(ui::ui_gadget_attribute(area, ui::kAttrScrollY), expected);
  (void)inner;
}

}  // namespace

namespace {

// Before a tool's pages exist every cell is gadget 0, the hidden empty label: recalculating and
// retrieving must leave it empty, or every later read of an unbuilt cell would see its text.
TEST(RecalculationBeforeThePages, LeavesTheEmptyLabelEmpty) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  analysis::RecalculateBeforeAfterRecord();
  analysis::RecalculateConcurrentGroupsRecord();
  analysis::RecalculatePotentialInterventionRecord();
  analysis::RetrieveBeforeAfterIncidents(analysis::kRetrieveButton);
  analysis::RetrieveConcurrentGroupsIncidents(analysis::kRetrieveButton);
  analysis::RetrievePotentialInterventionIncidents(analysis::kRetrieveButton);
  EXPECT_EQ(ui::ui_gadget_text(shared::GadgetZero), "");
  EXPECT_EQ(shared::BeforeAfterGroupTable[1][0][10], "");
}

}  // namespace
