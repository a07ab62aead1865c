// What the kinds of the analysis row builders share: the row being built and the small gadget
// helpers that place everything in design units relative to the row container.
#pragma once

#include <string>

#include "analysis/pages/analysis_rows.h"
#include "shared/fonts.h"
#include "shared/globals.h"

namespace analysis::rows {

// The row being built; the frame fills it before the kind runs.
struct RowBuild {
  shared::Tool tool = shared::Tool::BeforeAfter;
  int kind = 0, page = 0, row = 0;
  std::string label, prefix, suffix;
  ui::Colour colour{0};  // the row colour after the alternation
  int required = -1;
  int yOffset = -1;
  int container = 0;     // the row container, 0 until the kind opens it
  std::string question;  // the row label as a screen reader says it
  int labelGadget = 0;   // the row label, 0 until the kind makes it
};
extern RowBuild Row;

constexpr ui::Colour kBlack{0};
constexpr ui::Colour kWhite = shared::Rgb(255, 255, 255);
constexpr ui::Colour kRed = shared::Rgb(255, 0, 0);
constexpr ui::Font kFontMark = shared::FontArial24;  // the required mark
constexpr ui::Font kFontCaption = shared::FontArial14;
constexpr ui::Font kFontValue = shared::FontArial10Bold;
constexpr ui::Font kFontResultCaption = shared::FontArial10;
constexpr ui::Font kFontRequired = shared::FontArial8Bold;
constexpr int kMidLeft = 512;  // one line, vertically centred

// The value of the tool on screen: before and after, concurrent groups, potential intervention.
template <class T>
T PerTool(T beforeAfter, T concurrentGroups, T potentialIntervention) {
  if (Row.tool == shared::Tool::ConcurrentGroups) return concurrentGroups;
  if (Row.tool == shared::Tool::PotentialIntervention) return potentialIntervention;
  return beforeAfter;
}

// Records a gadget at (page, row, column, part) of the tool's table; rows outside it are ignored.
void RecordAt(int row, int column, int part, int gadget);
void Record(int column, int part, int gadget);  // in the row being built

// Gadgets at design positions (scaled and rounded one by one).
int PlainLabel(double x, double y, double w, double h, const std::string& text, int flags);
int StyledLabel(double x, double y, double w, double h, const std::string& text, int flags,
                ui::BackColour back, ui::TextColour textColour, ui::Font font);
int BackLabel(double x, double y, double w, double h, const std::string& text, int flags,
              ui::Colour back);  // only the background is set
int Field(double x, double y, double w, double h, const std::string& text, int flags);
int NumericField(double x, double y, double w, double h, int flags);  // right-aligned, numeric

// Opens the row container at the row cursor (current parent until the frame closes it).
void OpenRow(double height, bool border, ui::Colour back, int extraWidthPx = 0);
// The row label, styled black on the row colour in the row-label font, recorded at (1,0).
int RowLabel(double x, double y, double w, double h, int flags);

// What a screen reader calls a field or a computed value of the row: the row's question, then
// the caption of its column (PerTool's two column captions for column 1 or 2; none for 0) and
// the unit the row counts in; the row label is tied to it.
int Named(int gadget, int column, const std::string& unit = "");
// The same with a caption of the kind's own in place of the column's.
int NamedAs(int gadget, const std::string& caption, const std::string& unit = "");
std::string ColumnCaption(int column);
// "$" and "/hour" as words: "in dollars per hour".
std::string UnitWords(const std::string& prefix, const std::string& suffix);

// The value cell of a number: field, then suffix, prefix and required mark in the kind's order.
enum CellOrder { kSuffixPrefixMark, kSuffixMarkPrefix, kSuffixPrefix };
struct ValueCell {
  double x = 600, width = 70;
  double fieldY = 15, suffixY = 18, prefixY = 18, markY = 10;
  double suffixWidth = 40;
  CellOrder order = kSuffixPrefixMark;
  int fieldFlags = 0;             // added to right-aligned
  const char* caption = nullptr;  // what the column is called; nullptr: the tool's caption
};
int StandardValueCell(int column, const ValueCell& cell);

// The kinds, by group; each returns false for a kind it does not make.
bool BuildEntryKind();
bool BuildCriteriaKind();
bool BuildInsuranceKind();
bool BuildResultKind();

}  // namespace analysis::rows
