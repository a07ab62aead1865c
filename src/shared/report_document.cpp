#include "shared/report_document.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/paragraph_printer.h"
#include "shared/text_routines.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace shared {

namespace {

// Where a value printed in a column stands, on its row's line or under it: its ink, without the
// blanks after it, on the page being printed.
struct ValueBox {
  int page, left, top, right, bottom;
};
std::vector<ValueBox> ValuesOnPage;

// Notes where `text`, drawn at `x` on the line at `y` in the font in use, stands.
void NoteValue(const std::string& text, int x, int y) {
  std::erase_if(ValuesOnPage, [](const ValueBox& box) { return box.page != PrintPagesStarted; });
  const std::string ink = text.substr(0, text.find_last_not_of(' ') + 1);
  ValuesOnPage.push_back({PrintPagesStarted, x, y, x + ui::draw_measure_text_width(ink),
                          y + ui::draw_measure_text_height(text)});
}

}  // namespace

bool StartReportDocument() {
  ValuesOnPage.clear();
  if (!ui::print_choose_printer()) return false;
  if (ui::print_start_document("Report") && ui::draw_begin(ui::print_drawing_target())) return true;
  ui::print_end_document();
  ShowUntitledMessage("The report could not be printed: the printer did not start the document.");
  return false;
}

void CreateReportFont(ui::Font font, double points, double scale, int flags) {
  int rounded = static_cast<int>(std::nearbyint(points * scale));
  ui::font_create_pixels(font, "Arial", static_cast<int>(std::nearbyint(rounded * 96.0 / 72.0)),
                         flags);
}

std::string ReportWorkplaceName() {
  if (ui::ui_gadget_color(CompanyNameField, ui::kColourText) == WorkplacePlaceholderColour)
    return "";
  return ui::ui_gadget_text(CompanyNameField);
}

namespace {

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Digits with at most one point and a leading minus, at least one digit among them.
bool PlainNumber(const std::string& text) {
  size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  bool digit = false, point = false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] == '.' && !point)
      point = true;
    else if (text[i] >= '0' && text[i] <= '9')
      digit = true;
    else
      return false;
  }
  return digit;
}

}  // namespace

std::string ReportAmount(const std::string& text) {
  std::string amount = AmountWithoutDollar(text);
  if (amount.empty()) return "";
  std::string number = AmountNumberText(text);
  // A "$" before a word would make it read as money: a word an earlier version let into an
  // amount field prints as it stands.
  if (!PlainNumber(number)) return amount;
  // Two decimals by the text itself where it has at most two, so that no digit of a long amount
  // is lost to the precision of a double.
  size_t point = number.find('.');
  size_t decimals = point == std::string::npos ? 0 : number.size() - point - 1;
  if (decimals > 2) {
    number = FixedText(ParseNumberText(number), 2);
  } else {
    if (point == std::string::npos) number += '.';
    number.append(2 - decimals, '0');
  }
  if (number[0] == '.' || (number[0] == '-' && number[1] == '.'))
    number.insert(number[0] == '-' ? 1 : 0, "0");
  return "$" + InsertThousandsSeparators(number);
}

std::string ReportUnit(const std::string& value, const std::string& unit) {
  std::string trimmed = Trimmed(value);
  if (trimmed.empty()) return "";
  if (trimmed != "1") return unit;
  std::string single = unit;
  size_t s = single.find_last_not_of(' ');
  if (s != std::string::npos && s > 0 && single[s] == 's' &&
      std::isalpha(static_cast<unsigned char>(single[s - 1])))
    single.erase(s, 1);
  return single;
}

int ColumnGap() {
  return ui::draw_measure_text_width("  ");
}

