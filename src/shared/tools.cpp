/*
 * Looks up a tool's gadgets through the frame table and works out from the current section and
 * tabs which tool's step is on screen.
 */
#include "shared/tools.h"

#include <cassert>

namespace shared {

static_assert(FrameOf(Tool::Incident).tool == Tool::Incident &&
                  FrameOf(Tool::BeforeAfter).tool == Tool::BeforeAfter &&
                  FrameOf(Tool::ConcurrentGroups).tool == Tool::ConcurrentGroups &&
                  FrameOf(Tool::PotentialIntervention).tool == Tool::PotentialIntervention,
              "the frame table is indexed by record kind");

// Tests only the two ends, so the record kinds must stay consecutive.
bool IsToolKind(int kind) {
  return kind >= RecordKindIncident && kind <= RecordKindPotentialIntervention;
}

Tool ToolOfKind(int kind) {
  assert(IsToolKind(kind) && "ToolOfKind: no tool has this record kind");
  return static_cast<Tool>(kind);
}

// Step 3 is tab 9 - 3 = 6; step 0 gives the start page's tab, 9.
int StepTabGadget(Tool tool, int step) {
  return FrameOf(tool).stepTabs->gadgets[TabOfStep(step)];
}

int OptionTileGadget(Tool tool) {
  assert(IsAnalysis(tool) && "OptionTileGadget: only the analyses have option tiles");
  return AnalysisOptionTiles[FrameOf(tool).optionTile];
}

// Returns a reference, so assigning to the result changes the current tab itself.
int& CurrentStepTab(Tool tool) {
  return FrameOf(tool).middleTab == StepsInMiddleRow ? CurrentSubPage : CurrentStepRowTab;
}

bool ToolStepShown(Tool* tool) {
  for (Tool t : AllTools) {
    const ToolFrame& frame = FrameOf(t);
    if (CurrentSection != frame.section) continue;
    if (frame.middleTab != StepsInMiddleRow && CurrentSubPage != frame.middleTab) continue;
    // No other frame can match the same section and middle tab, so the search ends here and *tool
    // stays untouched.
    if (CurrentStepTab(t) >= StartPageTab) return false;
    *tool = t;
    return true;
  }
  return false;
}

}  // namespace shared
