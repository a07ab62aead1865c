// What the incident retrievals of the three tools share.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/calc/analysis_calc.h"

namespace analysis {

// "$1,234.50 ", "1,234", "1,234 ".
std::string ClaimCostText(double value);
std::string CountText(double value);
std::string ClaimCountText(double value);
// A stored incident value: the number at the start of the text, 0 for none.
double StoredNumber(std::string_view text);
// The incident type of a stored type code ("0", "1", "2", "3", "99") as its index 0 to 4 in
// cells::kIncidentTypeCounts; -1 for any other text.
int IncidentTypeIndex(const std::string& typeCode);
// A running sum as a cell shows it: rounded to cents at each addition, as reading back the
// two-decimal text the cell would show rounds it.
double AddInCents(double sum, double value);

// The columns of a stored incident that a retrieval reads, in this order.
enum StoredColumn {
  kTotalCost,
  kRateGroup,
  kClaimCost,
  kAbsenceTime,
  kAbsenceRate,
  kAbsenceShortTerm,
  kModifiedTime,
  kModifiedRate,
  kModifiedShortTerm,
  kAbsenceLongTerm,
  kModifiedLongTerm,
  kIncidentType,
  kStoredColumns
};
// One incident as a retrieval reads it: its columns as stored, by StoredColumn; a column the
// table lacks reads as "".
using StoredRow = std::vector<std::string_view>;
// Runs the retrieval statement of a tool's column and calls `row` for each incident it finds, in
// record number order. The columns are found by name once per statement. False when the stored
// incidents could not be read (another program holding the file): the person has been told, and
// what was found is no result.
bool ForEachRetrievedIncident(int kind, int column,
                              const std::function<void(const StoredRow&)>& row);

// The Step 7 rate-group rows (8 to 13) as a retrieval fills them, kept in memory until the
// retrieval writes them once: each row's group and, for each tool column, its claims cost (0 in a
// column that found none of the group's claims).
struct RateGroupRows {
  std::string group[6];  // "" for a row no group has taken
  double cost[6][3] = {};
};
// Adds a claim to the row of its group, or to the first row no group has taken, which takes it;
// with six other groups in the rows the claim goes nowhere.
void AddClaimToRateGroup(RateGroupRows& rows, int column, const std::string& group, double claim);
// The insured shares of one incident's absence and modified work, as stored: hours, wage rate and
// the percentages paid by short-term and by long-term disability insurance.
struct InsuredTime {
  double absenceTime, absenceRate, absenceShortTerm, absenceLongTerm;
  double modifiedTime, modifiedRate, modifiedShortTerm, modifiedLongTerm;
};
// Adds the incident's short-term and long-term insured costs to the two sums, term by term.
void AddInsuredCosts(const InsuredTime& time, double& shortTermSum, double& longTermSum);

// Runs a tool's retrieval: on its own for the retrieve button, inside the note panel's update
// sequence for the update form. `retrieve` returns false when the incidents could not be read;
// the figures then stay as they were, and an update can be asked for again.
void RunRetrieval(int kind, RetrievalForm form, const std::function<bool()>& retrieve);

}  // namespace analysis
