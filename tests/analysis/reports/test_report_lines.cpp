// What each analysis report prints, line by line: the worked example "Lift Study at Car Plant" of
// each tool, and the same record with the merit rating programme chosen, printed through the print
// button and compared in order with a golden text (see support/printed_lines.h for its form):
// every caption and value in its column, every band, bar and rule, and the advance between them.
#include <gtest/gtest.h>
#include <qnamespace.h>

#include <string>
#include <vector>

#include "app/tool_actions.h"
#include "shared/globals.h"
#include "shared/tools.h"
#include "support/printed_lines.h"
#include "support/program_driver.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

constexpr int kWidth = 2400, kHeight = 3150, kDpi = 300;

struct Case {
  const char* name;
  int kind;
  bool merit;  // the merit rating programme chosen, with its premium and claim counts typed
};

const Case kCases[] = {
    {"before_after_worked_example", shared::RecordKindBeforeAfter, false},
    {"before_after_merit_rating", shared::RecordKindBeforeAfter, true},
    {"concurrent_groups_worked_example", shared::RecordKindConcurrentGroups, false},
    {"concurrent_groups_merit_rating", shared::RecordKindConcurrentGroups, true},
    {"potential_intervention_worked_example", shared::RecordKindPotentialIntervention, false},
    {"potential_intervention_merit_rating", shared::RecordKindPotentialIntervention, true},
};

class ReportLines : public testing::TestWithParam<Case> {
 protected:
  driver::ProgramSession session;
  int kind = GetParam().kind;

  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers({});
    driver::OpenAnalysisExample(kind);
  }
  void TearDown() override { ui::print_use_system(); }

  int Cell(int page, int row, int column, int part) {
    return shared::AnalysisGadgetsOf(kind)[page][row][column][part];
  }
  void TypeInto(int field, const std::string& text) {
    driver::Type(field, text);
    driver::PressKey(field, Qt::Key_Tab);
  }
  // Step 7 on the merit rating programme: its premium and the claims over $500 and over $5000 of
  // both columns (and the potential intervention's justification).
  void ChooseMeritRating() {
    driver::Click(shared::StepTabGadget(shared::ToolOfKind(kind), 7));
    driver::ChooseComboItem(Cell(2, 3, 1, 2), 1);
    bool potential = kind == shared::RecordKindPotentialIntervention;
    int premiumRow = potential ? 18 : 15, countRow = potential ? 21 : 18;
    TypeInto(Cell(2, premiumRow, 1, 2), "48000");
    TypeInto(Cell(2, countRow, 1, 1), "6");
    TypeInto(Cell(2, countRow, 1, 2), "2");
    TypeInto(Cell(2, countRow, 2, 1), "3");
    TypeInto(Cell(2, countRow, 2, 2), "1");
    if (potential) TypeInto(Cell(2, countRow, 2, 3), "Fewer lifting strains");
    driver::Click(shared::StepTabGadget(shared::ToolOfKind(kind), 8));
  }
};

INSTANTIATE_TEST_SUITE_P(Records, ReportLines, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(ReportLines, PrintsEveryLineAsTheReportSays) {
  if (GetParam().merit) ChooseMeritRating();
  ui::print_use_recorder(kWidth, kHeight, kDpi);
  driver::Click(shared::StepBarButtons[kind][shared::StepButtonPrint]);
  ASSERT_EQ(ui::print_document_name(), "Report");
  printed_lines::ExpectLinesAsGolden(printed_lines::Lines(kWidth), "analysis/reports",
                                     GetParam().name);
}

}  // namespace
