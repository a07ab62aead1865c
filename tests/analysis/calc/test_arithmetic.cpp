// The analyses' arithmetic on numbers, without a window: labour and group totals, intervention
// costs and productivity, the summary's returns with their guards and whole-dollar roundings, the
// before and after (and concurrent groups) comparison, and the potential intervention.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "analysis/calc/arithmetic.h"

namespace {

using namespace analysis;

constexpr int kFirst = 1, kSecond = 2;

shared::DateParts Date(int year, int month, int day) {
  shared::DateParts date;
  date.year = static_cast<int16_t>(year);
  date.month = static_cast<int8_t>(month);
  date.day = static_cast<int8_t>(day);
  return date;
}

// A group's hours in its table entry and in the Step 2 rows that show it.
void ShowGroup(LabourInputs& labour, int column, double regularHours, double wage) {
  labour.shownGroup = 1;
  labour.regularHours[column] = regularHours;
  labour.regularWage[column] = wage;
  labour.groups[1].regularHours[column] = regularHours;
}

TEST(LabourArithmetic, TheShownGroupEntersTheTotalsAsItIsShown) {
  LabourInputs in;
  in.shownGroup = 1;
  in.regularHours[kFirst] = 100, in.regularWage[kFirst] = 20;
  in.overtimeHours[kFirst] = 20.25, in.overtimeWage[kFirst] = 30;
  in.regularHours[kSecond] = 1, in.regularWage[kSecond] = 0.125;  // shown as 0.13
  in.groups[1].labourCost[kFirst] = 999;  // the shown group's old total, replaced
  in.groups[3].labourCost[kFirst] = 1000.5, in.groups[3].hours[kFirst] = 40;
  in.groups[1].regularHours[kFirst] = 100, in.groups[1].overtimeHours[kFirst] = 20.25;
  in.groups[3].regularHours[kFirst] = 30, in.groups[3].overtimeHours[kFirst] = 10;
  in.groups[3].labourCost[kSecond] = 1;
  LabourResults out = ComputeLabour(in);
  EXPECT_DOUBLE_EQ(out.groupLabourCost[kFirst], 2607.5);
  EXPECT_DOUBLE_EQ(out.groupHours[kFirst], 120.25);
  EXPECT_DOUBLE_EQ(out.totalLabourCost[kFirst], 3608);
  EXPECT_DOUBLE_EQ(out.totalHours[kFirst], 160);  // 120 as shown, and 40
  EXPECT_DOUBLE_EQ(out.totalLabourCost[kSecond], 1.13);
  EXPECT_DOUBLE_EQ(out.workHours[kFirst], 160.25);

  // A group number outside the table leaves every entry as it is stored.
  in.shownGroup = 11;
  out = ComputeLabour(in);
  EXPECT_DOUBLE_EQ(out.groupLabourCost[kFirst], 2607.5);
  EXPECT_DOUBLE_EQ(out.totalLabourCost[kFirst], 1999.5);
  EXPECT_DOUBLE_EQ(out.totalHours[kFirst], 40);
}

TEST(InterventionArithmetic, CostsAddUpAndProductivityIsAShareOfTheLabourCost) {
  double amounts[kInterventionCostCount] = {600, 0, 0, 0, 0, 0, 0, 1234.56, 0, 0, 0, 0, 0, 400};
  EXPECT_DOUBLE_EQ(SumInterventionCosts(amounts), 2234.56);
  EXPECT_DOUBLE_EQ(ProductivityValue(10000, 5), 500);
  EXPECT_DOUBLE_EQ(ProductivityValue(10000, -2.5), -250);
}

TEST(SummaryArithmetic, EveryFigureEntersTheNetReturnWithItsSign) {
  SummaryInputs in;
  in.labourCosts[kFirst] = 10000, in.labourCosts[kSecond] = 9000;
  in.incidentCosts[kFirst] = 5000, in.incidentCosts[kSecond] = 2000;
  in.interventionCosts = 1000, in.turnoverChange = -300, in.compensationChange = 200;
  in.shortTermChange = -50, in.longTermChange = 25;
  in.days = 365;
  SummaryReturns out = ComputeSummaryReturns(in);
  EXPECT_DOUBLE_EQ(out.netReturn.calculated, 3125);
  EXPECT_DOUBLE_EQ(out.netReturn.less10, 4125 * 0.9 - 1000);
  EXPECT_DOUBLE_EQ(out.netReturn.plus10, 4125 * 1.1 - 1000);
}

// The payback and the ratio read the net returns in the whole dollars they are shown in, and
// show nothing without a calculated return, without days or without benefits.
TEST(SummaryArithmetic, PaybackAndRatioTakeTheWholeDollarReturnsAndTheirGuards) {
  struct Case {
    const char* name;
    double incidentCosts, interventionCosts;
    int64_t days;
    ResultColumns net, payback, ratio;  // payback in months
  };
  const double months = 365 / 30.0;
  const Case cases[] = {
      {"1,234.40 net",
       2234.4,
       1000,
       365,
       {1234.4, 2234.4 * 0.9 - 1000, 2234.4 * 1.1 - 1000},
       {1000 / (2234 / months), 1000 / (2011 / months), 1000 / (2458 / months)},
       {2.234, 2.011, 2.458}},
      {"no calculated return", 1000, 1000, 365, {0, -100, 100}, {0, 0, 0}, {0, 0, 0}},
      {"no days", 2000, 1000, 0, {1000, 800, 1200}, {0, 0, 0}, {2, 1.8, 2.2}},
      {"no days and a loss", -1000, 1000, 0, {-2000, -1900, -2100}, {0, 0, 0}, {-1, -0.9, -1.1}},
      {"no benefits", 0, 1000, 365, {-1000, -1000, -1000}, {0, 0, 0}, {0, 0, 0}},
      {"no costs", 500, 0, 30, {500, 450, 550}, {0, 0, 0}, {0, 0, 0}},
      // -12,345.60 is shown as $-12,346, and read back so: benefits of -0.40, not 0.
      {"a loss",
       0,
       12345.6,
       365,
       {-12345.6, -12345.6, -12345.6},
       {12345.6 / ((-12346 + 12345.6) / months), 12345.6 / ((-12346 + 12345.6) / months),
        12345.6 / ((-12346 + 12345.6) / months)},
       {(-12346 + 12345.6) / 12345.6, (-12346 + 12345.6) / 12345.6, (-12346 + 12345.6) / 12345.6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SummaryInputs in;
    in.incidentCosts[kFirst] = c.incidentCosts;
    in.interventionCosts = c.interventionCosts;
    in.days = c.days;
    SummaryReturns out = ComputeSummaryReturns(in);
    EXPECT_NEAR(out.netReturn.calculated, c.net.calculated, 1e-9);
    EXPECT_NEAR(out.netReturn.less10, c.net.less10, 1e-9);
    EXPECT_NEAR(out.netReturn.plus10, c.net.plus10, 1e-9);
    // A payback without its divisors is 0, never -0 (shown "-0.00 months").
    for (auto [payback, expected] : {std::pair{out.payback.calculated, c.payback.calculated},
                                     {out.payback.less10, c.payback.less10},
                                     {out.payback.plus10, c.payback.plus10}}) {
      EXPECT_NEAR(payback, expected, 1e-9);
      if (expected == 0) {
        EXPECT_FALSE(std::signbit(payback));
      }
    }
    EXPECT_NEAR(out.ratio.calculated, c.ratio.calculated, 1e-9);
    EXPECT_NEAR(out.ratio.less10, c.ratio.less10, 1e-9);
    EXPECT_NEAR(out.ratio.plus10, c.ratio.plus10, 1e-9);
  }
}

TEST(PeriodArithmetic, BothEndsOfAPeriodCount) {
  EXPECT_EQ(PeriodDays(Date(2010, 1, 1), Date(2010, 12, 31)), 365);
  EXPECT_EQ(PeriodDays(Date(2012, 1, 1), Date(2012, 12, 31)), 366);
  EXPECT_EQ(PeriodDays(Date(2010, 5, 5), Date(2010, 5, 5)), 1);
  EXPECT_EQ(PeriodDays(Date(2010, 3, 5), Date(2010, 3, 4)), 0);
}

// Before hours 1,000 and after hours 1,200: every before figure is scaled by 1.2.
ComparisonInputs ScaledComparison() {
  ComparisonInputs in;
  for (int c : {kFirst, kSecond}) {
    in.periodStart[c] = Date(2010, 1, 1);
    in.periodEnd[c] = Date(2010, 12, 31);
  }
  ShowGroup(in.labour, kFirst, 1000, 10);
  ShowGroup(in.labour, kSecond, 1200, 10);
  in.productivityChangePercent = 5;
  in.incidentCount[kFirst] = 4, in.incidentCost[kFirst] = 5000;
  in.firstIncidentCostAsMoney = 5000;
  in.incidentCost[kSecond] = 1000;
  in.interventionCosts[0] = 500;
  in.recruitmentTrainingCosts[kFirst] = 100, in.otherTurnoverCosts[kSecond] = 50;
  in.experienceRating = kCer;
  in.rateGroups[0] = {{0, 1000, 2000}, 50};
  in.rateGroups[5] = {{0, 10, 0}, 100};
  in.shortTermCost[kFirst] = 100, in.shortTermCost[kSecond] = 40;
  in.longTermCost[kSecond] = 10;
  return in;
}

TEST(ComparisonArithmetic, BeforeFiguresAreScaledToTheAfterHours) {
  ComparisonInputs in = ScaledComparison();
  ComparisonResults out = ComputeComparison(in, false);
  EXPECT_EQ(out.periodDays[kFirst], 365);
  EXPECT_DOUBLE_EQ(out.hoursRatio, 1.2);
  EXPECT_DOUBLE_EQ(out.averageIncidentCost[kFirst], 1250);
  EXPECT_DOUBLE_EQ(out.interventionCosts, 500);
  EXPECT_DOUBLE_EQ(out.productivityValue, 600);
  EXPECT_DOUBLE_EQ(out.turnoverChange, -70);                 // 50 - 100 x 1.2
  EXPECT_DOUBLE_EQ(out.compensationChange, 400 - 10 * 1.2);  // (2000 - 1000 x 1.2) x 50%
  EXPECT_DOUBLE_EQ(out.shortTermChange, -80);                // 40 - 100 x 1.2
  EXPECT_DOUBLE_EQ(out.longTermChange, 10);
  EXPECT_DOUBLE_EQ(out.scaledLabourCosts[kFirst], 12000);
  EXPECT_DOUBLE_EQ(out.scaledLabourCosts[kSecond], 11400);  // less the productivity value
  EXPECT_DOUBLE_EQ(out.unscaledLabourCosts[kFirst], 10000);
  EXPECT_DOUBLE_EQ(out.unscaledLabourCosts[kSecond], 12000);
  EXPECT_DOUBLE_EQ(out.scaledFirstIncidentCosts, 6000);
  // 12,000 - 11,400 + 6,000 - 1,000 - 500 + 70 - 388 + 80 - 10
  EXPECT_DOUBLE_EQ(out.returns.netReturn.calculated, 4852);

  // A cost shown as "$5,000.00" is 0 as a number, which the average reads, and 5,000 as money,
  // which Step 8 reads.
  in.incidentCost[kFirst] = 0;
  out = ComputeComparison(in, false);
  EXPECT_DOUBLE_EQ(out.averageIncidentCost[kFirst], 0);
  EXPECT_DOUBLE_EQ(out.scaledFirstIncidentCosts, 6000);
}

// The Step 3 cost is read as a number for the average and as money for the summary.
TEST(ComparisonArithmetic, AveragesRoundTheCountAndNeedATotal) {
  struct Case {
    double count, cost, average;
  };
  const Case cases[] = {{4, 5000, 1250}, {2.5, 100, 50}, {0, 100, 0}, {3, 0, 0}, {0.4, 10, 0}};
  for (const Case& c : cases) {
    ComparisonInputs in;
    in.incidentCount[kSecond] = c.count, in.incidentCost[kSecond] = c.cost;
    EXPECT_DOUBLE_EQ(ComputeComparison(in, false).averageIncidentCost[kSecond], c.average)
        << c.count << " incidents costing " << c.cost;
  }
}

TEST(ComparisonArithmetic, TheHoursRatioGuardsItsDivisor) {
  struct Case {
    double before, after, ratio;
  };
  const Case cases[] = {
      {0, 0, 1}, {1000, 1000, 1}, {0, 500, 0}, {1000, 1500, 1.5}, {800, 200, 0.25}};
  for (const Case& c : cases) {
    ComparisonInputs in;
    in.labour.groups[4].overtimeHours[kFirst] = c.before;
    in.labour.groups[7].regularHours[kSecond] = c.after;
    in.recruitmentTrainingCosts[kFirst] = 100;
    ComparisonResults out = ComputeComparison(in, false);
    EXPECT_DOUBLE_EQ(out.hoursRatio, c.ratio) << c.before << " and " << c.after << " hours";
    EXPECT_DOUBLE_EQ(out.turnoverChange, -100 * c.ratio);
  }
}

// Under MRP each first-column count is brought to the second column's hours (R = 1,250 / 1,000)
// and then, like the second column's, to 36 months; each product is truncated.
TEST(ComparisonArithmetic, MeritCountsOfBothColumnsAreBroughtToTheSecondColumnsHours) {
  struct Case {
    bool onePeriod;
    shared::DateParts firstEnd, secondEnd;  // from 1 January 2009 and 2010
    double secondHours;                     // the first column's are 1,000
    double k1, k2, k3, k4, change;
  };
  const Case cases[] = {
      // 360 and 720 days: q = 2, w = 0.625, s = 1.5; 3 x 1.875 = 5.625 claims (rate 0.22)
      // against 3 x 1.5 = 4.5 (0.11).
      {false, Date(2009, 12, 26), Date(2011, 12, 21), 1250, 3, 0, 3, 0, -2750},
      {false, Date(2009, 12, 26), Date(2011, 12, 21), 1250, 0, 3, 0, 3, -2500},
      // Equal hours: w = 1 / q, so 3 x 2 x 0.5 x 1.5 = 4.5 claims before (rate 0.11) and none
      // after (-0.1).
      {false, Date(2009, 12, 26), Date(2011, 12, 21), 1000, 3, 0, 0, 0, -5250},
      // One period of 540 days: s = 2, the first column's counts x 1.25 x 2.
      {true, Date(2010, 6, 24), {}, 1250, 2, 0, 2, 0, -2750},
      {true, Date(2010, 6, 24), {}, 1250, 0, 2, 0, 1, -7500},
      // A period of 365 days scales one claim to 2.95..., truncated to 2 in both columns; 0.6
      // claims are rounded to one first.
      {true, Date(2009, 12, 31), {}, 1000, 1, 0, 0.6, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.k1 << " " << c.k2 << " " << c.k3 << " " << c.k4);
    ComparisonInputs in;
    in.periodStart[kFirst] = Date(2009, 1, 1), in.periodEnd[kFirst] = c.firstEnd;
    in.periodStart[kSecond] = Date(2010, 1, 1), in.periodEnd[kSecond] = c.secondEnd;
    in.labour.groups[2].regularHours[kFirst] = 1000;
    in.labour.groups[2].regularHours[kSecond] = c.secondHours;
    in.experienceRating = kMrp;
    in.averagePremium = 25000;  // the last band: -0.1, -0.05, 0, 0.05, 0.11, 0.22, 0.35
    in.claimsOver500[kFirst] = c.k1, in.claimsOver5000[kFirst] = c.k2;
    in.claimsOver500[kSecond] = c.k3, in.claimsOver5000[kSecond] = c.k4;
    ComparisonResults out = ComputeComparison(in, c.onePeriod);
    EXPECT_NEAR(out.compensationChange, c.change, 1e-9);
    if (c.onePeriod) {
      EXPECT_EQ(out.periodDays[kSecond], out.periodDays[kFirst]);
    }
  }
}

TEST(ComparisonArithmetic, WithoutAProgrammeTheCompensationDoesNotChange) {
  for (int choice : {2, -1}) {
    ComparisonInputs in = ScaledComparison();
    in.experienceRating = choice;
    EXPECT_EQ(ComputeComparison(in, false).compensationChange, 0) << choice;
  }
}

TEST(PotentialArithmetic, EstimatedCountsAreRoundedAsTheyAreAdded) {
  struct Case {
    double counts[kIncidentTypeCount];
    int32_t count;
    double cost, average;
  };
  const Case cases[] = {
      {{0.4, 0.4, 0.4, 0.4, 0.4}, 0, 200, 0},  // each rounds away: no average
      {{0.5, 1.5, 0, 0, 0}, 2, 200, 100},      // 0.5 rounds to 0, then 1.5 to 2
      {{1.5, 1, 0, 0, 0}, 3, 250, 250 / 3.0},
      {{1, 0.5, 0, 0, 0}, 2, 150, 75},  // 1.5 rounds to 2, though 0.5 alone rounds to 0
  };
  for (const Case& c : cases) {
    PotentialInputs in;
    for (int i = 0; i < kIncidentTypeCount; ++i) in.estimates[i] = {c.counts[i], 100};
    PotentialResults out = ComputePotential(in);
    EXPECT_EQ(out.estimatedIncidentCount, c.count);
    EXPECT_DOUBLE_EQ(out.estimatedIncidentCost, c.cost);
    EXPECT_DOUBLE_EQ(out.averageIncidentCost[kSecond], c.average);
  }
  PotentialInputs in;
  in.existingIncidentCount = 3, in.existingIncidentCost = 15000;
  EXPECT_DOUBLE_EQ(ComputePotential(in).averageIncidentCost[kFirst], 5000);
  in.existingIncidentCount = 0;
  EXPECT_DOUBLE_EQ(ComputePotential(in).averageIncidentCost[kFirst], 0);
}

// Savings are negative changes, and a zero saving is 0, never -0.
TEST(PotentialArithmetic, TurnoverInsuranceAndDisabilitySavings) {
  PotentialInputs in;
  in.recruitmentTrainingCosts = 1000, in.otherTurnoverCosts = 500, in.turnoverSavingsPercent = 20;
  in.experienceRating = kCer;
  in.rateGroups[0] = {{0, 10000, 0}, 50};
  in.rateGroups[3] = {{0, 200, 0}, 25};
  in.compensationChangePercent = 10;
  in.shortTermCost = 2000, in.shortTermReductionPercent = 25;
  in.longTermCost = 1000, in.longTermReductionPercent = 0;
  PotentialResults out = ComputePotential(in);
  EXPECT_DOUBLE_EQ(out.turnoverChange, -300);
  ASSERT_TRUE(out.existingCompensationCosts);
  EXPECT_DOUBLE_EQ(*out.existingCompensationCosts, 5050);
  EXPECT_DOUBLE_EQ(out.compensationChange, -505);
  EXPECT_DOUBLE_EQ(out.shortTermChange, -500);
  EXPECT_FALSE(std::signbit(out.longTermChange));

  in.turnoverSavingsPercent = 0;
  in.compensationChangePercent = 0;
  out = ComputePotential(in);
  EXPECT_FALSE(std::signbit(out.turnoverChange));
  EXPECT_FALSE(std::signbit(out.compensationChange));

  in.experienceRating = 2;
  out = ComputePotential(in);
  EXPECT_FALSE(out.existingCompensationCosts);
  EXPECT_EQ(out.compensationChange, 0);
}

// Both columns' counts are scaled from the one study period to 36 months and truncated.
TEST(PotentialArithmetic, MeritCountsAreScaledToThirtySixMonths) {
  PotentialInputs in;
  in.periodStart = Date(2010, 1, 1), in.periodEnd = Date(2010, 12, 31);  // x 2.9589...
  in.experienceRating = kMrp;
  in.averagePremium = 1234.56;
  in.claimsOver500[kFirst] = 1;  // 2 claims: rate 0.08; none after: -0.05
  PotentialResults out = ComputePotential(in);
  EXPECT_NEAR(out.compensationChange, 1234.56 * 0.95 - 1234.56 * 1.08, 1e-9);
  EXPECT_FALSE(out.existingCompensationCosts);

  in.claimsOver500[kFirst] = 0;
  in.claimsOver5000[kSecond] = 1;  // 2 large claims after: 0.2 on the rate -0.05
  out = ComputePotential(in);
  EXPECT_NEAR(out.compensationChange, 1234.56 * 1.15 - 1234.56 * 0.95, 1e-9);
}

// Step 8 reads each saving as its cell shows it, to two decimals: a saving of 101.497 is shown as
// -101.50, which carries the net return over the half dollar to $102, where 101.497 would give
// $101, a payback of 1.10 months and a ratio of 11.10.
TEST(PotentialArithmetic, TheSummaryTakesEachSavingAsItIsShown) {
  struct Case {
    const char* saving;
    void (*set)(PotentialInputs&);
  };
  const Case cases[] = {
      {"turnover",
       [](PotentialInputs& in) {
         in.recruitmentTrainingCosts = 10000, in.otherTurnoverCosts = 149.7;
         in.turnoverSavingsPercent = 1;
       }},
      {"compensation",
       [](PotentialInputs& in) {
         in.experienceRating = kCer;
         in.rateGroups[2] = {{0, 10149.7, 0}, 100};
         in.compensationChangePercent = 1;
       }},
      {"short-term disability",
       [](PotentialInputs& in) { in.shortTermCost = 10149.7, in.shortTermReductionPercent = 1; }},
      {"long-term disability",
       [](PotentialInputs& in) { in.longTermCost = 10149.7, in.longTermReductionPercent = 1; }},
  };
  const double months = 365 / 30.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saving);
    PotentialInputs in;
    in.periodStart = Date(2010, 1, 1), in.periodEnd = Date(2010, 12, 31);
    in.interventionCosts[4] = 10;
    in.existingIncidentCount = 1, in.existingIncidentCost = 10;
    c.set(in);
    SummaryReturns out = ComputePotential(in).returns;
    // 10 - 10 + 101.50
    EXPECT_DOUBLE_EQ(out.netReturn.calculated, 101.5);
    EXPECT_EQ(WholeDollarText(out.netReturn.calculated), "$102");
    EXPECT_DOUBLE_EQ(out.payback.calculated, 10 / (112 / months));  // 1.09 months
    EXPECT_DOUBLE_EQ(out.ratio.calculated, 11.2);
    // 111.50 x 0.9 - 10 and 111.50 x 1.1 - 10, shown as $90 and $113.
    EXPECT_DOUBLE_EQ(out.payback.less10, 10 / (100 / months));
    EXPECT_DOUBLE_EQ(out.ratio.plus10, 12.3);
  }
}

TEST(PotentialArithmetic, TheSummaryWeighsThePotentialLabourAfterProductivity) {
  PotentialInputs in;
  in.periodStart = Date(2010, 1, 1), in.periodEnd = Date(2010, 12, 31);
  ShowGroup(in.labour, kFirst, 100, 10);
  ShowGroup(in.labour, kSecond, 100, 10.5);
  in.productivityChangePercent = 10;
  in.interventionCosts[4] = 10000;
  in.existingIncidentCount = 3, in.existingIncidentCost = 15000;
  in.estimates[1] = {1, 100.004};  // shown as 100.00 in the summary
  PotentialResults out = ComputePotential(in);
  EXPECT_DOUBLE_EQ(out.productivityValue, 105);
  EXPECT_DOUBLE_EQ(out.summaryLabourCosts[kFirst], 1000);
  EXPECT_DOUBLE_EQ(out.summaryLabourCosts[kSecond], 945);
  // 1,000 - 945 + 15,000 - 100 - 10,000
  EXPECT_DOUBLE_EQ(out.returns.netReturn.calculated, 4955);
  EXPECT_DOUBLE_EQ(out.returns.netReturn.less10, 14955 * 0.9 - 10000);
  EXPECT_DOUBLE_EQ(out.returns.payback.calculated, 10000 / (14955 / (365 / 30.0)));
  EXPECT_DOUBLE_EQ(out.returns.ratio.calculated, 1.4955);
}

}  // namespace
