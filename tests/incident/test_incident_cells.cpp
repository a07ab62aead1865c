// The incident's named cells against the form the page builders actually build: every name
// points at a gadget of the kind it means, on the row whose question it names, and the fields of a
// row stand in the order their names say. A name moved to the wrong cell fails here by its name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <string>

#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "support/program_driver.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace {

using namespace incident;

// Short names for the type codes that ui_gadget_type_code returns, so that a table entry can state
// its kind in one word. kLabel covers more than captions: a figure the program works out, such as
// the cost of a time-and-rate row, is a label too, while the hours and rate typed in by the user
// are edit fields. The first test also uses kLabel to decide whether a cell needs an accessible
// name.
constexpr int kField = ui::kTypeEditField, kLabel = ui::kTypeLabel, kCombo = ui::kTypeComboBox,
              kDate = ui::kTypeDatePicker, kRichText = ui::kTypeRichEdit;

// One expectation of the first test. The members are filled in order by brace initialisation, and
// NAMED supplies the first two, so name and cell must stay first and in this order.
struct NamedCell {
  // The spelling of the cell as the source has it. It goes into the failure trace and is not
  // compared with anything.
  const char* name;
  // The cell is kept rather than its gadget number, because the table is set up before the program
  // has built its pages. Gadget() turns it into a number inside the test, after SetUp.
  IncidentCell cell;
  // Must equal the gadget's type code exactly. It catches a name that has slipped to a neighbour
  // of another kind in the same row, such as from the rate field to the cost label.
  int type;
  // Compared character for character with what ui_gadget_text returns. A doubled ampersand
  // therefore stays doubled here, and a curly apostrophe is not the same as a straight one. For
  // cells other than labels, the same text must also occur in the accessible name.
  const char* question;  // the row's label; a total row without one, its own caption
};
// Gives two initialisers from one argument: NAMED(kIncidentType.list) becomes
// "kIncidentType.list", kIncidentType.list. The text and the cell thus cannot drift apart when an
// entry is edited. The expansion must stay without parentheses, since inside them the comma would
// be an operator and leave the cell as the single value.
#define NAMED(cell) #cell, cell

