// How a blank new analysis is made: the cells the record store's reset walk blanks, and what it
// shows beyond them: the cells that start at a text of their own, the totals of Step 3, the
// experience-rating panels of Step 7, the zeros of the summary, and the retrieval's note panel.
// The store runs it through the tools' descriptors.
#include "analysis/analysis_cells.h"
#include "analysis/pages/analysis_tables.h"
#include "records/record_format.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "ui/ui.h"

namespace analysis {

namespace {

int Gadget(int kind, int page, int row, int column, int part) {
  return shared::AnalysisCell(shared::AnalysisGadgetsOf(kind), page, row, column, part);
}

void Set(int kind, int page, int row, int column, int part, const char* text) {
  ui::ui_set_gadget_text(Gadget(kind, page, row, column, part), text);
}

bool Potential(int kind) {
  return kind == shared::RecordKindPotentialIntervention;
}

void Step3(int kind) {
  const bool potential = Potential(kind);
  int first = potential ? 21 : 11;
  Set(kind, 6, first, 1, 2, "0");
  Set(kind, 6, first, 2, 2, "0");
  for (int row : {first + 1, first + 2})
    for (int column : {1, 2}) Set(kind, 6, row, column, 2, "0.00");
  if (potential)
    for (int row = 11; row <= 20; ++row) Set(kind, 6, row, 1, 2, "0");
}

void Step7(int kind) {
  const bool potential = Potential(kind);
  const int* panels = AnalysisPageStates[kind].experienceRatingPanels;
  for (int row = 8; row <= 13; ++row) {
    Set(kind, 2, row, 1, 1, "");
    Set(kind, 2, row, 1, 2, "");
    Set(kind, 2, row, 2, 1, "");
  }
  int claimRow = potential ? 21 : 18;
  for (int column : {1, 2})
    for (int part : {1, 2}) Set(kind, 2, claimRow, column, part, "");
  // A panel that is not hidden needs no showing: showing it would settle its whole subtree now, in
  // a page that has not shown yet.
  if (ui::ui_gadget_hidden(panels[0])) ui::ui_set_gadget_hidden(panels[0], 0);
  ui::ui_set_gadget_hidden(panels[1], 1);
  if (potential) {
    ui::ui_set_gadget_bounds(panels[2], ui::kKeep, shared::GetGadgetBottomEdge(panels[0]),
                             ui::kKeep, ui::kKeep);
    Set(kind, 2, 23, 1, 2, "0");
    Set(kind, 2, 24, 1, 2, "0");
  } else {
    Set(kind, 2, 21, 2, 1, "0.00");
    Set(kind, 2, 22, 2, 1, "0.00");
  }
}

}  // namespace

void StartAnalysisForm(int kind) {
  ui::ui_set_gadget_user_value(GadgetOf(kind, cells::kGroupNumber), 1);
  Step3(kind);
  Step7(kind);
  for (int row = 3; row <= 23; ++row) {
    Set(kind, 1, row, 1, 2, "0");
    Set(kind, 1, row, 2, 2, "0");
  }
  const int* retrieval = shared::ToolStates[kind].retrievalWidgets;
  ui::ui_set_gadget_hidden(retrieval[1], 1);
  ui::ui_set_gadget_disabled(retrieval[0], 0);
}

// Steps 1 to 8 (pages 8 down to 1), rows 1 to 30 of both columns, parts 1 to 4; a required field
// starts at "0" as the optional numeric ones do.
const records::ResetWalk kAnalysisNewWalk = {
    {8, 1, cells::kFirstColumn, 1}, {1, 30, cells::kSecondColumn, 4}, true};

// Written after the reset walk, which leaves these cells alone.
const records::StartText kAnalysisStartTexts[] = {
    {{1, 9, 1, 2}, "0"},        {cells::comparison::kScaledWorkHours[cells::kSecondColumn], "0"},
    {cells::kRecordHolder, ""}, {cells::kAnalysisNumber, "NEW ANALYSIS"},
    {cells::kGroupNumber, "1"}, {cells::kGroupNumberShown, "1"},
};
const int kAnalysisStartTextCount = static_cast<int>(std::size(kAnalysisStartTexts));

}  // namespace analysis
