// The looks the program gives gadgets and drawings: colours, and fonts by number. Each is a type
// of its own, and where a text colour and a background colour are passed together each says
// which it is, so that arguments that change places do not compile.
#pragma once

namespace ui {

// A 24-bit RGB colour packed as red + green * 256 + blue * 65536; -1 is the toolkit's default.
struct Colour {
  int rgb = -1;
  friend constexpr bool operator==(Colour, Colour) = default;
};
constexpr Colour kDefaultColour{-1};

struct TextColour {
  Colour colour;
};
struct BackColour {
  Colour colour;
};

// A font made by font_create, by its number; -1 is none (and asks font_create for a new number).
struct Font {
  int number = -1;
  friend constexpr bool operator==(Font, Font) = default;
};
constexpr Font kNoFont{-1};

// The contrast ratio of two colours as legibility is reckoned, from 1 (the same light) to 21
// (black on white): text wants 4.5, a focus mark or a control's edge 3.
double contrast_ratio(Colour a, Colour b);

}  // namespace ui
