#include "app/navigation.h"

#include <cmath>
#include <string>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "app/guide_pages.h"
#include "app/home_page.h"
#include "app/tab_rows.h"
#include "app/tool_table.h"
#include "incident/incident.h"
#include "records/record_format.h"
#include "shared/field_behaviours.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "shared/tools.h"
#include "ui/ui.h"

namespace app {

namespace {

using Builder = void (*)();

// What a menu or guide page does once it is on screen.
enum class MenuFocus { Page, Understanding, Examples, Glossary };

struct MenuPage {
  shared::PageId (*page)();
  int* screen;
  Builder build;
  MenuFocus focus;
};

const MenuPage kMenuPages[] = {
    {shared::PageId::OwnAnalysisOptions, &shared::OwnAnalysisOptionsScreen,
     BuildOwnAnalysisOptionsPage, MenuFocus::Page},
    {shared::PageId::AboutMenu, &shared::AboutMenuScreen, BuildAboutMenuPage, MenuFocus::Page},
    {shared::PageId::Understanding, &shared::UnderstandingScreen, BuildUnderstandingPage,
     MenuFocus::Understanding},
    {shared::PageId::Examples, &shared::ExamplesScreen, BuildExamplesPage, MenuFocus::Examples},
    {shared::PageId::Glossary, &shared::GlossaryScreen, BuildGlossaryPage, MenuFocus::Glossary},
};

void Show(int gadget, bool show) {
  ui::ui_set_gadget_hidden(gadget, show ? 0 : 1);
}

// Makes the screen current, building it inside ContentContainer on its first visit.
void BringScreen(int* screen, Builder build) {
  if (*screen != 0 && *screen == shared::CurrentScreen && ui::ui_gadget_exists(*screen)) return;
  if (*screen != 0 && ui::ui_gadget_exists(*screen)) {
    Show(*screen, true);
  } else {
    ui::ui_push_parent(shared::ContentContainer);
    build();
    ui::ui_pop_parent();
  }
  if (shared::CurrentScreen != *screen) Show(shared::CurrentScreen, false);
  shared::CurrentScreen = *screen;
}

// Step 1 opens past the record's number, on the first field a person fills: a name typed straight
// away would otherwise be taken for a record number to open, and lost to "NOT FOUND". The sink's
// own pass, which comes later, then finds the focus on the page and leaves it there.
void FocusPastRecordNumber(int kind) {
  const records::RecordTool& record = records::RecordToolOf(kind);
  int number = records::CellGadget(record, record.numberField);
  ui::ui_begin_focus_pass();
  shared::MoveOnFromField(number, 0);
  ui::ui_end_focus_pass();
}

// Where a tool's page puts the focus as it opens: its first control, and Step 1 past its record
// number.
void FocusToolPage(shared::Tool tool) {
  FocusFirstControl();
  if (shared::StepOfTab(shared::CurrentStepTab(tool)) == shared::FirstStep)
    FocusPastRecordNumber(shared::KindOf(tool));
}

std::string StepCountText(int step) {
  return "Step " + std::to_string(step) + " of " + std::to_string(shared::LastStep);
}

void ShowAnalysisPage(const ToolDescriptor& tool) {
  const shared::ToolFrame& frame = shared::FrameOf(tool.tool);
  BringScreen(frame.screen, tool.build);
  int tab = shared::CurrentStepTab(tool.tool);
  for (int i = 0; i <= shared::StartPageTab; ++i) Show(frame.stepPages[i], i == tab);
  int kind = shared::KindOf(tool.tool);
  int step = shared::StepOfTab(tab);
  Show(shared::ToolStates[kind].stepBarButtons[shared::StepButtonNext], step != shared::LastStep);
  for (int i = 1; i <= 3; ++i)
    Show(shared::ToolStates[kind].finishButtons[i], step == shared::LastStep);
  ui::ui_set_gadget_text(shared::ToolStates[kind].stepCountLabel, StepCountText(step));
  Show(shared::ToolStates[kind].stepBar, tab != shared::StartPageTab);
  FocusToolPage(tool.tool);
}

void ShowIncidentStep() {
  const ToolDescriptor& tool = DescriptorOf(shared::Tool::Incident);
  const shared::ToolFrame& frame = shared::FrameOf(tool.tool);
  BringScreen(frame.screen, tool.build);
  Show(shared::IncidentStartPanel, false);
  int step = shared::StepOfTab(shared::CurrentStepTab(tool.tool));
  for (int s = shared::FirstStep; s <= shared::LastStep; ++s)
    Show(frame.stepPages[shared::PageOfStep(tool.tool, s)], s == step);
  int kind = shared::KindOf(tool.tool);
  Show(shared::ToolStates[kind].stepBarButtons[shared::StepButtonNext], step != shared::LastStep);
  Show(shared::ToolStates[kind].stepBarButtons[shared::StepButtonPrevious], true);
  for (int i = 1; i <= 3; ++i)
    Show(shared::ToolStates[kind].finishButtons[i], step == shared::LastStep);
  ui::ui_set_gadget_text(shared::ToolStates[kind].stepCountLabel, StepCountText(step));
  Show(shared::ToolStates[kind].stepBar, true);
  FocusToolPage(tool.tool);
}

void ShowIncidentStart() {
  const ToolDescriptor& tool = DescriptorOf(shared::Tool::Incident);
  const shared::ToolFrame& frame = shared::FrameOf(tool.tool);
  BringScreen(frame.screen, tool.build);
  Show(shared::IncidentStartPanel, true);
  for (int s = shared::FirstStep; s <= shared::LastStep; ++s)
    Show(frame.stepPages[shared::PageOfStep(tool.tool, s)], false);
  int kind = shared::KindOf(tool.tool);
  Show(shared::ToolStates[kind].stepBarButtons[shared::StepButtonPrevious], false);
  Show(shared::ToolStates[kind].stepBar, false);
  FocusFirstControl();
}

// The keyboard's current row follows the selection, so the arrow keys move on from it.
void SelectListRow(int list, int row) {
  ui::ui_set_gadget_state(list, row);
}

void ShowUnderstandingPosition() {
  double position = shared::UnderstandingTopicPosition;
  int list = static_cast<int>(position);
  int row = static_cast<int>(std::nearbyint((position - list) * 10));
  int document = list, topic = row;  // 0.1 is document 0, shown from list 1's row 0
  if (position == 0.1) {
    list = 1;
    row = 0;
  }
  if (list >= 1 && list <= 10) {
    ui::ui_set_focus(shared::UnderstandingTopicLists[list]);
    SelectListRow(shared::UnderstandingTopicLists[list], row);
  }
  ShowHelpTopic(document, topic);
  Show(shared::UnderstandingReturnButton, false);
}

void FocusMenuPage(const MenuPage& page) {
  if (page.focus == MenuFocus::Page) {
    FocusFirstControl();
  } else if (page.focus == MenuFocus::Understanding) {
    ShowUnderstandingPosition();
  } else if (page.focus == MenuFocus::Examples) {
    ui::ui_set_focus(shared::ExamplesNavList);
  } else if (page.focus == MenuFocus::Glossary) {
    SelectListRow(shared::GlossaryTermList, shared::GlossaryTermSelection);
    ui::ui_set_focus(shared::GlossaryTermList);
  }
}

void ShowMenuPage(const MenuPage& page) {
  BringScreen(page.screen, page.build);
  FocusMenuPage(page);
}

// Recalculates the tool whose step is about to be shown and shows the record title; other
// pages hide the title.
void RecalculateAndTitle() {
  shared::Tool tool;
  bool toolStep = shared::ToolStepShown(&tool);
  if (toolStep) DescriptorOf(tool).recalculate();
  Show(shared::PageTitleLabel, toolStep);
}

// The tool whose start page or step the tabs select; false for the other pages.
bool ToolPageShown(shared::Tool* shown) {
  for (shared::Tool tool : shared::AllTools) {
    const shared::ToolFrame& frame = shared::FrameOf(tool);
    if (shared::CurrentSection != frame.section) continue;
    if (frame.middleTab != shared::StepsInMiddleRow && shared::CurrentSubPage != frame.middleTab)
      continue;
    *shown = tool;
    return true;
  }
  return false;
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

// An analysis shows any of its tabs; the incident shows its steps, or its start page on its
// start tab.
void ShowToolPage(shared::Tool tool) {
  int tab = shared::CurrentStepTab(tool);
  bool incident = tool == shared::Tool::Incident;
  if (!incident && InRange(tab, 1, shared::StartPageTab)) {
    ShowAnalysisPage(DescriptorOf(tool));
  } else if (incident && shared::CurrentStepRowTab == 0 && InRange(tab, 1, shared::LastStep)) {
    ShowIncidentStep();
  } else if (incident && shared::CurrentStepRowTab == 0 && tab == shared::StartPageTab) {
    ShowIncidentStart();
  }
}

}  // namespace

// The focus goes to the sink field, whose focus event moves it on to the page's first control.
// Taking the focus away is the person leaving their field; what follows is the program passing
// the focus on, which leaves no field of the person's.
void FocusFirstControl() {
  ui::ui_clear_focus();
  ui::ui_begin_focus_pass();
  ui::ui_set_focus(shared::FocusSinkField);
  ui::ui_end_focus_pass();
}

void FocusPageShown() {
  shared::Tool tool;
  if (ToolPageShown(&tool)) {
    FocusToolPage(tool);
    return;
  }
  // The Understanding page opens on its remembered topic, which would scroll its text away from
  // where the person reads.
  for (const MenuPage& page : kMenuPages)
    if (shared::PageCode == page.page().Code() && page.focus != MenuFocus::Understanding)
      FocusMenuPage(page);
}

void ShowPage(int section, int subPage, int stepTab) {
  if (section != -1) SelectMainTab(section);
  if (subPage != -1) SelectMiddleTab(subPage);
  if (stepTab != -1) SelectStepTab(stepTab);
  std::string triple = shared::CurrentPage().Code();
  if (triple == shared::PreviousPage) return;
  shared::PreviousPage = triple;
  if (InRange(shared::CurrentSection, 0, 10) && InRange(shared::CurrentSubPage, 0, 10)) {
    shared::LastVisitedTable[shared::CurrentSection][0][0] = shared::CurrentSubPage;
    shared::LastVisitedTable[shared::CurrentSection][shared::CurrentSubPage][0] =
        shared::CurrentStepRowTab;
  }
  RecalculateAndTitle();
  shared::PageCode = triple;

  shared::Tool tool;
  if (ToolPageShown(&tool)) {
    ShowToolPage(tool);
    return;
  }
  for (const MenuPage& page : kMenuPages)
    if (shared::PageCode == page.page().Code()) ShowMenuPage(page);
}

}  // namespace app
