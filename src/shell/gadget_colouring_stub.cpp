// Placeholder until gadget colouring lands; its own code replaces this file.
#include "shell/gadget_colouring.h"

namespace shell {

void InitGadgetColouring() {}
void ShutDownGadgetColouring() {}
void ColourGadget(int, int, int) {}
void ColourOptionGadget(int, int, int) {}
int ApplyGadgetColours(int, int, int, int, int) {
  return 0;
}
bool GadgetColourRecord(int, GadgetColours*) {
  return false;
}

}  // namespace shell
