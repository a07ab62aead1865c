// The concurrent groups recalculation: the before and after one over a single period shared by
// the non-intervention and the intervention department.
#include "analysis/calc/analysis_calc.h"
#include "shell/globals.h"

namespace analysis {

void RecalculateConcurrentGroupsRecord() {
  RecalculateComparison(shell::ConcurrentGroupsGadgets, shell::ConcurrentGroupsGroupTable, true);
}

}  // namespace analysis
