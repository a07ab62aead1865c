// The shell's process-wide state in one place: the colour palette, layout scales, font roles,
// the gadgets of the frame that every page is built in, navigation state and the modified
// flags. Everything starts zeroed; start-up fills it.
#pragma once

#include <array>
#include <string>

namespace shell {

// ---- Colour palette (red + green * 256 + blue * 65536) ----------------------------------------
constexpr int Rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }
constexpr int RowColourA = Rgb(239, 237, 224);
constexpr int RowColourB = Rgb(235, 236, 237);
constexpr int LightGreyColour = Rgb(200, 200, 200);
constexpr int MidGreyColour = Rgb(150, 150, 150);
constexpr int CalculatedColour = Rgb(194, 211, 220);
constexpr int ResultColour = Rgb(102, 154, 204);
constexpr int SummaryBlueColour = Rgb(50, 100, 155);
constexpr int CalculatedColour2 = Rgb(210, 230, 210);
constexpr int AccentOrangeColour = Rgb(247, 153, 57);
constexpr int TabOrangeColour = Rgb(248, 154, 49);
constexpr int DarkBlueColour = Rgb(0, 52, 171);
constexpr int NavyColour = Rgb(33, 64, 146);
constexpr int RequiredFieldColour = Rgb(255, 255, 200);
constexpr int CompanyNameColour = Rgb(46, 51, 52);
constexpr int HeadingColour = Rgb(85, 85, 85);
constexpr int NumericFieldColour = Rgb(254, 254, 254);
constexpr int LinkBlueColour = Rgb(0, 0, 255);

// ---- Record kinds ----------------------------------------------------------------------------
constexpr int RecordKindIncident = 1;
constexpr int RecordKindBeforeAfter = 2;
constexpr int RecordKindConcurrentGroups = 3;
constexpr int RecordKindPotentialIntervention = 4;
extern std::array<int, 5> ModifiedFlags;  // indexed by record kind, 1-4 used

// ---- Font roles and texts --------------------------------------------------------------------
constexpr int TitleFont = 34;
constexpr int TabFont = 35;
constexpr int RowLabelFont = 17;
inline const std::string LineBreakText = "\r";

// ---- Layout scales, fixed at start-up ---------------------------------------------------------
extern int StartClientWidth, StartClientHeight;
extern double LayoutScaleX, LayoutScaleY, FontScale, BannerScale, ImageScale;
int ScaleX(double designX);  // design units to pixels, nearest, halves to even
int ScaleY(double designY);

// ---- Windows and the frame's gadgets ---------------------------------------------------------
constexpr int MainWindow = 1;
extern int HelpPopupWindow;
constexpr int GadgetZero = 0;
extern int FocusSinkField, MainScrollArea, CanvasContainer, AppFrame, HeaderPanel;
extern int CompanyNameField, PageTitleLabel, TabBar, StepTabSeparator, ContentContainer;
extern int CurrentScreen, FrontPage, HelpPopupPanel, HelpPopupText;

// ---- Navigation state ------------------------------------------------------------------------
extern int CurrentSection, CurrentSubPage, CurrentStep;
extern std::string PreviousPage;
extern int LastVisitedTable[11][11][11];

// Zeroes every piece of state above (start-up begins from zero; a second start-up in the same
// process begins from zero again).
void ResetShellGlobals();

}  // namespace shell
