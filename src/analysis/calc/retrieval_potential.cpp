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

// Fills the existing situation of the potential intervention from the stored incidents and then
// recalculates the tool. RetrievePotentialFigures adds each incident to a PotentialSums,
// WritePotentialFigures writes the sums into the cells, and the recalculation reads its inputs
// back from those cells. Nothing is written until the whole query has succeeded, so a failed read
// leaves the earlier figures in place.
void WriteTypeFigures(GadgetTable& cells, const PotentialSums& sums) {
  for (int index = 0; index < 5; ++index) {
    const potential::IncidentEstimate& type = potential::kIncidentEstimates[index];
    int count = sums.byType[index];
    std::string shown = CountText(count);  // with its thousands separators
    WriteIfChanged(At(cells, type.summaryCount[kFirstColumn]), shown);
    // This zero is provisional: the recalculation that follows replaces it with the text of the
    // type's estimated count cell.
    WriteIfChanged(At(cells, type.summaryCount[kSecondColumn]), "0");
    WriteIfChanged(At(cells, type.existingCount), shown);
    // Three incidents of a type costing 450 together give an average of 150; a type without
    // incidents gives 0.
    WriteIfChanged(At(cells, type.existingAverage),
                   TwoDecimalText(ExistingTypeAverage(sums, index)));
  }
}

// Each cell once, after the sums.
void WritePotentialFigures(GadgetTable& cells, const PotentialSums& sums) {
  using namespace potential;
  for (int r = 0; r < kRateGroupCount; ++r) {
    const std::string& group = sums.rates.group[r];
    RateGroupCells row = RateGroup(r);
    // Rows no group has taken are blanked, which removes groups left by an earlier retrieval.
    WriteIfChanged(At(cells, row.rateGroup), group.empty() ? "" : group + " ");
    WriteIfChanged(At(cells, row.firstClaimsCost),
                   group.empty() ? "" : ClaimCostText(sums.rates.cost[r][1]));
  }
  // The two counts overlap: a claim of 6000 is counted in both.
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
  // A sum of 1000 becomes 1150 with the 15% added and is shown as a dollar amount, which
  // ReadPotential reads back through MoneyOf.
  auto insured = [](double cost) {
    return shared::FormatDollarAmount(shared::FixedText(InsuredCost(cost), 2));
  };
  WriteIfChanged(At(cells, kShortTermCost), insured(sums.shortTerm));
  WriteIfChanged(At(cells, kLongTermCost), insured(sums.longTerm));
}

}  // namespace

bool RetrievePotentialFigures() {
  GadgetTable& cells = shared::ToolStates[shared::RecordKindPotentialIntervention].gadgets;
  PotentialSums sums;
  if (!ForEachRetrievedIncident(shared::RecordKindPotentialIntervention, 1,
                                [&sums](const StoredRow& row) { AddPotentialIncident(sums, row); }))
    return false;
  WritePotentialFigures(cells, sums);
  // Must come after the figures are written, because it takes its inputs from the cells and not
  // from the sums.
  RecalculatePotentialInterventionRecord();
  ui::ui_set_gadget_hidden(At(cells, kRetrievalStatus), 0);
  return true;
}

}  // namespace analysis
