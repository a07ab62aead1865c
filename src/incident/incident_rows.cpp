// The question rows of the incident pages: one routine lays out every row kind from the table of
// kind frames below and records each part's gadget in IncidentGadgets.

#include "incident/incident.h"
#include "incident/incident_tables.h"
#include "shared/field_behaviours.h"
#include "shared/fonts.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace incident {

namespace {

using shared::ScaleX;
using shared::ScaleY;

// Builds one row of an incident page per call: AddIncidentRow looks up the frame of the row kind,
// makes the row container and its label, then KindCells fills in the cells for that kind. A new
// container becomes the current parent, so gadgets land in the container opened last and each
// container must be popped once. The helpers share the row under construction through R, which
// must hold its label and question before the cells are named. Finished gadgets are handed on by
// page, row and part number, and IncidentRowCursor carries the bottom of one row to the top of the
// next.
constexpr ui::Colour kBlack{0};
constexpr ui::Colour kWhite = shared::Rgb(255, 255, 255);
constexpr ui::Colour kPercentYellow = shared::Rgb(253, 252, 167);
constexpr ui::Font kCaptionFont = shared::FontArial12Bold;
constexpr int kMidLeft = ui::kLabelCentreImage;
constexpr int kMidRight = ui::kLabelCentreImage | ui::kLabelRight;
constexpr int kMidCentre = ui::kLabelCentreImage | ui::kLabelCentre;

// The row being built.
struct RowState {
  // Page and row are the first two indexes under which Record files each gadget of the row.
  int page = 0, row = 0;
  ui::Colour colour{0};
  int container = 0;
  int height = 35;       // design units
  std::string question;  // the row label as a screen reader says it
  int label = 0;         // the row label's gadget
};
// One shared instance, replaced as a whole at the start of each row. The cell helpers take colour,
// height, question and label from here instead of as arguments, so they give meaningful results
// only while AddIncidentRow is building a row.
RowState R;

// Names a field or a computed value of the row by the row's question, then the column it stands
// in and the unit it is counted in; ties it to the row label.
int Named(int gadget, const std::string& column = "") {
  // A question "Wages" with the column "time in hours" becomes "Wages, time in hours". With no
  // column the question stands alone, and with no question the column does, without a leading
  // comma. The gadget is returned so that the call can sit inside Record.
  std::string name = R.question;
  if (!column.empty()) name += name.empty() ? column : ", " + column;
  ui::ui_set_gadget_accessible(gadget, name, "", R.label);
  return gadget;
}

// These words go only into the names given to assistive technology through Named; the visible
// units are separate labels.
const char* const kTimeColumn = "time in hours";
const char* const kRateColumn = "rate in dollars per hour";
const char* const kCostColumn = "indirect cost in dollars";
const char* const kAmountColumn = "amount in dollars";
const char* const kPercent = "per cent";
const char* const kDollars = "in dollars";

// Part 1 is the row label and parts 2 to 4 are the cells. Which part a cell gets depends on the
// row kind, not on its place alone: the amount cell is part 4 in kRowWageTime but part 3 in
// kRowWageAmount.
void Record(int part, int gadget) {
  shared::IncidentCell(R.page, R.row, part) = gadget;
}

// Black text stays black where it reads on its background (at least 4.5:1) and turns white where
// it does not: the blue totals of Step 8 and the running grand totals are dark.
ui::TextColour Readable(ui::BackColour back, ui::TextColour text) {
  // A colour other than black is the caller's own choice, such as the white of headings, and
  // passes through without a contrast check.
  if (text.colour != kBlack) return text;
  return ui::TextColour{ui::contrast_ratio(back.colour, kBlack) >= 4.5 ? kBlack : kWhite};
}

// A label placed in design units.
int ScaledLabel(double x, double y, double w, double h, const std::string& text, int flags,
                ui::BackColour back, ui::TextColour textColour = ui::TextColour{kBlack},
                ui::Font font = ui::kNoFont) {
  // Each label made here has its text colour checked against its own background, so a caller that
  // passes black need not know whether the cell is dark.
  return shared::Label(ScaleX(x), ScaleY(y), ScaleX(w), ScaleY(h), text, flags,
                       Readable(back, textColour), back, font);
}

// A one-line entry field; numeric ones start at "0" with the numeric background.
int Entry(double x, double y, double w, double h, bool numeric, bool right, const char* text) {
  // A numeric field is right-aligned whatever `right` says, and its `text` is ignored in favour of
  // "0". Both arguments matter only for text fields, such as the right-aligned one of
  // kRowRateGroup.
  int flags = right || numeric ? ui::kEditRight : 0;
  int field = ui::ui_create_edit_field(-1, ScaleX(x), ScaleY(y), ScaleX(w), ScaleY(h),
                                       numeric ? "0" : text, flags);
  if (numeric) ui::ui_set_gadget_color(field, ui::kColourBack, shared::NumericFieldColour);
  return field;
}

int Numeric(double x, double y, double w, double h) {
  return Entry(x, y, w, h, true, true, "0");
}

// A bordered cell box at design x with the row's height; it is the current parent until
// EndBox().
int Box(double x, double w, ui::Colour back, int flags = 0) {
  // The box starts one design unit above the row's origin and takes the full row height from R, so
  // a row kind with a taller frame gets taller cells with no change here.
  int box = ui::ui_create_container(-1, ScaleX(x), ScaleY(-1), ScaleX(w), ScaleY(R.height),
                                    ui::kContainerBorder | flags);
  ui::ui_set_gadget_color(box, ui::kColourBack, back);
  return box;
}
void EndBox() {
  ui::ui_pop_parent();
}

int RowWidth() {
  // The width is read back in pixels from the real container, so the cells that stretch to the
  // right edge follow the actual screen width and not a design width.
  return ui::ui_gadget_width(R.container);
}

// The right-hand INDIRECT COST column of Step 6 lies on the AMOUNT column's right border.
int Step6CostX() {
  // At scale 1 this is 777 + 86 - 1 = 862, the last pixel column of the AMOUNT box. The two terms
  // are scaled separately, as Box scales its x and w, so rounding cannot leave a gap between the
  // columns.
  return ScaleX(777) + ScaleX(86) - 1;
}
void MoveToStep6Cost(int box) {
  // The result is already in pixels and must not be scaled again. The box then ends 26 pixels
  // before the row's right edge: in a row 1050 pixels wide at scale 1 its width is 1050 - 862 - 26
  // = 162.
  int x = Step6CostX();
  ui::ui_set_gadget_bounds(box, x, ui::kKeep, RowWidth() - x - 26, ui::kKeep);
}
void MoveRight(int box, int pixels) {
  // The shift is in real pixels, so it stays the same at every layout scale.
  ui::ui_set_gadget_bounds(box, ui::ui_gadget_x(box) + pixels, ui::kKeep, ui::kKeep, ui::kKeep);
}

// ---- Cells ------------------------------------------------------------------------------------

int HeadingCaption(double x, double w, double captionWidth, const std::string& text) {
  // The caption is made while its box is still the current parent. The Step 6 heading relies on
  // this when it finds the box again through the caption's parent in order to move it.
  Box(x, w, shared::HeadingColour);
  int caption =
      ScaledLabel(0, 0, captionWidth, 35, text, kMidCentre, ui::BackColour{shared::HeadingColour},
                  ui::TextColour{kWhite}, kCaptionFont);
  EndBox();
  return caption;
}

// "$" and a value label in a box at the wide INDIRECT COST place; returns the box.
int ValueBox(double x, double w, ui::Colour back, int* value) {
  // The value label is neither named nor recorded here. The caller does both, because TotalPair
  // may first have to supply the question that the name is built from.
  int box = Box(x, w, back);
  ScaledLabel(35, 7, 10, 20, "$", kMidLeft, ui::BackColour{back});
  *value = ScaledLabel(45, 7, 70, 20, "0", kMidRight, ui::BackColour{back});
  EndBox();
  return box;
}

void WideTimeRate() {
  // The boxes overlap slightly: this one ends at 600 + 141 = 741 and the next starts at 740, which
  // ends at 884 while the third starts at 882. Without the overlap, gaps could open between the
  // borders.
  Box(600, 141, R.colour);
  Record(2, Named(Numeric(25, 7, 70, 20), kTimeColumn));
  ScaledLabel(100, 7, 40, 20, "hours", kMidLeft, ui::BackColour{R.colour});
  EndBox();
  Box(740, 144, R.colour);
  ScaledLabel(15, 7, 10, 20, "$", kMidLeft, ui::BackColour{R.colour});
  Record(3, Named(Numeric(25, 7, 70, 20), kRateColumn));
  ScaledLabel(100, 7, 40, 20, "/hour", kMidLeft, ui::BackColour{R.colour});
  EndBox();
  // The cost is a label, not an entry field, so the user can type the hours and the rate but not
  // the product.
  int value = 0;
  ValueBox(882, 142, shared::CalculatedColour, &value);
  Record(4, Named(value, kCostColumn));
}

void NarrowTimeRate(double rateWidth) {
  // Only parts 2 and 3 are filled; the caller adds part 4, which is an amount on wage rows and an
  // indirect cost on the others. With a rate width of 90 the second box ends at 779, just past the
  // start of the amount box at 777.
  Box(601, 90, R.colour);
  Record(2, Named(Numeric(10, 7, 40, 20), kTimeColumn));
  ScaledLabel(55, 7, 40, 20, "hours", kMidLeft, ui::BackColour{R.colour});
  EndBox();
  Box(689, rateWidth, R.colour);
  ScaledLabel(5, 7, 7, 20, "$", kMidLeft, ui::BackColour{R.colour});
  Record(3, Named(Numeric(13, 7, 40, 20), kRateColumn));
  ScaledLabel(55, 7, 40, 20, "/hour", kMidLeft, ui::BackColour{R.colour});
  EndBox();
}

// The narrow amount column of Step 6 holds wages of the absent or recovering worker; the
// INDIRECT COST cell beside it stays empty on these rows, and a large figure widens its cell into
// that room rather than show "#".
int AmountBox() {
  // The label comes back named but not recorded, since the two kinds that use it file it under
  // different parts.
  Box(777, 86, R.colour, ui::kContainerWidensForFigure);
  ScaledLabel(5, 7, 7, 20, "$", kMidLeft, ui::BackColour{R.colour});
  int value = ScaledLabel(17, 7, 55, 20, "0", kMidRight, ui::BackColour{R.colour});
  EndBox();
  return Named(value, kAmountColumn);
}

int CostEntryBox(int* field) {
  // Both gadgets are handed back: the field for Record, and the box because the Step 6 variant has
  // to move it after it is closed.
  int box = Box(882, 142, shared::CalculatedColour);
  ScaledLabel(35, 7, 10, 20, "$", kMidLeft, ui::BackColour{shared::CalculatedColour});
  *field = Named(Numeric(45, 7, 74, 20), kCostColumn);
  EndBox();
  return box;
}

// The summary value cell of Step 8, moved to its final place; returns the value label.
int SummaryValue(ui::Colour back, double valueWidth, ui::Font font) {
  int box = Box(882, 142, back);
  int dollar = ScaledLabel(35, 7, 10, 20, "$", kMidLeft, ui::BackColour{back});
  int value = ScaledLabel(45, 7, valueWidth, 20, "0", kMidRight, ui::BackColour{back});
  EndBox();
  // kNoFont leaves both labels in their default font, as on step totals. Otherwise the dollar sign
  // and the figure change together so that they match.
  if (font != ui::kNoFont) {
    ui::ui_set_gadget_font(dollar, font);
    ui::ui_set_gadget_font(value, font);
  }
  Named(value, kDollars);
  // The place given at creation is temporary. The final box starts at 872 design units and ends 22
  // pixels before the row's right edge: 1050 - 872 - 22 = 156 pixels wide for a row of 1050 at
  // scale 1. The sum is rounded once, at the end.
  ui::ui_set_gadget_bounds(box, ScaleX(872), ui::kKeep,
                           RoundPixels(RowWidth() - 872 * shared::LayoutScaleX - 22), ui::kKeep);
  return value;
}

// A sub-total or grand-total pair: the caption box and the value box, both coloured `back`.
void TotalPair(ui::Colour captionBack, ui::Colour back, const std::string& caption, bool step6) {
  int captionBox = Box(740, 144, captionBack);
  int label = ScaledLabel(0, 0, 144, 35, caption, kMidCentre, ui::BackColour{captionBack},
                          ui::TextColour{kWhite}, kCaptionFont);
  // The label is as large as its box, so its new background covers `captionBack`. Text colour and
  // font are set again too: Readable picks black or white for `back`, replacing the white given at
  // creation.
  shared::StyleGadget(label, ui::BackColour{back},
                      Readable(ui::BackColour{back}, ui::TextColour{kBlack}),
                      shared::FontArial9Bold);
  EndBox();
  Record(3, label);
  int value = 0;
  int valueBox = ValueBox(882, 142, back, &value);
  // A total row without a question of its own borrows the caption, so its value is called
  // "Sub-total, indirect cost in dollars". This must happen before Named is called below, and
  // BuildHelpIcon later uses the same question.
  if (R.question.empty()) {
    R.question = caption;
    R.label = label;
  }
  Record(4, Named(value, kCostColumn));
  if (step6) {
    // In Step 6 the caption goes from 721 to 865 and the value box starts at 862 at scale 1, so
    // the pair still meets under the shifted cost column.
    ui::ui_set_gadget_bounds(captionBox, ScaleX(721), ui::kKeep, ui::kKeep, ui::kKeep);
    MoveToStep6Cost(valueBox);
  } else {
    MoveRight(captionBox, 1);
    MoveRight(valueBox, 1);
  }
}

void CategoryCells(const shared::CodeList& list) {
  int combo = ui::ui_create_combo_box(-1, ScaleX(325), ScaleY(5), ScaleX(400), ScaleY(24), 0);
  shared::FillGadgetFromCodeList(combo, list);
  // The selection is set after the list is filled, because the entry must exist before it can be
  // chosen.
  ui::ui_set_gadget_state(combo, 0);
  Record(2, Named(combo));
  int describe = ScaledLabel(730, 0, 100, 35, "Describe:", kMidLeft, ui::BackColour{R.colour},
                             ui::TextColour{kBlack}, shared::FontArial10Bold);
  Record(3, describe);
  int field = Entry(800, 5, 200, 24, false, false, "");
  // This field is tied to the "Describe:" label beside it and not to the row label, which is why
  // it does not go through Named.
  ui::ui_set_gadget_accessible(field, R.question + ", describe", "", describe);
  Record(4, field);
}

// The three columns of the recovery table: the profit margin less one point, as entered, and
// one point more.
const char* const kMarginColumns[3] = {"at one point less margin", "at your profit margin",
                                       "at one point more margin"};

// Three caption boxes of the margin rows, moved left by 10 units, the third ending 22 pixels
// before the row's right edge.
void MarginCaptions(const char* first, const char* second, const char* third) {
  // Index i selects the box, its start text, its spoken column and part 2 + i together, so the
  // four arrays must keep the same order from left to right.
  const double xs[3] = {600, 740, 882}, ws[3] = {141, 144, 142};
  const char* texts[3] = {first, second, third};
  int boxes[3];
  for (int i = 0; i < 3; ++i) {
    boxes[i] = Box(xs[i], ws[i], R.colour);
    int value = ScaledLabel(0, 0, ws[i], 30, texts[i], kMidCentre, ui::BackColour{R.colour},
                            ui::TextColour{kBlack}, kCaptionFont);
    Record(2 + i, Named(value, kMarginColumns[i]));
    EndBox();
  }
  for (int box : boxes) {
    // At scale 1 the boxes move from 600, 740 and 882 to 590, 730 and 872. The third then lines up
    // with the other value cells of Step 8, which also start at 872.
    int x = RoundPixels(ui::ui_gadget_x(box) - 10 * shared::LayoutScaleX);
    ui::ui_set_gadget_bounds(box, x, ui::kKeep, ui::kKeep, ui::kKeep);
  }
  // The position is read after the move. Taken earlier, it would still be 882 and the box would
  // come out 10 units too narrow.
  int x = ui::ui_gadget_x(boxes[2]);
  ui::ui_set_gadget_bounds(boxes[2], ui::kKeep, ui::kKeep, RowWidth() - 22 - x, ui::kKeep);
}

// The value box of the Step 8 rows in hours, per cent and proportion.
int ResultBox() {
  // Unlike ValueBox, this leaves the box open for the caller's labels. The caller must call EndBox
  // and then PlaceResultBox, which replaces the width given here.
  int box = Box(882, 142, R.colour);
  return box;
}
void PlaceResultBox(int box) {
  ui::ui_set_gadget_bounds(box, ScaleX(872), ui::kKeep,
                           RoundPixels(RowWidth() - 872 * shared::LayoutScaleX - 22), ui::kKeep);
}

// R.question and R.label must be set before this runs, since nearly every cell is named from them.
// Each case has to close the boxes it opens so that the row container is the current parent again
// on return.
void KindCells(int kind) {
  const ui::Colour colour = R.colour;
  int field = 0, value = 0, box = 0;
  switch (kind) {
    case kRowHeading:
      Record(2, HeadingCaption(600, 141, 141, "TIME"));
      Record(3, HeadingCaption(740, 144, 144, "RATE"));
      Record(4, HeadingCaption(882, 142, 142, "INDIRECT COST"));
      break;
    case kRowStep6Heading: {
      Record(2, HeadingCaption(601, 90, 90, "TIME"));
      Record(3, HeadingCaption(689, 89, 90, "RATE"));
      int caption = HeadingCaption(882, 142, 142, "INDIRECT COST");
      Record(4, caption);
      // Only x changes, so the heading box keeps its width of 142 units, whereas MoveToStep6Cost
      // stretches the cells below it towards the row's edge.
      int x = Step6CostX();
      ui::ui_set_gadget_bounds(ui::ui_gadget_parent(caption), x, ui::kKeep, ui::kKeep, ui::kKeep);
      break;
    }
    case kRowTimeRate:
    case kRowSubRow:
    case kRowTwoLineTimeRate:
      WideTimeRate();
      break;
    case kRowWageTime:
      NarrowTimeRate(90);
      Record(4, AmountBox());
      break;
    case kRowStep6TimeRate:
      NarrowTimeRate(89);
      box = ValueBox(882, 142, shared::CalculatedColour, &value);
      MoveToStep6Cost(box);
      Record(4, Named(value, kCostColumn));
      break;
    case kRowCaption:
      // An empty box keeps the cost column filled on a row that only carries text. Nothing is
      // recorded for parts 2 to 4.
      Box(882, 142, shared::CalculatedColour);
      EndBox();
      break;
    case kRowCost:
      CostEntryBox(&field);
      Record(4, field);
      break;
    case kRowOtherCost:
      Record(2, Named(Entry(225, 7, 300, 20, false, false, ""), "description"));
      CostEntryBox(&field);
      Record(4, field);
      break;
    case kRowStep6OtherCost:
      Record(2, Named(Entry(600, 7, 250, 20, false, false, ""), "description"));
      MoveToStep6Cost(CostEntryBox(&field));
      Record(4, field);
      break;
    case kRowSubTotal:
      TotalPair(shared::HeadingColour, shared::ResultColour, "Sub-total", false);
      break;
    case kRowStep6SubTotal:
      TotalPair(shared::HeadingColour, shared::ResultColour, "Sub-total", true);
      break;
    case kRowGrandTotal:
      TotalPair(shared::SummaryBlueColour, shared::SummaryBlueColour, "Running grand total", false);
      break;
    case kRowStep6GrandTotal:
      TotalPair(shared::SummaryBlueColour, shared::SummaryBlueColour, "Running grand total", true);
      break;
    case kRowText:
      Record(2, Named(Entry(325, 5, 400, 24, false, false, "")));
      // The third row of the first page, counting from zero, alone gets this notice. It starts
      // hidden and is recorded as part 3 so that other code can reveal it; other text rows have no
      // part 3.
      if (R.page == 0 && R.row == 2) {
        int loaded =
            ScaledLabel(775, 7, 200, 25, "* Successfully loaded *", 0, ui::BackColour{colour},
                        ui::TextColour{shared::DarkBlueColour}, shared::RowLabelFont);
        ui::ui_set_gadget_hidden(loaded, 1);
        Record(3, loaded);
      }
      break;
    case kRowDate:
      Record(2, Named(ui::ui_create_date_picker(-1, ScaleX(325), ScaleY(5), ScaleX(400), ScaleY(24),
                                                "%mm/%dd/%yyyy", 0, 0)));
      break;
    case kRowIncidentType:
      CategoryCells(shared::IncidentTypeCodes);
      break;
    case kRowInjuryNature:
      CategoryCells(shared::InjuryNatureCodes);
      break;
    case kRowIncidentCause:
      CategoryCells(shared::IncidentCauseCodes);
      break;
    case kRowBodyPart:
      CategoryCells(shared::BodyPartCodes);
      break;
    case kRowWorkerCategory:
      CategoryCells(shared::WorkerCategoryCodes);
      break;
    case kRowDescription: {
      int editor = ui::ui_create_rich_edit(-1, ScaleX(325), ScaleY(10), ScaleX(400), ScaleY(73),
                                           ui::kRichWordWrap);
      shared::AttachEntryField(editor);
      Record(2, Named(editor));
      break;
    }
    case kRowName: {
      int combo = ui::ui_create_combo_box(-1, ScaleX(325), ScaleY(5), ScaleX(400), ScaleY(24),
                                          ui::kComboEditable);
      shared::AttachComboAutoComplete(combo);
      shared::SetGadgetProperty(combo, "savetype", 1);
      Record(2, Named(combo));
      break;
    }
    // From here to kRowWageAmount the kinds have a single cell in the 777 column and file it as
    // part 3.
    case kRowClaimCost:
      Box(777, 86, colour);
      ScaledLabel(5, 10, 15, 20, "$", kMidLeft, ui::BackColour{colour});
      Record(3, Named(Numeric(15, 10, 65, 20), kDollars));
      EndBox();
      break;
    case kRowRateGroup:
      Box(777, 86, colour);
      // This is a text field, so it starts empty instead of at "0" and lacks the numeric
      // background.
      Record(3, Named(Entry(20, 7, 40, 20, false, true, "")));
      EndBox();
      break;
    case kRowPortion:
      Box(777, 86, colour);
      Record(3, Named(Numeric(20, 7, 40, 20), kPercent));
      ScaledLabel(65, 7, 40, 20, "%", kMidLeft, ui::BackColour{colour}, ui::TextColour{kBlack},
                  shared::FontArial11BoldSecond);
      EndBox();
      break;
    case kRowOutputValue:
      Box(777, 86, colour);
      ScaledLabel(65, 7, 15, 20, "%", kMidLeft, ui::BackColour{colour}, ui::TextColour{kBlack},
                  shared::FontArial11BoldSecond);
      Record(3, Named(Numeric(20, 7, 40, 20), kPercent));
      EndBox();
      break;
    case kRowTotalPercentage:
      Box(777, 86, kPercentYellow);
      ScaledLabel(65, 7, 15, 20, "%", kMidLeft, ui::BackColour{kPercentYellow},
                  ui::TextColour{kBlack}, shared::FontArial11BoldSecond);
      // The total is a label, so it can be set by code but not typed over. It repeats the yellow
      // of its box because a label paints its own background.
      Record(3, Named(ScaledLabel(10, 7, 47, 20, "0", kMidRight, ui::BackColour{kPercentYellow},
                                  ui::TextColour{kBlack}, shared::FontArial10Bold),
                      kPercent));
      EndBox();
      break;
    case kRowWageAmount:
      Record(3, AmountBox());
      break;
    // This kind and the next two place their cell further left, at 500, yet file it as part 4.
    case kRowProfitMargin:
      Box(500, 142, colour);
      ScaledLabel(105, 7, 10, 20, "%", kMidLeft, ui::BackColour{colour});
      Record(4, Named(Numeric(45, 7, 55, 20), kPercent));
      EndBox();
      break;
    case kRowSalesPerDay:
      Box(500, 142, colour);
      ScaledLabel(105, 7, 30, 20, "/day", kMidLeft, ui::BackColour{colour});
      ScaledLabel(35, 7, 10, 20, "$", kMidLeft, ui::BackColour{colour});
      Record(4, Named(Numeric(45, 7, 55, 20), "dollars per day"));
      EndBox();
      break;
    case kRowHoursPerYear:
      Box(500, 142, colour);
      Record(4, Named(Numeric(45, 7, 55, 20), "hours"));
      ScaledLabel(105, 7, 40, 20, "hours", kMidLeft, ui::BackColour{colour});
      EndBox();
      break;
    case kRowStepTotal:
      Record(4, SummaryValue(shared::ResultColour, 70, ui::kNoFont));
      break;
    case kRowTotal:
    case kRowFinalTotal:
      // The cell takes the colour passed for the row, while the row behind it takes the fixed
      // background from kFrames.
      Record(4, SummaryValue(colour, 72, shared::FontArial10Bold));
      break;
    case kRowMargins:
      MarginCaptions("-2%", "0%", "2%");
      break;
    case kRowGrossSales:
      MarginCaptions("$", "$", "$");
      break;
    case kRowWorkingDays:
      MarginCaptions("Days", "Days", "Days");
      break;
    case kRowProductiveHours:
      box = ResultBox();
      // Value and unit fill the box's height, each on its middle line: one baseline for both.
      Record(4, Named(ScaledLabel(45, 0, 55, 30, "0", kMidRight, ui::BackColour{colour},
                                  ui::TextColour{kBlack}, shared::FontArial10Bold),
                      "hours"));
      ScaledLabel(105, 0, 40, 30, "hrs", kMidLeft, ui::BackColour{colour}, ui::TextColour{kBlack},
                  shared::FontArial10Bold);
      EndBox();
      PlaceResultBox(box);
      break;
    case kRowFullTimeEquivalents:
      box = ResultBox();
      ScaledLabel(105, 0, 40, 30, "%", kMidLeft, ui::BackColour{colour}, ui::TextColour{kBlack},
                  shared::FontArial10Bold);
      Record(4, Named(ScaledLabel(45, 0, 55, 30, "0", kMidRight, ui::BackColour{colour},
                                  ui::TextColour{kBlack}, shared::FontArial10Bold),
                      kPercent));
      EndBox();
      PlaceResultBox(box);
      break;
    case kRowProportion:
      box = ResultBox();
      // This label is not centred vertically by a flag, so its offset of 4 and height of 20 decide
      // where the figure stands in the 30-unit row.
      Record(4, Named(ScaledLabel(45, 4, 55, 20, "0", ui::kLabelRight, ui::BackColour{colour},
                                  ui::TextColour{kBlack}, shared::FontArial10Bold)));
      EndBox();
      PlaceResultBox(box);
      break;
    // Kinds without a case, such as kRowStep7Heading and kRowSummaryHeading, consist of the row
    // label alone.
    default:
      break;
  }
}

// ---- Frames -----------------------------------------------------------------------------------

// How a kind's frame differs from the plain 35-unit bordered row with a 600-unit label.
struct KindFrame {
  int kind;
  int height;  // design units
  bool border;
  int rowX;            // pixels
  int topShift;        // pixels added to the row's top
  ui::Colour rowBack;  // kPassed: the colour passed
  int labelX, labelWidth;
  int labelFlags;
  ui::Colour labelText;  // text colour of the label
  ui::Font labelFont;
  bool wrapped;  // the label sits in its own container, top-left and wrapping
};

// A marker that AddIncidentRow replaces with the row's own colour before it colours the container.
constexpr ui::Colour kPassed{-1};
constexpr int kSame = -2;  // the label width of the kind is given in design units of y

// Only kinds that differ from the default in FrameOf need an entry. For wrapped kinds the label's
// x, width and flags are not read from here, because AddIncidentRow uses fixed values for them.
const KindFrame kFrames[] = {
    // kind, height, border, x, shift, back, labelX, width, flags, text, font, wrapped
    {kRowHeading, 35, true, 0, 0, shared::HeadingColour, 10, 600, kMidLeft, kWhite, 4, false},
    {kRowStep6Heading, 35, true, 0, 0, shared::HeadingColour, 10, 600, kMidLeft, kWhite, 4, false},
    {kRowStep7Heading, 35, true, 0, 0, shared::HeadingColour, 10, 800, kMidLeft, kWhite, 4, false},
    {kRowSummaryHeading, 30, true, 0, 0, kPassed, 10, 700, kMidLeft, shared::AccentOrangeColour,
     shared::RowLabelFont, false},
    {kRowSubRow, 35, true, 0, 0, kPassed, 10, 550, kMidRight, kBlack, shared::RowLabelFont, false},
    {kRowTwoLineTimeRate, 45, true, 0, 0, kPassed, 10, 550, 0, kBlack, shared::RowLabelFont, true},
    {kRowStep6TimeRate, 45, true, 0, 0, kPassed, 10, 550, 0, kBlack, shared::RowLabelFont, true},
    {kRowClaimCost, 45, true, 0, 0, kPassed, 10, 550, 0, kBlack, shared::RowLabelFont, true},
    {kRowSubTotal, 35, false, 0, 1, kPassed, 10, 600, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowStep6SubTotal, 35, false, 1, 1, kPassed, 10, 600, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowGrandTotal, 35, false, 0, 0, kPassed, 10, 600, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowStep6GrandTotal, 35, false, 1, 0, kPassed, 10, 600, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowIncidentType, 35, true, 0, 0, kPassed, 10, 300, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowInjuryNature, 35, true, 0, 0, kPassed, 10, 300, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowIncidentCause, 35, true, 0, 0, kPassed, 10, 300, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowBodyPart, 35, true, 0, 0, kPassed, 10, 300, kMidLeft, kBlack, shared::RowLabelFont, false},
    {kRowWorkerCategory, 35, true, 0, 0, kPassed, 10, 300, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowName, 35, true, 0, 0, kPassed, 10, 300, kMidLeft, kBlack, shared::RowLabelFont, false},
    {kRowDescription, 100, true, 0, 0, kPassed, 10, kSame, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowPortion, 35, true, 0, 0, kPassed, 50, 560, kMidLeft, kBlack, shared::RowLabelFont, false},
    {kRowTotalPercentage, 35, true, 0, 0, kPassed, 50, 560, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowWageAmount, 35, true, 0, 0, kPassed, 10, 630, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowStepTotal, 30, true, 0, 0, kPassed, 10, 600, kMidLeft, kBlack, shared::RowLabelFont,
     false},
    {kRowTotal, 30, true, 0, 0, shared::ResultColour, 10, 600, kMidLeft, kBlack,
     shared::RowLabelFont, false},
    {kRowFinalTotal, 30, true, 0, 0, shared::SummaryBlueColour, 10, 700, kMidLeft, kBlack,
     shared::RowLabelFont, false},
    {kRowMargins, 30, true, 0, 0, shared::CalculatedColour, 10, 600, kMidLeft, kBlack,
     shared::RowLabelFont, false},
    {kRowGrossSales, 30, true, 0, 0, shared::CalculatedColour, 10, 600, kMidLeft, kBlack,
     shared::RowLabelFont, false},
    {kRowWorkingDays, 30, true, 0, 0, shared::CalculatedColour, 10, 600, kMidLeft, kBlack,
     shared::RowLabelFont, false},
    {kRowProductiveHours, 30, true, 0, 0, shared::CalculatedColour, 10, 700, kMidLeft, kBlack,
     shared::RowLabelFont, false},
    {kRowFullTimeEquivalents, 30, true, 0, 0, shared::CalculatedColour, 10, 600, kMidLeft, kBlack,
     shared::RowLabelFont, false},
    {kRowProportion, 30, true, 0, 0, shared::CalculatedColour, 10, 700, kMidLeft, kBlack,
     shared::RowLabelFont, false},
};

KindFrame FrameOf(int kind) {
  for (const KindFrame& frame : kFrames)
    if (frame.kind == kind) return frame;
  // Kinds missing from the table, such as kRowTimeRate, kRowCost and kRowDate, end up here, so a
  // new plain row kind works without an entry.
  return {kind, 35, true, 0, 0, kPassed, 10, 600, kMidLeft, kBlack, shared::RowLabelFont, false};
}

void BuildSeparator(int yOffset) {
  // With the cursor at 100, an offset of 2 and scale 1, the bar covers 102 to 107 and the cursor
  // moves to 107. A separator has no label and records nothing.
  int bar = ui::ui_create_container(-1, 0, IncidentRowCursor + yOffset, ScaleX(1050), ScaleY(5), 0);
  ui::ui_set_gadget_color(bar, ui::kColourBack, kBlack);
  ui::ui_pop_parent();
  IncidentRowCursor = ui::ui_gadget_y(bar) + ui::ui_gadget_height(bar);
  // Cleared so that the icon of the row before is not taken for one of this separator.
  shared::LastRowHelpIcon = 0;
}

void BuildHelpIcon() {
  // The image is chosen by the row's background colour. A result of 0 means there is none for that
  // colour, and the row then has no icon.
  int image = shared::HelpIconImageFor(ui::ui_gadget_color(R.container, ui::kColourBack));
  shared::LastRowHelpIcon = 0;
  if (image == 0) return;
  int height = ui::ui_gadget_height(R.container);
  // The icon is centred and then raised by one pixel: an image 25 pixels high in a 35-pixel row
  // gives (35 - 25) / 2 - 1 = 4. Dividing by 2.0 keeps the half pixel until rounding.
  int y = RoundPixels((height - ui::img_height(shared::ImageHelpIconFirst)) / 2.0 - 1);
  int icon = ui::ui_create_picture(-1, ScaleX(550), y, 30, 25, image, 0);
  shared::NameHelpIcon(icon, R.question);
  ui::ui_set_gadget_hidden(icon, 1);
  shared::LastRowHelpIcon = icon;
}

}  // namespace

