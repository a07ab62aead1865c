// The printed analysis reports on a stand-in form: every cell a label that names itself, the
// criteria lists and the experience-rating choice real list and combo boxes. The recording
// printer gives back every text, rule and page break.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "analysis/reports/analysis_reports.h"
#include "shared/globals.h"
#include "support/pdf_rules.h"
#include "support/report_pages.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;
using analysis::CellName;

constexpr int kWidth = 2400, kHeight = 3150, kDpi = 300;

using report_pages::Count;
using report_pages::Find;
using report_pages::PrintedText;
using report_pages::PrintedTexts;

int At(double fraction) {
  return static_cast<int>(std::nearbyint(fraction * kWidth));
}

using Table = shared::AnalysisGadgetTable;
using Groups = shared::AnalysisGroupTable;
using shared::AnalysisGadgetsOf;

Groups& AnalysisGroupsOf(int kind) {
  return *shared::FrameOf(shared::ToolOfKind(kind)).groups;
}

void PrintReport(int kind) {
  if (kind == shared::RecordKindBeforeAfter) analysis::PrintBeforeAfterReport();
  if (kind == shared::RecordKindConcurrentGroups) analysis::PrintConcurrentGroupsReport();
  if (kind == shared::RecordKindPotentialIntervention) analysis::PrintPotentialInterventionReport();
}

// The stand-in form of one tool. Cell (p, r, c, part) shows "p.r.c.part"; captions (part 0)
// show "Caption p.r". The globals are restored afterwards.
class ReportForm : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { Build(GetParam()); }
  void Build(int kind) {
    kind_ = kind;
    savedCompany_ = shared::CompanyNameField;
    savedTitle_ = shared::PageTitleLabel;
    std::memcpy(savedGadgets_, AnalysisGadgetsOf(kind), sizeof savedGadgets_);
    for (int g = 0; g < 11; ++g)
      for (int c = 0; c < 3; ++c)
        for (int f = 0; f < 11; ++f) savedGroups_[g][c][f] = AnalysisGroupsOf(kind)[g][c][f];
    window_ = ui::ui_open_window(-1, 0, 0, 400, 300, "Form", 0);
    shared::CompanyNameField = Label("Tarnwick Mills");
    shared::PageTitleLabel = Label("Intervention: Lifts");
    for (int page = 1; page <= 8; ++page)
      for (int row = 1; row <= 27; ++row)
        for (int column = 1; column <= 2; ++column)
          for (int part = 0; part <= 3; ++part) {
            std::string text = part == 0
                                   ? "Caption " + std::to_string(page) + "." + std::to_string(row)
                                   : Name(page, row, column, part);
            Cell(page, row, column, part) = part == 0 && column == 2 ? 0 : Label(text);
          }
    for (int row = 13; row <= 17; ++row)
      Cell(1, row, 1, 2) = ui::ui_create_label(-1, 0, 0, 0, 0, "hidden", 0);
    for (int row : {4, 5, 6, 7, 9, 10, 14, 27})
      for (int column = 1; column <= 2; ++column) Cell(6, row, column, 2) = CriteriaList();
    int combo = Cell(kExperienceRatingProgram) = ui::ui_create_combo_box(-1, 0, 0, 80, 20, 0);
    const std::pair<const char*, int> items[] = {{"CER", 0}, {"MRP", 1}, {"None", 99}};
    for (auto [text, value] : items)
      ui::ui_set_item_user_value(combo, ui::ui_add_item(combo, -1, text), value);
    ui::ui_set_gadget_state(combo, 0);
    for (int g = 0; g < 11; ++g)
      for (int c = 0; c < 3; ++c)
        for (int f = 0; f < 11; ++f) AnalysisGroupsOf(kind)[g][c][f].clear();
    SetGroup(1, "assemblers", "22000");
    ui::print_use_recorder(kWidth, kHeight, kDpi);
    ui::ui_script_message_answers({});
    ui::ui_clear_shown_messages();
  }
  void TearDown() override {
    ui::print_use_system();
    ui::ui_close_window(window_);
    shared::CompanyNameField = savedCompany_;
    shared::PageTitleLabel = savedTitle_;
    std::memcpy(AnalysisGadgetsOf(kind_), savedGadgets_, sizeof savedGadgets_);
    for (int g = 0; g < 11; ++g)
      for (int c = 0; c < 3; ++c)
        for (int f = 0; f < 11; ++f) AnalysisGroupsOf(kind_)[g][c][f] = savedGroups_[g][c][f];
  }
  static std::string Name(int page, int row, int column, int part) {
    return std::to_string(page) + "." + std::to_string(row) + "." + std::to_string(column) + "." +
           std::to_string(part);
  }
  static int Label(const std::string& text) {
    return ui::ui_create_label(-1, 0, 0, 10, 10, text, 0);
  }
  static int CriteriaList() {
    int list = ui::ui_create_list_box(-1, 0, 0, 80, 60, ui::kListMultiSelect);
    for (const char* item : {"ALL", "first", "second", "third"}) ui::ui_add_item(list, -1, item);
    ui::ui_set_item_state(list, 0, 1);
    return list;
  }
  int& Cell(int page, int row, int column, int part) {
    return AnalysisGadgetsOf(kind_)[page][row][column][part];
  }
  int& Cell(CellName cell) { return Cell(cell.page, cell.row, cell.column, cell.part); }
  void SetText(CellName cell, const std::string& text) { ui::ui_set_gadget_text(Cell(cell), text); }
  // Every value label of the form set to `value`, every caption to a text long enough to fill
  // its column and wrap, and every group figure to `value`.
  void FillEveryValue(const std::string& value) {
    for (int page = 1; page <= 7; ++page)
      for (int row = 1; row <= 27; ++row)
        for (int column = 1; column <= 2; ++column)
          for (int part = 0; part <= 3; ++part) {
            int gadget = Cell(page, row, column, part);
            if (gadget == 0 || ui::ui_gadget_type_code(gadget) != ui::kTypeLabel) continue;
            if (ui::ui_gadget_width(gadget) == 0) continue;
            SetText(CellName{page, row, column, part},
                    part == 0 ? "Caption " + std::to_string(page) + "." + std::to_string(row) +
                                    " of a length to fill its column and wrap"
                              : value);
          }
    Groups& groups = AnalysisGroupsOf(kind_);
    for (int c = 0; c <= 1; ++c)
      for (int f = 1; f <= 10; ++f) groups[1][c][f] = value;
  }
  void SetGroup(int group, const std::string& name, const std::string& hours) {
    Groups& groups = AnalysisGroupsOf(kind_);
    groups[group][0][0] = name;
    for (int f = 1; f <= 5; ++f)
      for (int c = 0; c <= 1; ++c) groups[group][c][f] = std::to_string(group * 10 + f);
    groups[group][0][9] = hours;
    groups[group][1][9] = hours;
    groups[group][0][10] = "1234567.5";
  }

  int kind_ = 0;
  int window_ = 0;
  int savedCompany_ = 0, savedTitle_ = 0;
  int savedGadgets_[11][41][3][11] = {};
  std::string savedGroups_[11][3][11];
};

