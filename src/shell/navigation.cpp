#include "shell/navigation.h"

#include <cmath>
#include <string>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "incident/incident.h"
#include "shell/globals.h"
#include "shell/guide_pages.h"
#include "shell/home_page.h"
#include "shell/tab_rows.h"
#include "ui/ui.h"

namespace shell {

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
    {RecordKindPotentialIntervention, &PotentialInterventionScreen, PotentialInterventionStepPages,
     analysis::BuildPotentialInterventionPages, analysis::RecalculatePotentialInterventionRecord,
     2},
    {RecordKindConcurrentGroups, &ConcurrentGroupsScreen, ConcurrentGroupsStepPages,
     analysis::BuildConcurrentGroupsPages, analysis::RecalculateConcurrentGroupsRecord, 2},
    {RecordKindBeforeAfter, &BeforeAfterScreen, BeforeAfterStepPages,
     analysis::BuildBeforeAfterPages, analysis::RecalculateBeforeAfterRecord, 1},
};

struct MenuPage {
  const char* code;
  int* screen;
  Builder build;
};

const MenuPage kMenuPages[] = {
    {"1.4.0", &OwnAnalysisOptionsScreen, BuildOwnAnalysisOptionsPage},
    {"3.4.0", &AboutMenuScreen, BuildAboutMenuPage},
    {"3.3.0", &UnderstandingScreen, BuildUnderstandingPage},
    {"3.2.0", &ExamplesScreen, BuildExamplesPage},
    {"3.1.0", &GlossaryScreen, BuildGlossaryPage},
};

void Show(int gadget, bool show) {
  ui::ui_set_gadget_hidden(gadget, show ? 0 : 1);
}

// Makes the screen current, building it inside ContentContainer on its first visit.
void BringScreen(int* screen, Builder build) {
  if (*screen != 0 && *screen == CurrentScreen && ui::ui_gadget_exists(*screen)) return;
  if (*screen != 0 && ui::ui_gadget_exists(*screen)) {
    Show(*screen, true);
  } else {
    ui::ui_push_parent(ContentContainer);
    build();
    ui::ui_pop_parent();
  }
  if (CurrentScreen != *screen) Show(CurrentScreen, false);
  CurrentScreen = *screen;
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
  ui::ui_set_focus(FocusSinkField);
  for (int i = 0; i < extraTabs; ++i) ui::ui_tab_focus(0);
  ui::ui_end_focus_pass();
}

void ShowAnalysisPage(const AnalysisTool& tool) {
  BringScreen(tool.screen, tool.build);
  for (int i = 0; i <= 9; ++i) Show(tool.stepPages[i], i == CurrentStep);
  int kind = tool.kind;
  Show(StepBarButtons[kind][StepButtonNext], CurrentStep != 1);
  for (int i = 1; i <= 3; ++i) Show(FinishButtons[kind][i], CurrentStep == 1);
  ui::ui_set_gadget_text(StepCountLabel[kind], StepCountText(9 - CurrentStep));
  Show(StepBar[kind], CurrentStep != 9);
  FocusFirstControl(CurrentStep == 8 ? tool.stepOneTabs : 0);
}

void ShowIncidentStep() {
  BringScreen(&IncidentScreen, incident::BuildIncidentPages);
  Show(IncidentStartPanel, false);
  for (int i = 0; i <= 7; ++i) Show(IncidentStepPages[i], i == 8 - CurrentSubPage);
  int kind = RecordKindIncident;
  Show(StepBarButtons[kind][StepButtonNext], CurrentSubPage != 1);
  Show(StepBarButtons[kind][StepButtonPrevious], true);
  for (int i = 1; i <= 3; ++i) Show(FinishButtons[kind][i], CurrentSubPage == 1);
  ui::ui_set_gadget_text(StepCountLabel[kind], StepCountText(9 - CurrentSubPage));
  Show(StepBar[kind], true);
  FocusFirstControl(CurrentSubPage == 8 ? 1 : 0);
}

void ShowIncidentStart() {
  BringScreen(&IncidentScreen, incident::BuildIncidentPages);
  Show(IncidentStartPanel, true);
  for (int i = 0; i <= 7; ++i) Show(IncidentStepPages[i], false);
  Show(StepBarButtons[RecordKindIncident][StepButtonPrevious], false);
  Show(StepBar[RecordKindIncident], false);
}

// The keyboard's current row follows the selection, so the arrow keys move on from it.
void SelectListRow(int list, int row) {
  ui::ui_set_gadget_state(list, row);
}

void ShowUnderstandingPosition() {
  double position = UnderstandingTopicPosition;
  int list = static_cast<int>(position);
  int row = static_cast<int>(std::nearbyint((position - list) * 10));
  int document = list, topic = row;  // 0.1 is document 0, shown from list 1's row 0
  if (position == 0.1) {
    list = 1;
    row = 0;
  }
  if (list >= 1 && list <= 10) {
    ui::ui_set_focus(UnderstandingTopicLists[list]);
    SelectListRow(UnderstandingTopicLists[list], row);
  }
  ShowHelpTopic(document, topic);
  Show(UnderstandingReturnButton, false);
}

void ShowMenuPage(const MenuPage& page) {
  BringScreen(page.screen, page.build);
  std::string code = page.code;
  if (code == "3.3.0") {
    ShowUnderstandingPosition();
  } else if (code == "3.2.0") {
    ui::ui_set_focus(ExamplesNavList);
  } else if (code == "3.1.0") {
    SelectListRow(GlossaryTermList, GlossaryTermSelection);
    ui::ui_set_focus(GlossaryTermList);
  }
}

// Recalculates the tool whose step is about to be shown and shows the record title; other
// pages hide the title.
void RecalculateAndTitle() {
  bool toolStep = false;
  if (CurrentSection == 2 && CurrentSubPage < 9) {
    incident::RecalculateIncidentRecord();
    toolStep = true;
  } else if (CurrentSection == 1 && CurrentSubPage >= 1 && CurrentSubPage <= 3 && CurrentStep < 9) {
    kAnalysisTools[CurrentSubPage].recalculate();
    toolStep = true;
  }
  Show(PageTitleLabel, toolStep);
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

}  // namespace

void ShowPage(int section, int subPage, int step) {
  if (section != -1) SelectMainTab(section);
  if (subPage != -1) SelectMiddleTab(subPage);
  if (step != -1) SelectStepTab(step);
  std::string triple = std::to_string(CurrentSection) + "." + std::to_string(CurrentSubPage) + "." +
                       std::to_string(CurrentStep);
  if (triple == PreviousPage) return;
  PreviousPage = triple;
  if (InRange(CurrentSection, 0, 10) && InRange(CurrentSubPage, 0, 10)) {
    LastVisitedTable[CurrentSection][0][0] = CurrentSubPage;
    LastVisitedTable[CurrentSection][CurrentSubPage][0] = CurrentStep;
  }
  RecalculateAndTitle();
  PageCode = triple;

  if (CurrentSection == 1 && InRange(CurrentSubPage, 1, 3) && InRange(CurrentStep, 1, 9)) {
    ShowAnalysisPage(kAnalysisTools[CurrentSubPage]);
  } else if (CurrentSection == 2 && CurrentStep == 0 && InRange(CurrentSubPage, 1, 8)) {
    ShowIncidentStep();
  } else if (CurrentSection == 2 && CurrentStep == 0 && CurrentSubPage == 9) {
    ShowIncidentStart();
  } else {
    for (const MenuPage& page : kMenuPages)
      if (PageCode == page.code) ShowMenuPage(page);
  }
}

}  // namespace shell
