// Reading, rounding and printing numbers and dates the one way every tool shares.
#include <gtest/gtest.h>

#include <QDate>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "shared/text_routines.h"
#include "ui/ui.h"

namespace {

using shared::DateParts;

// The fields are narrower than int, so each cast is explicit; a caller must keep the year within
// 16 bits and the other parts within 8. Leaving out the time gives midnight.
DateParts Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  DateParts date;
  date.year = static_cast<int16_t>(year);
  date.month = static_cast<int8_t>(month);
  date.day = static_cast<int8_t>(day);
  date.hour = static_cast<int8_t>(hour);
  date.minute = static_cast<int8_t>(minute);
  date.second = static_cast<int8_t>(second);
  return date;
}

// Serial of a date at midnight, which lets the date tests divide or subtract by whole days of
// 86400 seconds.
int64_t Serial(int year, int month, int day) {
  return shared::ConvertDateToSerialSeconds(Date(year, month, day));
}

// ---- Fixed text and rounding ------------------------------------------------------------------

struct FixedCase {
  double value;
  // Digits wanted after the point; a negative count acts as 0.
  int decimals;
  const char* text;
};

const FixedCase kFixedCases[] = {
    {0.125, 2, "0.13"},  // ties away from zero
    {-0.125, 2, "-0.13"},
    {2.5, 0, "3"},
    {-2.5, 0, "-3"},
    {28516.5, 0, "28517"},
    {2.675, 2, "2.67"},        // held as 2.67499999999999982...
    {1234.565, 2, "1234.57"},  // held as 1234.5650000000001
    {9.995, 2, "9.99"},
    {999.995, 2, "1000.00"},  // the carry runs through every digit
    {0.05, 1, "0.1"},
    {-0.001, 2, "-0.00"},  // a negative rounding to zero keeps its sign
    {-0.4, 0, "-0"},
    {0.0, 2, "0.00"},
    {-0.0, 2, "-0.00"},  // a negative zero, such as zero times a negative share
    {0.0005, 3, "0.001"},
    {0.00049, 3, "0.000"},
    {0.0000001, 3, "0.000"},
    {0.6, 0, "1"},
    {123.456, 0, "123"},
    {1.5, 1, "1.5"},
    {7, 3, "7.000"},
    {1e20, 0, "100000000000000000000"},
    {123456789012345678.0, 2, "123456789012345680.00"},  // 17 significant digits
    // Beyond 15 digits a double holds no more digits than its shortest form: none are invented.
    {9.99999999e28, 2, "99999999900000000000000000000.00"},
    {-1e23, 0, "-100000000000000000000000"},
    {999999999999999.9, 2, "999999999999999.90"},
    {5, -1, "5"},  // negative decimals count as none
};

TEST(FixedText, RoundsThe17DigitExpansionHalfAwayFromZero) {
  for (const FixedCase& c : kFixedCases) {
    // Message streams a double with 17 significant digits, so a failing 2.675 is reported as
    // 2.6749999999999998, the digits that decide the rounding.
    SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
    EXPECT_EQ(shared::FixedText(c.value, c.decimals), c.text);
  }
}

// The decimals asked for are still printed. Negative infinity loses its sign, unlike a finite
// negative that rounds to zero.
TEST(FixedText, NonFiniteValuesPrintAsZero) {
  EXPECT_EQ(shared::FixedText(std::numeric_limits<double>::quiet_NaN(), 2), "0.00");
  EXPECT_EQ(shared::FixedText(std::numeric_limits<double>::infinity(), 0), "0");
  EXPECT_EQ(shared::FixedText(-std::numeric_limits<double>::infinity(), 1), "0.0");
}

TEST(FixedText, ADecimalCommaLocaleChangesNothing) {
  // The pointer setlocale returns may be overwritten by the next call, so the name is copied
  // before the locale changes.
  std::string previous = std::setlocale(LC_ALL, nullptr);
  // A name that is not installed gives null and leaves the locale as it was; the second is tried
  // only then.
  bool found = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ||
               std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
  // Both results are taken while the comma locale is active and checked only after it is restored.
  std::string text = shared::FixedText(1234.565, 2);
  double read = shared::ParseNumberText("1234.5");
  // The locale belongs to the whole process, so it is put back before anything can leave the test;
  // otherwise later tests would run with it.
  std::setlocale(LC_ALL, previous.c_str());
  // GTEST_SKIP returns from the test at once. Without a comma locale the two checks below would
  // pass without proving anything.
  if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(text, "1234.57");
  EXPECT_EQ(read, 1234.5);
}

