// The actions of the tools' own controls: start pages, step buttons, record buttons and the step
// controls.
#pragma once

namespace app {

// The start-page controls of each tool, indexed by record kind (1 incident, 2 before and after,
// 3 concurrent groups, 4 potential intervention). Filled by the tools' page builders.
constexpr int TileNew = 1, TilePast = 2, TileExample = 3;
extern int HomeTiles[5][4];  // [kind][TileNew..TileExample]
constexpr int PopupPast = 1, PopupPastClose = 2, PopupExample = 3, PopupExampleClose = 4;
extern int RecordPopups[5][5];  // [kind][PopupPast..PopupExampleClose]
extern int SavedRecordList[5], ExampleList[5], StartPageInfoPanel[5];
// Pixel height of one row of the example lists (the hover tracking of the record lists uses it).
extern int ListRowHeight;

// Zeroes the tables above (every start-up begins from zero).
void ResetToolTables();

// Runs the action of a tool control; returns true when the gadget was one of them. Controls it
// does not handle itself go on to DispatchRecordAction.
bool DispatchToolEvent(int gadget, int subtype);

}  // namespace app
