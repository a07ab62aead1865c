// The incident form's cells by name. The page builders lay every question row into
// IncidentGadgets[page][row][part] (page = step - 1, part 1 the row's label, parts 2-4 its fields
// in column order); everything else (the recalculation, the report, the record store, the
// application and the tests) reaches a cell through one of these names, so that a formula reads
// as the quantities it joins and a failing test names the quantity that broke.
#pragma once

#include <array>

#include "shared/globals.h"

namespace incident {

struct IncidentCell {
  int page = 0, row = 0, part = 0;
  friend constexpr bool operator==(const IncidentCell&, const IncidentCell&) = default;
};

// The parts of a question row; on a time-and-rate row the fields are hours x rate = cost.
constexpr int kLabelPart = 1, kHoursPart = 2, kRatePart = 3, kCostPart = 4;

constexpr IncidentCell PartOf(IncidentCell cell, int part) {
  return {cell.page, cell.row, part};
}
constexpr IncidentCell LabelOf(IncidentCell cell) {
  return PartOf(cell, kLabelPart);
}

// The gadget the page builders made for a cell; 0 (GadgetZero) where no row fills it.
inline int Gadget(IncidentCell cell) {
  return shared::IncidentCell(cell.page, cell.row, cell.part);
}

// A row of hours at an hourly rate and the cost they make (on Step 6 the rate is the worker's
// wage and the cost the wages of that time).
struct TimeRateRow {
  IncidentCell label, hours, rate, cost;
};
constexpr TimeRateRow TimeRate(int page, int row) {
  return {{page, row, kLabelPart},
          {page, row, kHoursPart},
          {page, row, kRatePart},
          {page, row, kCostPart}};
}

// A row of other costs: what they were, and what they cost.
struct OtherCostRow {
  IncidentCell label, description, cost;
};
constexpr OtherCostRow OtherCost(int page, int row) {
  return {{page, row, kLabelPart}, {page, row, 2}, {page, row, kCostPart}};
}

// A category list of Step 1 and the "Describe:" caption and field shown beside a catch-all choice.
struct CategoryRow {
  IncidentCell label, list, describeCaption, describe;
};
constexpr CategoryRow Category(int row) {
  return {{0, row, kLabelPart}, {0, row, 2}, {0, row, 3}, {0, row, 4}};
}

// How a wage is paid: the five portions in per cent and their total percentage.
struct WagePortions {
  IncidentCell byWorkplace, byCompensation, byShortTermInsurance, byLongTermInsurance, unpaid,
      total;
};
constexpr WagePortions Portions(int page, int firstRow) {
  return {{page, firstRow, 3},     {page, firstRow + 1, 3}, {page, firstRow + 2, 3},
          {page, firstRow + 3, 3}, {page, firstRow + 4, 3}, {page, firstRow + 5, 3}};
}
constexpr std::array<IncidentCell, 5> EachPortion(const WagePortions& p) {
  return {p.byWorkplace, p.byCompensation, p.byShortTermInsurance, p.byLongTermInsurance, p.unpaid};
}

// A row of Step 8's cost-recovery tables, one value for each of three profit margins: one point
// below the workplace's own, its own, and one point above.
struct MarginColumns {
  IncidentCell label, lower, own, higher;
};
constexpr MarginColumns Margins(int row) {
  return {{7, row, kLabelPart}, {7, row, 2}, {7, row, 3}, {7, row, 4}};
}

// ---- Step 1: incident description -------------------------------------------------------------
// The UID holder: "" for an incident not yet stored, WorkedIncidentMarker for a worked incident,
// else the record number.
constexpr IncidentCell kUidHolder{0, 0, 0};
constexpr IncidentCell kRecordNumber{0, 2, 2};   // "Incident number"
constexpr IncidentCell kLoadedCaption{0, 2, 3};  // "* Successfully loaded *"
constexpr IncidentCell kAlternateReference{0, 3, 2};
constexpr IncidentCell kIncidentDate{0, 4, 2};
constexpr CategoryRow kIncidentType = Category(5);
constexpr IncidentCell kIncidentDescription{0, 6, 2};
constexpr IncidentCell kEmployeeNumber{0, 7, 2};
constexpr CategoryRow kInjuryNature = Category(8);
constexpr CategoryRow kIncidentCause = Category(9);
constexpr CategoryRow kBodyPart = Category(10);
constexpr IncidentCell kOccupation{0, 12, 2};
constexpr CategoryRow kWorkerCategory = Category(13);
constexpr IncidentCell kDepartment{0, 14, 2};
constexpr IncidentCell kBargainingUnit{0, 15, 2};
constexpr std::array<CategoryRow, 5> kCategoryRows = {kIncidentType, kInjuryNature, kIncidentCause,
                                                      kBodyPart, kWorkerCategory};

// ---- Step 2: immediate costs ------------------------------------------------------------------
constexpr TimeRateRow kFirstAidTime = TimeRate(1, 2);
constexpr TimeRateRow kTransportationTime = TimeRate(1, 3);
constexpr TimeRateRow kMakeAreaSafeTime = TimeRate(1, 4);
constexpr IncidentCell kNonProductiveTimeCaption{1, 5, kLabelPart};
constexpr TimeRateRow kNonProductiveWorkers = TimeRate(1, 6);
constexpr TimeRateRow kNonProductiveSupervisors = TimeRate(1, 7);
constexpr IncidentCell kFirstAidSupplies{1, 8, kCostPart};
constexpr IncidentCell kAmbulanceOrTaxi{1, 9, kCostPart};
constexpr OtherCostRow kOtherImmediateCosts = OtherCost(1, 10);

// ---- Step 3: investigation costs --------------------------------------------------------------
constexpr TimeRateRow kInvestigationTime = TimeRate(2, 2);
constexpr TimeRateRow kWorkplacePaperworkTime = TimeRate(2, 4);
constexpr TimeRateRow kOtherOrganizationsPaperworkTime = TimeRate(2, 5);
constexpr IncidentCell kMeetingsCaption{2, 7, kLabelPart};
constexpr TimeRateRow kMeetingWorkers = TimeRate(2, 8);
constexpr TimeRateRow kMeetingSupervisors = TimeRate(2, 9);
constexpr OtherCostRow kOtherInvestigationCosts = OtherCost(2, 10);

// ---- Step 4: damage costs ---------------------------------------------------------------------
constexpr TimeRateRow kAssessDamageTime = TimeRate(3, 2);
constexpr TimeRateRow kRepairTime = TimeRate(3, 3);
constexpr TimeRateRow kCoordinateRepairTime = TimeRate(3, 4);
constexpr TimeRateRow kCleanUpTime = TimeRate(3, 5);
constexpr IncidentCell kOutsideContractors{3, 6, kCostPart};
constexpr IncidentCell kDisposalCosts{3, 7, kCostPart};
constexpr IncidentCell kReplacementMaterials{3, 8, kCostPart};
constexpr TimeRateRow kRepairNonProductiveTime = TimeRate(3, 9);
constexpr OtherCostRow kOtherDamageCosts = OtherCost(3, 10);

// ---- Step 5: overtime and worker replacement costs --------------------------------------------
constexpr TimeRateRow kOvertimeHours = TimeRate(4, 2);
constexpr TimeRateRow kHireReplacementTime = TimeRate(4, 3);
constexpr TimeRateRow kTrainerTime = TimeRate(4, 4);
constexpr TimeRateRow kTraineeTime = TimeRate(4, 5);
constexpr TimeRateRow kWagePremium = TimeRate(4, 6);
constexpr IncidentCell kReplacementSearchCosts{4, 7, kCostPart};
constexpr OtherCostRow kOtherReplacementCosts = OtherCost(4, 10);

// ---- Step 6: absence, modified work and disability management costs ---------------------------
constexpr IncidentCell kClaimCost{5, 29, 3};
constexpr IncidentCell kRateGroup{5, 30, 3};
constexpr TimeRateRow kAbsenceTimeAndWage = TimeRate(5, 14);
constexpr WagePortions kAbsencePortions = Portions(5, 15);
constexpr IncidentCell kAbsentWorkerWagesPaid{5, 3, 3};
constexpr TimeRateRow kModifiedWorkTimeAndWage = TimeRate(5, 21);
constexpr WagePortions kModifiedWorkPortions = Portions(5, 22);
constexpr IncidentCell kModifiedWorkPaid{5, 4, 3};
constexpr IncidentCell kModifiedWorkOutputValue{5, 28, 3};  // per cent of normal output
constexpr IncidentCell kModifiedWorkLostProductivity{5, 6, 3};
constexpr TimeRateRow kDisabilityManagementTime = TimeRate(5, 2);
constexpr OtherCostRow kOtherDisabilityManagementCosts = OtherCost(5, 5);

// ---- Step 7: business performance and human resources measures --------------------------------
constexpr IncidentCell kMeasuresHeading{6, 1, kLabelPart};
constexpr IncidentCell kProfitMargin{6, 2, 4};  // per cent
constexpr IncidentCell kSalesPerDay{6, 3, 4};
constexpr IncidentCell kHoursPerYear{6, 4, 4};  // of a full-time equivalent worker

// ---- Step 8: summary --------------------------------------------------------------------------
constexpr IncidentCell kSummaryHeading{7, 1, kLabelPart};
constexpr IncidentCell kSummaryImmediateCosts{7, 2, kCostPart};
constexpr IncidentCell kSummaryInvestigationCosts{7, 3, kCostPart};
constexpr IncidentCell kSummaryDamageCosts{7, 4, kCostPart};
constexpr IncidentCell kSummaryReplacementCosts{7, 5, kCostPart};
constexpr IncidentCell kSummaryDisabilityManagementCosts{7, 6, kCostPart};
constexpr IncidentCell kTotalIndirectCost{7, 7, kCostPart};
constexpr IncidentCell kDirectAbsentWorkerWages{7, 9, kCostPart};
constexpr IncidentCell kDirectLostProductivity{7, 21, kCostPart};
constexpr IncidentCell kTotalDirectAndIndirectCost{7, 11, kCostPart};
constexpr IncidentCell kRecoveryHeading{7, 12, kLabelPart};
constexpr MarginColumns kRecoveryMargins = Margins(13);
constexpr MarginColumns kGrossSalesRequired = Margins(14);
constexpr MarginColumns kWorkingDaysRequired = Margins(15);
constexpr IncidentCell kWageCostsHeading{7, 16, kLabelPart};
constexpr IncidentCell kProductiveHours{7, 18, kCostPart};
constexpr IncidentCell kFullTimeEquivalents{7, 19, kCostPart};
constexpr IncidentCell kProportionOfWages{7, 20, kCostPart};

// ---- The cost steps (Steps 2 to 6) ------------------------------------------------------------
// Each step's page opens with its heading; its cost rows lie on rows kFirstCostRow to
// kLastCostRow; below them its sub-total (caption and value) and the running grand total of all
// five steps, and Step 8 shows the sub-total again.
constexpr int kFirstCostRow = 2, kLastCostRow = 11;
struct CostStep {
  int page;
  IncidentCell heading, subTotalCaption, subTotal, runningTotal, summary;
};
constexpr CostStep CostStepOn(int page, IncidentCell summary) {
  return {
      page,   {page, 1, kLabelPart}, {page, 12, 3}, {page, 12, kCostPart}, {page, 13, kCostPart},
      summary};
}
constexpr CostStep kImmediateCosts = CostStepOn(1, kSummaryImmediateCosts);
constexpr CostStep kInvestigationCosts = CostStepOn(2, kSummaryInvestigationCosts);
constexpr CostStep kDamageCosts = CostStepOn(3, kSummaryDamageCosts);
constexpr CostStep kReplacementCosts = CostStepOn(4, kSummaryReplacementCosts);
constexpr CostStep kDisabilityManagementCosts = CostStepOn(5, kSummaryDisabilityManagementCosts);
constexpr std::array<CostStep, 5> kCostSteps = {kImmediateCosts, kInvestigationCosts, kDamageCosts,
                                                kReplacementCosts, kDisabilityManagementCosts};

}  // namespace incident
