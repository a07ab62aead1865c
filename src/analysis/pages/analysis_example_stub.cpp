// Placeholder until the analyses' worked example lands; its own code replaces this file.
#include "analysis/pages/analysis_pages.h"

namespace analysis {

void FillBeforeAfterExample() {}
void FillConcurrentGroupsExample() {}
void FillPotentialInterventionExample() {}

}  // namespace analysis
