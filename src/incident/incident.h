// The incident cost calculator: its pages, its recalculation and its printed report.
#pragma once

namespace incident {

// Builds the whole incident screen once (start panel, eight step pages, step bar) inside the
// current parent, fills IncidentScreen, IncidentStartPanel, IncidentStepPages, the incident
// entries of StepBar, StepBarButtons, StepCountLabel and FinishButtons, and starts a new
// incident.
void BuildIncidentPages();

// Recomputes every derived value of the incident on screen from IncidentGadgets and sets the
// page title. Harmless before the pages are built.
void RecalculateIncidentRecord();

}  // namespace incident
