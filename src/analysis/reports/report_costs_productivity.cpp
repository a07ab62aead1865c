// The intervention costs of Step 4, item by item under their headings, and the at-work
// productivity change of Step 5.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/reports/report_frame.h"
#include "shared/paragraph_printer.h"
#include "shared/report_document.h"
#include "ui/text.h"

namespace analysis {

using namespace cells;

namespace {

// Step 4 in printing order: each heading row with the cost rows under it.
struct CostGroup {
  CellName heading;
  std::vector<CellPair> costs;
};

const CostGroup kCostGroups[] = {
    {kEquipmentHeading,
     {kEquipmentCosts, kInstallationCosts, kMaterialCosts, kEnergyCosts, kMaintenanceCosts,
      kDisposalCosts, kOtherCosts}},
    {kTrainingHeading, {kTrainerTime, kTraineeTime}},
    {kDevelopmentHeading, {kPlanningCosts, kDisseminationCosts, kOngoingActivityCosts}},
    {kExternalHeading, {kConsultingCosts, kOtherExternalCosts}}};
constexpr CellPair kLastCost = kOtherExternalCosts;

bool IsLastCost(CellPair cost) {
  return cost.row == kLastCost.row;
}

// An amount wider than its column starts further left, and the details wrap before it.
void PrintCostRow(const ReportTool& tool, CellPair cost) {
  int amountX = PrintValue(shared::ReportAmount(CellText(tool, cost[kCostAmount])), At(0.6),
                           At(0.95), 0, At(0.95));
  Print(CellText(tool, LabelOf(cost)), 0, 10, At(0.39));
  int detailsLimit = std::min(At(0.85), amountX - shared::ColumnGap());
  Print(CellText(tool, cost[kCostDetails]), 1.5, At(0.42), detailsLimit);
  if (IsLastCost(cost))
    Bar(2, 0.75);
  else
    ThinLine(0.75);
}

void PrintTotalRow(const ReportTool& tool) {
  Print(ui::text_to_upper(CellText(tool, LabelOf(kTotalInterventionCosts))), 0, 10, At(0.39));
  PrintValue(shared::ReportAmount(CellText(tool, kTotalInterventionCosts)), At(0.39), At(0.95), 0,
             At(0.95));
  Down(1.5, 10, ReportWidth);
  Bar(2, 0.75);
}

// A heading stays on one page with its cost rows, and the total with the last of them. A group
// too tall for a page is parted between rows, the heading staying with the first.
void PrintCostGroup(const ReportTool& tool, const CostGroup& group,
                    const std::function<void()>& lead) {
  auto heading = [&] {
    if (lead) lead();
    Print(ui::text_to_upper(CellText(tool, group.heading)), 1.25, 10, At(0.39));
    ThinLine(0.75);
  };
  KeepTogether([&] {
    for (CellPair cost : group.costs)
      KeepTogether([&] {
        if (cost.row == group.costs.front().row) heading();
        PrintCostRow(tool, cost);
        if (IsLastCost(cost)) PrintTotalRow(tool);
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
    if (group.heading == kEquipmentHeading)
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
    Print(CellText(tool, LabelOf(kProductivityValue)), 0, 10, At(0.65));
    std::string percent = CellText(tool, kProductivityChangePercent);
    PrintValue(percent + shared::ReportUnit(percent, "%"), At(0.65), At(0.77), 0, ReportWidth);
    PrintValue(shared::ReportAmount(CellText(tool, kProductivityValue)), At(0.77), At(0.95), 1.5,
               ReportWidth);
    ThinLine(2.75);
  });
}

}  // namespace analysis
