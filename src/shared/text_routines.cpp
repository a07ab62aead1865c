#include "shared/text_routines.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "ui/text.h"
#include "ui/ui.h"

namespace shared {

namespace {

// The longest fixed text anyone asks for; more decimals would only add zeros.
constexpr int kMaxDecimals = 400;

// Splits UTF-8 text into its characters so that positions count characters, not bytes. A byte
// that starts no valid sequence stands alone.
std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    if (i + length > text.size()) length = 1;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) length = 1;
    }
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

bool IsDigitCharacter(const std::string& character) {
  return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

std::string RemoveCharacters(std::string text, std::string_view unwanted) {
  std::string kept;
  for (char c : text) {
    if (unwanted.find(c) == std::string_view::npos) kept += c;
  }
  return kept;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The significant digits of a value's decimal expansion and the power of ten of the first:
// to 17 digits, or as few as tell the value apart from every other double.
struct Expansion {
  std::string digits;
  int exponent = 0;
};
Expansion DecimalExpansion(double magnitude, bool shortest) {
  char buffer[64];
  auto result = shortest ? std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                         std::chars_format::scientific)
                         : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                         std::chars_format::scientific, 16);
  std::string expansion(buffer, result.ptr);  // d[.ddd]e±XX
  size_t e = expansion.find('e');
  Expansion out;
  out.digits = expansion.substr(0, 1) + (e > 2 ? expansion.substr(2, e - 2) : "");
  std::from_chars(expansion.data() + e + (expansion[e + 1] == '+' ? 2 : 1),
                  expansion.data() + expansion.size(), out.exponent);
  return out;
}

// The most significant digits a figure shows from the 17-digit expansion: past them a double
// holds no digit, and the expansion's further digits would be invented.
constexpr long kMostHeldDigits = 15;

// |value| x 10^decimals rounded as a string of digits: the 17-significant-digit expansion is cut
// after the last kept place and raised when the first dropped digit is 5 or more. A figure of
// more than 15 digits shows the value's shortest expansion, with zeros after it.
std::string ScaledRoundedDigits(double magnitude, int decimals) {
  Expansion expansion = DecimalExpansion(magnitude, false);
  long keep =
      static_cast<long>(expansion.exponent) + decimals + 1;  // digits at or above 10^-decimals
  if (keep > kMostHeldDigits) expansion = DecimalExpansion(magnitude, true);
  const std::string& digits = expansion.digits;
  keep = static_cast<long>(expansion.exponent) + decimals + 1;
  std::string scaled;
  bool roundUp = false;
  if (keep <= 0) {
    scaled = "0";
    roundUp = keep == 0 && digits[0] >= '5';
  } else if (keep >= static_cast<long>(digits.size())) {
    scaled = digits + std::string(keep - digits.size(), '0');
  } else {
    scaled = digits.substr(0, keep);
    roundUp = digits[keep] >= '5';
  }
  if (roundUp) IncrementDigits(scaled);
  size_t firstNonZero = scaled.find_first_not_of('0');
  scaled.erase(0, firstNonZero == std::string::npos ? scaled.size() - 1 : firstNonZero);
  return scaled;
}

}  // namespace

double ParseNumberText(std::string_view text) {
  return ui::text_to_double(text);
}

