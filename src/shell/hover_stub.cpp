// Placeholder until hover highlighting lands; its own code replaces this file.
#include "shell/hover.h"

namespace shell {

void TrackHover() {}

}  // namespace shell