INSTANTIATE_TEST_SUITE_P(Tools, ReportForm,
                         testing::Values(shared::RecordKindBeforeAfter,
                                         shared::RecordKindConcurrentGroups,
                                         shared::RecordKindPotentialIntervention));

TEST_P(ReportForm, CancelInThePrintDialogPrintsNothing) {
  ui::print_script_dialog_answer(0);
  ui::font_free_all();
  PrintReport(kind_);
  EXPECT_EQ(ui::print_document_name(), "");
  EXPECT_TRUE(ui::print_recorded_ops().empty());
  EXPECT_EQ(ui::font_handle(ui::Font{101}), 0);
  EXPECT_TRUE(ui::ui_shown_messages().empty());
}

TEST_P(ReportForm, ADocumentThatCannotStartIsReported) {
  ui::print_use_pdf("/nonexistent-folder/for/report.pdf", 300);
  ui::ui_script_message_answers({ui::kAnswerOk});
  PrintReport(kind_);
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_NE(ui::ui_shown_messages()[0].text.find("could not be printed"), std::string::npos);
  EXPECT_EQ(ui::print_document_open(), 0);
}

TEST_P(ReportForm, HeaderThenTheNineSectionsInOrder) {
  PrintReport(kind_);
  EXPECT_EQ(ui::print_document_name(), "Report");
  EXPECT_EQ(ui::print_document_open(), 0);
  std::vector<PrintedText> texts = PrintedTexts();
  ASSERT_GT(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Tarnwick Mills");
  EXPECT_EQ(texts[0].x, 0);
  EXPECT_EQ(texts[0].y, 20);
  EXPECT_EQ(texts[1].text, "Intervention: Lifts");
  std::string first = kind_ == shared::RecordKindPotentialIntervention
                          ? "POTENTIAL INTERVENTION DESCRIPTION"
                          : "INTERVENTION DESCRIPTION";
  EXPECT_EQ(texts[2].text, first);
  int at = 2;
  for (const char* heading :
       {"WORK TIME & LABOUR COSTS", "OCCUPATIONAL GROUP TOTALS", "INCIDENTS", "INTERVENTION COSTS",
        "AT-WORK PRODUCTIVITY", "TURNOVER COSTS", "INSURANCE COSTS", "SUMMARY"}) {
    int next = Find(texts, heading, at + 1);
    EXPECT_GT(next, at) << heading;
    if (next > at) at = next;
  }
  for (const PrintedText& t : texts) {
    EXPECT_EQ(t.text.find("inf"), std::string::npos) << t.text;
    EXPECT_EQ(t.text.find("nan"), std::string::npos) << t.text;
  }
}

TEST_P(ReportForm, PageRulesInFrontOfInsuranceAndSummary) {
  PrintReport(kind_);
  std::vector<PrintedText> texts = PrintedTexts();
  for (const char* heading : {"INSURANCE COSTS", "SUMMARY"}) {
    int i = Find(texts, heading);
    ASSERT_GE(i, 1) << heading;
    if (kind_ == shared::RecordKindPotentialIntervention) {
      // Always at the top of a new page.
      EXPECT_EQ(texts[i].y, 10) << heading;
      EXPECT_GT(texts[i].page, texts[i - 1].page) << heading;
    } else if (texts[i].page > texts[i - 1].page) {
      // A break comes only from the half-page rule (or the paragraph printer's own test).
      EXPECT_TRUE(texts[i].y == 10 || texts[i].y == 0) << heading;
    } else {
      EXPECT_LE(texts[i - 1].y, kHeight / 2 + 200) << heading;
    }
  }
}

TEST_P(ReportForm, GroupsWithoutFirstColumnHoursAreLeftOut) {
  SetGroup(2, "welders", "");
  SetGroup(3, "drillers", "16000");
  SetGroup(4, "painters", "0.75");
  AnalysisGroupsOf(kind_)[5][1][9] = "900";  // hours only in the second column
  PrintReport(kind_);
  std::vector<PrintedText> texts = PrintedTexts();
  EXPECT_GE(Find(texts, "Occupational group number: 1"), 0);
  EXPECT_GE(Find(texts, "Occupational group number: 3"), 0);
  for (const char* missing : {"Occupational group number: 2", "Occupational group number: 4",
                              "Occupational group number: 5", "WELDERS", "PAINTERS"})
    EXPECT_EQ(Find(texts, missing), -1) << missing;
  // The name is upper-cased and centred between the first caption's left end and c2.
  bool beforeAfter = kind_ == shared::RecordKindBeforeAfter;
  int c1 = At(beforeAfter ? 0.65 : 0.72), c2 = At(beforeAfter ? 0.85 : 0.98);
  int name = Find(texts, "DRILLERS");
  ASSERT_GE(name, 0);
  int caption =
      Find(texts, beforeAfter                                   ? "Before Period"
                  : kind_ == shared::RecordKindConcurrentGroups ? "Non-Intervention Department"
                                                                : "Existing Situation");
  ASSERT_GE(caption, 0);
  int left = c1 - texts[caption].width;
  EXPECT_EQ(texts[name].x, left + (c2 - left - texts[name].width) / 2);
  // Group values with their units, each ending at its column's edge.
  int wage = Find(texts, "$33.00 /hr", name);
  ASSERT_GE(wage, 0);
  EXPECT_EQ(texts[wage].x + texts[wage].width, c1);
  int cost = Find(texts, "$1,234,567.50", name);
  ASSERT_GE(cost, 0);
  EXPECT_EQ(texts[cost].x + texts[cost].width, c1);
  EXPECT_EQ(Count(texts, "\u2022 Occupation of workers:"), 2);
}

TEST_P(ReportForm, CriteriaListsPrintTheirSelectedItems) {
  int first = Cell(kIncidentTypes[kFirstColumn]);
  ui::ui_set_item_state(first, 0, 0);
  ui::ui_set_item_state(first, 1, 1);
  ui::ui_set_item_state(first, 3, 1);
  PrintReport(kind_);
  std::vector<PrintedText> texts = PrintedTexts();
  int caption = Find(texts, "Caption 6.4:");
  ASSERT_GE(caption, 0);
  int one = Find(texts, "\u2022 first", caption), three = Find(texts, "\u2022 third", caption);
  ASSERT_GE(one, 0);
  ASSERT_GE(three, 0);
  EXPECT_EQ(texts[one].y, texts[caption].y);  // the first item beside its caption
  EXPECT_GT(texts[three].y, texts[one].y);
  EXPECT_EQ(texts[one].x, At(kind_ == shared::RecordKindBeforeAfter ? 0.3 : 0.35));
  if (kind_ == shared::RecordKindBeforeAfter) {
    // The second column's "ALL" shares the line of the first column's first item.
    int all = Find(texts, "\u2022 ALL", caption);
    ASSERT_GE(all, 0);
    EXPECT_EQ(texts[all].x, At(0.65));
    EXPECT_EQ(texts[all].y, texts[one].y);
  }
  EXPECT_EQ(Find(texts, "\u2022 second"), -1);
}

TEST_P(ReportForm, ExperienceRatingBlockFollowsTheChosenProgramme) {
  // The potential intervention tests its claims cost and its rate group (2, r, 1, 2).
  const char* cerCaption =
      kind_ == shared::RecordKindPotentialIntervention ? "Rating factor" : "WIB Rating factor";
  struct Case {
    int index;
    bool cer, mrp;
  };
  for (Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
    SCOPED_TRACE(c.index);
    ui::ui_set_gadget_state(Cell(kExperienceRatingProgram), c.index);
    // Rate-group rows whose two claims costs read as zero are left out; a refund retrieved into
    // the second column (row 11) is a claims cost like any other.
    // The first two cells of a row: both claims costs, or the existing one and the rate group.
    for (int i = 0; i < kRateGroupCount; ++i) {
      RateGroupCells row = comparison::RateGroup(i);
      SetText(row.firstClaimsCost, i == 0 ? "$1,000.00 " : i == 1 ? "" : "$0.00 ");
      SetText(row.secondClaimsCost, i == 2 ? "250" : i == 3 ? "$-120.00 " : "");
    }
    ui::print_use_recorder(kWidth, kHeight, kDpi);
    PrintReport(kind_);
    std::vector<PrintedText> texts = PrintedTexts();
    EXPECT_EQ(Find(texts, cerCaption) >= 0, c.cer);
    EXPECT_EQ(Find(texts, "2.8.2.2 %") >= 0, c.cer);
    EXPECT_EQ(Find(texts, "2.10.2.2 %") >= 0, c.cer);
    EXPECT_EQ(Find(texts, "2.11.2.2 %") >= 0, c.cer);
    for (int row : {9, 12, 13}) EXPECT_EQ(Find(texts, "2." + std::to_string(row) + ".2.2 %"), -1);
    EXPECT_EQ(Find(texts, "# of claims > $5000") >= 0, c.mrp);
  }
}

TEST_P(ReportForm, SummaryUnitsAndResultColumns) {
  SetText(kPeriodLength[kFirstColumn], "365");
  PrintReport(kind_);
  std::vector<PrintedText> texts = PrintedTexts();
  int summary = Find(texts, "SUMMARY");
  ASSERT_GE(summary, 0);
  int days = Find(texts, "365 days", summary);
  ASSERT_GE(days, 0);
  // Only the number is measured: the unit stands past the column's edge.
  EXPECT_GT(texts[days].x + texts[days].width, At(0.65));
  // Every comparison row of the tool with the units of its values; rows 13 to 17 carry their
  // second value only; the scaled labour cost (row 11) is money like the others.
  // A cell that reads as no number prints as it stands, without the "$" of an amount.
  struct Row {
    analysis::CellPair cells;
    std::string suffix;
    bool firstValue = true;
  };
  const bool potentialTool = kind_ == shared::RecordKindPotentialIntervention;
  std::vector<Row> rows = {
      {kPeriodLength, " days"},
      {kWorkHours, " hrs"},
      {kind_ == shared::RecordKindConcurrentGroups ? concurrent::kSummaryLabourCosts
                                                   : kSummaryLabourCosts,
       ""},
      {kLostTimeCount, ""},
      {kNoLostTimeCount, ""},
      {kSicknessAbsenceCount, ""},
      {kNearMissCount, ""},
      {kOtherIncidentCount, ""}};
  if (!potentialTool)
    for (Row row :
         {Row{comparison::kIncidentAbsenceTime, " hrs"},
          Row{comparison::kIncidentModifiedTime, " hrs"}, Row{comparison::kScaledWorkHours, " hrs"},
          Row{comparison::kScaledLabourCosts, ""}})
      rows.push_back(row);
  rows.push_back({kSummaryIncidentCosts, ""});
  for (CellName change :
       {kSummaryInterventionCosts, kSummaryTurnoverChange, kSummaryCompensationChange,
        kSummaryShortTermChange, kSummaryLongTermChange})
    rows.push_back({analysis::PairOf(change), "", false});
  for (const Row& row : rows) {
    for (int column = kFirstColumn; column <= kSecondColumn; ++column) {
      std::string value = ui::ui_gadget_text(Cell(row.cells[column])) + row.suffix;
      bool printed = column == kSecondColumn || row.firstValue;
      EXPECT_EQ(Find(texts, value, summary) >= 0, printed) << value;
    }
  }
  if (kind_ != shared::RecordKindPotentialIntervention) {
    EXPECT_GE(Find(texts, "CAPTION 1.9", summary), 0);
  } else {
    EXPECT_EQ(Find(texts, "CAPTION 1.9", summary), -1);
  }
  // Result values end one blank short of their edges.
  int net = Find(texts, "1.18.2.1 ", summary);
  ASSERT_GE(net, 0);
  EXPECT_EQ(texts[net].x + texts[net].width, At(0.8));
  EXPECT_EQ(texts.back().text.empty() ? texts[texts.size() - 2].text : texts.back().text,
            "Caption 1.20");
}

TEST_P(ReportForm, BarsGrowWithThePrinterResolution) {
  ui::print_use_recorder(600 * 8, 600 * 10, 600);
  PrintReport(kind_);
  int headingBars = 0, rowBars = 0;
  for (const ui::DrawOp& op : ui::print_recorded_ops()) {
    if (op.kind != "rect" || op.x != 0 || op.width < 600 * 8) continue;
    headingBars += op.height == 19;
    rowBars += op.height == 6;
  }
  // Every section heading but the shaded group totals, and the heading of every page a section
  // runs onto.
  int continued = 0;
  for (const ui::DrawOp& op : ui::print_recorded_ops())
    continued += op.kind == "text" && op.text.ends_with(" (continued)") &&
                 op.text != "INCIDENTS BREAKDOWN (continued)";
  EXPECT_EQ(headingBars, 9 - 1 + continued);
  EXPECT_GT(rowBars, 0);
}

}  // namespace

