// Placeholder until the modified-record prompt lands; its own code replaces this file.
#include "shell/modified_prompt.h"

namespace shell {

int ConfirmSaveModifiedRecords(int) {
  return 0;
}

}  // namespace shell
