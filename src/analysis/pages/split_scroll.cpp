/*
 * Turns one scroll position into two, so that two stacked areas move as if they were one long
 * page. Scroll requests on either area are relayed to the bar, and the bar's hook alone positions
 * the areas, which keeps them in step. The gadget ids and the limit are shared globals:
 * AttachSplitScroll sets the ids but not the limit, which has to be set separately.
 */
#include "analysis/pages/split_scroll.h"

namespace analysis {

int PotentialInterventionSplitScroll = 0, PotentialInterventionUpperArea = 0,
    PotentialInterventionLowerArea = 0, PotentialInterventionSplitLimit = 0;

namespace {

void SetScrollY(int area, int y) {
  if (area != 0) ui::ui_set_gadget_attribute(area, ui::kAttrScrollY, y);
}

}  // namespace

int SplitScrollProc(int gadget, ui::Message& message) {
  if (message.kind == ui::kMsgWheel) return 1;
  if (message.kind != ui::kMsgVScroll) return 0;
  // The default handling has to run first, so that the attribute read next is the new position.
  ui::ui_call_default(gadget, message);
  int p = ui::ui_gadget_attribute(gadget, ui::kAttrScrollY);
  int limit = PotentialInterventionSplitLimit;
  // With a limit of 400, position 250 gives upper 250 and lower 0, while 550 gives upper 400 and
  // lower 150.
  if (p < limit) {
    SetScrollY(PotentialInterventionUpperArea, p);
    SetScrollY(PotentialInterventionLowerArea, 0);
  } else {
    SetScrollY(PotentialInterventionLowerArea, p - limit);
    SetScrollY(PotentialInterventionUpperArea, limit);
  }
  return 1;
}

int RelayScrollProc(int gadget, ui::Message& message) {
  if (message.kind != ui::kMsgVScroll) return 0;
  int current = ui::ui_gadget_attribute(gadget, ui::kAttrScrollY);
  ui::Message step;
  step.kind = ui::kMsgVScroll;
  // A requested position equal to the current one counts as up.
  step.request = current < message.position ? ui::kScrollLineDown : ui::kScrollLineUp;
  for (int i = 0; i < 5; ++i) ui::ui_send_message(PotentialInterventionSplitScroll, step);
  return 1;
}

void AttachSplitScroll(int scrollBar, int upper, int lower) {
  PotentialInterventionSplitScroll = scrollBar;
  PotentialInterventionUpperArea = upper;
  PotentialInterventionLowerArea = lower;
  ui::ui_set_gadget_hook(scrollBar, SplitScrollProc);
  ui::ui_set_gadget_hook(upper, RelayScrollProc);
  ui::ui_set_gadget_hook(lower, RelayScrollProc);
}

void ScrollSplitViewTo(int y) {
  // Without an attached bar there is nothing to drag.
  if (PotentialInterventionSplitScroll == 0) return;
  ui::Message drag;
  drag.kind = ui::kMsgVScroll;
  drag.request = ui::kScrollThumbTrack;
  drag.position = y;
  ui::ui_send_message(PotentialInterventionSplitScroll, drag);
}

void ResetSplitScroll() {
  // Zero ids make SetScrollY and ScrollSplitViewTo do nothing.
  PotentialInterventionSplitScroll = PotentialInterventionUpperArea = 0;
  PotentialInterventionLowerArea = PotentialInterventionSplitLimit = 0;
}

}  // namespace analysis
