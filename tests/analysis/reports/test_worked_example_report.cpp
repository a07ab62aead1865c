// The worked example "Lift Study at Car Plant" of each tool, opened as a person does and printed
// through the print button: every text lies inside the page and no two texts of a page cover
// each other; a right-aligned text too wide for its space starts at the page's left edge.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "shared/globals.h"
#include "support/program_driver.h"
#include "support/report_pages.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

constexpr int kWidth = 2400, kHeight = 3150, kDpi = 300;

using report_pages::PrintedText;

// The texts printed, blank ones left out.
std::vector<PrintedText> PrintedBoxes() {
  std::vector<PrintedText> boxes = report_pages::PrintedTexts();
  std::erase_if(boxes, [](const PrintedText& box) {
    return box.text.find_first_not_of(' ') == std::string::npos;
  });
  return boxes;
}

// Two texts cover each other when their boxes share a pixel. The group band's number and its
// "Occupation of workers:" text are placed by fixed rules that let them touch, and are left out.
bool Overlap(const PrintedText& a, const PrintedText& b) {
  if (a.text.starts_with("Occupational group number: ")) return false;
  return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

class WorkedExampleReport : public testing::TestWithParam<int> {
 protected:
  driver::ProgramSession session;
  int kind = GetParam();

  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers({});
    driver::OpenAnalysisExample(kind);
  }
  void TearDown() override { ui::print_use_system(); }
  void Print() {
    ui::print_use_recorder(kWidth, kHeight, kDpi);
    driver::Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonPrint]);
  }
};

INSTANTIATE_TEST_SUITE_P(Tools, WorkedExampleReport,
                         testing::Values(shared::RecordKindBeforeAfter,
                                         shared::RecordKindConcurrentGroups,
                                         shared::RecordKindPotentialIntervention));

TEST_P(WorkedExampleReport, TextsStayOnTheirPageAndApart) {
  Print();
  ASSERT_EQ(ui::print_document_name(), "Report");
  std::vector<PrintedText> boxes = PrintedBoxes();
  ASSERT_GT(boxes.size(), 100u);
  for (const PrintedText& box : boxes) {
    EXPECT_GE(box.x, 0) << box.text;
    EXPECT_LE(box.x + box.width, kWidth) << box.text;
    // A wrapped paragraph is never split, so its last line may reach into the bottom margin, but
    // every line starts on the page.
    EXPECT_LT(box.y, kHeight) << box.text;
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
          << "\"" << boxes[i].text << "\" at " << boxes[i].x << "," << boxes[i].y << " and \""
          << boxes[j].text << "\" at " << boxes[j].x << "," << boxes[j].y << ", page "
          << boxes[i].page;
}

// The workplace field's placeholder is a prompt on screen, not a name: the header leaves its line
// empty until a name is typed, and then prints the name there.
TEST_P(WorkedExampleReport, TheHeaderPrintsTheWorkplaceNameButNeverItsPlaceholder) {
  Print();
  std::vector<PrintedText> boxes = PrintedBoxes();
  ASSERT_FALSE(boxes.empty());
  for (const PrintedText& box : boxes) EXPECT_EQ(box.text.find("Click here"), std::string::npos);
  EXPECT_EQ(boxes[0].text, driver::Text(shared::PageTitleLabel));
  int titleY = boxes[0].y;
  EXPECT_GT(titleY, 20);  // the name's line stays, empty
  driver::Type(shared::CompanyNameField, "Tarnwick Mills");
  Print();
  boxes = PrintedBoxes();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Tarnwick Mills");
  EXPECT_EQ(boxes[0].y, 20);
  EXPECT_EQ(boxes[1].y, titleY);
}

// On papers of several sizes, A4 and Letter among them (their printable areas at 300 dpi): every
// page holds text and none opens with a rule of the page before; every page a section runs onto
// opens with its heading marked "(continued)" and its table's captions; no section heading ends a
// page; the total intervention costs stand with the last cost; the result table stays whole, with
// the grid lines of every row.
TEST_P(WorkedExampleReport, PagesBreakBetweenBlocksOnEveryPaper) {
  using namespace analysis::cells;
  auto caption = [&](analysis::CellName cell) {
    return driver::Text(analysis::GadgetOf(kind, LabelOf(cell)));
  };
  // The calculated value of a result row, as the grid prints it.
  auto value = [&](analysis::CellName cell) {
    return driver::Text(analysis::GadgetOf(kind, cell)) + " ";
  };
  std::string total = caption(kTotalInterventionCosts);
  for (char& c : total) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int papers[][2] = {{2395, 3424}, {2466, 3216}, {2400, 3150}, {2300, 2950}, {2450, 2700}};
  for (const auto& paper : papers) {
    SCOPED_TRACE(std::to_string(paper[0]) + " x " + std::to_string(paper[1]));
    ui::print_use_recorder(paper[0], paper[1], kDpi);
    driver::Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonPrint]);
    std::vector<report_pages::Page> pages = report_pages::RecordedPages();
    report_pages::ExpectEveryPageHoldsTextAndOpensWithIt(pages, {});
    report_pages::ExpectEveryPageSaysWhatItContinues(pages,
                                                     report_pages::AnalysisReportSections(kind));
    for (const char* heading : {"WORK TIME & LABOUR COSTS", "OCCUPATIONAL GROUP TOTALS",
                                "INCIDENTS", "INTERVENTION COSTS", "AT-WORK PRODUCTIVITY",
                                "TURNOVER COSTS", "INSURANCE COSTS", "SUMMARY"}) {
      report_pages::Where at = report_pages::FindText(pages, heading);
      ASSERT_TRUE(at.found()) << heading;
      EXPECT_LT(at.index + 3, static_cast<int>(pages[at.page].texts.size())) << heading;
    }
    report_pages::ExpectOnOnePage(pages, {caption(kOtherExternalCosts[kCostAmount]), total});
    report_pages::ExpectOnOnePage(
        pages, {"Calculated", value(kNetReturn), value(kPaybackPeriod), value(kBenefitCostRatio)});
    const report_pages::Page& table = pages[report_pages::FindText(pages, "Calculated").page];
    int gridLines = 0;
    for (const ui::DrawOp& op : table.ink) gridLines += op.kind == "line" && op.y2 > op.y;
    EXPECT_EQ(gridLines, 4 * 3);
  }
}

}  // namespace