// Type and question together do not single out each cell. The hours and rate of a row are both
// kField under one question, and "Workers" labels a row among the immediate costs and another
// among the investigation costs. Which field of a row is which is settled by the second test, from
// their positions. The absent worker's wages appear twice with different apostrophes, straight for
// kAbsentWorkerWagesPaid and curly for kDirectAbsentWorkerWages, and both spellings must stay as
// the form has them.
const NamedCell kNamedCells[] = {
    {NAMED(kUidHolder), kLabel, ""},
    {NAMED(kRecordNumber), kField, "Incident number"},
    {NAMED(kLoadedCaption), kLabel, "Incident number"},
    {NAMED(kAlternateReference), kField, "Alternate incident reference number"},
    {NAMED(kIncidentDate), kDate, "Incident date"},
    {NAMED(kIncidentType.label), kLabel, "Incident type"},
    {NAMED(kIncidentType.list), kCombo, "Incident type"},
    {NAMED(kIncidentType.describeCaption), kLabel, "Incident type"},
    {NAMED(kIncidentType.describe), kField, "Incident type"},
    {NAMED(kIncidentDescription), kRichText, "Incident description"},
    {NAMED(kEmployeeNumber), kField, "Employee number"},
    {NAMED(kInjuryNature.label), kLabel, "Nature of injury/illness"},
    {NAMED(kInjuryNature.list), kCombo, "Nature of injury/illness"},
    {NAMED(kInjuryNature.describeCaption), kLabel, "Nature of injury/illness"},
    {NAMED(kInjuryNature.describe), kField, "Nature of injury/illness"},
    {NAMED(kIncidentCause.label), kLabel, "Incident cause"},
    {NAMED(kIncidentCause.list), kCombo, "Incident cause"},
    {NAMED(kIncidentCause.describeCaption), kLabel, "Incident cause"},
    {NAMED(kIncidentCause.describe), kField, "Incident cause"},
    {NAMED(kBodyPart.label), kLabel, "Body part affected"},
    {NAMED(kBodyPart.list), kCombo, "Body part affected"},
    {NAMED(kBodyPart.describeCaption), kLabel, "Body part affected"},
    {NAMED(kBodyPart.describe), kField, "Body part affected"},
    {NAMED(kOccupation), kCombo, "Occupation of worker"},
    {NAMED(kWorkerCategory.label), kLabel, "Category of worker"},
    {NAMED(kWorkerCategory.list), kCombo, "Category of worker"},
    {NAMED(kWorkerCategory.describeCaption), kLabel, "Category of worker"},
    {NAMED(kWorkerCategory.describe), kField, "Category of worker"},
    {NAMED(kDepartment), kCombo, "Department"},
    {NAMED(kBargainingUnit), kField, "Collective bargaining unit"},
    {NAMED(kFirstAidTime.label), kLabel, "Time to provide first aid"},
    {NAMED(kFirstAidTime.hours), kField, "Time to provide first aid"},
    {NAMED(kFirstAidTime.rate), kField, "Time to provide first aid"},
    {NAMED(kFirstAidTime.cost), kLabel, "Time to provide first aid"},
    {NAMED(kTransportationTime.label), kLabel, "Time for transportation to hospital/clinic/home"},
    {NAMED(kTransportationTime.hours), kField, "Time for transportation to hospital/clinic/home"},
    {NAMED(kTransportationTime.rate), kField, "Time for transportation to hospital/clinic/home"},
    {NAMED(kTransportationTime.cost), kLabel, "Time for transportation to hospital/clinic/home"},
    {NAMED(kMakeAreaSafeTime.label), kLabel, "Time to make the area safe"},
    {NAMED(kMakeAreaSafeTime.hours), kField, "Time to make the area safe"},
    {NAMED(kMakeAreaSafeTime.rate), kField, "Time to make the area safe"},
    {NAMED(kMakeAreaSafeTime.cost), kLabel, "Time to make the area safe"},
    {NAMED(kNonProductiveTimeCaption), kLabel,
     "Other non-productive work time due to the incident"},
    {NAMED(kNonProductiveWorkers.label), kLabel, "Workers"},
    {NAMED(kNonProductiveWorkers.hours), kField, "Workers"},
    {NAMED(kNonProductiveWorkers.rate), kField, "Workers"},
    {NAMED(kNonProductiveWorkers.cost), kLabel, "Workers"},
    {NAMED(kNonProductiveSupervisors.label), kLabel, "Supervisors and managers"},
    {NAMED(kNonProductiveSupervisors.hours), kField, "Supervisors and managers"},
    {NAMED(kNonProductiveSupervisors.rate), kField, "Supervisors and managers"},
    {NAMED(kNonProductiveSupervisors.cost), kLabel, "Supervisors and managers"},
    {NAMED(kFirstAidSupplies), kField, "Cost of first aid supplies and equipment"},
    {NAMED(kAmbulanceOrTaxi), kField, "Cost of ambulance or taxi"},
    {NAMED(kOtherImmediateCosts.label), kLabel, "Other immediate costs"},
    {NAMED(kOtherImmediateCosts.description), kField, "Other immediate costs"},
    {NAMED(kOtherImmediateCosts.cost), kField, "Other immediate costs"},
    {NAMED(kInvestigationTime.label), kLabel, "Time to investigate the incident"},
    {NAMED(kInvestigationTime.hours), kField, "Time to investigate the incident"},
    {NAMED(kInvestigationTime.rate), kField, "Time to investigate the incident"},
    {NAMED(kInvestigationTime.cost), kLabel, "Time to investigate the incident"},
    {NAMED(kWorkplacePaperworkTime.label), kLabel,
     "Time to complete related paperwork for your workplace"},
    {NAMED(kWorkplacePaperworkTime.hours), kField,
     "Time to complete related paperwork for your workplace"},
    {NAMED(kWorkplacePaperworkTime.rate), kField,
     "Time to complete related paperwork for your workplace"},
    {NAMED(kWorkplacePaperworkTime.cost), kLabel,
     "Time to complete related paperwork for your workplace"},
    {NAMED(kOtherOrganizationsPaperworkTime.label), kLabel,
     "Time to complete related paperwork for other organizations"},
    {NAMED(kOtherOrganizationsPaperworkTime.hours), kField,
     "Time to complete related paperwork for other organizations"},
    {NAMED(kOtherOrganizationsPaperworkTime.rate), kField,
     "Time to complete related paperwork for other organizations"},
    {NAMED(kOtherOrganizationsPaperworkTime.cost), kLabel,
     "Time to complete related paperwork for other organizations"},
    {NAMED(kMeetingsCaption), kLabel, "Other meetings to discuss the incident"},
    {NAMED(kMeetingWorkers.label), kLabel, "Workers"},
    {NAMED(kMeetingWorkers.hours), kField, "Workers"},
    {NAMED(kMeetingWorkers.rate), kField, "Workers"},
    {NAMED(kMeetingWorkers.cost), kLabel, "Workers"},
    {NAMED(kMeetingSupervisors.label), kLabel, "Supervisors and managers"},
    {NAMED(kMeetingSupervisors.hours), kField, "Supervisors and managers"},
    {NAMED(kMeetingSupervisors.rate), kField, "Supervisors and managers"},
    {NAMED(kMeetingSupervisors.cost), kLabel, "Supervisors and managers"},
    {NAMED(kOtherInvestigationCosts.label), kLabel, "Other investigation costs"},
    {NAMED(kOtherInvestigationCosts.description), kField, "Other investigation costs"},
    {NAMED(kOtherInvestigationCosts.cost), kField, "Other investigation costs"},
    {NAMED(kAssessDamageTime.label), kLabel, "Time to assess damage"},
    {NAMED(kAssessDamageTime.hours), kField, "Time to assess damage"},
    {NAMED(kAssessDamageTime.rate), kField, "Time to assess damage"},
    {NAMED(kAssessDamageTime.cost), kLabel, "Time to assess damage"},
    {NAMED(kRepairTime.label), kLabel, "Time to repair or replace equipment"},
    {NAMED(kRepairTime.hours), kField, "Time to repair or replace equipment"},
    {NAMED(kRepairTime.rate), kField, "Time to repair or replace equipment"},
    {NAMED(kRepairTime.cost), kLabel, "Time to repair or replace equipment"},
    {NAMED(kCoordinateRepairTime.label), kLabel, "Time to coordinate repair work"},
    {NAMED(kCoordinateRepairTime.hours), kField, "Time to coordinate repair work"},
    {NAMED(kCoordinateRepairTime.rate), kField, "Time to coordinate repair work"},
    {NAMED(kCoordinateRepairTime.cost), kLabel, "Time to coordinate repair work"},
    {NAMED(kCleanUpTime.label), kLabel, "Clean up time"},
    {NAMED(kCleanUpTime.hours), kField, "Clean up time"},
    {NAMED(kCleanUpTime.rate), kField, "Clean up time"},
    {NAMED(kCleanUpTime.cost), kLabel, "Clean up time"},
    {NAMED(kOutsideContractors), kField, "Cost of outside contractors"},
    {NAMED(kDisposalCosts), kField, "Costs to dispose of damaged equipment"},
    {NAMED(kReplacementMaterials), kField,
     "Cost of replacement parts, equipment, supplies and materials for clean up"},
    {NAMED(kRepairNonProductiveTime.label), kLabel,
     "Other non-productive work time due to clean up and repair work"},
    {NAMED(kRepairNonProductiveTime.hours), kField,
     "Other non-productive work time due to clean up and repair work"},
    {NAMED(kRepairNonProductiveTime.rate), kField,
     "Other non-productive work time due to clean up and repair work"},
    {NAMED(kRepairNonProductiveTime.cost), kLabel,
     "Other non-productive work time due to clean up and repair work"},
    {NAMED(kOtherDamageCosts.label), kLabel, "Other damage costs"},
    {NAMED(kOtherDamageCosts.description), kField, "Other damage costs"},
    {NAMED(kOtherDamageCosts.cost), kField, "Other damage costs"},
    {NAMED(kOvertimeHours.label), kLabel,
     "Overtime hours worked by team to maintain productivity (N.B. Include only the surcharge "
     "amount paid)"},
    {NAMED(kOvertimeHours.hours), kField,
     "Overtime hours worked by team to maintain productivity (N.B. Include only the surcharge "
     "amount paid)"},
    {NAMED(kOvertimeHours.rate), kField,
     "Overtime hours worked by team to maintain productivity (N.B. Include only the surcharge "
     "amount paid)"},
    {NAMED(kOvertimeHours.cost), kLabel,
     "Overtime hours worked by team to maintain productivity (N.B. Include only the surcharge "
     "amount paid)"},
    {NAMED(kHireReplacementTime.label), kLabel, "Time to hire or identify replacement worker"},
    {NAMED(kHireReplacementTime.hours), kField, "Time to hire or identify replacement worker"},
    {NAMED(kHireReplacementTime.rate), kField, "Time to hire or identify replacement worker"},
    {NAMED(kHireReplacementTime.cost), kLabel, "Time to hire or identify replacement worker"},
    {NAMED(kTrainerTime.label), kLabel, "Time spent training replacement worker (trainer time)"},
    {NAMED(kTrainerTime.hours), kField, "Time spent training replacement worker (trainer time)"},
    {NAMED(kTrainerTime.rate), kField, "Time spent training replacement worker (trainer time)"},
    {NAMED(kTrainerTime.cost), kLabel, "Time spent training replacement worker (trainer time)"},
    {NAMED(kTraineeTime.label), kLabel,
     "Replacement worker's time spent in training (trainee time)"},
    {NAMED(kTraineeTime.hours), kField,
     "Replacement worker's time spent in training (trainee time)"},
    {NAMED(kTraineeTime.rate), kField,
     "Replacement worker's time spent in training (trainee time)"},
    {NAMED(kTraineeTime.cost), kLabel,
     "Replacement worker's time spent in training (trainee time)"},
    {NAMED(kWagePremium.label), kLabel, "Premium paid on wages for replacement worker"},
    {NAMED(kWagePremium.hours), kField, "Premium paid on wages for replacement worker"},
    {NAMED(kWagePremium.rate), kField, "Premium paid on wages for replacement worker"},
    {NAMED(kWagePremium.cost), kLabel, "Premium paid on wages for replacement worker"},
    {NAMED(kReplacementSearchCosts), kField, "Search costs to hire a replacement worker"},
    {NAMED(kOtherReplacementCosts.label), kLabel, "Other replacement costs"},
    {NAMED(kOtherReplacementCosts.description), kField, "Other replacement costs"},
    {NAMED(kOtherReplacementCosts.cost), kField, "Other replacement costs"},
    {NAMED(kClaimCost), kField,
     "If the incident is a workers' compensation claim, what is the total cost of the claim as "
     "identified on your claim cost statement?"},
    {NAMED(kRateGroup), kField,
     "For CER firms, what is the rate group for the unit where this worker works?"},
    {NAMED(kAbsenceTimeAndWage.label), kLabel, "Absence time and wage rate of injured/ill worker"},
    {NAMED(kAbsenceTimeAndWage.hours), kField, "Absence time and wage rate of injured/ill worker"},
    {NAMED(kAbsenceTimeAndWage.rate), kField, "Absence time and wage rate of injured/ill worker"},
    {NAMED(kAbsenceTimeAndWage.cost), kLabel, "Absence time and wage rate of injured/ill worker"},
    {NAMED(kAbsencePortions.byWorkplace), kField, "Portion paid by your workplace"},
    {NAMED(kAbsencePortions.byCompensation), kField, "Portion paid by workers' compensation"},
    {NAMED(kAbsencePortions.byShortTermInsurance), kField,
     "Portion paid by short-term disability insurance"},
    {NAMED(kAbsencePortions.byLongTermInsurance), kField,
     "Portion paid by long-term disability insurance"},
    {NAMED(kAbsencePortions.unpaid), kField, "Portion unpaid"},
    {NAMED(kAbsencePortions.total), kLabel, "Total percentage"},
    {NAMED(kAbsentWorkerWagesPaid), kLabel,
     "Absent worker's wages paid directly by your workplace"},
    {NAMED(kModifiedWorkTimeAndWage.label), kLabel,
     "Modified work time and wage rate of injured/ill worker"},
    {NAMED(kModifiedWorkTimeAndWage.hours), kField,
     "Modified work time and wage rate of injured/ill worker"},
    {NAMED(kModifiedWorkTimeAndWage.rate), kField,
     "Modified work time and wage rate of injured/ill worker"},
    {NAMED(kModifiedWorkTimeAndWage.cost), kLabel,
     "Modified work time and wage rate of injured/ill worker"},
    {NAMED(kModifiedWorkPortions.byWorkplace), kField, "Portion paid by your workplace"},
    {NAMED(kModifiedWorkPortions.byCompensation), kField, "Portion paid by workers' compensation"},
    {NAMED(kModifiedWorkPortions.byShortTermInsurance), kField,
     "Portion paid by short-term disability insurance"},
    {NAMED(kModifiedWorkPortions.byLongTermInsurance), kField,
     "Portion paid by long-term disability insurance"},
    {NAMED(kModifiedWorkPortions.unpaid), kField, "Portion unpaid"},
    {NAMED(kModifiedWorkPortions.total), kLabel, "Total percentage"},
    {NAMED(kModifiedWorkPaid), kLabel, "Modified work time paid for directly by your workplace"},
    {NAMED(kModifiedWorkOutputValue), kField,
     "Estimated value of worker's output during time on modified work"},
    {NAMED(kModifiedWorkLostProductivity), kLabel,
     "Lost productivity costs paid for by the employer while worker is on modified work"},
    {NAMED(kDisabilityManagementTime.label), kLabel,
     "Time spent by supervisor, manager and human resources managing the disability and return to "
     "work process"},
    {NAMED(kDisabilityManagementTime.hours), kField,
     "Time spent by supervisor, manager and human resources managing the disability and return to "
     "work process"},
    {NAMED(kDisabilityManagementTime.rate), kField,
     "Time spent by supervisor, manager and human resources managing the disability and return to "
     "work process"},
    {NAMED(kDisabilityManagementTime.cost), kLabel,
     "Time spent by supervisor, manager and human resources managing the disability and return to "
     "work process"},
    {NAMED(kOtherDisabilityManagementCosts.label), kLabel,
     "Other disability management and return to work costs"},
    {NAMED(kOtherDisabilityManagementCosts.description), kField,
     "Other disability management and return to work costs"},
    {NAMED(kOtherDisabilityManagementCosts.cost), kField,
     "Other disability management and return to work costs"},
    {NAMED(kMeasuresHeading), kLabel, "STEP 7: BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES"},
    {NAMED(kProfitMargin), kField, "Enter your average profit margin"},
    {NAMED(kSalesPerDay), kField, "Enter your average sales or revenue per day"},
    {NAMED(kHoursPerYear), kField, "Number of hours in a calendar year for a FTE worker"},
    {NAMED(kSummaryHeading), kLabel, "SUMMARY OF COSTS"},
    {NAMED(kSummaryImmediateCosts), kLabel, "Immediate costs"},
    {NAMED(kSummaryInvestigationCosts), kLabel, "Investigation costs"},
    {NAMED(kSummaryDamageCosts), kLabel, "Damage costs"},
    {NAMED(kSummaryReplacementCosts), kLabel, "Overtime && worker replacement costs"},
    {NAMED(kSummaryDisabilityManagementCosts), kLabel, "Disability management costs"},
    {NAMED(kTotalIndirectCost), kLabel,
     "Total indirect incident costs (does not include impact on insurance premiums)"},
    {NAMED(kDirectAbsentWorkerWages), kLabel,
     "Absent worker\u2019s wages paid directly by your workplace"},
    {NAMED(kDirectLostProductivity), kLabel, "Lost productivity costs during modified work time"},
    {NAMED(kTotalDirectAndIndirectCost), kLabel, "Total"},
    {NAMED(kRecoveryHeading), kLabel, "HOW LONG WILL IT TAKE TO RECOVER THIS COST?"},
    {NAMED(kRecoveryMargins.label), kLabel, "Profit margin"},
    {NAMED(kRecoveryMargins.lower), kLabel, "Profit margin"},
    {NAMED(kRecoveryMargins.own), kLabel, "Profit margin"},
    {NAMED(kRecoveryMargins.higher), kLabel, "Profit margin"},
    {NAMED(kGrossSalesRequired.label), kLabel, "Gross sales required to cover the incident costs"},
    {NAMED(kGrossSalesRequired.lower), kLabel, "Gross sales required to cover the incident costs"},
    {NAMED(kGrossSalesRequired.own), kLabel, "Gross sales required to cover the incident costs"},
    {NAMED(kGrossSalesRequired.higher), kLabel, "Gross sales required to cover the incident costs"},
    {NAMED(kWorkingDaysRequired.label), kLabel,
     "Number of working days to cover the incident costs"},
    {NAMED(kWorkingDaysRequired.lower), kLabel,
     "Number of working days to cover the incident costs"},
    {NAMED(kWorkingDaysRequired.own), kLabel, "Number of working days to cover the incident costs"},
    {NAMED(kWorkingDaysRequired.higher), kLabel,
     "Number of working days to cover the incident costs"},
    {NAMED(kWageCostsHeading), kLabel,
     "WHAT ARE THE INDIRECT COSTS OF THE INCIDENT RELATIVE TO THE WORKER'S WAGE COSTS?"},
    {NAMED(kProductiveHours), kLabel,
     "Hours of injured worker productive time the indirect incident cost represents"},
    {NAMED(kFullTimeEquivalents), kLabel, "FTEs that the indirect incident costs represent"},
    {NAMED(kProportionOfWages), kLabel,
     "Indirect incident cost as a proportion of wage value of time off work"},
    {NAMED(kImmediateCosts.heading), kLabel, "STEP 2: IMMEDIATE COSTS"},
    {NAMED(kImmediateCosts.subTotalCaption), kLabel, "Sub-total"},
    {NAMED(kImmediateCosts.subTotal), kLabel, "Sub-total"},
    {NAMED(kImmediateCosts.runningTotal), kLabel, "Running grand total"},
    {NAMED(kInvestigationCosts.heading), kLabel, "STEP 3: INVESTIGATION COSTS"},
    {NAMED(kInvestigationCosts.subTotalCaption), kLabel, "Sub-total"},
    {NAMED(kInvestigationCosts.subTotal), kLabel, "Sub-total"},
    {NAMED(kInvestigationCosts.runningTotal), kLabel, "Running grand total"},
    {NAMED(kDamageCosts.heading), kLabel, "STEP 4: DAMAGE COSTS"},
    {NAMED(kDamageCosts.subTotalCaption), kLabel, "Sub-total"},
    {NAMED(kDamageCosts.subTotal), kLabel, "Sub-total"},
    {NAMED(kDamageCosts.runningTotal), kLabel, "Running grand total"},
    {NAMED(kReplacementCosts.heading), kLabel, "STEP 5: OVERTIME && WORKER REPLACEMENT COSTS"},
    {NAMED(kReplacementCosts.subTotalCaption), kLabel, "Sub-total"},
    {NAMED(kReplacementCosts.subTotal), kLabel, "Sub-total"},
    {NAMED(kReplacementCosts.runningTotal), kLabel, "Running grand total"},
    {NAMED(kDisabilityManagementCosts.heading), kLabel,
     "STEP 6: ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS"},
    {NAMED(kDisabilityManagementCosts.subTotalCaption), kLabel,
     "Total disability management costs"},
    {NAMED(kDisabilityManagementCosts.subTotal), kLabel, "Total disability management costs"},
    {NAMED(kDisabilityManagementCosts.runningTotal), kLabel, "Running grand total"},
};

