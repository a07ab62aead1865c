// Placeholder until the analysis tools land; the tools' own code replaces this file.
#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "analysis/reports/analysis_reports.h"
#include "shell/globals.h"
#include "ui/ui.h"

namespace analysis {

// Gives each of the three analysis tools an empty container, created at 0, 0 with size 1 by 1, as
// its screen. The three build functions store the container's id in their tool's screen global, so
// each global is set once its builder has run. Filling examples, recalculating, retrieving and
// printing do nothing here and leave all state as it was.
static int EmptyScreen() {
  int screen = ui::ui_create_container(-1, 0, 0, 1, 1, 0);
  ui::ui_pop_parent();
  return screen;
}

void BuildBeforeAfterPages() {
  shell::BeforeAfterScreen = EmptyScreen();
}
void BuildConcurrentGroupsPages() {
  shell::ConcurrentGroupsScreen = EmptyScreen();
}
void BuildPotentialInterventionPages() {
  shell::PotentialInterventionScreen = EmptyScreen();
}
void FillBeforeAfterExample() {}
void FillConcurrentGroupsExample() {}
void FillPotentialInterventionExample() {}
void RecalculateBeforeAfterRecord() {}
void RecalculateConcurrentGroupsRecord() {}
void RecalculatePotentialInterventionRecord() {}
void RetrieveBeforeAfterIncidents(RetrievalForm) {}
void RetrieveConcurrentGroupsIncidents(RetrievalForm) {}
void RetrievePotentialInterventionIncidents(RetrievalForm) {}
void PrintBeforeAfterReport() {}
void PrintConcurrentGroupsReport() {}
void PrintPotentialInterventionReport() {}

}  // namespace analysis
