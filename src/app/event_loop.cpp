#include "app/event_loop.h"

#include <algorithm>

#include "app/dispatch.h"
#include "app/hover.h"
#include "app/main_window.h"
#include "app/modified_prompt.h"
#include "app/startup.h"
#include "app/tool_table.h"
#include "incident/incident.h"
#include "incident/incident_cells.h"
#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/field_behaviours.h"
#include "shared/globals.h"
#include "shared/tools.h"
#include "ui/db.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace app {

namespace {

// The event just handled and its source gadget.
int LastEventCode = 0, LastEventGadget = 0;
// The focus and selection to give back when the program's window comes to the front again.
int RememberedFocusGadget = 0, RememberedSelectionStart = 0, RememberedSelectionEnd = 0;
int FocusRestorePending = 0, SelectionJustRestored = 0;
// 1 while a resize waits for the mouse button to be released before the page is laid out again.
int LayoutPending = 0;
// 1 while the workplace field has the focus, so that leaving it writes the name.
int CompanyNameHadFocus = 0;
// A one-line field that the focus came to without a click (by Tab, or passed on by the program
// as a step opens) and that the person has not yet clicked or typed into; 0 when none. Its whole
// text is selected, and its first click selects it again: a field then behaves alike to its
// first click whether it had the focus already or not, and typing replaces its "0" either way.
int FieldAwaitingClick = 0;

bool IsOneLineField(int gadget) {
  return gadget >= 0 && ui::ui_gadget_type_code(gadget) == ui::kTypeEditField;
}

bool IsNumericField(int gadget) {
  if (!IsOneLineField(gadget)) return false;
  ui::Colour back = ui::ui_gadget_color(gadget, ui::kColourBack);
  return back == shared::NumericFieldColour || back == shared::RequiredFieldColour;
}

// Return moves on from every kind of field, the group selector too; an open drop-down list or
// calendar takes the key itself before the field could see it, and picks there.
bool MovesOnByReturn(int gadget) {
  if (gadget < 0) return false;
  int type = ui::ui_gadget_type_code(gadget);
  return type == ui::kTypeEditField || type == ui::kTypeComboBox || type == ui::kTypeDatePicker ||
         type == ui::kTypeUpDown;
}

bool IsDigitKey(int key) {
  return (key >= 48 && key <= 57) || (key >= 96 && key <= 105);
}
bool IsPointKey(int key) {
  return key == 190 || key == 110;
}
bool IsMinusKey(int key) {
  return key == 189 || key == 109;
}

// Characters, not bytes: the caret and the point's position count characters.
int CharacterCount(const std::string& text) {
  int count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

int FirstPointPosition(const std::string& text) {
  int position = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;
    ++position;
    if (c == '.') return position;
  }
  return 0;
}

void FocusMemory() {
  int focused = ui::ui_focused_gadget();
  bool foreground = ui::ui_window_is_foreground(shared::MainWindow) != 0;
  if (focused < 0 && foreground && FocusRestorePending) {
    ui::ui_set_focus(RememberedFocusGadget);
    if (IsOneLineField(RememberedFocusGadget)) {
      ui::ui_set_edit_selection(RememberedFocusGadget, RememberedSelectionStart,
                                RememberedSelectionEnd);
      SelectionJustRestored = 1;
    }
    FocusRestorePending = 0;
  } else if (foreground && focused >= 0) {
    RememberedFocusGadget = focused;
    if (IsOneLineField(focused))
      ui::ui_edit_selection(focused, &RememberedSelectionStart, &RememberedSelectionEnd);
  } else if (!foreground) {
    FocusRestorePending = 1;
  }
}

void ClearPlaceholder() {
  if (shared::CompanyNameField == 0 || ui::ui_focused_gadget() != shared::CompanyNameField) return;
  if (ui::ui_gadget_color(shared::CompanyNameField, ui::kColourText) !=
      shared::WorkplacePlaceholderColour)
    return;
  ui::ui_set_gadget_color(shared::CompanyNameField, ui::kColourText, shared::Rgb(0, 0, 0));
  ui::ui_set_gadget_text(shared::CompanyNameField, "");
}

// Nothing on screen is the person's yet: the front page shows, no record is changed and the
// workplace name is not being typed.
bool NothingToKeep() {
  for (shared::Tool tool : shared::AllTools)
    if (shared::ModifiedFlags[shared::KindOf(tool)]) return false;
  return !ui::ui_gadget_hidden(shared::FrontPage) && !CompanyNameHadFocus &&
         ui::ui_focused_gadget() != shared::CompanyNameField;
}

// True when a rebuild could not go on: the program has ended.
bool Relayout(int eventCode) {
  if (eventCode == ui::kEventLeftButtonUp && LayoutPending) {
    LayoutPending = 0;
    LayoutMainWindow();
  }
  if (eventCode != ui::kEventSizeWindow) return false;
  // A maximise the window manager made after start-up measured the window lays the program out
  // for the window's real size, as long as the person has nothing on screen to lose; a person's
  // own resize (and any later one) keeps the start-up size and moves the canvas.
  if (MaximisedSizeArrived() && NothingToKeep()) return !RebuildInTheWindow();
  if (ui::ui_left_button_down())
    LayoutPending = 1;
  else
    LayoutMainWindow();
  return false;
}

void MarkTypingInMultiLineField(int eventCode) {
  if (eventCode != ui::kEventKeyDown || ui::ui_event_key() == ui::kVkTab) return;
  int focused = ui::ui_focused_gadget();
  int kind = ToolStepOnScreen();
  if (kind && focused >= 0 && ui::ui_gadget_type_code(focused) == ui::kTypeRichEdit)
    shared::ModifiedFlags[kind] = 1;
}

bool IsAnalysisNumberField(int gadget) {
  for (shared::Tool tool : shared::AnalysisTools) {
    const records::RecordTool& record = records::RecordToolOf(shared::KindOf(tool));
    if (gadget != 0 && gadget == records::CellGadget(record, record.numberField)) return true;
  }
  return false;
}

// A middle click that entered the field has pasted over its whole text already: selecting the
// text now would let the next key throw the paste away.
void SelectAllOnFocus(int field) {
  int byMouse = ui::ui_event_focus_by_mouse();
  if (!SelectionJustRestored) {
    // A focus that only passed through the field, gone on by the time its event is handled,
    // leaves its text unselected: a selection there would show on a field the person is not in.
    if (byMouse != 2 && ui::ui_focused_gadget() == field) ui::ui_set_edit_selection(field, 0, -1);
    FieldAwaitingClick = byMouse ? 0 : field;
  } else {
    SelectionJustRestored = 0;
  }
  // The sink only passes the focus on to a page's first control: it is no field a person had.
  if (field != shared::FocusSinkField) shared::LastFocusedField = field;
}

// A click that only put the caret (no text dragged over) into the field awaiting its first click.
// Only a key or a click in the field itself enters it: the Tab or Return that brought the focus
// there was pressed in the control before it, and the release of the click that opened the page
// comes from the tab or button clicked.
void FirstClickSelectsAll(int eventCode) {
  int field = FieldAwaitingClick;
  if (field == 0 || ui::ui_event_gadget() != field) return;
  if (eventCode == ui::kEventKeyDown) FieldAwaitingClick = 0;
  if (eventCode != ui::kEventLeftButtonUp) return;
  FieldAwaitingClick = 0;
  if (ui::ui_focused_gadget() != field) return;
  int start = 0, end = 0;
  ui::ui_edit_selection(field, &start, &end);
  if (start == end) ui::ui_set_edit_selection(field, 0, -1);
}

void GadgetPreRules(int source, int subtype) {
  int type = ui::ui_gadget_type_code(source);
  bool field = type == ui::kTypeEditField;
  if (field && subtype == ui::kSubFocus) SelectAllOnFocus(source);
  if (source == FieldAwaitingClick && subtype == ui::kSubLostFocus) FieldAwaitingClick = 0;
  int kind = ToolStepOnScreen();
  bool incidentNumber = source == incident::Gadget(incident::kRecordNumber) && source != 0;
  // A field the program's own focus walk passes over (the sink, or a field on the way to a
  // page's first control) was not left by the person: recalculating there would hide the notes
  // a load or a retrieval has just shown.
  // The workplace name in the header is no field of the record: leaving it recalculates nothing.
  bool left = field && subtype == ui::kSubLostFocus && !ui::ui_event_focus_passed() &&
              source != shared::CompanyNameField;
  // A date picker recalculates on its changes; leaving one changes nothing.
  bool picker = type == ui::kTypeDatePicker && subtype != ui::kSubLostFocus;
  if (kind == shared::RecordKindIncident && (left || picker) && !incidentNumber)
    incident::RecalculateIncidentRecord();
  if (kind > shared::RecordKindIncident && left)
    DescriptorOf(shared::ToolOfKind(kind)).recalculate();
  // Dates and multi-line text count too: a date chosen or a text pasted with the mouse is as much
  // the person's change as a typed one, and without the question it would be lost at the close.
  bool typedText = field || type == ui::kTypeRichEdit || type == ui::kTypeDatePicker;
  bool changed = (typedText && subtype == ui::kSubTextChange) ||
                 (type == ui::kTypeComboBox && subtype == ui::kSubComboChange) ||
                 (type == ui::kTypeListBox && subtype == ui::kSubClick);
  // A number typed to open another record does not change the record on screen: every load,
  // save and "NOT FOUND" rewrites that field, and counting it would ask to save a record the
  // person never touched before opening the one asked for.
  bool numberField =
      incidentNumber || (kind > shared::RecordKindIncident && IsAnalysisNumberField(source));
  if (kind && changed && !numberField) shared::ModifiedFlags[kind] = 1;
}

}  // namespace

