// Recalculation of the incident on screen. The form is the incident's only store: every input is
// read from its gadget's text and every result written back as text, so running this any number
// of times brings the whole form into the same consistent state.
#include <cmath>
#include <string>

#include "incident/incident.h"
#include "incident/incident_tables.h"
#include "shared/field_behaviours.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "ui/ui.h"

namespace incident {

namespace {

int Cell(int page, int row, int part) {
  return shared::IncidentCell(page, row, part);
}

std::string Text(int page, int row, int part) {
  return ui::ui_gadget_text(Cell(page, row, part));
}

// The number at the start of the text, no separators understood.
double Plain(int page, int row, int part) {
  return shared::ParseNumberText(Text(page, row, part));
}

// The text without "," rounded to cents.
double Field(int page, int row, int part) {
  return shared::ReadNumberField(Cell(page, row, part), 2);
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
void Write(int page, int row, int part, const std::string& text) {
  Write(Cell(page, row, part), text);
}

void Step6Figures() {
  Write(5, 14, 4, A2(Plain(5, 14, 2) * Plain(5, 14, 3)));
  Write(5, 21, 4, A2(Plain(5, 21, 2) * Plain(5, 21, 3)));
  double absence = 0, modified = 0;
  for (int row = 15; row <= 19; ++row) absence += Plain(5, row, 3);
  for (int row = 22; row <= 26; ++row) modified += Plain(5, row, 3);
  Write(5, 20, 3, A2(absence));
  Write(5, 27, 3, A2(modified));
  double lost = Field(5, 21, 4) * (Field(5, 22, 3) - Field(5, 28, 3)) * 0.01;
  Write(5, 6, 3, A2(lost));
  Write(7, 21, 4, A2(lost));
}

// Sub-totals of Steps 2 to 6 and the running grand total they all show.
void StepTotals() {
  double total = 0;
  for (int page = 1; page <= 5; ++page) {
    double sum = 0;
    for (int row = 2; row <= 11; ++row) {
      bool hasCost = Cell(page, row, 4) != 0;
      if (hasCost && Cell(page, row, 3) != 0)
        Write(page, row, 4, A2(Plain(page, row, 2) * Plain(page, row, 3)));
      if (hasCost) sum += Field(page, row, 4);
    }
    Write(page, 12, 4, A2(sum));
    Write(7, page + 1, 4, A2(sum));
    total += sum;
  }
  total = shared::RoundToDecimals(total, 2);
  Write(7, 7, 4, A2(total));
  for (int page = 1; page <= 5; ++page) Write(page, 13, 4, A2(total));
}

void MarginCaptions() {
  double margin = Plain(6, 2, 4);
  Write(7, 13, 3, shared::FormatCompactNumber(Text(6, 2, 4)) + "%");
  Write(7, 13, 4, shared::FormatCompactNumber(shared::FixedText(margin + 1, 10)) + "%");
  Write(7, 13, 2, shared::FormatCompactNumber(shared::FixedText(margin - 1, 10)) + "%");
}

// Gross sales at margin - 1, margin and margin + 1. A margin of exactly 1 leaves the first
// column without a divisor; it shows the same "$0" as a margin that is not positive.
void GrossSales(double margin) {
  double total = Field(7, 11, 4);
  if (margin > 0) {
    Write(7, 14, 3, D0(total / (margin * 0.01)));
    Write(7, 14, 4, D0(total / ((margin + 1) * 0.01)));
    double lower = (margin - 1) * 0.01;
    Write(7, 14, 2, lower != 0 ? D0(total / lower) : "$0");
  } else {
    for (int part : {2, 3, 4}) ui::ui_set_gadget_text(Cell(7, 14, part), "$0");
  }
}

// Days of sales that the gross sales shown (in whole dollars) stand for.
void WorkingDays(double salesPerDay) {
  for (int part : {3, 2, 4}) {
    if (salesPerDay <= 0) {
      Write(7, 15, part, "0 Days");
      continue;
    }
    std::string shown = Text(7, 14, part);
    std::string digits;
    for (size_t i = 1; i < shown.size(); ++i)
      if (shown[i] != ',') digits += shown[i];
    double dollars = shared::RoundToDecimals(shared::ParseNumberText(digits), 0);
    Write(7, 15, part,
          shared::InsertThousandsSeparators(shared::FixedText(dollars / salesPerDay, 2) + " Days"));
  }
}

// The indirect cost in hours of the worker's time, in full-time equivalents and against the
// absence wages; each divisor is tested before it is used.
void WageMeasures(double hoursPerYear) {
  double rate = Field(5, 14, 3);
  double indirect = Field(7, 7, 4);
  double hours = 0;
  if (rate > 0) {
    hours = shared::RoundToDecimals(indirect / rate, 2);
    Write(7, 18, 4, A2(hours));
  } else {
    Write(7, 18, 4, "0.00");
  }
  if (hoursPerYear > 0)
    Write(7, 19, 4, A2(shared::RoundToDecimals(hours / hoursPerYear * 100, 2)));
  else
    Write(7, 19, 4, "0.00");
  double wages = Field(5, 14, 4);
  if (wages > 0)
    Write(7, 20, 4, A2(shared::RoundToDecimals(indirect / wages, 2)));
  else
    Write(7, 20, 4, "0.00");
}

void Title() {
  int year = 0, month = 0, day = 0;
  ui::ui_date_picker_date(Cell(0, 4, 2), &year, &month, &day);
  std::string date =
      shared::LookUpMonthName(month) + " " + std::to_string(day) + ", " + std::to_string(year);
  std::string uid = Text(0, 0, 0);
  std::string title = uid == WorkedIncidentMarker ? "Example Incident: " + ExampleIncidentTitle
                                                  : "Incident " + uid + ": " + date;
  Write(shared::PageTitleLabel, title);
}

bool IsCatchAll(const std::string& text) {
  return text == "other" || text == "other injury/illness" || text == "other/multiple";
}

void DescribeFields() {
  for (int row : {5, 8, 9, 10, 13}) {
    int hide = IsCatchAll(Text(0, row, 2)) ? 0 : 1;
    ui::ui_set_gadget_hidden(Cell(0, row, 3), hide);
    ui::ui_set_gadget_hidden(Cell(0, row, 4), hide);
  }
}

}  // namespace

void RecalculateIncidentRecord() {
  Step6Figures();
  StepTotals();
  double margin = Field(6, 2, 4), salesPerDay = Field(6, 3, 4), hoursPerYear = Field(6, 4, 4);
  MarginCaptions();
  double wages = Field(5, 14, 4) * Field(5, 15, 3) * 0.01;
  Write(7, 9, 4, A2(wages));
  Write(5, 3, 3, A2(wages));
  Write(5, 4, 3, A2(Field(5, 21, 4) * Field(5, 22, 3) * 0.01));
  Write(7, 11, 4, A2(Field(7, 7, 4) + Field(7, 9, 4) + Field(7, 21, 4)));
  GrossSales(margin);
  WorkingDays(salesPerDay);
  WageMeasures(hoursPerYear);
  Title();
  ui::ui_set_gadget_hidden(Cell(0, 2, 3), 1);
  DescribeFields();
  int focused = ui::ui_focused_gadget();
  if (focused > 0) shared::ScrollGadgetIntoView(focused);
}

}  // namespace incident
