// Placeholder until the tools' control actions land; their own code replaces this file.
#include <cstring>

#include "shell/tool_actions.h"

namespace shell {

int HomeTiles[5][4] = {};
int RecordPopups[5][5] = {};
int SavedRecordList[5] = {}, ExampleList[5] = {}, StartPageInfoPanel[5] = {};
int ListRowHeight = 0;

void ResetToolTables() {
  std::memset(HomeTiles, 0, sizeof HomeTiles);
}

bool DispatchToolEvent(int, int) {
  return false;
}

}  // namespace shell
