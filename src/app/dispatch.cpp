#include "app/dispatch.h"

#include <cassert>
#include <string>
#include <vector>

#include "app/guide_pages.h"
#include "app/hover.h"
#include "app/navigation.h"
#include "app/tab_rows.h"
#include "app/tool_actions.h"
#include "shared/globals.h"
#include "shared/tools.h"
#include "ui/ui.h"

namespace app {

namespace {

int IndexIn(const int* table, int first, int last, int gadget) {
  for (int i = first; i <= last; ++i)
    if (table[i] == gadget && gadget != 0) return i;
  return 0;
}

void ShowFrame(bool frame) {
  ui::ui_set_gadget_hidden(shared::AppFrame, frame ? 0 : 1);
  ui::ui_set_gadget_hidden(shared::FrontPage, frame ? 1 : 0);
}

// The frame's own controls, the same on every page: the tabs and the workplace name.
bool IsFrameControl(int gadget) {
  return gadget == shared::CompanyNameField || IndexIn(shared::MainTabs.gadgets, 1, 4, gadget) ||
         IndexIn(shared::MiddleTabs.gadgets, 1, 9, gadget) ||
         IndexIn(shared::StepTabs.gadgets, 1, 9, gadget);
}

// The bottom bar of a tool's steps: its picture buttons and the finish buttons beside it.
bool IsBottomBarControl(int gadget) {
  for (shared::Tool tool : shared::AllTools) {
    const shared::ToolState& state = shared::ToolStates[shared::KindOf(tool)];
    if ((state.stepBar != 0 && ui::ui_gadget_parent(gadget) == state.stepBar) ||
        IndexIn(state.finishButtons, 1, 3, gadget))
      return true;
  }
  return false;
}

enum PassResult { kPassFound, kPassCameRound, kPassLeft };

// Goes by a control of the frame as a Tab step passes it on the way to the page. The workplace
// name is no field of the page: giving it the focus would have a screen reader read it out and
// leave its caret moved, so it is only scrolled into view as its focus would scroll it.
void GoBy(int gadget) {
  if (gadget == shared::CompanyNameField)
    ui::ui_scroll_into_view(gadget);
  else
    ui::ui_tab_focus_to(gadget, 0, 1);
}

// Walks Tab by Tab from `at` to the page's first control, until the walk comes round to the sink
// or to where it began, or leaves the main window; `at` ends where the walk stopped. The focus
// stays where it is: the frame's controls on the way are only gone by, so that the focus moves
// once, to where the walk ends, and a person hears and sees just that control. The bottom bar
// comes after the page it serves: it is skipped, the first of its controls kept in `bar`.
PassResult WalkToFirstPageControl(int& at, int& bar) {
  std::vector<int> stops = ui::ui_tab_stops_after(at, 0);
  if (stops.empty()) stops.push_back(at);  // nothing takes the focus: the walk stays where it is
  for (int stop : stops) {
    bool moved = stop != at;
    at = stop;
    if (at < 0 || ui::ui_gadget_window(at) != shared::MainWindow) return kPassLeft;
    if (at == shared::FocusSinkField) return kPassCameRound;
    if (IsBottomBarControl(at)) {
      if (!bar) bar = at;
      continue;
    }
    if (ui::ui_gadget_type_code(at) != ui::kTypeScrollArea && !IsFrameControl(at))
      return kPassFound;
    if (moved) GoBy(at);
  }
  at = stops.front();  // round to where the walk began
  return kPassCameRound;
}

// The zero-size sink passes the focus on to the page's first field; a page without fields gives
// it to its first tile, link or help icon, and only a page of nothing else to its bottom bar, so
// that the focus always rests on something the person sees. The focus moves within the program's
// pass, so the sink's leaving is no person's leaving a field.
void PassFocusOn() {
  int at = ui::ui_focused_gadget(), bar = 0;
  ui::ui_begin_focus_pass();
  PassResult found = WalkToFirstPageControl(at, bar);
  ui::ui_end_focus_pass();
  if (found == kPassCameRound) found = WalkToFirstPageControl(at, bar);
  if (found == kPassCameRound && bar) at = bar;
  ui::ui_begin_focus_pass();
  if (at >= 0 && ui::ui_focused_gadget() != at) ui::ui_tab_focus_to(at, 0, 0);
  ui::ui_end_focus_pass();
}

// The focus has reached a control of the page on screen already: a page shown while the front
// page hid the frame was given its first control before the sink's own event came.
bool FocusRestsOnPage() {
  int focused = ui::ui_focused_gadget();
  return focused > 0 && focused != shared::FocusSinkField && ui::ui_gadget_visible(focused) &&
         ui::ui_gadget_type_code(focused) != ui::kTypeScrollArea && !IsFrameControl(focused) &&
         !IsBottomBarControl(focused);
}

// A page shown while the front page hid the frame: the focus may have gone with the tile that
// opened it, or to the window's scroll area with the click on it.
void KeepFocusOnPage() {
  if (!FocusRestsOnPage()) PassFocusOn();
}

// A tab of the page on screen opens nothing new, yet its click has taken the focus off the page.
void ShowPageOfTabs() {
  std::string shown = shared::PreviousPage;
  ShowPage(-1, -1, -1);
  if (shared::PreviousPage == shown) FocusPageShown();
}

bool DispatchTabs(int gadget) {
  if (int i = IndexIn(shared::MainTabs.gadgets, 1, 4, gadget)) {
    if (i == shared::SectionHome) {
      ShowFrame(false);
      SelectMainTab(shared::SectionHome);
      FocusFirstControl();
    } else {
      SelectMainTab(i);
      ShowPageOfTabs();
    }
    return true;
  }
  if (int i = IndexIn(shared::MiddleTabs.gadgets, 1, 9, gadget)) {
    SelectMiddleTab(i);
    ShowPageOfTabs();
    return true;
  }
  if (int i = IndexIn(shared::StepTabs.gadgets, 1, 9, gadget)) {
    SelectStepTab(i);
    ShowPageOfTabs();
    return true;
  }
  return false;
}

// The about menu's tiles: 1 understanding, 2 examples, 3 glossary.
constexpr int kAboutTileTabs[4] = {0, shared::UnderstandingTab, shared::ExamplesTab,
                                   shared::GlossaryTab};

// The analysis whose option tile has this index.
const shared::ToolFrame& OptionTileTool(int tile) {
  for (shared::Tool tool : shared::AnalysisTools)
    if (shared::FrameOf(tool).optionTile == tile) return shared::FrameOf(tool);
  assert(false && "no analysis has this option tile");
  return shared::FrameOf(shared::Tool::BeforeAfter);
}

bool DispatchMenuTiles(int gadget) {
  if (int i = IndexIn(shared::HomeSectionTiles, 1, 3, gadget)) {
    if (i == 1) {
      ShowFrame(true);
      SelectMainTab(shared::SectionAbout);
      ShowPage(-1, -1, -1);
      KeepFocusOnPage();
    } else {
      // The first visit's page build runs while the front page is still in view.
      SelectMainTab(i == 2 ? shared::SectionIncident : shared::SectionOwnAnalysis);
      ShowPage(-1, -1, -1);
      ShowFrame(true);
      KeepFocusOnPage();
    }
    return true;
  }
  if (int i = IndexIn(shared::AnalysisOptionTiles, 1, 3, gadget)) {
    SelectMainTab(shared::SectionOwnAnalysis);
    SelectMiddleTab(OptionTileTool(i).middleTab);
    ShowPage(-1, -1, -1);
    return true;
  }
  if (int i = IndexIn(shared::AboutMenuTiles, 1, 3, gadget)) {
    SelectMainTab(shared::SectionAbout);
    SelectMiddleTab(kAboutTileTabs[i]);
    ShowPage(-1, -1, -1);
    return true;
  }
  return false;
}

}  // namespace

void DispatchGadgetEvent(int gadget, int subtype) {
  if (gadget == shared::FocusSinkField && gadget != 0) {
    if (subtype == ui::kSubFocus && !FocusRestsOnPage()) PassFocusOn();
    return;
  }
  if (DispatchTabs(gadget) || DispatchMenuTiles(gadget)) return;
  if (subtype == ui::kSubClick && ShowHelpOfIcon(gadget)) return;
  if (DispatchGuideEvent(gadget, subtype)) return;
  DispatchToolEvent(gadget, subtype);
}

}  // namespace app
