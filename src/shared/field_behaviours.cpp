/*
 * Message hooks that change how entry fields, combo boxes, image buttons and lists answer the
 * mouse, the keyboard and the focus. A hook returns 1 once it has dealt with a message, often
 * after running the default handling itself through ui_call_default, and 0 to leave the message to
 * that handling. What has to outlast a single message sits in two globals, so all gadgets with the
 * same hook share it. The Attach functions put the hooks in place.
 */
#include "shared/field_behaviours.h"

#include <string>

#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "ui/text.h"

namespace shared {

int EntryFocusState = 0;
int ImageButtonEnterDown = 0;

void ResetFieldBehaviours() {
  EntryFocusState = ImageButtonEnterDown = 0;
}

namespace {

int (*ToolStepOnScreen)() = nullptr;

constexpr int kMouseFocus = 7, kMouseReleased = 5;
constexpr int kScrollMargin = 15;
constexpr int kParentLevels = 5;

// ---- Type-ahead --------------------------------------------------------------------------------

// The first characters of a text in small letters, as the type-ahead compares them.
std::u32string LowerPrefix(const std::u32string& text, size_t length) {
  // substr stops at the end of a shorter text, so an item shorter than the typed prefix gives a
  // shorter result and cannot compare equal in SoleMatch.
  std::u32string out = text.substr(0, length);
  for (char32_t& c : out) c = ui::cp1252_lower(c);
  return out;
}

// The only item that starts with the typed prefix, or -1 when none or several do.
int SoleMatch(int combo, const std::u32string& prefix) {
  int count = ui::ui_item_count(combo), matches = 0, match = -1;
  // The search ends at the second match, since two already mean that the prefix is ambiguous. Two
  // items with the same text count as two matches, so neither is ever completed.
  for (int item = 0; item < count && matches <= 1; ++item) {
    std::u32string text = ui::utf8_to_u32(ui::ui_item_text(combo, item));
    if (LowerPrefix(text, prefix.size()) == prefix) {
      ++matches;
      match = item;
    }
  }
  return matches == 1 ? match : -1;
}

// Runs before the typed character is in the text and writes the text itself. With "Smith" as the
// only item in S, typing s into an empty field gives "smith" with "mith" selected; typing m then
// finds the selection starting at 1, searches for "sm" and selects "ith".
bool CompleteName(int combo, char32_t typed) {
  std::u32string text = ui::utf8_to_u32(ui::ui_gadget_text(combo));
  int start = 0, end = 0;
  ui::ui_edit_selection(combo, &start, &end);
  size_t s = static_cast<size_t>(start);
  // Completion needs a selection or caret that reaches the end of the text; typing in the middle
  // stays ordinary typing. The test on s also keeps the substr calls below within the text.
  if (s > text.size() || static_cast<size_t>(end) != text.size()) return false;
  std::u32string prefix = LowerPrefix(text, s);
  prefix += ui::cp1252_lower(typed);
  int match = SoleMatch(combo, prefix);
  if (match < 0) return false;
  std::u32string item = ui::utf8_to_u32(ui::ui_item_text(combo, match));
  // What the person typed keeps its own capitals; only the rest comes from the item.
  std::u32string completed = text.substr(0, s) + typed;
  if (item.size() > s + 1) completed += item.substr(s + 1);
  ui::ui_set_gadget_text(combo, ui::u32_to_utf8(completed));
  // The added tail is selected so that the next character replaces it. `end` is the length of the
  // old text, which can be shorter than the new one, so 999 is added to reach past the new end.
  ui::ui_set_edit_selection(combo, static_cast<int>(s) + 1, end + 999);
  // The completion is the person's typing, though the program wrote the text.
  if (int kind = ToolStepOnScreen ? ToolStepOnScreen() : 0) ModifiedFlags[kind] = 1;
  return true;
}

}  // namespace

void SetToolStepOnScreen(int (*toolStepOnScreen)()) {
  ToolStepOnScreen = toolStepOnScreen;
}

void MoveOnFromField(int field, int backwards) {
  // The first stop without a help entry gets the focus. If there is none, the focus stays where it
  // is.
  for (int stop : ui::ui_tab_stops_after(field, backwards)) {
    if (HelpEntryOf(stop)) continue;
    ui::ui_tab_focus_to(stop, backwards, 0);
    return;
  }
}

void ScrollGadgetIntoView(int gadget) {
  if (gadget < 0 || !ui::ui_gadget_exists(gadget)) return;
  ui::Rect field = ui::ui_gadget_screen_rect(gadget);
  int fieldBottom = field.y + field.height;
  int parent = ui::ui_gadget_parent(gadget);
  for (int level = 0; level < kParentLevels && parent > 0; ++level) {
    if (ui::ui_gadget_type_code(parent) == ui::kTypeScrollArea) {
      ui::Rect area = ui::ui_gadget_screen_rect(parent);
      int areaBottom = area.y + area.height;
      // An area that already shows the edge does not end the climb, because one further out may
      // still hide it.
      if (fieldBottom > areaBottom) {
        int position = ui::ui_gadget_attribute(parent, ui::kAttrScrollY);
        // With the field's bottom at 620, the area's at 600 and a position of 40, the new position
        // is 40 + 20 + 15 = 75; the field moves up 35 and its edge lands at 585.
        ui::ui_set_gadget_attribute(parent, ui::kAttrScrollY,
                                    position + fieldBottom - areaBottom + kScrollMargin);
        return;
      }
    }
    parent = ui::ui_gadget_parent(parent);
  }
}

int EntryFieldProc(int gadget, ui::Message& message) {
  switch (message.kind) {
    case ui::kMsgLeftDown:
      // Set before the default handling, so that a focus gain caused by the click finds it and
      // leaves the caret where the mouse put it.
      EntryFocusState = kMouseFocus;
      ui::ui_call_default(gadget, message);
      return 1;
    case ui::kMsgLeftUp:
      // A click on a field that already has the focus brings no focus gain to clear the 7. Without
      // this change the next arrival by Tab would pass for a click and select nothing.
      EntryFocusState = kMouseReleased;
      ui::ui_call_default(gadget, message);
      return 1;
    case ui::kMsgFocusIn:
      ui::ui_call_default(gadget, message);
      // Arriving without a click selects the whole text, so that typing replaces it.
      if (EntryFocusState != kMouseFocus) ui::ui_set_edit_selection(gadget, 0, -1);
      EntryFocusState = 0;
      ScrollGadgetIntoView(ui::ui_focused_gadget());
      return 1;
    case ui::kMsgFocusOut:
      ui::ui_call_default(gadget, message);
      ui::ui_set_edit_selection(gadget, 0, 0);
      return 1;
    case ui::kMsgChar:
      if (message.key == ui::kVkTab) {
        ui::ui_tab_focus(0);
        return 1;
      }
      if (message.key == ui::kVkReturn) {
        MoveOnFromField(gadget, 0);
        return 1;
      }
      break;
    case ui::kMsgKeyDown:
      // The move waits for the character message, so the key-down is only swallowed here and one
      // press moves on once.
      if (message.key == ui::kVkReturn) return 1;
      break;
    default:
      break;
  }
  return 0;
}

int ComboAutoCompleteProc(int gadget, ui::Message& message) {
  // A completed character is swallowed, since CompleteName has already written it and the default
  // handling would enter it again.
  if (message.kind == ui::kMsgChar && CompleteName(gadget, static_cast<char32_t>(message.key)))
    return 1;
  return 0;
}

int FocusImageButtonProc(int gadget, ui::Message& message) {
  bool enter = message.key == ui::kVkReturn;
  switch (message.kind) {
    case ui::kMsgFocusIn:
      ui::ui_call_default(gadget, message);
      if (!message.mousePress) ui::ui_set_gadget_image(gadget, ImageNextStepFocus);
      return 1;
    case ui::kMsgFocusOut:
      // The button lets go of a press as it loses the focus, and the Return that made the press
      // comes up wherever the focus went.
      ui::ui_call_default(gadget, message);
      ui::ui_set_gadget_image(gadget, ImageNextStep);
      ImageButtonEnterDown = 0;
      return 1;
    case ui::kMsgKeyDown:
      // A Return that finds the button up presses it, even where the key-up of an earlier one
      // never came back (the window lost the keyboard meanwhile); only a repeat finds it down.
      if (enter && (ImageButtonEnterDown == 0 || ui::ui_gadget_state(gadget) == 0)) {
        ImageButtonEnterDown = 1;
        ui::Message press;
        press.kind = ui::kMsgLeftDown;
        // This hook has no case for mouse messages, so the press goes on to the button's own
        // handling.
        ui::ui_send_message(gadget, press);
        return 1;
      }
      break;
    case ui::kMsgKeyUp:
      // A Return pressed elsewhere and released here finds the flag at 0 and clicks nothing.
      if (enter && ImageButtonEnterDown == 1) {
        ui::Message release;
        release.kind = ui::kMsgLeftUp;
        ui::ui_send_message(gadget, release);
        ImageButtonEnterDown = 0;
        ui::ui_set_gadget_image(gadget, ImageNextStep);
        return 1;
      }
      break;
    default:
      break;
  }
  return 0;
}

int ExclusiveAllListProc(int gadget, ui::Message& message) {
  bool toggles = message.kind == ui::kMsgLeftDown ||
                 (message.kind == ui::kMsgKeyDown && message.key == ui::kVkSpace);
  if (!toggles) return 0;
  // The default handling goes first, so the states read below already include this click or Space.
  ui::ui_call_default(gadget, message);
  int caret = ui::ui_list_caret_row(gadget);
  int count = ui::ui_item_count(gadget);
  int first = -1;
  for (int item = 0; item < count && first == -1; ++item)
    if (ui::ui_item_state(gadget, item) == 1) first = item;
  // Setting row 0 clears all the others, and setting another row clears row 0: with row 0 set, a
  // click on row 2 leaves only row 2. Clearing a row changes nothing else, so the list can end
  // with no row set.
  if (caret == 0 && first == 0) {
    for (int item = 1; item < count; ++item) ui::ui_set_item_state(gadget, item, 0);
  } else if (caret > 0 && ui::ui_item_state(gadget, caret) == 1) {
    ui::ui_set_item_state(gadget, 0, 0);
  }
  return 1;
}

static void Attach(int gadget, ui::MessageHook hook) {
  if (ui::ui_gadget_exists(gadget)) ui::ui_set_gadget_hook(gadget, hook);
}

void AttachEntryField(int gadget) {
  Attach(gadget, EntryFieldProc);
}

void AttachFocusImageButton(int gadget) {
  Attach(gadget, FocusImageButtonProc);
}

void AttachComboAutoComplete(int gadget) {
  Attach(gadget, ComboAutoCompleteProc);
}

void AttachExclusiveAllList(int gadget) {
  Attach(gadget, ExclusiveAllListProc);
}

}  // namespace shared
