/*
 * Holds the state that the program's parts share, largely gadget numbers with 0 for none, together
 * with the routines that scale layout sizes and reach into the gadget tables. IncidentCell and
 * AnalysisCell check every index before they hand out a reference, so callers can read and write
 * through them. ResetProgramState puts the variables defined here back to their initial values; a
 * new one has to be added there as well.
 */
#include "shared/globals.h"

#include <cmath>
#include <cstring>
#include <string>

#include "shared/tools.h"
#include "ui/checks.h"

namespace shared {

// Indexed by record kind. Type-ahead sets an entry itself when it writes a completed name.
std::array<int, KindCount> ModifiedFlags{};
int StartClientWidth = 0, StartClientHeight = 0;
double LayoutScaleX = 1.0, LayoutScaleY = 1.0, BannerScale = 1.0, ImageScale = 1.0;
int HelpPopupWindow = 0;
int FocusSinkField = 0, MainScrollArea = 0, CanvasContainer = 0, AppFrame = 0, HeaderPanel = 0;
int CompanyNameField = 0, PageTitleLabel = 0, TabBar = 0, StepTabSeparator = 0,
    ContentContainer = 0;
int CurrentScreen = 0, FrontPage = 0, HelpPopupPanel = 0, HelpPopupText = 0;
int CurrentSection = 0, CurrentSubPage = 0, CurrentStepRowTab = 0;
std::string PreviousPage;
int LastVisitedTable[11][11][11] = {};

// Indexed by page, row and part, so the last valid cell is [10][30][10]. IncidentCell repeats
// these sizes, and they have to change together.
int IncidentGadgets[11][31][11] = {};
int IncidentStartPanel = 0;
ToolState ToolStates[KindCount];
int OwnAnalysisOptionsScreen = 0, AboutMenuScreen = 0, UnderstandingScreen = 0, ExamplesScreen = 0,
    GlossaryScreen = 0;
int HomeSectionTiles[31] = {};
int AnalysisOptionTiles[11] = {};
int AnalysisOptionImages[2] = {};
int AboutMenuTiles[11] = {};
int UnderstandingTopicLists[11] = {};
int UnderstandingReturnButton = 0, GlossaryTermList = 0, ExamplesNavList = 0;
double UnderstandingTopicPosition = 0;
int GlossaryTermSelection = 0, ClickFlag = 0;
std::vector<GuideLink> GuideLinks;
TabRow MainTabs, MiddleTabs, StepTabs;
int LastFocusedField = 0;
std::string PageCode;

void AddGuideLink(int gadget, double position, int returnSection) {
  GuideLinks.push_back({gadget, position, returnSection});
}

// std::nearbyint rounds halves to even in the default rounding mode.
int ScaleX(double designX) {
  return RoundPixels(designX * LayoutScaleX);
}
int ScaleY(double designY) {
  return RoundPixels(designY * LayoutScaleY);
}

// At a scale of 1.25 a design size of 10 gives 12.5 and becomes 12, while 14 gives 17.5 and
// becomes 18. The value must fit an int.
int RoundPixels(double value) {
  return static_cast<int>(std::nearbyint(value));
}

namespace {

const ToolFrame& AnalysisFrameOf(int kind) {
  // IsToolKind comes first so that ToolOfKind is never asked about a number that is no tool kind.
  // Such numbers, and tools that are no analysis, fall back to the BeforeAfter frame.
  bool analysis = IsToolKind(kind) && IsAnalysis(ToolOfKind(kind));
  return FrameOf(analysis ? ToolOfKind(kind) : Tool::BeforeAfter);
}

}  // namespace

// Returns the live table, not a copy, so writing through the reference changes the tool's own
// gadget numbers.
AnalysisGadgetTable& AnalysisGadgetsOf(int kind) {
  return *AnalysisFrameOf(kind).gadgets;
}

namespace {

// Where a Release build reads and writes a cell outside its table: it reads as no gadget.
int& SpareCell() {
  static int spare;
  // Cleared on each call, so a number written through an earlier stray reference does not come
  // back: after 57 is stored in a cell of page 11, the next stray read still gives 0. All stray
  // references share this one cell.
  spare = 0;
  return spare;
}

// Tells the tables apart by address, not by content. Only the text of a UI_CHECK uses it, hence
// the attribute for builds where the check leaves that text out.
[[maybe_unused]] const char* AnalysisTableName(const AnalysisGadgetTable& table) {
  if (&table == &ToolStates[RecordKindConcurrentGroups].gadgets) return "ConcurrentGroupsGadgets";
  if (&table == &ToolStates[RecordKindPotentialIntervention].gadgets)
    return "PotentialInterventionGadgets";
  return "BeforeAfterGadgets";
}

bool Within(int index, int size) {
  return index >= 0 && index < size;
}

}  // namespace

int& IncidentCell(int page, int row, int part) {
  // Worked out apart from the check because the return below needs it too, to choose between the
  // real cell and the spare one.
  bool inside = Within(page, 11) && Within(row, 31) && Within(part, 11);
  UI_CHECK(inside, "cell [" + std::to_string(page) + "][" + std::to_string(row) + "][" +
                       std::to_string(part) + "] lies outside IncidentGadgets[11][31][11]");
  return inside ? IncidentGadgets[page][row][part] : SpareCell();
}

int& AnalysisCell(AnalysisGadgetTable& table, int page, int row, int column, int part) {
  // The same guard with a fourth index: columns run from 0 to 2 and rows from 0 to 40.
  bool inside = Within(page, 11) && Within(row, 41) && Within(column, 3) && Within(part, 11);
  UI_CHECK(inside, "cell [" + std::to_string(page) + "][" + std::to_string(row) + "][" +
                       std::to_string(column) + "][" + std::to_string(part) + "] lies outside " +
                       AnalysisTableName(table) + "[11][41][3][11]");
  return inside ? table[page][row][column][part] : SpareCell();
}

// Forgets the gadget numbers without destroying any gadget.
void ResetProgramState() {
  ModifiedFlags.fill(0);
  StartClientWidth = StartClientHeight = 0;
  LayoutScaleX = LayoutScaleY = BannerScale = ImageScale = 1.0;
  HelpPopupWindow = 0;
  FocusSinkField = MainScrollArea = CanvasContainer = AppFrame = HeaderPanel = 0;
  CompanyNameField = PageTitleLabel = TabBar = StepTabSeparator = ContentContainer = 0;
  CurrentScreen = FrontPage = HelpPopupPanel = HelpPopupText = 0;
  CurrentSection = CurrentSubPage = CurrentStepRowTab = 0;
  PreviousPage.clear();
  std::memset(LastVisitedTable, 0, sizeof LastVisitedTable);
  std::memset(IncidentGadgets, 0, sizeof IncidentGadgets);
  IncidentStartPanel = 0;
  // Assigned from a fresh ToolState instead of being zeroed by memset like the int arrays, so that
  // the type's own initial values apply.
  for (ToolState& state : ToolStates) state = ToolState{};
  OwnAnalysisOptionsScreen = AboutMenuScreen = UnderstandingScreen = 0;
  ExamplesScreen = GlossaryScreen = 0;
  std::memset(HomeSectionTiles, 0, sizeof HomeSectionTiles);
  std::memset(AnalysisOptionTiles, 0, sizeof AnalysisOptionTiles);
  std::memset(AnalysisOptionImages, 0, sizeof AnalysisOptionImages);
  std::memset(AboutMenuTiles, 0, sizeof AboutMenuTiles);
  std::memset(UnderstandingTopicLists, 0, sizeof UnderstandingTopicLists);
  UnderstandingReturnButton = GlossaryTermList = ExamplesNavList = 0;
  UnderstandingTopicPosition = 0;
  GlossaryTermSelection = ClickFlag = 0;
  GuideLinks.clear();
  MainTabs = MiddleTabs = StepTabs = TabRow{};
  LastFocusedField = 0;
  PageCode.clear();
}

}  // namespace shared
