// The analysis reports' print run and the layout steps their sections share.
#include "analysis/reports/report_frame.h"

#include <algorithm>
#include <cmath>

#include "analysis/reports/analysis_reports.h"
#include "shared/globals.h"
#include "shared/paragraph_printer.h"
#include "shared/report_document.h"
#include "shared/text_routines.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace analysis {

// Zero until PrintReport reads the page, so At gives no usable position before that.
int ReportWidth = 0;
// Shared between sections; KeepTogether saves and restores it around a block.
GridTops ReportGridTops = {0, 0};

namespace {

// Printer dots per inch / 96; scales the fonts and the thickness of the bars.
double PrintScale = 1.0;
// The printable page's height in printer pixels, read at the start of each report.
int ReportHeight = 0;

constexpr ui::Colour kBlack = shared::Rgb(0, 0, 0);
constexpr ui::Colour kWhite = shared::Rgb(255, 255, 255);
constexpr ui::Colour kBandGrey = shared::Rgb(220, 220, 220);

// Each entry holds the tool, the heading of the first section and the captions of the two value
// columns.
const ReportTool kBeforeAfter = {shared::Tool::BeforeAfter, "INTERVENTION DESCRIPTION",
                                 "Before Period", "After Period"};
const ReportTool kConcurrentGroups = {shared::Tool::ConcurrentGroups, "INTERVENTION DESCRIPTION",
                                      "Non-Intervention Department", "Intervention Department"};
const ReportTool kPotentialIntervention = {shared::Tool::PotentialIntervention,
                                           "POTENTIAL INTERVENTION DESCRIPTION",
                                           "Existing Situation", "Potential Scenario"};

// The first line is set at y 20 outright; the title then follows from the cursor.
void PrintHeader() {
  Print(shared::ReportWorkplaceName(), 1, 0, ReportWidth - 100, 20);
  Print(ui::ui_gadget_text(shared::PageTitleLabel), 2);
}

// Runs the whole report. The scale must be known before the fonts are made, and the page size
// before the header and sections, which place everything by ReportWidth and ReportHeight.
void PrintReport(const ReportTool& tool) {
  // Nothing has been opened for drawing when this fails, so there is nothing to end.
  if (!shared::StartReportDocument()) return;
  // At 600 dots per inch this is 6.25, and Scaled(4) then gives 25 printer pixels.
  PrintScale = ui::print_dpi_y() / 96.0;
  shared::CreateReportFont(ReportBodyFont, 12, PrintScale, 0);
  shared::CreateReportFont(ReportUnderlinedFont, 12, PrintScale, ui::kFontUnderline);
  ui::draw_set_front_color(kBlack);
  SelectReportFont(ReportBodyFont);
  ReportWidth = ui::print_page_width();
  ReportHeight = ui::print_page_height();
  PrintHeader();
  PrintDescriptionSection(tool);
  PrintLabourSection(tool);
  PrintGroupTotals(tool);
  PrintIncidentsSection(tool);
  PrintInterventionCostSection(tool);
  PrintProductivitySection(tool);
  PrintTurnoverSection(tool);
  PrintInsuranceSection(tool);
  PrintSummarySection(tool);
  ui::draw_end();
  ui::print_end_document();
}

}  // namespace

void PrintBeforeAfterReport() {
  PrintReport(kBeforeAfter);
}

void PrintConcurrentGroupsReport() {
  PrintReport(kConcurrentGroups);
}

void PrintPotentialInterventionReport() {
  PrintReport(kPotentialIntervention);
}

bool IsBeforeAfter(const ReportTool& tool) {
  return tool.tool == shared::Tool::BeforeAfter;
}

bool IsConcurrentGroups(const ReportTool& tool) {
  return tool.tool == shared::Tool::ConcurrentGroups;
}

bool IsPotentialIntervention(const ReportTool& tool) {
  return tool.tool == shared::Tool::PotentialIntervention;
}

// Gives the tool's own table by reference, not a copy, so a change made through it would alter the
// analysis. The frame's table must exist.
shared::AnalysisGroupTable& Groups(const ReportTool& tool) {
  return *shared::FrameOf(tool.tool).groups;
}

// This At is the overload that looks up a cell in a gadget table, not the one that turns a
// fraction into an x.
int CellGadget(const ReportTool& tool, CellName cell) {
  return At(*shared::FrameOf(tool.tool).gadgets, cell);
}

std::string CellText(const ReportTool& tool, CellName cell) {
  // The gadget layer breaks lines with line feeds; the paragraphs expect carriage returns, which
  // print as blanks.
  int gadget = CellGadget(tool, cell);
  std::string text = ui::ui_gadget_text(gadget);
  // Only labels write an ampersand doubled; in other gadgets two ampersands are the user's own
  // text and stay.
  if (ui::ui_gadget_type_code(gadget) == ui::kTypeLabel) text = shared::SingleAmpersands(text);
  for (char& c : text)
    if (c == '\n') c = '\r';
  return text;
}

// On a page 4800 pixels wide At(0.95) is 4560.
int At(double fraction) {
  return shared::RoundPixels(fraction * ReportWidth);
}

// Takes a length in pixels at 96 dots per inch.
int Scaled(double k) {
  return shared::RoundPixels(k * PrintScale);
}

int HalfPage() {
  return ReportHeight / 2;
}

