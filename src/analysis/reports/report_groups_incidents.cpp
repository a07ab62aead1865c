// The group totals band and the incidents section: how the incidents of Step 3 were selected
// (dates and the selected items of the criteria lists) and what was found.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "analysis/reports/report_frame.h"
#include "shared/globals.h"
#include "shared/paragraph_printer.h"
#include "shared/report_document.h"
#include "shared/text_routines.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

namespace {

constexpr const char* kBullet = "\u2022 ";

// The vertical rules beside the caption column and between the value columns, from the last
// rule top down to y; a page started since then restarts them under its continued head.
void DrawColumnRules(int y) {
  int& top = ReportGridTops.incidentTable;
  if (y < top) top = shared::PrintPageTop;
  shared::DrawGridRule(At(0.6), top, y, Scaled(2));
  shared::DrawGridRule(At(0.25), top, y, Scaled(2));
  top = y;
}

// A black rule under the column captions, where the column rules start.
void StartColumnRules() {
  ReportGridTops.incidentTable = CursorY();
  ui::draw_rect(10, ReportGridTops.incidentTable, At(0.95) - 10, Scaled(2));
  Down(1.5, 0, ReportWidth);
}

// Returns the y of the caption's last line.
int PrintCaption(const ReportTool& tool, CellPair row, const std::string& suffix) {
  return Print(CellText(tool, LabelOf(row)) + suffix, 0, 10, At(0.25));
}

// The first selected item of the list from `next` on, printed with its bullet; advances next
// past it. False when no selected item is left.
bool PrintNextSelected(int list, int& next, int x, int limit, int y) {
  int count = ui::ui_item_count(list);
  while (next < count) {
    int item = next++;
    if (ui::ui_item_state(list, item) != 1) continue;
    Print(kBullet + ui::ui_item_text(list, item), 0, x, limit, y, 2);
    return true;
  }
  return false;
}

// The selected items of the row's two lists side by side, one pair per line. Returns the y of
// the row's closing line.
int PrintSelectionPairs(const ReportTool& tool, CellPair row) {
  int first = CellGadget(tool, row[kFirstColumn]);
  int second = CellGadget(tool, row[kSecondColumn]);
  int count1 = ui::ui_item_count(first), count2 = ui::ui_item_count(second);
  PrintCaption(tool, row, ":");
  int next1 = 0, next2 = 0;
  int lineTop = CursorY();
  while (next1 < count1 || next2 < count2) {
    if (next1 < count1) {
      lineTop = CursorY();
      int pages = shared::PrintPagesStarted;
      PrintNextSelected(first, next1, At(0.3), At(0.6), -1);
      // A first item that wrapped onto a new page has its partner at the top of that page.
      if (shared::PrintPagesStarted != pages) lineTop = shared::PrintPageTop;
      SetCursorY(lineTop);
    }
    if (next2 < count2) PrintNextSelected(second, next2, At(0.65), At(0.95), lineTop);
    Down(1);
    lineTop = CursorY();
  }
  Down(1, 10, ReportWidth);
  int line = ThinLine(0.75);
  DrawColumnRules(line);
  return line;
}

// The selected items of the row's first-column list, one per line beside the caption; the row
// ends 1.5 lines under the lowest item.
void PrintSelectionList(const ReportTool& tool, CellPair row) {
  int list = CellGadget(tool, row[kFirstColumn]);
  int rowStart = CursorY();
  int captionEnd = PrintCaption(tool, row, ":");
  // A caption that the automatic break moved onto a new page starts the row at its top.
  if (captionEnd < rowStart) rowStart = shared::PrintPageTop;
  SetCursorY(rowStart);
  int low = -1, lastY = rowStart;
  for (int item = 0; item < ui::ui_item_count(list); ++item) {
    if (ui::ui_item_state(list, item) != 1) continue;
    Print(kBullet + ui::ui_item_text(list, item), 1, At(0.35), At(0.95), -1, 2);
    int y = CursorY();
    // An item that went onto a new page starts the row's lowest line afresh there.
    low = y < lastY ? y : std::max(low, y);
    lastY = y;
  }
  // A row without a selected item ends as if its caption's last line had held one.
  if (low < 0) low = captionEnd + ui::draw_measure_text_height("L");
  Print("", 1.5, 10, ReportWidth, low);
  ThinLine(0.75);
}

// The shaded header of the potential intervention's incidents breakdown.
void PrintBreakdownBand(const std::string& title) {
  BeginShadedBand(2.5);
  PrintRightAligned("Existing", At(0.5));
  PrintRightAligned("Potential", At(0.65), 1);
  PrintRightAligned("Situation", At(0.5));
  PrintRightAligned("Scenario", At(0.65));
  Print(title, 0, 0);
  Print("Justification for Estimate", 1.25, At(0.7));
  EndShadedBand();
}

void PrintDateRows(const ReportTool& tool) {
  for (CellPair row : {kRetrievalStart, kRetrievalEnd}) {
    if (IsBeforeAfter(tool)) {
      Print(CellText(tool, row[kFirstColumn]), 0, At(0.3), At(0.6));
      Print(CellText(tool, row[kSecondColumn]), 0, At(0.65), At(0.95));
    } else {
      Print(CellText(tool, row[kFirstColumn]), 0, At(0.35), At(0.95));
    }
    PrintCaption(tool, row, "");
    Down(1.5, 10, ReportWidth);
    int line = ThinLine(0.75);
    if (IsBeforeAfter(tool)) DrawColumnRules(line);
  }
}

// Count, total cost and average cost of the incidents found, in both columns, each value ending
// a tenth of the width before its column's rule.
void PrintIncidentTotals(const ReportTool& tool) {
  using namespace comparison;
  for (CellPair row : {kIncidentCount, kIncidentCost, kAverageIncidentCost}) {
    for (int column = kFirstColumn; column <= kSecondColumn; ++column) {
      int rule = At(column == kFirstColumn ? 0.25 : 0.6) + Scaled(2);
      double edge = At(column == kFirstColumn ? 0.6 : 0.95) - 0.1 * ReportWidth;
      std::string value = CellText(tool, row[column]);
      PrintValue(row.row == kIncidentCount.row ? value : shared::ReportAmount(value), rule,
                 shared::RoundPixels(edge));
    }
    PrintCaption(tool, row, "");
    Down(1.5, 10, ReportWidth);
    DrawColumnRules(Bar(1, 0.75));
  }
}

void PrintTwoColumnCaptions(const ReportTool& tool) {
  Print(tool.firstColumn, 0, At(0.3));
  Print(tool.secondColumn, 1, At(0.65));
  StartColumnRules();
}

// The section's heading stays on the page of the rows under it.
// A page the section runs onto opens with its continued heading, and with the column captions
// and a fresh start of the column rules while the two-column table is printed.
void PrintContinuedIncidents() {
  PrintContinuedHeading("INCIDENTS");
}

void PrintContinuedTwoColumnTable(const ReportTool& tool) {
  PrintContinuedIncidents();
  PrintTwoColumnCaptions(tool);
}

void PrintHeadingAndDates(const ReportTool& tool) {
  KeepTogether([&] {
    PrintSectionHeading("INCIDENTS", 1);
    if (IsBeforeAfter(tool)) {
      PrintTwoColumnCaptions(tool);
      shared::SetContinuedHead([tool] { PrintContinuedTwoColumnTable(tool); });
    } else {
      shared::SetContinuedHead(PrintContinuedIncidents);
    }
    PrintDateRows(tool);
  });
}

// Rows of the two-column table stay whole.
void PrintBeforeAfterBody(const ReportTool& tool) {
  PrintHeadingAndDates(tool);
  for (CellPair row : {kIncidentTypes, kInjuryNatures, kBodyParts, kIncidentCauses,
                       kOccupationalGroups, comparison::kWorkerCategories, kDepartments})
    KeepTogether([&] { PrintSelectionPairs(tool, row); });
  KeepTogether([&] { PrintIncidentTotals(tool); });
}

void PrintConcurrentGroupsBody(const ReportTool& tool) {
  PrintHeadingAndDates(tool);
  for (CellPair row : {kIncidentTypes, kInjuryNatures, kBodyParts, kIncidentCauses,
                       kOccupationalGroups, comparison::kWorkerCategories})
    KeepTogether([&] { PrintSelectionList(tool, row); });
  KeepTogether([&] {
    Down(1);
    PrintTwoColumnCaptions(tool);
    shared::SetContinuedHead([tool] { PrintContinuedTwoColumnTable(tool); });
    int line = PrintSelectionPairs(tool, kDepartments);
    shared::PrintWrappedParagraph("", 0.75, 0, -1, line, 0, shared::kMarkBar, Scaled(1));
  });
  KeepTogether([&] { PrintIncidentTotals(tool); });
  SectionGap(3);
}

// The existing and estimated values and the justification; the average cost's line prints its
// amounts as money.
void PrintBreakdownLine(const ReportTool& tool, const char* label, const CellName (&cells)[3],
                        bool money) {
  auto value = [&](CellName cell) {
    std::string text = CellText(tool, cell);
    return money ? shared::ReportAmount(text) : text;
  };
  PrintRightAligned(label, At(0.35));
  PrintValue(value(cells[0]), At(0.35), At(0.5));
  PrintValue(value(cells[1]), At(0.5), At(0.65));
  Print(CellText(tool, cells[2]), 1.5, At(0.7), At(0.99));
}

// Below the section's continued heading, the breakdown's band marked "(continued)".
void PrintContinuedBreakdown() {
  PrintContinuedIncidents();
  PrintBreakdownBand("INCIDENTS BREAKDOWN (continued)");
}

// A category of the breakdown stays on one page; the first category, led by the breakdown's own
// band, takes that band along. A category too tall for a page is parted between its two lines,
// and its second line is headed on the new page by its caption marked "(continued)".
void PrintBreakdownCategory(const ReportTool& tool, const potential::IncidentEstimate& type,
                            const std::function<void()>& lead = {}) {
  std::string caption = CellText(tool, LabelOf(type.existingCount));
  auto opening = [&] {
    if (lead) lead();
    ThinLine(0.75);
    Print(caption, 1.5, 0);
    PrintBreakdownLine(tool, "Number of incidents",
                       {type.existingCount, type.estimatedCount, type.countJustification}, false);
  };
  auto closing = [&] {
    PrintBreakdownLine(tool, "Average incident cost",
                       {type.existingAverage, type.estimatedAverage, type.averageJustification},
                       true);
  };
  auto whole = [&] {
    opening();
    closing();
  };
  KeepTogether(whole, {}, [&] {
    KeepTogether(opening);
    KeepTogether(closing, [&] {
      ThinLine(0.75);
      Print(caption + " (continued)", 1.5, 0);
    });
  });
}

void PrintPotentialInterventionBody(const ReportTool& tool) {
  PrintHeadingAndDates(tool);
  for (CellPair row : {kIncidentTypes, kInjuryNatures, kBodyParts, kIncidentCauses,
                       kOccupationalGroups, potential::kWorkerCategories, kDepartments})
    KeepTogether([&] { PrintSelectionList(tool, row); });
  PrintBreakdownCategory(tool, potential::kLostTime, [] {
    Down(1);
    PrintBreakdownBand("INCIDENTS BREAKDOWN");
    shared::SetContinuedHead(PrintContinuedBreakdown);
  });
  for (const potential::IncidentEstimate& type :
       {potential::kNoLostTime, potential::kSicknessAbsences, potential::kNearMisses,
        potential::kOtherIncidents})
    PrintBreakdownCategory(tool, type);
  KeepTogether([&] {
    using namespace potential;
    for (CellPair row : {kIncidentCount, kIncidentCost, kAverageIncidentCost}) {
      Bar(2, 0.75);
      // The caption wraps before the values' columns, where the breakdown's labels end.
      Print(CellText(tool, LabelOf(row)), 0, 0, At(0.35));
      // The total and average costs are money; the count is not.
      auto value = [&](int column) {
        std::string text = CellText(tool, row[column]);
        return row.row == kIncidentCount.row ? text : shared::ReportAmount(text);
      };
      PrintValue(value(kFirstColumn), At(0.35), At(0.5), 0, ReportWidth);
      PrintValue(value(kSecondColumn), At(0.5), At(0.65), 1.5);
    }
    Bar(2, 3);
  });
}

void PrintGroupTotalsHere(const ReportTool& tool) {
  bool beforeAfter = IsBeforeAfter(tool);
  int c1 = At(beforeAfter ? 0.65 : 0.72);
  int c2 = At(beforeAfter ? 0.85 : 0.98);
  BeginShadedBand();
  Print("OCCUPATIONAL GROUP TOTALS", 2);
  EndShadedBand();
  auto hours = [&](int column) {
    std::string cell = CellText(tool, kTotalHours[column]);
    return shared::InsertThousandsSeparators(cell) + shared::ReportUnit(cell, " hrs");
  };
  int x = PrintValue(hours(kFirstColumn), CaptionFloor(), c1);
  PrintValue(hours(kSecondColumn), c1, c2);
  Print(CellText(tool, LabelOf(kTotalHours)), 0, 10, CaptionLimit(At(0.5), x));
  Down(1.5, 10, ReportWidth);
  Bar(1, 0.75);
  auto cost = [&](int column) {
    return shared::ReportAmount(CellText(tool, kTotalLabourCost[column]));
  };
  x = PrintValue(cost(kFirstColumn), CaptionFloor(), c1);
  PrintValue(cost(kSecondColumn), c1, c2);
  Print(CellText(tool, LabelOf(kTotalLabourCost)), 0, 10, CaptionLimit(At(0.5), x));
  Down(1.5, 10, ReportWidth);
  Bar(1, 0.2, true);
  Bar(1, 2, true);
}

}  // namespace

// The band and its two rows stay on one page; on a new page they go on under the labour
// section's continued heading and the group columns' captions.
void PrintGroupTotals(const ReportTool& tool) {
  shared::ContinuedHeadScope scope;
  shared::SetContinuedHead([tool] {
    bool beforeAfter = IsBeforeAfter(tool);
    PrintContinuedHeading("WORK TIME & LABOUR COSTS");
    SelectReportFont(ReportUnderlinedFont);
    PrintRightAligned(tool.firstColumn, At(beforeAfter ? 0.65 : 0.72));
    PrintRightAligned(tool.secondColumn, At(beforeAfter ? 0.85 : 0.98));
    SelectReportFont(ReportBodyFont);
    Down(1.5, 0, ReportWidth);
  });
  KeepTogether([&] { PrintGroupTotalsHere(tool); });
}

void PrintIncidentsSection(const ReportTool& tool) {
  BreakPageIfPast(HalfPage());
  shared::ContinuedHeadScope scope;
  if (IsBeforeAfter(tool))
    PrintBeforeAfterBody(tool);
  else if (IsConcurrentGroups(tool))
    PrintConcurrentGroupsBody(tool);
  else
    PrintPotentialInterventionBody(tool);
}

}  // namespace analysis
