// Recalculation of the three analyses and retrieval of the stored incidents they draw on. Each
// recalculation reads the tool's cells into the inputs of its arithmetic (arithmetic.h), computes,
// and writes the results back as text.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/analysis_cells.h"
#include "analysis/calc/arithmetic.h"
#include "records/record_store.h"

namespace analysis {

// Recompute every derived value of the analysis on screen and set the page title. Harmless before
// the tool's pages are built.
void RecalculateBeforeAfterRecord();
void RecalculateConcurrentGroupsRecord();
void RecalculatePotentialInterventionRecord();

// Sums the stored incidents that match the Step 3 date range and criteria of a tool (record kind
// 2, 3 or 4) into its analysis, recalculates it and shows the status line. False when the stored
// incidents could not be read: the person has been told, and the figures stay as they were. A
// Debug build stops on any other kind.
bool RetrieveIncidentFigures(int kind);

// The retrieval statement of a tool (record kind 2, 3 or 4) for its column 1 or 2; its dates,
// codes and names are bound values.
records::Statement BuildRetrievalQuery(int kind, int column);
// The statement a retrieval runs: BuildRetrievalQuery's, its rows in record number order.
records::Statement RetrievalStatement(int kind, int column);
// Appends to the statement the clause of one criteria list (nothing when the list's first
// selected row is its catch-all row 0).
void AppendCriteriaClause(records::Statement& statement, int list, const std::string& columnName,
                          const std::string& placeholder, bool byCode);

// ---- Shared by the recalculations and the retrievals ------------------------------------------
using GadgetTable = int[11][41][3][11];
using GroupTable = std::string[11][3][11];

// Sets a cell's text; a cell without a gadget (0) is left alone.
void SetCellText(int gadget, const std::string& text);
// Sets the text only when it differs from what the gadget shows, so an unchanged result is never
// rewritten.
void WriteIfChanged(int gadget, const std::string& text);
std::string CopiedText(int gadget);  // the gadget's text with separators
// A cell read as a number or as money, to two decimals.
double NumberOf(int gadget);
double MoneyOf(int gadget);
// A cell's figure in each column.
void ReadColumns(GadgetTable& cells, CellPair row, double (&figures)[3]);

// Step 2: copies the shown group's name and inputs into the group table, then reads the shown
// group's rows and the table.
LabourInputs ReadLabour(GadgetTable& cells, GroupTable& groups);
// The shown group's totals, also into the group-table entry its number names, and the totals of
// all groups.
void WriteLabour(GadgetTable& cells, GroupTable& groups, int64_t shownGroup,
                 const LabourResults& labour);
// Step 4's amounts, in row order.
void ReadInterventionCosts(GadgetTable& cells, double (&amounts)[kInterventionCostCount]);
// Step 8's copies of the intervention costs, the turnover change and the three insurance changes
// of Step 7 (workers' compensation, short-term and long-term disability, in the tool's own cells).
void CopyCostsAndChanges(GadgetTable& cells, const CellName (&insuranceChanges)[3]);
// Step 8's net returns, payback periods and benefit-to-cost ratios.
void WriteSummaryReturns(GadgetTable& cells, const SummaryReturns& returns);
// The before and after recalculation on a tool's tables; onePeriod makes it the concurrent
// groups one (one period for both columns, the labour line in summary row 24).
void RecalculateComparison(GadgetTable& cells, GroupTable& groups, bool onePeriod);
// Page title, the focused field kept in view and the status lines hidden. While Step 3 shows,
// a tool whose Step 3 scrolls through one scroll bar gives it (else 0): the field is brought
// into view by its line steps.
void FinishRecalculation(GadgetTable& cells, int stepThreeScrollBar);

}  // namespace analysis
