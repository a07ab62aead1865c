// The question rows of the three analysis tools. A step page is a stack of rows; the page builder
// makes the page's scroll area the current parent and calls its tool's row builder once per row,
// top to bottom. Each call makes the gadgets of one row kind, records them in the tool's gadget
// table (page = 9 - step, row, column 1 or 2, part) and returns the y in pixels at which the next
// row starts.
#pragma once

#include <string>

#include "shared/tools.h"
#include "ui/look.h"

namespace analysis {

// Row kinds (the numbers are part of the page builders' tables).
enum RowKind {
  kRowNumericEntry = 1,          // two-column numeric entry (workers, hours, wage rates)
  kRowDate = 2,                  // start or end date
  kRowRegularHours = 3,          // two-column entry with a wrapped label
  kRowTotal = 6,                 // computed two-column total
  kRowGroupSelector = 7,         // occupational-group selector
  kRowDescription = 10,          // description text
  kRowIncidentTypeList = 17,     // criteria list: incident types
  kRowHeading = 20,              // heading
  kRowSummaryWrapped = 35,       // summary value with a wrapped label (concurrent groups)
  kRowSummary = 36,              // summary value
  kRowNumberAndName = 43,        // analysis number or intervention name
  kRowInjuryNatureList = 44,     // criteria list: natures of injury/illness
  kRowRetrieve = 46,             // retrieve button and status text
  kRowIncidentTotal = 47,        // incident totals
  kRowInterventionCost = 48,     // intervention cost: description and amount
  kRowChange = 49,               // change, second column only
  kRowTurnover = 50,             // turnover cost question
  kRowTurnoverTall = 51,         // turnover cost question, tall
  kRowExperienceRating = 53,     // experience-rating programme choice
  kRowQuestionLine = 54,         // full-width question line
  kRowRateGroup = 55,            // rate-group table row
  kRowRateGroupPeriods = 56,     // rate-group table period captions
  kRowRateGroupHeadings = 57,    // rate-group table column headings
  kRowPremium = 58,              // premium question
  kRowClaimsHeadings = 59,       // claims table column headings
  kRowClaimsPeriods = 60,        // claims table period captions
  kRowClaimsValues = 61,         // claims table values
  kRowDepartmentList = 80,       // department or occupational-group criteria list
  kRowSummaryResult = 81,        // summary result value
  kRowResultCaptions = 85,       // result captions
  kRowResult = 86,               // result: net return, payback, ratio
  kRowBothPeriodDates = 88,      // start and end dates of both periods (before and after)
  kRowIncidentEstimate = 89,     // potential-incident estimate (two gadget-table rows)
  kRowTurnoverSingle = 91,       // turnover cost question, one column (potential intervention)
  kRowExistingInsurance = 95,    // existing insurance costs
  kRowInsuranceCaptions = 96,    // insurance captions
  kRowPercentageEstimate = 97,   // percentage change estimate
  kRowDisabilityInsurance = 98,  // disability insurance cost
  kRowSeparator = 99,            // black separator line
  kRowSpacer = 100,              // vertical spacer; `required` is its height (-1: 54)
  kRowBodyPartList = 171,        // criteria list: body parts
  kRowIncidentCauseList = 172,   // criteria list: incident causes
  kRowWorkerCategoryList = 173,  // criteria list: categories of worker
  kRowInterventionDates = 201,   // intervention start and end date (concurrent groups)
  kRowGroupList = 801,           // occupational-group criteria list (concurrent groups)
  kRowDepartmentCaptions = 802,  // department captions (concurrent groups)
};

// The row builder of the analysis tools. backColour -1 alternates RowColourA / RowColourB; y -1
// continues at the tool's row cursor, any other y becomes the cursor first; yOffset (pixels,
// usually -1) is added to the row's top; prefix and suffix ("" for none) stand beside each value
// field; required 1 marks the value fields as required (the spacer reads it as its height). The
// help icon of the row is left hidden in shared::LastRowHelpIcon (0 when the row has none). The
// row's fields and help icon are named by `spoken` where given, else by the label. Returns the new
// row cursor.
int AddAnalysisRow(shared::Tool tool, int rowKind, int page, int row, const std::string& label,
                   ui::Colour backColour, int y, int yOffset, const std::string& prefix,
                   const std::string& suffix, int required, const std::string& spoken = "");

// The tool's gadget table, row cursor and last row colour.
using AnalysisGadgetTable = int[11][41][3][11];
AnalysisGadgetTable& GadgetTableOf(shared::Tool tool);
int& RowCursorOf(shared::Tool tool);
ui::Colour& LastRowColourOf(shared::Tool tool);

}  // namespace analysis
