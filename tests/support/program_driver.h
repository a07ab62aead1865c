// Drives the whole program in-process as a person does: start it in a fresh temporary folder,
// click and type through real Qt input events, let the program's own event loop handle them,
// read the screen, end it. Every helper works on gadget numbers (see src/shared/globals.h for
// the frame's gadgets and tables).
//
// Typical use:
//   driver::ProgramSession session;        // fresh temp folder, program started
//   driver::Click(shared::HomeSectionTiles[2]);
//   EXPECT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
//   // the session's destructor ends the program and removes the folder
#pragma once

#include <string>

#include "shared/page_ids.h"

namespace driver {

// Makes a new empty temporary folder, changes into it and returns its path.
std::string EnterTempFolder();
// Changes back to the folder the tests started in and removes the temporary folder.
void LeaveTempFolder();

// Starts the program in the current folder; false when start-up refused to go on.
bool StartProgram();
// Runs the one test `filter` of this test binary in a child process, with its output thrown away
// and `folder` in the environment variable `folderVariable`; returns its pid (0 or less: none).
int StartChildTest(const char* folderVariable, const std::string& folder,
                   const std::string& filter);
// Runs the end sequence (frees every window, gadget, image and font; closes the data file).
void EndProgram();
// Ends and starts the program again in the same folder, as a person restarting it would.
bool RestartProgram();

// Lets the program's loop handle every event that is waiting, until the queue stays empty.
// Returns true when an event confirmed the close box (the caller should then end the program).
bool Pump();
// Whether the last Pump saw the close box confirmed.
bool CloseConfirmed();

// Input through real Qt events, each followed by Pump().
void Click(int gadget);  // left click at the gadget's centre
// A left click at a point of the gadget (its own coordinates), delivered to whatever part of it
// lies under the point, as the window system delivers it.
void ClickAt(int gadget, int x, int y);
// A click inside one part of a date picker's text (a QDateTimeEdit::Section: the day, the
// year...), as a person clicks on the part to change.
void ClickOnDatePart(int picker, int section);
void Focus(int gadget);                          // gives the gadget the keyboard focus
void Type(int gadget, const std::string& text);  // focus, then one key press per character
void PressKey(int gadget, int qtKey);            // one key press (a Qt::Key) into the gadget
// One key press (a Qt::Key, with Qt::KeyboardModifiers) where a person's key goes: into the
// focused control, or the main window when nothing has the focus.
void PressKeyOnFocus(int qtKey, int qtModifiers = 0);
// A click on row `row` of a report list or list box (at the row's centre); with Ctrl held, the
// click that toggles the row.
void ClickListRow(int list, int row, bool withCtrl = false);
constexpr bool kCtrlHeld = true;  // ClickListRow(list, row, kCtrlHeld)
// From the home page, as a person does: the own-analysis tile, the tool's option tile, the
// worked example tile and the example's row; the analysis opens on its first step.
void OpenAnalysisExample(int kind);
// A new record of the tool of record kind `kind`, opened by clicks from the home page, on its
// Step 1.
void OpenNewRecord(int kind);
// Opens a date picker's calendar (its arrow), moves its selection to the date and takes it with
// Return.
void PickFromCalendar(int picker, int year, int month, int day);
// Moves the mouse onto the gadget's centre (or the given point inside it) and pumps.
// Moves a combo box's selection to `index` with the arrow keys, as a person does.
void ChooseComboItem(int combo, int index);
// Clicks one arrow of the up-down selector whose buddy is `field` (up: the right arrow).
void ClickUpDownArrow(int field, bool up);
void MoveMouseTo(int gadget);
void MoveMouseTo(int gadget, int x, int y);  // into whatever has the focus
// The close box of the main window; returns true when the program agreed to close.
bool ClickCloseBox();

// The pages of a tool's start page and steps as the tab rows select them.
shared::PageId ToolStartPage(shared::Tool tool);
shared::PageId ToolStepPage(shared::Tool tool, int step);

// What the screen shows.
std::string Text(int gadget);
bool Visible(int gadget);  // the gadget and all its parents shown

// A started program in its own temporary folder for the life of the object.
struct ProgramSession {
  ProgramSession();
  ~ProgramSession();
  ProgramSession(const ProgramSession&) = delete;
  ProgramSession& operator=(const ProgramSession&) = delete;
  bool started = false;
  std::string folder;
};

}  // namespace driver
