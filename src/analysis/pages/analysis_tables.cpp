/*
 * Holds one page state per record kind, found through a tool's kind, and resets them together with
 * the split scroll and the row under construction.
 */
#include "analysis/pages/analysis_tables.h"

#include <cassert>

#include "analysis/pages/analysis_rows.h"
#include "analysis/pages/rows_internal.h"
#include "analysis/pages/split_scroll.h"

namespace analysis {

AnalysisPageState AnalysisPageStates[shared::KindCount];

AnalysisPageState& PageStateOf(shared::Tool tool) {
  assert(shared::IsAnalysis(tool) && "PageStateOf: the incident has no analysis pages");
  return AnalysisPageStates[shared::KindOf(tool)];
}

void ResetAnalysisTables() {
  // Assigns in place, so references from PageStateOf stay valid but read zero cursors and panel
  // numbers afterwards.
  for (AnalysisPageState& state : AnalysisPageStates) state = AnalysisPageState{};
  ResetSplitScroll();
  rows::Row = rows::RowBuild{};
}

}  // namespace analysis