// Reads a gadget's text, with gadget 0 standing for "no such gadget". Question depends on this:
// the UID holder belongs to no row, so the gadget of its label is 0 and the text must come out
// empty instead of being asked of a gadget that does not exist.
std::string Text(int gadget) {
  return gadget ? ui::ui_gadget_text(gadget) : "";
}

// The question a cell answers: the label of its row, or the caption of a total row that has none.
std::string Question(IncidentCell cell) {
  // LabelOf goes from any cell of a row to the cell of that row's label, so the hours, rate and
  // cost of one row all give the same question.
  std::string label = Text(Gadget(LabelOf(cell)));
  // The fallback looks at the label's text and not at its gadget number, so a label that exists
  // but is blank also leads to part 3 of the row. For the UID holder both lookups must come out
  // empty to match the "" in its table entry.
  return label.empty() ? Text(Gadget(PartOf(cell, 3))) : label;
}

// Asks Qt's accessibility layer for the name that a screen reader would announce for the gadget.
// This can differ from the text shown in the control: an edit field's text is its content, while
// its accessible name should say what the field is for.
std::string AccessibleName(int gadget) {
  // The cast is unchecked, so the gadget must be one whose handle is a QWidget. The interface
  // returned belongs to Qt's own cache and must not be deleted here.
  QAccessibleInterface* iface =
      QAccessible::queryAccessibleInterface(static_cast<QWidget*>(ui::ui_gadget_handle(gadget)));
  // Qt gives a null interface when it has none for the object. Turning that into an empty name
  // makes the caller's search for the question fail as an ordinary expectation, instead of
  // crashing the test run.
  return iface ? iface->text(QAccessible::Name).toStdString() : "";
}

