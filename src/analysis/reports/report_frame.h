// What the sections of the analysis reports share: the tool being printed, the page geometry,
// the report fonts and the layout steps every section is built from. Every text, rule and page
// break flows through the paragraph printer, whose running position the steps rely on.
#pragma once

#include <functional>
#include <string>

#include "analysis/analysis_cells.h"
#include "shared/tools.h"
#include "ui/look.h"

namespace analysis {

// Report fonts, made afresh by every report under these numbers.
constexpr ui::Font ReportBodyFont{101};
constexpr ui::Font ReportUnderlinedFont{102};

// The printable page's width in printer pixels, read at the start of each report.
extern int ReportWidth;

// The tool whose record is printed, with the texts that differ between the three reports.
struct ReportTool {
  shared::Tool tool;
  const char* firstHeading;
  const char* firstColumn;   // the first period, department or situation
  const char* secondColumn;  // the second
};
bool IsBeforeAfter(const ReportTool& tool);
bool IsConcurrentGroups(const ReportTool& tool);
bool IsPotentialIntervention(const ReportTool& tool);
// The tool's occupational groups.
shared::AnalysisGroupTable& Groups(const ReportTool& tool);

// The gadget of a cell and the text it shows; line ends print as blanks.
int CellGadget(const ReportTool& tool, CellName cell);
std::string CellText(const ReportTool& tool, CellName cell);

// round(fraction x W) and round(k x PrintScale), halves to even.
int At(double fraction);
int Scaled(double k);
// H / 2 in integer division; round(fraction x H).
int HalfPage();
int PageFraction(double fraction);

void SelectReportFont(ui::Font font);

// One paragraph; -1 keeps x, right limit and y. Returns the y of its last line.
int Print(const std::string& text, double lines, int x = -1, int limit = -1, int y = -1,
          int indentChars = 0);
// An empty text: moves down `lines` lines (0 only reads the position).
int Down(double lines, int x = -1, int limit = -1);
int CursorY();
void SetCursorY(int y);
// A one-pixel black line across the page at the cursor, then `lines` lines; returns its y. The
// left margin goes back to 0 unless it is kept.
int ThinLine(double lines, bool keepMargin = false);
// A black bar round(k x PrintScale) high across the page, then `lines` lines; returns the y
// below the bar.
int Bar(double k, double lines, bool keepMargin = false);

// Layout steps.
void PrintSectionHeading(const std::string& heading, double gap);
// The text ends at the right edge; a suffix, printed after it, is not measured and so stands past
// the edge. A text wider than the space left of the edge starts at the page's left edge.
int PrintRightAligned(const std::string& text, int rightEdge, double lines = 0, int limit = -1,
                      const std::string& suffix = "");
// A value ending at `right` that keeps to its column, whose left edge is `left`; see
// shared::PrintValueInColumn. Returns the x where it starts.
int PrintValue(const std::string& value, int left, int right, double lines = 0, int limit = -1,
               const std::string& suffix = "");
// In a table-style row the caption gives way to a first value too wide for its column: the value
// may start as far left as the caption floor, and the caption then wraps a column gap before it.
int CaptionFloor();
int CaptionLimit(int limit, int firstValueX);
// A grey band of 1.5 "I" heights at the cursor; the texts printed between the two calls sit on
// it and decide where the cursor ends.
void BeginShadedBand(double heightInI = 1.5);
void EndShadedBand();
// When the cursor is below the limit, a new page starts at y 10 with margin 0 and limit W (below
// the continued head, when one is set).
void BreakPageIfPast(int limit);
// The top of a page that a section runs onto: its heading marked "(continued)" under its bar, at
// y 10. A section's continued head begins with it and adds the captions of the table it is in.
void PrintContinuedHeading(const std::string& heading);

// The space left after a section. A cursor already past the paragraph printer's page test leaves
// it out: what follows goes to the top of a new page, not a gap below it.
void SectionGap(double lines);

// Where the vertical rules of the sections' grids start: running values that a trial layout of a
// block must leave as they were.
struct GridTops {
  int incidentTable;  // the two-column incident table
  int resultTable;    // the summary's result table
};
extern GridTops ReportGridTops;

// Prints a block whole on one page: when it would run past the end of this page but fits on a
// fresh one, it goes to the top of the next page (y 10, margin 0, limit W), under the section's
// continued head and then `continuedHead` when one is given. A block taller than a page is printed
// where it stands, or `whenTooTall` in its place when given.
void KeepTogether(const std::function<void()>& block,
                  const std::function<void()>& continuedHead = {},
                  const std::function<void()>& whenTooTall = {});

// Sections, in printing order.
void PrintDescriptionSection(const ReportTool& tool);
void PrintLabourSection(const ReportTool& tool);
void PrintGroupTotals(const ReportTool& tool);
void PrintIncidentsSection(const ReportTool& tool);
void PrintInterventionCostSection(const ReportTool& tool);
void PrintProductivitySection(const ReportTool& tool);
void PrintTurnoverSection(const ReportTool& tool);
void PrintInsuranceSection(const ReportTool& tool);
void PrintSummarySection(const ReportTool& tool);

}  // namespace analysis
