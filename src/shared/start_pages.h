// The gadgets of the four tools' start pages that the tools' page builders make and the
// application's top, the record lists and the hover tracking act on.
#pragma once

namespace shared {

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

}  // namespace shared
