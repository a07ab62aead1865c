// The pages a person can reach, by name. Navigation state is the selected tab of each row
// (section, sub-page, step-row tab); PageCode holds it as "section.subPage.stepTab".
#pragma once

#include <string>

#include "shared/tools.h"

namespace shared {

struct PageId {
  int section = 0, subPage = 0, stepTab = 0;

  // "section.subPage.stepTab", as PageCode holds it.
  std::string Code() const;

  static PageId OwnAnalysisOptions();
  static PageId AboutMenu();
  static PageId Understanding();
  static PageId Examples();
  static PageId Glossary();
};

// The page the tabs select now.
PageId CurrentPage();

}  // namespace shared
