// Contrast ratios as a person's eye reckons them, worked out here on their own rather than by the
// program's routine, so that the tests measure the program's colours with a rule it cannot bend.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

#include "ui/look.h"

namespace driver {

inline double Luminance(QRgb pixel) {
  auto channel = [](int value) {
    double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
         0.0722 * channel(qBlue(pixel));
}

inline double Contrast(QRgb a, QRgb b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour of the program's (red + green * 256 + blue * 65536).
inline double Contrast(ui::Colour a, ui::Colour b) {
  auto pixel = [](ui::Colour c) { return qRgb(c.rgb & 0xFF, (c.rgb >> 8) & 0xFF, c.rgb >> 16); };
  return Contrast(pixel(a), pixel(b));
}

}  // namespace driver
