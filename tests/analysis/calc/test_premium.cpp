// The MRP merit adjustment: bands by the premium rounded half to even, the claim-count rates,
// the large-claim add-on and the 50% cap.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/calc/arithmetic.h"

namespace {

struct PremiumCase {
  double premium;
  int claims, largeClaims;
  double expected;
};

TEST(AdjustedPremium, FollowsTheMeritTable) {
  const PremiumCase cases[] = {
      {1499.4, 1, 0, 1499.4},         // first band, one claim: no change
      {1499.4, 0, 0, 1499.4 * 0.95},  // no claims: 5% rebate
      {1499.5, 3, 0, 1499.5 * 1.19},  // rounds to 1500: second band
      {2999.5, 3, 0, 2999.5 * 1.15},  // rounds to 3000
      {2500.5, 3, 0, 2500.5 * 1.17},  // rounds to 2500 (half to even)
      {1234.56, 2, 0, 1234.56 * 1.08},
      {10000.4, 5, 2, 10000.4 * 1.5},  // 0.38 + 0.2 capped at 0.5
      {1000, 0, 6, 1000 * 1.45},       // add-on capped at 0.5, then -0.05
      {1000, 7, 0, 1000 * 1.5},        // 7 or more claims: 0.5 in every band
      {25000, 7, 3, 25000 * 1.5},
      {20000, 0, 0, 20000 * 0.9},
      {20000, 1, 0, 20000 * 0.95},
      {19999.4, 6, 0, 19999.4 * 1.46},
      {0, 4, 2, 0},
      {-100, 0, 0, -100 * 0.9},   // below 0: the last row
      {1000, -1, 0, 1000 * 1.5},  // a negative count is outside 0 to 6
      {5000, 4, 1, 5000 * 1.36},
      {15000, 2, 0, 15000 * 1.03},
      {3e12, 0, 0, 3e12 * 0.9},  // beyond 32 bits: the last row
  };
  for (const PremiumCase& c : cases)
    EXPECT_DOUBLE_EQ(analysis::ComputeAdjustedPremium(c.premium, c.claims, c.largeClaims),
                     c.expected)
        << c.premium << " " << c.claims << " " << c.largeClaims;
}

// The whole merit table, band by band and claim count by claim count, at both ends of each band
// (a premium rounded to the band's limits) and with no large claims.
TEST(AdjustedPremium, EveryBandAndClaimCountOfTheMeritTable) {
  struct Band {
    std::vector<double> premiums;
    double rates[7];
  };
  const Band bands[] = {
      {{1, 1499.49}, {-0.05, 0, 0.08, 0.2, 0.4, 0.5, 0.5}},
      {{1500, 1999}, {-0.05, 0, 0.08, 0.19, 0.38, 0.5, 0.5}},
      {{2500, 2999}, {-0.05, 0, 0.07, 0.17, 0.34, 0.5, 0.5}},
      {{3000, 4999}, {-0.05, 0, 0.07, 0.15, 0.3, 0.5, 0.5}},
      {{5000, 9999}, {-0.06, 0, 0.06, 0.13, 0.26, 0.44, 0.5}},
      {{10000, 14999}, {-0.07, 0, 0.05, 0.11, 0.22, 0.38, 0.5}},
      {{15000, 19999}, {-0.08, 0, 0.03, 0.08, 0.16, 0.3, 0.46}},
      {{19999.5, 250000, -1}, {-0.1, -0.05, 0, 0.05, 0.11, 0.22, 0.35}},
  };
  for (const Band& band : bands)
    for (double premium : band.premiums)
      for (int claims = 0; claims <= 7; ++claims) {
        double rate = claims <= 6 ? band.rates[claims] : 0.5;
        EXPECT_DOUBLE_EQ(analysis::ComputeAdjustedPremium(premium, claims, 0),
                         premium + premium * rate)
            << premium << " with " << claims << " claims";
      }
}

// The published table has no band from 2000 to 2499; such premiums must not get the rebates of
// employers paying 20000 or more.
TEST(AdjustedPremium, PremiumsBetween2000And2499TakeTheBandBelow) {
  EXPECT_DOUBLE_EQ(analysis::ComputeAdjustedPremium(2200, 1, 0), 2200);
  EXPECT_DOUBLE_EQ(analysis::ComputeAdjustedPremium(2200, 0, 0), 2200 * 0.95);
  EXPECT_DOUBLE_EQ(analysis::ComputeAdjustedPremium(2499.4, 4, 0), 2499.4 * 1.38);
}

}  // namespace
