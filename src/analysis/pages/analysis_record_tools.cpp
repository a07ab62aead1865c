// The analyses' descriptors for the record store: how each analysis lies in its table.
#include "analysis/analysis_cells.h"
#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_tables.h"
#include "records/record_format.h"
#include "shared/globals.h"
#include "shared/notices.h"

namespace analysis {

using namespace cells;

namespace {

using records::Cell;
using records::NamedColumn;
using records::NamedSource;
using records::RecordTool;

// The labour group entry carries an empty Cell because its value comes from the group table that
// MakeAnalysisTool hands over, not from a gadget. The other two entries name the cell whose text
// is used. The count is taken with std::size, so an added entry is picked up without a second
// edit.
const NamedColumn kAnalysisColumns[] = {
    {"labourgroupfield", Cell{}, NamedSource::GroupTable},
    {"interventionnamefield", kInterventionName, NamedSource::Text},
    {"interventiondescriptionfield", kInterventionSummary, NamedSource::Text},
};

// Every caller passes the width 400; the label always opens to the design width 400.
void ShowBeforeAfterNotice(const std::string& text, int) {
  // The label is looked up at each call, so the text goes to whichever label the tool's state
  // holds at that moment.
  shared::AnimateNotice(shared::ToolStates[shared::KindOf(shared::Tool::BeforeAfter)].noticeLabel,
                        text);
}
void ShowConcurrentGroupsNotice(const std::string& text, int) {
  shared::AnimateNotice(
      shared::ToolStates[shared::KindOf(shared::Tool::ConcurrentGroups)].noticeLabel, text);
}
void ShowPotentialInterventionNotice(const std::string& text, int) {
  shared::AnimateNotice(
      shared::ToolStates[shared::KindOf(shared::Tool::PotentialIntervention)].noticeLabel, text);
}

// The kind is a template argument so that the function needs nothing but a Cell and still reads
// the gadget table of the right tool.
template <int kind>
int GadgetIn(const Cell& c) {
  return shared::AnalysisCell(shared::ToolStates[kind].gadgets, c.page, c.row, c.column, c.part);
}

// All three analyses share one cell layout, so most settings below are common. The parameters are
// what differs between them: the table, the length of the description in lists, the recalculation,
// the notice and the date mask of a new record.
template <int kind>
RecordTool MakeAnalysisTool(const char* table, int descriptionLength, void (*recalculate)(),
                            void (*notice)(const std::string&, int), const char* newDateMask) {
  RecordTool tool;
  tool.kind = kind;
  tool.table = table;
  tool.lastRow = 40;
  tool.lastColumn = 2;
  tool.firstPart = 1;  // part 0 holds row labels and the UID holder, never stored
  tool.gadgetOf = GadgetIn<kind>;
  tool.uidHolder = kRecordHolder;
  tool.numberField = kAnalysisNumber;
  tool.loadedCaption = kLoadedCaption;
  tool.newText = "NEW ANALYSIS";
  tool.exampleText = "EXAMPLE ANALYSIS";
  tool.noun = "analysis";
  tool.nounCapital = "Analysis";
  tool.named = kAnalysisColumns;
  tool.namedCount = static_cast<int>(std::size(kAnalysisColumns));
  // This is the address of the group table inside the shared tool state, not a copy, so later
  // changes to the groups are seen through the descriptor.
  tool.groupTable = &shared::ToolStates[kind].groups;
  tool.ratingPanels = AnalysisPageStates[kind].experienceRatingPanels;
  tool.groupNumber = kGroupNumber;
  tool.ratingProgramme = kExperienceRatingProgram;
  tool.listsIncidentNames = true;
  // Slot 0 takes the lists of the first data column and slot 1 those of the second, for
  // departments and occupational groups alike.
  tool.departmentLists[0] = kDepartments[kFirstColumn];
  tool.departmentLists[1] = kDepartments[kSecondColumn];
  tool.occupationLists[0] = kOccupationalGroups[kFirstColumn];
  tool.occupationLists[1] = kOccupationalGroups[kSecondColumn];
  tool.listNameLength = 30;
  tool.listDescriptionLength = descriptionLength;
  tool.recalculate = recalculate;
  tool.notice = notice;
  tool.newWalk = kAnalysisNewWalk;
  tool.newDateMask = newDateMask;
  tool.startTexts = kAnalysisStartTexts;
  tool.startTextCount = kAnalysisStartTextCount;
  tool.startForm = StartAnalysisForm;
  return tool;
}

}  // namespace

// The kind, table name, recalculation and notice in each call must belong to the same tool. They
// have the same types for all three, so the compiler does not notice a mix-up.
void RegisterAnalysisRecordTools() {
  records::RegisterRecordTool(MakeAnalysisTool<shared::RecordKindBeforeAfter>(
      "BAAnalyses", 55, RecalculateBeforeAfterRecord, ShowBeforeAfterNotice, ""));
  records::RegisterRecordTool(MakeAnalysisTool<shared::RecordKindConcurrentGroups>(
      "CGAnalyses", 45, RecalculateConcurrentGroupsRecord, ShowConcurrentGroupsNotice,
      records::kWeekdayMonthDateMask));
  records::RegisterRecordTool(MakeAnalysisTool<shared::RecordKindPotentialIntervention>(
      "PIAnalyses", 30, RecalculatePotentialInterventionRecord, ShowPotentialInterventionNotice,
      records::kWeekdayMonthDateMask));
}

}  // namespace analysis
