// The start pages and step buttons of the four tools, and the incident's category lists, which
// recalculate the incident when their choice changes. Every other tool control goes on to the
// record actions.
#include "shell/tool_actions.h"

#include <cstring>

#include "analysis/pages/analysis_pages.h"
#include "incident/incident.h"
#include "records/record_store.h"
#include "shell/gadget_routines.h"
#include "shell/globals.h"
#include "shell/navigation.h"
#include "shell/record_actions.h"
#include "shell/step_controls.h"
#include "shell/tab_rows.h"
#include "ui/ui.h"

namespace shell {

int HomeTiles[5][4] = {};
int RecordPopups[5][5] = {};
int SavedRecordList[5] = {}, ExampleList[5] = {}, StartPageInfoPanel[5] = {};
int ListRowHeight = 0;

namespace {

constexpr int kBlack = 0;
constexpr int kTileFont = 29;
constexpr int kStepOneTab = 8;

// What tells the four tools apart on their start pages.
struct ToolStart {
  int kind;
  void (*selectTab)(int);
  int* currentIndex;  // the tab index of the step on screen
  int (*startNew)();
  bool (*load)(int);
};

void FillIncidentExampleFromList() {
  incident::FillIncidentExample(ui::ui_gadget_state(ExampleList[RecordKindIncident]));
}

void FillExample(int kind) {
  if (kind == RecordKindIncident) FillIncidentExampleFromList();
  if (kind == RecordKindBeforeAfter) analysis::FillBeforeAfterExample();
  if (kind == RecordKindConcurrentGroups) analysis::FillConcurrentGroupsExample();
  if (kind == RecordKindPotentialIntervention) analysis::FillPotentialInterventionExample();
}

const ToolStart kTools[5] = {
    {},
    {RecordKindIncident, SelectMiddleTab, &CurrentSubPage, records::StartNewIncidentRecord,
     records::LoadIncidentRecord},
    {RecordKindBeforeAfter, SelectStepTab, &CurrentStep, records::StartNewBeforeAfterRecord,
     records::LoadBeforeAfterRecord},
    {RecordKindConcurrentGroups, SelectStepTab, &CurrentStep,
     records::StartNewConcurrentGroupsRecord, records::LoadConcurrentGroupsRecord},
    {RecordKindPotentialIntervention, SelectStepTab, &CurrentStep,
     records::StartNewPotentialInterventionRecord, records::LoadPotentialInterventionRecord},
};

void SelectTab(const ToolStart& tool, int index) {
  tool.selectTab(index);
  ShowPage(-1, -1, -1);
}

void NormalLook(int tile) {
  StyleGadget(tile, CalculatedColour, kBlack, kTileFont);
}
void ChosenLook(int tile) {
  StyleGadget(tile, DarkBlueColour, AccentOrangeColour, kTileFont);
}
void ClosedLook(int tile) {
  StyleGadget(tile, CalculatedColour, kBlack, -1);
}

// The info panel holds the tool's guide links, which show and hide with it.
void ShowInfoPanel(int kind, bool show) {
  ui::ui_set_gadget_hidden(StartPageInfoPanel[kind], show ? 0 : 1);
}

void OpenPopup(int kind, int chosenTile, int otherTile, int list, int popup, int otherPopup) {
  NormalLook(HomeTiles[kind][otherTile]);
  ChosenLook(HomeTiles[kind][chosenTile]);
  ui::ui_set_focus(list);
  ui::ui_set_gadget_hidden(popup, 0);
  ui::ui_set_gadget_hidden(otherPopup, 1);
  ShowInfoPanel(kind, false);
}

void ClosePopup(int kind, int popup, int tile) {
  ui::ui_set_gadget_hidden(popup, 1);
  ClosedLook(HomeTiles[kind][tile]);
  ShowInfoPanel(kind, true);
}

void StartNewFromTile(const ToolStart& tool) {
  int kind = tool.kind;
  NormalLook(HomeTiles[kind][TilePast]);
  NormalLook(HomeTiles[kind][TileExample]);
  ui::ui_set_gadget_hidden(RecordPopups[kind][PopupPast], 1);
  ui::ui_set_gadget_hidden(RecordPopups[kind][PopupExample], 1);
  ShowInfoPanel(kind, true);
  SelectTab(tool, kStepOneTab);
  tool.startNew();
}

// A row chosen in a record list opens on step 1 over a fresh record. When the person cancels the
// save question of the fresh record, the fresh record is started once more, which asks the same
// question again so that "No" is still possible; a second Cancel leaves the changed record on
// step 1. A record given up with "No" is replaced whole: the fresh record is started before the
// chosen one is opened over it.
void OpenChosenRecord(const ToolStart& tool, bool example) {
  SelectTab(tool, kStepOneTab);
  if (tool.startNew() == 1 && tool.startNew() == 1) return;
  if (example)
    FillExample(tool.kind);
  else
    tool.load(-1);
}

bool DispatchStartPage(const ToolStart& tool, int gadget, int subtype) {
  int kind = tool.kind;
  const int* tiles = HomeTiles[kind];
  const int* popups = RecordPopups[kind];
  if (gadget == tiles[TileNew]) {
    StartNewFromTile(tool);
  } else if (gadget == tiles[TilePast]) {
    records::RereadFailedRecordList(kind);
    OpenPopup(kind, TilePast, TileExample, SavedRecordList[kind], popups[PopupPast],
              popups[PopupExample]);
  } else if (gadget == tiles[TileExample]) {
    OpenPopup(kind, TileExample, TilePast, ExampleList[kind], popups[PopupExample],
              popups[PopupPast]);
  } else if (gadget == popups[PopupPastClose]) {
    ClosePopup(kind, popups[PopupPast], TilePast);
  } else if (gadget == popups[PopupExampleClose]) {
    ClosePopup(kind, popups[PopupExample], TileExample);
  } else if (gadget == SavedRecordList[kind]) {
    if (subtype == ui::kSubClick) OpenChosenRecord(tool, false);
  } else if (gadget == ExampleList[kind]) {
    if (subtype == ui::kSubClick) OpenChosenRecord(tool, true);
  } else {
    return false;
  }
  return true;
}

bool DispatchStepButtons(const ToolStart& tool, int gadget) {
  const int* buttons = StepBarButtons[tool.kind];
  if (gadget == buttons[StepButtonPrevious]) {
    SelectTab(tool, *tool.currentIndex + 1);
  } else if (gadget == buttons[StepButtonNext]) {
    SelectTab(tool, *tool.currentIndex - 1);
  } else {
    return false;
  }
  return true;
}

// The incident's category lists recalculate at once, so that a "Describe:" field appears as
// soon as a catch-all entry is chosen.
bool DispatchIncidentCategory(int gadget, int subtype) {
  for (int row : {8, 9, 5, 10, 13}) {
    if (gadget == IncidentGadgets[0][row][2]) {
      if (subtype == ui::kSubComboChange) incident::RecalculateIncidentRecord();
      return true;
    }
  }
  return false;
}

}  // namespace

void ResetToolTables() {
  std::memset(HomeTiles, 0, sizeof HomeTiles);
  std::memset(RecordPopups, 0, sizeof RecordPopups);
  std::memset(SavedRecordList, 0, sizeof SavedRecordList);
  std::memset(ExampleList, 0, sizeof ExampleList);
  std::memset(StartPageInfoPanel, 0, sizeof StartPageInfoPanel);
  ListRowHeight = 0;
}

bool DispatchToolEvent(int gadget, int subtype) {
  if (gadget <= 0) return false;
  for (int kind = 1; kind <= 4; ++kind) {
    if (DispatchStartPage(kTools[kind], gadget, subtype)) return true;
    if (DispatchStepButtons(kTools[kind], gadget)) return true;
  }
  if (DispatchIncidentCategory(gadget, subtype)) return true;
  if (DispatchStepControl(gadget, subtype)) return true;
  return DispatchRecordAction(gadget, subtype);
}

}  // namespace shell
