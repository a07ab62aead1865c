// The incident's arithmetic on numbers, without a window: the cost rows and step totals, Step 6's
// absence and modified work, and Step 8's total, gross sales, working days and wage measures,
// with the roundings to cents and whole dollars that the form's texts make.
#include <gtest/gtest.h>

#include <cmath>

#include "incident/incident_arithmetic.h"

namespace {

using namespace incident;

CostRowFigures TimeAtRate(double hours, double rate) {
  return {CostRowKind::kTimeRate, hours, rate, 0};
}
CostRowFigures Amount(double amount) {
  return {CostRowKind::kAmount, 0, 0, amount};
}

TEST(IncidentArithmetic, CostRowsMakeTheStepTotalsAsTheyAreShown) {
  IncidentInputs in;
  in.costRows[0][0] = TimeAtRate(1.5, 8.9);
  in.costRows[0][3] = Amount(25);
  in.costRows[0][4] = {CostRowKind::kNone, 7, 7, 7};  // a caption counts for nothing
  in.costRows[0][9] = TimeAtRate(1, 0.125);           // shown as 0.13
  in.costRows[1][2] = Amount(0.1);
  in.costRows[4][0] = TimeAtRate(0.5, 0.4);
  IncidentResults out = ComputeIncident(in);
  EXPECT_DOUBLE_EQ(out.rowCosts[0][0], 13.35);
  EXPECT_DOUBLE_EQ(out.rowCosts[0][9], 0.125);
  EXPECT_DOUBLE_EQ(out.subTotals[0], 38.48);
  EXPECT_DOUBLE_EQ(out.subTotals[1], 0.1);
  EXPECT_DOUBLE_EQ(out.subTotals[4], 0.2);
  EXPECT_EQ(out.totalIndirectCost, 38.78);  // rounded to cents, not 38.78000000000001
}

TEST(IncidentArithmetic, AbsenceAndModifiedWork) {
  IncidentInputs in;
  in.absence = {40, 10.55, {20, 15, 30, 35, 10}, 10.55, 20};
  in.modifiedWork = {24, 13.4, {100, 0, 0, 0, 0}, 13.4, 100};
  in.outputValueField = 75;
  IncidentResults out = ComputeIncident(in);
  EXPECT_DOUBLE_EQ(out.absenceCost, 422);
  EXPECT_DOUBLE_EQ(out.modifiedWorkCost, 321.6);
  EXPECT_DOUBLE_EQ(out.absenceSharesTotal, 110);  // no test that it is 100
  EXPECT_DOUBLE_EQ(out.modifiedWorkSharesTotal, 100);
  EXPECT_DOUBLE_EQ(out.lostProductivity, 80.4);  // 321.60 x (100% - 75%)
  EXPECT_DOUBLE_EQ(out.absentWorkerWagesPaid, 84.4);
  EXPECT_DOUBLE_EQ(out.modifiedWorkPaid, 321.6);
  EXPECT_DOUBLE_EQ(out.totalCost, 164.8);

  // A rate of "1,250" is 1 in the product and 1,250 as a field.
  in.absence.rate = 1;
  in.absence.rateField = 1250;
  EXPECT_DOUBLE_EQ(ComputeIncident(in).absenceCost, 40);

  // No modified work, and an output share above the workplace's: a zero times a negative share.
  in.modifiedWork.hours = 0;
  in.modifiedWork.workplaceShareField = 50;
  EXPECT_TRUE(std::signbit(ComputeIncident(in).lostProductivity));
}

// The costs read from their texts: an absence cost of 0.125 is shown and paid as 0.13.
TEST(IncidentArithmetic, StepEightReadsItsFiguresAsTheyAreShown) {
  IncidentInputs in;
  in.absence = {1, 0.125, {}, 0.13, 100};
  in.modifiedWork = {1, 2.675, {}, 2.68, 100};  // shown as 2.67 (held as 2.67499...)
  in.outputValueField = 0;
  in.costRows[2][1] = Amount(10);
  IncidentResults out = ComputeIncident(in);
  EXPECT_DOUBLE_EQ(out.absentWorkerWagesPaid, 0.13);
  EXPECT_DOUBLE_EQ(out.lostProductivity, 2.67);
  EXPECT_DOUBLE_EQ(out.totalCost, 12.8);
}

struct SalesCase {
  const char* name;
  double total, margin, salesPerDay;
  bool marginPositive;
  Scenarios sales;
  bool perDayPositive;
  Scenarios days;
};

TEST(IncidentArithmetic, GrossSalesAndWorkingDaysOfTheThreeMargins) {
  const SalesCase cases[] = {
      {"a margin below 1", 120, 0.5, 100, true, {-24000, 24000, 8000}, true, {-240, 240, 80}},
      {"a margin of 1", 120, 1, 100, true, {0, 12000, 6000}, true, {0, 120, 60}},
      {"no margin", 120, 0, 100, false, {0, 0, 0}, true, {0, 0, 0}},
      {"a negative margin", 120, -5, 100, false, {0, 0, 0}, true, {0, 0, 0}},
      // $3,333.67 is shown as $3,334: the days count whole dollars.
      {"whole dollars", 100.01, 4, 2, true, {3333.6667, 2500.25, 2000.2}, true, {1667, 1250, 1000}},
      {"no sales", 120, 8, 0, true, {120 / 0.07, 1500, 120 / 0.09}, false, {0, 0, 0}},
  };
  for (const SalesCase& c : cases) {
    SCOPED_TRACE(c.name);
    IncidentInputs in;
    in.costRows[0][3] = Amount(c.total);
    in.marginField = c.margin;
    in.salesPerDay = c.salesPerDay;
    IncidentResults out = ComputeIncident(in);
    ASSERT_DOUBLE_EQ(out.totalCost, c.total);
    EXPECT_EQ(out.marginPositive, c.marginPositive);
    EXPECT_NEAR(out.grossSales.lower, c.sales.lower, 1e-3);
    EXPECT_NEAR(out.grossSales.own, c.sales.own, 1e-3);
    EXPECT_NEAR(out.grossSales.higher, c.sales.higher, 1e-3);
    EXPECT_EQ(out.salesPerDayPositive, c.perDayPositive);
    EXPECT_DOUBLE_EQ(out.workingDays.lower, c.days.lower);
    EXPECT_DOUBLE_EQ(out.workingDays.own, c.days.own);
    EXPECT_DOUBLE_EQ(out.workingDays.higher, c.days.higher);
  }
}

TEST(IncidentArithmetic, TheMarginCaptionsAreOnePointApart) {
  IncidentInputs in;
  in.marginPlain = 8.1;
  in.marginField = 99;  // the captions read the plain value
  IncidentResults out = ComputeIncident(in);
  EXPECT_DOUBLE_EQ(out.margins.lower, 7.1);
  EXPECT_DOUBLE_EQ(out.margins.own, 8.1);
  EXPECT_DOUBLE_EQ(out.margins.higher, 9.1);
}

// Hours of productive time, full-time equivalents from those hours as rounded, and the
// proportion of the absence wages; each 0 without its divisor.
TEST(IncidentArithmetic, WageMeasuresOfTheIndirectCost) {
  struct Case {
    double indirect, rate, hoursPerYear, absenceHours;
    double productiveHours, fullTimeEquivalents, proportion;
  };
  const Case cases[] = {
      {120, 10, 2000, 42.2, 12, 0.6, 0.28},
      {1, 3, 1, 1, 0.33, 33, 0.33},  // 0.33 hours, not a third, make the equivalents
      {120, 0, 2000, 42.2, 0, 0, 0},
      {120, 10, 0, 42.2, 12, 0, 0.28},
      {120, 10, 2000, 0, 12, 0.6, 0},
  };
  for (const Case& c : cases) {
    IncidentInputs in;
    in.costRows[3][0] = Amount(c.indirect);
    in.absence.hours = c.absenceHours;
    in.absence.rate = in.absence.rateField = c.rate;
    in.absence.workplaceShareField = 100;  // absent wages paid, which are no indirect cost
    in.hoursPerYear = c.hoursPerYear;
    IncidentResults out = ComputeIncident(in);
    EXPECT_DOUBLE_EQ(out.productiveHours, c.productiveHours) << c.rate;
    EXPECT_DOUBLE_EQ(out.fullTimeEquivalents, c.fullTimeEquivalents) << c.hoursPerYear;
    EXPECT_DOUBLE_EQ(out.proportionOfWages, c.proportion) << c.absenceHours;
  }
}

}  // namespace
