// Recalculation of the three analyses and retrieval of the stored incidents they draw on.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/analysis_cells.h"
#include "records/record_store.h"

namespace analysis {

// Recompute every derived value of the analysis on screen and set the page title. Harmless before
// the tool's pages are built.
void RecalculateBeforeAfterRecord();
void RecalculateConcurrentGroupsRecord();
void RecalculatePotentialInterventionRecord();

// Sum the stored incidents that match the tool's Step 3 date range and criteria into the
// analysis. The button form only retrieves; the update form (the note panel's "Update") also
// hides the note, unlocks and scrolls Step 3, flashes "* INCIDENT DATA UPDATED *" and marks the
// record modified. Both write the same figures.
enum RetrievalForm { kRetrieveUpdate = 0, kRetrieveButton = 1 };
void RetrieveBeforeAfterIncidents(RetrievalForm form);
void RetrieveConcurrentGroupsIncidents(RetrievalForm form);
void RetrievePotentialInterventionIncidents(RetrievalForm form);

// The premium after the MRP experience-rating surcharge or rebate for the given numbers of claims
// over $500 (the category) and over $5000, both already scaled to 36 months. Unrounded.
double ComputeAdjustedPremium(double premium, int32_t claimCategory, int32_t largeClaims);

// The retrieval statement of a tool (record kind 2, 3 or 4) for its column 1 or 2; its dates,
// codes and names are bound values.
records::Statement BuildRetrievalQuery(int kind, int column);
// The statement a retrieval runs: BuildRetrievalQuery's, its rows in record number order.
records::Statement RetrievalStatement(int kind, int column);
// Appends to the statement the clause of one criteria list (nothing when the list's first
// selected row is its catch-all row 0).
void AppendCriteriaClause(records::Statement& statement, int list, const std::string& columnName,
                          const std::string& placeholder, bool byCode);

// ---- Shared by the recalculations ---------------------------------------------------------------
using GadgetTable = int[11][41][3][11];
using GroupTable = std::string[11][3][11];

// Sets a cell's text; a cell without a gadget (0) is left alone.
void SetCellText(int gadget, const std::string& text);
// Sets the text only when it differs from what the gadget shows, so an unchanged result is never
// rewritten.
void WriteIfChanged(int gadget, const std::string& text);
// Result texts, all with "," separators.
std::string TwoDecimalText(double value);   // 1,234.50
std::string WholeNumberText(double value);  // 1,235
std::string IntegerText(int64_t value);     // 1,095
// A total rounded to the nearest integer, halves to even, as integer text: never "-0".
std::string RoundedIntegerText(double value);
std::string WholeDollarText(double value);  // $1,235 or $-1,235
std::string MonthsText(double value);       // 14.40 months
std::string CopiedText(int gadget);         // the gadget's text with separators
// A cell read as a number or as money, to two decimals.
double NumberOf(int gadget);
double MoneyOf(int gadget);
// To the nearest integer, halves to even, saturating at the 32-bit range.
int32_t RoundToCount(double value);
// Days from the start picker's date to the end picker's, both counted.
int64_t PeriodDays(int startPicker, int endPicker);
// Step 2: each group's labour, the shown group's totals and inputs into the group table, the
// totals of all groups.
void RecalculateLabour(GadgetTable& cells, GroupTable& groups);
// Regular plus overtime hours of all groups of one column (0 or 1) of the group table.
double GroupHours(const GroupTable& groups, int column);
// Step 4 total and Step 5 productivity value.
void RecalculateInterventionCosts(GadgetTable& cells);
void RecalculateProductivity(GadgetTable& cells);
// Step 8's intervention costs, turnover change and the three insurance changes of Step 7
// (workers' compensation, short-term and long-term disability, in the tool's own cells).
void CopyCostsAndChanges(GadgetTable& cells, const CellName (&insuranceChanges)[3]);
// Step 8 net return, payback and benefit-to-cost ratio; labourCosts is the summary row whose two
// columns hold the labour costs set against each other.
void RecalculateSummaryReturns(GadgetTable& cells, CellPair labourCosts);
// The before and after recalculation on a tool's tables; onePeriod makes it the concurrent
// groups one (one period for both columns, the labour line in summary row 24).
void RecalculateComparison(GadgetTable& cells, GroupTable& groups, bool onePeriod);
// Page title, the focused field kept in view and the status lines hidden.
void FinishRecalculation(GadgetTable& cells, bool stepThreeScrollsByLines);

}  // namespace analysis
