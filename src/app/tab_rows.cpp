#include "app/tab_rows.h"

#include <algorithm>
#include <string>

#include "shared/globals.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace app {

namespace {

constexpr ui::Colour kWhite = shared::Rgb(255, 255, 255);
constexpr ui::Colour kBlack{0};
constexpr ui::Colour kMainNormal = shared::Rgb(230, 230, 230);
constexpr ui::Colour kTabOrange = shared::Rgb(248, 154, 49);
constexpr ui::Colour kMainHoverText = shared::Rgb(0, 0, 255);
constexpr ui::Colour kRowHoverText = shared::Rgb(0, 0, 240);

enum Look { kNormal, kSelected, kHovered };

const char* const kMainCaptions[5] = {"", "DO ANALYSIS", "INCIDENT CALCULATOR", "ABOUT", "HOME"};

// Middle-row captions by section; index 0 unused, 1 is the rightmost tab.
const char* const kMiddleCaptions[4][10] = {
    {},
    {"", "Evaluate Potential", "Concurrent Groups", "Before & After", "Intro"},
    {"", "8 Summary", "7 Global", "6 Disability", "5 Replacement", "4 Damage", "3 Investigation",
     "2 Immediate Costs", "1 Incident Description", "Start"},
    {"", "Glossary", "Examples", "Understanding", "Intro"},
};

const char* const kStepCaptions[10] = {"",
                                       "8 Summary",
                                       "7 Insurance",
                                       "6 Turnover",
                                       "5 Productivity",
                                       "4 Intervention",
                                       "3 Incidents",
                                       "2 Labour",
                                       "1 Intervention Description",
                                       "Start"};

// How much wider than its caption a tab is made: the main tabs "ABOUT" and "HOME" are 40 design
// units wider than the other two.
int MainTabMargin(int index) {
  return shared::ScaleX(20) + (index >= 3 ? shared::ScaleX(40) : 0);
}
int RowTabMargin() {
  return shared::ScaleX(20);
}

int MeasureCaption(int image, ui::Font font, const std::string& caption) {
  if (caption.empty() || !ui::draw_begin(ui::img_drawing_target(image))) return 0;
  ui::draw_select_font(ui::font_handle(font));
  int width = ui::draw_measure_text_width(caption);
  ui::draw_end();
  return width;
}

// Draws a caption centred in its tab, where the tab's shape already stands in the colour behind
// it. Drawing between draw_begin and draw_end.
void DrawCaption(const std::string& caption, ui::Font font, ui::Colour text, int margin,
                 int yOffset, int height) {
  if (caption.empty()) return;
  ui::draw_select_font(ui::font_handle(font));
  ui::draw_set_transparent(1);
  ui::draw_set_front_color(text);
  ui::draw_text(margin / 2, (height - ui::draw_measure_text_height(caption)) / 2 + yOffset,
                caption);
}

// A tab's image is drawn whole from its look, never over an earlier look, so that the ink a
// caption's letters leave beyond their cell cannot build up from look to look: the main tab's
// rounded shape on white, and its caption.
void DrawMainTab(int index, Look look) {
  int image = shared::MainTabs.images[index];
  if (!ui::draw_begin(ui::img_drawing_target(image))) return;
  ui::Colour shape = look == kSelected ? kTabOrange : kMainNormal;
  int width = ui::img_width(image), height = ui::img_height(image);
  ui::draw_rect_colored(0, 0, width, height, kWhite);
  ui::draw_rect_colored(2, 20, width - 4, height - 20, shape);
  ui::draw_set_front_color(shape);
  ui::draw_disc(7, 20, 5, 1);
  ui::draw_disc(width - 7, 20, 5, 1);
  ui::draw_rect_colored(7, 15, width - 14, 15, shape);
  DrawCaption(shared::MainTabs.captions[index], shared::TitleFont,
              look == kHovered ? kMainHoverText : kBlack, MainTabMargin(index), 10, height);
  ui::draw_end();
}

// A middle or step tab: orange, a black bar at its left edge parting it from the tab before, and
// its caption.
void DrawRowTab(const shared::TabRow& row, int index, Look look) {
  if (index < 1 || index > 9) return;
  int image = row.images[index];
  if (!ui::draw_begin(ui::img_drawing_target(image))) return;
  int width = ui::img_width(image), height = ui::img_height(image);
  ui::draw_rect_colored(0, 0, width, height, kTabOrange);
  ui::draw_rect_colored(0, shared::ScaleY(7), 1, shared::ScaleY(16), kBlack);
  ui::Colour text = look == kSelected ? kWhite : look == kHovered ? kRowHoverText : kBlack;
  DrawCaption(row.captions[index], shared::TabFont, text, RowTabMargin(), 0, height);
  ui::draw_end();
}

// The tab's image takes a new size; what it showed is of no use, as the tab is drawn anew.
void SizeImage(int image, int width, int height) {
  if (ui::img_width(image) != width || ui::img_height(image) != height)
    ui::img_create_blank(image, width, height);
}

// A tab's picture takes the size of its image, so the clickable area is the tab itself.
void ShowImage(const shared::TabRow& row, int index) {
  int image = row.images[index];
  ui::ui_set_gadget_bounds(row.gadgets[index], ui::kKeep, ui::kKeep, ui::img_width(image),
                           ui::img_height(image));
  ui::ui_set_gadget_image(row.gadgets[index], image);
}

// The widths of a row's captions, measured together while one tab's image stands for them all:
// the row's images share one resolution.
void MeasureRowCaptions(const shared::TabRow& row, int widths[10]) {
  for (int i = 1; i <= 9; ++i) widths[i] = 0;
  if (!ui::draw_begin(ui::img_drawing_target(row.images[1]))) return;
  ui::draw_select_font(ui::font_handle(shared::TabFont));
  for (int i = 1; i <= 9; ++i)
    if (!row.captions[i].empty()) widths[i] = ui::draw_measure_text_width(row.captions[i]);
  ui::draw_end();
}

// Lays out a middle or step row from the right edge of the canvas and draws each tab that shows
// once, the selected one as selected; a tab without a caption stays hidden and undrawn until it
// has one.
void LayoutRow(shared::TabRow& row, int y, int selected) {
  int widths[10];
  MeasureRowCaptions(row, widths);
  int x = ui::ui_gadget_width(shared::CanvasContainer);
  for (int i = 1; i <= 9; ++i) {
    int image = row.images[i];
    const std::string& caption = row.captions[i];
    int width = widths[i] + RowTabMargin();
    x -= width;
    SizeImage(image, width, shared::ScaleY(30));
    if (!caption.empty()) {
      DrawRowTab(row, i, i == selected ? kSelected : kNormal);
      ui::ui_set_gadget_accessible(row.gadgets[i], caption, "", 0);
    }
    ui::ui_set_gadget_bounds(row.gadgets[i], x, y, ui::kKeep, ui::kKeep);
    ShowImage(row, i);
    ui::ui_set_gadget_hidden(row.gadgets[i], caption.empty() ? 1 : 0);
  }
}

// The tab to select: the remembered one, else the leftmost tab with a caption.
int ChooseTab(const shared::TabRow& row, int remembered) {
  if (remembered > 0) return remembered;
  for (int j = 9; j >= 1; --j)
    if (!row.captions[j].empty()) return j;
  return 0;
}

// The screen reader hears which tab of the row is selected.
void MarkSelected(const shared::TabRow& row, int first, int last, int selected) {
  for (int i = first; i <= last; ++i) ui::ui_set_gadget_selected(row.gadgets[i], i == selected);
}

// A tab is a picture that the keyboard reaches as a page tab. Entry 1 stands rightmost, so the
// tabs are made from the left end for Tab to go along the row as it reads.
int CreateTab(int image, int x, int y, int width, int height) {
  int tab = ui::ui_create_picture(-1, x, y, width, height, image, 0);
  ui::ui_set_gadget_activation(tab, ui::kRolePageTab);
  return tab;
}

void CreateRow(shared::TabRow& row, int y) {
  for (int i = 9; i >= 1; --i) {
    row.images[i] = ui::img_create_blank(-1, shared::ScaleX(131), shared::ScaleY(30));
    row.gadgets[i] = CreateTab(row.images[i], 0, y, shared::ScaleX(131), shared::ScaleY(30));
    ui::ui_set_gadget_hidden(row.gadgets[i], 1);
  }
}

// What selecting a tab does besides drawing it: the screen reader hears which tab is selected, and
// a middle tab brings its own step row.
void EnterStepTab(int index) {
  shared::CurrentStepRowTab = index;
  MarkSelected(shared::StepTabs, 1, 9, index);
}
void EnterMiddleTab(int index) {
  shared::CurrentSubPage = index;
  MarkSelected(shared::MiddleTabs, 1, 9, index);
  BuildStepTabs(index);
}

// The step row stands below the rule that parts it from the middle row; where the layout's
// rounding puts both on one pixel line, a pixel lower, so that its tabs never cover the rule.
int StepRowTop() {
  return std::max(shared::ScaleY(31), shared::ScaleY(30) + 1);
}

}  // namespace

