// The first two sections: the intervention's description (Step 1) and the work time and labour
// costs of every occupational group (Step 2, read from the tool's group table).
#include <functional>
#include <string>

#include "analysis/reports/report_frame.h"
#include "shared/paragraph_printer.h"
#include "shared/report_document.h"
#include "shared/text_routines.h"
#include "ui/draw.h"
#include "ui/text.h"

namespace analysis {

using namespace cells;

namespace {

// A caption stays on the page of its value.
void PrintDescriptionRow(const ReportTool& tool, CellName cell, int captionEdge, int valueEdge) {
  KeepTogether([&] {
    PrintRightAligned(CellText(tool, LabelOf(cell)) + ":", captionEdge);
    Print(CellText(tool, cell), 1.2, valueEdge);
  });
}

// Underlined column captions ending at the two group columns.
void PrintColumnCaptions(const ReportTool& tool, int c1, int c2) {
  SelectReportFont(ReportUnderlinedFont);
  PrintRightAligned(tool.firstColumn, c1);
  PrintRightAligned(tool.secondColumn, c2);
  SelectReportFont(ReportBodyFont);
  Down(1.5, 0, ReportWidth);
}

enum class Separator { Line, Bar, LastBar };
enum class Unit { Plain, Hours, Wage, Dollars };

struct GroupRow {
  CellPair step2Row;  // whose caption the row prints
  int field;          // of the group table
  Unit unit;
  Separator after;
};

const GroupRow kGroupRows[] = {
    {kWorkers, kWorkersField, Unit::Plain, Separator::Line},
    {kRegularHours, kRegularHoursField, Unit::Hours, Separator::Line},
    {kRegularWage, kRegularWageField, Unit::Wage, Separator::Line},
    {kOvertimeHours, kOvertimeHoursField, Unit::Hours, Separator::Line},
    {kOvertimeWage, kOvertimeWageField, Unit::Wage, Separator::Bar},
    {kGroupHours, kGroupHoursField, Unit::Hours, Separator::Bar},
    {kGroupLabourCost, kGroupLabourCostField, Unit::Dollars, Separator::LastBar},
};

std::string GroupValue(const std::string& cell, Unit unit) {
  switch (unit) {
    case Unit::Hours:
      return shared::InsertThousandsSeparators(cell) + shared::ReportUnit(cell, " hrs");
    case Unit::Wage:
      return shared::ReportAmount(cell) + shared::ReportUnit(cell, " /hr");
    case Unit::Dollars:
      return shared::ReportAmount(cell);
    default:
      return cell;
  }
}

void PrintSeparator(Separator separator) {
  if (separator == Separator::Line)
    ThinLine(0.75);
  else
    Bar(1, separator == Separator::LastBar ? 1.5 : 0.75);
}

// A group's band: its number, and its name upper-cased and centred over the span from the first
// column caption's left end to the second column's right edge.
void PrintGroupBand(const ReportTool& tool, int group, int c1, int c2) {
  int left = c1 - ui::draw_measure_text_width(tool.firstColumn);
  std::string name = ui::text_to_upper(Groups(tool)[group][0][kGroupNameField]);
  int nameX = left + (c2 - left - ui::draw_measure_text_width(name)) / 2;
  BeginShadedBand();
  Print("Occupational group number: " + std::to_string(group), 0, 0);
  Print("\u2022 Occupation of workers:", 0,
        At(0.50) - ui::draw_measure_text_width("Occupation of workers:"));
  Print(name, 2, nameX);
  EndShadedBand();
}

// A group's band, captions and rows stay on one page. The before and after report heads its
// first group's columns at the top of the section, and again above the group when it goes to a
// new page.
void PrintGroupBlock(const ReportTool& tool, int group, int c1, int c2) {
  if (group != 1) BreakPageIfPast(HalfPage());
  bool captionsAbove = IsBeforeAfter(tool) && group == 1;
  std::function<void()> continuedHead;
  if (captionsAbove) continuedHead = [&] { PrintColumnCaptions(tool, c1, c2); };
  KeepTogether(
      [&] {
        PrintGroupBand(tool, group, c1, c2);
        if (!captionsAbove) PrintColumnCaptions(tool, c1, c2);
        for (const GroupRow& row : kGroupRows) {
          int x = PrintValue(GroupValue(Groups(tool)[group][0][row.field], row.unit),
                             CaptionFloor(), c1);
          PrintValue(GroupValue(Groups(tool)[group][1][row.field], row.unit), c1, c2);
          Print(CellText(tool, LabelOf(row.step2Row)), 0, 10, CaptionLimit(At(0.50), x));
          Down(1.5, 10, ReportWidth);
          PrintSeparator(row.after);
        }
      },
      continuedHead);
}

}  // namespace

void PrintDescriptionSection(const ReportTool& tool) {
  bool potential = IsPotentialIntervention(tool);
  int captionEdge = At(potential ? 0.42 : 0.40);
  int valueEdge = At(potential ? 0.45 : 0.43);
  shared::ContinuedHeadScope scope;
  PrintSectionHeading(tool.firstHeading, 2);
  shared::SetContinuedHead([tool] { PrintContinuedHeading(tool.firstHeading); });
  for (CellName row : {kInterventionName, kInterventionSummary, kKeyExpenditures,
                       kInterventionDepartment, kAffectedGroups, kAffectedWorkers})
    PrintDescriptionRow(tool, row, captionEdge, valueEdge);
  Down(0.5);
  // The underlined heading of the expected changes stays with the first of them.
  KeepTogether([&] {
    SelectReportFont(ReportUnderlinedFont);
    PrintRightAligned(CellText(tool, kChangesHeading), captionEdge, 1.3);
    SelectReportFont(ReportBodyFont);
    PrintDescriptionRow(tool, kIncidentChanges, captionEdge, valueEdge);
  });
  PrintDescriptionRow(tool, kOtherChanges, captionEdge, valueEdge);
  if (IsConcurrentGroups(tool))
    PrintDescriptionRow(tool, kComparisonDepartment, captionEdge, valueEdge);
  SectionGap(potential ? 2 : 3);
}

void PrintLabourSection(const ReportTool& tool) {
  bool beforeAfter = IsBeforeAfter(tool);
  int c1 = At(beforeAfter ? 0.65 : 0.72);
  int c2 = At(beforeAfter ? 0.85 : 0.98);
  BreakPageIfPast(HalfPage());
  shared::ContinuedHeadScope scope;
  KeepTogether([&] {
    PrintSectionHeading("WORK TIME & LABOUR COSTS", 2);
    shared::SetContinuedHead([] { PrintContinuedHeading("WORK TIME & LABOUR COSTS"); });
    if (beforeAfter) PrintColumnCaptions(tool, At(0.65), At(0.85));
    for (CellPair date : {kPeriodStart, kPeriodEnd}) {
      int x = PrintValue(CellText(tool, date[kFirstColumn]), CaptionFloor(), At(0.65));
      if (beforeAfter) PrintValue(CellText(tool, date[kSecondColumn]), At(0.65), At(0.85));
      Print(CellText(tool, LabelOf(date)), 0, 10, CaptionLimit(At(0.60), x));
      Down(1.5, 10, ReportWidth);
      ThinLine(0.75);
    }
  });
  // A group is printed when its first column's total hours read at least 1 as a whole number.
  for (int group = 1; group <= 10; ++group)
    if (ui::text_to_int64(Groups(tool)[group][0][kGroupHoursField]) > 0)
      PrintGroupBlock(tool, group, c1, c2);
}

}  // namespace analysis