namespace {

TEST_P(ReportForm, CaptionRulesLeaveALineBeforeTheFirstCostAndProductivityRow) {
  PrintReport(kind_);
  std::vector<PrintedText> texts = PrintedTexts();
  int h = 0;
  for (const ui::DrawOp& op : ui::print_recorded_ops())
    if (op.kind == "text" && op.text == "Details") h = op.height;
  ASSERT_GT(h, 0);
  // Captions, one line down to the rule, 0.75 line after it, then 0.25 line more.
  auto below = [h](int y) {
    int rule = static_cast<int>(std::nearbyint(y + h));
    int after = static_cast<int>(std::nearbyint(rule + 0.75 * h));
    return static_cast<int>(std::nearbyint(after + 0.25 * h));
  };
  int details = Find(texts, "Details"), heading = Find(texts, "CAPTION 5.2");
  ASSERT_GE(details, 0);
  ASSERT_GE(heading, 0);
  if (texts[heading].page == texts[details].page) {
    EXPECT_EQ(texts[heading].y, below(texts[details].y));
  }
  int value = Find(texts, "Value"), row = Find(texts, "Caption 4.3");
  ASSERT_GE(value, 0);
  ASSERT_GE(row, 0);
  if (texts[row].page == texts[value].page) {
    EXPECT_EQ(texts[row].y, below(texts[value].y));
  }
}

TEST_P(ReportForm, UnmeasuredSuffixesAndTextsWiderThanTheirSpace) {
  // A caption far wider than the space left of its edge starts at the page's left edge.
  SetText(LabelOf(kInterventionDepartment), std::string(40, 'D'));
  SetText(kPeriodLength[kFirstColumn], "");
  SetText(potential::kTurnoverSavingsPercent, "");
  PrintReport(kind_);
  std::vector<PrintedText> texts = PrintedTexts();
  int caption = Find(texts, std::string(40, 'D') + ":");
  ASSERT_GE(caption, 0);
  EXPECT_EQ(texts[caption].x, 0);
  // An empty value prints no bare unit after it.
  EXPECT_EQ(Find(texts, " days"), -1);
  EXPECT_EQ(Find(texts, "%", Find(texts, "TURNOVER COSTS")), -1);
}

TEST_P(ReportForm, ACriteriaRowEndsUnderItsLowestItemWhateverItsCaption) {
  if (kind_ == shared::RecordKindBeforeAfter) GTEST_SKIP() << "pairs, not a one-column list";
  // A caption of two lines beside three items, then one of three lines beside one item.
  SetText(LabelOf(kIncidentTypes), "Incident types with a caption long enough to wrap");
  int list = Cell(kInjuryNatures[kFirstColumn]);
  for (int item = 0; item < 4; ++item) ui::ui_set_item_state(list, item, item == 1);
  SetText(LabelOf(kInjuryNatures),
          "Nature of the injury or the illness, in a caption of three lines");
  int types = Cell(kIncidentTypes[kFirstColumn]);
  for (int item = 0; item < 4; ++item) ui::ui_set_item_state(types, item, item != 2);
  PrintReport(kind_);
  std::vector<PrintedText> texts = PrintedTexts();
  int third = Find(texts, "\u2022 third"), first = Find(texts, "\u2022 first", third);
  ASSERT_GE(third, 0);
  ASSERT_GE(first, 0);
  int h = texts[Find(texts, "\u2022 ALL")].y;
  h = texts[Find(texts, "\u2022 first")].y - h;  // one line
  ASSERT_GT(h, 0);
  // Row ends 1.5 lines under the line below its last item, then the rule and 0.75 line.
  int end = static_cast<int>(std::nearbyint(texts[third].y + h + 1.5 * h));
  EXPECT_EQ(texts[first].y, static_cast<int>(std::nearbyint(end + 0.75 * h)));
  // The three-line caption beside one item does not push its row's end down.
  int next = Find(texts, "\u2022 ALL", first);
  ASSERT_GE(next, 0);
  end = static_cast<int>(std::nearbyint(texts[first].y + h + 1.5 * h));
  EXPECT_EQ(texts[next].y, static_cast<int>(std::nearbyint(end + 0.75 * h)));
}

}  // namespace

