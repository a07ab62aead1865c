// What the incident report prints, line by line, for each of the six worked incidents opened from
// the start page and printed through the print button, compared in order with a golden text (see
// support/printed_lines.h for its form): every caption and value in its column, every band and
// rule, and the advance between them.
#include <gtest/gtest.h>

#include <string>

#include "shared/globals.h"
#include "shared/start_pages.h"
#include "support/printed_lines.h"
#include "support/program_driver.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

constexpr int kWidth = 2400, kHeight = 3150, kDpi = 300;

class IncidentReportLines : public testing::TestWithParam<int> {
 protected:
  driver::ProgramSession session;
  void TearDown() override { ui::print_use_system(); }
};

INSTANTIATE_TEST_SUITE_P(WorkedIncidents, IncidentReportLines, testing::Range(0, 6));

TEST_P(IncidentReportLines, PrintsEveryLineAsTheReportSays) {
  ASSERT_TRUE(session.started);
  ui::ui_script_message_answers({});
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::ToolStates[shared::RecordKindIncident].homeTiles[shared::TileExample]);
  driver::ClickListRow(shared::ToolStates[shared::RecordKindIncident].exampleList, GetParam());
  ui::print_use_recorder(kWidth, kHeight, kDpi);
  driver::Click(
      shared::ToolStates[shared::RecordKindIncident].stepBarButtons[shared::StepButtonPrint]);
  ASSERT_EQ(ui::print_document_name(), "Report");
  printed_lines::ExpectLinesAsGolden(printed_lines::Lines(kWidth), "incident",
                                     "worked_incident_" + std::to_string(GetParam() + 1));
}

}  // namespace
