// The step pages of the three analysis tools and their worked examples.
#pragma once

namespace analysis {

// Each builds its tool's screen once inside the current parent (start page, Steps 1 to 8, step
// bar, record pop-ups, Step 7 panels), fills the tool's screen, step-page table, bar entries and
// row of RetrievalWidgets, and starts a new record of the tool.
void BuildBeforeAfterPages();
void BuildConcurrentGroupsPages();
void BuildPotentialInterventionPages();

// Fill the tool's worked example after asking to save a changed record; nothing happens when the
// user cancels.
void FillBeforeAfterExample();
void FillConcurrentGroupsExample();
void FillPotentialInterventionExample();

}  // namespace analysis
