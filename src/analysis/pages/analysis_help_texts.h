// Help texts of the analysis step pages, numbered as the step-page tables refer to them.
#pragma once

namespace analysis {

extern const char* const DescriptionHelp[33];
extern const char* const IncidentsHelp[28];
extern const char* const TurnoverHelp[8];    // by letter: [0] is A
extern const char* const InsuranceHelp[10];  // by letter: [0] is A
extern const char* const SummaryHelp[24];    // by letter: [0] is A

}  // namespace analysis