namespace {

int PrintLine(const std::string& text, double lines, int x, int limit, int y) {
  return PrintWrappedParagraph(text, lines, x, limit, y, 0, kMarkNone, 0);
}

int WidthAtScale(const std::string& text, double scale) {
  ui::draw_scale_font(scale);
  int width = ui::draw_measure_text_width(text);
  ui::draw_scale_font(1.0);
  return width;
}

constexpr ui::Colour kWhite{0xFFFFFF};
// The band the row being printed stands on, which a line printed under the row continues.
std::optional<ui::Colour> RowBand;

// The smallest a value is ever drawn, as a share of its font: smaller figures no longer read.
constexpr int kSmallestHundredths = 80;

// The font in use made just small enough for a text to be at most a given width: the largest
// scale, in hundredths and never below the smallest, at which it is, and the text's width at that
// scale. `fits` is false when even the smallest scale is too wide.
struct FittedText {
  double scale;
  int width;
  bool fits;
};

FittedText FitText(const std::string& text, int width) {
  int full = ui::draw_measure_text_width(text);
  if (full <= width) return {1.0, full, true};
  int hundredths = std::min(99, static_cast<int>(std::floor(100.0 * std::max(width, 0) / full)));
  while (hundredths >= kSmallestHundredths && WidthAtScale(text, hundredths / 100.0) > width)
    --hundredths;
  if (hundredths < kSmallestHundredths)
    return {kSmallestHundredths / 100.0, WidthAtScale(text, kSmallestHundredths / 100.0), false};
  return {hundredths / 100.0, WidthAtScale(text, hundredths / 100.0), true};
}

void PrintScaled(const std::string& text, double scale, int x, double lines, int limit) {
  if (scale == 1.0) {
    NoteValue(text, x, PrintLine(text, lines, x, limit, -1));
    return;
  }
  int y = PrintLine("", 0, -1, -1, -1);  // a page break, if one is due, comes first
  int fullHeight = ui::draw_measure_text_height(text);
  ui::draw_scale_font(scale);
  int height = ui::draw_measure_text_height(text);
  NoteValue(text, x, PrintLine(text, 0, x, limit, y + fullHeight - height));
  ui::draw_scale_font(1.0);
  PrintLine("", 0, -1, -1, y);
  if (lines > 0) PrintLine("", lines, -1, -1, -1);
}

// A value too wide for its room even at the smallest scale is printed whole at that scale on a
// line of its own under the row, ending at `right`, once the row's other texts stand (a caption
// may wrap below its first line); the row grows by that line. Nothing of it stands on the row's
// line, which goes on at `right`.
void PrintUnderItsRow(const std::string& text, const FittedText& fit, int right, double lines,
                      int limit) {
  constexpr int kNoLimit = 1 << 24;  // the line is the value's own: it never wraps
  PrintLine("", 0, -1, limit, -1);   // a page break, if one is due, comes first
  int lineHeight = ui::draw_measure_text_height(text);
  ui::draw_scale_font(fit.scale);
  int height = ui::draw_measure_text_height(text);
  ui::draw_scale_font(1.0);
  int x = std::max(0, right - fit.width);
  std::optional<ui::Colour> band = RowBand;
  PrintUnderRow([=](int top) {
    if (band) {
      ui::draw_rect_colored(0, top, ui::print_page_width(), lineHeight, *band);
      ui::draw_set_back_color(*band);
    }
    ui::draw_scale_font(fit.scale);
    int y = PrintLine(text, 0, x, kNoLimit, top + lineHeight - height);
    NoteValue(text, x, y);
    ui::draw_scale_font(1.0);
    if (band) ui::draw_set_back_color(kWhite);
    return y + height;
  });
  PrintCursorX = std::max(PrintCursorX, right);
  if (lines > 0) PrintLine("", lines, -1, -1, -1);
}

}  // namespace

void DrawGridRule(int x, int top, int bottom, int thickness) {
  auto rule = [&](int from, int to) {
    if (thickness > 0)
      ui::draw_rect(x, from, thickness, to - from);
    else
      ui::draw_line(x, from, x, to);
  };
  std::vector<ValueBox> crossed;
  for (const ValueBox& box : ValuesOnPage)
    if (box.page == PrintPagesStarted && box.left <= x + thickness && x <= box.right &&
        box.top < bottom && box.bottom > top)
      crossed.push_back(box);
  std::ranges::sort(crossed, {}, &ValueBox::top);
  for (const ValueBox& box : crossed) {
    // The rule stops a little clear of the value's line and goes on below it.
    const int clear = (box.bottom - box.top) / 8;
    if (box.top - clear > top) rule(top, box.top - clear);
    top = std::max(top, box.bottom + clear);
  }
  if (top < bottom) rule(top, bottom);
}

void ShadeRowBand(std::optional<ui::Colour> band) {
  RowBand = band;
}

int PrintValueInColumn(const std::string& value, int left, int right, double lines, int limit,
                       const std::string& suffix) {
  int gap = ColumnGap();
  // The value may use the free room of its row: after the text printed before it on the line,
  // where there is some, else from its column's edge.
  left = PrintCursorX > PrintLeftMargin ? PrintCursorX + gap : left + gap;
  FittedText fit = FitText(value, right - left);
  if (!fit.fits) {
    PrintUnderItsRow(value + suffix, fit, right, lines, limit);
    return right;
  }
  int x = right - fit.width;
  PrintScaled(value + suffix, fit.scale, x, lines, limit);
  return x;
}

int PrintValueFrom(const std::string& value, int left, int right, double lines, int limit) {
  FittedText fit = FitText(value, right - ColumnGap() - left);
  if (!fit.fits) {
    PrintUnderItsRow(value, fit, right - ColumnGap(), lines, limit);
    return left;
  }
  PrintScaled(value, fit.scale, left, lines, limit);
  return left;
}

}  // namespace shared