// The comparison is exact because each rounded result must be the very double its decimal text
// reads as. 1.005 is held slightly below the half, so it becomes "1.00" and then 1.0.
TEST(RoundToDecimals, RoundsByWayOfText) {
  const struct {
    double value;
    int decimals;
    double rounded;
  } cases[] = {
      {0.125, 2, 0.13}, {2.5, 0, 3.0},      {-2.5, 0, -3.0},        {28516.5, 0, 28517.0},
      {2.675, 2, 2.67}, {-0.125, 2, -0.13}, {1234.565, 2, 1234.57}, {1.005, 2, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
    EXPECT_EQ(shared::RoundToDecimals(c.value, c.decimals), c.rounded);
  }
  double negativeZero = shared::RoundToDecimals(-0.001, 2);
  EXPECT_EQ(negativeZero, 0.0);
  // Negative zero compares equal to 0.0, so only the sign bit shows that the minus survived the
  // trip through text.
  EXPECT_TRUE(std::signbit(negativeZero));
}

// Converting a double outside the int32 range with a plain cast is undefined in C++, so the limits
// are pinned here. 2147483647.9 still fits, as its fraction is dropped towards zero; 3e9 does not
// and stops at the maximum.
TEST(TruncateToInt32, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(shared::TruncateToInt32(-2.7), -2);
  EXPECT_EQ(shared::TruncateToInt32(2147483647.9), 2147483647);
  EXPECT_EQ(shared::TruncateToInt32(3e9), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(shared::TruncateToInt32(-3e9), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(shared::TruncateToInt32(std::numeric_limits<double>::infinity()),
            std::numeric_limits<int32_t>::max());
  EXPECT_EQ(shared::TruncateToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

// ---- Separators, dollars and compact numbers --------------------------------------------------

TEST(InsertThousandsSeparators, GroupsTheIntegerPartUpToTheFirstNonDigit) {
  // Groups are counted from the right end of the integer part, and a comma needs a further digit
  // on its left, which is why "-123" does not turn into "-,123". In "1234 " the blank takes the
  // first place of the group, 4 and 3 fill it, and the comma lands before "34 ".
  const struct {
    const char* text;
    const char* grouped;
  } cases[] = {
      {"1234567.891", "1,234,567.891"},
      {"-1234", "-1,234"},
      {"-123", "-123"},
      {"$1234", "$1,234"},
      {"1,234", "1,234"},  // existing separators stay
      {"123", "123"},
      {".12345", ".12345"},  // no integer part: the decimals are never grouped
      {"1000000", "1,000,000"},
      {"999", "999"},
      {"-1000.5", "-1,000.5"},
      {"1000.5", "1,000.5"},
      {"12345.6789", "12,345.6789"},
      {"$-1234", "$-1,234"},
      {"-1000", "-1,000"},
      {"$-1000", "$-1,000"},
      {"", ""},
      // The last character before the "." counts as a digit untested, so suffixes go on after.
      {"1234 ", "12,34 "},
      {"€1234567", "€1,234,567"},  // positions count characters, not bytes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shared::InsertThousandsSeparators(c.text), c.grouped);
  }
}

// Text that is empty or all blanks gives no lone dollar sign. The decimals pass through unrounded,
// so .891 keeps its three digits.
TEST(FormatDollarAmount, PutsTheDollarInFrontOfEverything) {
  const struct {
    const char* text;
    const char* dollars;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"0.00", "$0.00"},
      {" 1234", "$ 1,234"},  // the blank stays
      {"-1234.50", "$-1,234.50"},
      {"-1000", "$-1,000"},
      {"1234567.891", "$1,234,567.891"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shared::FormatDollarAmount(c.text), c.dollars);
  }
}

// The text is read as a number and rounded to two decimals first: 5.999 becomes 6.00 and shows as
// 6. Otherwise a single final zero is dropped, so 3000000000.00, too large to count as whole,
// keeps its other zero.
TEST(FormatCompactNumber, ShowsWholeNumbersWholeAndDropsATrailingZero) {
  const struct {
    const char* text;
    const char* compact;
  } cases[] = {
      {"5", "5"},
      {"5.5", "5.5"},
      {"5.25", "5.25"},
      {"5.50", "5.5"},
      {"5.999", "6"},
      {"", "0"},
      {"-5.5", "-5.5"},
      {"12.345", "12.35"},
      {"1,234.5", "1"},                // commas are not removed
      {"-0.001", "-0"},                // a negative rounding to zero keeps its sign
      {"3000000000", "3000000000.0"},  // beyond 32 bits: never taken as whole
      {"-3000000000", "-3000000000.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shared::FormatCompactNumber(c.text), c.compact);
  }
}

// ---- Reading fields ---------------------------------------------------------------------------

class FieldTest : public testing::Test {
 protected:
  // The tests address the controls by the numbers these calls return. An edit field and a label
  // are both made because the readers must accept either.
  void SetUp() override {
    window_ = ui::ui_open_window(-1, 0, 0, 400, 300, "Fields", 0);
    field_ = ui::ui_create_edit_field(-1, 10, 10, 200, 24, "", 0);
    label_ = ui::ui_create_label(-1, 10, 50, 200, 24, "", 0);
  }
  void TearDown() override { ui::ui_close_window(window_); }

  int window_ = 0;
  int field_ = 0;
  int label_ = 0;
};

// Both readers drop commas wherever they stand, take the leading number and round it. They differ
// on the dollar sign: "$-5" stops the number reader at once, giving 0, while the money reader
// passes over it and gives -5.
TEST_F(FieldTest, ReadNumberAndMoneyFields) {
  const struct {
    const char* text;
    int decimals;
    double number;
    double money;
  } cases[] = {
      {"1,234.565", 2, 1234.57, 1234.57},
      {"abc", 2, 0.0, 0.0},
      {"", 2, 0.0, 0.0},
      {"12 days", 0, 12.0, 12.0},
      {"$-5", 2, 0.0, -5.0},
      {"$1,200", 2, 0.0, 1200.0},
      {"$1,200.456", 2, 0.0, 1200.46},
      {"$1,234.50 ", 2, 0.0, 1234.5},  // as the retrieval writes claim costs
      {"  -2.5", 0, -3.0, -3.0},
      {"1,2,3.4", 1, 123.4, 123.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ui::ui_set_gadget_text(field_, c.text);
    ui::ui_set_gadget_text(label_, c.text);
    EXPECT_EQ(shared::ReadNumberField(field_, c.decimals), c.number);
    EXPECT_EQ(shared::ReadMoneyField(field_, c.decimals), c.money);
    EXPECT_EQ(shared::ReadNumberField(label_, c.decimals), c.number);
    EXPECT_EQ(shared::ReadMoneyField(label_, c.decimals), c.money);
  }
  // Gadget number 0 must read as zero.
  EXPECT_EQ(shared::ReadNumberField(0, 2), 0.0);
}

// Blanks and letters stay, with no trimming or parsing: the text loses its three commas, the last
// one included, and nothing else.
TEST_F(FieldTest, ReadFieldWithoutCommasRemovesOnlyCommas) {
  ui::ui_set_gadget_text(field_, " 1,234,567.5 x,");
  EXPECT_EQ(shared::ReadFieldWithoutCommas(field_), " 1234567.5 x");
  ui::ui_set_gadget_text(field_, "");
  EXPECT_EQ(shared::ReadFieldWithoutCommas(field_), "");
}

// ---- Dates ------------------------------------------------------------------------------------

TEST(ConvertDateToSerialSeconds, CountsProlepticGregorianDays) {
  EXPECT_EQ(Serial(1, 1, 1), 86400);  // 1 January of year 1 is day 1
  EXPECT_EQ(Serial(1970, 1, 1) / 86400, 719163);
  EXPECT_EQ(Serial(2000, 3, 1) - Serial(2000, 2, 28), 2 * 86400);  // 2000 is a leap year
  EXPECT_EQ(Serial(1900, 3, 1) - Serial(1900, 2, 28), 86400);      // 1900 is not
  EXPECT_EQ(Serial(2012, 3, 1) - Serial(2012, 2, 28), 2 * 86400);
  EXPECT_EQ(Serial(2001, 1, 1) - Serial(2000, 12, 31), 86400);
  // The time of day is added in seconds: 23 * 3600 + 59 * 60 + 59 = 86399, one short of the next
  // day.
  EXPECT_EQ(shared::ConvertDateToSerialSeconds(Date(2009, 11, 2, 23, 59, 59)) - Serial(2009, 11, 2),
            86399);
}

// Only distances from the first day are compared, so the origin itself rests on the test above.
// The span takes in 1900 and 2100, which are not leap years, and 2000, which is.
TEST(ConvertDateToSerialSeconds, AgreesWithTheCalendarDayByDay) {
  QDate start(1899, 1, 1);
  int64_t startSerial = Serial(1899, 1, 1);
  for (QDate date = start; date.year() <= 2101; date = date.addDays(1)) {
    int64_t serial = Serial(date.year(), date.month(), date.day());
    // An assertion that stops the loop, since one wrong day could repeat as a failure for
    // thousands of later dates.
    ASSERT_EQ(serial - startSerial, start.daysTo(date) * 86400)
        << date.toString(Qt::ISODate).toStdString();
  }
}

TEST(LookUpMonthName, NamesTheTwelveMonthsAndNothingElse) {
  // Indexed by month number, with empty entries at 0 and 13 for the numbers just outside the year.
  const char* names[] = {"",     "January", "February",  "March",   "April",    "May",      "June",
                         "July", "August",  "September", "October", "November", "December", ""};
  for (int month = 0; month <= 13; ++month) EXPECT_EQ(shared::LookUpMonthName(month), names[month]);
  EXPECT_EQ(shared::LookUpMonthName(-1), "");
}

// The remainder takes the dividend's sign before that sign is dropped, so -10 and 7 give 3, not
// the 4 of a floored modulo. A zero divisor hands back the dividend.
TEST(ComputeAbsoluteRemainder, GivesTheMagnitudeOfTheTruncatedRemainder) {
  const struct {
    double a, b, remainder;
  } cases[] = {
      {10, 7, 3}, {-10, 7, 3}, {14, 7, 0}, {-1, 7, 1}, {5.5, 2, 1.5}, {10, 0, 10}, {0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " rem " << c.b);
    EXPECT_EQ(shared::ComputeAbsoluteRemainder(c.a, c.b), c.remainder);
  }
}

class DatePickerPrefixTest : public testing::Test {
 protected:
  void SetUp() override {
    window_ = ui::ui_open_window(-1, 0, 0, 400, 300, "Dates", 0);
    picker_ = ui::ui_create_date_picker(-1, 10, 10, 250, 24, "%dd/%mm/%yyyy", 0, 0);
  }
  void TearDown() override { ui::ui_close_window(window_); }

  // The function under test takes a picker, not a date, so each date has to be set in the control
  // first.
  std::string PrefixOf(int year, int month, int day) {
    ui::ui_set_date_picker_date(picker_, year, month, day);
    return shared::FormatWeekdayMonthPrefix(picker_);
  }

  int window_ = 0;
  int picker_ = 0;
};

// The prefix ends in a blank and leaves out the day number. 2 and 9 November 2009 lie exactly a
// week apart and must share a weekday, while 1 November must step back to Sunday.
TEST_F(DatePickerPrefixTest, NamesWeekdayAndMonth) {
  const struct {
    int year, month, day;
    const char* prefix;
  } cases[] = {
      {2009, 11, 2, "Monday, November "},  {2009, 11, 1, "Sunday, November "},
      {2009, 11, 9, "Monday, November "},  {2009, 11, 3, "Tuesday, November "},
      {2000, 1, 1, "Saturday, January "},  {2012, 2, 29, "Wednesday, February "},
      {1999, 12, 31, "Friday, December "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(PrefixOf(c.year, c.month, c.day), c.prefix);
  }
}

TEST_F(DatePickerPrefixTest, WeekdayIsTheCalendarsOnBothSidesOfTheReference) {
  // QDate numbers weekdays from 1 for Monday to 7 for Sunday, so entry 0 is only a filler.
  const char* weekdays[] = {"",         "Monday", "Tuesday",  "Wednesday",
                            "Thursday", "Friday", "Saturday", "Sunday"};
  QDate end(2010, 3, 1);
  // Steps of three days share no factor with seven, so seven steps in a row meet each weekday
  // once; the range also crosses a year's end.
  for (QDate date(2009, 8, 1); date < end; date = date.addDays(3)) {
    std::string expected = std::string(weekdays[date.dayOfWeek()]) + ", " +
                           shared::LookUpMonthName(date.month()) + " ";
    ASSERT_EQ(PrefixOf(date.year(), date.month(), date.day()), expected)
        << date.toString(Qt::ISODate).toStdString();
  }
}

}  // namespace
