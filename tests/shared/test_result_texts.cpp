// The two ways every tool shows a result, two decimals and whole dollars, and the value a later
// step reads back from each text: the rounding the text makes is the rounding the next step sees.
#include <gtest/gtest.h>

#include <string>

#include "shared/text_routines.h"

namespace {

struct Shown {
  double value;
  std::string text;
  double readBack;
};

TEST(ResultTexts, TwoDecimalsRoundHalfAwayFromZeroAndAreReadBackAsShown) {
  const Shown cases[] = {
      {1234.5, "1,234.50", 1234.5},
      {-0.5, "-0.50", -0.5},
      {0.125, "0.13", 0.13},
      {2.675, "2.67", 2.67},  // held as 2.67499999...
      {1234.565, "1,234.57", 1234.57},
      {-1234567.891, "-1,234,567.89", -1234567.89},
      {-0.001, "-0.00", 0},
  };
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shared::TwoDecimalText(c.value), c.text);
    EXPECT_DOUBLE_EQ(shared::ShownTwoDecimals(c.value), c.readBack);
  }
}

TEST(ResultTexts, WholeDollarsPutTheDollarBeforeTheSignAndAreReadBackWhole) {
  const Shown cases[] = {
      {12345.4, "$12,345", 12345},
      {28516.5, "$28,517", 28517},
      {3333.6667, "$3,334", 3334},
      {-1234.5, "$-1,235", -1235},
      {-123.4, "$-123", -123},
      {0, "$0", 0},
      {1e15 + 0.5, "$1,000,000,000,000,001", 1e15 + 1},
  };
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shared::WholeDollarText(c.value), c.text);
    EXPECT_DOUBLE_EQ(shared::ShownWholeDollars(c.value), c.readBack);
  }
}

}  // namespace