bool NumericKeyRefused(int key, const std::string& text, int caret) {
  int point = FirstPointPosition(text);
  bool allowed = IsDigitKey(key) || IsPointKey(key) || IsMinusKey(key) || key == ui::kVkBack ||
                 key == ui::kVkDelete || key == ui::kVkInsert;
  if (!allowed) return true;
  if (point > 0 && key != ui::kVkDelete && key != ui::kVkBack && !IsPointKey(key) &&
      CharacterCount(text) > point + 1 && caret > point)
    return true;
  if (point > 0 && IsPointKey(key)) return true;
  return IsMinusKey(key) && caret != 0;
}

int FilterKey(int gadget, int virtualKey, int shift) {
  if (virtualKey == ui::kVkReturn && MovesOnByReturn(gadget)) {
    shared::MoveOnFromField(gadget, shift);
    return ui::kKeyTaken;
  }
  if (!IsNumericField(gadget)) return ui::kKeyPass;
  int start = 0, end = 0;
  ui::ui_edit_selection(gadget, &start, &end);
  return NumericKeyRefused(virtualKey, ui::ui_gadget_text(gadget), start) ? ui::kKeyRefuse
                                                                          : ui::kKeyPass;
}

// The key a character is typed with, as the filter knows keys; 0 for every character the filter
// refuses whatever the field holds.
int KeyOfCharacter(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(48 + (c - U'0'));
  if (c == U'.') return 190;
  if (c == U'-') return 189;
  return 0;
}

