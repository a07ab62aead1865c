// Placeholder until hover highlighting lands; its own code replaces this file.
#include "shell/hover.h"

namespace shell {

HoverRow HoverTable[HoverCapacity + 1];
int HoverCount = 0;
HelpTextEntry HelpTextTable[HelpTextCapacity];
int HelpTextCount = 0;
int HelpIconImages[7] = {};
int LastRowHelpIcon = 0;
int HoveredGadget = 0, PreviousHoveredGadget = 0, HelpPopupShown = 0;

void RegisterHoverGadget(int, int, int, int, int, int) {}
void ApplyHoverState(int, int) {}
void RegisterHelpText(const std::string&, int, int) {}
int HelpIconImageFor(int) {
  return 0;
}
int GetGadgetUnderCursor() {
  return 0;
}
void TrackHover() {}
void ResetHoverTables() {}

}  // namespace shell
