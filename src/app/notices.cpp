#include "app/notices.h"

#include "analysis/pages/analysis_tables.h"
#include "incident/incident_tables.h"
#include "shared/globals.h"
#include "shared/notices.h"

namespace app {

void ShowNotice(int kind, const std::string& text) {
  const int labels[5] = {0, incident::IncidentNoticeLabel, analysis::BeforeAfterNoticeLabel,
                         analysis::ConcurrentGroupsNoticeLabel,
                         analysis::PotentialInterventionNoticeLabel};
  if (kind < 1 || kind > 4) return;
  shared::AnimateNotice(labels[kind], text);
}

}  // namespace app
