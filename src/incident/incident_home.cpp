// The incident tool's start panel and the worked incidents that its example list fills in.
#include <cmath>

#include "incident/incident.h"
#include "incident/incident_cells.h"
#include "incident/incident_tables.h"
#include "records/record_store.h"
#include "shared/fonts.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "ui/ui.h"

namespace incident {

namespace {

using shared::ScaleX;
using shared::ScaleY;

constexpr ui::Colour kBlack{0};
constexpr ui::Font kInfoFont = shared::FontArial15;
constexpr ui::Font kListFont = shared::FontArial10;
const std::string CR = shared::LineBreakText;

// Here y is an unscaled design distance below the title, while top is already in pixels, so only y
// is multiplied by the scale. With LayoutScaleY 1.5 and top 52, a y of 50 gives 75 + 52 = 127.
int Tile(int top, double y, const std::string& caption) {
  return shared::TileButton(ScaleX(100), RoundPixels(y * shared::LayoutScaleY + top), ScaleX(240),
                            ScaleY(100), caption);
}

// What each tile does, written beside it (index TileNew to TileExample).
const char* const kTileTexts[4] = {"", "Enter a new incident in your database.",
                                   "Review a past incident stored in your database.",
                                   "Review an example incident."};

// The texts are placed to sit beside the tiles: both step down by 154 units, the tiles at 50, 204
// and 358 below the title and the texts at 20, 174 and 328 inside this panel. Move a tile and its
// text has to move by the same amount.
void BuildInfoPanel() {
  int panel = ui::ui_create_container(-1, ScaleX(400), ScaleY(100), ScaleX(450), ScaleY(500), 0);
  ui::ui_set_gadget_color(panel, ui::kColourBack, shared::RowColourA);
  ui::ui_set_gadget_font(panel, kInfoFont);
  shared::ToolStates[shared::RecordKindIncident].startPageInfoPanel = panel;
  const ui::Colour a = shared::RowColourA;
  shared::Label(0, ScaleY(20), ScaleX(550), ScaleY(20), kTileTexts[shared::TileNew], 0,
                ui::TextColour{kBlack}, ui::BackColour{a}, kInfoFont);
  int link =
      shared::Label(0, ScaleY(50), ScaleX(600), ScaleY(30), "Learn more", ui::kLabelNotify,
                    ui::TextColour{shared::LinkBlueColour}, ui::BackColour{a}, shared::FontArial14);
  ui::ui_set_gadget_activation(link, ui::kRoleLink);
  // The visible text says only "Learn more", so the spoken name adds what the link is about.
  ui::ui_set_gadget_accessible(link, "Learn more about entering an incident", "", 0);
  shared::AddGuideLink(link, 2.1, 2);
  shared::Label(0, ScaleY(174), ScaleX(550), ScaleY(50), kTileTexts[shared::TilePast], 0,
                ui::TextColour{kBlack}, ui::BackColour{a}, kInfoFont);
  shared::Label(0, ScaleY(328), ScaleX(550), ScaleY(50), kTileTexts[shared::TileExample], 0,
                ui::TextColour{kBlack}, ui::BackColour{a}, kInfoFont);
  // Closes the panel as parent, so that the popups built next become its siblings and not its
  // children.
  ui::ui_pop_parent();
}

// Leaves the new container open as the current parent: the caller adds its contents and must then
// call ui_pop_parent. Both popups take the same place, to the right of the tiles, and each builder
// hides its own once it is filled.
int Popup(int titleBottom) {
  int popup =
      ui::ui_create_container(-1, ScaleX(400), RoundPixels(50 * shared::LayoutScaleY + titleBottom),
                              ScaleX(600), ScaleY(408), ui::kContainerBorder);
  ui::ui_set_gadget_color(popup, ui::kColourBack, shared::CalculatedColour);
  return popup;
}

// Must be called while a popup is the open parent, because the position is relative to it: 579 +
// 20 = 599 puts the label at the right edge of the 600 units of width. The caller keeps the
// returned handle in recordPopups.
int CloseLabel() {
  int close = shared::Label(ScaleX(579), 0, ScaleX(20), ScaleY(15), "X",
                            ui::kLabelCentre | ui::kLabelNotify, ui::TextColour{kBlack},
                            ui::BackColour{shared::CalculatedColour}, shared::FontArial9Bold);
  ui::ui_set_gadget_activation(close, ui::kRoleButton);
  ui::ui_set_gadget_accessible(close, "Close", "", 0);
  return close;
}

// The title and width belong to the first column; further columns are added by the caller. The
// list shows no header, so a caller that wants visible headings has to draw them as labels above
// it.
int ReportList(int y, int width, int height, const std::string& title, int columnWidth) {
  int list = ui::ui_create_report_list(-1, 0, y, width, height, title, columnWidth,
                                       ui::kReportNoHeader | ui::kReportFullRowSelect);
  ui::ui_set_gadget_font(list, kListFont);
  ui::ui_set_gadget_color(list, ui::kColourBack, shared::CalculatedColour);
  return list;
}

// Builds the headings as labels over a list that has none. Two containers are open at once here,
// the popup and the holder for the list, and each needs its own ui_pop_parent.
void BuildPastPopup(int titleBottom) {
  constexpr int kind = shared::RecordKindIncident;
  int popup = Popup(titleBottom);
  shared::ToolStates[kind].recordPopups[shared::PopupPast] = popup;
  const ui::Colour c = shared::CalculatedColour;
  const int mid = ui::kLabelCentreImage;
  shared::Label(ScaleX(2), 0, ScaleX(100), ScaleY(17), "Incident #", mid, ui::TextColour{kBlack},
                ui::BackColour{c}, shared::FontArial10Bold);
  // Heading positions are running sums of the list's column widths: 103, then 103 + 103 = 206,
  // then 206 + 140 = 346, each with 6 unscaled pixels added. Changing a column's width means
  // moving every heading to its right.
  shared::Label(ScaleX(103) + 6, 0, ScaleX(100), ScaleY(17), "Alternate #", mid,
                ui::TextColour{kBlack}, ui::BackColour{c}, shared::FontArial10Bold);
  shared::Label(ScaleX(206) + 6, 0, ScaleX(100), ScaleY(17), "Date", mid, ui::TextColour{kBlack},
                ui::BackColour{c}, shared::FontArial10Bold);
  shared::Label(ScaleX(346) + 6, 0, ScaleX(100), ScaleY(17), "Description", mid,
                ui::TextColour{kBlack}, ui::BackColour{c}, shared::FontArial10Bold);
  shared::ToolStates[kind].recordPopups[shared::PopupPastClose] = CloseLabel();
  int holder = ui::ui_create_container(-1, 0, ScaleY(20), ScaleX(600), ScaleY(400), 0);
  ui::ui_set_gadget_color(holder, ui::kColourBack, c);
  int list = ReportList(0, ScaleX(597), ScaleY(291), "Incident Number", ScaleX(103));
  ui::ui_add_report_column(list, 1, "Alternate#", ScaleX(103));
  ui::ui_add_report_column(list, 2, "Date", ScaleX(140));
  // The four widths, 103 + 103 + 140 + 251, make up the list's 597 units. The 18 pixels taken off
  // are not scaled, so the columns end that far short of the list's full width at any layout
  // scale.
  ui::ui_add_report_column(list, 3, "Description", RoundPixels(251 * shared::LayoutScaleX - 18));
  ui::ui_set_gadget_accessible(list, "Saved incidents", "", 0);
  shared::ToolStates[kind].savedRecordList = list;
  // Closes the holder only; the note below belongs to the popup itself and is measured up from the
  // popup's bottom edge.
  ui::ui_pop_parent();
  shared::Label(
      ScaleX(10), RoundPixels(ui::ui_gadget_height(popup) - 70 * shared::LayoutScaleY), ScaleX(580),
      ScaleY(70),
      "To save time, you might use an old incident to help you record a new incident.  Simply "
      "call up the old incident and save it as a new incident by clicking on the \u2018save "
      "new\u2019 option. Be sure to then make the necessary changes to the file so that you are "
      "accurately recording information on the new incident.",
      0, ui::TextColour{kBlack}, ui::BackColour{c}, shared::FontArial10Bold);
  ui::ui_pop_parent();
  ui::ui_set_gadget_hidden(popup, 1);
  // Comes last, when the list has its columns and its handle is already stored in savedRecordList.
  records::RefreshIncidentList();
}

void BuildExamplePopup(int titleBottom) {
  constexpr int kind = shared::RecordKindIncident;
  int popup = Popup(titleBottom);
  shared::ToolStates[kind].recordPopups[shared::PopupExample] = popup;
  shared::Label(0, 0, ScaleX(600), ScaleY(17), " Incident Description", ui::kLabelCentreImage,
                ui::TextColour{kBlack}, ui::BackColour{shared::CalculatedColour},
                shared::FontArial10Bold);
  shared::ToolStates[kind].recordPopups[shared::PopupExampleClose] = CloseLabel();
  // The list starts 20 units down and is 388 high, which together fill the popup's 408 units.
  int list = ReportList(ScaleY(20), ScaleX(598), ScaleY(388), "Incident Description", ScaleX(595));
  // Items go in by table order, the same order WriteExample indexes, so row numbers and example
  // indexes agree as long as the list is not sorted.
  for (const ExampleIncident& example : ExampleIncidents)
    ui::ui_add_item(list, -1, example.description);
  ui::ui_set_gadget_accessible(list, "Example incidents", "", 0);
  shared::ToolStates[kind].exampleList = list;
  ui::ui_pop_parent();
  // Measured from a real list once it has its font and rows. BuildIncidentHomePage uses the figure
  // afterwards to size the list of saved incidents.
  shared::ListRowHeight = ui::ui_report_row_height(list);
  ui::ui_set_gadget_hidden(popup, 1);
}

// ---- Worked incidents -------------------------------------------------------------------------

void WriteExampleFields(int index) {
  for (const ExampleField& field : ExampleFields) {
    const ExampleValue& value = field.values[index];
    // A null first value skips the whole field: both gadgets keep the text they had, even if a
    // second value is given. To blank a gadget, the table needs an empty string.
    if (value.first == nullptr) continue;
    ui::ui_set_gadget_text(Gadget(field.first), value.first);
    if (value.second != nullptr) ui::ui_set_gadget_text(Gadget(field.second), value.second);
  }
  // ExampleCategories is read with the row number of kCategoryRows, so the two tables must list
  // the categories in the same order.
  for (size_t row = 0; row < kCategoryRows.size(); ++row) {
    int list = Gadget(kCategoryRows[row].list);
    auto [choice, value] = ExampleCategories[row].choices[index];
    // The value has two meanings: with kByCode it is the data stored with an item, to be searched
    // for; otherwise it is set directly as the list's state.
    if (choice == kByCode)
      shared::SelectComboItemByData(list, value);
    else
      ui::ui_set_gadget_state(list, value);
  }
}

// The index is used unchecked, so the caller must keep it in range. The title is kept in
// ExampleIncidentTitle because the page title is composed later, during the recalculation. All
// examples share one date.
void WriteExample(int index) {
  const ExampleIncident& example = ExampleIncidents[index];
  ExampleIncidentTitle = example.title;
  shared::SetDatePickerValue(Gadget(kIncidentDate), ExampleYear, ExampleMonth, ExampleDay, 0, 0, 0);
  ui::ui_set_gadget_text(Gadget(kIncidentDescription), example.description);
  WriteExampleFields(index);
}

}  // namespace

// The title is made first because its bottom edge positions the tiles and both popups. The panel
// stays open as parent through all the helpers, so each of them must close exactly the containers
// it opened.
void BuildIncidentHomePage() {
  constexpr int kind = shared::RecordKindIncident;
  int content = shared::ContentContainer;
  int panel = ui::ui_create_container(-1, 0, 0, ui::ui_gadget_width(content),
                                      ui::ui_gadget_height(content), 0);
  ui::ui_set_gadget_color(panel, ui::kColourBack, shared::RowColourA);
  shared::IncidentStartPanel = panel;
  int title = shared::Label(0, 0, ui::ui_gadget_width(panel), ScaleY(35),
                            "INCIDENT COST CALCULATOR", ui::kLabelCentre | ui::kLabelCentreImage,
                            ui::TextColour{shared::AccentOrangeColour},
                            ui::BackColour{shared::DarkBlueColour}, shared::TitleFont);
  int top = shared::GetGadgetBottomEdge(title);
  shared::ToolStates[kind].homeTiles[shared::TileNew] =
      Tile(top, 50, CR + "ENTER A NEW" + CR + "INCIDENT");
  shared::ToolStates[kind].homeTiles[shared::TilePast] =
      Tile(top, 204, CR + "REVIEW A PAST" + CR + "INCIDENT");
  shared::ToolStates[kind].homeTiles[shared::TileExample] =
      Tile(top, 358, CR + "REVIEW AN EXAMPLE" + CR + "INCIDENT");
  BuildInfoPanel();
  // Counts through the tile constants, which also index kTileTexts; its empty entry 0 keeps the
  // texts in step with constants that start at 1.
  for (int tile = shared::TileNew; tile <= shared::TileExample; ++tile)
    ui::ui_set_gadget_accessible(shared::ToolStates[kind].homeTiles[tile], "", kTileTexts[tile], 0);
  BuildPastPopup(top);
  BuildExamplePopup(top);
  int saved = shared::ToolStates[kind].savedRecordList;
  // Gives the saved list a height of 17.6 rows plus 2 pixels: with rows of 16 pixels, 281.6 + 2
  // rounds to 284. It has to follow BuildExamplePopup, which sets ListRowHeight; the measure suits
  // both lists because ReportList gives them the same font.
  ui::ui_set_gadget_bounds(saved, ui::kKeep, ui::kKeep, ui::kKeep,
                           RoundPixels(shared::ListRowHeight * 17.6 + 2));
  ui::ui_pop_parent();
}

// A result of 1 from the save question leaves the form as it is. An index outside 0 to 5 writes no
// example values, yet the record is still marked as an example and recalculated.
void FillIncidentExample(int index) {
  if (records::ConfirmSaveModifiedRecords(shared::RecordKindIncident) == 1) return;
  // Set before the recalculation, which compares this text with the marker to choose between the
  // "Example Incident" title and one with number and date.
  ui::ui_set_gadget_text(Gadget(kUidHolder), WorkedIncidentMarker);
  if (index >= 0 && index <= 5) WriteExample(index);
  ui::ui_set_gadget_text(Gadget(kRecordNumber), "EXAMPLE INCIDENT");
  // The example tables supply inputs; the costs and totals are worked out here from the texts just
  // written.
  RecalculateIncidentRecord();
  // Cleared after the last write, so that filling in an example does not leave the record marked
  // as edited.
  shared::ModifiedFlags[shared::RecordKindIncident] = 0;
}

}  // namespace incident
