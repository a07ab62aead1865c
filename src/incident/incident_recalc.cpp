// Recalculation of the incident on screen. The form is the incident's only store: every input is
// read from its gadget's text, computed by the incident's arithmetic (incident_arithmetic.h), and
// every result written back as text, so running this any number of times brings the whole form
// into the same consistent state.
#include <cmath>
#include <string>
#include <utility>

#include "incident/incident.h"
#include "incident/incident_arithmetic.h"
#include "incident/incident_cells.h"
#include "incident/incident_tables.h"
#include "shared/field_behaviours.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/ui.h"

namespace incident {

namespace {

std::string Text(IncidentCell cell) {
  return ui::ui_gadget_text(Gadget(cell));
}

// The number at the start of the text, no separators understood.
double Plain(IncidentCell cell) {
  return shared::ParseNumberText(Text(cell));
}

// The text without "," rounded to cents.
double Field(IncidentCell cell) {
  return shared::ReadNumberField(Gadget(cell), 2);
}

// Results are written only when they change, so an unchanged form is left untouched.
void Write(int gadget, const std::string& text) {
  if (ui::ui_gadget_text(gadget) != text) ui::ui_set_gadget_text(gadget, text);
}
void Write(IncidentCell cell, const std::string& text) {
  Write(Gadget(cell), text);
}

// ---- Reading the inputs --------------------------------------------------------------------

// A row is what its page built: a rate and a cost make hours at a rate, a cost alone an amount.
CostRowFigures CostRow(int page, int row) {
  TimeRateRow cells = TimeRate(page, row);
  if (Gadget(cells.cost) == 0) return {};
  if (Gadget(cells.rate) == 0) return {CostRowKind::kAmount, 0, 0, Field(cells.cost)};
  return {CostRowKind::kTimeRate, Plain(cells.hours), Plain(cells.rate), 0};
}

WageTime WageTimeOf(const TimeRateRow& wage, const WagePortions& portions) {
  WageTime time{Plain(wage.hours), Plain(wage.rate)};
  const auto shares = EachPortion(portions);
  for (size_t i = 0; i < shares.size(); ++i) time.shares[i] = Plain(shares[i]);
  time.rateField = Field(wage.rate);
  time.workplaceShareField = Field(portions.byWorkplace);
  return time;
}

IncidentInputs ReadInputs() {
  IncidentInputs in;
  for (int step = 0; step < kCostStepCount; ++step)
    for (int row = 0; row < kCostRowCount; ++row)
      in.costRows[step][row] = CostRow(kCostSteps[step].page, kFirstCostRow + row);
  in.absence = WageTimeOf(kAbsenceTimeAndWage, kAbsencePortions);
  in.modifiedWork = WageTimeOf(kModifiedWorkTimeAndWage, kModifiedWorkPortions);
  in.outputValueField = Field(kModifiedWorkOutputValue);
  in.marginField = Field(kProfitMargin);
  in.marginPlain = Plain(kProfitMargin);
  in.salesPerDay = Field(kSalesPerDay);
  in.hoursPerYear = Field(kHoursPerYear);
  return in;
}

// ---- Writing the results, in the order the form was always written -------------------------

void WriteStepSixFigures(const IncidentResults& out) {
  Write(kAbsenceTimeAndWage.cost, TwoDecimalText(out.absenceCost));
  Write(kModifiedWorkTimeAndWage.cost, TwoDecimalText(out.modifiedWorkCost));
  Write(kAbsencePortions.total, TwoDecimalText(out.absenceSharesTotal));
  Write(kModifiedWorkPortions.total, TwoDecimalText(out.modifiedWorkSharesTotal));
  Write(kModifiedWorkLostProductivity, TwoDecimalText(out.lostProductivity));
  Write(kDirectLostProductivity, TwoDecimalText(out.lostProductivity));
}

void WriteStepTotals(const IncidentInputs& in, const IncidentResults& out) {
  for (int step = 0; step < kCostStepCount; ++step) {
    const CostStep& cost = kCostSteps[step];
    for (int row = 0; row < kCostRowCount; ++row)
      if (in.costRows[step][row].kind == CostRowKind::kTimeRate)
        Write(TimeRate(cost.page, kFirstCostRow + row).cost,
              TwoDecimalText(out.rowCosts[step][row]));
    Write(cost.subTotal, TwoDecimalText(out.subTotals[step]));
    Write(cost.summary, TwoDecimalText(out.subTotals[step]));
  }
  Write(kTotalIndirectCost, TwoDecimalText(out.totalIndirectCost));
  for (const CostStep& step : kCostSteps)
    Write(step.runningTotal, TwoDecimalText(out.totalIndirectCost));
}

// The workplace's own margin as typed, and one point below and above it.
void WriteMarginCaptions(const IncidentResults& out) {
  Write(kRecoveryMargins.own, shared::FormatCompactNumber(Text(kProfitMargin)) + "%");
  Write(kRecoveryMargins.higher,
        shared::FormatCompactNumber(shared::FixedText(out.margins.higher, 10)) + "%");
  Write(kRecoveryMargins.lower,
        shared::FormatCompactNumber(shared::FixedText(out.margins.lower, 10)) + "%");
}

// Without a positive margin every gross sales cell is set to "$0", changed or not.
void WriteGrossSales(const IncidentResults& out) {
  const MarginColumns& sales = kGrossSalesRequired;
  if (out.marginPositive) {
    Write(sales.own, WholeDollarText(out.grossSales.own));
    Write(sales.higher, WholeDollarText(out.grossSales.higher));
    Write(sales.lower, WholeDollarText(out.grossSales.lower));
  } else {
    for (IncidentCell cell : {sales.lower, sales.own, sales.higher})
      ui::ui_set_gadget_text(Gadget(cell), "$0");
  }
}

void WriteWorkingDays(const IncidentResults& out) {
  const MarginColumns& days = kWorkingDaysRequired;
  const std::pair<IncidentCell, double> columns[] = {{days.own, out.workingDays.own},
                                                     {days.lower, out.workingDays.lower},
                                                     {days.higher, out.workingDays.higher}};
  for (const auto& [cell, value] : columns)
    Write(cell, out.salesPerDayPositive
                    ? shared::InsertThousandsSeparators(shared::FixedText(value, 2) + " Days")
                    : "0 Days");
}

void WriteResults(const IncidentInputs& in, const IncidentResults& out) {
  WriteStepSixFigures(out);
  WriteStepTotals(in, out);
  WriteMarginCaptions(out);
  Write(kDirectAbsentWorkerWages, TwoDecimalText(out.absentWorkerWagesPaid));
  Write(kAbsentWorkerWagesPaid, TwoDecimalText(out.absentWorkerWagesPaid));
  Write(kModifiedWorkPaid, TwoDecimalText(out.modifiedWorkPaid));
  Write(kTotalDirectAndIndirectCost, TwoDecimalText(out.totalCost));
  WriteGrossSales(out);
  WriteWorkingDays(out);
  Write(kProductiveHours, TwoDecimalText(out.productiveHours));
  Write(kFullTimeEquivalents, TwoDecimalText(out.fullTimeEquivalents));
  Write(kProportionOfWages, TwoDecimalText(out.proportionOfWages));
}

void Title() {
  int year = 0, month = 0, day = 0;
  ui::ui_date_picker_date(Gadget(kIncidentDate), &year, &month, &day);
  std::string date =
      shared::LookUpMonthName(month) + " " + std::to_string(day) + ", " + std::to_string(year);
  std::string uid = Text(kUidHolder);
  std::string title = uid == WorkedIncidentMarker ? "Example Incident: " + ExampleIncidentTitle
                                                  : "Incident " + uid + ": " + date;
  Write(shared::PageTitleLabel, title);
}

bool IsCatchAll(const std::string& text) {
  return text == "other" || text == "other injury/illness" || text == "other/multiple";
}

void DescribeFields() {
  for (const CategoryRow& category : kCategoryRows) {
    int hide = IsCatchAll(Text(category.list)) ? 0 : 1;
    ui::ui_set_gadget_hidden(Gadget(category.describeCaption), hide);
    ui::ui_set_gadget_hidden(Gadget(category.describe), hide);
  }
}

}  // namespace

void RecalculateIncidentRecord() {
  IncidentInputs in = ReadInputs();
  WriteResults(in, ComputeIncident(in));
  Title();
  ui::ui_set_gadget_hidden(Gadget(kLoadedCaption), 1);
  DescribeFields();
  int focused = ui::ui_focused_gadget();
  if (focused > 0) shared::ScrollGadgetIntoView(focused);
}

}  // namespace incident
