// Placeholder until the incident tool lands; the tool's own code replaces this file.
#include "incident/incident.h"
#include "shell/globals.h"
#include "ui/ui.h"

namespace incident {

void BuildIncidentPages() {
  shell::IncidentScreen = ui::ui_create_container(-1, 0, 0, 1, 1, 0);
  ui::ui_pop_parent();
}
void BuildIncidentHomePage() {}
int AddIncidentRow(int, int, int, const std::string&, int, int, int) {
  return 0;
}
void RecalculateIncidentRecord() {}
void FillIncidentExample(int) {}

}  // namespace incident
