// The line under each tool's retrieve button tells the person what the retrieval found, and it
// shows, and a screen reader hears it as an alert as it shows: after a retrieval that found
// incidents and after one that found none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "calc_form.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/screen_reader.h"
#include "ui/ui.h"

namespace {

struct Tool {
  const char* name;
  int kind;
  // The potential intervention's text has no "(see below)", so the wording for a successful
  // retrieval is kept per tool, while the text for an empty one is the same for all three.
  const char* found;
};
const Tool kTools[] = {{"before_after", shared::RecordKindBeforeAfter,
                        "* Incidents successfully retrieved (see below) *"},
                       {"concurrent_groups", shared::RecordKindConcurrentGroups,
                        "* Incidents successfully retrieved (see below) *"},
                       {"potential_intervention", shared::RecordKindPotentialIntervention,
                        "* Incidents successfully retrieved *"}};

class RetrievalOutcome : public testing::TestWithParam<Tool> {};

INSTANTIATE_TEST_SUITE_P(Tools, RetrievalOutcome, testing::ValuesIn(kTools),
                         [](const testing::TestParamInfo<Tool>& info) {
                           // The name becomes part of the test's name, where GoogleTest takes only
                           // letters, digits and underscores, and no two may be equal.
                           return std::string(info.param.name);
                         });

TEST_P(RetrievalOutcome, TheOutcomeLineShowsWhatTheRetrievalFound) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  ui::ui_script_message_answers({});
  // The date decides both passes: 1 June lies within January to December 2009 and outside July to
  // December.
  calcform::StoredIncident incident;
  incident.date = "2009-06-01";
  incident.totalCost = "1200.40";
  calcform::InsertIncident(incident);
  int kind = GetParam().kind;
  driver::Click(shared::HomeSectionTiles[3]);
  driver::Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  driver::Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
  driver::Click(shared::StepTabs.gadgets[6]);  // Step 3
  using namespace analysis::cells;
  auto cell = [kind](analysis::CellName name) { return analysis::GadgetOf(kind, name); };
  int outcome = cell(kRetrievalStatus);
  struct Range {
    int fromMonth;
    const char* says;
  };
  // The empty range comes second, so a line left over from the first retrieval would fail the
  // second pass.
  for (Range range :
       {Range{1, GetParam().found}, Range{7, "- No incidents found matching criteria -"}}) {
    SCOPED_TRACE(range.says);
    // Both columns get the same dates, so one cannot find the incident while the other finds none.
    for (int c = kFirstColumn; c <= kSecondColumn; ++c) {
      ui::ui_set_date_picker_date(cell(kRetrievalStart[c]), 2009, range.fromMonth, 1);
      ui::ui_set_date_picker_date(cell(kRetrievalEnd[c]), 2009, 12, 31);
    }
    // A new reader for each pass, made after the dates are set, keeps earlier announcements out of
    // the comparison. The list must hold exactly one text, so a line announced twice fails too.
    driver::ScreenReader reader;
    driver::Click(cell(kRetrieveButton));
    EXPECT_EQ(reader.HeardShowing(), std::vector<std::string>{range.says});
    EXPECT_EQ(driver::Text(outcome), range.says);
    EXPECT_TRUE(driver::Visible(outcome));
    // A gadget can count as visible and still have no area, so its size is checked as well.
    EXPECT_GT(ui::ui_gadget_width(outcome), 0);
    EXPECT_GT(ui::ui_gadget_height(outcome), 0);
  }
}

}  // namespace
