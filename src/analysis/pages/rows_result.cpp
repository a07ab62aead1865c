// Rows of the analysis tools that show rather than ask: headings, computed totals and changes,
// summary values, the analysis number and name, and the result block of the last step.

#include "analysis/pages/rows_internal.h"
#include "shared/gadget_routines.h"
#include "ui/ui.h"

namespace analysis::rows {

namespace {

using shared::ScaleX;
using shared::ScaleY;

// How a value row lays out its label and values (design units).
struct ValueRow {
  double labelY, labelW, labelH;
  int labelFlags;
  bool firstColumn;  // false: the second column only
  // prefixX1 is where column 1 puts its prefix; column 2 takes a fixed 810 from ValueRowKind, so
  // rows without a first column leave prefixX1 at 0.
  double valueW, suffixW, prefixX1;
};

// The braces fill ValueRow in the order of its fields, so a reordered field silently shifts the
// numbers in each case.
ValueRow ValueRowOf() {
  switch (Row.kind) {
    case kRowTotal:
      return {0, 500, 55, kMidLeft, true, 100, 50, 590};
    case kRowSummary:
      return {0, PerTool(560.0, 550.0, 550.0), 55, kMidLeft, true, 100, 40, 595};
    case kRowSummaryWrapped:
      // The label starts at y 8 with no flags because kMidLeft means a single line, and this label
      // has to wrap inside its 40 units.
      return {8, 500, 40, 0, true, 100, 40, 595};
    case kRowSummaryResult:
      return {0, 500, 55, kMidLeft, false, 100, 40, 0};
    // Only kRowChange gets here, since BuildResultKind passes on just the five value kinds. A kind
    // added there without a case here would take this layout.
    default:  // change
      return {0,     PerTool(500.0, 550.0, 550.0), 55, kMidLeft,
              false, PerTool(100.0, 145.0, 100.0), 40, 0};
  }
}

// An empty, zero-size label whose text is kept with the record.
int Holder(double x, double y, int flags) {
  return PlainLabel(x, y, 0, 0, "", flags);
}

// Makes one value with its optional suffix and prefix. The suffix follows the value's width: in a
// total row column 1 has it at 600 + 100 + 5 = 705, and a concurrent groups change row at 820 +
// 145 + 5 = 970.
void ValueColumn(int column, const ValueRow& layout, double x, double prefixX) {
  int flags = ui::kLabelRight;
  if (Row.kind == kRowChange && Row.required == 1) flags |= ui::kLabelBorder;
  int value = StyledLabel(x, 18, layout.valueW, 20, "0", flags, ui::BackColour{Row.colour},
                          ui::TextColour{kBlack}, kFontValue);
  // A row showing only the second column passes 0 to Named, so no column caption is spoken, yet
  // the value is still recorded under its real column.
  Record(column, 2,
         Named(value, layout.firstColumn ? column : 0, UnitWords(Row.prefix, Row.suffix)));
  // This kind skips column 1, so ValueColumn runs once here and the holder fills the (1,2) place
  // that no visible value takes.
  if (Row.kind == kRowSummaryResult && Row.tool == shared::Tool::BeforeAfter)
    Record(1, 2, Holder(0, 0, ui::kLabelRight));
  if (!Row.suffix.empty())
    StyledLabel(x + layout.valueW + 5, 18, layout.suffixW, 20, Row.suffix, 0,
                ui::BackColour{Row.colour}, ui::TextColour{kBlack}, kFontValue);
  if (!Row.prefix.empty())
    StyledLabel(prefixX, 18, 10, 20, Row.prefix, 0, ui::BackColour{Row.colour},
                ui::TextColour{kBlack}, kFontValue);
}

// Kinds 6, 35, 36, 49 and 81.
void ValueRowKind() {
  // The layout depends on Row.kind and the tool alone, so it can be read first, but the row must
  // be open before any label is placed, because positions are relative to the container.
  ValueRow layout = ValueRowOf();
  OpenRow(55, true, Row.colour);
  RowLabel(10, layout.labelY, layout.labelW, layout.labelH, layout.labelFlags);
  if (layout.firstColumn) ValueColumn(1, layout, 600, layout.prefixX1);
  ValueColumn(2, layout, 820, 810);
  // Change rows have no visible first column; empty holders occupy those places in the table.
  // Potential intervention gets only the one at (2,1).
  if (Row.kind == kRowChange) {
    if (Row.tool != shared::Tool::PotentialIntervention) Record(1, 2, Holder(870, 18, 0));
    Record(2, 1, Holder(870, 18, 0));
  }
}

void Heading() {
  // Unlike the other sizes this is in pixels, not design units, and so is not scaled.
  int extra = Row.tool == shared::Tool::BeforeAfter ? 3000 : 0;
  OpenRow(35, Row.tool != shared::Tool::PotentialIntervention, shared::HeadingColour, extra);
  // Takes the (1,0) place that RowLabel would fill, but is made directly because RowLabel fixes
  // black text on the row colour.
  Record(1, 0,
         StyledLabel(10, 0, 1000, 35, Row.label, kMidLeft, ui::BackColour{shared::HeadingColour},
                     ui::TextColour{shared::AccentOrangeColour}, shared::RowLabelFont));
}

void NumberAndName() {
  OpenRow(55, true, Row.colour);
  RowLabel(10, 0, 430, 55, kMidLeft);
  // Column 0 keeps a column caption out of the spoken name, as this entry belongs to neither
  // column.
  Record(1, 2, Named(Field(PerTool(400, 430, 400), 15, 200, 20, "", 0), 0));
  if (!Row.suffix.empty()) BackLabel(927, 18, 60, 20, Row.suffix, 0, Row.colour);
  if (!Row.prefix.empty()) BackLabel(785, 18, 9, 20, Row.prefix, 0, Row.colour);
  // Only row 1 of page 8 carries the loaded marker; the other rows of this kind end here.
  if (Row.page != 8 || Row.row != 1) return;
  int marker = StyledLabel(PerTool(650, 650, 600), 15, 200, 25, "* Successfully loaded *", 0,
                           ui::BackColour{Row.colour}, ui::TextColour{shared::DarkBlueColour},
                           shared::RowLabelFont);
  // The marker starts hidden, and its record at (2,1) is how it can be found and shown.
  ui::ui_set_gadget_hidden(marker, 1);
  Record(2, 1, marker);
}

// The three result columns as a screen reader names them.
const char* const kResultColumns[3] = {"Calculated benefits less 10%", "Calculated value",
                                       "Calculated benefits plus 10%"};

// The x in pixels of result column k (0 to 2), counted from the row container's right edge.
int ResultColumnX(int k) {
  // Needs the open container, whose width is already in pixels. With a width of 1000 and a scale
  // of 1 the columns start at 618, 737 and 856: 119 apart for labels 120 wide, so neighbours
  // overlap by one pixel and their borders fall together.
  int width = ui::ui_gadget_width(Row.container);
  return shared::RoundPixels(width - (360 - 120 * k) * shared::LayoutScaleX - 22 - k);
}

void ResultCaptions() {
  OpenRow(35, true, shared::ResultColour);
  const std::string& br = shared::LineBreakText;
  bool ba = Row.tool == shared::Tool::BeforeAfter;
  // The visible captions carry line breaks to fit their narrow columns, while kResultColumns stays
  // unbroken for speech; outside before and after the outer two use it unchanged.
  const std::string captions[3] = {
      ba ? "Calculated" + br + "benefits less 10%" : kResultColumns[0], "Calculated" + br + "value",
      ba ? "Calculated" + br + "benefits plus 10%" : kResultColumns[2]};
  for (int k = 0; k < 3; ++k) {
    // Created directly because ResultColumnX already gives pixels, which the design-unit helpers
    // would scale a second time.
    int label = ui::ui_create_label(-1, ResultColumnX(k), -1, ScaleX(120), ScaleY(36), captions[k],
                                    ui::kLabelCentre | ui::kLabelBorder);
    shared::StyleGadget(label, ui::BackColour{shared::ResultColour}, ui::TextColour{kBlack},
                        kFontResultCaption);
  }
}

void Result() {
  OpenRow(55, true, shared::ResultColour);
  RowLabel(10, 0, 500, 55, kMidLeft);
  // The three columns share a table with two value columns, so left, middle and right go to (1,2),
  // (2,1) and (2,2). Code that fills in the results depends on this mapping.
  const int cells[3][2] = {{1, 2}, {2, 1}, {2, 2}};
  for (int k = 0; k < 3; ++k) {
    int value = ui::ui_create_label(-1, ResultColumnX(k), -1, ScaleX(120), ScaleY(56), "0 ",
                                    ui::kLabelCentre | ui::kLabelCentreImage | ui::kLabelBorder);
    shared::StyleGadget(value, ui::BackColour{shared::ResultColour}, ui::TextColour{kBlack},
                        kFontValue);
    Record(cells[k][0], cells[k][1], NamedAs(value, kResultColumns[k]));
  }
}

}  // namespace

// The five value kinds share one builder, which looks at Row.kind again for the details.
bool BuildResultKind() {
  switch (Row.kind) {
    case kRowTotal:
    case kRowSummary:
    case kRowSummaryWrapped:
    case kRowSummaryResult:
    case kRowChange:
      ValueRowKind();
      return true;
    case kRowHeading:
      Heading();
      return true;
    case kRowNumberAndName:
      NumberAndName();
      return true;
    case kRowResultCaptions:
      ResultCaptions();
      return true;
    case kRowResult:
      Result();
      return true;
    default:
      return false;
  }
}

}  // namespace analysis::rows
