// Recalculation of the incident on screen. The form is the incident's only store: every input is
// read from its gadget's text and every result written back as text, so running this any number
// of times brings the whole form into the same consistent state.
#include <cmath>
#include <string>
#include <utility>

#include "incident/incident.h"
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

std::string A2(double value) {
  return shared::InsertThousandsSeparators(shared::FixedText(value, 2));
}

std::string D0(double value) {
  return "$" + shared::InsertThousandsSeparators(shared::FixedText(value, 0));
}

// Results are written only when they change, so an unchanged form is left untouched.
void Write(int gadget, const std::string& text) {
  if (ui::ui_gadget_text(gadget) != text) ui::ui_set_gadget_text(gadget, text);
}
void Write(IncidentCell cell, const std::string& text) {
  Write(Gadget(cell), text);
}

double TotalPercentage(const WagePortions& portions) {
  double total = 0;
  for (IncidentCell portion : EachPortion(portions)) total += Plain(portion);
  return total;
}

void Step6Figures() {
  for (const TimeRateRow& wage : {kAbsenceTimeAndWage, kModifiedWorkTimeAndWage})
    Write(wage.cost, A2(Plain(wage.hours) * Plain(wage.rate)));
  Write(kAbsencePortions.total, A2(TotalPercentage(kAbsencePortions)));
  Write(kModifiedWorkPortions.total, A2(TotalPercentage(kModifiedWorkPortions)));
  double lost = Field(kModifiedWorkTimeAndWage.cost) *
                (Field(kModifiedWorkPortions.byWorkplace) - Field(kModifiedWorkOutputValue)) * 0.01;
  Write(kModifiedWorkLostProductivity, A2(lost));
  Write(kDirectLostProductivity, A2(lost));
}

// Sub-totals of Steps 2 to 6 and the running grand total they all show.
void StepTotals() {
  double total = 0;
  for (const CostStep& step : kCostSteps) {
    double sum = 0;
    for (int row = kFirstCostRow; row <= kLastCostRow; ++row) {
      TimeRateRow cells = TimeRate(step.page, row);
      bool hasCost = Gadget(cells.cost) != 0;
      if (hasCost && Gadget(cells.rate) != 0)
        Write(cells.cost, A2(Plain(cells.hours) * Plain(cells.rate)));
      if (hasCost) sum += Field(cells.cost);
    }
    Write(step.subTotal, A2(sum));
    Write(step.summary, A2(sum));
    total += sum;
  }
  total = shared::RoundToDecimals(total, 2);
  Write(kTotalIndirectCost, A2(total));
  for (const CostStep& step : kCostSteps) Write(step.runningTotal, A2(total));
}

void MarginCaptions() {
  double margin = Plain(kProfitMargin);
  Write(kRecoveryMargins.own, shared::FormatCompactNumber(Text(kProfitMargin)) + "%");
  Write(kRecoveryMargins.higher,
        shared::FormatCompactNumber(shared::FixedText(margin + 1, 10)) + "%");
  Write(kRecoveryMargins.lower,
        shared::FormatCompactNumber(shared::FixedText(margin - 1, 10)) + "%");
}

// Gross sales at margin - 1, margin and margin + 1. A margin of exactly 1 leaves the first
// column without a divisor; it shows the same "$0" as a margin that is not positive.
void GrossSales(double margin) {
  double total = Field(kTotalDirectAndIndirectCost);
  const MarginColumns& sales = kGrossSalesRequired;
  if (margin > 0) {
    Write(sales.own, D0(total / (margin * 0.01)));
    Write(sales.higher, D0(total / ((margin + 1) * 0.01)));
    double lower = (margin - 1) * 0.01;
    Write(sales.lower, lower != 0 ? D0(total / lower) : "$0");
  } else {
    for (IncidentCell cell : {sales.lower, sales.own, sales.higher})
      ui::ui_set_gadget_text(Gadget(cell), "$0");
  }
}

// Days of sales that the gross sales shown (in whole dollars) stand for.
void WorkingDays(double salesPerDay) {
  const MarginColumns& sales = kGrossSalesRequired;
  const MarginColumns& days = kWorkingDaysRequired;
  const std::pair<IncidentCell, IncidentCell> columns[] = {
      {sales.own, days.own}, {sales.lower, days.lower}, {sales.higher, days.higher}};
  for (const auto& [salesCell, daysCell] : columns) {
    if (salesPerDay <= 0) {
      Write(daysCell, "0 Days");
      continue;
    }
    std::string shown = Text(salesCell);
    std::string digits;
    for (size_t i = 1; i < shown.size(); ++i)
      if (shown[i] != ',') digits += shown[i];
    double dollars = shared::RoundToDecimals(shared::ParseNumberText(digits), 0);
    Write(daysCell,
          shared::InsertThousandsSeparators(shared::FixedText(dollars / salesPerDay, 2) + " Days"));
  }
}

// The indirect cost in hours of the worker's time, in full-time equivalents and against the
// absence wages; each divisor is tested before it is used.
void WageMeasures(double hoursPerYear) {
  double rate = Field(kAbsenceTimeAndWage.rate);
  double indirect = Field(kTotalIndirectCost);
  double hours = 0;
  if (rate > 0) {
    hours = shared::RoundToDecimals(indirect / rate, 2);
    Write(kProductiveHours, A2(hours));
  } else {
    Write(kProductiveHours, "0.00");
  }
  if (hoursPerYear > 0)
    Write(kFullTimeEquivalents, A2(shared::RoundToDecimals(hours / hoursPerYear * 100, 2)));
  else
    Write(kFullTimeEquivalents, "0.00");
  double wages = Field(kAbsenceTimeAndWage.cost);
  if (wages > 0)
    Write(kProportionOfWages, A2(shared::RoundToDecimals(indirect / wages, 2)));
  else
    Write(kProportionOfWages, "0.00");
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
  Step6Figures();
  StepTotals();
  double margin = Field(kProfitMargin), salesPerDay = Field(kSalesPerDay),
         hoursPerYear = Field(kHoursPerYear);
  MarginCaptions();
  double wages = Field(kAbsenceTimeAndWage.cost) * Field(kAbsencePortions.byWorkplace) * 0.01;
  Write(kDirectAbsentWorkerWages, A2(wages));
  Write(kAbsentWorkerWagesPaid, A2(wages));
  Write(kModifiedWorkPaid,
        A2(Field(kModifiedWorkTimeAndWage.cost) * Field(kModifiedWorkPortions.byWorkplace) * 0.01));
  Write(kTotalDirectAndIndirectCost,
        A2(Field(kTotalIndirectCost) + Field(kDirectAbsentWorkerWages) +
           Field(kDirectLostProductivity)));
  GrossSales(margin);
  WorkingDays(salesPerDay);
  WageMeasures(hoursPerYear);
  Title();
  ui::ui_set_gadget_hidden(Gadget(kLoadedCaption), 1);
  DescribeFields();
  int focused = ui::ui_focused_gadget();
  if (focused > 0) shared::ScrollGadgetIntoView(focused);
}

}  // namespace incident
