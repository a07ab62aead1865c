// The incident's descriptor for the record store: how an incident lies in its table.
#include "incident/incident.h"
#include "incident/incident_cells.h"
#include "incident/incident_tables.h"
#include "records/record_format.h"
#include "shared/globals.h"
#include "shared/notices.h"

namespace incident {

namespace {

using records::Cell;
using records::NamedColumn;
using records::NamedSource;
using records::RecordTool;

constexpr Cell At(IncidentCell cell) {
  return Cell{cell.page, cell.row, 0, cell.part};
}

// Written beside the field columns for the readers that do not know the incident form: the
// incident retrieval of the analyses, the incident list and the department and occupation lists.
const NamedColumn kIncidentColumns[] = {
    {"altrefnumberfield", At(kAlternateReference), NamedSource::Text},
    {"totalcostfield", At(kTotalDirectAndIndirectCost), NamedSource::TextWithoutCommas},
    {"departmentfield", At(kDepartment), NamedSource::Text},
    {"occupationfield", At(kOccupation), NamedSource::Text},
    {"incidenttypefield", At(kIncidentType.list), NamedSource::ComboCode},
    {"injurynaturefield", At(kInjuryNature.list), NamedSource::ComboCode},
    {"bodypartfield", At(kBodyPart.list), NamedSource::ComboCode},
    {"incidentcausefield", At(kIncidentCause.list), NamedSource::ComboCode},
    {"claimcostfield", At(kClaimCost), NamedSource::TextWithoutCommas},
    {"rategroupfield", At(kRateGroup), NamedSource::TextWithoutCommas},
    {"absencetimefield", At(kAbsenceTimeAndWage.hours), NamedSource::Text},
    {"absenceratefield", At(kAbsenceTimeAndWage.rate), NamedSource::Text},
    {"absenceshorttermfield", At(kAbsencePortions.byShortTermInsurance), NamedSource::Text},
    {"absencelongtermfield", At(kAbsencePortions.byLongTermInsurance), NamedSource::Text},
    {"modifiedtimefield", At(kModifiedWorkTimeAndWage.hours), NamedSource::Text},
    {"modifiedratefield", At(kModifiedWorkTimeAndWage.rate), NamedSource::Text},
    {"modifiedshorttermfield", At(kModifiedWorkPortions.byShortTermInsurance), NamedSource::Text},
    {"modifiedlongtermfield", At(kModifiedWorkPortions.byLongTermInsurance), NamedSource::Text},
    {"categoryofworkerfield", At(kWorkerCategory.list), NamedSource::ComboCode},
    {"datefield", At(kIncidentDate), NamedSource::IncidentDate},
};

RecordTool MakeIncidentTool() {
  RecordTool tool;
  tool.kind = shared::RecordKindIncident;
  tool.table = "Incidents";
  tool.incident = true;
  tool.lastRow = 30;
  tool.lastColumn = 0;
  tool.firstPart = 0;
  tool.uidHolder = At(kUidHolder);
  tool.numberField = At(kRecordNumber);
  tool.loadedCaption = At(kLoadedCaption);
  tool.incidentFields = {At(kProfitMargin), At(kSalesPerDay), At(kHoursPerYear),
                         At(kDepartment),   At(kOccupation),  At(kModifiedWorkOutputValue)};
  tool.newText = "NEW INCIDENT";
  tool.newDateMask = "%mm/%dd/%yyyy";
  tool.exampleText = "EXAMPLE INCIDENT";
  tool.noun = "incident";
  tool.nounCapital = "Incident";
  tool.named = kIncidentColumns;
  tool.namedCount = static_cast<int>(std::size(kIncidentColumns));
  tool.recalculate = RecalculateIncidentRecord;
  tool.notice = ShowIncidentNotice;
  return tool;
}

}  // namespace

// Every caller passes the width 400; the label always opens to the design width 400.
void ShowIncidentNotice(const std::string& text, int) {
  shared::AnimateNotice(shared::ToolStates[shared::RecordKindIncident].noticeLabel, text);
}

void RegisterIncidentRecordTool() {
  records::RegisterRecordTool(MakeIncidentTool());
}

}  // namespace incident
