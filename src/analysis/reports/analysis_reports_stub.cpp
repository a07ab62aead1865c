// Placeholder until the analysis reports land; their own code replaces this file.
#include "analysis/reports/analysis_reports.h"

namespace analysis {

void PrintBeforeAfterReport() {}
void PrintConcurrentGroupsReport() {}
void PrintPotentialInterventionReport() {}

}  // namespace analysis
