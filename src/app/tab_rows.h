// The three rows of tabs above the page area: sections, sub-pages and steps.
#pragma once

#include "shared/tools.h"

namespace app {

// Build the main row in HeaderPanel (once, from the main window's builder).
void BuildMainTabs();
// Create the nine blank middle and step tab pictures in TabBar (once).
void CreateTabBarTabs();

// Selecting the tab already selected does nothing. Indexes count from the right end of a row.
void SelectMainTab(int index);
void SelectMiddleTab(int index);
void SelectStepTab(int index);
// Selects a tab of the tool's own row: the incident's middle row, an analysis's step row.
void SelectToolTab(shared::Tool tool, int index);
void BuildMiddleTabs(int section);
void BuildStepTabs(int subPage);

// Hover looks of a tab's caption; nothing happens for the selected tab of a row.
void HighlightMainTab(int index);
void HighlightMiddleTab(int index);
void HighlightStepTab(int index);
void RestoreMainTab(int index);
void RestoreMiddleTab(int index);
void RestoreStepTab(int index);

}  // namespace app
