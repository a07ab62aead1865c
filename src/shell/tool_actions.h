// The actions of the tools' own controls: start pages, step buttons, record buttons and the step
// controls.
#pragma once

namespace shell {

// Runs the action of a tool control; returns true when the gadget was one of them.
bool DispatchToolEvent(int gadget, int subtype);

}  // namespace shell