bool NumericTextRefused(const std::string& inserted, const std::string& text, int start, int end) {
  std::u32string field = ui::utf8_to_u32(text);
  size_t caret = std::min(static_cast<size_t>(std::max(start, 0)), field.size());
  size_t selectionEnd = std::clamp(static_cast<size_t>(std::max(end, 0)), caret, field.size());
  for (char32_t c : ui::utf8_to_u32(inserted)) {
    if (NumericKeyRefused(KeyOfCharacter(c), ui::u32_to_utf8(field), static_cast<int>(caret)))
      return true;
    field = field.substr(0, caret) + c + field.substr(selectionEnd);
    selectionEnd = ++caret;
  }
  return false;
}

int FilterInsertedText(int gadget, const std::string& text) {
  if (!IsNumericField(gadget)) return ui::kKeyPass;
  int start = 0, end = 0;
  ui::ui_edit_selection(gadget, &start, &end);
  return NumericTextRefused(text, ui::ui_gadget_text(gadget), start, end) ? ui::kKeyRefuse
                                                                          : ui::kKeyPass;
}

void ResetEventLoop() {
  LastEventCode = LastEventGadget = 0;
  RememberedFocusGadget = RememberedSelectionStart = RememberedSelectionEnd = 0;
  FocusRestorePending = SelectionJustRestored = LayoutPending = CompanyNameHadFocus = 0;
  FieldAwaitingClick = 0;
}

