// The printed detailed reports of the three analyses.
#pragma once

namespace analysis {

// Each opens the print dialog (Cancel prints nothing) and prints the analysis on screen.
void PrintBeforeAfterReport();
void PrintConcurrentGroupsReport();
void PrintPotentialInterventionReport();

}  // namespace analysis
