// Retrieval of the stored incidents into the existing situation of a potential intervention:
// counts and average costs per incident type, claim costs by rate group, claim counts and the
// disability insurance costs.
#include <cmath>

#include "analysis/calc/retrieval_internal.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

namespace {

using shared::PotentialInterventionGadgets;

// Everything the retrieval finds for the existing situation.
struct PotentialSums {
  int rows = 0;
  double totalCost = 0, shortTerm = 0, longTerm = 0;
  double costPerType[102] = {};  // by type code 0 to 101
  int claims500 = 0, claims5000 = 0;
  int byType[5] = {};  // by incident type index
  RateGroupRows rates;
};

// The stored type codes in the order of the incident type index.
const char* const kTypeCodes[5] = {"0", "1", "2", "3", "99"};

void AddPotentialIncident(PotentialSums& sums, const StoredRow& row) {
  auto StoredValue = [&row](StoredColumn column) { return StoredNumber(row[column]); };
  ++sums.rows;
  double cost = StoredValue(kTotalCost);
  sums.totalCost += cost;
  // Claims without a rate group stay out of the rate-group table, as in the other tools.
  std::string group = records::TrimSpaces(records::FromStoredText(row[kRateGroup]));
  double claim = StoredValue(kClaimCost);
  if (!group.empty()) AddClaimToRateGroup(sums.rates, 1, group, claim);
  if (claim >= 500) ++sums.claims500;
  if (claim >= 5000) ++sums.claims5000;
  AddInsuredCosts(
      {StoredValue(kAbsenceTime), StoredValue(kAbsenceRate), StoredValue(kAbsenceShortTerm),
       StoredValue(kAbsenceLongTerm), StoredValue(kModifiedTime), StoredValue(kModifiedRate),
       StoredValue(kModifiedShortTerm), StoredValue(kModifiedLongTerm)},
      sums.shortTerm, sums.longTerm);
  std::string type = records::FromStoredText(row[kIncidentType]);
  int64_t code = ui::text_to_int64(type);
  if (code >= 0 && code <= 101) sums.costPerType[code] += cost;
  int index = IncidentTypeIndex(type);
  if (index >= 0) ++sums.byType[index];
}

void WriteTypeFigures(GadgetTable& cells, const PotentialSums& sums) {
  for (int index = 0; index < 5; ++index) {
    const potential::IncidentEstimate& type = potential::kIncidentEstimates[index];
    int count = sums.byType[index];
    std::string shown = CountText(count);  // with its thousands separators
    WriteIfChanged(At(cells, type.summaryCount[kFirstColumn]), shown);
    WriteIfChanged(At(cells, type.summaryCount[kSecondColumn]), "0");
    WriteIfChanged(At(cells, type.existingCount), shown);
    double cost = sums.costPerType[ui::text_to_int64(kTypeCodes[index])];
    std::string average = count != 0 ? TwoDecimalText(cost / count) : "0.00";
    WriteIfChanged(At(cells, type.existingAverage), average);
  }
}

// Each cell once, after the sums.
void WritePotentialFigures(GadgetTable& cells, const PotentialSums& sums) {
  using namespace potential;
  for (int r = 0; r < kRateGroupCount; ++r) {
    const std::string& group = sums.rates.group[r];
    RateGroupCells row = RateGroup(r);
    WriteIfChanged(At(cells, row.rateGroup), group.empty() ? "" : group + " ");
    WriteIfChanged(At(cells, row.firstClaimsCost),
                   group.empty() ? "" : ClaimCostText(sums.rates.cost[r][1]));
  }
  WriteIfChanged(At(cells, kClaimsOver500[kFirstColumn]), ClaimCountText(sums.claims500));
  WriteIfChanged(At(cells, kClaimsOver5000[kFirstColumn]), ClaimCountText(sums.claims5000));
  WriteIfChanged(At(cells, kClaimsOver500[kSecondColumn]), "0 ");
  WriteIfChanged(At(cells, kClaimsOver5000[kSecondColumn]), "0 ");
  WriteTypeFigures(cells, sums);
  SetCellText(At(cells, kIncidentCount[kFirstColumn]), std::to_string(sums.rows));
  WriteIfChanged(At(cells, kIncidentCost[kFirstColumn]), TwoDecimalText(sums.totalCost));
  SetCellText(At(cells, kRetrievalStatus), sums.rows > 0
                                               ? "* Incidents successfully retrieved *"
                                               : "- No incidents found matching criteria -");
  auto insured = [](double cost) {
    return shared::FormatDollarAmount(shared::FixedText(cost * 1.15, 2));
  };
  WriteIfChanged(At(cells, kShortTermCost), insured(sums.shortTerm));
  WriteIfChanged(At(cells, kLongTermCost), insured(sums.longTerm));
}

bool RetrievePotential() {
  GadgetTable& cells = PotentialInterventionGadgets;
  PotentialSums sums;
  if (!ForEachRetrievedIncident(shared::RecordKindPotentialIntervention, 1,
                                [&sums](const StoredRow& row) { AddPotentialIncident(sums, row); }))
    return false;
  WritePotentialFigures(cells, sums);
  RecalculatePotentialInterventionRecord();
  ui::ui_set_gadget_hidden(At(cells, kRetrievalStatus), 0);
  return true;
}

}  // namespace

void RetrievePotentialInterventionIncidents(RetrievalForm form) {
  RunRetrieval(shared::RecordKindPotentialIntervention, form, RetrievePotential);
}

}  // namespace analysis