void BuildMainTabs() {
  int x = ui::ui_gadget_width(shared::CanvasContainer) - shared::ScaleX(24);
  for (int i = 4; i >= 1; --i) {
    shared::MainTabs.captions[i] = kMainCaptions[i];
    shared::MainTabs.images[i] = ui::img_create_blank(-1, shared::ScaleX(131), shared::ScaleY(50));
    shared::MainTabs.gadgets[i] = CreateTab(shared::MainTabs.images[i], shared::ScaleX(10), 0,
                                            shared::ScaleX(50), shared::ScaleY(50));
    ui::ui_set_gadget_accessible(shared::MainTabs.gadgets[i], shared::MainTabs.captions[i], "", 0);
  }
  for (int i = 1; i <= 4; ++i) {
    int width = MeasureCaption(shared::MainTabs.images[i], shared::TitleFont,
                               shared::MainTabs.captions[i]) +
                MainTabMargin(i);
    x -= width;
    SizeImage(shared::MainTabs.images[i], width, shared::ScaleY(50));
    ui::ui_set_gadget_bounds(shared::MainTabs.gadgets[i], x, 0, ui::kKeep, ui::kKeep);
    DrawMainTab(i, kNormal);
    ShowImage(shared::MainTabs, i);
  }
}

void CreateTabBarTabs() {
  CreateRow(shared::MiddleTabs, 0);
  shared::StepTabSeparator =
      ui::ui_create_label(-1, 0, shared::ScaleY(30), ui::ui_gadget_width(shared::TabBar), 1, "", 0);
  ui::ui_set_gadget_color(shared::StepTabSeparator, ui::kColourBack, shared::Rgb(100, 100, 100));
  ui::ui_set_gadget_hidden(shared::StepTabSeparator, 1);
  CreateRow(shared::StepTabs, StepRowTop());
}

