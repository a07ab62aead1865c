// The printed detailed report of the incident on screen.
#pragma once

namespace incident {

// Asks for a printer in the print dialog and prints the incident shown on screen as one
// document named "Report", in eight sections that follow the tool's eight steps. Reads only what
// the form shows; changes nothing. Cancel in the dialog prints nothing; a document the printer
// will not start is reported in a message box.
void PrintIncidentReport();

}  // namespace incident