int PageFraction(double fraction) {
  return shared::RoundPixels(fraction * ReportHeight);
}

void SelectReportFont(ui::Font font) {
  ui::draw_select_font(ui::font_handle(font));
}

// Plain text without a rule or bar. The result is the cursor's y after the paragraph, which
// CursorY relies on.
int Print(const std::string& text, double lines, int x, int limit, int y, int indentChars) {
  return shared::PrintWrappedParagraph(text, lines, x, limit, y, indentChars, shared::kMarkNone, 0);
}

int Down(double lines, int x, int limit) {
  return Print("", lines, x, limit);
}

// An empty paragraph of zero lines returns the cursor without advancing it. It still goes through
// the paragraph printer's page test, unlike a direct read of shared::PrintCursorY.
int CursorY() {
  return Down(0);
}

void SetCursorY(int y) {
  Print("", 0, -1, -1, y);
}

// Passing -1 as x leaves the current margin in force; 0 puts it back at the left edge of the page.
int ThinLine(double lines, bool keepMargin) {
  return shared::PrintWrappedParagraph("", lines, keepMargin ? -1 : 0, -1, -1, 0,
                                       shared::kMarkHairline, 0);
}

// k is the thickness and is scaled to the printer; lines is the space that follows.
int Bar(double k, double lines, bool keepMargin) {
  return shared::PrintWrappedParagraph("", lines, keepMargin ? -1 : 0, -1, -1, 0, shared::kMarkBar,
                                       Scaled(k));
}

// Selects the body font itself, so a heading comes out the same whatever font the previous section
// left.
void PrintSectionHeading(const std::string& heading, double gap) {
  SelectReportFont(ReportBodyFont);
  Print(heading, 1, 0);
  Bar(3, gap);
}

int PrintRightAligned(const std::string& text, int rightEdge, double lines, int limit,
                      const std::string& suffix) {
  // A text wider than its space starts further left, but never left of the page, where it would
  // be cut off.
  int x = std::max(0, rightEdge - ui::draw_measure_text_width(text));
  // The suffix is left out of the measurement, so the text itself ends at rightEdge and the suffix
  // runs on beyond it.
  return Print(text + suffix, lines, x, limit);
}

// Returns the x at which the value starts, which callers use to stop the text on its left in time.
int PrintValue(const std::string& value, int left, int right, double lines, int limit,
               const std::string& suffix) {
  return shared::PrintValueInColumn(value, left, right, lines, limit, suffix);
}

// Values of the first column may grow leftwards only to here, which reserves a quarter of the
// width for the caption.
int CaptionFloor() {
  return At(0.25);
}

// With a limit of 2400 and a gap of 40, a value starting at 2300 cuts the caption off at 2260,
// while one starting at 3000 leaves the limit at 2400.
int CaptionLimit(int limit, int firstValueX) {
  return std::min(limit, firstValueX - shared::ColumnGap());
}

// The grey is drawn before the text so that the text lies on top, and the back colour matches it
// behind the letters. The height counts in letter heights of the selected font, so the font must
// be chosen first. Pair it with EndShadedBand.
void BeginShadedBand(double heightInI) {
  int top = CursorY();
  ui::draw_set_back_color(kBandGrey);
  ui::draw_rect_colored(0, top, ReportWidth,
                        shared::RoundPixels(heightInI * ui::draw_measure_text_height("I")),
                        kBandGrey);
  Down(0.25);
}

// Without this, later text would keep the grey behind it.
void EndShadedBand() {
  ui::draw_set_back_color(kWhite);
}

namespace {

// A page that opens without a continued head starts its text at y 10.
void StartPageText() {
  // The y of 10 applies only while the cursor is still at 0; after a continued head, -1 leaves the
  // cursor where the head ended.
  Print("", 0, 0, ReportWidth, shared::PrintCursorY == 0 ? 10 : -1);
}

}  // namespace

// A cursor exactly at the limit stays on the page: with HalfPage at 3000, 3000 continues and 3001
// starts a new page.
void BreakPageIfPast(int limit) {
  // Read past the paragraph printer's page test, so that a cursor beyond it also gives the new
  // page its top margin.
  if (shared::PrintCursorY <= limit) return;
  shared::StartNewPrintedPage();
  StartPageText();
}

// Sets y 10 itself, because it opens a page before StartPageText has had a chance to.
void PrintContinuedHeading(const std::string& heading) {
  Print("", 0, 0, ReportWidth, 10);
  PrintSectionHeading(heading + " (continued)", 1);
}

// In the last 2% of the page the gap is dropped instead of being carried over to the next page.
void SectionGap(double lines) {
  if (shared::PrintCursorY > PageFraction(0.98)) return;
  Down(lines);
}

// The grid tops are copied on entry and put back by the third callback, which undoes what the
// block noted about a position it did not keep. Calls may be nested, each with its own copy.
void KeepTogether(const std::function<void()>& block, const std::function<void()>& continuedHead,
                  const std::function<void()>& whenTooTall) {
  GridTops tops = ReportGridTops;
  shared::PrintOnOnePage(
      block,
      [&] {
        // The top margin comes first, so that the optional head starts below it.
        StartPageText();
        if (continuedHead) continuedHead();
      },
      [&] { ReportGridTops = tops; }, whenTooTall);
}

}  // namespace analysis
