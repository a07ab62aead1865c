// The two ways Step 3 retrieves: its retrieve button, and the note panel's "Update", which unlocks
// Step 3, brings its figures into view, retrieves again and makes the outcome noticeable before
// the record is marked changed.
#include <cmath>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "analysis/pages/split_scroll.h"
#include "shared/globals.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

namespace {

void Repaint() {
  ui::ui_redraw_gadget(shared::ContentContainer);
}

// Towards the target position over about 250 ms. A plain area only moves down; the potential
// intervention's split view is dragged by its scroll bar, which carries both of its areas along,
// and ends on the target.
void ScrollSmoothlyTo(int area, int target, bool split) {
  int start = ui::ui_gadget_attribute(area, ui::kAttrScrollY);
  int bottom = ui::ui_gadget_attribute(area, ui::kAttrInnerHeight) - ui::ui_gadget_height(area);
  if (!split && target > bottom) target = bottom;
  if (!split && target <= start) return;
  double step = static_cast<double>(target - start) / 250;
  int64_t begin = ui::ui_elapsed_ms();
  for (int i = 1; i <= 250; ++i) {
    int64_t elapsed = ui::ui_elapsed_ms() - begin;
    if (elapsed < i) {
      ui::ui_hold(1);
      elapsed = ui::ui_elapsed_ms() - begin;
    }
    if (elapsed > 250) elapsed = 250;
    int position = static_cast<int>(std::lround(start + static_cast<double>(elapsed) * step));
    int now = ui::ui_gadget_attribute(area, ui::kAttrScrollY);
    if (split && now != position) {
      ScrollSplitViewTo(position);
      Repaint();
    } else if (!split && now < position) {
      ui::ui_set_gadget_attribute(area, ui::kAttrScrollY, position);
      Repaint();
    }
  }
  if (split) {
    ScrollSplitViewTo(target);
    Repaint();
  }
}

void ShowColours(int label, ui::TextColour text, ui::BackColour back) {
  ui::ui_set_gadget_color(label, ui::kColourText, text.colour);
  ui::ui_set_gadget_color(label, ui::kColourBack, back.colour);
  Repaint();
}

void FlashUpdatedStatus(int label) {
  SetCellText(label, "* INCIDENT DATA UPDATED *");
  ShowColours(label, ui::TextColour{shared::AccentOrangeColour},
              ui::BackColour{shared::NavyColour});
  ui::ui_hold(150);
  ShowColours(label, ui::TextColour{shared::DarkBlueColour},
              ui::BackColour{shared::AccentOrangeColour});
  ui::ui_hold(150);
  ShowColours(label, ui::TextColour{shared::AccentOrangeColour},
              ui::BackColour{shared::NavyColour});
  ui::ui_hold(150);
  ShowColours(label, ui::TextColour{shared::DarkBlueColour}, ui::BackColour{shared::RowColourA});
}

// The retrieve button only retrieves; the note panel's "Update" also hides the note, scrolls the
// figures into view and makes the outcome noticeable. When the incidents could not be read the
// figures stay as they were, and an update can be asked for again.
void RunRetrieval(int kind, RetrievalForm form) {
  if (form != kRetrieveUpdate) {
    // What it found is heard as a notice is, as its line shows.
    if (RetrieveIncidentFigures(kind)) ui::ui_announce(GadgetOf(kind, kRetrievalStatus));
    return;
  }
  const int* widgets = shared::ToolStates[kind].retrievalWidgets;
  auto showNote = [widgets](bool shown) {
    ui::ui_set_gadget_hidden(widgets[1], shown ? 0 : 1);
    ui::ui_set_gadget_disabled(widgets[0], shown ? 1 : 0);
  };
  showNote(false);
  Repaint();
  ui::ui_hold(250);
  // The potential intervention's figures sit at a fixed place; the others at the page's end.
  int area = widgets[4];
  bool split = kind == shared::RecordKindPotentialIntervention;
  int target = split ? shared::ScaleY(1180) : ui::ui_gadget_attribute(area, ui::kAttrInnerHeight);
  ScrollSmoothlyTo(area, target, split);
  ui::ui_hold(500);
  if (!RetrieveIncidentFigures(kind)) {
    // The stored figures were not updated: the note still holds, and "Update" can be tried again.
    showNote(true);
    Repaint();
    return;
  }
  FlashUpdatedStatus(GadgetOf(kind, kRetrievalStatus));
  shared::ModifiedFlags[kind] = 1;
}

}  // namespace

void RetrieveBeforeAfterIncidents(RetrievalForm form) {
  RunRetrieval(shared::RecordKindBeforeAfter, form);
}

void RetrieveConcurrentGroupsIncidents(RetrievalForm form) {
  RunRetrieval(shared::RecordKindConcurrentGroups, form);
}

void RetrievePotentialInterventionIncidents(RetrievalForm form) {
  RunRetrieval(shared::RecordKindPotentialIntervention, form);
}

}  // namespace analysis
