// The start pages and step buttons of the four tools, and the incident's category lists, which
// recalculate the incident when their choice changes. Every other tool control goes on to the
// record actions.
#include "app/tool_actions.h"

#include "app/navigation.h"
#include "app/record_actions.h"
#include "app/step_controls.h"
#include "app/tab_rows.h"
#include "app/tool_table.h"
#include "incident/incident.h"
#include "incident/incident_cells.h"
#include "records/record_store.h"
#include "shared/fonts.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "ui/ui.h"

namespace app {

namespace {

constexpr ui::Colour kBlack{0};
constexpr ui::Font kTileFont = shared::FontArial15Bold;

void SelectStep(const ToolDescriptor& tool, int step) {
  SelectToolTab(tool.tool, shared::TabOfStep(step));
  ShowPage(-1, -1, -1);
}

void NormalLook(int tile) {
  shared::StyleGadget(tile, ui::BackColour{shared::CalculatedColour}, ui::TextColour{kBlack},
                      kTileFont);
}
void ChosenLook(int tile) {
  shared::StyleGadget(tile, ui::BackColour{shared::DarkBlueColour},
                      ui::TextColour{shared::AccentOrangeColour}, kTileFont);
}
void ClosedLook(int tile) {
  shared::StyleGadget(tile, ui::BackColour{shared::CalculatedColour}, ui::TextColour{kBlack},
                      ui::kNoFont);
}

// The info panel holds the tool's guide links, which show and hide with it.
void ShowInfoPanel(int kind, bool show) {
  ui::ui_set_gadget_hidden(shared::ToolStates[kind].startPageInfoPanel, show ? 0 : 1);
}

void OpenPopup(int kind, int chosenTile, int otherTile, int list, int popup, int otherPopup) {
  NormalLook(shared::ToolStates[kind].homeTiles[otherTile]);
  ChosenLook(shared::ToolStates[kind].homeTiles[chosenTile]);
  ui::ui_set_focus(list);
  ui::ui_set_gadget_hidden(popup, 0);
  ui::ui_set_gadget_hidden(otherPopup, 1);
  ShowInfoPanel(kind, false);
}

void ClosePopup(int kind, int popup, int tile) {
  ui::ui_set_gadget_hidden(popup, 1);
  ClosedLook(shared::ToolStates[kind].homeTiles[tile]);
  ShowInfoPanel(kind, true);
}

void StartNewFromTile(const ToolDescriptor& tool) {
  int kind = shared::KindOf(tool.tool);
  NormalLook(shared::ToolStates[kind].homeTiles[shared::TilePast]);
  NormalLook(shared::ToolStates[kind].homeTiles[shared::TileExample]);
  ui::ui_set_gadget_hidden(shared::ToolStates[kind].recordPopups[shared::PopupPast], 1);
  ui::ui_set_gadget_hidden(shared::ToolStates[kind].recordPopups[shared::PopupExample], 1);
  ShowInfoPanel(kind, true);
  SelectStep(tool, shared::FirstStep);
  tool.startNew();
}

// A row chosen in a record list opens on step 1 over a fresh record. When the person cancels the
// save question of the fresh record, the fresh record is started once more, which asks the same
// question again so that "No" is still possible; a second Cancel leaves the changed record on
// step 1. A record given up with "No" is replaced whole: the fresh record is started before the
// chosen one is opened over it. A stored record that cannot be read now is named and left
// unopened before anything else happens, so that the record on screen stays exactly as it was.
void OpenChosenRecord(const ToolDescriptor& tool, bool example) {
  int kind = shared::KindOf(tool.tool);
  if (!example) {
    int64_t uid = records::ChosenRecordNumber(kind);
    if (uid == -1 || !records::CanOpenRecord(kind, uid)) return;
  }
  SelectStep(tool, shared::FirstStep);
  if (tool.startNew() == 1 && tool.startNew() == 1) return;
  if (example)
    tool.fillExample();
  else
    tool.load(-1);
}

bool DispatchStartPage(const ToolDescriptor& tool, int gadget, int subtype) {
  int kind = shared::KindOf(tool.tool);
  const int* tiles = shared::ToolStates[kind].homeTiles;
  const int* popups = shared::ToolStates[kind].recordPopups;
  if (gadget == tiles[shared::TileNew]) {
    StartNewFromTile(tool);
  } else if (gadget == tiles[shared::TilePast]) {
    records::RereadFailedRecordList(kind);
    OpenPopup(kind, shared::TilePast, shared::TileExample, shared::ToolStates[kind].savedRecordList,
              popups[shared::PopupPast], popups[shared::PopupExample]);
  } else if (gadget == tiles[shared::TileExample]) {
    OpenPopup(kind, shared::TileExample, shared::TilePast, shared::ToolStates[kind].exampleList,
              popups[shared::PopupExample], popups[shared::PopupPast]);
  } else if (gadget == popups[shared::PopupPastClose]) {
    ClosePopup(kind, popups[shared::PopupPast], shared::TilePast);
  } else if (gadget == popups[shared::PopupExampleClose]) {
    ClosePopup(kind, popups[shared::PopupExample], shared::TileExample);
  } else if (gadget == shared::ToolStates[kind].savedRecordList) {
    if (subtype == ui::kSubClick) OpenChosenRecord(tool, false);
  } else if (gadget == shared::ToolStates[kind].exampleList) {
    if (subtype == ui::kSubClick) OpenChosenRecord(tool, true);
  } else {
    return false;
  }
  return true;
}

bool DispatchStepButtons(const ToolDescriptor& tool, int gadget) {
  const int* buttons = shared::ToolStates[shared::KindOf(tool.tool)].stepBarButtons;
  int step = shared::StepOfTab(shared::CurrentStepTab(tool.tool));
  if (gadget == buttons[shared::StepButtonPrevious]) {
    SelectStep(tool, step - 1);
  } else if (gadget == buttons[shared::StepButtonNext]) {
    SelectStep(tool, step + 1);
  } else {
    return false;
  }
  return true;
}

// The incident's category lists recalculate at once, so that a "Describe:" field appears as
// soon as a catch-all entry is chosen.
bool DispatchIncidentCategory(int gadget, int subtype) {
  for (const incident::CategoryRow& category : incident::kCategoryRows) {
    if (gadget == incident::Gadget(category.list)) {
      if (subtype == ui::kSubComboChange) incident::RecalculateIncidentRecord();
      return true;
    }
  }
  return false;
}

}  // namespace

bool DispatchToolEvent(int gadget, int subtype) {
  if (gadget <= 0) return false;
  for (shared::Tool tool : shared::AllTools) {
    if (DispatchStartPage(DescriptorOf(tool), gadget, subtype)) return true;
    if (DispatchStepButtons(DescriptorOf(tool), gadget)) return true;
  }
  if (DispatchIncidentCategory(gadget, subtype)) return true;
  if (DispatchStepControl(gadget, subtype)) return true;
  return DispatchRecordAction(gadget, subtype);
}

}  // namespace app
