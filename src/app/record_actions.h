// The record buttons of the tools: open by number, save, save as new, delete, finish, print.
#pragma once

namespace app {

// Runs the record action of a tool control; returns true when the gadget was one of them.
bool DispatchRecordAction(int gadget, int subtype);

}  // namespace app
