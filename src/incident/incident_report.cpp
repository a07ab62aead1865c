// The detailed incident report, laid out in printer pixels from the texts the form shows. Every
// text and rule flows down the page through the paragraph printer, whose running position, page
// test and wrapping the layout relies on; only the shaded bands and the grid's vertical lines are
// drawn directly. Horizontal positions are fractions of the printable width, and sizes grow with
// the printer's resolution, so the page looks the same on any printer.
#include "incident/incident_report.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "incident/incident_cells.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/paragraph_printer.h"
#include "shared/report_document.h"
#include "shared/text_routines.h"
#include "ui/draw.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace incident {

namespace {

using shared::PrintWrappedParagraph;

// ---- Looks ------------------------------------------------------------------------------------
constexpr ui::Font kTextFont{101};    // header, headings, every row outside the absence grid
constexpr ui::Font kColumnFont{102};  // the underlined column headings
constexpr ui::Font kGridFont{104};    // the absence grid and its sub-total
constexpr ui::Colour kBlack = shared::Rgb(0, 0, 0);
constexpr ui::Colour kWhite = shared::Rgb(255, 255, 255);
constexpr ui::Colour kTotalBand = shared::Rgb(230, 230, 230);
constexpr ui::Colour kCaptionBand = shared::LightGreyColour;

// ---- Quantities of the print run --------------------------------------------------------------
int PageWidth = 0;      // W, printable width in printer pixels
int PageHeight = 0;     // H
double DotScale = 1.0;  // printer dots per inch / 96

int Anchor(int percent) {
  return shared::RoundPixels(PageWidth * percent / 100.0);
}

int Scaled(double size) {
  return shared::RoundPixels(size * DotScale);
}

// The text the form shows in a cell. The gadget layer breaks lines with line feeds where the
// report's paragraphs expect carriage returns, which print as blanks.
std::string Cell(IncidentCell cell) {
  std::string text = ui::ui_gadget_text(Gadget(cell));
  for (char& c : text)
    if (c == '\n') c = '\r';
  return text;
}

// ---- Paragraph calls --------------------------------------------------------------------------
int Print(const std::string& text, double lines, int x = -1, int limit = -1, int y = -1,
          int indentChars = 0) {
  return PrintWrappedParagraph(text, lines, x, limit, y, indentChars, shared::kMarkNone, 0);
}

int Down(double lines, int x = -1, int limit = -1) {
  return Print("", lines, x, limit);
}

int Hairline(double lines, int x = -1) {
  return PrintWrappedParagraph("", lines, x, -1, -1, 0, shared::kMarkHairline, 0);
}

int HeadingBar(double lines) {
  return PrintWrappedParagraph("", lines, 0, -1, -1, 0, shared::kMarkBar, Scaled(3));
}

// Returns the y below the bar.
int BlockBar(int y, double lines) {
  return PrintWrappedParagraph("", lines, 0, -1, y, 0, shared::kMarkBar, Scaled(2));
}

// Draws a text so that its measured part ends at the anchor, on the current line.
int EndAt(const std::string& text, const std::string& measured, int anchor, int limit = -1,
          double lines = 0) {
  return Print(text, lines, anchor - ui::draw_measure_text_width(measured), limit);
}

// A value ending at the anchor that keeps to its column, whose left edge is at `leftAnchor` (see
// shared::PrintValueInColumn); the suffix stands past the anchor. Returns the x where it starts.
int ValueAt(const std::string& value, int leftAnchor, int anchor, const std::string& suffix = "",
            double lines = 0) {
  return shared::PrintValueInColumn(value, Anchor(leftAnchor), Anchor(anchor), lines, PageWidth,
                                    suffix);
}

// A label beside values gives way to a first value too wide for its column: the value may start
// as far left as a quarter of the width, and the label then wraps a column gap before it.
constexpr int kLabelFloor = 25;
int LabelLimit(int firstValueX) {
  return std::min(Anchor(40), firstValueX - shared::ColumnGap());
}

void SelectFont(ui::Font font) {
  ui::draw_select_font(ui::font_handle(font));
}

void Heading(const std::string& text, double barLines) {
  Print(text, 1, 0);
  HeadingBar(barLines);
}

// A horizontal line with the page it was drawn on, so that what hangs from it can tell whether it
// went on to another page.
struct Rule {
  int y;
  int pages;  // the paragraph printer's count of pages started when the line was drawn
};

Rule RuleAt(int y) {
  return {y, shared::PrintPagesStarted};
}

bool OnPageOf(const Rule& rule) {
  return shared::PrintPagesStarted == rule.pages;
}

// A page that opens without a continued head starts its text at y 10.
void StartPageText() {
  Print("", 0, 0, PageWidth, shared::PrintCursorY == 0 ? 10 : -1);
}

// Prints a block whole on one page: past the page's end it goes to the top of the next one,
// under the section's continued head. `restore` puts back the running values the block changes,
// after each trial layout; a block too tall for a page prints `whenTooTall` in its place when
// given.
void KeepTogether(const std::function<void()>& block, const std::function<void()>& restore = {},
                  const std::function<void()>& whenTooTall = {}) {
  shared::PrintOnOnePage(block, StartPageText, restore, whenTooTall);
}

// The top of a page that a section runs onto: its heading marked "(continued)" at y 10.
void ContinuedHeading(const std::string& text, double barLines) {
  Print("", 0, 0, PageWidth, 10);
  Heading(text + " (continued)", barLines);
}

// Vertical grid lines from the line above down to this row's line. A row that went onto a new
// page, at its start or in the middle of a long label, gets none above its line: the line above
// is on the page before.
void GridLines(const std::vector<int>& anchors, const Rule& above, int toY) {
  if (!OnPageOf(above) || above.y >= toY) return;
  for (int percent : anchors) shared::DrawGridRule(Anchor(percent), above.y, toY);
}

// A block bar over the last line of a block, and the y below it. What follows the line on a new
// page starts there without a bar: a bar at the top of a page would close nothing.
int BlockBarOver(const Rule& line, double lines) {
  if (!OnPageOf(line)) return shared::PrintCursorY;
  return BlockBar(line.y, lines);
}

// A grey band under a sub-total line, with its caption and amount.
int SubTotalBand(const CostStep& step, int bandTop, int amountAnchor,
                 const std::string& amountSuffix) {
  // A sub-total line that falls past the page test goes to the next page with its band.
  int lineY = shared::PrintCursorY;
  Down(0);
  if (shared::PrintCursorY != lineY) bandTop = shared::PrintCursorY;
  ui::draw_rect_colored(0, bandTop, PageWidth, Scaled(30), kTotalBand);
  ui::draw_set_back_color(kTotalBand);
  int endLine = Print(Cell(step.subTotalCaption) + ":", 0, Anchor(55), PageWidth);
  shared::ShadeRowBand(kTotalBand);
  shared::PrintValueInColumn(shared::ReportAmount(Cell(step.subTotal)), Anchor(55), amountAnchor, 4,
                             PageWidth, amountSuffix);
  shared::ShadeRowBand(std::nullopt);
  ui::draw_set_back_color(kWhite);
  return endLine;
}

// The next section starts at the top of a new page.
void NewPage() {
  shared::StartNewPrintedPage();
  Print("", 0, 0, PageWidth, 10);
}

// A sub-total in the lower half of a page sends the next section to a new page.
void BreakAfterSection(int endLine) {
  if (endLine > PageHeight / 2) NewPage();
}

// ---- Page header and the incident description -------------------------------------------------
void PrintHeader() {
  Print(shared::ReportWorkplaceName(), 1, 0, PageWidth - 100, 20);
  Print(ui::ui_gadget_text(shared::PageTitleLabel), 2);
}

// The fields of Step 1 in the order of the form.
const IncidentCell kDescriptionFields[] = {
    kRecordNumber,      kAlternateReference, kIncidentDate,        kIncidentType.list,
    kInjuryNature.list, kBodyPart.list,      kIncidentCause.list,  kIncidentDescription,
    kEmployeeNumber,    kDepartment,         kWorkerCategory.list, kOccupation,
    kBargainingUnit};

void PrintContinuedDescription() {
  ContinuedHeading("INCIDENT DESCRIPTION", 2);
}

// A label stays on the page of its value. A value too long for a page goes on at the top of the
// next one, beside its label marked "(continued)".
void PrintDescriptionSection() {
  shared::ContinuedHeadScope scope;
  Heading("INCIDENT DESCRIPTION", 2);
  shared::SetContinuedHead(PrintContinuedDescription);
  for (IncidentCell field : kDescriptionFields) {
    std::string label = Cell(LabelOf(field));
    auto printRow = [&] {
      EndAt(label + ":", label + ":", Anchor(35));
      Print(Cell(field), field == kBargainingUnit ? 4 : 1, Anchor(40));
    };
    KeepTogether(printRow, {}, [&] {
      shared::SetContinuedHead([&] {
        PrintContinuedDescription();
        std::string continued = label + " (continued):";
        EndAt(continued, continued, Anchor(35));
      });
      printRow();
      shared::SetContinuedHead(PrintContinuedDescription);
    });
  }
}

// ---- The four time-and-rate sections ----------------------------------------------------------
enum class CostForm { Time, SubRow, PairEnd, Caption, Amount, OtherCosts };

// A line of a cost section; `label` is the label of its question row (a pair's end has none).
struct CostLine {
  CostForm form;
  IncidentCell label;
};

struct CostSection {
  const char* heading;
  CostStep step;
  std::vector<CostLine> lines;
};

const CostSection kCostSections[] = {
    {"IMMEDIATE COSTS",
     kImmediateCosts,
     {{CostForm::Time, kFirstAidTime.label},
      {CostForm::Time, kTransportationTime.label},
      {CostForm::Time, kMakeAreaSafeTime.label},
      {CostForm::Caption, kNonProductiveTimeCaption},
      {CostForm::SubRow, kNonProductiveWorkers.label},
      {CostForm::SubRow, kNonProductiveSupervisors.label},
      {CostForm::PairEnd, {}},
      {CostForm::Amount, LabelOf(kFirstAidSupplies)},
      {CostForm::Amount, LabelOf(kAmbulanceOrTaxi)},
      {CostForm::OtherCosts, kOtherImmediateCosts.label}}},
    {"INVESTIGATION COSTS",
     kInvestigationCosts,
     {{CostForm::Time, kInvestigationTime.label},
      {CostForm::Time, kWorkplacePaperworkTime.label},
      {CostForm::Time, kOtherOrganizationsPaperworkTime.label},
      {CostForm::Caption, kMeetingsCaption},
      {CostForm::SubRow, kMeetingWorkers.label},
      {CostForm::SubRow, kMeetingSupervisors.label},
      {CostForm::PairEnd, {}},
      {CostForm::OtherCosts, kOtherInvestigationCosts.label}}},
    {"DAMAGE COSTS",
     kDamageCosts,
     {{CostForm::Time, kAssessDamageTime.label},
      {CostForm::Time, kRepairTime.label},
      {CostForm::Time, kCoordinateRepairTime.label},
      {CostForm::Time, kCleanUpTime.label},
      {CostForm::Amount, LabelOf(kOutsideContractors)},
      {CostForm::Amount, LabelOf(kDisposalCosts)},
      {CostForm::Amount, LabelOf(kReplacementMaterials)},
      {CostForm::Time, kRepairNonProductiveTime.label},
      {CostForm::OtherCosts, kOtherDamageCosts.label}}},
    {"OVERTIME & WORKER REPLACEMENT COSTS",
     kReplacementCosts,
     {{CostForm::Time, kOvertimeHours.label},
      {CostForm::Time, kHireReplacementTime.label},
      {CostForm::Time, kTrainerTime.label},
      {CostForm::Time, kTraineeTime.label},
      {CostForm::Time, kWagePremium.label},
      {CostForm::Amount, LabelOf(kReplacementSearchCosts)},
      {CostForm::OtherCosts, kOtherReplacementCosts.label}}},
};

// Both return the x where the row's first value starts.
int PrintTimeValues(IncidentCell label) {
  std::string hours = Cell(PartOf(label, kHoursPart)), rate = Cell(PartOf(label, kRatePart));
  int x = ValueAt(shared::InsertThousandsSeparators(hours), kLabelFloor, 55,
                  shared::ReportUnit(hours, " hrs"));
  ValueAt(shared::ReportAmount(rate), 55, 72, shared::ReportUnit(rate, " /hr"));
  ValueAt(shared::ReportAmount(Cell(PartOf(label, kCostPart))), 72, 95);
  return x;
}

int PrintAmount(IncidentCell cost) {
  return ValueAt(shared::ReportAmount(Cell(cost)), kLabelFloor, 95);
}

// The label of an other-costs row, with its description in brackets when there is one.
std::string OtherCostsLabel(const OtherCostRow& row) {
  std::string description = Cell(row.description);
  if (description.find_first_not_of(' ') == std::string::npos) return Cell(row.label);
  return Cell(row.label) + " (" + description + ")";
}

// Prints one line of a cost section; returns the y of its hairline for the other-costs row.
int PrintCostLine(const CostLine& line) {
  std::string label = Cell(line.label);
  switch (line.form) {
    case CostForm::Time:
      Print(label, 0, 10, LabelLimit(PrintTimeValues(line.label)));
      Down(1.5, 10, PageWidth);
      Hairline(0.75, 0);
      break;
    case CostForm::SubRow: {
      int right = LabelLimit(PrintTimeValues(line.label));
      // A label wider than its space starts at the page's edge and wraps there.
      Print(label, 0, std::max(0, right - ui::draw_measure_text_width(label)), right);
      Down(1.5, 10, PageWidth);
      break;
    }
    case CostForm::PairEnd:
      Hairline(0.75, 0);
      break;
    case CostForm::Caption:
      Print(label + ":", 1.5, 10, Anchor(40));
      break;
    case CostForm::Amount:
      Print(label, 0, 0, LabelLimit(PrintAmount(PartOf(line.label, kCostPart))));
      Down(1.5, 10, PageWidth);
      Hairline(0.75, 0);
      break;
    case CostForm::OtherCosts: {
      const IncidentCell& at = line.label;
      int x = PrintAmount(PartOf(at, kCostPart));
      Print(OtherCostsLabel(OtherCost(at.page, at.row)), 0, 0, LabelLimit(x));
      Down(1.5, 10, PageWidth);
      return Hairline(0.35, 0);
    }
  }
  return 0;
}

void PrintCostColumnHeadings() {
  SelectFont(kColumnFont);
  EndAt("TIME", "TIME", Anchor(55));
  EndAt("RATE", "RATE", Anchor(72));
  EndAt("INDIRECT COST", "INDIRECT COST", Anchor(95));
  SelectFont(kTextFont);
  Down(1.5, 0, PageWidth);
}

// Returns the section's end line (the y of its sub-total line). The heading and its column
// headings stay on the page of the first row; a caption row stays with its two sub-rows, and
// the last row with the sub-total. A page the rows run onto opens with the heading marked
// "(continued)" and the column headings.
int PrintCostSection(const CostSection& section) {
  shared::ContinuedHeadScope scope;
  std::function<void()> lead = [&] {
    Heading(section.heading, 2);
    PrintCostColumnHeadings();
    shared::SetContinuedHead([&section] {
      ContinuedHeading(section.heading, 2);
      PrintCostColumnHeadings();
    });
  };
  const std::vector<CostLine>& lines = section.lines;
  int endLine = 0;
  for (size_t first = 0; first < lines.size();) {
    size_t end = first + 1;
    if (lines[first].form == CostForm::Caption)
      while (end < lines.size() && lines[end - 1].form != CostForm::PairEnd) ++end;
    KeepTogether([&] {
      if (lead) lead();
      for (size_t i = first; i < end; ++i) {
        int hairline = PrintCostLine(lines[i]);
        if (lines[i].form == CostForm::OtherCosts)
          endLine = SubTotalBand(section.step, hairline, Anchor(95), "");
      }
    });
    lead = nullptr;
    first = end;
  }
  return endLine;
}

// ---- The absence, modified work and disability management grid --------------------------------
struct GridValue {
  const char* prefix;
  int part;
  const char* suffix;
  int anchor;
  bool suffixMeasured;
};

enum class GridLabel { Plain, Portion, Total, OtherCosts };

// A row of the grid; `question` is the label of its question row.
struct GridRow {
  IncidentCell question;
  std::vector<GridValue> values;
  GridLabel label;
  std::vector<int> gridAnchors;
};

const std::vector<GridValue> kTimeRateValues = {{"", kHoursPart, " hrs ", 54, true},
                                                {"$", kRatePart, " /hr ", 67, true},
                                                {"$", kCostPart, " ", 80, true}};
// Portions, wages and the other one-value rows hold their value in the third part.
constexpr int kValuePart = 3;
const std::vector<GridValue> kPercentValue = {{"", kValuePart, "% ", 80, true}};
const std::vector<GridValue> kWageValue = {{"$", kValuePart, " ", 80, true}};
const std::vector<int> kFourLines = {40, 54, 67, 80};
const std::vector<int> kTwoLines = {67, 80};

GridRow Portion(IncidentCell portion) {
  return {LabelOf(portion), kPercentValue, GridLabel::Portion, kTwoLines};
}

// Blocks of the grid: the claim, the absence, the modified work, the disability management.
const std::vector<std::vector<GridRow>> kAbsenceBlocks = {
    {{LabelOf(kClaimCost), {{"$", kValuePart, " ", 80, true}}, GridLabel::Plain, kTwoLines},
     {LabelOf(kRateGroup), {{"", kValuePart, " ", 80, true}}, GridLabel::Plain, kTwoLines}},
    {{kAbsenceTimeAndWage.label, kTimeRateValues, GridLabel::Plain, kFourLines},
     Portion(kAbsencePortions.byWorkplace),
     Portion(kAbsencePortions.byCompensation),
     Portion(kAbsencePortions.byShortTermInsurance),
     Portion(kAbsencePortions.byLongTermInsurance),
     Portion(kAbsencePortions.unpaid),
     {LabelOf(kAbsencePortions.total), kPercentValue, GridLabel::Total, kTwoLines},
     {LabelOf(kAbsentWorkerWagesPaid), kWageValue, GridLabel::Plain, kTwoLines}},
    {{kModifiedWorkTimeAndWage.label, kTimeRateValues, GridLabel::Plain, kFourLines},
     Portion(kModifiedWorkPortions.byWorkplace),
     Portion(kModifiedWorkPortions.byCompensation),
     Portion(kModifiedWorkPortions.byShortTermInsurance),
     Portion(kModifiedWorkPortions.byLongTermInsurance),
     Portion(kModifiedWorkPortions.unpaid),
     {LabelOf(kModifiedWorkPortions.total), kPercentValue, GridLabel::Total, kTwoLines},
     {LabelOf(kModifiedWorkPaid), kWageValue, GridLabel::Plain, kTwoLines},
     {LabelOf(kModifiedWorkOutputValue), kPercentValue, GridLabel::Plain, kTwoLines},
     {LabelOf(kModifiedWorkLostProductivity),
      {{"$", kValuePart, " ", 97, true}},
      GridLabel::Plain,
      kTwoLines}},
    {{kDisabilityManagementTime.label,
      {{"", kHoursPart, " hrs ", 54, true},
       {"$", kRatePart, " /hr ", 67, true},
       {"$", kCostPart, " ", 97, true}},
      GridLabel::Plain,
      kFourLines},
     {kOtherDisabilityManagementCosts.label,
      {{"$", kCostPart, " ", 97, false}},
      GridLabel::OtherCosts,
      {80}}},
};

void PrintGridLabel(const GridRow& row) {
  std::string label = Cell(row.question);
  // A label keeps a column gap clear of the grid's rule at 40%, which a line wrapped right up to
  // the anchor would touch.
  const int limit = Anchor(40) - shared::ColumnGap();
  switch (row.label) {
    case GridLabel::Plain:
      Print(label, 0, 0, limit);
      break;
    case GridLabel::Portion:
      Print("   " + label, 0, 0, limit, -1, 3);
      break;
    case GridLabel::Total:
      Print(label, 0, 0, limit, -1, 3);
      break;
    case GridLabel::OtherCosts:
      Print(OtherCostsLabel(OtherCost(row.question.page, row.question.row)), 0, 0, limit);
      break;
  }
}

// Prints one grid row below the horizontal line above it; returns its own line.
Rule PrintGridRow(const GridRow& row, const Rule& above, bool last) {
  // Each value keeps between the grid's vertical line before its anchor and the anchor.
  for (const GridValue& value : row.values) {
    std::string cell = Cell(PartOf(row.question, value.part));
    // Typed hours and percentages print with separators, as every computed figure beside them.
    std::string number = value.prefix[0] == '$' ? shared::ReportAmount(cell)
                                                : shared::InsertThousandsSeparators(cell);
    // A unit stands only after a value; the blank that ends every value stays.
    std::string suffix = shared::ReportUnit(cell, value.suffix);
    if (suffix.empty()) suffix = " ";
    int left = value.anchor == 54 ? 40 : value.anchor == 67 ? 54 : value.anchor == 80 ? 67 : 80;
    if (value.suffixMeasured)
      ValueAt(number + suffix, left, value.anchor);
    else
      ValueAt(number, left, value.anchor, suffix);
  }
  PrintGridLabel(row);
  Down(1.5, 10, PageWidth);
  int line = Hairline(0);
  GridLines(row.gridAnchors, above, line);
  if (!last) Down(0.75, 10);
  return RuleAt(line);
}

void PrintAbsenceColumnHeadings() {
  SelectFont(kColumnFont);
  Print("TIME", 0, Anchor(54) - ui::draw_measure_text_width("TIME  "));
  Print("RATE", 0, Anchor(67) - ui::draw_measure_text_width("RATE  "));
  EndAt("INDIRECT COST", "INDIRECT COST", Anchor(97), PageWidth);
  SelectFont(kTextFont);
  SelectFont(kGridFont);
  Down(1.5, 0, PageWidth);
}

// The heading and the column headings stay on the page of the first row, every row is kept
// whole, the last row of a block with the block's bar, and the last row of all with the
// sub-total. A page the grid runs onto opens with the heading marked "(continued)", the column
// headings and a top line for the grid.
int PrintAbsenceSection() {
  shared::ContinuedHeadScope scope;
  Rule above = {0, 0};
  auto gridTop = [&] {
    above = RuleAt(Hairline(0));
    Down(0.75, 0);
  };
  std::function<void()> lead = [&] {
    Heading("ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS", 2);
    PrintAbsenceColumnHeadings();
    gridTop();
    shared::SetContinuedHead([&] {
      ContinuedHeading("ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS", 2);
      PrintAbsenceColumnHeadings();
      gridTop();
    });
  };
  int endLine = 0;
  for (size_t b = 0; b < kAbsenceBlocks.size(); ++b) {
    const std::vector<GridRow>& block = kAbsenceBlocks[b];
    bool lastBlock = b + 1 == kAbsenceBlocks.size();
    for (size_t r = 0; r < block.size(); ++r) {
      bool lastRow = r + 1 == block.size();
      Rule from = above;
      KeepTogether(
          [&] {
            if (lead) lead();
            above = PrintGridRow(block[r], above, lastBlock && lastRow);
            if (!lastRow) return;
            // The bar goes over the block's last line; the next vertical lines start below it.
            above = RuleAt(BlockBar(above.y, 0.75));
            // The band covers the last bar; its texts stand on the line the bar left.
            if (lastBlock)
              endLine =
                  SubTotalBand(kDisabilityManagementCosts, above.y - Scaled(2), Anchor(97), " ");
          },
          [&] { above = from; });
      lead = nullptr;
    }
  }
  return endLine;
}

// ---- Business performance and human resources measures ----------------------------------------
// The form asks "Enter your average ..."; the report names the measure itself.
std::string MeasureName(const std::string& label) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < label.size(); ++i)
    if ((static_cast<unsigned char>(label[i]) & 0xC0) != 0x80) starts.push_back(i);
  if (starts.size() <= 11) return "";
  size_t first = starts[11];
  size_t next = starts.size() > 12 ? starts[12] : label.size();
  return ui::text_to_upper(label.substr(first, next - first)) + label.substr(next);
}

