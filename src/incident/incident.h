// The incident cost calculator: its pages, its recalculation and its printed report.
#pragma once

#include <string>

#include "ui/look.h"

namespace incident {

// Builds the whole incident screen once (start panel, eight step pages, step bar) inside the
// current parent, fills IncidentStartPanel and the incident's ToolState (screen, step pages, step
// bar, its buttons, step count label and finish buttons), and starts a new incident.
void BuildIncidentPages();

// Builds the start panel (title, three tiles, descriptions, the two record pop-ups) inside the
// current parent.
void BuildIncidentHomePage();

// Makes one question row in the current parent and records its gadgets in IncidentGadgets.
// y -1 continues at IncidentRowCursor; yOffset is added to the row's top in pixels. The next
// row's top is left in IncidentRowCursor, the row's help icon in shared::LastRowHelpIcon. Its
// fields and help icon are named by `spoken` where given, else by the label.
int AddIncidentRow(int rowKind, int page, int row, const std::string& label, ui::Colour colour,
                   int y, int yOffset, const std::string& spoken = "");

// Recomputes every derived value of the incident on screen from IncidentGadgets and sets the
// page title. Harmless before the pages are built.
void RecalculateIncidentRecord();

// Hands the record store the incident's descriptor (start-up).
void RegisterIncidentRecordTool();
// The confirmation of a save over the incident's pages, in the incident's notice label.
void ShowIncidentNotice(const std::string& text, int width);

// Writes worked incident `index` (0-5; -1 writes no field) over the form after asking to save a
// changed incident; a cancelled prompt changes nothing.
void FillIncidentExample(int index);

}  // namespace incident
