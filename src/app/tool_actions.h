// The actions of the tools' own controls: start pages, step buttons, record buttons and the step
// controls.
#pragma once

namespace app {

// Runs the action of a tool control; returns true when the gadget was one of them. Controls it
// does not handle itself go on to DispatchRecordAction.
bool DispatchToolEvent(int gadget, int subtype);

}  // namespace app