void PrintMeasureRow(const std::string& value, const std::string& label) {
  Print(label, 0, 0, LabelLimit(ValueAt(value, kLabelFloor, 72)));
  Down(1.5, 10);
  Hairline(0.75, 0);
}

// The section is short and stays on one page.
void PrintMeasuresSection() {
  shared::ContinuedHeadScope scope;
  SelectFont(kTextFont);
  KeepTogether([] {
    Heading("BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES", 0.5);
    shared::SetContinuedHead(
        [] { ContinuedHeading("BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES", 0.5); });
    Down(1.5, 0, PageWidth);
    Hairline(0);
    Down(0.75, 0);
    std::string margin = Cell(kProfitMargin), sales = Cell(kSalesPerDay);
    std::string hours = Cell(kHoursPerYear);
    PrintMeasureRow(margin + shared::ReportUnit(margin, "%"),
                    MeasureName(Cell(LabelOf(kProfitMargin))));
    PrintMeasureRow(shared::ReportAmount(sales) + shared::ReportUnit(sales, " /day"),
                    MeasureName(Cell(LabelOf(kSalesPerDay))));
    // Typed hours print with separators, as every other figure of hours in the report.
    PrintMeasureRow(shared::InsertThousandsSeparators(hours) + shared::ReportUnit(hours, " hours"),
                    Cell(LabelOf(kHoursPerYear)));
  });
}

