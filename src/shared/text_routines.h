// The routines through which every tool reads numbers out of its fields, rounds them and writes
// them back as text, and the date helpers of the date pickers. None of them keeps state and none
// reports an error: a text that is not a number reads as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

// A calendar date and time as the date pickers give it; packed to its 7 bytes.
#pragma pack(push, 1)
struct DateParts {
  int16_t year = 0;
  int8_t month = 0;  // 1 to 12
  int8_t day = 0;    // 1 to 31
  int8_t hour = 0;   // callers leave the time at 00:00:00
  int8_t minute = 0;
  int8_t second = 0;
};
#pragma pack(pop)

// The number at the start of a text: leading white space, an optional sign, digits with at most
// one ".", an optional exponent. No separators are understood ("1,234" is 1, "$12" is 0), and
// no "inf", "nan" or hexadecimal. Never depends on the C locale.
double ParseNumberText(std::string_view text);

// The value in plain decimal notation with exactly `decimals` digits after "." (no point for 0).
// Rounding works on the value's 17-significant-digit expansion, ties away from zero, so 0.125
// gives "0.13" while 2.675 (held as 2.67499999...) gives "2.67". A negative value that rounds to
// zero keeps its sign ("-0.00"). Negative decimals count as 0; a value that is not finite prints
// as 0.
std::string FixedText(double value, int decimals);

// Truncates toward zero into the 32-bit range, saturating at its ends instead of overflowing;
// NaN gives 0.
int32_t TruncateToInt32(double value);

// "," before every group of three characters of the integer part that has a digit to its left;
// the scan stops at the first non-digit, and nothing from the first "." on is touched.
std::string InsertThousandsSeparators(std::string_view text);
// "$" + InsertThousandsSeparators(text); a text of nothing but blanks gives "".
std::string FormatDollarAmount(std::string_view text);
// The number rounded to 2 decimals, shown whole when it is whole and with its trailing zero
// dropped otherwise: "5", "5.5", "5.25".
std::string FormatCompactNumber(std::string_view text);

// The text with "," removed, read as a number and rounded to `decimals`: how a field's number is
// read, and how a result is read back from the text it is shown as.
double ReadNumberText(std::string_view text, int decimals);
// As ReadNumberText, with "$" removed as well.
double ReadMoneyText(std::string_view text, int decimals);
// The same of a gadget's text.
double ReadNumberField(int gadget, int decimals);
double ReadMoneyField(int gadget, int decimals);
// The value formatted with `decimals` decimals and read back.
double RoundToDecimals(double value, int decimals);
// A result as a form shows it, and the value a later step reads back from that text, so that the
// rounding the text makes stays in what is computed from it: two decimals with "," separators
// ("1,234.50", "-0.50"), and whole dollars with "$" before everything ("$12,345", "$-1,235").
std::string TwoDecimalText(double value);
double ShownTwoDecimals(double value);
std::string WholeDollarText(double value);
double ShownWholeDollars(double value);
// The gadget's text with every "," removed, nothing else changed.
std::string ReadFieldWithoutCommas(int gadget);
// An amount's text without the blanks round it and the "$" before it: "$ 5,000.50" gives
// "5,000.50".
std::string AmountWithoutDollar(std::string_view text);
// The same without its "," as well, "5000.50": the number a person meant by an amount, as the
// report prints a stored claim cost and the analyses add it up (an earlier version stored the
// claim cost with a "$" typed before it).
std::string AmountNumberText(std::string_view text);

// A caption as the person sees it: captions double "&" ("Before && After"), the screen shows one.
std::string SingleAmpersands(std::string text);

// Seconds since 1 January of year 1 (day 1) in the proleptic Gregorian calendar; only ever
// compared or subtracted, differences divided by 86400 count days.
int64_t ConvertDateToSerialSeconds(const DateParts& date);
// The date a date picker shows, at 0:00:00.
DateParts DatePickerParts(int picker);
// The date of a moment in seconds since 1970, at 0:00:00.
DateParts DateOfSeconds(int64_t seconds);
// "January" to "December" for 1 to 12, "" otherwise.
std::string LookUpMonthName(int month);
// The weekday, ", ", the month name and a blank of the date a date picker holds, such as
// "Monday, November ".
std::string FormatWeekdayMonthPrefix(int gadget);
std::string FormatWeekdayMonthPrefix(const DateParts& date);
// The display mask of a picker that names the weekday and month of its date: the prefix above,
// then the day and year fields ("Monday, November 02, 2009"), one blank before the day.
std::string NamedDateMask(int gadget);
std::string NamedDateMask(const DateParts& date);
// |a - b x q| with q = a / b truncated to a 32-bit integer.
double ComputeAbsoluteRemainder(double a, double b);

}  // namespace shared
