// Placeholder until the analysis calculations land; their own code replaces this file.
#include "analysis/calc/analysis_calc.h"

namespace analysis {

void RecalculateBeforeAfterRecord() {}
void RecalculateConcurrentGroupsRecord() {}
void RecalculatePotentialInterventionRecord() {}
void RetrieveBeforeAfterIncidents(RetrievalForm) {}
void RetrieveConcurrentGroupsIncidents(RetrievalForm) {}
void RetrievePotentialInterventionIncidents(RetrievalForm) {}

}  // namespace analysis
