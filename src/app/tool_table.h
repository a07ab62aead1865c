// One row per tool of everything the application's top does differently for each: building its
// pages, starting, opening, recalculating, filling the worked example, printing, the save question
// and the rules of its step controls. The floors below keep their own parts (the record store its
// record columns, the shared frame table the pages and tabs, analysis its start-page and report
// texts); a fifth tool adds a row here and its own folder.
#pragma once

#include <cstdint>

#include "analysis/analysis_cells.h"
#include "analysis/pages/analysis_pages.h"
#include "shared/tools.h"

namespace app {

// How the Step 2 and Step 3 dates of an analysis are kept in order.
enum class DateOrder {
  TwoPeriods,  // a before and an after period, each with a start and an end
  OnePeriod,   // one start and one end
};

// The analysis step controls that act at once.
struct StepControlRules {
  DateOrder dates;
  bool weekdayMasks;     // the pickers show weekday and month names
  bool startLeadsToEnd;  // a start date picked from the calendar moves the focus to its end
  analysis::CellPair mirroredRows[5];  // Step 2 rows whose first column is copied into the second
  void (*retrieve)(analysis::RetrievalForm);
  const char* movedDatesWhy;  // heads the list of dates the ordering moved
};

struct ToolDescriptor {
  shared::Tool tool;
  void (*build)();  // builds the tool's screen on its first visit
  int (*startNew)();
  bool (*load)(int64_t uid);
  void (*recalculate)();
  void (*fillExample)();  // the worked example chosen in the start page's list
  void (*print)();
  const char* promptName;         // analyses: the save question's words before the record number
  const char* promptTitle;        // the save question's title
  const StepControlRules* steps;  // analyses only
};

const ToolDescriptor& DescriptorOf(shared::Tool tool);

}  // namespace app
