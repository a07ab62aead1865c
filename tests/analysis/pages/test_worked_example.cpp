// The worked example "Lift Study at Car Plant" opened as a person does (the tool's start page,
// the example tile, the list row), and its printed report on the recorder and in a PDF.
#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "app/tool_actions.h"
#include "shared/globals.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::Text;

using Table = shared::AnalysisGadgetTable;
using Groups = shared::AnalysisGroupTable;
using shared::AnalysisGadgetsOf;
using shared::AnalysisGroupsOf;

std::string PdfText(const std::string& path) {
  FILE* pipe = popen(("pdftotext -layout '" + path + "' -").c_str(), "r");
  if (!pipe) return "";
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  pclose(pipe);
  return text;
}

std::vector<std::string> RecordedTexts() {
  std::vector<std::string> texts;
  for (const ui::DrawOp& op : ui::print_recorded_ops())
    if (op.kind == "text") texts.push_back(op.text);
  return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts)
    if (t == text) return true;
  return false;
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
  int Cell(int page, int row, int column, int part) {
    return AnalysisGadgetsOf(kind)[page][row][column][part];
  }
  void OpenExample() {
    Click(app::HomeTiles[kind][app::TileExample]);
    ASSERT_TRUE(driver::Visible(app::ExampleList[kind]));
    driver::ClickListRow(app::ExampleList[kind], 0);
  }
};

INSTANTIATE_TEST_SUITE_P(Tools, WorkedExample,
                         testing::Values(shared::RecordKindBeforeAfter,
                                         shared::RecordKindConcurrentGroups,
                                         shared::RecordKindPotentialIntervention));

TEST_P(WorkedExample, FillsTheFormAsAnUnchangedExampleRecord) {
  OpenExample();
  EXPECT_EQ(Text(Cell(0, 0, 0, 0)), "\n");
  EXPECT_EQ(Text(Cell(8, 1, 1, 2)), "EXAMPLE ANALYSIS");
  EXPECT_EQ(Text(Cell(8, 2, 1, 2)), "Lift Study at Car Plant");
  EXPECT_EQ(Text(shared::PageTitleLabel), "Example Intervention: Lift Study at Car Plant");
  EXPECT_EQ(shared::ModifiedFlags[kind], 0);
  EXPECT_EQ(Text(Cell(7, 4, 2, 2)), "assemblers");
  EXPECT_EQ(Text(Cell(5, 3, 2, 2)), "10200");
  EXPECT_EQ(Text(Cell(4, 2, 1, 2)), "5");
  EXPECT_FALSE(driver::Visible(shared::RetrievalWidgets[kind][1]));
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
  ui::ui_date_picker_date(Cell(6, 3, 1, 2), &year, &month, &day);
  if (kind == shared::RecordKindBeforeAfter) {
    EXPECT_EQ(year * 10000 + month * 100 + day, 20061231);
    ui::ui_date_picker_date(Cell(7, 3, 2, 2), &year, &month, &day);
    EXPECT_EQ(year * 10000 + month * 100 + day, 20080630);
  } else {
    EXPECT_EQ(year * 10000 + month * 100 + day, 20100101);
    // The display mask names the weekday and month of the new date, one blank before the day.
    EXPECT_EQ(Text(Cell(7, 2, 1, 2)), "Thursday, January 01, 2009");
  }
  if (kind == shared::RecordKindConcurrentGroups) {
    EXPECT_EQ(Text(Cell(8, 11, 1, 2)), "sister plant");
  }
  if (kind == shared::RecordKindPotentialIntervention) {
    EXPECT_EQ(Text(Cell(2, 24, 1, 2)), "$1,437.82");
  } else {
    EXPECT_EQ(Text(Cell(2, 18, 1, 1)), "4 ");
  }
}

TEST_P(WorkedExample, CancelInTheFillersOwnQuestionKeepsTheChangedRecord) {
  Click(app::HomeTiles[kind][app::TileNew]);
  driver::Type(Cell(8, 2, 1, 2), "Conveyor trial");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  ASSERT_EQ(shared::ModifiedFlags[kind], 1);
  // Cancel when the new record is asked for, then Cancel again in the filler.
  ui::ui_script_message_answers({ui::kAnswerCancel, ui::kAnswerCancel});
  Click(shared::StepTabs.gadgets[9]);
  OpenExample();
  EXPECT_EQ(Text(Cell(8, 2, 1, 2)), "Conveyor trial");
  EXPECT_NE(Text(Cell(8, 1, 1, 2)), "EXAMPLE ANALYSIS");
  EXPECT_EQ(shared::ModifiedFlags[kind], 1);
}

TEST_P(WorkedExample, ItsReportPrintsTheExampleOnTheRecorderAndInAPdf) {
  OpenExample();
  ui::print_use_recorder(2400, 3150, 300);
  Click(shared::StepBarButtons[kind][shared::StepButtonPrint]);
  EXPECT_EQ(ui::print_document_name(), "Report");
  std::vector<std::string> texts = RecordedTexts();
  for (const char* expected : {"Example Intervention: Lift Study at Car Plant",
                               "Lift Study at Car Plant", "OCCUPATIONAL GROUP TOTALS", "DRILLERS",
                               "$694,600.00", "$10,200.00", "INTERVENTION COSTS", "SUMMARY"})
    EXPECT_TRUE(Contains(texts, expected)) << expected;
  // No figure prints as "inf" or "nan", whatever the divisions of the summary met.
  const std::regex notANumber("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)", std::regex::icase);
  for (const std::string& t : texts) EXPECT_FALSE(std::regex_search(t, notANumber)) << t;
  // Captions double "&" for the screen; paper shows the single one the screen shows.
  for (const std::string& t : texts) EXPECT_EQ(t.find("&&"), std::string::npos) << t;

  std::string pdf = session.folder + "/example report.pdf";
  ui::print_use_pdf(pdf, 300);
  Click(shared::StepBarButtons[kind][shared::StepButtonPrint]);
  std::string text = PdfText(pdf);
  for (const char* expected : {"Lift Study at Car Plant", "WORK TIME & LABOUR COSTS", "DRILLERS",
                               "$694,600.00", "INSURANCE COSTS", "SUMMARY"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

}  // namespace
