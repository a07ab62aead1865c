// Turns every gadget event of the main window into exactly one action.
#pragma once

namespace app {

// Runs the action of the current event's source gadget (LastEventGadget) for the given subtype;
// a gadget that matches nothing is ignored.
void DispatchGadgetEvent(int gadget, int subtype);

}  // namespace app
