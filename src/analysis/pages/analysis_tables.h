// Tables of the analysis step pages that other subsystems address besides the gadget tables.
#pragma once

#include "records/record_format.h"
#include "shared/tools.h"
#include "ui/look.h"

namespace analysis {

// What the pages of each analysis tool keep, indexed by record kind (2-4).
struct AnalysisPageState {
  // While the pages are built: the y at which the tool's next row starts, in the current parent's
  // coordinates, and the background colour of the last row made.
  int rowCursor = 0;
  ui::Colour lastRowColour{0};
  // The experience-rating panels of Step 7: entry 0 the first panel (CER), 1 the second (MRP), 2
  // the panel placed below the first one (potential intervention only).
  int experienceRatingPanels[3] = {};
};
extern AnalysisPageState AnalysisPageStates[shared::KindCount];
// The state of an analysis tool; a Debug build stops on the incident.
AnalysisPageState& PageStateOf(shared::Tool tool);

void ResetAnalysisTables();

// The cells the store's reset walk blanks in a new analysis, and what it shows beyond them
// (new_analysis.cpp).
extern const records::ResetWalk kAnalysisNewWalk;
extern const records::StartText kAnalysisStartTexts[];
extern const int kAnalysisStartTextCount;
void StartAnalysisForm(int kind);

// Hands the record store the three analyses' descriptors (start-up).
void RegisterAnalysisRecordTools();

}  // namespace analysis
