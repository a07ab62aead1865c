// The worked example "Lift Study at Car Plant" of the three analysis tools: an ergonomics
// programme at a car plant with three occupational groups. The figures are carried by the
// program, written into the form as if typed, and never read from the data file.
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "records/record_store.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

namespace {

// ---- The example's figures --------------------------------------------------------------------
struct ExampleCell {
  // Names a position on the form, not a gadget. At() turns it into the gadget of one tool's table,
  // so a single row can serve the three tools.
  CellName cell;
  // Borrowed pointer to a string literal. Copies of the row made by Cells() and Join() share the
  // literal, which lives as long as the program.
  const char* text;
};

// A date of Step 2 and, the same, of Step 3.
struct ExampleDate {
  // Picks which of the two cell pairs passed to WriteDates() receives the date.
  bool end;  // the period's end, else its start
  // kFirstColumn or kSecondColumn, used as it stands to index the chosen CellPair.
  int column;
  // Plain calendar numbers with months counted from 1, so {2006, 12, 31} is the last day of 2006.
  int year, month, day;
};

// An occupational group: name, then workers, regular hours, regular wage, overtime hours and
// overtime wage of the first and the second column.
struct ExampleGroup {
  // Goes to the name gadget for the shown group and, in the group table, to column 0 alone.
  const char* name;
  // The row is the field number less one, the column 0 or 1. The name has no row here, so field 2
  // (regular hours) of the second column is figures[1][1], "30000" for the two-column assemblers.
  // The row order must match the field constants that WriteGroupTotals() reads by, or hours and
  // wages would be mixed up there.
  const char* figures[5][2];
};

// A lone line break, not an empty text, so the record holder cell has content after a fill.
// FillExample() writes it ahead of the other cells.
const char* const kExampleMarker = "\n";

// Takes the place of a running number in the analysis number cell. It is a table of one row so
// that the same loop writes it as the longer tables, and further rows need no other change.
const ExampleCell kIdentity[] = {
    {kAnalysisNumber, "EXAMPLE ANALYSIS"},
};

// Step 1 texts that hold for the three tools alike. A text that fits one tool alone must stay out
// of this table, because FillExample() writes it without looking at the tool; the comparison
// department below is kept apart for that reason.
const ExampleCell kDescription[] = {
    {kInterventionName, "Lift Study at Car Plant"},
    {kInterventionSummary,
     "ergonomics program consisting of engineering controls and workstation modification "
     "following ergonomics evaluation"},
    {kKeyExpenditures,
     "modification to workstations, adjustable chairs, conveyors, lift tables, anti-fatigue "
     "matting and catwalks"},
    {kInterventionDepartment, "manufacturing plant"},
    {kAffectedGroups, "assembly line workers"},
    {kAffectedWorkers, "full-time, part-time"},
    {kIncidentChanges, "reduced injuries due to lift-related strains"},
    {kOtherChanges, "increased productivity"},
};
// Written when ExampleTool::comparisonDepartment is set, which of the three fills the concurrent
// groups one does.
const ExampleCell kComparisonDepartmentText = {kComparisonDepartment, "sister plant"};

// The first period runs 12 months, the second 18 (January 2007 to June 2008). The hours in
// kTwoColumnGroups follow the same factor of 1.5, for example 20000 and 30000 regular hours, so
// changing a period here calls for changing the hours there to keep the example plausible.
const ExampleDate kBeforeAfterDates[] = {{false, kFirstColumn, 2006, 1, 1},
                                         {false, kSecondColumn, 2007, 1, 1},
                                         {true, kFirstColumn, 2006, 12, 31},
                                         {true, kSecondColumn, 2008, 6, 30}};
// Serves both the concurrent groups and the potential intervention. Just the first column's start
// and end are given, so WriteDates() leaves the second column's pickers alone for these tools.
const ExampleDate kOnePeriodDates[] = {{false, kFirstColumn, 2009, 1, 1},
                                       {true, kFirstColumn, 2010, 1, 1}};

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
const ExampleCell kTwoColumnIncidents[] = {{comparison::kIncidentCount[kFirstColumn], "4"},
                                           {comparison::kIncidentCount[kSecondColumn], "3"},
                                           {comparison::kIncidentCost[kFirstColumn], "10,000"},
                                           {comparison::kIncidentCost[kSecondColumn], "6,000"}};

// Step 3 of the potential intervention: the estimate table.
const ExampleCell kPotentialIncidents[] = {
    {potential::kLostTime.existingCount, "2"},
    {potential::kLostTime.estimatedCount, "1"},
    {potential::kLostTime.countJustification, "lower exposure to strain"},
    {potential::kLostTime.existingAverage, "3548.50"},
    {potential::kLostTime.estimatedAverage, "3548.50"},
    {potential::kLostTime.averageJustification,
     "expect the cost of managing lost-time claims to be the same"},
    {potential::kNoLostTime.existingCount, "2"},
    {potential::kNoLostTime.estimatedCount, "2"},
    {potential::kNoLostTime.countJustification,
     "still expect to have similar no-lost-time injuries"},
    {potential::kIncidentCount[kFirstColumn], "4"},
    {potential::kIncidentCost[kFirstColumn], "7,097.50"},
    {potential::kAverageIncidentCost[kFirstColumn], "3,548.50"},
};

// Steps 4 and 5, the same in the three tools.
const ExampleCell kCostsAndProductivity[] = {
    {kEquipmentCosts[kCostDetails],
     "chairs, conveyors, lift tables, anti-fatigue matting, grabbers, catwalks"},
    {kEquipmentCosts[kCostAmount], "10200"},
    {kInstallationCosts[kCostDetails],
     "workstation modification, conveyors, lift tables, catwalks"},
    {kInstallationCosts[kCostAmount], "5250"},
    {kMaterialCosts[kCostDetails], "miscellaneous materials"},
    {kMaterialCosts[kCostAmount], "500"},
    {kEnergyCosts[kCostDetails], "power"},
    {kEnergyCosts[kCostAmount], "500"},
    {kMaintenanceCosts[kCostDetails], "conveyors, lift tables"},
    {kMaintenanceCosts[kCostAmount], "1000"},
    {kDisposalCosts[kCostDetails], "old chairs"},
    {kDisposalCosts[kCostAmount], "150"},
    {kTrainerTime[kCostDetails], ""},
    {kTrainerTime[kCostAmount], "2000"},
    {kTraineeTime[kCostDetails], ""},
    {kTraineeTime[kCostAmount], "2000"},
    {kPlanningCosts[kCostDetails], "head office, plant management, finance, consultant meetings"},
    {kPlanningCosts[kCostAmount], "653"},
    {kDisseminationCosts[kCostDetails], "staff meetings"},
    {kDisseminationCosts[kCostAmount], "500"},
    {kConsultingCosts[kCostDetails], "consultant services"},
    {kConsultingCosts[kCostAmount], "3500"},
    {kProductivityChangePercent, "5"},
};

// Steps 6 to 8 of the two-column tools. The claims costs of the rate groups stand as a retrieval
// writes them, "$", separators and a closing blank, like every amount beside them.
const ExampleCell kTwoColumnLaterSteps[] = {
    {kRecruitmentTrainingCosts[kFirstColumn], "4000"},
    {kRecruitmentTrainingCosts[kSecondColumn], "1000"},
    {kOtherTurnoverCosts[kFirstColumn], "500"},
    {kOtherTurnoverCosts[kSecondColumn], "200"},
    {comparison::RateGroup(0).firstClaimsCost, "$4,000.00 "},
    {comparison::RateGroup(0).secondClaimsCost, "$1,000.00 "},
    {comparison::RateGroup(0).rateGroup, "419"},
    {comparison::RateGroup(0).ratingFactor, "45"},
    {comparison::RateGroup(1).firstClaimsCost, "$2,000.00 "},
    {comparison::RateGroup(1).secondClaimsCost, ""},
    {comparison::RateGroup(1).rateGroup, "421"},
    {comparison::RateGroup(1).ratingFactor, "60"},
    {comparison::RateGroup(2).firstClaimsCost, ""},
    {comparison::RateGroup(2).secondClaimsCost, "$500.00 "},
    {comparison::RateGroup(2).rateGroup, "425"},
    {comparison::RateGroup(2).ratingFactor, "40"},
    {comparison::kAveragePremium, "12000"},
    {comparison::kClaimsOver500[kFirstColumn], "4 "},
    {comparison::kClaimsOver5000[kFirstColumn], "0 "},
    {comparison::kClaimsOver500[kSecondColumn], "3 "},
    {comparison::kClaimsOver5000[kSecondColumn], "0 "},
    {comparison::kShortTermCostSecond, "-450.00"},
    {comparison::kLongTermCostSecond, "-550.00"},
    {kNoLostTimeCount[kFirstColumn], "2"},
    {kNoLostTimeCount[kSecondColumn], "2"},
    {kLostTimeCount[kFirstColumn], "2"},
    {kLostTimeCount[kSecondColumn], "1"},
    {comparison::kIncidentAbsenceTime[kFirstColumn], "225"},
    {comparison::kIncidentAbsenceTime[kSecondColumn], "150"},
    {comparison::kIncidentModifiedTime[kFirstColumn], "450"},
    {comparison::kIncidentModifiedTime[kSecondColumn], "100"},
};

// Steps 6 to 8 of the potential intervention.
const ExampleCell kPotentialLaterSteps[] = {
    {kRecruitmentTrainingCosts[kFirstColumn], "4000"},
    {kOtherTurnoverCosts[kFirstColumn], "500"},
    {potential::kTurnoverSavingsPercent, "5"},
    {potential::kTurnoverSavingsJustification, "less need for temporary workers"},
    {potential::RateGroup(0).firstClaimsCost, "$4,000.00 "},
    {potential::RateGroup(0).rateGroup, "419"},
    {potential::RateGroup(0).ratingFactor, "45"},
    {potential::RateGroup(1).firstClaimsCost, "$2,000.00 "},
    {potential::RateGroup(1).rateGroup, "421"},
    {potential::RateGroup(1).ratingFactor, "60"},
    {potential::kCompensationChangePercent, "5"},
    {potential::kCompensationChangeJustification, "shorter absences due to less serious MSDs"},
    {potential::kAveragePremium, "12000"},
    {potential::kClaimsOver500[kFirstColumn], "4 "},
    {potential::kClaimsOver5000[kFirstColumn], "0 "},
    {potential::kClaimsOver500[kSecondColumn], "3 "},
    {potential::kClaimsOver5000[kSecondColumn], "0 "},
    {potential::kShortTermCost, "$1,927.52"},
    {potential::kShortTermReductionPercent, "5"},
    {potential::kShortTermJustification, "shorter absences"},
    {potential::kLongTermCost, "$1,437.82"},
    {potential::kLongTermReductionPercent, "5"},
    {potential::kLongTermJustification, "shorter absences"},
    {kNoLostTimeCount[kFirstColumn], "2"},
    {kNoLostTimeCount[kSecondColumn], "2"},
    {kLostTimeCount[kFirstColumn], "2"},
    {kLostTimeCount[kSecondColumn], "1"},
};

// ---- What tells the three fills apart ---------------------------------------------------------
struct ExampleTool {
  // Record kind of the tool. It indexes ToolStates and ModifiedFlags and goes to the save prompt,
  // so it must name the same tool as the gadgets, groups and recalculate members beside it.
  int kind;
  // A pointer rather than a copy: the ExampleTool objects are built once and kept, while the
  // gadget handles are looked up through the pointer at each write and so are the current ones.
  shared::AnalysisGadgetTable* gadgets;
  // Points at the tool's own group table: group number, then column, then field. The example
  // groups start at number 1, so entry 0 is not written. Writes through this pointer change the
  // tool's state even though the ExampleTool itself is const.
  std::string (*groups)[3][11];
  // The tool's own recalculation, run once after the inputs are in place.
  void (*recalculate)();
  // True for before and after alone. It selects the branch in WriteDates() that skips both
  // SetDatePickerValue() and the new display mask.
  bool pickerStateOnly;  // dates set as the picker's state, without a new display format
  // True for the concurrent groups alone, which compare two departments and so need the second one
  // named.
  bool comparisonDepartment;
  // Decimals handed to FixedText() for a group's total hours: 2 for concurrent groups, 0 for the
  // other two. The labour cost beside it uses 2 in the three tools.
  int totalHoursDecimals;
  // Used twice, for the Step 2 period and for the Step 3 retrieval, so the two steps agree.
  std::vector<ExampleDate> dates;
  // Must hold at least one group, since WriteShownGroup() reads element 0 without a check. Element
  // g becomes group g + 1 of the table.
  std::vector<ExampleGroup> groupFigures;
  // Written from front to back, so if a cell were listed twice the later text would stand.
  std::vector<ExampleCell> laterCells;  // Steps 3 to 8, page by page
};

// Appends the parts in the order given, which becomes the order of writing. An empty part adds
// nothing. The rows are copied, so the temporary vectors that Cells() returns may end with the
// call.
std::vector<ExampleCell> Join(std::initializer_list<std::vector<ExampleCell>> parts) {
  std::vector<ExampleCell> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Takes the row count from the array's type, so rows can be added to a table without keeping a
// count. It needs the array itself; a plain pointer would not match the parameter.
template <size_t N>
std::vector<ExampleCell> Cells(const ExampleCell (&table)[N]) {
  // The braces choose the vector's constructor from two iterators, because a pointer does not
  // convert to an ExampleCell and so cannot be a list element. The result holds the N rows of the
  // table.
  return {table, table + N};
}

// ---- Writing ----------------------------------------------------------------------------------
void WriteCell(const ExampleTool& tool, const ExampleCell& cell) {
  // The lookup through the tool's table is what makes a shared row land on the right form: the
  // same cell name is resolved separately for before and after, concurrent groups and potential
  // intervention.
  ui::ui_set_gadget_text(At(*tool.gadgets, cell.cell), cell.text);
}

// Called with the Step 2 pair and again with the Step 3 pair. The row {true, kSecondColumn, 2008,
// 6, 30} goes to kPeriodEnd[kSecondColumn] in the first call and to kRetrievalEnd[kSecondColumn]
// in the second.
void WriteDates(const ExampleTool& tool, CellPair start, CellPair end) {
  // A column without a date in the list is not touched, which is how the one-period tools get by
  // with two rows.
  for (const ExampleDate& date : tool.dates) {
    // The flag chooses the pair and the column chooses the picker within it.
    int picker = At(*tool.gadgets, (date.end ? end : start)[date.column]);
    if (tool.pickerStateOnly) {
      // Sets the date alone; the picker's display mask stays as it was.
      ui::ui_set_date_picker_date(picker, date.year, date.month, date.day);
      continue;
    }
    // The date has to be in the picker before the mask is built, because NamedDateMask() is given
    // the picker and not the date. Swapping the two calls would build the mask from the date that
    // stood there before.
    shared::SetDatePickerValue(picker, date.year, date.month, date.day, 0, 0, 0);
    // The display mask names the weekday and month, which change with the date.
    ui::ui_set_gadget_text(picker, shared::NamedDateMask(picker));
  }
}

// The Step 2 rows show group 1.
void WriteShownGroup(const ExampleTool& tool) {
  // The form has a single set of Step 2 rows, so just the first group is put into gadgets. The
  // whole list reaches the tool through WriteGroupTable().
  const ExampleGroup& shown = tool.groupFigures[0];
  // The name is written once, outside the loop, because it has no column of its own.
  ui::ui_set_gadget_text(At(*tool.gadgets, kGroupName), shown.name);
  // Fields count from 1 and so do the columns here, while figures counts both from 0, hence the
  // two subtractions. For the two-column assemblers, field 4 in the second column reads
  // figures[3][1], "3000".
  for (int field = 1; field <= 5; ++field)
    for (int column = kFirstColumn; column <= kSecondColumn; ++column)
      ui::ui_set_gadget_text(At(*tool.gadgets, GroupInput(field)[column]),
                             shown.figures[field - 1][column - 1]);
}

// Stores the figures as text in the tool's state, beside the gadget texts that WriteShownGroup()
// sets for group 1. The first group appears in both places with the same figures, since both take
// them from groupFigures.
void WriteGroupTable(const ExampleTool& tool) {
  // The list counts from 0 and the table's groups from 1: welders, element 1, become group 2,
  // where column 1, field 2 receives "27000" in the two-column tools.
  for (size_t g = 0; g < tool.groupFigures.size(); ++g) {
    // A reference, as copying is not needed to read the literals; the assignments below make the
    // table's own std::string copies.
    const ExampleGroup& figures = tool.groupFigures[g];
    // A reference to the table's entry, so the assignments reach the tool's state. The dimensions
    // must match those of ExampleTool::groups.
    std::string(&group)[3][11] = tool.groups[g + 1];
    // Column 0 alone carries the name; the loop below starts at field 1 and fills the numbers of
    // both columns.
    group[0][kGroupNameField] = figures.name;
    // Columns run from 0 here, unlike the gadget columns in WriteShownGroup(), so just the field
    // needs the shift by one. Fields 1 to 5 are the typed figures; the two totals are left to
    // WriteGroupTotals().
    for (int field = 1; field <= 5; ++field)
      for (int column = 0; column <= 1; ++column)
        group[column][field] = figures.figures[field - 1][column];
  }
}

// Total labour cost and total hours of each example group, as the recalculation would.
void WriteGroupTotals(const ExampleTool& tool) {
  // Group numbers are used directly here, so the loop runs from 1 up to and including the size,
  // the same entries that WriteGroupTable() filled.
  for (size_t g = 1; g <= tool.groupFigures.size(); ++g)
    for (int column = 0; column <= 1; ++column) {
      // Points into the table itself: the inputs are read from this row and the two results are
      // stored back in it. WriteGroupTable() must have run first, or the totals would come from
      // whatever the row held earlier.
      std::string* fields = tool.groups[g][column];
      // Hours are those of the whole group, so the number of workers takes no part in either
      // total.
      double regular = shared::ParseNumberText(fields[kRegularHoursField]);
      double wage = shared::ParseNumberText(fields[kRegularWageField]);
      double overtime = shared::ParseNumberText(fields[kOvertimeHoursField]);
      double overtimeWage = shared::ParseNumberText(fields[kOvertimeWageField]);
      // Assemblers, first column: 20000 * 30.20 + 2000 * 45.30 = 604000 + 90600 = 694600. In the
      // second column of the two-column tools it is 30000 * 30.20 + 3000 * 45.30 = 1041900.
      fields[kGroupLabourCostField] =
          shared::FixedText(regular * wage + overtime * overtimeWage, 2);
      // Regular and overtime hours count alike: 20000 + 2000 = 22000 for the assemblers' first
      // column.
      fields[kGroupHoursField] = shared::FixedText(regular + overtime, tool.totalHoursDecimals);
    }
}

// Carries out a fill for any of the three tools; what differs between them comes from the
// ExampleTool. The order matters at three points: the save prompt precedes the first write, the
// group totals follow the group table, and the recalculation follows the inputs.
void FillExample(const ExampleTool& tool) {
  // Asked before anything is overwritten. A result of 1 ends the fill here, with the form, the
  // group table and the flags untouched by it.
  if (records::ConfirmSaveModifiedRecords(tool.kind) == 1) return;
  // The marker is the first write, so the record holder already carries it while the other cells
  // are filled.
  ui::ui_set_gadget_text(At(*tool.gadgets, kRecordHolder), kExampleMarker);
  // The same two tables go to each tool, resolved through that tool's own gadgets.
  for (const ExampleCell& cell : kIdentity) WriteCell(tool, cell);
  for (const ExampleCell& cell : kDescription) WriteCell(tool, cell);
  // A single row, so it needs no loop. The other two tools skip it.
  if (tool.comparisonDepartment) WriteCell(tool, kComparisonDepartmentText);
  // Step 2 comes next, with its dates, the shown group's gadgets and then the stored groups with
  // their totals.
  WriteDates(tool, kPeriodStart, kPeriodEnd);
  WriteShownGroup(tool);
  WriteGroupTable(tool);
  // Needs the texts stored by the line above, and puts the totals in place before recalculate()
  // runs.
  WriteGroupTotals(tool);
  // The retrieval dates are written outright, as a copy of the period dates, rather than left to
  // follow from Step 2.
  WriteDates(tool, kRetrievalStart, kRetrievalEnd);
  // Steps 3 to 8, including the incident and claims figures that a retrieval would otherwise
  // supply.
  for (const ExampleCell& cell : tool.laterCells) WriteCell(tool, cell);
  // Widget 1 of the retrieval pair is hidden and widget 0 enabled, whatever state an earlier use
  // of the page left them in.
  ui::ui_set_gadget_hidden(shared::ToolStates[tool.kind].retrievalWidgets[1], 1);
  ui::ui_set_gadget_disabled(shared::ToolStates[tool.kind].retrievalWidgets[0], 0);
  // Runs once, after the gadgets and the group table hold the example. Called any earlier, it
  // would work on a mixture of old and new figures.
  tool.recalculate();
  // Cleared last, so that a change noted during the writes or the recalculation does not leave the
  // untouched example marked as modified.
  shared::ModifiedFlags[tool.kind] = 0;
}

}  // namespace

// The one tool here whose dates have two periods, which is why it has its own date table.
void FillBeforeAfterExample() {
  // Built on the first call and reused afterwards. That is possible because it holds pointers to
  // the tool's state and copies of constant tables. The members are filled by position: true,
  // false and 0 are pickerStateOnly, comparisonDepartment and totalHoursDecimals, so a member
  // added to ExampleTool must be added at the same place in the three lists.
  static const ExampleTool tool = {shared::RecordKindBeforeAfter,
                                   &shared::ToolStates[shared::RecordKindBeforeAfter].gadgets,
                                   shared::ToolStates[shared::RecordKindBeforeAfter].groups,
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

// Shares its group figures and Steps 3 to 8 with the before and after example, so an edit to those
// tables changes both. The columns stand for two departments over one period, hence the single
// pair of dates.
void FillConcurrentGroupsExample() {
  // By position, false, true and 2: dates get a new display mask, the comparison department is
  // written, and total hours are formatted with two decimals.
  static const ExampleTool tool = {shared::RecordKindConcurrentGroups,
                                   &shared::ToolStates[shared::RecordKindConcurrentGroups].gadgets,
                                   shared::ToolStates[shared::RecordKindConcurrentGroups].groups,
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

// Uses its own tables for Step 3 and Steps 6 to 8, because its second column is an estimate with
// percentages and justifications in place of recorded figures. Only the costs and productivity
// table is common to it and the other two.
void FillPotentialInterventionExample() {
  // Both flags are false, so dates get a new display mask and no comparison department is written.
  // Its group table repeats the hours in both columns: assemblers have 20000 regular hours in
  // each, where the two-column tools have 20000 and 30000.
  static const ExampleTool tool = {
      shared::RecordKindPotentialIntervention,
      &shared::ToolStates[shared::RecordKindPotentialIntervention].gadgets,
      shared::ToolStates[shared::RecordKindPotentialIntervention].groups,
      RecalculatePotentialInterventionRecord,
      false,
      false,
      0,
      {std::begin(kOnePeriodDates), std::end(kOnePeriodDates)},
      {std::begin(kPotentialGroups), std::end(kPotentialGroups)},
      Join(
          {Cells(kPotentialIncidents), Cells(kCostsAndProductivity), Cells(kPotentialLaterSteps)})};
  // On a repeated call the tool description above already exists and control comes straight here,
  // so the example's figures are written afresh over whatever was typed since.
  FillExample(tool);
}

}  // namespace analysis
