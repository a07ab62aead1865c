// The MRP experience-rating adjustment of the workers' compensation premium.
#include <cmath>

#include "analysis/calc/arithmetic.h"

namespace analysis {

namespace {

struct PremiumBand {
  long long low, high;  // the premium rounded to a whole dollar, both inclusive
  double rates[7];      // by number of claims over $500, 0 to 6
};

// The board's merit table. Its published bands skip 2000 to 2499; those premiums take the rates
// of the band just below, so that a small employer is not rated like one paying 20000 or more.
const PremiumBand kPremiumBands[] = {
    {0, 1499, {-0.05, 0, 0.08, 0.2, 0.4, 0.5, 0.5}},
    {1500, 2499, {-0.05, 0, 0.08, 0.19, 0.38, 0.5, 0.5}},
    {2500, 2999, {-0.05, 0, 0.07, 0.17, 0.34, 0.5, 0.5}},
    {3000, 4999, {-0.05, 0, 0.07, 0.15, 0.3, 0.5, 0.5}},
    {5000, 9999, {-0.06, 0, 0.06, 0.13, 0.26, 0.44, 0.5}},
    {10000, 14999, {-0.07, 0, 0.05, 0.11, 0.22, 0.38, 0.5}},
    {15000, 19999, {-0.08, 0, 0.03, 0.08, 0.16, 0.3, 0.46}},
};
// 20000 and above, and below 0.
const double kLargePremiumRates[7] = {-0.1, -0.05, 0, 0.05, 0.11, 0.22, 0.35};
constexpr double kMostAdjustment = 0.5;
constexpr double kLargeClaimAddOn = 0.1;

const double* RatesForPremium(double premium) {
  double rounded = std::nearbyint(premium);  // halves to even
  if (!(std::fabs(rounded) < 2147483648.0)) return kLargePremiumRates;
  for (const PremiumBand& band : kPremiumBands)
    if (rounded >= static_cast<double>(band.low) && rounded <= static_cast<double>(band.high))
      return band.rates;
  return kLargePremiumRates;
}

}  // namespace

double ComputeAdjustedPremium(double premium, int32_t claimCategory, int32_t largeClaims) {
  double rate = kMostAdjustment;
  if (claimCategory >= 0 && claimCategory <= 6) rate = RatesForPremium(premium)[claimCategory];
  double addOn = static_cast<double>(largeClaims) * kLargeClaimAddOn;
  if (addOn > kMostAdjustment) addOn = kMostAdjustment;
  double adjustment = rate + addOn;
  if (adjustment > kMostAdjustment) adjustment = kMostAdjustment;
  return premium + premium * adjustment;
}

}  // namespace analysis
