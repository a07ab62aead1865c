// The intervention costs of Step 4, item by item under their headings, and the at-work
// productivity change of Step 5.
#include <string>

#include "analysis/reports/report_frame.h"
#include "ui/text.h"

namespace analysis {

namespace {

constexpr int kCostPage = 5;
constexpr int kProductivityPage = 4;

// Step 4 rows in printing order; heading rows carry a caption only.
struct CostRow {
  int row;
  bool heading;
};

const CostRow kCostRows[] = {{2, true},   {3, false},  {4, false},  {5, false},  {6, false},
                             {7, false},  {8, false},  {9, false},  {10, true},  {11, false},
                             {12, false}, {13, true},  {14, false}, {15, false}, {16, false},
                             {17, true},  {18, false}, {19, false}};
constexpr int kLastCostRow = 19;
constexpr int kTotalRow = 20;

void PrintCostRow(const ReportTool& tool, const CostRow& cost) {
  std::string caption = CellText(tool, kCostPage, cost.row, 1, 0);
  if (cost.heading) {
    Print(ui::text_to_upper(caption), 1.25, 10, At(0.39));
    ThinLine(0.75);
    return;
  }
  PrintRightAligned("$" + CellText(tool, kCostPage, cost.row, 2, 2), At(0.95), 0, At(0.95));
  Print(caption, 0, 10, At(0.39));
  Print(CellText(tool, kCostPage, cost.row, 1, 2), 1.5, At(0.42), At(0.85));
  if (cost.row == kLastCostRow)
    Bar(2, 0.75);
  else
    ThinLine(0.75);
}

// Column captions on one line, then a rule.
void PrintCaptionLine(const char* first, int firstX, bool firstRightAligned, const char* second) {
  if (firstRightAligned)
    PrintRightAligned(first, firstX);
  else
    Print(first, 0, firstX);
  PrintRightAligned(second, At(0.95), 1);
  ThinLine(0.75);
  Down(0, 0, ReportWidth);
  Down(0.25);
}

}  // namespace

void PrintInterventionCostSection(const ReportTool& tool) {
  BreakPageIfPast(HalfPage());
  PrintSectionHeading("INTERVENTION COSTS", 2);
  PrintCaptionLine("Details", At(0.42), false, "Amount");
  for (const CostRow& cost : kCostRows) PrintCostRow(tool, cost);
  Print(ui::text_to_upper(CellText(tool, kCostPage, kTotalRow, 1, 0)), 0, 10, At(0.39));
  PrintRightAligned("$" + CellText(tool, kCostPage, kTotalRow, 2, 2), At(0.95), 0, At(0.95));
  Down(1.5, 10, ReportWidth);
  Bar(2, 0.75);
  if (!IsBeforeAfter(tool)) Down(3);
}

void PrintProductivitySection(const ReportTool& tool) {
  BreakPageIfPast(HalfPage());
  PrintSectionHeading("AT-WORK PRODUCTIVITY", 2);
  PrintCaptionLine("Percentage change", At(0.77), true, "Value");
  Print(CellText(tool, kProductivityPage, 3, 1, 0), 0, 10, At(0.65));
  PrintRightAligned(CellText(tool, kProductivityPage, 2, 1, 2) + "%", At(0.77), 0, ReportWidth);
  PrintRightAligned("$" + CellText(tool, kProductivityPage, 3, 2, 2), At(0.95), 1.5, ReportWidth);
  ThinLine(2.75);
}

}  // namespace analysis
