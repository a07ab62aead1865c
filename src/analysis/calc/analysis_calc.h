// Recalculation of the three analyses and retrieval of the stored incidents they draw on.
#pragma once

namespace analysis {

// Recompute every derived value of the analysis on screen and set the page title. Harmless before
// the tool's pages are built.
void RecalculateBeforeAfterRecord();
void RecalculateConcurrentGroupsRecord();
void RecalculatePotentialInterventionRecord();

// Sum the stored incidents that match the tool's Step 3 date range and criteria into the
// analysis. The update form (the note panel's "Update") writes the disability differences; the
// retrieve-button form writes the four disability sums separately.
enum RetrievalForm { kRetrieveUpdate = 0, kRetrieveButton = 1 };
void RetrieveBeforeAfterIncidents(RetrievalForm form);
void RetrieveConcurrentGroupsIncidents(RetrievalForm form);
void RetrievePotentialInterventionIncidents(RetrievalForm form);

}  // namespace analysis
