// The analyses' descriptors for the record store: how each analysis lies in its table.
#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_tables.h"
#include "records/record_format.h"
#include "shared/globals.h"
#include "shared/notices.h"

namespace analysis {

namespace {

using records::Cell;
using records::NamedColumn;
using records::NamedSource;
using records::RecordTool;

const NamedColumn kAnalysisColumns[] = {
    {"labourgroupfield", Cell{}, NamedSource::GroupTable},
    {"interventionnamefield", Cell{8, 2, 1, 2}, NamedSource::Text},
    {"interventiondescriptionfield", Cell{8, 3, 1, 2}, NamedSource::Text},
};

// Every caller passes the width 400; the label always opens to the design width 400.
void ShowBeforeAfterNotice(const std::string& text, int) {
  shared::AnimateNotice(BeforeAfterNoticeLabel, text);
}
void ShowConcurrentGroupsNotice(const std::string& text, int) {
  shared::AnimateNotice(ConcurrentGroupsNoticeLabel, text);
}
void ShowPotentialInterventionNotice(const std::string& text, int) {
  shared::AnimateNotice(PotentialInterventionNoticeLabel, text);
}

RecordTool MakeAnalysisTool(int kind, const char* table, records::GroupTable* groups,
                            int descriptionLength, void (*recalculate)(),
                            void (*notice)(const std::string&, int)) {
  RecordTool tool;
  tool.kind = kind;
  tool.table = table;
  tool.lastRow = 40;
  tool.lastColumn = 2;
  tool.firstPart = 1;  // part 0 holds row labels and the UID holder, never stored
  tool.uidHolder = Cell{0, 0, 0, 0};
  tool.numberField = Cell{8, 1, 1, 2};
  tool.loadedCaption = Cell{8, 1, 2, 1};
  tool.newText = "NEW ANALYSIS";
  tool.exampleText = "EXAMPLE ANALYSIS";
  tool.noun = "analysis";
  tool.nounCapital = "Analysis";
  tool.named = kAnalysisColumns;
  tool.namedCount = static_cast<int>(std::size(kAnalysisColumns));
  tool.groupTable = groups;
  tool.ratingPanels = ExperienceRatingPanels[kind];
  tool.listNameLength = 30;
  tool.listDescriptionLength = descriptionLength;
  tool.recalculate = recalculate;
  tool.notice = notice;
  return tool;
}

}  // namespace

void RegisterAnalysisRecordTools() {
  records::RegisterRecordTool(
      MakeAnalysisTool(shared::RecordKindBeforeAfter, "BAAnalyses", &shared::BeforeAfterGroupTable,
                       55, RecalculateBeforeAfterRecord, ShowBeforeAfterNotice));
  records::RegisterRecordTool(MakeAnalysisTool(
      shared::RecordKindConcurrentGroups, "CGAnalyses", &shared::ConcurrentGroupsGroupTable, 45,
      RecalculateConcurrentGroupsRecord, ShowConcurrentGroupsNotice));
  records::RegisterRecordTool(
      MakeAnalysisTool(shared::RecordKindPotentialIntervention, "PIAnalyses",
                       &shared::PotentialInterventionGroupTable, 30,
                       RecalculatePotentialInterventionRecord, ShowPotentialInterventionNotice));
}

}  // namespace analysis
