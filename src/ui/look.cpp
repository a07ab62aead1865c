#include "ui/look.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace ui {

namespace {

// How light a colour looks: its channels made linear and weighted as the eye weighs them.
double relative_luminance(Colour colour) {
  assert(colour.rgb >= 0 &&
         "relative_luminance: the toolkit's default colour has no light of its own");
  const double weights[3] = {0.2126, 0.7152, 0.0722};
  double sum = 0;
  for (int channel = 0; channel < 3; ++channel) {
    double c = ((colour.rgb >> (8 * channel)) & 0xFF) / 255.0;
    sum += weights[channel] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return sum;
}

}  // namespace

double contrast_ratio(Colour a, Colour b) {
  const double la = relative_luminance(a), lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace ui
