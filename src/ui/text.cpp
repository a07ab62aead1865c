#include "ui/text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace ui {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_white(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

size_t skip_digits(std::string_view text, size_t i) {
  while (i < text.size() && is_digit(text[i])) ++i;
  return i;
}

// The exponent part starting at i ("e" or "E", optional sign, digits); returns i unchanged when
// what follows is not a complete exponent, so "1e" and "1e+" read as 1.
size_t skip_exponent(std::string_view text, size_t i) {
  if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return i;
  size_t j = i + 1;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  size_t end = skip_digits(text, j);
  return end > j ? end : i;
}

}  // namespace

NumberSpan find_number_span(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && is_white(text[start])) ++start;
  size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t integerEnd = skip_digits(text, i);
  size_t digits = integerEnd - i;
  size_t end = integerEnd;
  if (end < text.size() && text[end] == '.') {
    size_t fractionEnd = skip_digits(text, end + 1);
    digits += fractionEnd - (end + 1);
    end = fractionEnd;
  }
  if (digits == 0) return {start, start};
  return {start, skip_exponent(text, end)};
}

double text_to_double(std::string_view text) {
  NumberSpan span = find_number_span(text);
  if (span.begin == span.end) return 0.0;
  const char* first = text.data() + span.begin;
  const char* last = text.data() + span.end;
  bool negative = *first == '-';
  if (*first == '+' || *first == '-') ++first;  // from_chars takes no sign of its own
  double value = 0.0;
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small for a double reads as zero; too large is no usable number at all.
    value = 0.0;
  } else if (result.ec != std::errc() || result.ptr != last) {
    return 0.0;
  }
  return negative ? -value : value;
}

int64_t text_to_int64(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulate negatively so that the smallest 64-bit value is reachable.
  const int64_t lowest = std::numeric_limits<int64_t>::min();
  int64_t value = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    int digit = text[i] - '0';
    if (value < (lowest + digit) / 10) {
      value = lowest;
    } else {
      value = value * 10 - digit;
    }
  }
  if (negative) return value;
  return value == lowest ? std::numeric_limits<int64_t>::max() : -value;
}

std::string text_to_upper(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    size_t length = utf8_decode(text, i, &code);
    if (length == 0) {  // not UTF-8: keep the byte untouched
      out += text[i++];
      continue;
    }
    char32_t upper = cp1252_upper(code);
    if (upper == code) {
      out.append(text.substr(i, length));
    } else {
      utf8_append(out, upper);
    }
    i += length;
  }
  return out;
}

// ---- Characters -------------------------------------------------------------------------------

namespace {

// The characters that code page 1252 puts at bytes 128 to 159; its unassigned bytes keep the
// control character of their own number.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

size_t utf8_decode(std::string_view text, size_t i, char32_t* code) {
  if (i >= text.size()) return 0;
  unsigned char lead = static_cast<unsigned char>(text[i]);
  size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  *code = value;
  return length;
}

char32_t utf8_next(std::string_view text, size_t& i) {
  char32_t code = 0;
  size_t length = utf8_decode(text, i, &code);
  if (length == 0) return cp1252_to_unicode(static_cast<unsigned char>(text[i++]));
  i += length;
  return code;
}

void utf8_append(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::u32string utf8_to_u32(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out += utf8_next(text, i);
  return out;
}

std::string u32_to_utf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t code : text) utf8_append(out, code);
  return out;
}

char32_t cp1252_to_unicode(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : char32_t{byte};
}

bool unicode_to_cp1252(char32_t code, unsigned char* byte) {
  if (code < 0x80 || (code >= 0xA0 && code < 0x100)) {
    *byte = static_cast<unsigned char>(code);
    return true;
  }
  const char32_t* found = std::find(std::begin(kCp1252High), std::end(kCp1252High), code);
  if (found == std::end(kCp1252High)) return false;
  *byte = static_cast<unsigned char>(0x80 + (found - kCp1252High));
  return true;
}

// The small letters sit 32 above their capitals in the code page's upper half. The division and
// multiplication signs are no letters. The capital of y with diaeresis at 255 is not 223 (the sharp
// s) but the one the code page keeps at 159, U+0178.
char32_t cp1252_upper(char32_t code) {
  if (code >= 'a' && code <= 'z') return code - 32;
  if (code == 0xF7) return code;
  if (code == 0xFF) return 0x178;
  if (code >= 0xE0 && code <= 0xFE) return code - 32;
  return code;
}

char32_t cp1252_lower(char32_t code) {
  if (code >= 'A' && code <= 'Z') return code + 32;
  if (code == 0xD7) return code;
  if (code >= 0xC0 && code <= 0xDE) return code + 32;
  return code;
}

}  // namespace ui
