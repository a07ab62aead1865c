// The intervention costs of Step 4, item by item under their headings, and the at-work
// productivity change of Step 5.
#include <algorithm>
#include <functional>
#include <string>

#include "analysis/reports/report_frame.h"
#include "shared/paragraph_printer.h"
#include "shared/report_document.h"
#include "ui/text.h"

namespace analysis {

namespace {

constexpr int kCostPage = 5;
constexpr int kProductivityPage = 4;

// Step 4 in printing order: each heading row with the cost rows under it.
struct CostGroup {
  int heading;
  int firstRow, lastRow;
};

const CostGroup kCostGroups[] = {{2, 3, 9}, {10, 11, 12}, {13, 14, 16}, {17, 18, 19}};
constexpr int kLastCostRow = 19;
constexpr int kTotalRow = 20;

// An amount wider than its column starts further left, and the details wrap before it.
void PrintCostRow(const ReportTool& tool, int row) {
  int amountX = PrintValue(shared::ReportAmount(CellText(tool, kCostPage, row, 2, 2)), At(0.6),
                           At(0.95), 0, At(0.95));
  Print(CellText(tool, kCostPage, row, 1, 0), 0, 10, At(0.39));
  int detailsLimit = std::min(At(0.85), amountX - shared::ColumnGap());
  Print(CellText(tool, kCostPage, row, 1, 2), 1.5, At(0.42), detailsLimit);
  if (row == kLastCostRow)
    Bar(2, 0.75);
  else
    ThinLine(0.75);
}

void PrintTotalRow(const ReportTool& tool) {
  Print(ui::text_to_upper(CellText(tool, kCostPage, kTotalRow, 1, 0)), 0, 10, At(0.39));
  PrintValue(shared::ReportAmount(CellText(tool, kCostPage, kTotalRow, 2, 2)), At(0.39), At(0.95),
             0, At(0.95));
  Down(1.5, 10, ReportWidth);
  Bar(2, 0.75);
}

// A heading stays on one page with its cost rows, and the total with the last of them. A group
// too tall for a page is parted between rows, the heading staying with the first.
void PrintCostGroup(const ReportTool& tool, const CostGroup& group,
                    const std::function<void()>& lead) {
  auto heading = [&] {
    if (lead) lead();
    Print(ui::text_to_upper(CellText(tool, kCostPage, group.heading, 1, 0)), 1.25, 10, At(0.39));
    ThinLine(0.75);
  };
  KeepTogether([&] {
    for (int row = group.firstRow; row <= group.lastRow; ++row)
      KeepTogether([&] {
        if (row == group.firstRow) heading();
        PrintCostRow(tool, row);
        if (row == kLastCostRow) PrintTotalRow(tool);
      });
  });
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

// A page the costs run onto opens with the section's heading marked "(continued)" and the
// column captions.
void PrintInterventionCostSection(const ReportTool& tool) {
  BreakPageIfPast(HalfPage());
  shared::ContinuedHeadScope scope;
  for (const CostGroup& group : kCostGroups) {
    std::function<void()> lead;
    if (group.heading == kCostGroups[0].heading)
      lead = [] {
        PrintSectionHeading("INTERVENTION COSTS", 2);
        PrintCaptionLine("Details", At(0.42), false, "Amount");
        shared::SetContinuedHead([] {
          PrintContinuedHeading("INTERVENTION COSTS");
          PrintCaptionLine("Details", At(0.42), false, "Amount");
        });
      };
    PrintCostGroup(tool, group, lead);
  }
  if (!IsBeforeAfter(tool)) SectionGap(3);
}

// The section is short and stays on one page.
void PrintProductivitySection(const ReportTool& tool) {
  BreakPageIfPast(HalfPage());
  shared::ContinuedHeadScope scope;
  KeepTogether([&] {
    PrintSectionHeading("AT-WORK PRODUCTIVITY", 2);
    PrintCaptionLine("Percentage change", At(0.77), true, "Value");
    shared::SetContinuedHead([] {
      PrintContinuedHeading("AT-WORK PRODUCTIVITY");
      PrintCaptionLine("Percentage change", At(0.77), true, "Value");
    });
    Print(CellText(tool, kProductivityPage, 3, 1, 0), 0, 10, At(0.65));
    std::string percent = CellText(tool, kProductivityPage, 2, 1, 2);
    PrintValue(percent + shared::ReportUnit(percent, "%"), At(0.65), At(0.77), 0, ReportWidth);
    PrintValue(shared::ReportAmount(CellText(tool, kProductivityPage, 3, 2, 2)), At(0.77), At(0.95),
               1.5, ReportWidth);
    ThinLine(2.75);
  });
}

}  // namespace analysis
