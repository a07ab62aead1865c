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

namespace {

using shared::PotentialInterventionGadgets;

// Everything the retrieval finds for the existing situation.
struct PotentialSums {
  int rows = 0;
  double totalCost = 0, shortTerm = 0, longTerm = 0;
  double costPerType[102] = {};  // by type code 0 to 101
  int claims500 = 0, claims5000 = 0;
  int byType[24] = {};  // by summary row
  RateGroupRows rates;
};

// The incident types: stored code, summary row, Step 3 count row (the average is the row below).
struct IncidentTypeRows {
  const char* code;
  int summaryRow, stepThreeRow;
};
const IncidentTypeRows kTypes[5] = {
    {"0", 5, 11}, {"1", 4, 13}, {"2", 21, 15}, {"3", 22, 17}, {"99", 23, 19}};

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
  int summaryRow = IncidentTypeSummaryRow(type);
  if (summaryRow) ++sums.byType[summaryRow];
}

void WriteTypeFigures(GadgetTable& cells, const PotentialSums& sums) {
  for (const IncidentTypeRows& type : kTypes) {
    int count = sums.byType[type.summaryRow];
    std::string shown = CountText(count);  // with its thousands separators
    WriteIfChanged(cells[1][type.summaryRow][1][2], shown);
    WriteIfChanged(cells[1][type.summaryRow][2][2], "0");
    WriteIfChanged(cells[6][type.stepThreeRow][1][2], shown);
    double cost = sums.costPerType[ui::text_to_int64(type.code)];
    std::string average = count != 0 ? TwoDecimalText(cost / count) : "0.00";
    WriteIfChanged(cells[6][type.stepThreeRow + 1][1][2], average);
  }
}

// Each cell once, after the sums.
void WritePotentialFigures(GadgetTable& cells, const PotentialSums& sums) {
  for (int r = 0; r < 6; ++r) {
    const std::string& group = sums.rates.group[r];
    WriteIfChanged(cells[2][8 + r][1][2], group.empty() ? "" : group + " ");
    WriteIfChanged(cells[2][8 + r][1][1],
                   group.empty() ? "" : ClaimCostText(sums.rates.cost[r][1]));
  }
  WriteIfChanged(cells[2][21][1][1], ClaimCountText(sums.claims500));
  WriteIfChanged(cells[2][21][1][2], ClaimCountText(sums.claims5000));
  WriteIfChanged(cells[2][21][2][1], "0 ");
  WriteIfChanged(cells[2][21][2][2], "0 ");
  WriteTypeFigures(cells, sums);
  SetCellText(cells[6][21][1][2], std::to_string(sums.rows));
  WriteIfChanged(cells[6][22][1][2], TwoDecimalText(sums.totalCost));
  SetCellText(cells[6][8][1][1], sums.rows > 0 ? "* Incidents successfully retrieved *"
                                               : "- No incidents found matching criteria -");
  WriteIfChanged(cells[2][23][1][2],
                 shared::FormatDollarAmount(shared::FixedText(sums.shortTerm * 1.15, 2)));
  WriteIfChanged(cells[2][24][1][2],
                 shared::FormatDollarAmount(shared::FixedText(sums.longTerm * 1.15, 2)));
}

bool RetrievePotential() {
  GadgetTable& cells = PotentialInterventionGadgets;
  PotentialSums sums;
  if (!ForEachRetrievedIncident(shared::RecordKindPotentialIntervention, 1,
                                [&sums](const StoredRow& row) { AddPotentialIncident(sums, row); }))
    return false;
  WritePotentialFigures(cells, sums);
  RecalculatePotentialInterventionRecord();
  ui::ui_set_gadget_hidden(cells[6][8][1][1], 0);
  return true;
}

}  // namespace

void RetrievePotentialInterventionIncidents(RetrievalForm form) {
  RunRetrieval(shared::RecordKindPotentialIntervention, form, RetrievePotential);
}

}  // namespace analysis
