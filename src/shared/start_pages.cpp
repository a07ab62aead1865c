#include "shared/start_pages.h"

#include <cstring>

namespace shared {

int HomeTiles[5][4] = {};
int RecordPopups[5][5] = {};
int SavedRecordList[5] = {}, ExampleList[5] = {}, StartPageInfoPanel[5] = {};
int ListRowHeight = 0;

void ResetToolTables() {
  std::memset(HomeTiles, 0, sizeof HomeTiles);
  std::memset(RecordPopups, 0, sizeof RecordPopups);
  std::memset(SavedRecordList, 0, sizeof SavedRecordList);
  std::memset(ExampleList, 0, sizeof ExampleList);
  std::memset(StartPageInfoPanel, 0, sizeof StartPageInfoPanel);
  ListRowHeight = 0;
}

}  // namespace shared
