// The detailed incident report, laid out in printer pixels from the texts the form shows.
#include "incident/incident_report.h"

#include "shell/paragraph_printer.h"
#include "ui/draw.h"

namespace incident {

void PrintIncidentReport() {
  if (!ui::print_choose_printer()) return;
  if (!ui::print_start_document("Report")) return;
  ui::print_end_document();
}

}  // namespace incident
