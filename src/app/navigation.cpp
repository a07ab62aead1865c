#include "app/navigation.h"

#include <cmath>
#include <string>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "app/guide_pages.h"
#include "app/home_page.h"
#include "app/tab_rows.h"
#include "incident/incident.h"
#include "shared/globals.h"
#include "ui/ui.h"

namespace app {

namespace {

using Builder = void (*)();

// The three analysis tools by their middle-tab index (3 before and after, 2 concurrent groups,
// 1 potential intervention).
struct AnalysisTool {
  int kind;
  int* screen;
  int* stepPages;
  Builder build;
  void (*recalculate)();
  int stepOneTabs;  // extra Tab commands that reach the first field of Step 1
};

const AnalysisTool kAnalysisTools[4] = {
    {},
    {shared::RecordKindPotentialIntervention, &shared::PotentialInterventionScreen,
     shared::PotentialInterventionStepPages, analysis::BuildPotentialInterventionPages,
     analysis::RecalculatePotentialInterventionRecord, 2},
    {shared::RecordKindConcurrentGroups, &shared::ConcurrentGroupsScreen,
     shared::ConcurrentGroupsStepPages, analysis::BuildConcurrentGroupsPages,
     analysis::RecalculateConcurrentGroupsRecord, 2},
    {shared::RecordKindBeforeAfter, &shared::BeforeAfterScreen, shared::BeforeAfterStepPages,
     analysis::BuildBeforeAfterPages, analysis::RecalculateBeforeAfterRecord, 1},
};

struct MenuPage {
  const char* code;
  int* screen;
  Builder build;
};

const MenuPage kMenuPages[] = {
    {"1.4.0", &shared::OwnAnalysisOptionsScreen, BuildOwnAnalysisOptionsPage},
    {"3.4.0", &shared::AboutMenuScreen, BuildAboutMenuPage},
    {"3.3.0", &shared::UnderstandingScreen, BuildUnderstandingPage},
    {"3.2.0", &shared::ExamplesScreen, BuildExamplesPage},
    {"3.1.0", &shared::GlossaryScreen, BuildGlossaryPage},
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

std::string StepCountText(int step) {
  return "Step " + std::to_string(step) + " of 8";
}

// The focus goes to the sink field, whose focus event moves it on to the page's first control.
// Taking the focus away is the person leaving their field; what follows is the program passing
// the focus on, which leaves no field of the person's.
void FocusFirstControl(int extraTabs) {
  ui::ui_clear_focus();
  ui::ui_begin_focus_pass();
  ui::ui_set_focus(shared::FocusSinkField);
  for (int i = 0; i < extraTabs; ++i) ui::ui_tab_focus(0);
  ui::ui_end_focus_pass();
}

void ShowAnalysisPage(const AnalysisTool& tool) {
  BringScreen(tool.screen, tool.build);
  for (int i = 0; i <= 9; ++i) Show(tool.stepPages[i], i == shared::CurrentStep);
  int kind = tool.kind;
  Show(shared::StepBarButtons[kind][shared::StepButtonNext], shared::CurrentStep != 1);
  for (int i = 1; i <= 3; ++i) Show(shared::FinishButtons[kind][i], shared::CurrentStep == 1);
  ui::ui_set_gadget_text(shared::StepCountLabel[kind], StepCountText(9 - shared::CurrentStep));
  Show(shared::StepBar[kind], shared::CurrentStep != 9);
  FocusFirstControl(shared::CurrentStep == 8 ? tool.stepOneTabs : 0);
}

void ShowIncidentStep() {
  BringScreen(&shared::IncidentScreen, incident::BuildIncidentPages);
  Show(shared::IncidentStartPanel, false);
  for (int i = 0; i <= 7; ++i) Show(shared::IncidentStepPages[i], i == 8 - shared::CurrentSubPage);
  int kind = shared::RecordKindIncident;
  Show(shared::StepBarButtons[kind][shared::StepButtonNext], shared::CurrentSubPage != 1);
  Show(shared::StepBarButtons[kind][shared::StepButtonPrevious], true);
  for (int i = 1; i <= 3; ++i) Show(shared::FinishButtons[kind][i], shared::CurrentSubPage == 1);
  ui::ui_set_gadget_text(shared::StepCountLabel[kind], StepCountText(9 - shared::CurrentSubPage));
  Show(shared::StepBar[kind], true);
  FocusFirstControl(shared::CurrentSubPage == 8 ? 1 : 0);
}

void ShowIncidentStart() {
  BringScreen(&shared::IncidentScreen, incident::BuildIncidentPages);
  Show(shared::IncidentStartPanel, true);
  for (int i = 0; i <= 7; ++i) Show(shared::IncidentStepPages[i], false);
  Show(shared::StepBarButtons[shared::RecordKindIncident][shared::StepButtonPrevious], false);
  Show(shared::StepBar[shared::RecordKindIncident], false);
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

void ShowMenuPage(const MenuPage& page) {
  BringScreen(page.screen, page.build);
  std::string code = page.code;
  if (code == "3.3.0") {
    ShowUnderstandingPosition();
  } else if (code == "3.2.0") {
    ui::ui_set_focus(shared::ExamplesNavList);
  } else if (code == "3.1.0") {
    SelectListRow(shared::GlossaryTermList, shared::GlossaryTermSelection);
    ui::ui_set_focus(shared::GlossaryTermList);
  }
}

// Recalculates the tool whose step is about to be shown and shows the record title; other
// pages hide the title.
void RecalculateAndTitle() {
  bool toolStep = false;
  if (shared::CurrentSection == 2 && shared::CurrentSubPage < 9) {
    incident::RecalculateIncidentRecord();
    toolStep = true;
  } else if (shared::CurrentSection == 1 && shared::CurrentSubPage >= 1 &&
             shared::CurrentSubPage <= 3 && shared::CurrentStep < 9) {
    kAnalysisTools[shared::CurrentSubPage].recalculate();
    toolStep = true;
  }
  Show(shared::PageTitleLabel, toolStep);
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

}  // namespace

void ShowPage(int section, int subPage, int step) {
  if (section != -1) SelectMainTab(section);
  if (subPage != -1) SelectMiddleTab(subPage);
  if (step != -1) SelectStepTab(step);
  std::string triple = std::to_string(shared::CurrentSection) + "." +
                       std::to_string(shared::CurrentSubPage) + "." +
                       std::to_string(shared::CurrentStep);
  if (triple == shared::PreviousPage) return;
  shared::PreviousPage = triple;
  if (InRange(shared::CurrentSection, 0, 10) && InRange(shared::CurrentSubPage, 0, 10)) {
    shared::LastVisitedTable[shared::CurrentSection][0][0] = shared::CurrentSubPage;
    shared::LastVisitedTable[shared::CurrentSection][shared::CurrentSubPage][0] =
        shared::CurrentStep;
  }
  RecalculateAndTitle();
  shared::PageCode = triple;

  if (shared::CurrentSection == 1 && InRange(shared::CurrentSubPage, 1, 3) &&
      InRange(shared::CurrentStep, 1, 9)) {
    ShowAnalysisPage(kAnalysisTools[shared::CurrentSubPage]);
  } else if (shared::CurrentSection == 2 && shared::CurrentStep == 0 &&
             InRange(shared::CurrentSubPage, 1, 8)) {
    ShowIncidentStep();
  } else if (shared::CurrentSection == 2 && shared::CurrentStep == 0 &&
             shared::CurrentSubPage == 9) {
    ShowIncidentStart();
  } else {
    for (const MenuPage& page : kMenuPages)
      if (shared::PageCode == page.code) ShowMenuPage(page);
  }
}

}  // namespace app
