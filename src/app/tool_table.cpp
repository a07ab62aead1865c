#include "app/tool_table.h"

#include <cassert>

#include "analysis/pages/analysis_pages.h"
#include "analysis/reports/analysis_reports.h"
#include "app/tool_actions.h"
#include "incident/incident.h"
#include "incident/incident_report.h"
#include "records/record_store.h"
#include "ui/ui.h"

namespace app {

namespace {

void FillIncidentExampleFromList() {
  incident::FillIncidentExample(
      ui::ui_gadget_state(ExampleList[shared::KindOf(shared::Tool::Incident)]));
}

const char* const kTwoPeriodsMoved =
    "So that no period ends before it starts, and the after period does not start before the "
    "before period ends, these dates were moved:\n";
const char* const kOnePeriodMoved =
    "So that the period does not end before it starts, these dates were moved:\n";

const StepControlRules kBeforeAfterSteps = {
    DateOrder::TwoPeriods, false, true, {7, 9}, false, analysis::RetrieveBeforeAfterIncidents,
    kTwoPeriodsMoved};
const StepControlRules kConcurrentGroupsSteps = {
    DateOrder::OnePeriod, true, false, {7, 9}, false, analysis::RetrieveConcurrentGroupsIncidents,
    kOnePeriodMoved};
const StepControlRules kPotentialInterventionSteps = {
    DateOrder::OnePeriod, true, true,
    {5, 6, 7, 8, 9},      true, analysis::RetrievePotentialInterventionIncidents,
    kOnePeriodMoved};

// Indexed by record kind; row 0 is never a tool.
const ToolDescriptor kDescriptors[] = {
    {},
    {shared::Tool::Incident, incident::BuildIncidentPages, records::StartNewIncidentRecord,
     records::LoadIncidentRecord, incident::RecalculateIncidentRecord, FillIncidentExampleFromList,
     incident::PrintIncidentReport, 1, "", "Incident modified", nullptr},
    {shared::Tool::BeforeAfter, analysis::BuildBeforeAfterPages, records::StartNewBeforeAfterRecord,
     records::LoadBeforeAfterRecord, analysis::RecalculateBeforeAfterRecord,
     analysis::FillBeforeAfterExample, analysis::PrintBeforeAfterReport, 1,
     "Before & After Analysis ", "Before & After Analysis modified", &kBeforeAfterSteps},
    {shared::Tool::ConcurrentGroups, analysis::BuildConcurrentGroupsPages,
     records::StartNewConcurrentGroupsRecord, records::LoadConcurrentGroupsRecord,
     analysis::RecalculateConcurrentGroupsRecord, analysis::FillConcurrentGroupsExample,
     analysis::PrintConcurrentGroupsReport, 2, "Concurrent Groups Analysis ",
     "Concurrent Groups Analysis modified", &kConcurrentGroupsSteps},
    {shared::Tool::PotentialIntervention, analysis::BuildPotentialInterventionPages,
     records::StartNewPotentialInterventionRecord, records::LoadPotentialInterventionRecord,
     analysis::RecalculatePotentialInterventionRecord, analysis::FillPotentialInterventionExample,
     analysis::PrintPotentialInterventionReport, 2, "Potential Intervention Analysis ",
     "Potential Intervention Analysis modified", &kPotentialInterventionSteps},
};

}  // namespace

const ToolDescriptor& DescriptorOf(shared::Tool tool) {
  const ToolDescriptor& descriptor = kDescriptors[shared::KindOf(tool)];
  assert(descriptor.tool == tool && "DescriptorOf: the tool table is out of order");
  return descriptor;
}

}  // namespace app
