// Pieces shared by the screens and the step pages of the three analysis tools.
#pragma once

#include <string>

#include "analysis/pages/analysis_rows.h"

namespace analysis {

// The tool's screen container, step-page table and notice label.
int& ScreenOf(shared::Tool tool);
int* StepPagesOf(shared::Tool tool);

// Builds the shells of Steps 1 to 8 of the tool and their rows inside the screen container.
void BuildAnalysisStepPages(shared::Tool tool);

}  // namespace analysis
