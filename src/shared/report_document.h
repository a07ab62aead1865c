// The start of every printed report (the print dialog, the document and its fonts, the header's
// workplace name) and the keeping of values to their columns that every report shares.
#pragma once

#include <optional>
#include <string>

#include "ui/look.h"

namespace shared {

// Asks for a printer in the print dialog, starts a document named "Report" and begins drawing
// on its first page. False when the user cancelled (nothing started, nothing shown) or when the
// printer would not start the document, which is then reported in a message box.
bool StartReportDocument();

// Makes report font number `font` of "Arial" at round(points x scale) points, where scale is
// the printer's dots per inch / 96. The font is made as the pixel height those points have on a
// 96 dpi screen, so the printed size never depends on the screen in use.
void CreateReportFont(ui::Font font, double points, double scale, int flags);

// The workplace name as a report's header prints it: the empty text while the workplace field
// still shows its placeholder, which is a prompt on screen and no name.
std::string ReportWorkplaceName();

// An amount of money in the one form every report prints amounts in, whatever form it was typed
// or shown in: "$", then a minus where there is one, "," before every third digit and two
// decimals ("$-5,550.00", "$10,200.00"). An empty amount prints nothing; a text that is no number
// is printed as it stands, without the "$".
std::string ReportAmount(const std::string& text);

// The unit printed after a value: nothing after an empty value, and one unit after a value of
// exactly 1 (" hrs" gives " hr", " days" " day").
std::string ReportUnit(const std::string& value, const std::string& unit);

// The space kept between the texts of neighbouring columns: two blanks of the font in use.
int ColumnGap();

// Prints a value on the current line so that it ends at `right`, with `suffix` printed after it
// and standing past that edge, as a right-aligned paragraph with line factor `lines` and right
// limit `limit` (-1 keeps it). The value keeps to its row's free room: it starts a column gap
// right of the text printed before it on the line, where there is some, else a column gap right
// of `left`, its column's left edge. A value too wide for that is drawn in the same font made
// just small enough, its foot level with the line's, but never below 80% of its size; the line
// and what follows keep the full size. A value still too wide is printed whole at 80% on a line
// of its own under the row, ending at `right` (see PrintUnderRow), and the row goes on at
// `right`. Returns the x where the value starts on the line (`right` for one under the row).
// The band of colour the row being printed stands on (none: std::nullopt): a value printed under
// the row stands on the same band, which grows under the row to hold it.
void ShadeRowBand(std::optional<ui::Colour> band);

int PrintValueInColumn(const std::string& value, int left, int right, double lines = 0,
                       int limit = -1, const std::string& suffix = "");
// The same for a value that starts at `left` and must end a column gap before `right`; one too
// wide for that even at 80% ends there on a line under the row. Returns `left`.
int PrintValueFrom(const std::string& value, int left, int right, double lines = 0, int limit = -1);

// Draws a vertical rule of a grid at `x` from `top` down to `bottom`: a line, or a bar
// `thickness` wide from `x` rightwards. Where a value printed in a column on this page stands
// across it (one too wide for its column, taking the free room of its row or printed under it),
// the rule stops short of the value's line and goes on below it, so that no rule runs through the
// value's digits.
void DrawGridRule(int x, int top, int bottom, int thickness = 0);

}  // namespace shared