// ---- Summary ----------------------------------------------------------------------------------
// A shaded row is laid out once on white to learn its height, the band is filled over it, and
// the row is drawn again on the band.
void ShadedRow(ui::Colour colour, int bandTop, const std::function<void()>& firstPass,
               const std::function<void()>& secondPass) {
  int pages = shared::PrintPagesStarted;
  firstPass();
  int end = shared::PrintCursorY;
  // A first pass that crossed onto a new page, before a call or inside a wrapped label, is
  // shaded and repeated at the top of that page.
  if (shared::PrintPagesStarted != pages || end < bandTop) bandTop = shared::PrintPageTop;
  if (end > bandTop) ui::draw_rect_colored(0, bandTop, PageWidth, end - bandTop, colour);
  ui::draw_set_back_color(colour);
  Print("", 0.75, 10, PageWidth, bandTop);
  secondPass();
  ui::draw_set_back_color(kWhite);
}

// Returns the row's hairline.
Rule PrintSummaryAmountRow(IncidentCell amount, const std::string& label) {
  Print(label, 0, 10, LabelLimit(PrintAmount(amount)));
  Down(1.5, 10, PageWidth);
  Rule line = RuleAt(Hairline(0));
  Down(0.75);
  return line;
}

Rule PrintSummaryAmountRow(IncidentCell amount) {
  return PrintSummaryAmountRow(amount, shared::SingleAmpersands(Cell(LabelOf(amount))));
}

