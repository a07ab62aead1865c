// The incident's descriptor for the record store: how an incident lies in its table.
#include "incident/incident.h"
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

constexpr Cell At(int page, int row, int part) {
  return Cell{page, row, 0, part};
}

// Written beside the field columns for the readers that do not know the incident form: the
// incident retrieval of the analyses, the incident list and the department and occupation lists.
const NamedColumn kIncidentColumns[] = {
    {"altrefnumberfield", At(0, 3, 2), NamedSource::Text},
    {"totalcostfield", At(7, 11, 4), NamedSource::TextWithoutCommas},
    {"departmentfield", At(0, 14, 2), NamedSource::Text},
    {"occupationfield", At(0, 12, 2), NamedSource::Text},
    {"incidenttypefield", At(0, 5, 2), NamedSource::ComboCode},
    {"injurynaturefield", At(0, 8, 2), NamedSource::ComboCode},
    {"bodypartfield", At(0, 10, 2), NamedSource::ComboCode},
    {"incidentcausefield", At(0, 9, 2), NamedSource::ComboCode},
    {"claimcostfield", At(5, 29, 3), NamedSource::TextWithoutCommas},
    {"rategroupfield", At(5, 30, 3), NamedSource::TextWithoutCommas},
    {"absencetimefield", At(5, 14, 2), NamedSource::Text},
    {"absenceratefield", At(5, 14, 3), NamedSource::Text},
    {"absenceshorttermfield", At(5, 17, 3), NamedSource::Text},
    {"absencelongtermfield", At(5, 18, 3), NamedSource::Text},
    {"modifiedtimefield", At(5, 21, 2), NamedSource::Text},
    {"modifiedratefield", At(5, 21, 3), NamedSource::Text},
    {"modifiedshorttermfield", At(5, 24, 3), NamedSource::Text},
    {"modifiedlongtermfield", At(5, 25, 3), NamedSource::Text},
    {"categoryofworkerfield", At(0, 13, 2), NamedSource::ComboCode},
    {"datefield", At(0, 4, 2), NamedSource::IncidentDate},
};

RecordTool MakeIncidentTool() {
  RecordTool tool;
  tool.kind = shared::RecordKindIncident;
  tool.table = "Incidents";
  tool.incident = true;
  tool.lastRow = 30;
  tool.lastColumn = 0;
  tool.firstPart = 0;
  tool.uidHolder = At(0, 0, 0);
  tool.numberField = At(0, 2, 2);
  tool.loadedCaption = At(0, 2, 3);
  tool.newText = "NEW INCIDENT";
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
  shared::AnimateNotice(IncidentNoticeLabel, text);
}

void RegisterIncidentRecordTool() {
  records::RegisterRecordTool(MakeIncidentTool());
}

}  // namespace incident
