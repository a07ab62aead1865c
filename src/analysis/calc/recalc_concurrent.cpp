// The concurrent groups recalculation: the before and after one over a single period shared by
// the non-intervention and the intervention department.
#include "analysis/calc/analysis_calc.h"
#include "shared/globals.h"

namespace analysis {

void RecalculateConcurrentGroupsRecord() {
  RecalculateComparison(shared::ToolStates[shared::RecordKindConcurrentGroups].gadgets,
                        shared::ToolStates[shared::RecordKindConcurrentGroups].groups, true);
}

}  // namespace analysis
