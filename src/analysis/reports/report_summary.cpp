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

using namespace cells;

namespace {

struct Units {
  const char* prefix;
  const char* suffix;
};

// A row of the comparison: its cells, its units and whether a bar closes it.
struct ComparisonRow {
  CellPair cells;
  Units units;
  bool barAfter = false;
};

constexpr Units kPlain = {"", ""}, kMoney = {"$", ""}, kHours = {"", " hrs"};

// The scaled labour cost is money like the labour cost above it.
std::vector<ComparisonRow> ComparisonRows(const ReportTool& tool) {
  bool concurrent = IsConcurrentGroups(tool), potential = IsPotentialIntervention(tool);
  std::vector<ComparisonRow> rows = {
      {kPeriodLength, {"", " days"}, true},
      {kWorkHours, kHours},
      {concurrent ? concurrent::kSummaryLabourCosts : kSummaryLabourCosts, kMoney, true},
      {kLostTimeCount, kPlain},
      {kNoLostTimeCount, kPlain},
      {kSicknessAbsenceCount, kPlain},
      {kNearMissCount, kPlain},
      {kOtherIncidentCount, kPlain}};
  if (!potential) {
    rows.push_back({comparison::kIncidentAbsenceTime, kHours});
    rows.push_back({comparison::kIncidentModifiedTime, kHours, true});
    rows.push_back({comparison::kScaledWorkHours, kHours});
    rows.push_back({comparison::kScaledLabourCosts, kMoney});
  }
  rows.push_back({kSummaryIncidentCosts, kMoney});
  for (CellName change : {kSummaryInterventionCosts, kSummaryTurnoverChange,
                          kSummaryCompensationChange, kSummaryShortTermChange})
    rows.push_back({PairOf(change), kMoney});
  rows.push_back({PairOf(kSummaryLongTermChange), kMoney, true});
  return rows;
}

// The rows from the intervention costs on carry only the second column's value.
bool PrintsFirstValue(const ReportTool& tool, CellPair row) {
  if (IsBeforeAfter(tool)) return ui::ui_gadget_width(CellGadget(tool, row[kFirstColumn])) > 0;
  return row.row < kSummaryInterventionCosts.row || row.row > kSummaryLongTermChange.row;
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
  Print(ui::text_to_upper(CellText(tool, comparison::kScaledHeading)), 0, 10, ReportWidth);
  Down(1.5, 10, ReportWidth);
  Bar(2, 0.75);
}

// Money in the reports' one form; other values as the form shows them.
std::string ComparisonValue(const Units& units, const std::string& value) {
  if (units.prefix[0] == '$') return shared::ReportAmount(value);
  return value;
}

void PrintComparisonRow(const ReportTool& tool, const ComparisonRow& row) {
  const Units& units = row.units;
  std::string firstValue = CellText(tool, row.cells[kFirstColumn]);
  std::string secondValue = CellText(tool, row.cells[kSecondColumn]);
  // A row without a first value lets its second one reach into the first column.
  bool first = PrintsFirstValue(tool, row.cells);
  int x = 0;
  if (first)
    x = PrintValue(ComparisonValue(units, firstValue), CaptionFloor(), At(0.65), 0, -1,
                   shared::ReportUnit(firstValue, units.suffix));
  int x2 = PrintValue(ComparisonValue(units, secondValue), first ? At(0.65) : CaptionFloor(),
                      At(0.92), 0, -1, shared::ReportUnit(secondValue, units.suffix));
  int limit = CaptionLimit(At(IsBeforeAfter(tool) ? 0.4 : 0.5), first ? x : x2);
  Print(CellText(tool, LabelOf(row.cells)), 0, 10, limit);
  Down(1.5, 10, ReportWidth);
  if (row.barAfter)
    TableTop = Bar(2, 0.75);
  else
    ThinLine(0.75);
}

// The rule under a heading or result row, with the grid's separators down to it.
void CloseResultRow() {
  int bottom = ThinLine(0);
  if (bottom < TableTop) TableTop = bottom;
  for (double fraction : {0.5, 0.65, 0.8}) shared::DrawGridRule(At(fraction), TableTop, bottom);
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

// A result at the benefits less 10%, the calculated value and the benefits plus 10%.
void PrintResultRow(const ReportTool& tool, const ResultCells& result) {
  PrintValue(CellText(tool, result.less10) + " ", At(0.5), At(0.65), 0, ReportWidth);
  PrintValue(CellText(tool, result.calculated) + " ", At(0.65), At(0.8), 0, ReportWidth);
  PrintValue(CellText(tool, result.plus10) + " ", At(0.8), At(0.95), 0, ReportWidth);
  Print(CellText(tool, LabelOf(result.calculated)), 0, 0, At(0.5));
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
  std::vector<ComparisonRow> rows = ComparisonRows(tool);
  for (size_t i = 0; i < rows.size(); ++i) {
    bool afterHeading = rows[i].cells.row == comparison::kScaledWorkHours.row;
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
    for (const ResultCells& result : {kNetReturnResults, kPaybackResults, kBenefitCostResults})
      PrintResultRow(tool, result);
  });
}

}  // namespace analysis
