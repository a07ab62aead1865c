// The worked example "Lift Study at Car Plant" of the three analysis tools: an ergonomics
// programme at a car plant with three occupational groups. The figures are carried by the
// program, written into the form as if typed, and never read from the data file.
#include <string>
#include <vector>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "app/modified_prompt.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/ui.h"

namespace analysis {

namespace {

// ---- The example's figures --------------------------------------------------------------------
struct ExampleCell {
  int page, row, column, part;
  const char* text;
};

struct ExampleDate {
  int row, column;  // on Step 2 and, the same, on Step 3
  int year, month, day;
};

// An occupational group: name, then workers, regular hours, regular wage, overtime hours and
// overtime wage of the first and the second column.
struct ExampleGroup {
  const char* name;
  const char* figures[5][2];
};

const char* const kExampleMarker = "\n";

const ExampleCell kIdentity[] = {
    {8, 1, 1, 2, "EXAMPLE ANALYSIS"},
};

const ExampleCell kDescription[] = {
    {8, 2, 1, 2, "Lift Study at Car Plant"},
    {8, 3, 1, 2,
     "ergonomics program consisting of engineering controls and workstation modification "
     "following ergonomics evaluation"},
    {8, 4, 1, 2,
     "modification to workstations, adjustable chairs, conveyors, lift tables, anti-fatigue "
     "matting and catwalks"},
    {8, 5, 1, 2, "manufacturing plant"},
    {8, 6, 1, 2, "assembly line workers"},
    {8, 7, 1, 2, "full-time, part-time"},
    {8, 9, 1, 2, "reduced injuries due to lift-related strains"},
    {8, 10, 1, 2, "increased productivity"},
};
const ExampleCell kComparisonDepartment = {8, 11, 1, 2, "sister plant"};

const ExampleDate kBeforeAfterDates[] = {
    {2, 1, 2006, 1, 1}, {2, 2, 2007, 1, 1}, {3, 1, 2006, 12, 31}, {3, 2, 2008, 6, 30}};
const ExampleDate kOnePeriodDates[] = {{2, 1, 2009, 1, 1}, {3, 1, 2010, 1, 1}};

// Before and after and concurrent groups: the second column works more hours.
const ExampleGroup kTwoColumnGroups[] = {
    {"assemblers",
     {{"10", "10"}, {"20000", "30000"}, {"30.20", "30.20"}, {"2000", "3000"}, {"45.30", "45.30"}}},
    {"welders",
     {{"8", "8"}, {"18000", "27000"}, {"32.25", "32.25"}, {"1200", "1800"}, {"47.50", "47.50"}}},
    {"drillers",
     {{"12", "12"}, {"16000", "24000"}, {"31.50", "31.50"}, {"1000", "1500"}, {"46.75", "46.75"}}},
};
// Potential intervention: the potential scenario repeats the existing figures.
const ExampleGroup kPotentialGroups[] = {
    {"assemblers",
     {{"10", "10"}, {"20000", "20000"}, {"30.20", "30.20"}, {"2000", "2000"}, {"45.30", "45.30"}}},
    {"welders",
     {{"8", "8"}, {"18000", "18000"}, {"32.25", "32.25"}, {"1200", "1200"}, {"47.50", "47.50"}}},
    {"drillers",
     {{"12", "12"}, {"16000", "16000"}, {"31.50", "31.50"}, {"1000", "1000"}, {"46.75", "46.75"}}},
};

// Step 3 of the two-column tools: the totals a retrieval would have found.
const ExampleCell kTwoColumnIncidents[] = {
    {6, 11, 1, 2, "4"}, {6, 11, 2, 2, "3"}, {6, 12, 1, 2, "10,000"}, {6, 12, 2, 2, "6,000"}};

// Step 3 of the potential intervention: the estimate table.
const ExampleCell kPotentialIncidents[] = {
    {6, 11, 1, 2, "2"},
    {6, 11, 2, 1, "1"},
    {6, 11, 2, 2, "lower exposure to strain"},
    {6, 12, 1, 2, "3548.50"},
    {6, 12, 2, 1, "3548.50"},
    {6, 12, 2, 2, "expect the cost of managing lost-time claims to be the same"},
    {6, 13, 1, 2, "2"},
    {6, 13, 2, 1, "2"},
    {6, 13, 2, 2, "still expect to have similar no-lost-time injuries"},
    {6, 21, 1, 2, "4"},
    {6, 22, 1, 2, "7,097.50"},
    {6, 23, 1, 2, "3,548.50"},
};

// Steps 4 and 5, the same in the three tools.
const ExampleCell kCostsAndProductivity[] = {
    {5, 3, 1, 2, "chairs, conveyors, lift tables, anti-fatigue matting, grabbers, catwalks"},
    {5, 3, 2, 2, "10200"},
    {5, 4, 1, 2, "workstation modification, conveyors, lift tables, catwalks"},
    {5, 4, 2, 2, "5250"},
    {5, 5, 1, 2, "miscellaneous materials"},
    {5, 5, 2, 2, "500"},
    {5, 6, 1, 2, "power"},
    {5, 6, 2, 2, "500"},
    {5, 7, 1, 2, "conveyors, lift tables"},
    {5, 7, 2, 2, "1000"},
    {5, 8, 1, 2, "old chairs"},
    {5, 8, 2, 2, "150"},
    {5, 11, 1, 2, ""},
    {5, 11, 2, 2, "2000"},
    {5, 12, 1, 2, ""},
    {5, 12, 2, 2, "2000"},
    {5, 14, 1, 2, "head office, plant management, finance, consultant meetings"},
    {5, 14, 2, 2, "653"},
    {5, 15, 1, 2, "staff meetings"},
    {5, 15, 2, 2, "500"},
    {5, 18, 1, 2, "consultant services"},
    {5, 18, 2, 2, "3500"},
    {4, 2, 1, 2, "5"},
};

// Steps 6 to 8 of the two-column tools.
const ExampleCell kTwoColumnLaterSteps[] = {
    {3, 2, 1, 2, "4000"},   {3, 2, 2, 2, "1000"},     {3, 3, 1, 2, "500"},      {3, 3, 2, 2, "200"},
    {2, 8, 1, 1, "4000"},   {2, 8, 1, 2, "1000"},     {2, 8, 2, 1, "419"},      {2, 8, 2, 2, "45"},
    {2, 9, 1, 1, "2000"},   {2, 9, 1, 2, ""},         {2, 9, 2, 1, "421"},      {2, 9, 2, 2, "60"},
    {2, 10, 1, 1, ""},      {2, 10, 1, 2, "500"},     {2, 10, 2, 1, "425"},     {2, 10, 2, 2, "40"},
    {2, 15, 1, 2, "12000"}, {2, 18, 1, 1, "4 "},      {2, 18, 1, 2, "0 "},      {2, 18, 2, 1, "3 "},
    {2, 18, 2, 2, "0 "},    {2, 21, 2, 1, "-450.00"}, {2, 22, 2, 1, "-550.00"}, {1, 4, 1, 2, "2"},
    {1, 4, 2, 2, "2"},      {1, 5, 1, 2, "2"},        {1, 5, 2, 2, "1"},        {1, 6, 1, 2, "225"},
    {1, 6, 2, 2, "150"},    {1, 7, 1, 2, "450"},      {1, 7, 2, 2, "100"},
};

// Steps 6 to 8 of the potential intervention.
const ExampleCell kPotentialLaterSteps[] = {
    {3, 2, 1, 2, "4000"},
    {3, 3, 1, 2, "500"},
    {3, 4, 1, 2, "5"},
    {3, 4, 2, 2, "less need for temporary workers"},
    {2, 8, 1, 1, "4000"},
    {2, 8, 1, 2, "419"},
    {2, 8, 2, 2, "45"},
    {2, 9, 1, 1, "2000"},
    {2, 9, 1, 2, "421"},
    {2, 9, 2, 2, "60"},
    {2, 17, 1, 2, "5"},
    {2, 17, 2, 1, "shorter absences due to less serious MSDs"},
    {2, 18, 1, 2, "12000"},
    {2, 21, 1, 1, "4 "},
    {2, 21, 1, 2, "0 "},
    {2, 21, 2, 1, "3 "},
    {2, 21, 2, 2, "0 "},
    {2, 23, 1, 2, "$1,927.52"},
    {2, 23, 2, 1, "5"},
    {2, 23, 2, 2, "shorter absences"},
    {2, 24, 1, 2, "$1,437.82"},
    {2, 24, 2, 1, "5"},
    {2, 24, 2, 2, "shorter absences"},
    {1, 4, 1, 2, "2"},
    {1, 4, 2, 2, "2"},
    {1, 5, 1, 2, "2"},
    {1, 5, 2, 2, "1"},
};

// ---- What tells the three fills apart ---------------------------------------------------------
struct ExampleTool {
  int kind;
  int (*gadgets)[41][3][11];
  std::string (*groups)[3][11];
  void (*recalculate)();
  bool pickerStateOnly;  // dates set as the picker's state, without a new display format
  bool comparisonDepartment;
  int totalHoursDecimals;
  std::vector<ExampleDate> dates;
  std::vector<ExampleGroup> groupFigures;
  std::vector<ExampleCell> laterCells;  // Steps 3 to 8, page by page
};

std::vector<ExampleCell> Join(std::initializer_list<std::vector<ExampleCell>> parts) {
  std::vector<ExampleCell> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

template <size_t N>
std::vector<ExampleCell> Cells(const ExampleCell (&table)[N]) {
  return {table, table + N};
}

// ---- Writing ----------------------------------------------------------------------------------
void WriteCell(const ExampleTool& tool, const ExampleCell& cell) {
  ui::ui_set_gadget_text(tool.gadgets[cell.page][cell.row][cell.column][cell.part], cell.text);
}

void WriteDates(const ExampleTool& tool, int page) {
  for (const ExampleDate& date : tool.dates) {
    int picker = tool.gadgets[page][date.row][date.column][2];
    if (tool.pickerStateOnly) {
      ui::ui_set_date_picker_date(picker, date.year, date.month, date.day);
      continue;
    }
    shared::SetDatePickerValue(picker, date.year, date.month, date.day, 0, 0, 0);
    // The display mask names the weekday and month, which change with the date.
    ui::ui_set_gadget_text(picker, shared::NamedDateMask(picker));
  }
}

// The Step 2 rows show group 1.
void WriteShownGroup(const ExampleTool& tool) {
  const ExampleGroup& shown = tool.groupFigures[0];
  ui::ui_set_gadget_text(tool.gadgets[7][4][2][2], shown.name);
  for (int row = 5; row <= 9; ++row)
    for (int column = 1; column <= 2; ++column)
      ui::ui_set_gadget_text(tool.gadgets[7][row][column][2], shown.figures[row - 5][column - 1]);
}

void WriteGroupTable(const ExampleTool& tool) {
  for (size_t g = 0; g < tool.groupFigures.size(); ++g) {
    const ExampleGroup& figures = tool.groupFigures[g];
    std::string(&group)[3][11] = tool.groups[g + 1];
    group[0][0] = figures.name;
    for (int field = 1; field <= 5; ++field)
      for (int column = 0; column <= 1; ++column)
        group[column][field] = figures.figures[field - 1][column];
  }
}

// Total labour cost and total hours of each example group, as the recalculation would.
void WriteGroupTotals(const ExampleTool& tool) {
  for (size_t g = 1; g <= tool.groupFigures.size(); ++g)
    for (int column = 0; column <= 1; ++column) {
      std::string* fields = tool.groups[g][column];
      double regular = shared::ParseNumberText(fields[2]);
      double wage = shared::ParseNumberText(fields[3]);
      double overtime = shared::ParseNumberText(fields[4]);
      double overtimeWage = shared::ParseNumberText(fields[5]);
      fields[10] = shared::FixedText(regular * wage + overtime * overtimeWage, 2);
      fields[9] = shared::FixedText(regular + overtime, tool.totalHoursDecimals);
    }
}

void FillExample(const ExampleTool& tool) {
  if (app::ConfirmSaveModifiedRecords(tool.kind) == 1) return;
  ui::ui_set_gadget_text(tool.gadgets[0][0][0][0], kExampleMarker);
  for (const ExampleCell& cell : kIdentity) WriteCell(tool, cell);
  for (const ExampleCell& cell : kDescription) WriteCell(tool, cell);
  if (tool.comparisonDepartment) WriteCell(tool, kComparisonDepartment);
  WriteDates(tool, 7);
  WriteShownGroup(tool);
  WriteGroupTable(tool);
  WriteGroupTotals(tool);
  WriteDates(tool, 6);
  for (const ExampleCell& cell : tool.laterCells) WriteCell(tool, cell);
  ui::ui_set_gadget_hidden(shared::RetrievalWidgets[tool.kind][1], 1);
  ui::ui_set_gadget_disabled(shared::RetrievalWidgets[tool.kind][0], 0);
  tool.recalculate();
  shared::ModifiedFlags[tool.kind] = 0;
}

}  // namespace

void FillBeforeAfterExample() {
  static const ExampleTool tool = {shared::RecordKindBeforeAfter,
                                   shared::BeforeAfterGadgets,
                                   shared::BeforeAfterGroupTable,
                                   RecalculateBeforeAfterRecord,
                                   true,
                                   false,
                                   0,
                                   {std::begin(kBeforeAfterDates), std::end(kBeforeAfterDates)},
                                   {std::begin(kTwoColumnGroups), std::end(kTwoColumnGroups)},
                                   Join({Cells(kTwoColumnIncidents), Cells(kCostsAndProductivity),
                                         Cells(kTwoColumnLaterSteps)})};
  FillExample(tool);
}

void FillConcurrentGroupsExample() {
  static const ExampleTool tool = {shared::RecordKindConcurrentGroups,
                                   shared::ConcurrentGroupsGadgets,
                                   shared::ConcurrentGroupsGroupTable,
                                   RecalculateConcurrentGroupsRecord,
                                   false,
                                   true,
                                   2,
                                   {std::begin(kOnePeriodDates), std::end(kOnePeriodDates)},
                                   {std::begin(kTwoColumnGroups), std::end(kTwoColumnGroups)},
                                   Join({Cells(kTwoColumnIncidents), Cells(kCostsAndProductivity),
                                         Cells(kTwoColumnLaterSteps)})};
  FillExample(tool);
}

void FillPotentialInterventionExample() {
  static const ExampleTool tool = {shared::RecordKindPotentialIntervention,
                                   shared::PotentialInterventionGadgets,
                                   shared::PotentialInterventionGroupTable,
                                   RecalculatePotentialInterventionRecord,
                                   false,
                                   false,
                                   0,
                                   {std::begin(kOnePeriodDates), std::end(kOnePeriodDates)},
                                   {std::begin(kPotentialGroups), std::end(kPotentialGroups)},
                                   Join({Cells(kPotentialIncidents), Cells(kCostsAndProductivity),
                                         Cells(kPotentialLaterSteps)})};
  FillExample(tool);
}

}  // namespace analysis
