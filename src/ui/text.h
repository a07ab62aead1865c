// Conversions between text and numbers that every subsystem shares. They never depend on the C
// locale: the decimal point is always ".", and nothing but plain decimal notation is read (no
// "inf", "nan", hexadecimal or digit separators).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// Where the decimal number at the start of a text lies, after leading white space: an optional
// sign, digits with at most one ".", at least one digit, then an optional exponent ("e" or "E"
// with an optionally signed integer). begin == end when the text does not start with a number.
struct NumberSpan {
  size_t begin = 0;
  size_t end = 0;
};
NumberSpan find_number_span(std::string_view text);

// The decimal number at the start of the text, correctly rounded; 0 when there is none or when
// its magnitude is beyond the largest double. Reading stops at the first character that cannot
// continue the number, so "1,234" reads as 1 and "$12" as 0.
double text_to_double(std::string_view text);

// Blanks and tabs skipped, an optional sign, decimal digits up to the first other character;
// 0 when there are none. Values beyond the 64-bit range saturate.
int64_t text_to_int64(std::string_view text);

// "a" to "z" and the small letters of code page 1252's upper half made capitals; everything
// else, including text outside that code page, is kept as it is.
std::string text_to_upper(std::string_view text);

}  // namespace ui
