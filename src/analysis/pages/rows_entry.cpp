// Entry rows of the analysis tools: numbers in two columns, dates, the occupational-group
// selector, description texts and intervention costs.
#include <cmath>

#include "analysis/pages/rows_internal.h"
#include "shared/field_behaviours.h"
#include "shared/gadget_routines.h"
#include "shared/text_routines.h"
#include "ui/ui.h"

namespace analysis::rows {

namespace {

using shared::ScaleX;
using shared::ScaleY;

// Kinds 1 and 3: a number per column; kind 3's long label wraps from the top.
void TwoColumnEntry(bool wrappedLabel) {
  OpenRow(55, true, Row.colour);
  if (wrappedLabel)
    RowLabel(10, 7, PerTool(500, 450, 500), 55, 0);
  else
    RowLabel(10, 0, 500, 55, kMidLeft);
  ValueCell cell;
  StandardValueCell(1, cell);
  cell.x = 820;
  if (wrappedLabel) cell.suffixWidth = 60;
  // The potential scenario's labour figures follow the existing situation's; they are not typed.
  bool followsFirst = Row.tool == shared::Tool::PotentialIntervention && Row.page == 7 &&
                      Row.row >= 5 && Row.row <= 9;
  if (followsFirst) cell.fieldFlags = ui::kEditReadOnly;
  StandardValueCell(2, cell);
}

// A picker naming the weekday and month of its date, made on today's date as a new record starts
// it, so that starting the record finds it showing what it would write.
int NamedPicker(int x, int y, int width, int height) {
  int64_t today = ui::ui_now_seconds();
  return ui::ui_create_date_picker(-1, x, y, width, height,
                                   shared::NamedDateMask(shared::DateOfSeconds(today)), today, 0);
}

// A date picker showing the weekday and month names of its date before the day and year.
int WeekdayPicker(double x, double w) {
  int picker = NamedPicker(ScaleX(x), ScaleY(15), ScaleX(w), ScaleY(20));
  shared::SetGadgetProperty(picker, "datestyle", 1);
  return picker;
}

// Month, day and year in figures, in the order every other picker shows and takes them: the
// incident's pickers show month/day/year and the weekday-and-month pickers the month before the
// day, so the same digits typed give the same date in every tool.
int PlainPicker(double x, double w) {
  return ui::ui_create_date_picker(-1, ScaleX(x), ScaleY(15), ScaleX(w), ScaleY(20),
                                   "%mm/%dd/%yyyy", 0, 0);
}

// One date for both columns: the second column's cell holds a picker that is never shown.
void SingleDate(double x, double w) {
  Record(1, 2, Named(WeekdayPicker(x, w), 0));
  int hidden = NamedPicker(ScaleX(820), ScaleY(15), 0, 0);
  ui::ui_set_gadget_hidden(hidden, 1);
  ui::ui_set_gadget_disabled(hidden, 1);
  Record(2, 2, hidden);
}

void DateRow() {
  OpenRow(55, true, Row.colour);
  RowLabel(10, 0, 500, 55, kMidLeft);
  if (Row.kind == kRowBothPeriodDates) {
    Record(1, 2, Named(PlainPicker(600, 120), 1));
    Record(2, 2, Named(PlainPicker(820, 120), 2));
  } else if (Row.kind == kRowInterventionDates) {
    SingleDate(600, 400);
  } else if (Row.tool == shared::Tool::BeforeAfter) {
    Record(1, 2, Named(PlainPicker(230, 375), 1));
    Record(2, 2, Named(PlainPicker(630, 375), 2));
  } else {
    SingleDate(PerTool(230.0, 500.0, 600.0), PerTool(375.0, 500.0, 400.0));
  }
}

std::string SecondCaption(const std::string& label) {
  const std::string from = "Occupational group number";
  std::string to = PerTool<std::string>("Occupation of workers:", "Occupation of workers",
                                        "Occupation of workers:");
  std::string caption = label;
  size_t at = caption.find(from);
  if (at != std::string::npos) caption.replace(at, from.size(), to);
  return caption;
}

// Kind 7: which of the ten occupational groups the rows below describe.
void GroupSelector() {
  OpenRow(30, true, shared::DarkBlueColour);
  Row.labelGadget =
      StyledLabel(10, 0, 270, 30, Row.label, kMidLeft, ui::BackColour{shared::DarkBlueColour},
                  ui::TextColour{shared::AccentOrangeColour}, shared::RowLabelFont);
  Record(1, 0, Row.labelGadget);
  int display =
      StyledLabel(240, 2, 30, 22, "1", ui::kLabelCentre | ui::kLabelCentreImage | ui::kLabelBorder,
                  ui::BackColour{shared::CalculatedColour}, ui::TextColour{kBlack}, kFontValue);
  Record(1, 3, Named(display, 0));
  int number = ui::ui_create_edit_field(
      -1, 0, 0, 0, 0, "1",
      ui::kEditNoFrame | ui::kEditReadOnly | ui::kEditCentre | ui::kEditNoTabStop);
  ui::ui_set_gadget_user_value(number, 1);
  Record(1, 2, Named(number, 0));
  int left = static_cast<int>(271 * shared::LayoutScaleX);
  int width = static_cast<int>(30 * shared::LayoutScaleX);
  int updown = Named(ui::ui_create_up_down(-1, left, ui::ui_gadget_y(display) + 1, width,
                                           ui::ui_gadget_height(display) - 1, number, 1, 10),
                     0);
  ui::ui_set_up_down_arrow_names(updown, "Previous occupational group", "Next occupational group");
  int caption = StyledLabel(PerTool(415, 390, 415), 0, 180, 30, SecondCaption(Row.label), kMidLeft,
                            ui::BackColour{shared::DarkBlueColour},
                            ui::TextColour{shared::AccentOrangeColour}, shared::RowLabelFont);
  Record(2, 1, caption);
  int name = Field(600, 3, PerTool(390, 400, 400), 22, "", ui::kEditCentre);
  shared::StyleGadget(name, ui::BackColour{kWhite}, ui::TextColour{shared::NavyColour},
                      shared::RowLabelFont);
  ui::ui_set_gadget_accessible(name, ui::ui_caption_text(SecondCaption(Row.label)), "", caption);
  Record(2, 2, name);
}

// Kind 10: a wrapping text in which Enter and Tab move on instead of typing.
void Description() {
  OpenRow(50, true, Row.colour);
  RowLabel(10, 0, PerTool(380, 400, 380), 50, kMidLeft);
  int text = ui::ui_create_rich_edit(-1, ScaleX(PerTool(400, 430, 400)), ScaleY(7), ScaleX(500),
                                     ScaleY(35), ui::kRichWordWrap);
  Record(1, 2, Named(text, 0));
  shared::AttachEntryField(text);
}

// Kind 48: free text describing the cost, then its amount.
void InterventionCost() {
  OpenRow(55, true, Row.colour);
  RowLabel(30, 0, 400, 55, kMidLeft);
  Record(1, 2, NamedAs(Field(475, 15, 240, 20, "", ui::kEditRight), "Details"));
  ValueCell cell;
  cell.x = 820;
  cell.caption = "Amount";
  StandardValueCell(2, cell);
}

}  // namespace

bool BuildEntryKind() {
  switch (Row.kind) {
    case kRowNumericEntry:
      TwoColumnEntry(false);
      return true;
    case kRowRegularHours:
      TwoColumnEntry(true);
      return true;
    case kRowDate:
    case kRowBothPeriodDates:
    case kRowInterventionDates:
      DateRow();
      return true;
    case kRowGroupSelector:
      GroupSelector();
      return true;
    case kRowDescription:
      Description();
      return true;
    case kRowInterventionCost:
      InterventionCost();
      return true;
    default:
      return false;
  }
}

}  // namespace analysis::rows
