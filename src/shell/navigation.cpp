#include "shell/navigation.h"

namespace shell {

void ShowPage(int, int, int) {}

}  // namespace shell
