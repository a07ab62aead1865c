/*
 * Defines the shell's field behaviours as functions without effect: the message procedures return
 * 0 and the attach routines leave their gadget as it is. The saved procedures start as null, the
 * two state values as 0.
 */
#include "shell/field_behaviours.h"

namespace shell {

ui::MessageHook OriginalEditorProc = nullptr, OriginalComboEditProc = nullptr,
                OriginalImageButtonProc = nullptr, OriginalAllListProc = nullptr;
int EntryFocusState = 0;
int ImageButtonEnterDown = 0;

int EntryFieldProc(int, ui::Message&) {
  return 0;
}
int ComboAutoCompleteProc(int, ui::Message&) {
  return 0;
}
int FocusImageButtonProc(int, ui::Message&) {
  return 0;
}
int ExclusiveAllListProc(int, ui::Message&) {
  return 0;
}
void AttachEntryField(int) {}
void AttachFocusImageButton(int) {}
void AttachComboAutoComplete(int) {}
void AttachExclusiveAllList(int) {}
void ScrollGadgetIntoView(int) {}

}  // namespace shell
