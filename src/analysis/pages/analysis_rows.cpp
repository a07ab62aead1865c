// The row frame shared by every row kind of the three analysis tools: cursor, colour
// alternation, row container, help icon and the helpers the kinds build with.
#include "analysis/pages/analysis_rows.h"

#include "analysis/pages/analysis_tables.h"
#include "analysis/pages/rows_internal.h"
#include "shared/gadget_routines.h"
#include "shared/hover_registry.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace analysis {

namespace {

// Any other value stands for the before and after tool.
shared::Tool AnalysisOf(shared::Tool tool) {
  // The accessors below go through this, so an unexpected tool value still yields a usable table,
  // cursor and colour.
  return shared::IsAnalysis(tool) ? tool : shared::Tool::BeforeAfter;
}

// The frame holds a pointer to the screen handle, so the tool's screen must exist before OpenRow
// measures its width.
int ScreenOf(shared::Tool tool) {
  return *shared::FrameOf(tool).screen;
}

}  // namespace

AnalysisGadgetTable& GadgetTableOf(shared::Tool tool) {
  return *shared::FrameOf(AnalysisOf(tool)).gadgets;
}

// The cursor is a y position in pixels, already scaled. It is returned by reference because
// AddAnalysisRow and the separator and spacer builders move it in place.
int& RowCursorOf(shared::Tool tool) {
  return PageStateOf(AnalysisOf(tool)).rowCursor;
}

ui::Colour& LastRowColourOf(shared::Tool tool) {
  return PageStateOf(AnalysisOf(tool)).lastRowColour;
}

