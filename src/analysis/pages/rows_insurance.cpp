// Turnover and insurance rows of the analysis tools: the turnover cost questions of Step 6 and
// the experience-rating question, rate-group table, premium, claims table and the potential
// intervention tool's insurance estimates of Step 7.
#include "analysis/pages/rows_internal.h"
#include "shared/gadget_routines.h"
#include "shared/hover_registry.h"
#include "ui/ui.h"

namespace analysis::rows {

namespace {

using shared::ScaleX;
using shared::ScaleY;

// A figure stands on its box's middle line, as a field's figure does.
constexpr int kValueBoxFlags = ui::kLabelRight | ui::kLabelCentreImage | ui::kLabelBorder;
// Same alignment as kValueBoxFlags with a sunken frame in place of the border; the potential
// intervention tool's existing figures use it, so they can be told from the fields typed beside
// them.
constexpr int kSunkenBoxFlags = ui::kLabelRight | ui::kLabelCentreImage | ui::kLabelSunken;
const char* const kOver500 = "Number of claims > $500";
const char* const kOver5000 = "Number of claims > $5000";
const char* const kJustification = "Justification for the Estimate";
const char* const kTotalClaims = "Total claims cost";
const char* const kRateGroup = "Rate group";
const char* const kRatingFactor = "Rating factor";
constexpr int kFirstRateGroupRow = 8;

// A column of the claims and rate-group tables: its heading, then the period, group or scenario
// its values belong to (0: none).
std::string TableColumn(const std::string& heading, int column) {
  std::string caption = ColumnCaption(column);
  // Without a caption the heading stands alone, so a name never ends in a stray comma.
  return caption.empty() ? heading : heading + ", " + caption;
}

// A computed figure that cannot be typed into.
int ValueBox(double x, double y, double w) {
  // Starts empty; the figure is written in later through the cell under which the caller records
  // the box.
  return BackLabel(x, y, w, 20, "", kValueBoxFlags, shared::CalculatedColour);
}

// "$" or "%" beside a value.
void UnitLabel(double x, double y, const std::string& text, ui::Colour back) {
  StyledLabel(x, y, 10, 20, text, 0, ui::BackColour{back}, ui::TextColour{kBlack}, kFontValue);
}

// Heading text for the 35-unit rows: it fills the row's height from the top and is painted in
// Row.colour. It therefore suits only plain rows; over the claims table's coloured panels its
// background would show as a patch, which is why those functions make their own labels.
int Caption(double x, double w, const std::string& text, ui::TextColour textColour, ui::Font font) {
  return StyledLabel(x, 0, w, 35, text, kMidLeft, ui::BackColour{Row.colour},
                     ui::TextColour{textColour}, font);
}

// Kinds 50, 51 and 91.
void Turnover() {
  // Builds all three turnover kinds from one table of unscaled measurements, then hands a single
  // ValueCell to StandardValueCell once per column. A change to one kind's look belongs in its
  // layout line, not in the shared code below.
  struct Layout {
    double container, labelY, labelW, labelH;
    int columns;
    double x1, width, fieldY, suffixY, prefixY, markY;
    CellOrder order;
  };
  Layout layout;
  // The values follow the order of Layout's fields, so a field inserted in the struct shifts each
  // of these lists. The last branch serves kRowTurnoverSingle: its label is 400 wide and ends at
  // 410, which leaves room for the value at 470, while the other two labels end at 510 and their
  // first value starts at 600.
  if (Row.kind == kRowTurnover)
    layout = {55, 7, 500, 55, 2, 600, 100, 15, 18, 18, 10, kSuffixPrefixMark};
  else if (Row.kind == kRowTurnoverTall)
    layout = {
        70, 5, 500, 80, 2, 600, PerTool(100.0, 145.0, 100.0), 20, 22, 23, 15, kSuffixMarkPrefix};
  else
    layout = {70, 5, 400, 80, 1, 470, 100, 20, 22, 23, 15, kSuffixPrefix};
  OpenRow(layout.container, true, Row.colour);
  RowLabel(10, layout.labelY, layout.labelW, layout.labelH, 0);
  ValueCell cell;
  // A lone figure has no second column to be told apart from, so its column caption is emptied
  // before the cell is built.
  if (layout.columns == 1) cell.caption = "";
  cell.x = layout.x1;
  cell.width = layout.width;
  cell.fieldY = layout.fieldY;
  cell.suffixY = layout.suffixY;
  cell.prefixY = layout.prefixY;
  cell.markY = layout.markY;
  cell.order = layout.order;
  StandardValueCell(1, cell);
  // Only x changes for the second column, so both figures keep the same size, offsets and order.
  if (layout.columns == 2) {
    cell.x = 820;
    StandardValueCell(2, cell);
  }
  // The single-column kind leaves cell (2, 2) free, and a row marked as required 1 uses it for a
  // justification. The field starts at 620, clear of the value box, which ends at 570.
  if (Row.kind == kRowTurnoverSingle && Row.required == 1)
    Record(2, 2, NamedAs(Field(620, 20, 320, 20, "", 0), kJustification));
}

// Offers the rating plans as a drop-down. The item data carries the choice and isn't the item's
// position: "None" is third in the list but has 99, so code reading the answer must use the data
// and not the index.
void ExperienceRating() {
  OpenRow(55, true, Row.colour);
  RowLabel(30, 0, 430, 55, kMidLeft);
  int combo = ui::ui_create_combo_box(-1, ScaleX(500), ScaleY(PerTool(17, 20, 20)), ScaleX(70),
                                      ScaleY(20), 0);
  Record(1, 2, Named(combo, 0));
  shared::AddListItemWithData(combo, -1, "CER", 0);
  shared::AddListItemWithData(combo, -1, "MRP", 1);
  shared::AddListItemWithData(combo, -1, "None", 99);
}

// Text only: the label takes 1000 units and no value gadget is made or recorded for the row.
void QuestionLine() {
  OpenRow(35, Row.tool != shared::Tool::PotentialIntervention, Row.colour);
  RowLabel(10, 0, 1000, 35, kMidLeft);
}

// The "$" is a separate label 10 units left of the field (775 and 765, or 625 and 615), so both
// positions must be moved together. Because that sign isn't part of the field, the unit is also
// given in words with the field's name.
void Premium() {
  OpenRow(35, false, Row.colour);
  RowLabel(10, 0, 800, 35, kMidLeft);
  Record(1, 2, Named(NumericField(PerTool(775, 775, 625), 6, 70, 20, 0), 0, UnitWords("$", "")));
  UnitLabel(PerTool(765, 765, 615), 8, "$", shared::RowColourA);
}

// Captions above the two total-claims columns, the only part of the rate-group table that is split
// by period or group. The potential intervention tool has one total, so its row is opened and left
// empty.
void RateGroupPeriods() {
  OpenRow(35, false, Row.colour);
  if (Row.tool == shared::Tool::BeforeAfter) {
    Record(1, 0,
           Caption(100, 140, "Before Period", ui::TextColour{shared::DarkBlueColour},
                   shared::RowLabelFont));
    Record(1, 2,
           Caption(300, 140, "After Period", ui::TextColour{shared::DarkBlueColour},
                   shared::RowLabelFont));
  } else if (Row.tool == shared::Tool::ConcurrentGroups) {
    Record(1, 0,
           Caption(50, 240, "Non-intervention Department", ui::TextColour{shared::DarkBlueColour},
                   shared::RowLabelFont));
    Record(1, 2,
           Caption(350, 220, "Intervention Department", ui::TextColour{shared::DarkBlueColour},
                   shared::RowLabelFont));
  }
}

const char* const kTotalClaimsHelp =
    "This is a sum of the cost of each claim entered for this period in Step 6 of the Incident "
    "Cost Calculator.";
const char* const kRateGroupHelp =
    "These are rate group numbers entered in Step 6 of the Incident Cost Calculator for each "
    "claim in this period. Your organization may have only one rate group.";
const char* const kRatingFactorHelp =
    "Find this on your CER Firm Summary Statement under the Rating Factor (%) column. Your "
    "organization may have one or more rating factors.";

// A help picture that stays visible, with its own text, explaining a column of the table.
void HelpPicture(double x, double y, const std::string& text, int iconX,
                 const std::string& column) {
  // The picture's unscaled width of 30 matters to callers that pass iconX: 335 is 300 + 30 + 5 and
  // 540 is 505 + 30 + 5. Moving such a picture means changing its iconX as well.
  int picture = ui::ui_create_picture(-1, ScaleX(x), ScaleY(y), ScaleX(30), ScaleY(25),
                                      shared::ImageHelpIconFirst, 0);
  shared::NameHelpIcon(picture, column);
  shared::RegisterHelpText(text, iconX, picture);
}

// Column heading in the plain value font, to set it apart from the bold-coloured period captions
// in the row above.
int SubCaption(double x, const std::string& text) {
  return Caption(x, 140, text, ui::TextColour{kBlack}, kFontValue);
}

// Each heading starts at the x of the box that RateGroup puts below it, for example 50, 350, 610
// and 800 for concurrent groups, so the two functions must be changed together. The total-claims
// help appears once, beside the first of the two totals, since one explanation serves both.
void RateGroupHeadings() {
  OpenRow(35, false, Row.colour);
  if (Row.tool == shared::Tool::BeforeAfter) {
    Record(1, 0, SubCaption(100, "Total claims cost"));
    HelpPicture(243, 4, kTotalClaimsHelp, -1, kTotalClaims);
    Record(1, 2, SubCaption(300, "Total claims cost"));
    Record(2, 1, SubCaption(500, "Rate group"));
    HelpPicture(590, 4, kRateGroupHelp, -1, kRateGroup);
    Record(2, 2, SubCaption(700, "WIB Rating factor"));
    HelpPicture(835, 4, std::string(kRatingFactorHelp) + " ", -1, kRatingFactor);
  } else if (Row.tool == shared::Tool::ConcurrentGroups) {
    Record(1, 0, SubCaption(50, "Total claims cost"));
    Record(1, 2, SubCaption(350, "Total claims cost"));
    Record(2, 1, SubCaption(610, "Rate group"));
    Record(2, 2, SubCaption(800, "Rating factor"));
    HelpPicture(240, 5, kTotalClaimsHelp, -1, kTotalClaims);
    HelpPicture(695, 5, kRateGroupHelp, -1, kRateGroup);
    HelpPicture(890, 5, kRatingFactorHelp, -1, kRatingFactor);
  } else {
    // These headings are not recorded as cells, unlike those of the other two tools, so they can't
    // be reached through the row's cells afterwards.
    SubCaption(50, "Total claims cost");
    SubCaption(250, "Rate group");
    SubCaption(450, "Rating factor");
    HelpPicture(170, 5, kTotalClaimsHelp, -1, kTotalClaims);
    HelpPicture(300, 5, std::string(kRateGroupHelp) + " ", 335, kRateGroup);
    HelpPicture(505, 5, kRatingFactorHelp, 540, kRatingFactor);
  }
}

// One line of the rate-group table. The totals and the rate group are read-only boxes; only the
// rating factor is typed.
void RateGroup() {
  OpenRow(35, false, Row.colour);
  struct Layout {
    // The percent sign follows the factor field by 5 units: 700 + 70 + 5 = 775, and 450 + 100 + 5
    // = 555 for the potential intervention tool. That tool's box3 is 0 because it has a single
    // total and never uses a third box.
    double box1, box2, box3, factorX, factorW, percentX;
  };
  Layout l = PerTool<Layout>({100, 300, 500, 700, 70, 775}, {50, 350, 610, 800, 70, 875},
                             {50, 250, 0, 450, 100, 555});
  // The table's lines have no label: each value is named by its line and its column.
  Row.question = "Rate group table, line " + std::to_string(Row.row - kFirstRateGroupRow + 1);
  bool pi = Row.tool == shared::Tool::PotentialIntervention;
  // With one total there is no period or group to name, so column 0 leaves the heading by itself;
  // otherwise this is the first of two totals.
  Record(1, 1, NamedAs(ValueBox(l.box1, 10, 100), TableColumn(kTotalClaims, pi ? 0 : 1)));
  if (pi) {
    // The rate group's cell depends on the tool: it is (1, 2) here but (2, 1) in the other tools,
    // where (1, 2) holds the second total. Code that fills or reads these cells must make the same
    // distinction.
    Record(1, 2, NamedAs(ValueBox(l.box2, 10, 100), kRateGroup));
  } else {
    Record(1, 2, NamedAs(ValueBox(l.box2, 10, 100), TableColumn(kTotalClaims, 2)));
    Record(2, 1, NamedAs(ValueBox(l.box3, 10, 70), kRateGroup));
  }
  Record(2, 2,
         NamedAs(NumericField(l.factorX, 10, l.factorW, 20, 0),
                 PerTool<std::string>("WIB Rating factor", kRatingFactor, kRatingFactor),
                 UnitWords("", "%")));
  UnitLabel(l.percentX, 12, "%", shared::RowColourA);
}

// The two background panels of the potential intervention tool's claims table.
int ClaimsPanel(double x, double w, double h, ui::Colour back) {
  // An empty label used as a coloured background. Callers create it before the captions and values
  // that stand on it, and new gadgets should keep that order. The two panels adjoin: the first
  // runs from 10 to 380, the second from 380 to 1050. The height is passed in because it has to
  // match the row, 35 for headings and 45 for values.
  return StyledLabel(x, 0, w, h, "", 0, ui::BackColour{back}, ui::TextColour{kBlack}, ui::kNoFont);
}

void ClaimsPeriods() {
  OpenRow(35, false, Row.colour);
  if (Row.tool != shared::Tool::PotentialIntervention) {
    bool ba = Row.tool == shared::Tool::BeforeAfter;
    Record(1, 0,
           Caption(ba ? 190 : 150, ba ? 140 : 240,
                   ba ? "Before Period" : "Non-intervention Department",
                   ui::TextColour{shared::DarkBlueColour}, shared::RowLabelFont));
    Record(1, 2,
           Caption(ba ? 590 : 560, ba ? 140 : 220, ba ? "After Period" : "Intervention Department",
                   ui::TextColour{shared::DarkBlueColour}, shared::RowLabelFont));
    return;
  }
  // Takes the background as a parameter so that each caption matches the panel beneath it.
  auto caption = [](double x, double w, const char* text, ui::Colour back) {
    return StyledLabel(x, 0, w, 35, text, kMidLeft, ui::BackColour{back},
                       ui::TextColour{shared::DarkBlueColour}, shared::RowLabelFont);
  };
  ClaimsPanel(10, 370, 35, shared::CalculatedColour);
  Record(1, 0, caption(110, 140, "Existing Situation", shared::CalculatedColour));
  ClaimsPanel(380, 670, 35, shared::MidGreyColour);
  Record(1, 2, caption(520, 140, "Potential Scenario", shared::MidGreyColour));
  Record(2, 1, caption(770, 270, "Justification for the Estimate", shared::MidGreyColour));
}

void ClaimsHeadings() {
  OpenRow(35, false, Row.colour);
  if (Row.tool != shared::Tool::PotentialIntervention) {
    // The loop pairs these positions with the cells below. Even indexes get the $500 heading and
    // odd ones the $5000 heading, so 100 and 300 belong to the first period or group, and 500 and
    // 700 to the second.
    const double xs[4] = {100, 300, 500, 700};
    const int cells[4][2] = {{1, 0}, {1, 2}, {2, 1}, {2, 2}};
    for (int i = 0; i < 4; ++i)
      Record(cells[i][0], cells[i][1],
             StyledLabel(xs[i], 0, 180, 35, i % 2 ? kOver5000 : kOver500, kMidLeft,
                         ui::BackColour{Row.colour}, ui::TextColour{kBlack}, kFontValue));
    return;
  }
  auto heading = [](double x, const char* text, ui::Colour back) {
    return StyledLabel(x, 0, 120, 40, text, 0, ui::BackColour{back}, ui::TextColour{kBlack},
                       kFontValue);
  };
  ClaimsPanel(10, 370, 35, shared::CalculatedColour);
  Record(1, 0, heading(30, kOver500, shared::CalculatedColour));
  Record(1, 2, heading(230, kOver5000, shared::CalculatedColour));
  ClaimsPanel(380, 670, 35, shared::MidGreyColour);
  Record(2, 1, heading(430, kOver500, shared::MidGreyColour));
  Record(2, 2, heading(630, kOver5000, shared::MidGreyColour));
}

// The number of claims over each threshold. Before-and-after and concurrent groups show four
// computed boxes; the potential intervention tool shows the existing pair read-only and takes the
// estimated pair, with a justification, as typed fields.
void ClaimsValues() {
  // The table's values are named by their heading and their period, group or scenario.
  Row.question = "";
  // The column passed here is the same as the first argument of Record: both thresholds of column
  // 1 belong to the first period, group or scenario, and those of column 2 to the second.
  auto name = [](int gadget, const char* heading, int column) {
    return NamedAs(gadget, TableColumn(heading, column));
  };
  if (Row.tool != shared::Tool::PotentialIntervention) {
    OpenRow(35, false, Row.colour);
    Record(1, 1, name(ValueBox(100, 10, 70), kOver500, 1));
    Record(1, 2, name(ValueBox(300, 10, 70), kOver5000, 1));
    Record(2, 1, name(ValueBox(500, 10, 70), kOver500, 2));
    Record(2, 2, name(ValueBox(700, 10, 70), kOver5000, 2));
    return;
  }
  // Taller than the other claims rows; both panels below use the same 45 so that their colour
  // reaches the row's lower edge.
  OpenRow(45, false, Row.colour);
  ClaimsPanel(10, 370, 45, shared::CalculatedColour);
  int existing500 = BackLabel(30, 10, 70, 20, "", kSunkenBoxFlags, shared::CalculatedColour);
  Record(1, 1, name(existing500, kOver500, 1));
  int existing5000 = BackLabel(230, 10, 70, 20, "", kSunkenBoxFlags, shared::CalculatedColour);
  Record(1, 2, name(existing5000, kOver5000, 1));
  ClaimsPanel(380, 670, 45, shared::MidGreyColour);
  Record(2, 1, name(Field(430, 10, 70, 20, "", ui::kEditRight), kOver500, 2));
  Record(2, 2, name(Field(630, 10, 70, 20, "", ui::kEditRight), kOver5000, 2));
  // A third gadget in column 2, after the two estimates. The std::string is needed because two C
  // string pointers can't be joined with +.
  Record(2, 3, NamedAs(Field(770, 10, 210, 20, "", 0), std::string("Claims, ") + kJustification));
}

// The figure is kept in cell (2, 2) but named as column 1, since it describes the existing
// situation. The cell number alone doesn't tell which scenario a value belongs to.
void ExistingInsurance() {
  OpenRow(40, false, Row.colour);
  RowLabel(10, 0, 550, 40, 0);
  Record(
      2, 2,
      Named(BackLabel(450, 10, 100, 20, "0", kSunkenBoxFlags, Row.colour), 1, UnitWords("$", "")));
  UnitLabel(440, 12, "$", Row.colour);
}

// Only the first caption comes from the row's own label; the other two are fixed. The positions
// 360, 520 and 700 line up with the fields of DisabilityInsurance, and the last two with those of
// PercentageEstimate.
void InsuranceCaptions() {
  OpenRow(35, false, Row.colour);
  Record(
      1, 0,
      Caption(360, 140, Row.label, ui::TextColour{shared::DarkBlueColour}, shared::RowLabelFont));
  Record(1, 2,
         Caption(520, 140, "Potential Scenario", ui::TextColour{shared::DarkBlueColour},
                 shared::RowLabelFont));
  Record(2, 1,
         Caption(700, 300, "Justification for the Estimate", ui::TextColour{shared::DarkBlueColour},
                 shared::RowLabelFont));
}

// There is no existing figure here, so the estimate takes cell (1, 2) and its justification (2,
// 1), while the name still says column 2, the potential scenario.
void PercentageEstimate() {
  OpenRow(40, false, Row.colour);
  RowLabel(10, 0, 450, 40, 0);
  Record(1, 2, Named(Field(520, 10, 85, 20, "", ui::kEditRight), 2, UnitWords("", "%")));
  // Ends where the page's other justification fields end: a field to the 1000-unit mark would
  // pass under the page's scroll bar on a small screen.
  Record(2, 1, NamedAs(Field(700, 10, 280, 20, "", 0), kJustification));
  UnitLabel(610, 12, "%", Row.colour);
}

// Here the existing cost fills (1, 2), which moves the estimate to (2, 1) and the justification to
// (2, 2), one place further than in PercentageEstimate.
void DisabilityInsurance() {
  OpenRow(40, false, Row.colour);
  RowLabel(10, 10, 550, 20, 0);
  Record(
      1, 2,
      Named(BackLabel(360, 10, 120, 20, "", kSunkenBoxFlags, Row.colour), 1, UnitWords("$", "")));
  Record(2, 1, Named(Field(520, 10, 85, 20, "", ui::kEditRight), 2, UnitWords("", "%")));
  Record(2, 2, NamedAs(Field(700, 10, 210, 20, "", 0), kJustification));
  UnitLabel(610, 12, "%", Row.colour);
  // No "$" beside the existing cost: the retrieval and the stored value write it with its "$".
}

}  // namespace

// Builds the row described by the shared Row, which must be filled in beforehand. For a kind
// outside this group it creates nothing and returns false, so the caller can tell that the row is
// still unbuilt. A new insurance kind needs a case here as well as its function.
bool BuildInsuranceKind() {
  switch (Row.kind) {
    case kRowTurnover:
    case kRowTurnoverTall:
    case kRowTurnoverSingle:
      // Turnover looks at Row.kind again to choose the layout, and treats whatever isn't one of
      // the first two kinds as the single-column one.
      Turnover();
      return true;
    case kRowExperienceRating:
      ExperienceRating();
      return true;
    case kRowQuestionLine:
      QuestionLine();
      return true;
    case kRowPremium:
      Premium();
      return true;
    case kRowRateGroupPeriods:
      RateGroupPeriods();
      return true;
    case kRowRateGroupHeadings:
      RateGroupHeadings();
      return true;
    case kRowRateGroup:
      RateGroup();
      return true;
    case kRowClaimsPeriods:
      ClaimsPeriods();
      return true;
    case kRowClaimsHeadings:
      ClaimsHeadings();
      return true;
    case kRowClaimsValues:
      ClaimsValues();
      return true;
    case kRowExistingInsurance:
      ExistingInsurance();
      return true;
    case kRowInsuranceCaptions:
      InsuranceCaptions();
      return true;
    case kRowPercentageEstimate:
      PercentageEstimate();
      return true;
    case kRowDisabilityInsurance:
      DisabilityInsurance();
      return true;
    default:
      return false;
  }
}

}  // namespace analysis::rows
