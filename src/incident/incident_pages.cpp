// The incident tool's screen: the eight step pages built from the row tables, the step bar at
// the bottom, the notice label and the lists of names that earlier incidents used.
#include <cmath>

#include "incident/incident.h"
#include "incident/incident_tables.h"
#include "records/record_store.h"
#include "shared/field_behaviours.h"
#include "shared/fonts.h"
#include "shared/gadget_colouring.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/step_bar.h"
#include "ui/ui.h"

namespace incident {

namespace {

using shared::ScaleX;
using shared::ScaleY;

constexpr ui::Colour kWhite = shared::Rgb(255, 255, 255);
constexpr ui::Colour kNumberFieldGrey = shared::Rgb(150, 150, 150);
constexpr int kRowsInPlace = -1;  // y argument: continue at IncidentRowCursor

// Height of the strip kept free for the step bar. The pages and the scroll areas of Steps 6 and 8
// subtract it, so a change here resizes them together.
int BarHeight() {
  return ScaleY(52);
}

// Read from the screen gadget, so this and ScreenHeight work only after BuildIncidentPages has
// created the screen.
int ScreenWidth() {
  return ui::ui_gadget_width(shared::ToolStates[shared::RecordKindIncident].screen);
}
int ScreenHeight() {
  return ui::ui_gadget_height(shared::ToolStates[shared::RecordKindIncident].screen);
}

// Pages count from 0, so Step 1 is page 0. The container is left open as parent and the step's
// builder must pop it after adding the rows.
int MakePage(int page, int width) {
  int container = ui::ui_create_container_apart(-1, 0, 0, width, ScreenHeight() - BarHeight(), 0);
  ui::ui_set_gadget_color(container, ui::kColourBack, shared::RowColourA);
  shared::ToolStates[shared::RecordKindIncident].stepPages[page] = container;
  return container;
}

// The dark heading band of Steps 1 and 8; returns its bottom edge.
int HeadingBand(int width, const std::string& text) {
  int band = ui::ui_create_container(-1, 0, 0, width, ScaleY(35), ui::kContainerBorder);
  int label = ui::ui_create_label(-1, 0, 0, width, ScaleY(35), text, ui::kLabelCentreImage);
  shared::StyleGadget(label, ui::BackColour{shared::HeadingColour}, ui::TextColour{kWhite},
                      shared::FontArial14);
  ui::ui_pop_parent();
  return shared::GetGadgetBottomEdge(band);
}

// Also stays open as parent, so a step that uses it pops twice: first the scroll area, then the
// page. Content scrolls where the inner size exceeds the outer one.
int ScrollArea(int y, int width, int height, int innerWidth, int innerHeight,
               const std::string& name) {
  int area = ui::ui_create_scroll_area(-1, 0, y, width, height, innerWidth, innerHeight, 30,
                                       ui::kContainerBorder);
  ui::ui_set_gadget_accessible(area, name, "", 0);
  ui::ui_set_gadget_color(area, ui::kColourBack, shared::RowColourA);
  return area;
}

void AddRow(int page, const IncidentRow& row, int y, int yOffset) {
  AddIncidentRow(row.kind, page, row.row, row.label, row.colour, y, yOffset, row.spoken);
  // A helpX of -1 marks a row without help text.
  if (row.helpX != -1) shared::RegisterHelpText(row.help, row.helpX, -1);
}

// Rows of a page from `first` on: the first at (y, yOffset), the rest next to the row above.
void AddRows(int page, size_t first, int y, int yOffset) {
  const std::vector<IncidentRow>& rows = IncidentPageRows[page];
  for (size_t i = first; i < rows.size(); ++i) {
    bool lead = i == first;
    // Only the lead row takes the caller's position. The others pass kRowsInPlace, so they follow
    // wherever the previous row left IncidentRowCursor.
    AddRow(page, rows[i], lead ? y : kRowsInPlace, lead ? yOffset : -1);
  }
}

void BuildStep1() {
  int width = ScreenWidth();
  int page = MakePage(0, width);
  int band = HeadingBand(width, "  STEP 1: INCIDENT DESCRIPTION");
  int height = ui::ui_gadget_height(page);
  // The inner height is 5 units less than the outer: for a page 600 high at scale 1, 560 inside
  // 565, so the rows do not scroll vertically.
  ScrollArea(band, width + 13, height - ScaleY(35), width,
             RoundPixels(height - 40 * shared::LayoutScaleY), "Step 1: Incident description");
  IncidentGadgets[0][0][0] = ui::ui_create_label(-1, 0, 0, 0, 0, "", 0);
  const std::vector<IncidentRow>& rows = IncidentPageRows[0];
  for (const IncidentRow& row : rows) {
    AddRow(0, row, kRowsInPlace, -1);
    // The restyling has to wait until AddRow has created the row's gadgets.
    if (row.row == 2)
      shared::StyleGadget(IncidentGadgets[0][2][2], ui::BackColour{kNumberFieldGrey},
                          ui::TextColour{shared::DarkBlueColour}, shared::FontArial10Bold);
  }
  ui::ui_pop_parent();  // scroll area
  ui::ui_pop_parent();  // page
}

void BuildPlainStep(int page) {
  MakePage(page, ScreenWidth() - 5);
  AddRows(page, 0, 0, 0);
  ui::ui_pop_parent();
}

// The first table row is added before the scroll area opens, so it stays in view while the rest
// scroll. AddRows then starts from index 1 with y 0, which now counts from the top of the scroll
// area.
void BuildStep6() {
  int width = ScreenWidth();
  MakePage(5, width - 5);
  AddRow(5, IncidentPageRows[5][0], 0, 0);
  ui::ui_set_gadget_font(IncidentGadgets[5][1][1], shared::FontArial11Bold);
  // The height leaves out the step bar and 37 units for the fixed row. With a screen of 700 at
  // scale 1 that is 700 - 52 - 37 = 611, against 870 inside, so this step scrolls.
  ScrollArea(ScaleY(35), width - 4,
             RoundPixels(ScreenHeight() - BarHeight() - 37 * shared::LayoutScaleY), width - 25,
             ScaleY(870), "Step 6: Absence, modified work and disability management costs");
  AddRows(5, 1, 0, -1);
  ui::ui_pop_parent();
  ui::ui_pop_parent();
}

void BuildStep8() {
  int width = ScreenWidth();
  int page = MakePage(7, width);
  int band = HeadingBand(width, " STEP 8: SUMMARY REPORT");
  ScrollArea(band, width - 4, ScreenHeight() - BarHeight() - ScaleY(35) - 2, width - 21,
             ScaleY(600), "Step 8: Summary report");
  // Has no size and so is not seen, but puts a named, read-only element ahead of the report's rows
  // for assistive technology.
  int top = ui::ui_create_edit_field(-1, 0, 0, 0, 0, "", ui::kEditReadOnly);
  ui::ui_set_gadget_accessible(top, "Summary report", "", 0);
  AddRows(7, 0, 0, -1);
  ui::ui_pop_parent();
  ui::ui_pop_parent();
  (void)page;
}

// Names used by earlier incidents, one item per distinct text, ordered without regard to case.
void FillNameList(int list, const char* column) {
  ui::ui_add_items(list, records::StoredIncidentNames(column), {});
}

// Created empty, hidden and above the visible area at y -200; only its size is scaled, so whoever
// shows it must also place it and set its text.
void BuildNoticeLabel() {
  shared::ToolStates[shared::RecordKindIncident].noticeLabel =
      ui::ui_create_label(-1, 300, -200, ScaleX(200), ScaleY(50), "",
                          ui::kLabelCentre | ui::kLabelCentreImage | ui::kLabelBorder);
  shared::StyleGadget(shared::ToolStates[shared::RecordKindIncident].noticeLabel,
                      ui::BackColour{shared::DarkBlueColour},
                      ui::TextColour{shared::AccentOrangeColour}, shared::FontArial12Bold);
  ui::ui_set_gadget_hidden(shared::ToolStates[shared::RecordKindIncident].noticeLabel, 1);
}

}  // namespace

// Builds everything while the screen is hidden and shows it once settled. The screen starts 3
// pixels left of the content area and is 3 wider, so the right edges still meet: for a width of
// 1000 it runs from -3 to 1000.
void BuildIncidentPages() {
  int content = shared::ContentContainer;
  shared::ToolStates[shared::RecordKindIncident].screen = ui::ui_create_container_apart(
      -1, -3, 0, ui::ui_gadget_width(content) + 3, ui::ui_gadget_height(content), 0);
  ui::ui_set_gadget_hidden(shared::ToolStates[shared::RecordKindIncident].screen, 1);
  // Listed one by one because the numbers skip 46 and cannot be counted up from 40.
  const int images[7] = {40, 41, 42, 43, 44, 45, 47};
  for (int i = 0; i < 7; ++i) shared::HelpIconImages[i] = images[i];
  BuildIncidentHomePage();
  BuildStep1();
  // Pages 1 to 4 are Steps 2 to 5. Steps 1, 6 and 8 have builders of their own because they need
  // scroll areas.
  for (int page = 1; page <= 4; ++page) BuildPlainStep(page);
  BuildStep6();
  BuildPlainStep(6);
  BuildStep8();
  // Fills lists that BuildStep1 created, so it cannot run before that step.
  FillNameList(IncidentGadgets[0][14][2], "departmentfield");
  FillNameList(IncidentGadgets[0][12][2], "occupationfield");
  BuildNoticeLabel();
  shared::BuildStepBar(shared::RecordKindIncident,
                       shared::ToolStates[shared::RecordKindIncident].screen,
                       {"PRINT DETAILED REPORT", "DELETE INCIDENT",
                        "Save and enter another incident", "Delete incident"});
  // Hides all eight steps but not the start panel, which is therefore what appears when the screen
  // is shown.
  for (int page = 0; page <= 7; ++page)
    ui::ui_set_gadget_hidden(shared::ToolStates[shared::RecordKindIncident].stepPages[page], 1);
  ui::ui_settle_container(shared::ToolStates[shared::RecordKindIncident].screen);
  ui::ui_set_gadget_hidden(shared::ToolStates[shared::RecordKindIncident].screen, 0);
  ui::ui_pop_parent();
  // Runs last, when the gadgets of all steps exist for the new record to use.
  records::StartNewIncidentRecord();
}

}  // namespace incident
