// What each analysis report prints, line by line: the worked example "Lift Study at Car Plant" of
// each tool, and the same record with the merit rating programme chosen, printed through the print
// button and compared in order with a golden text (see support/printed_lines.h for its form):
// every caption and value in its column, every band, bar and rule, and the advance between them.
#include <gtest/gtest.h>
#include <qnamespace.h>

#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "shared/globals.h"
#include "shared/tools.h"
#include "support/printed_lines.h"
#include "support/program_driver.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;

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

  int Cell(analysis::CellName cell) { return analysis::GadgetOf(kind, cell); }
  void TypeInto(int field, const std::string& text) {
    driver::Type(field, text);
    driver::PressKey(field, Qt::Key_Tab);
  }
  // Step 7 on the merit rating programme: its premium and the claims over $500 and over $5000 of
  // both columns (and the potential intervention's justification).
  void ChooseMeritRating() {
    driver::Click(shared::StepTabGadget(shared::ToolOfKind(kind), 7));
    driver::ChooseComboItem(Cell(kExperienceRatingProgram), 1);
    bool pi = kind == shared::RecordKindPotentialIntervention;
    TypeInto(Cell(pi ? potential::kAveragePremium : comparison::kAveragePremium), "48000");
    analysis::CellPair over500 = pi ? potential::kClaimsOver500 : comparison::kClaimsOver500;
    analysis::CellPair over5000 = pi ? potential::kClaimsOver5000 : comparison::kClaimsOver5000;
    TypeInto(Cell(over500[kFirstColumn]), "6");
    TypeInto(Cell(over5000[kFirstColumn]), "2");
    TypeInto(Cell(over500[kSecondColumn]), "3");
    TypeInto(Cell(over5000[kSecondColumn]), "1");
    if (pi) TypeInto(Cell(potential::kClaimsJustification), "Fewer lifting strains");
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
  driver::Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonPrint]);
  ASSERT_EQ(ui::print_document_name(), "Report");
  printed_lines::ExpectLinesAsGolden(printed_lines::Lines(kWidth), "analysis/reports",
                                     GetParam().name);
}

}  // namespace
