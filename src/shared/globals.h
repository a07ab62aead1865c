// The program's process-wide state in one place: the colour palette, layout scales, font roles,
// the gadgets of the frame that every page is built in, navigation state and the modified
// flags. Everything starts zeroed; start-up fills it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shared/fonts.h"
#include "ui/look.h"

namespace shared {

// ---- Colour palette (red + green * 256 + blue * 65536) ----------------------------------------
constexpr ui::Colour Rgb(int r, int g, int b) {
  return ui::Colour{r + g * 256 + b * 65536};
}
constexpr ui::Colour RowColourA = Rgb(239, 237, 224);
constexpr ui::Colour RowColourB = Rgb(235, 236, 237);
constexpr ui::Colour LightGreyColour = Rgb(200, 200, 200);
constexpr ui::Colour MidGreyColour = Rgb(150, 150, 150);
constexpr ui::Colour CalculatedColour = Rgb(194, 211, 220);
constexpr ui::Colour ResultColour = Rgb(102, 154, 204);
constexpr ui::Colour SummaryBlueColour = Rgb(50, 100, 155);
constexpr ui::Colour CalculatedColour2 = Rgb(210, 230, 210);
constexpr ui::Colour AccentOrangeColour = Rgb(247, 153, 57);
constexpr ui::Colour TabOrangeColour = Rgb(248, 154, 49);
constexpr ui::Colour DarkBlueColour = Rgb(0, 52, 171);
constexpr ui::Colour NavyColour = Rgb(33, 64, 146);
constexpr ui::Colour RequiredFieldColour = Rgb(255, 255, 200);
constexpr ui::Colour CompanyNameColour = Rgb(46, 51, 52);
// The workplace field's text while it shows its placeholder, before a name is entered: a grey
// lighter than a name's that still reads on the white field (4.6:1).
constexpr ui::Colour WorkplacePlaceholderColour = Rgb(117, 117, 117);
constexpr const char* WorkplacePlaceholderText = "Click here to enter your workplace information";
constexpr ui::Colour HeadingColour = Rgb(85, 85, 85);
constexpr ui::Colour NumericFieldColour = Rgb(254, 254, 254);
constexpr ui::Colour LinkBlueColour = Rgb(0, 0, 255);

// ---- Record kinds ----------------------------------------------------------------------------
constexpr int RecordKindIncident = 1;
constexpr int RecordKindBeforeAfter = 2;
constexpr int RecordKindConcurrentGroups = 3;
constexpr int RecordKindPotentialIntervention = 4;
// The number of tools; a table indexed by record kind has KindCount entries and leaves entry 0
// unused. A fifth tool takes the next kind, a row of every such table, and this count.
constexpr int ToolCount = 4;
constexpr int KindCount = ToolCount + 1;
extern std::array<int, KindCount> ModifiedFlags;

// ---- Font roles and texts --------------------------------------------------------------------
constexpr ui::Font TitleFont = FontRockwell13;
constexpr ui::Font TabFont = FontRockwell11;
constexpr ui::Font RowLabelFont = FontArial12Bold;
inline const std::string LineBreakText = "\r";

// ---- Layout scales, fixed at start-up ---------------------------------------------------------
extern int StartClientWidth, StartClientHeight;
extern double LayoutScaleX, LayoutScaleY, BannerScale, ImageScale;
int ScaleX(double designX);  // design units to pixels, nearest, halves to even
int ScaleY(double designY);
int RoundPixels(double value);  // a computed pixel position or size: nearest, halves to even

// ---- Windows and the frame's gadgets ---------------------------------------------------------
constexpr int MainWindow = 1;
extern int HelpPopupWindow;
constexpr int GadgetZero = 0;
extern int FocusSinkField, MainScrollArea, CanvasContainer, AppFrame, HeaderPanel;
extern int CompanyNameField, PageTitleLabel, TabBar, StepTabSeparator, ContentContainer;
extern int CurrentScreen, FrontPage, HelpPopupPanel, HelpPopupText;

// ---- Navigation state ------------------------------------------------------------------------
// The selected tab of each row: the main row's section, the middle row's tab and the step row's
// tab (9 a tool's start page, 8 to 1 its Steps 1 to 8; see TabOfStep).
extern int CurrentSection, CurrentSubPage, CurrentStepRowTab;
extern std::string PreviousPage;
extern int LastVisitedTable[11][11][11];

// ---- Pictures the program carries, by image number ---------------------------------------------
constexpr int ImageBlank = 0;
constexpr int ImageHomePicture = 13;
constexpr int ImageNextStep = 14, ImageNextStepHover = 15, ImageNextStepFocus = 50;
constexpr int ImagePreviousStep = 16, ImagePreviousStepHover = 17;
constexpr int ImageSaveCurrent = 25, ImageSaveCurrentHover = 26;
constexpr int ImageSaveAsNew = 27, ImageSaveAsNewHover = 28;
constexpr int ImagePrint = 29, ImagePrintHover = 30;
constexpr int ImageDelete = 32, ImageDeleteHover = 33;
constexpr int ImageReturn = 36, ImageReturnHover = 37;
constexpr int ImageHelpIconFirst = 40;  // 40-45 and 47, one per row colour
constexpr int ImageHelpIconHover = 51;
constexpr int ImageRetrieve = 48, ImageRetrieveHover = 49;
constexpr int ImageBanner = 52;

// ---- Gadget tables of the tools (gadget numbers; 0 addresses GadgetZero) ----------------------
extern int IncidentGadgets[11][31][11];  // page, row, part
// Each analysis's table (page, row, column, part) and its occupational groups (group, column 0
// first or 1 second, field) are part of its ToolState.
using AnalysisGadgetTable = int[11][41][3][11];
using AnalysisGroupTable = std::string[11][3][11];
// The gadget table of analysis `kind`; any other kind gives the before and after tool's.
AnalysisGadgetTable& AnalysisGadgetsOf(int kind);
// The gadget of one cell of a tool's table. A Debug build stops on coordinates outside the
// table, naming the table and the coordinates; a Release build reads them as no gadget and
// keeps nothing written there.
int& IncidentCell(int page, int row, int part);
int& AnalysisCell(AnalysisGadgetTable& table, int page, int row, int column, int part);

// ---- The screens of the tools, built on their first visit (see ToolState) ---------------------
extern int IncidentStartPanel;
// The entries of a tool's bottom-bar buttons (ToolState::stepBarButtons).
constexpr int StepButtonNext = 1, StepButtonPrevious = 2, StepButtonSaveAsNew = 3,
              StepButtonSaveCurrent = 4, StepButtonPrint = 5, StepButtonDelete = 6;

// ---- The state of each tool, indexed by record kind --------------------------------------------
// What the tool's page builders make and fill: its tables, screen and pages, and the gadgets the
// frame and the application act on. The frame table (shared/tools.h) points into it.
struct ToolState {
  // The analyses' gadget table and group table.
  AnalysisGadgetTable gadgets = {};
  AnalysisGroupTable groups;
  // The tool's screen and its pages. Incident: entries 0-7 of stepPages are Steps 1-8. Analyses:
  // entry = step-tab index (9 start, 8-1 Steps 1-8).
  int screen = 0;
  int stepPages[11] = {};
  // The bottom bar of the step pages.
  int stepBar = 0, stepCountLabel = 0;
  int stepBarButtons[7] = {};  // [StepButton...]
  int finishButtons[4] = {};   // [1-3]
  // The start page (see shared/start_pages.h).
  int homeTiles[4] = {};     // [TileNew..TileExample]
  int recordPopups[5] = {};  // [PopupPast..PopupExampleClose]
  int savedRecordList = 0, exampleList = 0, startPageInfoPanel = 0;
  // The analyses' retrieval: 0 retrieval panel, 1 note panel, 2 "Update", 3 "Dismiss", 4 the
  // scroll area of Step 3.
  int retrievalWidgets[5] = {};
  // The hidden label of the tool's notices, which confirm a save or a deletion.
  int noticeLabel = 0;
};
extern ToolState ToolStates[KindCount];

// ---- Menu and guide pages ----------------------------------------------------------------------
extern int OwnAnalysisOptionsScreen, AboutMenuScreen, UnderstandingScreen, ExamplesScreen,
    GlossaryScreen;
extern int HomeSectionTiles[31];     // 1 about, 2 incident calculator, 3 own analysis
extern int AnalysisOptionTiles[11];  // 1 before and after, 2 concurrent groups, 3 potential
extern int AnalysisOptionImages[2];  // the third option tile's drawn images: normal, hovered
extern int AboutMenuTiles[11];       // 1 understanding, 2 examples, 3 glossary
extern int UnderstandingTopicLists[11];
extern int UnderstandingReturnButton, GlossaryTermList, ExamplesNavList;
extern double UnderstandingTopicPosition;
extern int GlossaryTermSelection, ClickFlag;
// Link labels that open the Understanding guide at a topic and offer a way back.
struct GuideLink {
  int gadget = 0;
  double position = 0;  // contents list + row / 10
  int returnSection = 0;
};
extern std::vector<GuideLink> GuideLinks;
void AddGuideLink(int gadget, double position, int returnSection);

// ---- Tab rows ----------------------------------------------------------------------------------
// Entry 1 is the rightmost tab; each tab is a picture showing an image drawn with its caption.
struct TabRow {
  int gadgets[11] = {};
  int images[11] = {};
  std::string captions[11];
};
extern TabRow MainTabs, MiddleTabs, StepTabs;

// ---- Event loop state --------------------------------------------------------------------------
extern int LastFocusedField;
extern std::string PageCode;

// Zeroes every piece of state above (start-up begins from zero; a second start-up in the same
// process begins from zero again).
void ResetProgramState();

}  // namespace shared
