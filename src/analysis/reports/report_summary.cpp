// The summary of Step 8: the comparison of the two columns, then the grid of the net return,
// payback period and benefit-to-cost ratio at the calculated value and 10% either side.
#include <string>
#include <vector>

#include "analysis/reports/report_frame.h"
#include "shared/paragraph_printer.h"
#include "shared/report_document.h"
#include "ui/draw.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace analysis {

namespace {

constexpr int kSummaryPage = 1;
constexpr int kScaledHeadingRow = 9;

std::vector<int> ComparisonRows(const ReportTool& tool) {
  if (IsConcurrentGroups(tool))
    return {2, 3, 24, 5, 4, 21, 22, 23, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  if (IsPotentialIntervention(tool)) return {2, 3, 8, 5, 4, 21, 22, 23, 12, 13, 14, 15, 16, 17};
  return {2, 3, 8, 5, 4, 21, 22, 23, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17};
}

struct Units {
  const char* prefix;
  const char* suffix;
};

// Row 11, the scaled labour cost, is money like the labour cost above it.
Units RowUnits(int row) {
  if (row == 8 || row == 24 || (row >= 11 && row <= 17)) return {"$", ""};
  if (row == 3 || row == 6 || row == 7 || row == 10) return {"", " hrs"};
  if (row == 2) return {"", " days"};
  return {"", ""};
}

bool BarAfter(int row) {
  return row == 2 || row == 7 || row == 8 || row == 24 || row == 17;
}

// Rows 13 to 17 carry only the second column's value.
bool PrintsFirstValue(const ReportTool& tool, int row) {
  if (IsBeforeAfter(tool))
    return ui::ui_gadget_width(CellGadget(tool, kSummaryPage, row, 1, 2)) > 0;
  return row < 13 || row > 17;
}

std::string Summary(const ReportTool& tool, int row, int column, int part) {
  return CellText(tool, kSummaryPage, row, column, part);
}

int& TableTop = ReportGridTops.resultTable;  // where the grid's next vertical separators start

// The underlined captions of the two value columns, with the rule under them.
void PrintComparisonCaptions(const ReportTool& tool) {
  SelectReportFont(ReportUnderlinedFont);
  PrintRightAligned(tool.firstColumn, At(0.65));
  PrintRightAligned(tool.secondColumn, At(0.92));
  SelectReportFont(ReportBodyFont);
  Down(1.5, 0, ReportWidth);
  ThinLine(0.75);
}

void PrintScaledHeading(const ReportTool& tool) {
  Print(ui::text_to_upper(Summary(tool, kScaledHeadingRow, 1, 0)), 0, 10, ReportWidth);
  Down(1.5, 10, ReportWidth);
  Bar(2, 0.75);
}

// Money in the reports' one form; other values as the form shows them.
std::string ComparisonValue(const Units& units, const std::string& value) {
  if (units.prefix[0] == '$') return shared::ReportAmount(value);
  return value;
}

void PrintComparisonRow(const ReportTool& tool, int row) {
  Units units = RowUnits(row);
  // A row without a first value lets its second one reach into the first column.
  bool first = PrintsFirstValue(tool, row);
  int x = 0;
  if (first)
    x = PrintValue(ComparisonValue(units, Summary(tool, row, 1, 2)), CaptionFloor(), At(0.65), 0,
                   -1, shared::ReportUnit(Summary(tool, row, 1, 2), units.suffix));
  int x2 = PrintValue(ComparisonValue(units, Summary(tool, row, 2, 2)),
                      first ? At(0.65) : CaptionFloor(), At(0.92), 0, -1,
                      shared::ReportUnit(Summary(tool, row, 2, 2), units.suffix));
  int limit = CaptionLimit(At(IsBeforeAfter(tool) ? 0.4 : 0.5), first ? x : x2);
  Print(Summary(tool, row, 1, 0), 0, 10, limit);
  Down(1.5, 10, ReportWidth);
  if (BarAfter(row))
    TableTop = Bar(2, 0.75);
  else
    ThinLine(0.75);
}

// The rule under a heading or result row, with the grid's separators down to it.
void CloseResultRow() {
  int bottom = ThinLine(0);
  if (bottom < TableTop) TableTop = bottom;
  for (double fraction : {0.5, 0.65, 0.8})
    ui::draw_line(At(fraction), TableTop, At(fraction), bottom);
  TableTop = bottom;
  Down(0.75, 10, ReportWidth);
}

void PrintResultHeading() {
  const char* lines[3][3] = {{"Calculated", "Calculated", "Calculated"},
                             {"benefits less", "value", "benefits plus"},
                             {"10%", "", "10%"}};
  const double starts[3] = {0.51, 0.66, 0.81};
  const double ends[3] = {0.66, 0.81, 0.96};
  for (auto& line : lines)
    for (int column = 0; column < 3; ++column)
      Print(line[column], column == 2 ? 1 : 0, At(starts[column]), At(ends[column]));
  Down(1.5, 10, ReportWidth);
  CloseResultRow();
}

void PrintResultRow(const ReportTool& tool, int row) {
  PrintValue(Summary(tool, row, 1, 2) + " ", At(0.5), At(0.65), 0, ReportWidth);
  PrintValue(Summary(tool, row, 2, 1) + " ", At(0.65), At(0.8), 0, ReportWidth);
  PrintValue(Summary(tool, row, 2, 2) + " ", At(0.8), At(0.95), 0, ReportWidth);
  Print(Summary(tool, row, 1, 0), 0, 0, At(0.5));
  Down(1.5, 10, ReportWidth);
  CloseResultRow();
}

}  // namespace

// Each comparison row stays whole with the rule under it; the heading and its column captions
// stay with the first row, the heading of the scaled comparison with the row after it, and the
// result table is kept whole. A page the section runs onto opens with its continued heading, and
// with the column captions while the comparison goes on.
void PrintSummarySection(const ReportTool& tool) {
  BreakPageIfPast(IsPotentialIntervention(tool) ? 0 : HalfPage());
  shared::ContinuedHeadScope scope;
  std::vector<int> rows = ComparisonRows(tool);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] == kScaledHeadingRow) continue;
    bool afterHeading = i > 0 && rows[i - 1] == kScaledHeadingRow;
    KeepTogether([&] {
      if (i == 0) {
        PrintSectionHeading("SUMMARY", IsBeforeAfter(tool) ? 2 : 1.5);
        PrintComparisonCaptions(tool);
        TableTop = CursorY();
        shared::SetContinuedHead([tool] {
          PrintContinuedHeading("SUMMARY");
          PrintComparisonCaptions(tool);
        });
      }
      if (afterHeading) PrintScaledHeading(tool);
      PrintComparisonRow(tool, rows[i]);
    });
  }
  if (shared::PrintCursorY < TableTop) TableTop = shared::PrintCursorY;
  // The result table carries its own column heading; on a new page it stands under the section's
  // continued heading, its separators starting below that heading's bar.
  shared::SetContinuedHead([] {
    PrintContinuedHeading("SUMMARY");
    TableTop = CursorY();
  });
  KeepTogether([&] {
    PrintResultHeading();
    for (int row = 18; row <= 20; ++row) PrintResultRow(tool, row);
  });
}

}  // namespace analysis
