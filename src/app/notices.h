// Notices: the short confirmation of a save or a deletion, a framed label that opens sideways
// from its centre over the tool's page, holds a second and closes vertically. The window is
// frozen while a notice runs.
#pragma once

#include <string>

namespace app {

// Creates a tool's notice label, hidden, in the current parent (the tool's page builder calls
// this once and keeps the number in its notice label: incident::IncidentNoticeLabel,
// analysis::BeforeAfterNoticeLabel and its twins).
int CreateNoticeLabel();

// Each animates its tool's label with the text and returns once it has closed. Every caller
// passes the width 400; the label always opens to the design width 400.
void ShowIncidentNotice(const std::string& text, int width);
void ShowBeforeAfterNotice(const std::string& text, int width);
void ShowConcurrentGroupsNotice(const std::string& text, int width);
void ShowPotentialInterventionNotice(const std::string& text, int width);
void ShowNotice(int kind, const std::string& text);  // by record kind

// The notice animation on any label.
void AnimateNotice(int label, const std::string& text);

}  // namespace app
