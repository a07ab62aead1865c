/*
 * Gives the tab functions empty bodies, so ShowPage's calls to them leave CurrentSection,
 * CurrentSubPage and CurrentStep as they were.
 */
#include "shell/tab_rows.h"

namespace shell {

void BuildMainTabs() {}
void CreateTabBarTabs() {}
void SelectMainTab(int) {}
void SelectMiddleTab(int) {}
void SelectStepTab(int) {}
void BuildMiddleTabs(int) {}
void BuildStepTabs(int) {}
void HighlightMainTab(int) {}
void HighlightMiddleTab(int) {}
void HighlightStepTab(int) {}
void RestoreMainTab(int) {}
void RestoreMiddleTab(int) {}
void RestoreStepTab(int) {}

}  // namespace shell
