// The incident's descriptor for the record store: how an incident lies in its table, and how a
// new incident is blanked.
#include "incident/incident.h"
#include "incident/incident_cells.h"
#include "incident/incident_tables.h"
#include "records/record_format.h"
#include "shared/globals.h"
#include "shared/notices.h"
#include "ui/ui.h"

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

int GadgetIn(const Cell& c) {
  return shared::IncidentCell(c.page, c.row, c.part);
}

// Steps 1 to 7 (Step 8 holds only results), rows 2 to 30 (row 0 holds the UID holder, row 1 each
// page's heading), each row's fields (parts 2 to 4, not its label); only a numeric field starts at
// "0".
constexpr records::ResetWalk kNewWalk = {{0, 2, 0, 2}, {6, 30, 0, 4}, false};

// Written after the reset walk, which leaves these cells alone. The share of normal output during
// modified work is not known for a new incident, so it starts blank rather than at "0".
const records::StartText kStartTexts[] = {
    {At(kUidHolder), ""},
    {At(kRecordNumber), "NEW INCIDENT"},
    {At(kModifiedWorkOutputValue), ""},
};

// The department and occupation of a new incident name nothing yet: no item chosen, no text.
void StartIncidentForm(int) {
  for (IncidentCell combo : {kDepartment, kOccupation}) {
    ui::ui_set_gadget_state(Gadget(combo), -1);
    ui::ui_set_gadget_text(Gadget(combo), "");
  }
}

RecordTool MakeIncidentTool() {
  RecordTool tool;
  tool.kind = shared::RecordKindIncident;
  tool.table = "Incidents";
  tool.incident = true;
  tool.lastRow = 30;
  tool.lastColumn = 0;
  tool.firstPart = 0;
  tool.gadgetOf = GadgetIn;
  tool.uidHolder = At(kUidHolder);
  tool.numberField = At(kRecordNumber);
  tool.loadedCaption = At(kLoadedCaption);
  tool.incidentFields = {At(kProfitMargin), At(kSalesPerDay), At(kHoursPerYear), At(kDepartment),
                         At(kOccupation)};
  tool.newText = "NEW INCIDENT";
  tool.newWalk = kNewWalk;
  tool.newDateMask = "%mm/%dd/%yyyy";
  tool.startTexts = kStartTexts;
  tool.startTextCount = static_cast<int>(std::size(kStartTexts));
  tool.startForm = StartIncidentForm;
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
