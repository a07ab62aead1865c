/*
 * Binds each tool to the functions and prompt texts that the rest of the application uses for it,
 * so that callers such as the start-page dispatch need no branch per tool. DescriptorOf turns a
 * tool into its record kind and hands back the table row at that index, so the order of the rows
 * must match the record kinds. The three analysis rows also point to a set of step control rules;
 * the incident's row holds a null pointer there, which has to be tested before it is followed.
 */
#include "app/tool_table.h"

#include <cassert>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "analysis/reports/analysis_reports.h"
#include "app/tool_actions.h"
#include "incident/incident.h"
#include "incident/incident_report.h"
#include "records/record_store.h"
#include "shared/start_pages.h"
#include "ui/ui.h"

namespace app {

namespace {

using namespace analysis::cells;

// Adapts FillIncidentExample, which takes an index, to the argument-free fillExample slot. The
// choice is read from the list at the moment of the call, so it must still be selected after
// startNew has run; with -1 no field is written.
void FillIncidentExampleFromList() {
  incident::FillIncidentExample(
      ui::ui_gadget_state(shared::ToolStates[shared::KindOf(shared::Tool::Incident)].exampleList));
}

const char* const kTwoPeriodsMoved =
    "So that no period ends before it starts, and the after period does not start before the "
    "before period ends, these dates were moved:\n";
// Shared by both tools with a single period, so it speaks only of an end before its start and not
// of overlapping periods.
const char* const kOnePeriodMoved =
    "So that the period does not end before it starts, these dates were moved:\n";

// Two of the five mirrored rows are named; the other three are initialised from empty braces.
const StepControlRules kBeforeAfterSteps = {
    .dates = DateOrder::TwoPeriods,
    .weekdayMasks = false,
    .startLeadsToEnd = true,
    .mirroredRows = {kRegularWage, kOvertimeWage},
    .retrieve = analysis::RetrieveBeforeAfterIncidents,
    .movedDatesWhy = kTwoPeriodsMoved,
};
const StepControlRules kConcurrentGroupsSteps = {
    .dates = DateOrder::OnePeriod,
    .weekdayMasks = true,
    .startLeadsToEnd = false,
    .mirroredRows = {kRegularWage, kOvertimeWage},
    .retrieve = analysis::RetrieveConcurrentGroupsIncidents,
    .movedDatesWhy = kOnePeriodMoved,
};
// Fills all five places of mirroredRows, so a sixth mirrored row needs a larger array in
// StepControlRules first.
const StepControlRules kPotentialInterventionSteps = {
    .dates = DateOrder::OnePeriod,
    .weekdayMasks = true,
    .startLeadsToEnd = true,
    .mirroredRows = {kWorkers, kRegularHours, kRegularWage, kOvertimeHours, kOvertimeWage},
    .retrieve = analysis::RetrievePotentialInterventionIncidents,
    .movedDatesWhy = kOnePeriodMoved,
};

// Indexed by record kind; row 0 is never a tool.
const ToolDescriptor kDescriptors[] = {
    {},
    {
        .tool = shared::Tool::Incident,
        .build = incident::BuildIncidentPages,
        .startNew = records::StartNewIncidentRecord,
        .load = records::LoadIncidentRecord,
        .recalculate = incident::RecalculateIncidentRecord,
        .fillExample = FillIncidentExampleFromList,
        .print = incident::PrintIncidentReport,
        .promptName = "",
        .promptTitle = "Incident modified",
        .steps = nullptr,
    },
    {
        .tool = shared::Tool::BeforeAfter,
        .build = analysis::BuildBeforeAfterPages,
        .startNew = records::StartNewBeforeAfterRecord,
        .load = records::LoadBeforeAfterRecord,
        .recalculate = analysis::RecalculateBeforeAfterRecord,
        .fillExample = analysis::FillBeforeAfterExample,
        .print = analysis::PrintBeforeAfterReport,
        .promptName = "Before & After Analysis ",
        .promptTitle = "Before & After Analysis modified",
        .steps = &kBeforeAfterSteps,
    },
    {
        .tool = shared::Tool::ConcurrentGroups,
        .build = analysis::BuildConcurrentGroupsPages,
        .startNew = records::StartNewConcurrentGroupsRecord,
        .load = records::LoadConcurrentGroupsRecord,
        .recalculate = analysis::RecalculateConcurrentGroupsRecord,
        .fillExample = analysis::FillConcurrentGroupsExample,
        .print = analysis::PrintConcurrentGroupsReport,
        .promptName = "Concurrent Groups Analysis ",
        .promptTitle = "Concurrent Groups Analysis modified",
        .steps = &kConcurrentGroupsSteps,
    },
    {
        .tool = shared::Tool::PotentialIntervention,
        .build = analysis::BuildPotentialInterventionPages,
        .startNew = records::StartNewPotentialInterventionRecord,
        .load = records::LoadPotentialInterventionRecord,
        .recalculate = analysis::RecalculatePotentialInterventionRecord,
        .fillExample = analysis::FillPotentialInterventionExample,
        .print = analysis::PrintPotentialInterventionReport,
        .promptName = "Potential Intervention Analysis ",
        .promptTitle = "Potential Intervention Analysis modified",
        .steps = &kPotentialInterventionSteps,
    },
};

}  // namespace

// The reference is to a constant with static lifetime, so callers may keep it.
const ToolDescriptor& DescriptorOf(shared::Tool tool) {
  const ToolDescriptor& descriptor = kDescriptors[shared::KindOf(tool)];
  // Catches a row in the wrong place: with the second and third tools' rows swapped, asking for
  // BeforeAfter would find ConcurrentGroups and stop here. Builds with NDEBUG skip the check.
  assert(descriptor.tool == tool && "DescriptorOf: the tool table is out of order");
  return descriptor;
}

}  // namespace app
