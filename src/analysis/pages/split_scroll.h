// One scroll bar over two stacked scroll areas: Step 3 of the potential intervention tool scrolls
// its criteria area down to the estimate table and then the estimate rows inside it.
#pragma once

#include "ui/ui.h"

namespace analysis {

// The thin scroll area whose vertical bar is the only one shown, the two content areas, and the
// y in the upper area at which the lower area's headings start.
extern int PotentialInterventionSplitScroll, PotentialInterventionUpperArea,
    PotentialInterventionLowerArea, PotentialInterventionSplitLimit;

// On the scroll bar: spreads its position over the two areas; swallows the mouse wheel.
int SplitScrollProc(int gadget, ui::Message& message);
// On each content area: a scroll request becomes five line steps of the scroll bar.
int RelayScrollProc(int gadget, ui::Message& message);
void AttachSplitScroll(int scrollBar, int upper, int lower);
// Drags the scroll bar's thumb to y, as the user would, so that both areas follow it.
void ScrollSplitViewTo(int y);

void ResetSplitScroll();

}  // namespace analysis