namespace rows {

// The one row under construction. AddAnalysisRow replaces it as a whole, and the helpers read it
// instead of taking its values as parameters, so they work only while a row is being built and for
// one row at a time.
RowBuild Row;

using shared::ScaleX;
using shared::ScaleY;

// Takes the row number explicitly so that a kind can fill a cell of a row other than its own; the
// page and tool still come from Row. An earlier handle in the same cell is overwritten.
void RecordAt(int row, int column, int part, int gadget) {
  shared::AnalysisCell(GadgetTableOf(Row.tool), Row.page, row, column, part) = gadget;
}

void Record(int column, int part, int gadget) {
  RecordAt(Row.row, column, part, gadget);
}

// Positions and sizes are in design units and are scaled here, so callers must not scale them
// first.
int PlainLabel(double x, double y, double w, double h, const std::string& text, int flags) {
  return ui::ui_create_label(-1, ScaleX(x), ScaleY(y), ScaleX(w), ScaleY(h), text, flags);
}

int StyledLabel(double x, double y, double w, double h, const std::string& text, int flags,
                ui::BackColour back, ui::TextColour textColour, ui::Font font) {
  return shared::Label(ScaleX(x), ScaleY(y), ScaleX(w), ScaleY(h), text, flags, textColour, back,
                       font);
}

int BackLabel(double x, double y, double w, double h, const std::string& text, int flags,
              ui::Colour back) {
  int label = PlainLabel(x, y, w, h, text, flags);
  ui::ui_set_gadget_color(label, ui::kColourBack, back);
  return label;
}

int Field(double x, double y, double w, double h, const std::string& text, int flags) {
  return ui::ui_create_edit_field(-1, ScaleX(x), ScaleY(y), ScaleX(w), ScaleY(h), text, flags);
}

int NumericField(double x, double y, double w, double h, int flags) {
  int field = Field(x, y, w, h, "", ui::kEditRight | flags);
  ui::ui_set_gadget_color(field, ui::kColourBack, shared::NumericFieldColour);
  return field;
}

// The height is in design units, but the cursor, the offset and the extra width are pixels. The
// new container becomes the current parent, so gadgets created next land inside it. It must be
// left open, because AddAnalysisRow adds the help icon and then pops it.
void OpenRow(double height, bool border, ui::Colour back, int extraWidthPx) {
  int width = ui::ui_gadget_width(ScreenOf(Row.tool)) + extraWidthPx;
  Row.container = ui::ui_create_container(-1, 0, RowCursorOf(Row.tool) + Row.yOffset, width,
                                          ScaleY(height), border ? ui::kContainerBorder : 0);
  ui::ui_set_gadget_color(Row.container, ui::kColourBack, back);
}

// Call this before the value cells are named: NamedAs passes Row.labelGadget on as the field's
// label, and BuildHelpIcon uses it to place the icon of a criteria list.
int RowLabel(double x, double y, double w, double h, int flags) {
  int label = StyledLabel(x, y, w, h, Row.label, flags, ui::BackColour{Row.colour},
                          ui::TextColour{kBlack}, shared::RowLabelFont);
  Record(1, 0, label);
  Row.labelGadget = label;
  return label;
}

// Columns other than 1 and 2 give an empty caption, which NamedAs leaves out of the name.
std::string ColumnCaption(int column) {
  if (column == 1)
    return PerTool<std::string>("Before Period", "Non-intervention Department",
                                "Existing Situation");
  if (column == 2)
    return PerTool<std::string>("After Period", "Intervention Department", "Potential Scenario");
  return "";
}

// Turns the printed signs into words for the accessible name: "$" with "/hour" gives "in dollars
// per hour", "%" alone gives "in per cent", and a suffix such as "days" gives "in days". A prefix
// other than "$" adds nothing.
std::string UnitWords(const std::string& prefix, const std::string& suffix) {
  std::string words = prefix == "$" ? "dollars" : "";
  std::string after = suffix == "/hour" ? "per hour" : suffix == "%" ? "per cent" : suffix;
  if (!after.empty()) words += (words.empty() ? "" : " ") + after;
  return words.empty() ? words : "in " + words;
}

// Joins the question, caption and unit with commas and skips empty parts: "Wage", "Before Period"
// and "in dollars" become "Wage, Before Period, in dollars". The gadget is returned so that a call
// can wrap its creation.
int NamedAs(int gadget, const std::string& caption, const std::string& unit) {
  std::string name = Row.question;
  for (const std::string& part : {caption, unit})
    if (!part.empty()) name += (name.empty() ? "" : ", ") + part;
  ui::ui_set_gadget_accessible(gadget, name, "", Row.labelGadget);
  return gadget;
}

int Named(int gadget, int column, const std::string& unit) {
  return NamedAs(gadget, ColumnCaption(column), unit);
}

int StandardValueCell(int column, const ValueCell& cell) {
  int field = NumericField(cell.x, cell.fieldY, cell.width, 20, cell.fieldFlags);
  // A figure that cannot be typed into looks like the computed boxes, not like a field to fill.
  const bool readOnly = cell.fieldFlags & ui::kEditReadOnly;
  if (readOnly) ui::ui_set_gadget_color(field, ui::kColourBack, shared::CalculatedColour);
  // A null caption falls back to the column's own caption.
  NamedAs(field, cell.caption ? cell.caption : ColumnCaption(column),
          UnitWords(Row.prefix, Row.suffix));
  Record(column, 2, field);
  // The suffix, prefix and mark are held as lambdas so that cell.order can decide in which order
  // the gadgets are created.
  auto suffix = [&] {
    if (!Row.suffix.empty())
      BackLabel(cell.x + cell.width + 5, cell.suffixY, cell.suffixWidth, 20, Row.suffix, 0,
                Row.colour);
  };
  auto prefix = [&] {
    if (!Row.prefix.empty())
      BackLabel(cell.x - 10, cell.prefixY, 10, 20, Row.prefix, 0, Row.colour);
  };
  // Only a value of exactly 1 marks the cell as required, and a read-only field is never marked.
  // The styling replaces the background that NumericField set.
  auto mark = [&] {
    if (Row.required != 1 || readOnly) return;
    StyledLabel(cell.x + cell.width + 45, cell.markY, 20, 20, "*", 0, ui::BackColour{Row.colour},
                ui::TextColour{kRed}, kFontMark);
    shared::StyleGadget(field, ui::BackColour{shared::RequiredFieldColour}, ui::TextColour{kBlack},
                        kFontRequired);
  };
  suffix();
  if (cell.order == kSuffixMarkPrefix) mark();
  prefix();
  if (cell.order == kSuffixPrefixMark) mark();
  return field;
}

}  // namespace rows

