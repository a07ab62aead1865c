/*
 * Holds the shell's layout factors, gadget numbers and page position, and turns design units into
 * pixels. ResetShellGlobals gives each variable the value it is defined with here, so a new
 * variable needs a line there too.
 */
#include "shell/globals.h"

#include <cmath>
#include <cstring>

namespace shell {

std::array<int, 5> ModifiedFlags{};
int StartClientWidth = 0, StartClientHeight = 0;
double LayoutScaleX = 1.0, LayoutScaleY = 1.0, FontScale = 1.0, BannerScale = 1.0, ImageScale = 1.0;
int HelpPopupWindow = 0;
int FocusSinkField = 0, MainScrollArea = 0, CanvasContainer = 0, AppFrame = 0, HeaderPanel = 0;
int CompanyNameField = 0, PageTitleLabel = 0, TabBar = 0, StepTabSeparator = 0,
    ContentContainer = 0;
int CurrentScreen = 0, FrontPage = 0, HelpPopupPanel = 0, HelpPopupText = 0;
int CurrentSection = 0, CurrentSubPage = 0, CurrentStep = 0;
std::string PreviousPage;
int LastVisitedTable[11][11][11] = {};

// std::nearbyint rounds halves to even in the default rounding mode.
int ScaleX(double designX) { return static_cast<int>(std::nearbyint(designX * LayoutScaleX)); }
// At a factor of 1.5, 3 becomes 4.5 and so 4, while 5 becomes 7.5 and so 8.
int ScaleY(double designY) { return static_cast<int>(std::nearbyint(designY * LayoutScaleY)); }

void ResetShellGlobals() {
  ModifiedFlags.fill(0);
  StartClientWidth = StartClientHeight = 0;
  // The factors return to 1.0, since a factor of 0 would shrink every scaled size to nothing.
  LayoutScaleX = LayoutScaleY = FontScale = BannerScale = ImageScale = 1.0;
  HelpPopupWindow = 0;
  FocusSinkField = MainScrollArea = CanvasContainer = AppFrame = HeaderPanel = 0;
  CompanyNameField = PageTitleLabel = TabBar = StepTabSeparator = ContentContainer = 0;
  CurrentScreen = FrontPage = HelpPopupPanel = HelpPopupText = 0;
  CurrentSection = CurrentSubPage = CurrentStep = 0;
  PreviousPage.clear();
  std::memset(LastVisitedTable, 0, sizeof LastVisitedTable);
}

}  // namespace shell
