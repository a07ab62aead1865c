// The start of every printed report: the print dialog, the document and its fonts.
#pragma once

#include <string>

namespace shell {

// Asks for a printer in the print dialog, starts a document named "Report" and begins drawing
// on its first page. False when the user cancelled (nothing started, nothing shown) or when the
// printer would not start the document, which is then reported in a message box.
bool StartReportDocument();

// Makes report font number `font` of "Arial" at round(points x scale) points, where scale is
// the printer's dots per inch / 96. The font is made as the pixel height those points have on a
// 96 dpi screen, so the printed size never depends on the screen in use.
void CreateReportFont(int font, double points, double scale, int flags);

// The workplace name as a report's header prints it: the empty text while the workplace field
// still shows its placeholder, which is a prompt on screen and no name.
std::string ReportWorkplaceName();

}  // namespace shell
