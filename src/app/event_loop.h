// The program's one event loop and the rules it applies to every event.
#pragma once

#include <string>

namespace app {

// Applies the loop's rules to one event that ui::ui_wait_event returned. Returns true when the
// close box was confirmed: the main window is to close and the end sequence to run.
bool HandleEvent(int eventCode);

// Forgets the last event and the focus and selection the loop keeps (start-up).
void ResetEventLoop();

// Waits for events and handles them until the close box is confirmed.
void RunEventLoop();

// The key rules that must act before the focused field sees the key: the numeric-entry filter,
// and Return moving on from one-line fields, combo boxes and date pickers (backwards with Shift).
// Installed as the gadget layer's key filter.
int FilterKey(int gadget, int virtualKey, int shift);

// Whether the numeric-entry filter refuses a key pressed in a numeric field holding `text` with
// the caret (selection start) at `caret`.
bool NumericKeyRefused(int virtualKey, const std::string& text, int caret);

// Text pasted or dropped into a numeric field goes in only when typing it there, character by
// character from the selection (start, end), would pass the filter. Installed as the gadget
// layer's insert filter.
int FilterInsertedText(int gadget, const std::string& text);
bool NumericTextRefused(const std::string& inserted, const std::string& text, int start, int end);

// The record kind of the tool whose step is on screen, 0 when none is.
int ToolStepOnScreen();

// Writes the workplace name to the data file.
void WriteWorkplaceName();

}  // namespace app
