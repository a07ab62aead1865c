// The cells of the three analyses by name. An analysis record lives in the gadgets its page
// builders record in the tool's gadget table (page = 9 - step, row, column 1 or 2, part); every
// other part of the program reads and writes those gadgets through these names, so a formula, a
// report line or a test says which quantity it means. Where the three tools lay a quantity out
// alike, one name serves all three and the tool chooses the table; names that only one layout has
// live in `comparison` (before and after, concurrent groups) or `potential` (potential
// intervention).
#pragma once

#include "records/record_format.h"
#include "shared/globals.h"
#include "shared/tools.h"

namespace analysis {

// One cell of an analysis gadget table.
struct CellName {
  int page = 0, row = 0, column = 0, part = 0;
  constexpr operator records::Cell() const { return {page, row, column, part}; }
  constexpr bool operator==(const CellName&) const = default;
};

// A quantity with a value in each column of its row, both at the same part.
struct CellPair {
  int page = 0, row = 0, part = 0;
  constexpr CellName operator[](int column) const { return {page, row, column, part}; }
};

// The row of a cell, in both columns at the cell's part.
constexpr CellPair PairOf(CellName cell) {
  return {cell.page, cell.row, cell.part};
}

// The gadget at a named cell of a table, and of the table of an analysis tool or record kind.
inline int& At(shared::AnalysisGadgetTable& table, CellName c) {
  return shared::AnalysisCell(table, c.page, c.row, c.column, c.part);
}
inline int GadgetOf(shared::Tool tool, CellName c) {
  return At(*shared::FrameOf(tool).gadgets, c);
}
inline int GadgetOf(int kind, CellName c) {
  return At(shared::AnalysisGadgetsOf(kind), c);
}

namespace cells {

// The two columns of a step page: the before period, the non-intervention department or the
// existing situation first; the after period, the intervention department or the potential
// scenario second.
constexpr int kFirstColumn = 1, kSecondColumn = 2;

// The label of a row, its question or caption: part 0 of its first column.
constexpr CellName LabelOf(CellPair row) {
  return {row.page, row.row, 1, 0};
}
constexpr CellName LabelOf(CellName cell) {
  return {cell.page, cell.row, 1, 0};
}

// The hidden label that holds the record's number in the data file, or "\n" while a worked
// example is shown.
constexpr CellName kRecordHolder{0, 0, 0, 0};

// ---- Step 1: Intervention description --------------------------------------------------------
constexpr CellName kAnalysisNumber{8, 1, 1, 2};
constexpr CellName kLoadedCaption{8, 1, 2, 1};  // "* Successfully loaded *" after a load
constexpr CellName kInterventionName{8, 2, 1, 2};
constexpr CellName kInterventionSummary{8, 3, 1, 2};  // "Brief summary of the intervention"
constexpr CellName kKeyExpenditures{8, 4, 1, 2};
constexpr CellName kInterventionDepartment{8, 5, 1, 2};
constexpr CellName kAffectedGroups{8, 6, 1, 2};
constexpr CellName kAffectedWorkers{8, 7, 1, 2};
constexpr CellName kIncidentChanges{8, 9, 1, 2};
constexpr CellName kOtherChanges{8, 10, 1, 2};
constexpr CellName kComparisonDepartment{8, 11, 1, 2};  // concurrent groups only
constexpr CellName kChangesHeading{8, 8, 1, 0};         // "Types of changes expected"

// ---- Step 2: Work time and labour costs ------------------------------------------------------
// The period's start and end: the before and after periods in their columns; the concurrent
// groups' intervention and the potential intervention's study period in the first column only.
constexpr CellPair kPeriodStart{7, 2, 2};
constexpr CellPair kPeriodEnd{7, 3, 2};
// Which occupational group the rows below show: the number the arrows step (its user value is
// the group), the number as shown, and the group's name.
constexpr CellName kGroupNumber{7, 4, 1, 2};
constexpr CellName kGroupNumberShown{7, 4, 1, 3};
constexpr CellName kGroupName{7, 4, 2, 2};
// The shown group's inputs, group table fields 1 to 5.
constexpr CellPair kWorkers{7, 5, 2};
constexpr CellPair kRegularHours{7, 6, 2};
constexpr CellPair kRegularWage{7, 7, 2};
constexpr CellPair kOvertimeHours{7, 8, 2};
constexpr CellPair kOvertimeWage{7, 9, 2};
// The shown group's totals and those of all groups.
constexpr CellPair kGroupLabourCost{7, 15, 2};
constexpr CellPair kTotalLabourCost{7, 16, 2};
constexpr CellPair kGroupHours{7, 17, 2};
constexpr CellPair kTotalHours{7, 18, 2};
// Fields of an occupational group in the group tables, by column: 0 the name (column 0 only),
// 1-5 the inputs above, 9 the group's hours and 10 its labour cost.
constexpr int kGroupNameField = 0, kGroupHoursField = 9, kGroupLabourCostField = 10;
constexpr int kWorkersField = 1, kRegularHoursField = 2, kRegularWageField = 3;
constexpr int kOvertimeHoursField = 4, kOvertimeWageField = 5;
// The input row of group table field 1-5 (kWorkers ... kOvertimeWage).
constexpr CellPair GroupInput(int field) {
  return {7, 4 + field, 2};
}

// ---- Step 3: Incidents -----------------------------------------------------------------------
// Criteria of the retrieval, each column its own; the concurrent groups and potential
// intervention tools fill the first column only, but for the concurrent groups' two department
// lists.
constexpr CellPair kRetrievalStart{6, 2, 2};
constexpr CellPair kRetrievalEnd{6, 3, 2};
constexpr CellPair kIncidentTypes{6, 4, 2};
constexpr CellPair kInjuryNatures{6, 5, 2};
constexpr CellPair kDepartments{6, 6, 2};
constexpr CellPair kOccupationalGroups{6, 7, 2};
constexpr CellPair kBodyParts{6, 9, 2};
constexpr CellPair kIncidentCauses{6, 10, 2};
constexpr CellName kRetrieveButton{6, 8, 1, 2};
constexpr CellName kRetrievalStatus{6, 8, 1, 1};  // "* Incidents successfully retrieved *"

// ---- Step 4: Intervention costs ---------------------------------------------------------------
// Each cost row has its details in the first column and its amount in the second.
constexpr int kCostDetails = 1, kCostAmount = 2;
constexpr CellName kEquipmentHeading{5, 2, 1, 0};  // "Equipment, material costs and ..."
constexpr CellName kTrainingHeading{5, 10, 1, 0};
constexpr CellName kDevelopmentHeading{5, 13, 1, 0};
constexpr CellName kExternalHeading{5, 17, 1, 0};
constexpr CellPair kEquipmentCosts{5, 3, 2};
constexpr CellPair kInstallationCosts{5, 4, 2};
constexpr CellPair kMaterialCosts{5, 5, 2};
constexpr CellPair kEnergyCosts{5, 6, 2};
constexpr CellPair kMaintenanceCosts{5, 7, 2};
constexpr CellPair kDisposalCosts{5, 8, 2};
constexpr CellPair kOtherCosts{5, 9, 2};
constexpr CellPair kTrainerTime{5, 11, 2};
constexpr CellPair kTraineeTime{5, 12, 2};
constexpr CellPair kPlanningCosts{5, 14, 2};
constexpr CellPair kDisseminationCosts{5, 15, 2};
constexpr CellPair kOngoingActivityCosts{5, 16, 2};
constexpr CellPair kConsultingCosts{5, 18, 2};
constexpr CellPair kOtherExternalCosts{5, 19, 2};
constexpr CellPair kInterventionCostRows[] = {
    kEquipmentCosts,   kInstallationCosts, kMaterialCosts,      kEnergyCosts,
    kMaintenanceCosts, kDisposalCosts,     kOtherCosts,         kTrainerTime,
    kTraineeTime,      kPlanningCosts,     kDisseminationCosts, kOngoingActivityCosts,
    kConsultingCosts,  kOtherExternalCosts};
constexpr CellName kTotalInterventionCosts{5, 20, 2, 2};

// ---- Step 5: At-work productivity -------------------------------------------------------------
constexpr CellName kProductivityChangePercent{4, 2, 1, 2};
constexpr CellName kProductivityValue{4, 3, 2, 2};

// ---- Step 6: Turnover costs ------------------------------------------------------------------
// Each column's costs; the potential intervention tool gives the existing costs only.
constexpr CellPair kRecruitmentTrainingCosts{3, 2, 2};
constexpr CellPair kOtherTurnoverCosts{3, 3, 2};
constexpr CellName kTurnoverChange{3, 5, 2, 2};

// ---- Step 7: Insurance costs -----------------------------------------------------------------
// The combo's state: 0 CER, 1 MRP, 2 none.
constexpr CellName kExperienceRatingProgram{2, 3, 1, 2};
// The six rate groups of the CER table, rows 8 to 13.
constexpr int kRateGroupCount = 6;
struct RateGroupCells {
  CellName firstClaimsCost, secondClaimsCost, rateGroup, ratingFactor;
};

// ---- Step 8: Summary -------------------------------------------------------------------------
constexpr CellPair kPeriodLength{1, 2, 2};
constexpr CellPair kWorkHours{1, 3, 2};
constexpr CellPair kNoLostTimeCount{1, 4, 2};
constexpr CellPair kLostTimeCount{1, 5, 2};
constexpr CellPair kSicknessAbsenceCount{1, 21, 2};
constexpr CellPair kNearMissCount{1, 22, 2};
constexpr CellPair kOtherIncidentCount{1, 23, 2};
constexpr CellPair kSummaryIncidentCosts{1, 12, 2};
// The five incident counts in the order of the stored type codes "0", "1", "2", "3" and "99".
constexpr CellPair kIncidentTypeCounts[5] = {
    kLostTimeCount, kNoLostTimeCount, kSicknessAbsenceCount, kNearMissCount, kOtherIncidentCount};
constexpr CellName kSummaryInterventionCosts{1, 13, 2, 2};
constexpr CellName kSummaryTurnoverChange{1, 14, 2, 2};
constexpr CellName kSummaryCompensationChange{1, 15, 2, 2};
constexpr CellName kSummaryShortTermChange{1, 16, 2, 2};
constexpr CellName kSummaryLongTermChange{1, 17, 2, 2};
// The results: the calculated value and the benefits less and plus 10%.
constexpr CellName kNetReturn{1, 18, 2, 1};
constexpr CellName kNetReturnLess10{1, 18, 1, 2};
constexpr CellName kNetReturnPlus10{1, 18, 2, 2};
constexpr CellName kPaybackPeriod{1, 19, 2, 1};
constexpr CellName kPaybackPeriodLess10{1, 19, 1, 2};
constexpr CellName kPaybackPeriodPlus10{1, 19, 2, 2};
constexpr CellName kBenefitCostRatio{1, 20, 2, 1};
constexpr CellName kBenefitCostRatioLess10{1, 20, 1, 2};
constexpr CellName kBenefitCostRatioPlus10{1, 20, 2, 2};
// Each result as its row shows it: less 10%, calculated, plus 10%.
struct ResultCells {
  CellName less10, calculated, plus10;
};
constexpr ResultCells kNetReturnResults{kNetReturnLess10, kNetReturn, kNetReturnPlus10};
constexpr ResultCells kPaybackResults{kPaybackPeriodLess10, kPaybackPeriod, kPaybackPeriodPlus10};
constexpr ResultCells kBenefitCostResults{kBenefitCostRatioLess10, kBenefitCostRatio,
                                          kBenefitCostRatioPlus10};

// ---- Before and after, concurrent groups -----------------------------------------------------
namespace comparison {

constexpr CellPair kWorkerCategories{6, 14, 2};
constexpr CellPair kIncidentCount{6, 11, 2};
constexpr CellPair kIncidentCost{6, 12, 2};
constexpr CellPair kAverageIncidentCost{6, 13, 2};

// A rate group's claims cost of each column, its rate group and its rating factor.
constexpr RateGroupCells RateGroup(int index) {
  return {{2, 8 + index, 1, 1}, {2, 8 + index, 1, 2}, {2, 8 + index, 2, 1}, {2, 8 + index, 2, 2}};
}
constexpr CellName kAveragePremium{2, 15, 1, 2};
// Claims over $500 and over $5000 of each column.
constexpr CellPair kClaimsOver500{2, 18, 1};
constexpr CellPair kClaimsOver5000{2, 18, 2};
constexpr CellName kCompensationChange{2, 20, 2, 2};
constexpr CellName kShortTermChange{2, 21, 2, 2};
constexpr CellName kLongTermChange{2, 22, 2, 2};
// The disability insurance costs that the retrieval finds, kept in the hidden cells of the
// change rows: first column, then second.
constexpr CellName kShortTermCostFirst{2, 21, 1, 2};
constexpr CellName kShortTermCostSecond{2, 21, 2, 1};
constexpr CellName kLongTermCostFirst{2, 22, 1, 2};
constexpr CellName kLongTermCostSecond{2, 22, 2, 1};

constexpr CellPair kIncidentAbsenceTime{1, 6, 2};
constexpr CellPair kIncidentModifiedTime{1, 7, 2};
// The comparison scaled to the second column's work hours, under its heading.
constexpr CellName kScaledHeading{1, 9, 1, 0};
constexpr CellPair kScaledWorkHours{1, 10, 2};
constexpr CellPair kScaledLabourCosts{1, 11, 2};

}  // namespace comparison

// The Step 8 labour costs after productivity changes: the row of the before and after and
// potential intervention tools...
constexpr CellPair kSummaryLabourCosts{1, 8, 2};

namespace concurrent {
// ...and the concurrent groups tool's own row.
constexpr CellPair kSummaryLabourCosts{1, 24, 2};
}  // namespace concurrent

// ---- Potential intervention ------------------------------------------------------------------
namespace potential {

constexpr CellPair kWorkerCategories{6, 27, 2};
// One incident type's estimate: the existing count and the estimated count with its
// justification, then the same three for the average cost per incident a row below.
struct IncidentEstimate {
  CellName existingCount, estimatedCount, countJustification;
  CellName existingAverage, estimatedAverage, averageJustification;
  CellPair summaryCount;  // its row in Step 8
};
constexpr IncidentEstimate Estimate(int row, CellPair summaryCount) {
  return {{6, row, 1, 2},     {6, row, 2, 1},     {6, row, 2, 2}, {6, row + 1, 1, 2},
          {6, row + 1, 2, 1}, {6, row + 1, 2, 2}, summaryCount};
}
constexpr IncidentEstimate kLostTime = Estimate(11, kLostTimeCount);
constexpr IncidentEstimate kNoLostTime = Estimate(13, kNoLostTimeCount);
constexpr IncidentEstimate kSicknessAbsences = Estimate(15, kSicknessAbsenceCount);
constexpr IncidentEstimate kNearMisses = Estimate(17, kNearMissCount);
constexpr IncidentEstimate kOtherIncidents = Estimate(19, kOtherIncidentCount);
constexpr IncidentEstimate kIncidentEstimates[] = {kLostTime, kNoLostTime, kSicknessAbsences,
                                                   kNearMisses, kOtherIncidents};
constexpr CellPair kIncidentCount{6, 21, 2};
constexpr CellPair kIncidentCost{6, 22, 2};
constexpr CellPair kAverageIncidentCost{6, 23, 2};

constexpr CellName kTurnoverSavingsPercent{3, 4, 1, 2};
constexpr CellName kTurnoverSavingsJustification{3, 4, 2, 2};

// A rate group's existing claims cost, its rate group and its rating factor.
constexpr RateGroupCells RateGroup(int index) {
  return {{2, 8 + index, 1, 1}, {}, {2, 8 + index, 1, 2}, {2, 8 + index, 2, 2}};
}
constexpr CellName kExistingCompensationCosts{2, 15, 2, 2};
constexpr CellName kCompensationChangePercent{2, 17, 1, 2};
constexpr CellName kCompensationChangeJustification{2, 17, 2, 1};
constexpr CellName kAveragePremium{2, 18, 1, 2};
// Claims over $500 and over $5000, existing (first) and estimated (second).
constexpr CellPair kClaimsOver500{2, 21, 1};
constexpr CellPair kClaimsOver5000{2, 21, 2};
constexpr CellName kClaimsJustification{2, 21, 2, 3};
constexpr CellName kShortTermCost{2, 23, 1, 2};
constexpr CellName kShortTermReductionPercent{2, 23, 2, 1};
constexpr CellName kShortTermJustification{2, 23, 2, 2};
constexpr CellName kLongTermCost{2, 24, 1, 2};
constexpr CellName kLongTermReductionPercent{2, 24, 2, 1};
constexpr CellName kLongTermJustification{2, 24, 2, 2};
constexpr CellName kCompensationChange{2, 25, 2, 2};
constexpr CellName kShortTermChange{2, 26, 2, 2};
constexpr CellName kLongTermChange{2, 27, 2, 2};

}  // namespace potential

// The criteria list of the worker categories of analysis `kind`.
constexpr CellPair WorkerCategoriesOf(int kind) {
  return kind == shared::RecordKindPotentialIntervention ? potential::kWorkerCategories
                                                         : comparison::kWorkerCategories;
}

}  // namespace cells
}  // namespace analysis
