// Extra behaviour of a few controls, installed as message hooks in place of their own handling:
// the multi-line entry fields of the question rows, type-ahead in the name combo boxes, the focus
// picture and Return key of the next-step buttons, and the all-values row of the criteria lists.
#pragma once

#include "ui/ui.h"

namespace shared {

// 7 while the left button is down on an entry field, 5 after release there, 0 after a focus gain.
extern int EntryFocusState;
// 1 between a Return key-down that became a button press and its key-up.
extern int ImageButtonEnterDown;
// Forgets the key and mouse states (start-up).
void ResetFieldBehaviours();
// Hands over the routine that tells the record kind of the tool whose step is on screen (0 when
// none is): type-ahead marks that tool's record changed. The application's top knows its pages
// and installs the routine at start-up; until then no record is marked.
void SetToolStepOnScreen(int (*toolStepOnScreen)());

int EntryFieldProc(int gadget, ui::Message& message);
int ComboAutoCompleteProc(int gadget, ui::Message& message);
int FocusImageButtonProc(int gadget, ui::Message& message);
int ExclusiveAllListProc(int gadget, ui::Message& message);

// Installers: the hook takes the place of the gadget's own handling of its messages.
void AttachEntryField(int gadget);
void AttachFocusImageButton(int gadget);
void AttachComboAutoComplete(int gadget);
void AttachExclusiveAllList(int gadget);

// Moves the focus on from a field as Return does: to the next control in the Tab order (the one
// before it when `backwards`) that is not a help icon. Tab stops at a field's help icon; Return
// goes on to the next field.
void MoveOnFromField(int field, int backwards);

// Scrolls the scroll area (up to five parents up) that hides the gadget's bottom edge so that
// the edge ends 15 pixels above the area's bottom.
void ScrollGadgetIntoView(int gadget);

}  // namespace shared
