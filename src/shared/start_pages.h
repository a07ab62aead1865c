// The gadgets of the four tools' start pages that the tools' page builders make and the
// application's top, the record lists and the hover tracking act on.
#pragma once

namespace shared {

// The entries of a tool's start-page tiles and pop-ups (ToolState::homeTiles, recordPopups).
constexpr int TileNew = 1, TilePast = 2, TileExample = 3;
constexpr int PopupPast = 1, PopupPastClose = 2, PopupExample = 3, PopupExampleClose = 4;
// Pixel height of one row of the example lists (the hover tracking of the record lists uses it).
extern int ListRowHeight;

// Zeroes the row height (every start-up begins from zero).
void ResetToolTables();

}  // namespace shared
