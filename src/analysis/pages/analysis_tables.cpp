#include "analysis/pages/analysis_tables.h"

#include <cstring>

#include "analysis/pages/analysis_rows.h"
#include "analysis/pages/rows_internal.h"
#include "analysis/pages/split_scroll.h"

namespace analysis {

int ExperienceRatingPanels[5][3] = {};
int BeforeAfterNoticeLabel = 0, ConcurrentGroupsNoticeLabel = 0,
    PotentialInterventionNoticeLabel = 0;

void ResetAnalysisTables() {
  std::memset(ExperienceRatingPanels, 0, sizeof ExperienceRatingPanels);
  BeforeAfterNoticeLabel = ConcurrentGroupsNoticeLabel = PotentialInterventionNoticeLabel = 0;
  ResetSplitScroll();
  ResetAnalysisRowState();
  rows::Row = rows::RowBuild{};
}

}  // namespace analysis
