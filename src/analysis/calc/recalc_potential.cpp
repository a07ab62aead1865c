// The potential intervention recalculation: its inputs read from the tool's cells, its arithmetic
// (arithmetic_potential.cpp), and its results written back.
#include <iterator>

#include "analysis/calc/analysis_calc.h"
#include "shared/globals.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

namespace {

using namespace potential;

// Recalculates the potential intervention in three steps: the tool's cells are parsed into a
// PotentialInputs, ComputePotential turns that into a PotentialResults, and the results go back
// into the cells. RecalculatePotentialInterventionRecord runs the steps in that order on the
// gadgets and groups of the tool's entry in shared::ToolStates. The inputs are read in full before
// the first result is written, and ComputePotential is handed just that struct. The summary is
// filled late in the writing because several of its cells copy text from cells written shortly
// before.
PotentialInputs ReadPotential(GadgetTable& cells, GroupTable& groups) {
  PotentialInputs in;
  in.periodStart = shared::DatePickerParts(At(cells, kPeriodStart[kFirstColumn]));
  in.periodEnd = shared::DatePickerParts(At(cells, kPeriodEnd[kFirstColumn]));
  in.labour = ReadLabour(cells, groups);
  // The loop indexes the cell table up to kIncidentTypeCount, so a table whose length drifts from
  // that count stops the build instead of losing a row or being read past its end.
  static_assert(std::size(kIncidentEstimates) == kIncidentTypeCount);
  for (int i = 0; i < kIncidentTypeCount; ++i)
    in.estimates[i] = {MoneyOf(At(cells, kIncidentEstimates[i].estimatedCount)),
                       MoneyOf(At(cells, kIncidentEstimates[i].estimatedAverage))};
  in.existingIncidentCount = NumberOf(At(cells, kIncidentCount[kFirstColumn]));
  in.existingIncidentCost = NumberOf(At(cells, kIncidentCost[kFirstColumn]));
  ReadInterventionCosts(cells, in.interventionCosts);
  in.productivityChangePercent = NumberOf(At(cells, kProductivityChangePercent));
  in.recruitmentTrainingCosts = NumberOf(At(cells, kRecruitmentTrainingCosts[kFirstColumn]));
  in.otherTurnoverCosts = NumberOf(At(cells, kOtherTurnoverCosts[kFirstColumn]));
  in.turnoverSavingsPercent = NumberOf(At(cells, kTurnoverSavingsPercent));
  // This input is the gadget's state, not a number parsed from its text like its neighbours.
  in.experienceRating = ui::ui_gadget_state(At(cells, kExperienceRatingProgram));
  for (int i = 0; i < kRateGroupRows; ++i) {
    RateGroupCells row = RateGroup(i);
    // The three costs are indexed by tool column: index 0 is unused, the cost that was read lands
    // at 1, and column 2 starts at 0 because no cell is read for it.
    in.rateGroups[i] = {{0, MoneyOf(At(cells, row.firstClaimsCost)), 0},
                        NumberOf(At(cells, row.ratingFactor))};
  }
  in.compensationChangePercent = NumberOf(At(cells, kCompensationChangePercent));
  ReadColumns(cells, kClaimsOver500, in.claimsOver500);
  ReadColumns(cells, kClaimsOver5000, in.claimsOver5000);
  in.averagePremium = NumberOf(At(cells, kAveragePremium));
  in.shortTermCost = MoneyOf(At(cells, kShortTermCost));
  in.shortTermReductionPercent = NumberOf(At(cells, kShortTermReductionPercent));
  in.longTermCost = MoneyOf(At(cells, kLongTermCost));
  in.longTermReductionPercent = NumberOf(At(cells, kLongTermReductionPercent));
  return in;
}

// Mixes figures taken from the results with text copied from other cells. The copied cells must
// already hold their new text, so WritePotential calls this after writing them.
void WriteSummary(GadgetTable& cells, const PotentialResults& out) {
  constexpr int existing = kFirstColumn, estimated = kSecondColumn;
  WriteIfChanged(At(cells, kSummaryLabourCosts[existing]),
                 CopiedText(At(cells, kTotalLabourCost[existing])));
  WriteIfChanged(At(cells, kSummaryLabourCosts[estimated]),
                 TwoDecimalText(out.summaryLabourCosts[estimated]));
  WriteIfChanged(At(cells, kWorkHours[existing]),
                 RoundedIntegerText(out.labour.workHours[existing]));
  WriteIfChanged(At(cells, kWorkHours[estimated]),
                 RoundedIntegerText(out.labour.workHours[estimated]));
  // Just the estimated counts are copied here; the existing counts in the summary are written by
  // the retrieval, in WriteTypeFigures.
  for (const IncidentEstimate& type : kIncidentEstimates)
    WriteIfChanged(At(cells, type.summaryCount[estimated]),
                   ui::ui_gadget_text(At(cells, type.estimatedCount)));
  WriteIfChanged(At(cells, kSummaryIncidentCosts[existing]),
                 ui::ui_gadget_text(At(cells, kIncidentCost[existing])));
  // WritePotential has put the estimated incident cost into this source cell by now; called
  // earlier, this would copy the cost of the previous recalculation.
  WriteIfChanged(At(cells, kSummaryIncidentCosts[estimated]),
                 ui::ui_gadget_text(At(cells, kIncidentCost[estimated])));
  // The three change cells named here were also written by WritePotential just before.
  CopyCostsAndChanges(cells, {kCompensationChange, kShortTermChange, kLongTermChange});
}

// Every result into its cell, in the order the steps show them.
void WritePotential(GadgetTable& cells, GroupTable& groups, const PotentialInputs& in,
                    const PotentialResults& out) {
  // Both columns show the same length, since this tool reads a single period, from the first
  // column's date pickers.
  WriteIfChanged(At(cells, kPeriodLength[kFirstColumn]), IntegerText(out.periodDays));
  WriteIfChanged(At(cells, kPeriodLength[kSecondColumn]), IntegerText(out.periodDays));
  // The shown group is the one recorded while reading the inputs, so reading and writing refer to
  // the same group.
  WriteLabour(cells, groups, in.labour.shownGroup, out.labour);
  WriteIfChanged(At(cells, kIncidentCount[kSecondColumn]), IntegerText(out.estimatedIncidentCount));
  WriteIfChanged(At(cells, kIncidentCost[kSecondColumn]),
                 TwoDecimalText(out.estimatedIncidentCost));
  WriteIfChanged(At(cells, kAverageIncidentCost[kSecondColumn]),
                 TwoDecimalText(out.averageIncidentCost[kSecondColumn]));
  WriteIfChanged(At(cells, kAverageIncidentCost[kFirstColumn]),
                 TwoDecimalText(out.averageIncidentCost[kFirstColumn]));
  WriteIfChanged(At(cells, kTotalInterventionCosts), TwoDecimalText(out.interventionCosts));
  WriteIfChanged(At(cells, kProductivityValue), TwoDecimalText(out.productivityValue));
  WriteIfChanged(At(cells, kTurnoverChange), TwoDecimalText(out.turnoverChange));
  // Without a value the cell is left alone and keeps the text it has.
  if (out.existingCompensationCosts)
    WriteIfChanged(At(cells, kExistingCompensationCosts),
                   TwoDecimalText(*out.existingCompensationCosts));
  WriteIfChanged(At(cells, kCompensationChange), TwoDecimalText(out.compensationChange));
  WriteIfChanged(At(cells, kShortTermChange), TwoDecimalText(out.shortTermChange));
  WriteIfChanged(At(cells, kLongTermChange), TwoDecimalText(out.longTermChange));
  WriteSummary(cells, out);
  WriteSummaryReturns(cells, out.returns);
}

}  // namespace

// Works from whatever the cells hold at the time of the call, so a caller that changes inputs, as
// RetrievePotentialFigures does, must write them first.
void RecalculatePotentialInterventionRecord() {
  GadgetTable& cells = shared::ToolStates[shared::RecordKindPotentialIntervention].gadgets;
  PotentialInputs in =
      ReadPotential(cells, shared::ToolStates[shared::RecordKindPotentialIntervention].groups);
  PotentialResults out = ComputePotential(in);
  WritePotential(cells, shared::ToolStates[shared::RecordKindPotentialIntervention].groups, in,
                 out);
  // Step 3 scrolls its two stacked areas through one scroll bar.
  FinishRecalculation(
      cells, shared::ToolStates[shared::RecordKindPotentialIntervention].retrievalWidgets[4]);
}

}  // namespace analysis