namespace {

using report_pages::ExpectEveryPageHoldsTextAndOpensWithIt;
using report_pages::ExpectOnOnePage;
using report_pages::FindText;
using report_pages::Page;
using report_pages::RecordedPages;

// The runs of texts that must stand on one page: headings with the row under them, and result
// blocks whole.
std::vector<std::vector<std::string>> KeptTogether(int kind) {
  std::vector<std::vector<std::string>> runs = {
      {"WORK TIME & LABOUR COSTS", "Caption 7.2"},
      {"Caption 8.8", "Caption 8.9:"},
      {"Occupational group number: 2", "Caption 7.5", "Caption 7.15"},
      {"OCCUPATIONAL GROUP TOTALS", "Caption 7.18", "Caption 7.16"},
      {"INCIDENTS", "Caption 6.2"},
      {"INTERVENTION COSTS", "CAPTION 5.2", "Caption 5.3"},
      {"CAPTION 5.10", "Caption 5.11"},
      {"CAPTION 5.13", "Caption 5.14"},
      {"CAPTION 5.17", "Caption 5.18", "Caption 5.19", "CAPTION 5.20"},
      {"AT-WORK PRODUCTIVITY", "Caption 4.3"},
      {"TURNOVER COSTS", "Caption 3.2"},
      {"INSURANCE COSTS", "Your organization's experience rating program: CER"},
      {"SUMMARY", "Caption 1.2"},
      {"Calculated", "Caption 1.18", "Caption 1.19", "Caption 1.20"},
  };
  if (kind == shared::RecordKindPotentialIntervention) {
    runs.push_back({"INCIDENTS BREAKDOWN", "Caption 6.11"});
    for (int row : {11, 13, 15, 17, 19})
      runs.push_back(
          {"Caption 6." + std::to_string(row), "Number of incidents", "Average incident cost"});
    runs.push_back({"Caption 6.21", "Caption 6.22", "Caption 6.23"});
    runs.push_back({"Caption 3.4", "Caption 3.5"});
  } else {
    runs.push_back({"Caption 6.11", "Caption 6.12", "Caption 6.13"});
    runs.push_back({"Caption 2.20", "Caption 2.21", "Caption 2.22"});
    runs.push_back({"CAPTION 1.9", "Caption 1.10"});
    runs.push_back({"Caption 3.3", "Caption 3.5"});
  }
  return runs;
}

// On many page heights, so that the pages break everywhere: no page is empty or opens with a rule
// of the page before, no heading is parted from its row, no result block is parted, the result
// table keeps the grid lines of every row, and every breakdown category that starts a page is
// headed as the breakdown's continuation.
TEST_P(ReportForm, PagesBreakBetweenBlocksNeverInsideThem) {
  SetGroup(2, "welders", "16000");
  SetGroup(3, "drillers", "12000");
  int pagesMin = 99, pagesMax = 0;
  for (int height = 1400; height <= 3200; height += 61) {
    SCOPED_TRACE("page height " + std::to_string(height));
    ui::print_use_recorder(kWidth, height, kDpi);
    PrintReport(kind_);
    std::vector<Page> pages = RecordedPages();
    pagesMin = std::min(pagesMin, static_cast<int>(pages.size()));
    pagesMax = std::max(pagesMax, static_cast<int>(pages.size()));
    ExpectEveryPageHoldsTextAndOpensWithIt(pages, {});
    report_pages::ExpectEveryPageSaysWhatItContinues(pages,
                                                     report_pages::AnalysisReportSections(kind_));
    for (const std::vector<std::string>& run : KeptTogether(kind_)) ExpectOnOnePage(pages, run);
    const Page& table = pages[FindText(pages, "Calculated").page];
    int gridLines = 0;
    for (const ui::DrawOp& op : table.ink) gridLines += op.kind == "line" && op.y2 > op.y;
    EXPECT_EQ(gridLines, 4 * 3);  // three per closing rule: the heading's and each row's
    if (kind_ != shared::RecordKindPotentialIntervention) continue;
    int bandPage = FindText(pages, "INCIDENTS BREAKDOWN").page;
    // A page the breakdown opens on is headed by its own band only.
    EXPECT_NE(FindText(pages, "INCIDENTS BREAKDOWN (continued)").page, bandPage);
    for (int row : {13, 15, 17, 19}) {
      int page = FindText(pages, "Caption 6." + std::to_string(row)).page;
      if (page == bandPage) continue;
      bandPage = page;
      EXPECT_EQ(pages[page].texts[5], "INCIDENTS BREAKDOWN (continued)") << row;
    }
  }
  EXPECT_GT(pagesMax, pagesMin + 3);
}

// A category too tall for any page is parted between its two lines; its second line goes to the
// next page under the breakdown's band and its caption marked as continued.
TEST_P(ReportForm, ABreakdownCategoryTooTallForAPageIsMarkedContinued) {
  if (kind_ != shared::RecordKindPotentialIntervention) GTEST_SKIP() << "no breakdown";
  std::string words;
  for (int i = 0; i < 80; ++i) words += "reason" + std::to_string(i) + " ";
  SetText(potential::kSicknessAbsences.countJustification, words);
  SetText(potential::kSicknessAbsences.averageJustification, words);
  PrintReport(kind_);
  std::vector<Page> pages = RecordedPages();
  ExpectEveryPageHoldsTextAndOpensWithIt(pages, {});
  report_pages::Where caption = FindText(pages, "Caption 6.15");
  report_pages::Where continued = FindText(pages, "Caption 6.15 (continued)", caption);
  ASSERT_TRUE(caption.found());
  ASSERT_TRUE(continued.found());
  EXPECT_EQ(continued.page, caption.page + 1);
  EXPECT_EQ(pages[continued.page].texts[0], "INCIDENTS (continued)");
  EXPECT_EQ(pages[continued.page].texts[5], "INCIDENTS BREAKDOWN (continued)");
  EXPECT_EQ(pages[continued.page].texts[continued.index + 1], "Average incident cost");
  EXPECT_EQ(FindText(pages, "Number of incidents", caption).page, caption.page);
}

}  // namespace

