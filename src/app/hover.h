// Hover looks and the help pop-ups of the help icons. The page builders register what they
// build in shared/hover_registry.h; this reads it as the mouse moves.
#pragma once

namespace app {

// 1 while a help pop-up is shown.
extern int HelpPopupShown;

int GetGadgetUnderCursor();

// Called by the event loop on every mouse move: gives the gadget under the cursor its hovered
// look and the previous one its normal look, and opens or closes the help pop-up.
void TrackHover();
// Called by the event loop on every key pressed: Escape closes a shown help pop-up, as it closes
// any pop-up of the desktop, and so do Tab and Return, which move on from the field it explains.
void CloseHelpPopupOnKey(int virtualKey);
// Opens the help of a help icon (a click, Return or Space on it); false when it is none.
bool ShowHelpOfIcon(int icon);
// F1: the help of the focused help icon, or of the question row the focused field answers.
void ShowHelpOfFocus();

// Zeroes the hover state and the registered looks and help texts (every start-up begins from
// zero).
void ResetHoverTables();

}  // namespace app
