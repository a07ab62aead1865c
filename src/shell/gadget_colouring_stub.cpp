// Placeholder until gadget colouring lands; its own code replaces this file.
#include "shell/gadget_colouring.h"

namespace shell {

void InitGadgetColouring() {}
void ShutDownGadgetColouring() {}

}  // namespace shell
