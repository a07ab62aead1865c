// The sums of a retrieval: the stored incidents it finds, one row of stored texts at a time, added
// into plain structs of numbers that the retrieval then writes into the tool's cells once. Nothing
// here reads the data file or the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace analysis {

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

// Everything a comparison retrieval finds, for tool columns 1 and 2 (index 0 unused).
struct ComparisonSums {
  int count[3] = {};
  double total[3] = {};
  int claims500[3] = {}, claims5000[3] = {};
  int byType[3][5] = {};  // by incident type index
  double absenceHours[3] = {}, modifiedHours[3] = {};
  double shortTerm[3] = {}, longTerm[3] = {};
  RateGroupRows rates;
};
// Adds one incident found for column c.
void AddComparisonIncident(ComparisonSums& sums, int c, const StoredRow& row);

// Everything the potential intervention's retrieval finds for the existing situation.
struct PotentialSums {
  int rows = 0;
  double totalCost = 0, shortTerm = 0, longTerm = 0;
  double costPerType[102] = {};  // by type code 0 to 101
  int claims500 = 0, claims5000 = 0;
  int byType[5] = {};  // by incident type index
  RateGroupRows rates;
};
void AddPotentialIncident(PotentialSums& sums, const StoredRow& row);
// The average cost of the incidents of one type (by incident type index); 0 without incidents.
double ExistingTypeAverage(const PotentialSums& sums, int index);

// A sum of insured costs with the 15% the insurer adds to the wages it pays.
double InsuredCost(double sum);

}  // namespace analysis
