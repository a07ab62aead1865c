// The controls of the tools' step pages that act at once: the analysis date pickers and their
// order, the occupational-group selector, the Step 2 inputs mirrored into the second column, the
// experience-rating choice, the Step 3 retrieve button and the note panel's "Update" and
// "Dismiss".
#pragma once

namespace app {

// Put the tool's Step 2 and Step 3 date pickers back in order: a later picker never holds an
// earlier date than the one before it. A Step 2 date moved forward moves its Step 3 copy too.
void ClampBeforeAfterDatePickers();
void ClampConcurrentGroupsDatePickers();
void ClampPotentialInterventionDatePickers();

// Runs the action of an analysis step control; returns true when the gadget was one of them.
bool DispatchStepControl(int gadget, int subtype);
// Forgets a date picker left waiting to be put in order (start-up).
void ResetStepControls();

}  // namespace app
