// Placeholder until the record actions land; their own code replaces this file.
#include "shell/record_actions.h"

namespace shell {

bool DispatchRecordAction(int, int) { return false; }

}  // namespace shell