void SelectMainTab(int index) {
  if (index == shared::CurrentSection || index < 1 || index > 4) return;
  if (shared::CurrentSection >= 1 && shared::CurrentSection <= 4)
    DrawMainTab(shared::CurrentSection, kNormal);
  DrawMainTab(index, kSelected);
  shared::CurrentSection = index;
  MarkSelected(shared::MainTabs, 1, 4, index);
  BuildMiddleTabs(index);
}

void SelectMiddleTab(int index) {
  if (index == shared::CurrentSubPage) return;
  if (shared::CurrentSubPage > 0) DrawRowTab(shared::MiddleTabs, shared::CurrentSubPage, kNormal);
  if (index > 0) DrawRowTab(shared::MiddleTabs, index, kSelected);
  EnterMiddleTab(index);
}

void SelectStepTab(int index) {
  if (index == shared::CurrentStepRowTab) return;
  if (shared::CurrentStepRowTab > 0)
    DrawRowTab(shared::StepTabs, shared::CurrentStepRowTab, kNormal);
  if (index > 0) DrawRowTab(shared::StepTabs, index, kSelected);
  EnterStepTab(index);
}

void SelectToolTab(shared::Tool tool, int index) {
  if (shared::FrameOf(tool).stepTabs == &shared::MiddleTabs)
    SelectMiddleTab(index);
  else
    SelectStepTab(index);
}

void BuildMiddleTabs(int section) {
  shared::CurrentSubPage = -1;
  for (int i = 1; i <= 9; ++i) {
    const char* caption = section >= 1 && section <= 3 ? kMiddleCaptions[section][i] : nullptr;
    shared::MiddleTabs.captions[i] = caption ? caption : "";
  }
  int j = ChooseTab(shared::MiddleTabs, shared::LastVisitedTable[section][0][0]);
  LayoutRow(shared::MiddleTabs, 0, j);
  EnterMiddleTab(j);
}

void BuildStepTabs(int subPage) {
  shared::CurrentStepRowTab = -1;
  bool analysis = false;
  for (shared::Tool tool : shared::AnalysisTools)
    analysis = analysis || (shared::CurrentSection == shared::FrameOf(tool).section &&
                            subPage == shared::FrameOf(tool).middleTab);
  for (int i = 1; i <= 9; ++i) shared::StepTabs.captions[i] = analysis ? kStepCaptions[i] : "";
  ui::ui_set_gadget_hidden(shared::StepTabSeparator, analysis ? 0 : 1);
  int remembered =
      shared::CurrentSection >= 0 && shared::CurrentSection <= 10 && subPage >= 0 && subPage <= 10
          ? shared::LastVisitedTable[shared::CurrentSection][subPage][0]
          : 0;
  int j = ChooseTab(shared::StepTabs, remembered);
  LayoutRow(shared::StepTabs, StepRowTop(), j);
  EnterStepTab(j);
}

void HighlightMainTab(int index) {
  if (index >= 1 && index <= 4 && index != shared::CurrentSection) DrawMainTab(index, kHovered);
}
void RestoreMainTab(int index) {
  if (index >= 1 && index <= 4 && index != shared::CurrentSection) DrawMainTab(index, kNormal);
}
void HighlightMiddleTab(int index) {
  if (index != shared::CurrentSubPage) DrawRowTab(shared::MiddleTabs, index, kHovered);
}
void RestoreMiddleTab(int index) {
  if (index != shared::CurrentSubPage) DrawRowTab(shared::MiddleTabs, index, kNormal);
}
void HighlightStepTab(int index) {
  if (index != shared::CurrentStepRowTab) DrawRowTab(shared::StepTabs, index, kHovered);
}
void RestoreStepTab(int index) {
  if (index != shared::CurrentStepRowTab) DrawRowTab(shared::StepTabs, index, kNormal);
}

}  // namespace app
