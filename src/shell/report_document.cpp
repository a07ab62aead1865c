/*
 * Opens a print job, closing it again with a message if it cannot start, and supplies report fonts
 * and the workplace name.
 */
#include "shell/report_document.h"

#include <cmath>

#include "shell/gadget_routines.h"
#include "shell/globals.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace shell {

bool StartReportDocument() {
  if (!ui::print_choose_printer()) return false;
  if (ui::print_start_document("Report") && ui::draw_begin(ui::print_drawing_target())) return true;
  ui::print_end_document();
  ShowUntitledMessage("The report could not be printed: the printer did not start the document.");
  return false;
}

void CreateReportFont(int font, double points, double scale, int flags) {
  // Rounds twice: 10 points at scale 6.25 give 62 (62.5, halves to even), then 82.67, so 83
  // pixels.
  int rounded = static_cast<int>(std::nearbyint(points * scale));
  ui::font_create_pixels(font, "Arial", static_cast<int>(std::nearbyint(rounded * 96.0 / 72.0)),
                         flags);
}

// Recognises the placeholder by its text colour, not its words.
std::string ReportWorkplaceName() {
  if (ui::ui_gadget_color(CompanyNameField, ui::kColourText) == WorkplacePlaceholderColour)
    return "";
  return ui::ui_gadget_text(CompanyNameField);
}

}  // namespace shell
