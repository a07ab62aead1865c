// Number and case conversions of text: one grammar for every number read, whatever the C
// locale says.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "ui/text.h"

namespace {

struct DoubleCase {
  const char* text;
  double value;
};

const DoubleCase kDoubleCases[] = {
    {"1234.5", 1234.5},
    {"  -12.5e2x", -1250.0},
    {"\t\n 3", 3.0},
    {"+7", 7.0},
    {".5", 0.5},
    {"5.", 5.0},
    {"-.5", -0.5},
    {"1E-2", 0.01},
    {"1e", 1.0},  // an incomplete exponent is not part of the number
    {"1e+", 1.0},
    {"2e3.5", 2000.0},
    {"1.2.3", 1.2},
    {"12 days", 12.0},
    {"1,234", 1.0},  // no separators
    {"$12", 0.0},
    {"", 0.0},
    {"abc", 0.0},
    {".", 0.0},
    {"- 5", 0.0},
    {"+-5", 0.0},
    {"inf", 0.0},
    {"-infinity", 0.0},
    {"nan", 0.0},
    {"NAN(1)", 0.0},
    {"0x1A", 0.0},  // the 0 before the x is the number
    {"1e-400", 0.0},
    {"1e400", 0.0},  // beyond any double: not a usable number
    {"0.1", 0.1},
    {"2.675", 2.675},
    // Correct rounding of long digit strings: halfway between two doubles goes to even.
    {"9007199254740993", 9007199254740992.0},
    {"2.67499999999999982236431605997495353221893310546875", 2.675},
};

TEST(TextToDouble, ReadsTheNumberAtTheStartWithThePlainGrammar) {
  for (const DoubleCase& c : kDoubleCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ui::text_to_double(c.text), c.value);
    EXPECT_FALSE(std::isnan(ui::text_to_double(c.text)));
  }
}

TEST(TextToDouble, NegativeZeroAndTinyNegativesKeepTheirSign) {
  EXPECT_TRUE(std::signbit(ui::text_to_double("-0.00")));
  EXPECT_TRUE(std::signbit(ui::text_to_double("-1e-400")));
}

TEST(TextToDouble, IgnoresACommaDecimalLocale) {
  const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "nl_NL.UTF-8"};
  std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* found = nullptr;
  for (const char* name : commaLocales) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      found = name;
      break;
    }
  }
  if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
  double point = ui::text_to_double("1.5");
  double comma = ui::text_to_double("1,5");
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(point, 1.5);
  EXPECT_EQ(comma, 1.0);
}

TEST(TextToInt64, ReadsSignAndDigitsAfterBlanksAndTabs) {
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {
      {" \t-42x", -42},
      {"+7", 7},
      {"12.9", 12},
      {"1,234", 1},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"\n5", 0},  // only blanks and tabs are skipped
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      {"99999999999999999999", std::numeric_limits<int64_t>::max()},
      {"-99999999999999999999", std::numeric_limits<int64_t>::min()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ui::text_to_int64(c.text), c.value);
  }
}

TEST(TextToUpper, UpperCasesAsciiAndTheCodePageLetters) {
  const struct {
    const char* text;
    const char* upper;
  } cases[] = {
      {"abc xyz 09", "ABC XYZ 09"},
      {"àáâãäåæçèéêëìíîï", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ"},
      {"ðñòóôõöøùúûüýþ", "ÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
      {"ÿ", "Ÿ"},            // code page 1252 keeps its capital at 159, U+0178
      {"2 ÷ 3", "2 ÷ 3"},    // the division sign is no letter
      {"straße", "STRAßE"},  // no capital sharp s in the code page
      {"workers’ € – “x”", "WORKERS’ € – “X”"},
      {"привет 日本", "привет 日本"},  // outside the code page: kept, never lost
      {"\xff\xfe a", "\xff\xfe A"},    // bytes that are not UTF-8 stay as they are
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ui::text_to_upper(c.text), c.upper);
  }
}

TEST(CodePage1252, EveryByteMapsToOneCharacterAndBack) {
  const struct {
    unsigned char byte;
    char32_t character;
  } named[] = {
      {0x80, 0x20AC}, {0x81, 0x0081},  // unassigned: the control character of its number
      {0x8A, 0x0160}, {0x92, 0x2019}, {0x95, 0x2022}, {0x97, 0x2014},
      {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {'A', 'A'},
  };
  for (const auto& c : named) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    EXPECT_EQ(ui::cp1252_to_unicode(c.byte), c.character);
  }
  for (int byte = 0; byte < 256; ++byte) {
    unsigned char back = 0;
    ASSERT_TRUE(
        ui::unicode_to_cp1252(ui::cp1252_to_unicode(static_cast<unsigned char>(byte)), &back))
        << byte;
    EXPECT_EQ(back, byte);
  }
  unsigned char byte = 0;
  EXPECT_FALSE(ui::unicode_to_cp1252(0x0092, &byte));  // its byte holds the apostrophe
  EXPECT_FALSE(ui::unicode_to_cp1252(0x5DE5, &byte));
  EXPECT_FALSE(ui::unicode_to_cp1252(0x0100, &byte));
}

TEST(CodePage1252, LettersChangeCaseAndSignsDoNot) {
  EXPECT_EQ(ui::cp1252_upper(U'a'), U'A');
  EXPECT_EQ(ui::cp1252_upper(0xE9), 0xC9u);
  EXPECT_EQ(ui::cp1252_upper(0xFF), 0x178u);
  EXPECT_EQ(ui::cp1252_upper(0xF7), 0xF7u);
  EXPECT_EQ(ui::cp1252_upper(0xDF), 0xDFu);
  EXPECT_EQ(ui::cp1252_lower(U'Z'), U'z');
  EXPECT_EQ(ui::cp1252_lower(0xC0), 0xE0u);
  EXPECT_EQ(ui::cp1252_lower(0xDE), 0xFEu);
  EXPECT_EQ(ui::cp1252_lower(0xD7), 0xD7u);  // the multiplication sign
  EXPECT_EQ(ui::cp1252_lower(0x0160), 0x0160u);
  EXPECT_EQ(ui::cp1252_lower(U'1'), U'1');
}

TEST(Utf8, ReadsWellFormedTextAndTakesStrayBytesAsCodePage1252) {
  const struct {
    const char* text;
    std::u32string characters;
  } cases[] = {
      {"a\xc3\xa9\xe5\xb7\xa5\xf0\x9f\x98\x80", U"a\u00e9\u5de5\U0001F600"},
      {"\x92x", U"\u2019x"},                    // a lone code page 1252 byte
      {"\xc0\xaf", U"\u00c0\u00af"},            // overlong form of "/"
      {"\xed\xa0\x80", U"\u00ed\u00a0\u20ac"},  // a surrogate is no character
      {"\xe5\xb7", U"\u00e5\u00b7"},            // cut short
      {"", U""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ui::utf8_to_u32(c.text), c.characters);
  }
  const std::u32string all = U"a\u00e9\u2019\u5de5\U0001F600";
  EXPECT_EQ(ui::utf8_to_u32(ui::u32_to_utf8(all)), all);
}

}  // namespace