// The result is always 0; callers reach the new gadgets through the recorded cells and
// LastRowHelpIcon. An empty `spoken` means that the question is taken from the visible label.
int AddIncidentRow(int rowKind, int page, int row, const std::string& label, ui::Colour colour,
                   int y, int yOffset, const std::string& spoken) {
  // A y of -1 continues below the previous row; any other value restarts the column there.
  // `yOffset` is added on top of either.
  if (y != -1) IncidentRowCursor = y;
  if (rowKind == kRowSeparator) {
    BuildSeparator(yOffset);
    return 0;
  }
  KindFrame frame = FrameOf(rowKind);
  // The values follow the field order of RowState. Question and label stay empty until the row
  // label exists, so nothing may be named before then.
  R = RowState{page, row, colour, 0, frame.height, "", 0};
  bool heading =
      rowKind == kRowHeading || rowKind == kRowStep6Heading || rowKind == kRowStep7Heading;
  // The three step headings ignore the colour passed in, so their cells match the heading
  // background of the row.
  if (heading) R.colour = shared::HeadingColour;
  ui::Colour back = frame.rowBack == kPassed ? R.colour : frame.rowBack;
  int width = ui::ui_gadget_width(shared::ToolStates[shared::RecordKindIncident].screen);
  R.container =
      ui::ui_create_container(-1, frame.rowX, IncidentRowCursor + yOffset + frame.topShift, width,
                              ScaleY(frame.height), frame.border ? ui::kContainerBorder : 0);
  ui::ui_set_gadget_color(R.container, ui::kColourBack, back);
  // The description label's width follows the vertical scale: at scales of 1.5 across and 1 down
  // it is 300 pixels wide, not 450.
  int labelWidth = frame.labelWidth == kSame ? ScaleY(300) : ScaleX(frame.labelWidth);
  int text = 0;
  if (frame.wrapped) {
    // The holder is 560 units wide and clips the label, which starts at 10 and wraps within 550.
    // It is popped at once so that the cells become children of the row and not of the holder.
    int holder = ui::ui_create_container(-1, 0, ScaleY(-1), ScaleX(560), ScaleY(frame.height), 0);
    ui::ui_set_gadget_color(holder, ui::kColourBack, back);
    text =
        ui::ui_create_label(-1, ScaleX(10), ScaleY(2), ScaleX(550), ScaleY(frame.height), label, 0);
    ui::ui_pop_parent();
  } else {
    // The description row grows to 100 units after its 35-unit label is made.
    int labelHeight = rowKind == kRowDescription ? 35 : frame.height;
    text = ui::ui_create_label(-1, ScaleX(frame.labelX), 0, labelWidth, ScaleY(labelHeight), label,
                               frame.labelFlags);
  }
  shared::StyleGadget(text, ui::BackColour{back},
                      Readable(ui::BackColour{back}, ui::TextColour{frame.labelText}),
                      frame.labelFont);
  Record(1, text);
  // Question and label are stored before KindCells runs, because Named reads both while the cells
  // are made.
  R.question = spoken.empty() ? ui::ui_caption_text(label) : spoken;
  R.label = text;
  KindCells(rowKind);
  // The bottom is read from the finished container, so offset and top shift are included: a
  // 35-unit row placed at 201 leaves the cursor at 236 at scale 1.
  IncidentRowCursor = ui::ui_gadget_y(R.container) + ui::ui_gadget_height(R.container);
  // The icon comes after the cells, since a total row may only then have its question, and before
  // the pop, so that it becomes a child of this row.
  BuildHelpIcon();
  // Closes the row container. If a cell had left its box open, this would close that box instead
  // and the next row would be built inside this one.
  ui::ui_pop_parent();
  return 0;
}

}  // namespace incident
