// Placeholder until the analysis step pages land; their own code replaces this file.
#include "analysis/pages/analysis_pages.h"
#include "shell/globals.h"
#include "ui/ui.h"

namespace analysis {

static int EmptyScreen() {
  int screen = ui::ui_create_container(-1, 0, 0, 1, 1, 0);
  ui::ui_pop_parent();
  return screen;
}

void BuildBeforeAfterPages() { shell::BeforeAfterScreen = EmptyScreen(); }
void BuildConcurrentGroupsPages() { shell::ConcurrentGroupsScreen = EmptyScreen(); }
void BuildPotentialInterventionPages() { shell::PotentialInterventionScreen = EmptyScreen(); }

}  // namespace analysis