// GoogleTest makes a new fixture for each test, so both tests below start from their own program
// session and neither sees gadgets or state left by the other.
class IncidentCells : public testing::Test {
 protected:
  // Constructed before SetUp runs and destroyed after the test body, so the session spans each use
  // of a gadget in the test.
  driver::ProgramSession session;
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests do not look up
    // gadgets in a program that did not start.
    ASSERT_TRUE(session.started);
    // Must come after the start check and before any test reads a gadget: the cells are looked up
    // on these pages, and the first test stops at a cell whose gadget is 0.
    driver::Click(shared::HomeSectionTiles[2]);  // builds the incident's pages
  }
  // Left edge of a cell in screen coordinates. These can be compared even when two controls sit in
  // different containers, where positions relative to the parent could not.
  static int X(IncidentCell cell) { return ui::ui_gadget_screen_rect(Gadget(cell)).x; }
};

// Takes each table entry through the same steps: the cell becomes a gadget, the gadget's type is
// compared, the row's question is compared, and for controls other than labels the accessible name
// is searched for that question.
TEST_F(IncidentCells, EveryNameIsTheGadgetOfItsKindOnTheRowOfItsQuestion) {
  for (const NamedCell& named : kNamedCells) {
    // Every entry runs through the same assertion lines, so without this trace a failure would not
    // say which name is wrong.
    SCOPED_TRACE(named.name);
    int gadget = Gadget(named.cell);
    // Fatal on purpose, unlike the checks below: without a gadget there is no type, text or handle
    // to examine. It ends the whole test, so entries after the first missing cell are not examined
    // in that run, whereas a wrong type or question is reported and the loop goes on.
    ASSERT_NE(gadget, 0);
    EXPECT_EQ(ui::ui_gadget_type_code(gadget), named.type);
    // Catches a name on the wrong row even when the kind is right. If kRepairTime.hours pointed at
    // the hours of the clean-up row, the type would still be kField, but the question would read
    // "Clean up time" instead of "Time to repair or replace equipment".
    EXPECT_EQ(Question(named.cell), named.question);
    // A field is heard by its question.
    if (named.type != kLabel) {
      // Searches for the question within the name instead of asking for equality, so the name may
      // carry more words around it. The name found is printed on failure, since the position
      // returned by find says nothing useful.
      EXPECT_NE(AccessibleName(gadget).find(named.question), std::string::npos)
          << AccessibleName(gadget);
    }
  }
  // The UID holder is the one cell of no row.
  EXPECT_EQ(Gadget(LabelOf(kUidHolder)), 0);
}