namespace {

using rows::Row;

// The help icon's picture by the row's background.
int HelpIconImageOf(ui::Colour colour) {
  static const struct {
    ui::Colour colour;
    int image;
  } kIcons[] = {{shared::RowColourA, 40},        {shared::RowColourB, 41},
                {shared::HeadingColour, 42},     {shared::CalculatedColour, 43},
                {shared::ResultColour, 44},      {shared::SummaryBlueColour, 45},
                {shared::CalculatedColour2, 47}, {shared::DarkBlueColour, 51}};
  for (const auto& icon : kIcons)
    if (icon.colour == colour) return icon.image;
  // Zero means that no picture matches the background, and BuildHelpIcon then makes no icon.
  return 0;
}

bool IsCriteriaList(int kind) {
  return kind == kRowIncidentTypeList || kind == kRowInjuryNatureList || kind == kRowBodyPartList ||
         kind == kRowIncidentCauseList || kind == kRowWorkerCategoryList;
}

void BuildHelpIcon() {
  // Cleared first so that a row without an icon does not leave the previous row's handle behind.
  shared::LastRowHelpIcon = 0;
  int image = HelpIconImageOf(ui::ui_gadget_color(Row.container, ui::kColourBack));
  if (image == 0) return;
  // A criteria list is taller than its label, which stands beside the list's top: the icon
  // belongs beside the label it explains, not at the middle of the list.
  int top = 0, height = ui::ui_gadget_height(Row.container);
  if (IsCriteriaList(Row.kind) && Row.labelGadget) {
    top = ui::ui_gadget_y(Row.labelGadget);
    height = ui::ui_gadget_height(Row.labelGadget);
  }
  // With a height of 40 and a picture height of 25, 15 pixels are free. Integer division puts the
  // icon at 6 for the potential intervention tool, while the others round 6.5. An even remainder
  // gives the same place for all.
  int free = height - ui::img_height(shared::ImageHelpIconFirst);
  int y =
      top + (Row.tool == shared::Tool::PotentialIntervention ? free / 2 - 1
                                                             : shared::RoundPixels(free / 2.0 - 1));
  int icon = ui::ui_create_picture_plain(-1, shared::ScaleX(550), y, 30, 25, image);
  shared::NameHelpIcon(icon, Row.question);
  ui::ui_set_gadget_hidden(icon, 1);
  shared::LastRowHelpIcon = icon;
}

// A black line across the page; the next row starts at its bottom edge.
int BuildSeparator() {
  // The line goes straight into the current parent without a row container, so there is nothing to
  // pop afterwards.
  int& cursor = RowCursorOf(Row.tool);
  int line = ui::ui_create_label(-1, 0, cursor + Row.yOffset, shared::ScaleX(1050),
                                 shared::ScaleY(5), "", 0);
  ui::ui_set_gadget_color(line, ui::kColourBack, rows::kBlack);
  cursor = shared::GetGadgetBottomEdge(line);
  return cursor;
}

// A gap of `required` design units (54 when -1); the previous row's help icon stays the last.
int BuildSpacer() {
  int& cursor = RowCursorOf(Row.tool);
  // For a spacer, `required` carries the height instead of the required flag. At a vertical scale
  // of 1.5 the default of 54 moves the cursor by 81 pixels.
  int height = Row.required == -1 ? 54 : Row.required;
  cursor = shared::RoundPixels(cursor + height * shared::LayoutScaleY);
  return cursor;
}

}  // namespace

int AddAnalysisRow(shared::Tool tool, int rowKind, int page, int row, const std::string& label,
                   ui::Colour backColour, int y, int yOffset, const std::string& prefix,
                   const std::string& suffix, int required, const std::string& spoken) {
  int& cursor = RowCursorOf(tool);
  // A y of -1 continues below the previous row; any other value, 0 included, restarts the cursor
  // there.
  if (y != -1) cursor = y;
  ui::Colour& lastColour = LastRowColourOf(tool);
  // With the default colour, a row after RowColourA gets RowColourB, and a row after any other
  // colour, such as a heading's, gets RowColourA. Separators and spacers pass through here too, so
  // they also take a turn.
  if (backColour == ui::kDefaultColour)
    backColour = lastColour == shared::RowColourA ? shared::RowColourB : shared::RowColourA;
  lastColour = backColour;
  // The values are positional and must follow the member order of RowBuild. Without a spoken text,
  // the question is taken from the label's caption.
  Row = rows::RowBuild{tool,    rowKind,    page,
                       row,     label,      prefix,
                       suffix,  backColour, required,
                       yOffset, 0,          spoken.empty() ? ui::ui_caption_text(label) : spoken,
                       0};
  if (rowKind == kRowSeparator) return BuildSeparator();
  if (rowKind == kRowSpacer) return BuildSpacer();
  // The builders are tried in turn and the first to return true ends the search.
  bool built = rows::BuildEntryKind() || rows::BuildCriteriaKind() || rows::BuildInsuranceKind() ||
               rows::BuildResultKind();
  // No container was opened, so nothing is popped and the cursor stays where it was.
  if (!built || Row.container == 0) return cursor;
  // The icon is created inside the row, so this must come before the pop. The cursor then moves to
  // the container's bottom edge, which carries any yOffset on to the following rows.
  BuildHelpIcon();
  ui::ui_pop_parent();
  cursor = shared::GetGadgetBottomEdge(Row.container);
  return cursor;
}

}  // namespace analysis
