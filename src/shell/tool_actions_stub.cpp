// Placeholder until the tools' control actions land; their own code replaces this file.
#include "shell/tool_actions.h"

namespace shell {

bool DispatchToolEvent(int, int) {
  return false;
}

}  // namespace shell