// The fields of one row are told apart by where they stand: hours, rate and cost from left to
// right, and so the three margins and an other-costs row's description before its cost.
TEST_F(IncidentCells, TheFieldsOfARowStandInTheOrderOfTheirNames) {
  // The rows are listed by hand, so a new time-and-rate row is not checked for order until it is
  // added here. The braces hold copies of the rows in a temporary array that lives as long as the
  // loop, so the reference stays valid.
  for (const TimeRateRow& row : {kFirstAidTime,
                                 kTransportationTime,
                                 kMakeAreaSafeTime,
                                 kNonProductiveWorkers,
                                 kNonProductiveSupervisors,
                                 kInvestigationTime,
                                 kWorkplacePaperworkTime,
                                 kOtherOrganizationsPaperworkTime,
                                 kMeetingWorkers,
                                 kMeetingSupervisors,
                                 kAssessDamageTime,
                                 kRepairTime,
                                 kCoordinateRepairTime,
                                 kCleanUpTime,
                                 kRepairNonProductiveTime,
                                 kOvertimeHours,
                                 kHireReplacementTime,
                                 kTrainerTime,
                                 kTraineeTime,
                                 kWagePremium,
                                 kAbsenceTimeAndWage,
                                 kModifiedWorkTimeAndWage,
                                 kDisabilityManagementTime}) {
    // The trace is the label's text and not the name of the constant, so "Workers" or "Supervisors
    // and managers" in a failure may mean the first-aid step's row or the meetings' row.
    SCOPED_TRACE(Text(Gadget(row.label)));
    // The comparisons are strict, so two names that point at the same gadget have equal positions
    // and fail. Label and cost are both kLabel with one question, so the table cannot tell them
    // apart; the three comparisons chained together place the label left of the cost.
    EXPECT_LT(X(row.label), X(row.hours));
    // Hours and rate have the same type and the same question. Swapping them would pass the first
    // test, and this line is what catches it.
    EXPECT_LT(X(row.hours), X(row.rate));
    EXPECT_LT(X(row.rate), X(row.cost));
  }
  // Description and cost are both edit fields under one question, so their position is what
  // separates them. The label needs no comparison here, because its type already differs from
  // both.
  for (const OtherCostRow& row : {kOtherImmediateCosts, kOtherInvestigationCosts, kOtherDamageCosts,
                                  kOtherReplacementCosts, kOtherDisabilityManagementCosts}) {
    SCOPED_TRACE(Text(Gadget(row.label)));
    EXPECT_LT(X(row.description), X(row.cost));
  }
  // "lower" and "higher" refer to the margin and not to the figure in the column. With costs of
  // $120 and a margin of 8, the sales required are about $1,714 at 7, $1,500 at 8 and $1,333 at 9,
  // so the sales fall from left to right while the margins rise. The order is therefore checked by
  // position and not by the values shown.
  for (const MarginColumns& row : {kRecoveryMargins, kGrossSalesRequired, kWorkingDaysRequired}) {
    SCOPED_TRACE(Text(Gadget(row.label)));
    // The three cells of a row are all labels that answer the same question, so exchanging two of
    // them would go unnoticed in the table.
    EXPECT_LT(X(row.lower), X(row.own));
    EXPECT_LT(X(row.own), X(row.higher));
  }
  // These rows come from the incident's own array, so a row added there is checked here without a
  // change to this test.
  for (const CategoryRow& row : kCategoryRows) {
    SCOPED_TRACE(Text(Gadget(row.label)));
    // The row's label and this caption are both labels and lead to the same question. The
    // caption's fixed text is what shows that the two names have not been exchanged.
    EXPECT_EQ(Text(Gadget(row.describeCaption)), "Describe:");
    // The drop-down list comes first and the free-text field for describing the choice stands to
    // its right.
    EXPECT_LT(X(row.list), X(row.describe));
  }
  // Step 8 shows each step's sub-total on the row that names the step.
  for (const CostStep& step : kCostSteps) {
    // Kept in a variable because it is both searched and printed when the search fails.
    std::string heading = Text(Gadget(step.heading));
    // Follows the step's summary cell to its row label, puts that in capitals and looks for it in
    // the step's heading: "Immediate costs" becomes "IMMEDIATE COSTS", which occurs in "STEP 2:
    // IMMEDIATE COSTS". It has to be a search and not an equality, because of the step number in
    // front and because Step 6's heading names absence and modified work before "DISABILITY
    // MANAGEMENT COSTS". A summary cell paired with the wrong step fails here.
    EXPECT_NE(heading.find(ui::text_to_upper(Text(Gadget(LabelOf(step.summary))))),
              std::string::npos)
        << heading;
  }
}

}  // namespace
