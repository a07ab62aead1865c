// Small gadget routines shared by the page and row builders, the record store and the event
// dispatch: lists filled with coded items, the five category code lists, per-gadget properties,
// date pickers, combo selection by code, styling, stacking and an untitled message box.
#pragma once

#include <string>
#include <vector>

#include "ui/look.h"

namespace shared {

// One entry of a category code list: what the user sees and what a record stores.
struct CodeListEntry {
  std::string text;
  int code = 0;
};
using CodeList = std::vector<CodeListEntry>;

// The category code lists in display order; code 99 marks each list's catch-all entry. Built
// once at start-up by BuildCategoryCodeLists and never changed afterwards.
extern CodeList IncidentTypeCodes;
extern CodeList InjuryNatureCodes;
extern CodeList BodyPartCodes;
extern CodeList IncidentCauseCodes;
extern CodeList WorkerCategoryCodes;

// One property of one gadget; at most one entry per (gadget, key), keys compared byte for byte.
struct GadgetProperty {
  int gadget = 0;
  std::string key;
  int value = 0;
};
// Created empty at start-up; entries are never removed. Keys in use: "savetype" (1: the record
// store keeps the item texts instead of codes), "datestyle" (1: the picker gets the weekday and
// month display mask after loading), "DefaultProc".
extern std::vector<GadgetProperty> GadgetPropertyList;

// Empties the five code lists and fills them, in the order of their tables, through
// AddCodeListEntry.
void BuildCategoryCodeLists();
void AddCodeListEntry(CodeList& list, const std::string& text, int code);

// Adds an item at `position` (-1 appends) to a combo or list box and gives it `data` as its item
// value.
void AddListItemWithData(int gadget, int position, const std::string& text, int data);
// Appends every entry of the list, in order, after the gadget's existing items. Returns 0.
int FillGadgetFromCodeList(int gadget, const CodeList& list);

void SetGadgetProperty(int gadget, const std::string& key, int value);
int GetGadgetProperty(int gadget, const std::string& key);  // 0 when there is no entry

// Sets a date picker to the given date; a date or time that does not exist (30 February,
// month 13, a year outside 1601 to 30827) becomes 1 January 1601, 00:00:00. The display mask is
// not touched.
void SetDatePickerValue(int gadget, int year, int month, int day, int hour, int minute, int second);
// Selects the first item whose item value equals `value`; no match leaves the selection alone.
void SelectComboItemByData(int gadget, int value);
// Gives the gadget a font (unless ui::kNoFont), then its background and text colours
// (ui::kDefaultColour for the default).
void StyleGadget(int gadget, ui::BackColour back, ui::TextColour text, ui::Font font);
// A label in the current parent with its colours and font (ui::kNoFont keeps the default).
int Label(int x, int y, int width, int height, const std::string& text, int flags,
          ui::TextColour textColour, ui::BackColour back, ui::Font font);
// A bordered box in the current parent holding one label of its size that a click or the keyboard
// presses like a button: the tiles of the home and start pages, black on the calculated colour in
// the tiles' font. `centreImage` also centres the caption's lines as a block. Returns the label.
int TileButton(int x, int y, int width, int height, const std::string& caption,
               bool centreImage = false);
// The gadget's y plus its height in its parent's coordinates.
int GetGadgetBottomEdge(int gadget);
// A modal message box with an empty title, the text and an OK button.
void ShowUntitledMessage(const std::string& text);

}  // namespace shared