void PrintTotalRow(IncidentCell amount, const std::string& label, int bandTop) {
  auto pass = [&](double lines) {
    Print(label, 0, 10, LabelLimit(PrintAmount(amount)));
    Down(lines, 0);
  };
  ShadedRow(
      kTotalBand, bandTop, [&] { pass(1.5); }, [&] { pass(2.25); });
}

// A caption band of the cost-recovery tables; returns the y the second pass reached before
// its last move down.
int PrintCaptionBand(IncidentCell heading, int bandTop, double secondPassDown) {
  std::string caption = Cell(heading);
  int reached = 0;
  ShadedRow(
      kCaptionBand, bandTop,
      [&] {
        Print(caption, 0, 0, PageWidth);
        Down(1.5, 0);
      },
      [&] {
        Print(caption, 0, 10, PageWidth);
        Down(secondPassDown, 0);
        reached = shared::PrintCursorY;
      });
  return reached;
}

Rule PrintRecoveryRow(const MarginColumns& row, const Rule& above) {
  // Each value keeps between the grid's vertical lines, the first after the labels' column.
  ValueAt(Cell(row.lower) + " ", 40, 65);
  ValueAt(Cell(row.own) + " ", 65, 80);
  ValueAt(Cell(row.higher) + " ", 80, 95);
  Print(Cell(row.label), 0, 0, Anchor(40));
  Down(1.5, 10, PageWidth);
  int line = Hairline(0);
  GridLines({65, 80}, above, line);
  Down(0.75, 10);
  return RuleAt(line);
}

