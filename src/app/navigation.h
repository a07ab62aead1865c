// Changing the page shown in the frame's page area.
#pragma once

namespace app {

// Selects the given tabs (-1 keeps a row's selection), then shows the page that the three tab
// rows select, building its screen on the first visit. Showing the page already shown does
// nothing.
void ShowPage(int section, int subPage, int stepTab);

// Puts the focus on the first control of the page on screen: its first field, else its first
// tile, link or help icon, never the tabs, the workplace name or the bottom bar before these.
void FocusFirstControl();

// Puts the focus where the page on screen puts it as it opens, without opening it again: a tab
// of the page already shown is chosen.
void FocusPageShown();

}  // namespace app
