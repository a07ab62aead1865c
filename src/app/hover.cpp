// Everything that reacts to the mouse merely passing over it: hovered looks, the help pop-up of
// the help icons, and the record lists that follow the cursor.
#include "app/hover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/tab_rows.h"
#include "shared/fonts.h"
#include "shared/gadget_colouring.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/start_pages.h"
#include "ui/ui.h"

namespace app {

int HelpPopupShown = 0;

namespace {

// The gadget under the cursor at the last mouse move and the one before it.
int HoveredGadget = 0, PreviousHoveredGadget = 0;
// The field whose help F1 opened, while the pop-up shows it (0 when none), and the description a
// screen reader had of that field before its help became it.
int HelpField = 0;
std::string HelpFieldDescription;

constexpr ui::Colour kBlack{0};
constexpr ui::Colour kWhite = shared::Rgb(255, 255, 255);
constexpr ui::Colour kTileHoverBack = shared::Rgb(200, 150, 0);
constexpr ui::Colour kTileHoverText = shared::Rgb(0, 0, 255);
constexpr ui::Colour kCloseHoverBack = shared::Rgb(220, 20, 20);
constexpr int kHelpWaitPasses = 500;

bool Exists(int gadget) {
  return gadget > 0 && ui::ui_gadget_exists(gadget);
}

int IndexIn(const int* table, int first, int last, int gadget) {
  for (int i = first; i <= last; ++i)
    if (table[i] == gadget) return i;
  return 0;
}

// A help icon is a picture whose help text has been registered; only registered icons are ever
// shown, so no other picture can be under the cursor as one.
bool IsHelpIcon(int gadget) {
  return Exists(gadget) && ui::ui_gadget_type_code(gadget) == ui::kTypePicture &&
         shared::HelpEntryOf(gadget) != nullptr;
}

// The help icon that explains a field: one shown in the field's own row, the nearest one left of
// the field where the row has several (a row's columns may each have their own), else the first.
// The field may stand in a box of its own inside the row.
int HelpIconOfRow(int field) {
  constexpr int kRowLevels = 3;
  int child = field;
  for (int level = 0; level < kRowLevels; ++level) {
    int row = ui::ui_gadget_parent(child);
    if (row <= 0) return 0;
    int childX = ui::ui_gadget_x(child);
    int best = 0, bestX = 0, first = 0;
    for (int i = 0; i < shared::HelpTextCount; ++i) {
      int icon = std::atoi(shared::HelpTextTable[i].icon.c_str());
      if (ui::ui_gadget_parent(icon) != row || !ui::ui_gadget_visible(icon)) continue;
      if (!first) first = icon;
      int x = ui::ui_gadget_x(icon);
      if (x <= childX && (!best || x > bestX)) {
        best = icon;
        bestX = x;
      }
    }
    if (first) return best ? best : first;
    child = row;
  }
  return 0;
}

// ---- Looks by role ----------------------------------------------------------------------------

bool TabLook(int gadget, bool hovered) {
  if (int i = IndexIn(shared::MainTabs.gadgets, 1, 4, gadget)) {
    hovered ? HighlightMainTab(i) : RestoreMainTab(i);
  } else if (int i = IndexIn(shared::MiddleTabs.gadgets, 1, 9, gadget)) {
    hovered ? HighlightMiddleTab(i) : RestoreMiddleTab(i);
  } else if (int i = IndexIn(shared::StepTabs.gadgets, 1, 9, gadget)) {
    hovered ? HighlightStepTab(i) : RestoreStepTab(i);
  } else {
    return false;
  }
  return true;
}

void TileColours(int gadget, bool hovered) {
  if (hovered) {
    ui::ui_set_gadget_color(gadget, ui::kColourText, kTileHoverText);
    ui::ui_set_gadget_color(gadget, ui::kColourBack, kTileHoverBack);
  } else {
    ui::ui_set_gadget_color(gadget, ui::kColourText, kBlack);
    ui::ui_set_gadget_color(gadget, ui::kColourBack, shared::CalculatedColour);
  }
}

// The image buttons of the step bars of the incident and before-and-after tools.
bool StepBarLook(int gadget, bool hovered) {
  struct Images {
    int button, hover, normal;
  };
  const Images images[] = {
      {shared::StepButtonNext, shared::ImageNextStepHover, shared::ImageNextStep},
      {shared::StepButtonPrevious, shared::ImagePreviousStepHover, shared::ImagePreviousStep},
      {shared::StepButtonDelete, shared::ImageDeleteHover, shared::ImageDelete},
      {shared::StepButtonSaveCurrent, shared::ImageSaveCurrentHover, shared::ImageSaveCurrent},
      {shared::StepButtonSaveAsNew, shared::ImageSaveAsNewHover, shared::ImageSaveAsNew},
      {shared::StepButtonPrint, shared::ImagePrintHover, shared::ImagePrint},
  };
  for (const Images& entry : images) {
    for (int kind : {shared::RecordKindIncident, shared::RecordKindBeforeAfter}) {
      if (gadget == shared::ToolStates[kind].stepBarButtons[entry.button]) {
        ui::ui_set_gadget_image(gadget, hovered ? entry.hover : entry.normal);
        return true;
      }
    }
  }
  return false;
}

bool IsTile(int gadget) {
  for (shared::Tool tool : shared::AllTools)
    if (IndexIn(shared::ToolStates[shared::KindOf(tool)].homeTiles, 1, 3, gadget)) return true;
  return IndexIn(shared::AboutMenuTiles, 1, 3, gadget) ||
         IndexIn(shared::AnalysisOptionTiles, 1, 2, gadget);
}

bool IsCloseLabel(int gadget) {
  for (int kind : {shared::RecordKindIncident, shared::RecordKindBeforeAfter})
    if (gadget == shared::ToolStates[kind].recordPopups[shared::PopupPastClose] ||
        gadget == shared::ToolStates[kind].recordPopups[shared::PopupExampleClose])
      return true;
  return false;
}

bool IsGuideLink(int gadget) {
  for (const shared::GuideLink& link : shared::GuideLinks)
    if (link.gadget == gadget) return true;
  return false;
}

bool IsFinishButton(int gadget) {
  for (int kind : {shared::RecordKindIncident, shared::RecordKindBeforeAfter})
    if (IndexIn(shared::ToolStates[kind].finishButtons, 1, 3, gadget)) return true;
  return false;
}

void ApplyLook(int gadget, bool hovered) {
  if (gadget <= 0 || TabLook(gadget, hovered)) return;
  if (IndexIn(shared::HomeSectionTiles, 1, 3, gadget)) {
    TileColours(gadget, hovered);
  } else if (StepBarLook(gadget, hovered)) {
  } else if (IsTile(gadget)) {
    // A review tile whose pop-up is open keeps its chosen look under the mouse.
    if (ui::ui_gadget_color(gadget, ui::kColourBack) != shared::DarkBlueColour)
      TileColours(gadget, hovered);
  } else if (gadget == shared::AnalysisOptionTiles[3]) {
    ui::ui_set_gadget_image(gadget, shared::AnalysisOptionImages[hovered ? 1 : 0]);
  } else if (IsCloseLabel(gadget)) {
    if (hovered)
      shared::StyleGadget(gadget, ui::BackColour{kCloseHoverBack}, ui::TextColour{kWhite},
                          shared::FontArial9Bold);
    else
      shared::StyleGadget(gadget, ui::BackColour{shared::CalculatedColour}, ui::TextColour{kBlack},
                          shared::FontArial9Bold);
  } else if (IsGuideLink(gadget)) {
    if (hovered)
      shared::StyleGadget(gadget, ui::BackColour{shared::RowColourA}, ui::TextColour{kBlack},
                          shared::FontArial14Underlined);
    else
      shared::StyleGadget(gadget, ui::BackColour{shared::RowColourA},
                          ui::TextColour{shared::LinkBlueColour}, shared::FontArial14);
  } else if (IsFinishButton(gadget)) {
    shared::ColourGadget(
        gadget, ui::TextColour{kBlack},
        ui::BackColour{hovered ? shared::AccentOrangeColour : shared::ResultColour});
  } else if (gadget == shared::UnderstandingReturnButton) {
    ui::ui_set_gadget_image(gadget, hovered ? shared::ImageReturnHover : shared::ImageReturn);
  } else {
    shared::ApplyHoverState(gadget, hovered ? 1 : 0);
  }
}

// ---- The help pop-up --------------------------------------------------------------------------

// Polls the cursor for about half a second; false when it left the icon meanwhile.
bool WaitOnIcon(int icon) {
  int64_t start = ui::ui_elapsed_ms();
  for (int pass = 1; pass <= kHelpWaitPasses; ++pass) {
    if (HelpPopupShown == 1) return true;
    if (GetGadgetUnderCursor() != icon) return false;
    if (ui::ui_elapsed_ms() - start < pass) ui::ui_hold(1);
  }
  return true;
}

ui::Colour PopupBackground(int row) {
  ui::Colour colour = ui::ui_gadget_color(row, ui::kColourBack);
  for (ui::Colour plain : {shared::HeadingColour, shared::ResultColour, shared::SummaryBlueColour,
                           shared::DarkBlueColour, shared::NavyColour, kWhite})
    if (colour == plain) return shared::RowColourA;
  return colour == ui::kDefaultColour ? shared::RowColourA : colour;
}

// Where a pop-up may lie: the part of the program window that the screen shows. A window that
// is smaller than at start-up shows only part of the page, and the page's left edge may be
// scrolled out of it.
ui::Rect VisibleArea() {
  ui::Rect area = ui::ui_window_visible_rect(shared::MainWindow);
  if (area.width > 0 && area.height > 0) return area;
  return ui::ui_gadget_screen_rect(shared::ContentContainer);
}

// The designed width unless the visible window is narrower, when the text wraps to less;
// returns the pop-up's width.
int FitPopupWidth(const ui::Rect& area) {
  int designed = shared::RoundPixels(599 * shared::LayoutScaleX);
  int narrower = designed > area.width ? designed - area.width : 0;
  ui::ui_set_gadget_bounds(shared::HelpPopupText, ui::kKeep, ui::kKeep,
                           std::max(1, shared::ScaleX(570) - narrower), ui::kKeep);
  ui::ui_set_gadget_bounds(shared::HelpPopupPanel, ui::kKeep, ui::kKeep,
                           shared::RoundPixels(599 * shared::LayoutScaleX + 1) - narrower,
                           ui::kKeep);
  return designed - narrower;
}

struct PopupPlace {
  int top = 0;
  bool above = false;
};

// Below the row, or above it where the text does not fit below; a text that fits on neither
// side goes where there is more room, kept inside the visible window.
PopupPlace PlaceVertically(const ui::Rect& row, const ui::Rect& page, const ui::Rect& area,
                           double h) {
  int areaBottom = area.y + area.height;
  int bottom = std::min(page.y + page.height, areaBottom);
  int below = row.y + row.height - 1;
  if (below + h + 30 <= bottom) return {below, false};
  int above = shared::RoundPixels(row.y - h - 29);
  if (above >= area.y) return {above, true};
  bool roomierAbove = row.y - area.y > bottom - (row.y + row.height);
  int top = std::min(roomierAbove ? above : below, areaBottom - shared::RoundPixels(h + 30));
  return {std::max(area.y, top), roomierAbove};
}

void ShowHelpPopup(int icon, const std::string& text) {
  ui::Rect area = VisibleArea();
  int width = FitPopupWidth(area);
  if (shared::IsRtf(text))
    ui::ui_editor_load_rtf(shared::HelpPopupText, text);
  else
    ui::ui_set_gadget_text(shared::HelpPopupText, text);
  // The designed line height is a Windows line; a help text set in a fixed point size (the RTF
  // ones) takes more at small scales, and its last lines must not fall outside the pop-up.
  double h = std::max(ui::ui_editor_line_count(shared::HelpPopupText) * 22 * shared::LayoutScaleY,
                      double(ui::ui_editor_content_height(shared::HelpPopupText)));
  int row = ui::ui_gadget_parent(icon);
  ui::Colour back = PopupBackground(row);
  ui::ui_set_gadget_color(shared::HelpPopupPanel, ui::kColourBack, back);
  ui::ui_set_gadget_color(shared::HelpPopupText, ui::kColourBack, back);
  ui::Rect page = ui::ui_gadget_screen_rect(shared::ContentContainer);
  PopupPlace place = PlaceVertically(ui::ui_gadget_screen_rect(row), page, area, h);
  int x = std::max(area.x, std::min(page.x, area.x + area.width - width));
  ui::ui_set_window_bounds(shared::HelpPopupWindow, x, place.top, width,
                           shared::RoundPixels(h + 30));
  ui::ui_set_gadget_bounds(shared::HelpPopupPanel, -1, place.above ? 0 : -1, ui::kKeep,
                           shared::RoundPixels(h + 31));
  // A screen reader that comes to the pop-up hears whose help it is.
  ui::ui_set_gadget_accessible(shared::HelpPopupText,
                               ui::ui_gadget_accessible_text(icon, ui::kAccessibleName), "", 0);
  ui::ui_set_window_hidden(shared::HelpPopupWindow, 0);
  ui::ui_set_gadget_font(shared::HelpPopupText, shared::FontArial11);
  HelpPopupShown = 1;
}

// Closing the help of a field gives the field its own description back, and the keyboard too
// where the pop-up took it.
void HideHelpPopup() {
  ui::ui_set_window_hidden(shared::HelpPopupWindow, 1);
  HelpPopupShown = 0;
  int field = HelpField;
  HelpField = 0;
  if (field == 0 || !Exists(field)) return;
  ui::ui_set_gadget_description(field, HelpFieldDescription);
  int focused = ui::ui_focused_gadget();
  if (focused <= 0 || !ui::ui_window_is_foreground(shared::MainWindow)) ui::ui_set_focus(field);
}

// ---- Record lists follow the cursor -----------------------------------------------------------

bool IsRecordList(int gadget) {
  for (shared::Tool tool : shared::AllTools) {
    const shared::ToolState& state = shared::ToolStates[shared::KindOf(tool)];
    if (gadget == state.savedRecordList || gadget == state.exampleList) return true;
  }
  return false;
}

void FollowCursor(int list) {
  if (shared::ListRowHeight <= 0) return;
  int x = 0, y = 0;
  ui::ui_cursor_position(&x, &y);
  ui::Rect rect = ui::ui_gadget_screen_rect(list);
  int offset = y - rect.y - 2;
  if (offset < 0) return;
  int row = offset / shared::ListRowHeight + ui::ui_report_top_row(list);
  if (row >= ui::ui_item_count(list)) return;
  if (ui::ui_focused_gadget() != list) ui::ui_set_focus(list);
  if (ui::ui_item_state(list, row) != 1) ui::ui_set_gadget_state(list, row);
}

}  // namespace

int GetGadgetUnderCursor() {
  int gadget = ui::ui_gadget_under_cursor();
  return gadget < 0 ? 0 : gadget;
}

void TrackHover() {
  HoveredGadget = GetGadgetUnderCursor();
  if (HoveredGadget == 0) return;
  if (HoveredGadget != PreviousHoveredGadget) {
    ApplyLook(HoveredGadget, true);
    if (!ui::ui_gadget_exists(PreviousHoveredGadget)) {
      PreviousHoveredGadget = HoveredGadget;
      return;
    }
    ApplyLook(PreviousHoveredGadget, false);
    if (IsHelpIcon(HoveredGadget) && WaitOnIcon(HoveredGadget))
      ShowHelpPopup(HoveredGadget, shared::HelpEntryOf(HoveredGadget)->text);
    PreviousHoveredGadget = HoveredGadget;
  }
  if (HelpPopupShown == 1 && Exists(HoveredGadget) && !IsHelpIcon(HoveredGadget)) HideHelpPopup();
  if (IsRecordList(HoveredGadget)) FollowCursor(HoveredGadget);
}

void CloseHelpPopupOnKey(int virtualKey) {
  bool closes =
      virtualKey == ui::kVkEscape || virtualKey == ui::kVkTab || virtualKey == ui::kVkReturn;
  if (closes && HelpPopupShown == 1) HideHelpPopup();
}

bool ShowHelpOfIcon(int icon) {
  if (!IsHelpIcon(icon) || !ui::ui_gadget_visible(icon)) return false;
  ShowHelpPopup(icon, shared::HelpEntryOf(icon)->text);
  return true;
}

// The field keeps the focus while its help shows: a screen reader hears the help as the field's
// description, told as it changes, which is what a help icon gives when Tab reaches it.
void ShowHelpOfFocus() {
  int focused = ui::ui_focused_gadget();
  if (focused <= 0 || ShowHelpOfIcon(focused)) return;
  int icon = HelpIconOfRow(focused);
  if (!icon) return;
  const std::string& text = shared::HelpEntryOf(icon)->text;
  if (HelpField != focused) {
    if (HelpField != 0) HideHelpPopup();
    HelpFieldDescription = ui::ui_gadget_accessible_text(focused, ui::kAccessibleDescription);
  }
  ShowHelpPopup(icon, text);
  HelpField = focused;
  ui::ui_set_gadget_description(focused, shared::SpokenHelpText(text));
}

void ResetHoverTables() {
  shared::ResetHoverRegistry();
  HoveredGadget = PreviousHoveredGadget = HelpPopupShown = HelpField = 0;
  HelpFieldDescription.clear();
}

}  // namespace app
