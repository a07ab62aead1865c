// Notices: the short confirmation of a save or a deletion, a framed label that opens sideways
// from its centre over the tool's page, holds a second and closes vertically. The person's input
// waits while a notice runs; the window is still drawn and answers the window system and screen
// readers, which hear the notice as it appears.
#pragma once

#include <string>

namespace shared {

// Creates a tool's notice label, hidden, in the current parent (the tool's page builder calls
// this once and keeps the number in its notice label).
int CreateNoticeLabel();

// Animates the label with the text and returns once it has closed. The label always opens to the
// design width 400.
void AnimateNotice(int label, const std::string& text);

}  // namespace shared
