#include "ui/text.h"

#include <charconv>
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

// Decodes one UTF-8 sequence at i; returns its length, or 0 when the bytes are not valid UTF-8.
size_t decode_utf8(std::string_view text, size_t i, char32_t* code) {
  unsigned char lead = static_cast<unsigned char>(text[i]);
  size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  *code = value;
  return length;
}

void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Code page 1252 places its small accented letters at 224 to 255, each 32 above its capital.
// The division sign at 247 is no letter and stays (subtracting 32 would make it the
// multiplication sign). The capital of y with diaeresis at 255 is not 223 (that is the sharp s)
// but the one the code page keeps at 159, U+0178, and that is what an upper-casing in this code
// page gives for it.
char32_t upper_case_of(char32_t code) {
  if (code >= 'a' && code <= 'z') return code - 32;
  if (code == 0xF7) return code;
  if (code == 0xFF) return 0x178;
  if (code >= 0xE0 && code <= 0xFE) return code - 32;
  return code;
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
    size_t length = decode_utf8(text, i, &code);
    if (length == 0) {  // not UTF-8: keep the byte untouched
      out += text[i++];
      continue;
    }
    char32_t upper = upper_case_of(code);
    if (upper == code) {
      out.append(text.substr(i, length));
    } else {
      append_utf8(out, upper);
    }
    i += length;
  }
  return out;
}

}  // namespace ui
