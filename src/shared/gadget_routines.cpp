/*
 * Builds the category code lists and supplies helpers that create, fill, style and query gadgets.
 * A code travels from a constant table into a CodeList and from there into the user value of a
 * list item, where SelectComboItemByData finds it again for a stored value. BuildCategoryCodeLists
 * has to run before a gadget is filled from one of the lists, which are empty until then. Gadget
 * properties live apart from the gadgets, in one list that is searched from the front.
 */
#include "shared/gadget_routines.h"

#include "shared/fonts.h"
#include "shared/globals.h"
#include "ui/ui.h"

namespace shared {

CodeList IncidentTypeCodes;
CodeList InjuryNatureCodes;
CodeList BodyPartCodes;
CodeList IncidentCauseCodes;
CodeList WorkerCategoryCodes;

std::vector<GadgetProperty> GadgetPropertyList;

namespace {

// A plain pointer and number, so that the tables can be compile-time constants; the lists hold
// their own std::string copies.
struct CodeTableRow {
  const char* text;
  int code;
};

// The category tables in display order; the codes are what records store, so they never follow
// the order and must never change.
constexpr CodeTableRow kIncidentTypeTable[] = {
    {"work injury/illness (lost-time)", 0},
    {"work injury/illness including first aid (no-lost-time)", 1},
    {"general sickness absence (lost-time)", 2},
    {"near miss", 3},
    {"other", 99},
};

// Position and code differ: the second row stores 12, and code 0 belongs to the fourth. An item's
// index therefore cannot stand in for its code.
constexpr CodeTableRow kInjuryNatureTable[] = {
    {"wounds (e.g. cuts, punctures, abrasions etc.)", 4},
    {"gradual onset of muscle/tissue injury (e.g. MSDs, strain)", 12},
    {"traumatic muscle/tissue injury (e.g. sprains, tears, bruises)", 1},
    {"traumatic bone/nerve/spine injury", 0},
    {"burns/scalds", 6},
    {"disorder/disease of body systems e.g. blood, skin, cardiovascular", 2},
    {"mental disorders", 3},
    {"environmental trauma  (e.g. reaction to allergens, sun, cold, insect bites etc.)", 7},
    {"other injury/illness", 99},
    {"multiple", 9},
    {"unknown", 10},
    {"not applicable", 11},
};

// No row has code 2, so looking for it in a combo filled from this table finds nothing and leaves
// the selection as it was.
constexpr CodeTableRow kBodyPartTable[] = {
    {"head", 0},
    {"neck/throat", 1},
    {"face/nose/mouth", 7},
    {"eyes/ears", 8},
    {"back", 9},
    {"chest", 10},
    {"abdomen", 11},
    {"pelvis", 12},
    {"upper extremities", 3},
    {"lower extremities", 4},
    {"body systems", 5},
    {"multiple body parts", 6},
    {"other", 99},
};

constexpr CodeTableRow kIncidentCauseTable[] = {
    {"struck by or against object/equipment", 0},
    {"caught in equipment/objects", 1},
    {"slip, trip, fall", 2},
    {"overexertion", 3},
    {"exposure to harmful substances", 4},
    {"environmental exposure", 5},
    {"motor vehicle incident", 6},
    {"repetition", 7},
    {"assault", 8},
    {"fire/explosion", 9},
    {"other", 99},
    {"unknown", 10},
    {"not applicable", 11},
};

constexpr CodeTableRow kWorkerCategoryTable[] = {
    {"full-time permanent", 0},
    {"part-time permanent", 1},
    {"full-time temporary", 2},
    {"part-time temporary", 3},
    {"casual", 4},
    {"other/multiple", 99},
};

// The array's size is deduced, so a row added to a table reaches its list without a count to
// update. Clearing first keeps a second build from doubling the entries.
template <size_t N>
void BuildCodeList(CodeList& list, const CodeTableRow (&table)[N]) {
  list.clear();
  for (const CodeTableRow& row : table) AddCodeListEntry(list, row.text, row.code);
}

bool IsLeapYear(int year) {
  // Century years count only when 400 divides them: 2000 is a leap year, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table directly. IsValidDateTime checks it before
// calling.
int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The dates a file time can hold: 1 January 1601 up to the year 30827.
bool IsValidDateTime(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1601 || year > 30827 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

}  // namespace

void BuildCategoryCodeLists() {
  BuildCodeList(IncidentTypeCodes, kIncidentTypeTable);
  BuildCodeList(InjuryNatureCodes, kInjuryNatureTable);
  BuildCodeList(BodyPartCodes, kBodyPartTable);
  BuildCodeList(IncidentCauseCodes, kIncidentCauseTable);
  BuildCodeList(WorkerCategoryCodes, kWorkerCategoryTable);
}

void AddCodeListEntry(CodeList& list, const std::string& text, int code) {
  list.push_back({text, code});
}

// The value can only be attached once the item has an index. When ui_add_item returns a negative
// number the index is worked out instead: after appending to a list that now holds 5 items it is
// 4, otherwise it is the requested position.
void AddListItemWithData(int gadget, int position, const std::string& text, int data) {
  int added = ui::ui_add_item(gadget, position, text);
  // The index the item really got: a position past the end appends it.
  if (added < 0) added = position == -1 ? ui::ui_item_count(gadget) - 1 : position;
  ui::ui_set_item_user_value(gadget, added, data);
}

int FillGadgetFromCodeList(int gadget, const CodeList& list) {
  for (const CodeListEntry& entry : list) AddListItemWithData(gadget, -1, entry.text, entry.code);
  return 0;
}

// An existing entry is overwritten in place, which is what keeps each pair of gadget and key
// unique.
void SetGadgetProperty(int gadget, const std::string& key, int value) {
  for (GadgetProperty& property : GadgetPropertyList) {
    if (property.gadget == gadget && property.key == key) {
      property.value = value;
      return;
    }
  }
  GadgetPropertyList.push_back({gadget, key, value});
}

int GetGadgetProperty(int gadget, const std::string& key) {
  for (const GadgetProperty& property : GadgetPropertyList) {
    if (property.gadget == gadget && property.key == key) return property.value;
  }
  // A caller cannot tell a missing entry from one that was set to 0.
  return 0;
}

void SetDatePickerValue(int gadget, int year, int month, int day, int hour, int minute,
                        int second) {
  // A bad time discards a good date too: hour 24 on 5 May 2020 sets 1 January 1601, although the
  // picker shows no time.
  if (!IsValidDateTime(year, month, day, hour, minute, second)) {
    year = 1601;
    month = 1;
    day = 1;
  }
  // The pickers hold dates only; the time of day is validated but not kept.
  ui::ui_set_date_picker_date(gadget, year, month, day);
}

// Turns a stored code back into an item index. In a combo filled only from BodyPartCodes, 7
// selects item 2, "face/nose/mouth". When several items share a value the first one wins.
void SelectComboItemByData(int gadget, int value) {
  int count = ui::ui_item_count(gadget);
  for (int item = 0; item < count; ++item) {
    if (ui::ui_item_user_value(gadget, item) == value) {
      ui::ui_set_gadget_state(gadget, item);
      return;
    }
  }
}

void StyleGadget(int gadget, ui::BackColour back, ui::TextColour text, ui::Font font) {
  if (font != ui::kNoFont) ui::ui_set_gadget_font(gadget, font);
  ui::ui_set_gadget_colors(gadget, back, text);
}

int Label(int x, int y, int width, int height, const std::string& text, int flags,
          ui::TextColour textColour, ui::BackColour back, ui::Font font) {
  int label = ui::ui_create_label(-1, x, y, width, height, text, flags);
  // StyleGadget takes the background before the text colour, the reverse of this function's own
  // order.
  StyleGadget(label, back, textColour, font);
  return label;
}

int TileButton(int x, int y, int width, int height, const std::string& caption, bool centreImage) {
  constexpr ui::Font kTileFont = shared::FontArial15Bold;
  // The new container becomes the current parent, so the label's 0, 0 is the container's corner.
  // The ui_pop_parent below gives the caller its parent back; without it, gadgets created later
  // would land inside the tile.
  ui::ui_create_container(-1, x, y, width, height, ui::kContainerBorder);
  int flags = ui::kLabelCentre | ui::kLabelNotify | (centreImage ? ui::kLabelCentreImage : 0);
  int label = Label(0, 0, width, height, caption, flags, ui::TextColour{ui::Colour{0}},
                    ui::BackColour{CalculatedColour}, kTileFont);
  ui::ui_set_gadget_activation(label, ui::kRoleButton);
  ui::ui_pop_parent();
  // The label's y is 0 within its container, so GetGadgetBottomEdge on it gives only the tile's
  // height, not its place on the page.
  return label;
}

// A gadget at y 40 with height 25 gives 65, the first free row beneath it. The result compares
// only with gadgets in the same parent.
int GetGadgetBottomEdge(int gadget) {
  return ui::ui_gadget_y(gadget) + ui::ui_gadget_height(gadget);
}

void ShowUntitledMessage(const std::string& text) {
  ui::ui_message_box("", text, ui::kMsgOk);
}

}  // namespace shared