namespace {

// Every value of the form as large as a person can make it, beside captions long enough to fill
// their columns: each value keeps to its column, smaller where it must, and no text covers
// another.
TEST_P(ReportForm, VeryLargeValuesKeepToTheirColumns) {
  const std::string large = "999,999,999,999,999.99";
  FillEveryValue(large);
  PrintReport(kind_);
  ASSERT_GT(PrintedTexts().size(), 100u);
  // The group band's number and "Occupation of workers:" stand by fixed rules that let them touch.
  report_pages::ExpectTextsApart(RecordedPages(), kWidth, [](const std::string& text) {
    return text.starts_with("Occupational group number: ");
  });
  report_pages::ExpectTextsFullEnoughAndWhole({"$999,999,999,999,999.99"});
}

// Values of 22 digits, wider than their columns even at 80% of their size: each prints whole at
// no less than 80% on a line of its own under its row, and no text covers another.
TEST_P(ReportForm, ValuesTooWideForTheirRowPrintWholeAtFourFifthsBelowIt) {
  const std::string large = "1234567890123456789012";
  FillEveryValue(large);
  PrintReport(kind_);
  report_pages::ExpectTextsFullEnoughAndWhole({"$1,234,567,890,123,456,789,012.00"});
  std::vector<Page> pages = RecordedPages();
  report_pages::ExpectTextsApart(pages, kWidth, [](const std::string& text) {
    return text.starts_with("Occupational group number: ");
  });
  for (const Page& page : pages)
    for (const ui::DrawOp& op : page.ink)
      if (op.kind == "text") {
        EXPECT_LE(op.y + op.height, kHeight) << op.text;
      }
}

// The same values printed on paper: the vertical rules of the summary's result table stop where
// such a value stands, as the page shows it, and run through none of its digits.
TEST_P(ReportForm, ResultRulesStopWhereAValueTooWideForItsColumnStands) {
  FillEveryValue("1234567890123456789012");
  const std::string pdf = (std::filesystem::temp_directory_path() /
                           ("tarnwick_analysis_report_" + std::to_string(getpid()) + ".pdf"))
                              .string();
  ui::print_use_pdf(pdf, kDpi);
  PrintReport(kind_);
  int checked = 0;
  std::vector<std::string> crossed = pdf_rules::WordsCrossedByRules(
      pdf,
      [](std::string word) {
        std::erase(word, ',');
        return word.find("1234567890123456789012") != std::string::npos;
      },
      &checked);
  if (!getenv("KEEP_PDF")) std::filesystem::remove(pdf);
  EXPECT_TRUE(crossed.empty()) << testing::PrintToString(crossed);
  EXPECT_GE(checked, 3);
}

}  // namespace

