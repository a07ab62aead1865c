// The main window: layout scales, the font table, the frame around the pages and the front page.
#pragma once

#include <string>

#include "ui/look.h"

namespace app {

// The product name and version that the window title carries.
inline const std::string WindowTitle =
    "Tarnwick: Workplace Health and Safety Cost-Benefit Edition - Version 1.21 - made by the "
    "Tarnwick project";

// The scales for a client area measured at start-up on a screen of the given dots per inch.
struct LayoutScales {
  double x = 1, y = 1, font = 1, banner = 1, image = 1;
};
LayoutScales ComputeLayoutScales(int clientWidth, int clientHeight, int dpi);

// Point sizes the font table loads for a design size under a font scale.
int ScaledPointSize(int designPoints, double fontScale);
int DefaultFontPointSize(double fontScale);  // font 99

// Builds everything around the pages (see globals.h). False when the program cannot go on: the
// window could not be opened, or the data file cannot be used (the user has been told).
bool BuildMainWindow();
void LoadFontTable();
void LoadScaledFont(ui::Font font, const std::string& face, int designPoints, int flags);
void ScaleInterfaceImages();
// Refits the scroll area to the window and centres the canvas when there is room.
void LayoutMainWindow();
// Whether the window stands maximised at a size other than the one the pages are laid out for:
// the window manager's maximise came after start-up had measured the window.
bool MaximisedSizeArrived();

}  // namespace app
