// The controls of the tools' step pages that act at once: the analysis date pickers and their
// order, the occupational-group selector, the Step 2 inputs mirrored into the second column, the
// experience-rating choice, the Step 3 retrieve button and the note panel's "Update" and
// "Dismiss".
#pragma once

namespace app {

// Runs the action of an analysis step control; returns true when the gadget was one of them.
bool DispatchStepControl(int gadget, int subtype);
// Forgets a date picker left waiting to be put in order (start-up).
void ResetStepControls();

}  // namespace app