// The heading and the caption band stay with the first row, each total with the row above it,
// and each cost-recovery table whole under its band; every row stays whole.
void PrintSummarySection() {
  shared::ContinuedHeadScope scope;
  Rule line = {0, 0};
  KeepTogether([&] {
    Heading("SUMMARY", 1);
    shared::SetContinuedHead([] { ContinuedHeading("SUMMARY", 1); });
    Down(0.5, 0, PageWidth);
    int top = Hairline(0);
    Down(0.75, 0);
    std::string caption = Cell(kSummaryHeading);
    ShadedRow(
        kCaptionBand, top,
        [&] {
          Print(caption, 0, 10, Anchor(40));
          Down(1.5, 0);
        },
        [&] {
          Print(caption, 0, 10, Anchor(40));
          Down(2.25, 0);
        });
    line = PrintSummaryAmountRow(kSummaryImmediateCosts);
  });
  for (IncidentCell amount :
       {kSummaryInvestigationCosts, kSummaryDamageCosts, kSummaryReplacementCosts})
    KeepTogether([&] { line = PrintSummaryAmountRow(amount); });
  KeepTogether([&] {
    line = PrintSummaryAmountRow(kSummaryDisabilityManagementCosts);
    PrintTotalRow(kTotalIndirectCost, "Total Indirect Costs", BlockBar(line.y, 0.75));
  });
  KeepTogether([&] {
    line = PrintSummaryAmountRow(kDirectAbsentWorkerWages, Cell(LabelOf(kDirectAbsentWorkerWages)));
  });
  KeepTogether([&] {
    line = PrintSummaryAmountRow(kDirectLostProductivity, Cell(LabelOf(kDirectLostProductivity)));
    int bandTop = BlockBar(line.y, 0.75);
    auto grandTotal = [&](bool second) {
      Print("Total Direct + Indirect Costs", 0, 10,
            LabelLimit(PrintAmount(kTotalDirectAndIndirectCost)));
      Down(1.5, 10, PageWidth);
      line = RuleAt(Hairline(0));
      if (second) Down(0.75, 0);
    };
    ShadedRow(
        kTotalBand, bandTop, [&] { grandTotal(false); }, [&] { grandTotal(true); });
  });
  Rule above = line;
  KeepTogether([&] {
    Rule rule = RuleAt(PrintCaptionBand(kRecoveryHeading, BlockBarOver(above, 0.75), 1.5));
    Down(0.75);
    for (const MarginColumns& row : {kRecoveryMargins, kGrossSalesRequired, kWorkingDaysRequired})
      rule = PrintRecoveryRow(row, rule);
    line = rule;
  });
  above = line;
  KeepTogether([&] {
    PrintCaptionBand(kWageCostsHeading, BlockBarOver(above, 0.75), 2);
    const std::pair<IncidentCell, const char*> measures[] = {
        {kProductiveHours, " hrs "}, {kFullTimeEquivalents, " % "}, {kProportionOfWages, " "}};
    for (const auto& [measure, suffix] : measures) {
      std::string value = Cell(measure);
      int x = ValueAt(value, kLabelFloor, 95, shared::ReportUnit(value, suffix));
      Print(Cell(LabelOf(measure)), 0, 10, LabelLimit(x));
      Down(1.5, 10, PageWidth);
      Hairline(0.75, 0);
    }
  });
}

