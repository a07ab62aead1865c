#include "analysis/pages/analysis_tables.h"

#include <cstring>

namespace analysis {

int ExperienceRatingPanels[5][3] = {};

void ResetAnalysisTables() {
  std::memset(ExperienceRatingPanels, 0, sizeof ExperienceRatingPanels);
}

}  // namespace analysis
