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

// ---- Characters -------------------------------------------------------------------------------
// Text is UTF-8. Where the program's rules speak of code page 1252 characters (the apostrophe 146,
// the bullet 149, the letters that change case), these give the Unicode character for them.

// The UTF-8 character at byte i: its length in bytes, or 0 when no well-formed sequence starts
// there (overlong forms, surrogates and values beyond U+10FFFF are not well-formed).
size_t utf8_decode(std::string_view text, size_t i, char32_t* code);
// The character at byte i, moving i past it. A byte that starts no well-formed sequence is read as
// the code page 1252 character of that byte, so nothing is ever dropped.
char32_t utf8_next(std::string_view text, size_t& i);
void utf8_append(std::string& out, char32_t code);
std::u32string utf8_to_u32(std::string_view text);
std::string u32_to_utf8(std::u32string_view text);

// The character code page 1252 has at a byte; its five unassigned bytes (129, 141, 143, 144, 157)
// stand for the control character of the same number.
char32_t cp1252_to_unicode(unsigned char byte);
// The byte of a character in code page 1252; false when the code page lacks the character.
bool unicode_to_cp1252(char32_t code, unsigned char* byte);
// "a" to "z" and the code page's small letters 224 to 255 as capitals (the division sign 247
// excepted; 255 gives U+0178); anything else unchanged.
char32_t cp1252_upper(char32_t code);
// "A" to "Z" and the code page's capitals 192 to 222 as small letters (the multiplication sign
// 215 excepted); anything else unchanged.
char32_t cp1252_lower(char32_t code);

}  // namespace ui