// ---- The print run ----------------------------------------------------------------------------
void CreateFonts() {
  // Sizes in points grow with the printer's resolution; each is made as the pixel height
  // those points have on a 96 dpi screen, so the printed size never depends on the screen in
  // use.
  auto make = [](ui::Font font, double points, int flags) {
    shared::CreateReportFont(font, points, DotScale, flags);
  };
  make(kTextFont, 12, 0);
  make(kColumnFont, 12, ui::kFontUnderline);
  make(kGridFont, 10, 0);
}

void PrintSections() {
  PrintDescriptionSection();
  for (int i = 0; i < 4; ++i) {
    int endLine = PrintCostSection(kCostSections[i]);
    if (i < 3)
      BreakAfterSection(endLine);
    else
      NewPage();
  }
  BreakAfterSection(PrintAbsenceSection());
  PrintMeasuresSection();
  NewPage();
  PrintSummarySection();
}

}  // namespace

void PrintIncidentReport() {
  if (!shared::StartReportDocument()) return;
  DotScale = ui::print_dpi_y() / 96.0;
  CreateFonts();
  ui::draw_set_front_color(kBlack);
  SelectFont(kTextFont);
  PageWidth = ui::print_page_width();
  PageHeight = ui::print_page_height();
  PrintHeader();
  PrintSections();
  ui::draw_end();
  ui::print_end_document();
}

}  // namespace incident