std::string FixedText(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  if (!std::isfinite(value)) value = 0.0;
  std::string digits = ScaledRoundedDigits(std::fabs(value), decimals);
  if (decimals > 0) {
    if (digits.size() < static_cast<size_t>(decimals) + 1) {
      digits.insert(0, decimals + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - decimals, 1, '.');
  }
  // A negative value keeps its sign even when it rounds to zero, and so does a negative zero
  // (a zero cost times a negative share reads -0.00).
  return std::signbit(value) ? "-" + digits : digits;
}

int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  double truncated = std::trunc(value);
  if (truncated >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (truncated <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(truncated);
}

std::string InsertThousandsSeparators(std::string_view text) {
  std::vector<std::string> characters = SplitCharacters(text);
  size_t length = characters.size();
  for (size_t i = 0; i < characters.size(); ++i) {
    if (characters[i] == ".") {
      length = i;
      break;
    }
  }
  // Positions count from 1: the character at position i is characters[i - 1]. The last
  // character of the integer part counts as a digit without being tested.
  int counted = 1;
  for (size_t i = length; i >= 2; --i) {
    if (!IsDigitCharacter(characters[i - 2])) break;
    if (counted == 3) {
      characters.insert(characters.begin() + (i - 1), ",");
      counted = 1;
    } else {
      ++counted;
    }
  }
  std::string result;
  for (const std::string& character : characters) result += character;
  return result;
}

std::string FormatDollarAmount(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return "";
  return "$" + InsertThousandsSeparators(text);
}

std::string FormatCompactNumber(std::string_view text) {
  double value = RoundToDecimals(ParseNumberText(text), 2);
  if (value == static_cast<double>(TruncateToInt32(value))) return FixedText(value, 0);
  std::string twoDecimals = FixedText(value, 2);
  if (twoDecimals.back() == '0') return FixedText(value, 1);
  return twoDecimals;
}

double ReadNumberText(std::string_view text, int decimals) {
  return RoundToDecimals(ParseNumberText(RemoveCharacters(std::string(text), ",")), decimals);
}

double ReadMoneyText(std::string_view text, int decimals) {
  return RoundToDecimals(ParseNumberText(RemoveCharacters(std::string(text), ",$")), decimals);
}

double ReadNumberField(int gadget, int decimals) {
  return ReadNumberText(ui::ui_gadget_text(gadget), decimals);
}

double ReadMoneyField(int gadget, int decimals) {
  return ReadMoneyText(ui::ui_gadget_text(gadget), decimals);
}

double RoundToDecimals(double value, int decimals) {
  return ParseNumberText(FixedText(value, decimals));
}

std::string TwoDecimalText(double value) {
  return InsertThousandsSeparators(FixedText(value, 2));
}

double ShownTwoDecimals(double value) {
  return ReadNumberText(TwoDecimalText(value), 2);
}

std::string WholeDollarText(double value) {
  return FormatDollarAmount(FixedText(value, 0));
}

// The text holds no decimals: read back at any number of them, it gives the same whole dollars.
double ShownWholeDollars(double value) {
  return ReadMoneyText(WholeDollarText(value), 0);
}

std::string ReadFieldWithoutCommas(int gadget) {
  return RemoveCharacters(ui::ui_gadget_text(gadget), ",");
}

std::string AmountWithoutDollar(std::string_view text) {
  auto trimmed = [](std::string_view part) {
    size_t first = part.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string_view();
    return part.substr(first, part.find_last_not_of(' ') - first + 1);
  };
  std::string_view amount = trimmed(text);
  if (!amount.empty() && amount.front() == '$') amount = trimmed(amount.substr(1));
  return std::string(amount);
}

std::string AmountNumberText(std::string_view text) {
  return RemoveCharacters(AmountWithoutDollar(text), ",");
}

int64_t ConvertDateToSerialSeconds(const DateParts& date) {
  int64_t year = date.year;
  int64_t month = date.month;
  int64_t days = (year - 1) * 365 + (month - 1) * 31 + date.day;
  int64_t leapYear = year;  // January and February do not yet see this year's 29 February
  if (month >= 3) {
    days -= static_cast<int64_t>(std::trunc(0.4 * static_cast<double>(month) + 2.3));
  } else if (month == 1 || month == 2) {
    leapYear = year - 1;
  }
  days += leapYear / 4 - leapYear / 100 + leapYear / 400;  // truncating toward zero
  return days * 86400 + (int64_t{date.hour} * 60 + date.minute) * 60 + date.second;
}

std::string LookUpMonthName(int month) {
  static const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
  if (month < 1 || month > 12) return "";
  return kMonthNames[month - 1];
}

double ComputeAbsoluteRemainder(double a, double b) {
  double quotient = TruncateToInt32(a / b);
  return std::fabs(a - b * quotient);
}

DateParts DatePickerParts(int picker) {
  int year = 0, month = 0, day = 0;
  ui::ui_date_picker_date(picker, &year, &month, &day);
  DateParts date;
  date.year = static_cast<int16_t>(year);
  date.month = static_cast<int8_t>(month);
  date.day = static_cast<int8_t>(day);
  return date;
}

DateParts DateOfSeconds(int64_t seconds) {
  using namespace std::chrono;
  year_month_day day{sys_days{floor<days>(sys_seconds{std::chrono::seconds{seconds}})}};
  DateParts date;
  date.year = static_cast<int16_t>(static_cast<int>(day.year()));
  date.month = static_cast<int8_t>(static_cast<unsigned>(day.month()));
  date.day = static_cast<int8_t>(static_cast<unsigned>(day.day()));
  return date;
}

std::string FormatWeekdayMonthPrefix(int gadget) {
  return FormatWeekdayMonthPrefix(DatePickerParts(gadget));
}

std::string FormatWeekdayMonthPrefix(const DateParts& date) {
  // Indexed by the days from the date forward to the next Monday.
  static const char* const kWeekdays[8] = {"Monday",   "Sunday",    "Saturday", "Friday",
                                           "Thursday", "Wednesday", "Tuesday",  "Monday"};
  DateParts reference;  // Monday 2 November 2009
  reference.year = 2009;
  reference.month = 11;
  reference.day = 2;
  int64_t dayOfDate = ConvertDateToSerialSeconds(date) / 86400;
  int64_t dayOfReference = ConvertDateToSerialSeconds(reference) / 86400;
  int untilMonday = static_cast<int>(
      std::trunc(ComputeAbsoluteRemainder(static_cast<double>(dayOfReference - dayOfDate), 7)));
  if (dayOfDate > dayOfReference) untilMonday = 7 - untilMonday;
  if (untilMonday < 0 || untilMonday > 7) untilMonday = 0;
  return std::string(kWeekdays[untilMonday]) + ", " + LookUpMonthName(date.month) + " ";
}

std::string NamedDateMask(int gadget) {
  return NamedDateMask(DatePickerParts(gadget));
}

std::string NamedDateMask(const DateParts& date) {
  return FormatWeekdayMonthPrefix(date) + "%dd, %yyyy";
}

std::string SingleAmpersands(std::string text) {
  for (size_t at = text.find("&&"); at != std::string::npos; at = text.find("&&", at + 1))
    text.erase(at, 1);
  return text;
}

}  // namespace shared
