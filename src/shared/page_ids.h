// The pages a person can reach, by name. Navigation state is the selected tab of each row
// (section, sub-page, step); PageCode holds it as "section.subPage.step".
#pragma once

#include <string>

#include "shared/tools.h"

namespace shared {

struct PageId {
  int section = 0, subPage = 0, step = 0;

  // "section.subPage.step", as PageCode holds it.
  std::string Code() const;

  static PageId OwnAnalysisOptions();
  static PageId AboutMenu();
  static PageId Understanding();
  static PageId Examples();
  static PageId Glossary();
  static PageId ToolStart(Tool tool);
  static PageId ToolStep(Tool tool, int step);  // step 1-8
};

// The page the tabs select now.
PageId CurrentPage();

}  // namespace shared
