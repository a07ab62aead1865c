// Tables of the analysis step pages that other subsystems address besides the gadget tables.
#pragma once

#include "records/record_format.h"

namespace analysis {

// The experience-rating panels of Step 7 of each analysis tool, indexed by record kind (2-4):
// entry 0 the first panel (CER), 1 the second (MRP), 2 the panel placed below the first one
// (potential intervention only).
extern int ExperienceRatingPanels[5][3];

// The hidden notice labels of the analysis tools (CreateNoticeLabel makes them).
extern int BeforeAfterNoticeLabel, ConcurrentGroupsNoticeLabel, PotentialInterventionNoticeLabel;

void ResetAnalysisTables();

// What a blank new analysis shows beyond the store's reset walk (new_analysis.cpp).
extern const records::StartText kAnalysisStartTexts[];
extern const int kAnalysisStartTextCount;
void StartBeforeAfterForm();
void StartConcurrentGroupsForm();
void StartPotentialInterventionForm();

// Hands the record store the three analyses' descriptors (start-up).
void RegisterAnalysisRecordTools();

}  // namespace analysis
