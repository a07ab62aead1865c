// The step pages of the three analysis tools and their worked examples.
#pragma once

namespace analysis {

// Each builds its tool's screen once inside the current parent (start page, Steps 1 to 8, step
// bar, record pop-ups, Step 7 panels), fills the tool's screen, step-page table, bar entries and
// retrieval widgets in its ToolState, and starts a new record of the tool.
void BuildBeforeAfterPages();
void BuildConcurrentGroupsPages();
void BuildPotentialInterventionPages();

// Fill the tool's worked example after asking to save a changed record; nothing happens when the
// user cancels.
void FillBeforeAfterExample();
void FillConcurrentGroupsExample();
void FillPotentialInterventionExample();

// Sum the stored incidents that match the tool's Step 3 date range and criteria into the
// analysis. The button form only retrieves; the update form (the note panel's "Update") also
// hides the note, unlocks and scrolls Step 3, flashes "* INCIDENT DATA UPDATED *" and marks the
// record modified. Both write the same figures.
enum RetrievalForm { kRetrieveUpdate = 0, kRetrieveButton = 1 };
void RetrieveBeforeAfterIncidents(RetrievalForm form);
void RetrieveConcurrentGroupsIncidents(RetrievalForm form);
void RetrievePotentialInterventionIncidents(RetrievalForm form);

}  // namespace analysis