namespace {

// Amounts as a person types them or the form shows them, in every form: each prints in the one
// form of money the report uses throughout, "$", the minus, separators and two decimals; an empty
// amount prints no bare "$".
TEST_P(ReportForm, EveryAmountPrintsInOneForm) {
  CellName insuranceChange = kind_ == shared::RecordKindPotentialIntervention
                                 ? potential::kCompensationChange
                                 : comparison::kCompensationChange;
  const struct {
    CellName cell;
    const char* shown;
    const char* printed;
  } amounts[] = {
      {kEquipmentCosts[kCostAmount], "10200", "$10,200.00"},     // an intervention cost as typed
      {kInstallationCosts[kCostAmount], "1642.5", "$1,642.50"},  // the same with one decimal
      {kTotalInterventionCosts, "26,253.00", "$26,253.00"},      // the total as computed
      {kTurnoverChange, "-5,550.00", "$-5,550.00"},              // the change in turnover costs
      {insuranceChange, "$ -3,850.00", "$-3,850.00"},            // a change in insurance costs
      {kSummaryTurnoverChange, "-5,550.00", "$-5,550.00"},       // the same change in the summary
      {comparison::kScaledLabourCosts[kSecondColumn], "2,824,275.00",
       "$2,824,275.00"},  // the scaled labour cost, money too
  };
  for (const auto& a : amounts) SetText(a.cell, a.shown);
  SetText(kMaterialCosts[kCostAmount], "");
  if (kind_ != shared::RecordKindPotentialIntervention)
    SetText(comparison::kIncidentCost[kFirstColumn], "$10,000");
  PrintReport(kind_);
  std::vector<PrintedText> texts = PrintedTexts();
  for (const auto& a : amounts) {
    if (a.cell == comparison::kScaledLabourCosts[kSecondColumn] &&
        kind_ == shared::RecordKindPotentialIntervention)
      continue;
    EXPECT_GE(Find(texts, a.printed), 0) << a.shown;
  }
  if (kind_ != shared::RecordKindPotentialIntervention) {
    EXPECT_GE(Find(texts, "$10,000.00"), 0);
  }
  for (const PrintedText& text : texts) {
    EXPECT_NE(text.text, "$") << "a bare sign";
    EXPECT_EQ(text.text.find("$ "), std::string::npos) << text.text;
  }
}

}  // namespace