int ToolStepOnScreen() {
  shared::Tool tool;
  return shared::ToolStepShown(&tool) ? shared::KindOf(tool) : 0;
}

void WriteWorkplaceName() {
  // Stored in the data file's text encoding, as every record field is.
  // Another program holding the file, or a disk that failed, is said as every other record action
  // says it (the database's own words for them would send a person the wrong way): the name is
  // kept on screen and the next time the field is left writes it again.
  if (records::DataFileWritable("store the workplace name") &&
      !records::RunStatement("update StaticInfo set companyname = ?",
                             {ui::ui_gadget_text(shared::CompanyNameField)})) {
    if (records::DataFileFailed())
      records::TellDataFileFailure("The workplace name was not saved");
    else
      ui::ui_message_box("nope", ui::db_last_error(records::RecordDatabase), ui::kMsgOk);
  }
  // A field left empty asks for the name again, as it did before anything was typed: the focus
  // may also only have passed through it on its way to a page.
  if (ui::ui_gadget_text(shared::CompanyNameField).empty()) {
    ui::ui_set_gadget_text(shared::CompanyNameField, shared::WorkplacePlaceholderText);
    ui::ui_set_gadget_color(shared::CompanyNameField, ui::kColourText,
                            shared::WorkplacePlaceholderColour);
  }
}

bool HandleEvent(int eventCode) {
  LastEventCode = eventCode;
  if (eventCode == ui::kEventNone) return false;
  if (eventCode == ui::kEventMouseMove) TrackHover();
  if (eventCode == ui::kEventKeyDown) CloseHelpPopupOnKey(ui::ui_event_key());
  if (eventCode == ui::kEventKeyDown && ui::ui_event_key() == ui::kVkF1) ShowHelpOfFocus();
  FocusMemory();
  ClearPlaceholder();
  if (Relayout(eventCode)) return true;
  FirstClickSelectsAll(eventCode);
  // The numeric-entry filter and Return as Tab act in FilterKey, before the field sees the key.
  if (shared::CompanyNameField != 0 && ui::ui_focused_gadget() == shared::CompanyNameField)
    CompanyNameHadFocus = 1;
  MarkTypingInMultiLineField(eventCode);

  int source = 0, subtype = 0;
  if (eventCode == ui::kEventGadget) {
    source = ui::ui_event_gadget();
    subtype = ui::ui_event_type();
    if (ui::ui_gadget_exists(source)) GadgetPreRules(source, subtype);
    LastEventGadget = source;
    DispatchGadgetEvent(source, subtype);
  }
  bool nameFocused =
      shared::CompanyNameField != 0 && ui::ui_focused_gadget() == shared::CompanyNameField;
  if (eventCode == ui::kEventGadget && nameFocused && source != shared::CompanyNameField &&
      subtype == ui::kSubClick) {
    ui::ui_set_focus(shared::GadgetZero);
    if (ui::ui_focused_gadget() == shared::CompanyNameField) ui::ui_clear_focus();
    WriteWorkplaceName();
    CompanyNameHadFocus = 0;
  }
  if (CompanyNameHadFocus && ui::ui_focused_gadget() != shared::CompanyNameField) {
    WriteWorkplaceName();
    CompanyNameHadFocus = 0;
  }
  if (eventCode == ui::kEventCloseWindow) return ConfirmSaveModifiedRecords(-1) == 0;
  return false;
}

void RunEventLoop() {
  while (!HandleEvent(ui::ui_wait_event(-1))) {
  }
}

}  // namespace app
