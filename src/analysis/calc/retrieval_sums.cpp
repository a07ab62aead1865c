#include "analysis/calc/retrieval_sums.h"

#include <cmath>

#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/text_routines.h"
#include "ui/text.h"

namespace analysis {

namespace {

// The stored type codes in the order of the incident type index.
const char* const kTypeCodes[5] = {"0", "1", "2", "3", "99"};

}  // namespace

double StoredNumber(std::string_view text) {
  return ui::text_to_double(text);
}

int IncidentTypeIndex(const std::string& typeCode) {
  for (int type = 0; type < 5; ++type)
    if (typeCode == kTypeCodes[type]) return type;
  return -1;
}

double AddInCents(double sum, double value) {
  // The cell's text rounds halves up from the 17-digit form of the sum, which lies far closer to
  // the sum than a cent does: away from a half cent that rounds like the sum itself, so only a
  // sum next to one needs the text made.
  double x = sum + value, cents = std::fabs(x) * 100;
  if (std::isfinite(x) && cents < 1e15) {
    double half = cents - std::floor(cents) - 0.5;
    if (std::fabs(half) > cents * 1e-14 + 1e-12)
      return std::copysign(std::floor(cents + 0.5) / 100, x);
  }
  return shared::RoundToDecimals(x, 2);
}

void AddClaimToRateGroup(RateGroupRows& rows, int column, const std::string& group, double claim) {
  for (int r = 0; r < 6; ++r) {
    if (rows.group[r].empty()) rows.group[r] = group;
    if (rows.group[r] != group) continue;
    rows.cost[r][column] = AddInCents(rows.cost[r][column], claim);
    return;
  }
}

void AddInsuredCosts(const InsuredTime& time, double& shortTermSum, double& longTermSum) {
  double absence = time.absenceTime * time.absenceRate;
  double modified = time.modifiedTime * time.modifiedRate;
  shortTermSum = shortTermSum + absence * time.absenceShortTerm * 0.01 +
                 modified * time.modifiedShortTerm * 0.01;
  longTermSum =
      longTermSum + absence * time.absenceLongTerm * 0.01 + modified * time.modifiedLongTerm * 0.01;
}

namespace {

// The incident's claim goes into the claim counts, and into the rate-group table in `column`. A
// claim without a rate group has no rating factor to be multiplied by: it stays out of the table
// and still counts in the claim counts and totals.
void AddClaim(const StoredRow& row, RateGroupRows& rates, int column, int& claims500,
              int& claims5000) {
  std::string group = records::TrimSpaces(records::FromStoredText(row[kRateGroup]));
  // Read as the report prints it: the "$" an earlier version let into the field is no part of
  // the number.
  double claim = StoredNumber(shared::AmountNumberText(row[kClaimCost]));
  if (!group.empty()) AddClaimToRateGroup(rates, column, group, claim);
  if (claim >= 500) ++claims500;
  if (claim >= 5000) ++claims5000;
}

InsuredTime InsuredTimeOf(const StoredRow& row) {
  auto value = [&row](StoredColumn column) { return StoredNumber(row[column]); };
  return {value(kAbsenceTime),       value(kAbsenceRate),     value(kAbsenceShortTerm),
          value(kAbsenceLongTerm),   value(kModifiedTime),    value(kModifiedRate),
          value(kModifiedShortTerm), value(kModifiedLongTerm)};
}

}  // namespace

void AddComparisonIncident(ComparisonSums& sums, int c, const StoredRow& row) {
  ++sums.count[c];
  sums.total[c] += StoredNumber(row[kTotalCost]);
  AddClaim(row, sums.rates, c, sums.claims500[c], sums.claims5000[c]);
  InsuredTime time = InsuredTimeOf(row);
  AddInsuredCosts(time, sums.shortTerm[c], sums.longTerm[c]);
  int type = IncidentTypeIndex(records::FromStoredText(row[kIncidentType]));
  if (type >= 0) ++sums.byType[c][type];
  sums.absenceHours[c] = AddInCents(sums.absenceHours[c], time.absenceTime);
  sums.modifiedHours[c] = AddInCents(sums.modifiedHours[c], time.modifiedTime);
}

void AddPotentialIncident(PotentialSums& sums, const StoredRow& row) {
  ++sums.rows;
  double cost = StoredNumber(row[kTotalCost]);
  sums.totalCost += cost;
  AddClaim(row, sums.rates, 1, sums.claims500, sums.claims5000);
  AddInsuredCosts(InsuredTimeOf(row), sums.shortTerm, sums.longTerm);
  std::string type = records::FromStoredText(row[kIncidentType]);
  int64_t code = ui::text_to_int64(type);
  if (code >= 0 && code <= 101) sums.costPerType[code] += cost;
  int index = IncidentTypeIndex(type);
  if (index >= 0) ++sums.byType[index];
}

double ExistingTypeAverage(const PotentialSums& sums, int index) {
  int count = sums.byType[index];
  double cost = sums.costPerType[ui::text_to_int64(kTypeCodes[index])];
  return count != 0 ? cost / count : 0;
}

double InsuredCost(double sum) {
  return sum * 1.15;
}

}  // namespace analysis
