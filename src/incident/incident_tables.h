// The incident tool's tables in one place: the row kinds of the question rows, the rows of every
// step page with their labels, colours and help texts, the six worked incidents, and the few
// gadgets and values the tool keeps besides IncidentGadgets.
//
// IncidentGadgets[page][row][part] (declared in shared/globals.h) holds the
// gadget number of every part of every question row: page = step - 1 (0-7), part 1 the row's
// label, parts 2-4 its fields in column order (on the time-and-rate rows 2 = hours, 3 = rate,
// 4 = cost). Cell (0,0,0) is the UID holder: "" for a record not yet stored, a single line feed
// for a worked incident, else the record number. A cell no row fills holds 0 (GadgetZero).
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "incident/incident_cells.h"
#include "shared/globals.h"

namespace incident {

using shared::IncidentGadgets;

// The layouts of AddIncidentRow; each fixes the row's gadgets and the parts it fills.
enum RowKind {
  kRowHeading = 1,               // TIME / RATE / INDIRECT COST captions ->2,3,4 (Steps 2-5)
  kRowTimeRate = 2,              // hours ->2, rate ->3, cost label ->4
  kRowCaption = 3,               // a caption above two sub-rows; no parts
  kRowCost = 4,                  // typed cost ->4
  kRowOtherCost = 5,             // description ->2, typed cost ->4
  kRowSubTotal = 6,              // "Sub-total" ->3, value ->4
  kRowTwoLineTimeRate = 7,       // as kRowTimeRate, 45 high
  kRowStepTotal = 11,            // Step 8 step sub-total value ->4
  kRowTotal = 12,                // Step 8 total value ->4
  kRowSummaryHeading = 13,       // Step 8 heading, label only
  kRowProfitMargin = 14,         // margin in per cent ->4
  kRowSalesPerDay = 15,          // sales per day ->4
  kRowMargins = 16,              // captions of the three margins ->2,3,4
  kRowGrossSales = 17,           // gross sales per margin ->2,3,4
  kRowWorkingDays = 18,          // working days per margin ->2,3,4
  kRowText = 19,                 // text field ->2 ("* Successfully loaded *" ->3 on (0,2))
  kRowIncidentType = 20,         // category list ->2, "Describe:" ->3, free text ->4
  kRowDate = 26,                 // date picker ->2
  kRowDescription = 27,          // multi-line rich text ->2
  kRowInjuryNature = 29,         // category list, as kRowIncidentType
  kRowIncidentCause = 30,        // category list, as kRowIncidentType
  kRowWorkerCategory = 31,       // category list, as kRowIncidentType
  kRowSubRow = 32,               // "Workers" / "Supervisors and managers", as kRowTimeRate
  kRowHoursPerYear = 35,         // hours per year ->4
  kRowFullTimeEquivalents = 37,  // value ->4
  kRowProportion = 38,           // value ->4
  kRowGrandTotal = 40,           // "Running grand total" ->3, value ->4
  kRowStep6Heading = 41,         // TIME / RATE / INDIRECT COST captions ->2,3,4 (Step 6)
  kRowPortion = 42,              // per cent ->3
  kRowTotalPercentage = 43,      // per cent label ->3
  kRowWageTime = 44,             // hours ->2, wage ->3, amount label ->4
  kRowOutputValue = 45,          // per cent ->3
  kRowStep6SubTotal = 46,        // "Sub-total" ->3, value ->4
  kRowStep6TimeRate = 47,        // hours ->2, rate ->3, cost label ->4; 45 high
  kRowStep6GrandTotal = 48,      // "Running grand total" ->3, value ->4
  kRowClaimCost = 51,            // claim cost text ->3
  kRowStep6OtherCost = 52,       // description ->2, typed cost ->4
  kRowRateGroup = 53,            // rate group text ->3
  kRowStep7Heading = 55,         // heading, label only
  kRowFinalTotal = 62,           // the "Total" row, value ->4
  kRowSeparator = 63,            // black bar; records nothing
  kRowWageAmount = 74,           // amount label ->3
  kRowName = 80,                 // editable name combo, its text stored ->2
  kRowBodyPart = 301,            // category list, as kRowIncidentType
  kRowProductiveHours = 381,     // value ->4
};

// One question row of a step page, in screen order. helpX -1: no help registered (icon hidden).
struct IncidentRow {
  int row;
  int kind;
  std::string label;
  ui::Colour colour;
  int helpX;
  std::string help;  // plain text ("~" breaks lines) or a complete RTF document
  // What a screen reader calls the row, its fields and its help where the label alone names
  // another row of the page too ("" the label).
  std::string spoken = {};
};

// The rows of pages 0 to 7 (Steps 1 to 8) in the order they are built. Separator bars carry
// row 99.
extern const std::vector<IncidentRow> IncidentPageRows[8];

// The hourly-rate guidance of the heading rows of Steps 2 to 5 (index = page).
std::string HourlyRateGuidance(int page);

// ---- Worked incidents -------------------------------------------------------------------------
// A value of one worked incident: nullptr in `first` means the field is not written (a dash).
// For a time x rate row `first` goes to its hours and `second` to its rate.
struct ExampleValue {
  const char* first = nullptr;
  const char* second = nullptr;
};
struct ExampleField {
  IncidentCell first, second;  // where each text of a value goes
  std::array<ExampleValue, 6> values;
};
// How a category list of Step 1 is set: by item code or by zero-based position.
enum ExampleChoice { kByCode = 0, kByPosition = 1 };
struct ExampleCategory {
  std::array<std::array<int, 2>, 6> choices;  // {ExampleChoice, value} per worked incident
};
struct ExampleIncident {
  std::string title;        // ExampleIncidentTitle
  std::string description;  // the ExampleList row and the incident description (0,6,2)
};
extern const std::array<ExampleIncident, 6> ExampleIncidents;
extern const std::vector<ExampleField> ExampleFields;  // Step 1 texts and Steps 2-7
// The five category lists, in the order of kCategoryRows.
extern const std::array<ExampleCategory, kCategoryRows.size()> ExampleCategories;
constexpr int ExampleYear = 2009, ExampleMonth = 12, ExampleDay = 12;

// ---- State of the tool ------------------------------------------------------------------------
extern int IncidentRowCursor;                       // y in pixels where the next row starts
extern std::string ExampleIncidentTitle;            // title of the worked incident on screen
constexpr const char* WorkedIncidentMarker = "\n";  // the UID holder of a worked incident

using shared::RoundPixels;

// Zeroes the state above (every start-up begins from zero).
void ResetIncidentTables();

}  // namespace incident
