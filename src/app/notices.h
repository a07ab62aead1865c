// The notice of a save or a deletion over the page of the tool it concerns.
#pragma once

#include <string>

namespace app {

// Animates the notice label of the tool of a record kind with the text.
void ShowNotice(int kind, const std::string& text);

}  // namespace app
