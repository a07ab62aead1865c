// The worked example "Lift Study at Car Plant" opened as a person does (the tool's start page,
// the example tile, the list row), and its printed report on the recorder and in a PDF.
#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/pdf_text.h"
#include "support/program_driver.h"
#include "support/report_pages.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;
using analysis::CellName;

using driver::Click;
using driver::Text;
using pdf_text::PdfText;
using report_pages::Find;
using report_pages::PrintedText;
using report_pages::PrintedTexts;

using Table = shared::AnalysisGadgetTable;
using Groups = shared::AnalysisGroupTable;
using shared::AnalysisGadgetsOf;

Groups& AnalysisGroupsOf(int kind) {
  return *shared::FrameOf(shared::ToolOfKind(kind)).groups;
}

class WorkedExample : public testing::TestWithParam<int> {
 protected:
  driver::ProgramSession session;
  int kind = GetParam();

  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers({});
    Click(shared::HomeSectionTiles[3]);
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  }
  void TearDown() override { ui::print_use_system(); }
  int Cell(CellName cell) { return analysis::GadgetOf(kind, cell); }
  void OpenExample() {
    Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
    ASSERT_TRUE(driver::Visible(shared::ToolStates[kind].exampleList));
    driver::ClickListRow(shared::ToolStates[kind].exampleList, 0);
  }
};

INSTANTIATE_TEST_SUITE_P(Tools, WorkedExample,
                         testing::Values(shared::RecordKindBeforeAfter,
                                         shared::RecordKindConcurrentGroups,
                                         shared::RecordKindPotentialIntervention));

TEST_P(WorkedExample, FillsTheFormAsAnUnchangedExampleRecord) {
  OpenExample();
  EXPECT_EQ(Text(Cell(kRecordHolder)), "\n");
  EXPECT_EQ(Text(Cell(kAnalysisNumber)), "EXAMPLE ANALYSIS");
  EXPECT_EQ(Text(Cell(kInterventionName)), "Lift Study at Car Plant");
  EXPECT_EQ(Text(shared::PageTitleLabel), "Example Intervention: Lift Study at Car Plant");
  EXPECT_EQ(shared::ModifiedFlags[kind], 0);
  EXPECT_EQ(Text(Cell(kGroupName)), "assemblers");
  EXPECT_EQ(Text(Cell(kEquipmentCosts[kCostAmount])), "10200");
  EXPECT_EQ(Text(Cell(kProductivityChangePercent)), "5");
  EXPECT_FALSE(driver::Visible(shared::ToolStates[kind].retrievalWidgets[1]));
  // The group table, with the totals worked out from its figures.
  Groups& groups = AnalysisGroupsOf(kind);
  EXPECT_EQ(groups[3][0][0], "drillers");
  EXPECT_EQ(groups[1][0][10], "694600.00");  // 20000 x 30.20 + 2000 x 45.30
  EXPECT_EQ(groups[1][0][9], "22000");
  // Group 1 is the one the form shows, whose totals the recalculation writes again.
  EXPECT_EQ(groups[2][0][9], kind == shared::RecordKindConcurrentGroups ? "19200.00" : "19200");
  EXPECT_EQ(groups[3][0][10], "550750.00");  // 16000 x 31.50 + 1000 x 46.75
  EXPECT_EQ(groups[2][1][2], kind == shared::RecordKindPotentialIntervention ? "18000" : "27000");
  EXPECT_TRUE(groups[4][0][0].empty());
  int year = 0, month = 0, day = 0;
  ui::ui_date_picker_date(Cell(kRetrievalEnd[kFirstColumn]), &year, &month, &day);
  if (kind == shared::RecordKindBeforeAfter) {
    EXPECT_EQ(year * 10000 + month * 100 + day, 20061231);
    ui::ui_date_picker_date(Cell(kPeriodEnd[kSecondColumn]), &year, &month, &day);
    EXPECT_EQ(year * 10000 + month * 100 + day, 20080630);
  } else {
    EXPECT_EQ(year * 10000 + month * 100 + day, 20100101);
    // The display mask names the weekday and month of the new date, one blank before the day.
    EXPECT_EQ(Text(Cell(kPeriodStart[kFirstColumn])), "Thursday, January 01, 2009");
  }
  if (kind == shared::RecordKindConcurrentGroups) {
    EXPECT_EQ(Text(Cell(kComparisonDepartment)), "sister plant");
  }
  if (kind == shared::RecordKindPotentialIntervention) {
    EXPECT_EQ(Text(Cell(potential::kLongTermCost)), "$1,437.82");
  } else {
    EXPECT_EQ(Text(Cell(comparison::kClaimsOver500[kFirstColumn])), "4 ");
  }
}

TEST_P(WorkedExample, CancelInTheFillersOwnQuestionKeepsTheChangedRecord) {
  Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
  driver::Type(Cell(kInterventionName), "Conveyor trial");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  ASSERT_EQ(shared::ModifiedFlags[kind], 1);
  // Cancel when the new record is asked for, then Cancel again in the filler.
  ui::ui_script_message_answers({ui::kAnswerCancel, ui::kAnswerCancel});
  Click(shared::StepTabs.gadgets[9]);
  OpenExample();
  EXPECT_EQ(Text(Cell(kInterventionName)), "Conveyor trial");
  EXPECT_NE(Text(Cell(kAnalysisNumber)), "EXAMPLE ANALYSIS");
  EXPECT_EQ(shared::ModifiedFlags[kind], 1);
}

TEST_P(WorkedExample, ItsReportPrintsTheExampleOnTheRecorderAndInAPdf) {
  OpenExample();
  ui::print_use_recorder(2400, 3150, 300);
  Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonPrint]);
  EXPECT_EQ(ui::print_document_name(), "Report");
  std::vector<PrintedText> texts = PrintedTexts();
  for (const char* expected : {"Example Intervention: Lift Study at Car Plant",
                               "Lift Study at Car Plant", "OCCUPATIONAL GROUP TOTALS", "DRILLERS",
                               "$694,600.00", "$10,200.00", "INTERVENTION COSTS", "SUMMARY"})
    EXPECT_GE(Find(texts, expected), 0) << expected;
  // No figure prints as "inf" or "nan", whatever the divisions of the summary met.
  const std::regex notANumber("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)", std::regex::icase);
  for (const PrintedText& t : texts) EXPECT_FALSE(std::regex_search(t.text, notANumber)) << t.text;
  // Captions double "&" for the screen; paper shows the single one the screen shows.
  for (const PrintedText& t : texts) EXPECT_EQ(t.text.find("&&"), std::string::npos) << t.text;

  std::string pdf = session.folder + "/example report.pdf";
  ui::print_use_pdf(pdf, 300);
  Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonPrint]);
  std::string text = PdfText(pdf);
  for (const char* expected : {"Lift Study at Car Plant", "WORK TIME & LABOUR COSTS", "DRILLERS",
                               "$694,600.00", "INSURANCE COSTS", "SUMMARY"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

}  // namespace
