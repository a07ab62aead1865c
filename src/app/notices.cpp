#include "app/notices.h"

#include "analysis/pages/analysis_tables.h"
#include "incident/incident_tables.h"
#include "shared/globals.h"
#include "shared/notices.h"

namespace app {

void ShowNotice(int kind, const std::string& text) {
  if (!shared::IsToolKind(kind)) return;
  shared::Tool tool = shared::ToolOfKind(kind);
  shared::AnimateNotice(shared::IsAnalysis(tool) ? analysis::PageStateOf(tool).noticeLabel
                                                 : incident::IncidentNoticeLabel,
                        text);
}

}  // namespace app
