// The printed incident report: what it prints, where, in which order and on which page, on a
// recording printer and through the real Qt printer into a PDF, also as the print dialog chooses
// it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "incident/incident_report.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "support/pdf_rules.h"
#include "support/pdf_text.h"
#include "support/program_driver.h"
#include "support/report_pages.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using report_pages::Find;
using report_pages::PrintedText;
using report_pages::PrintedTexts;

int CountOps(const std::string& kind) {
  int count = 0;
  for (const ui::DrawOp& op : ui::print_recorded_ops()) count += op.kind == kind;
  return count;
}

int Anchor(int width, int percent) {
  return static_cast<int>(std::nearbyint(width * percent / 100.0));
}

using namespace incident;

// The texts of the stand-in form below: each value names its cell ("1.2.4") and each label its
// row ("Label 1.2"). A value that names its cell is no amount: it prints without a "$".
std::string Shown(IncidentCell cell) {
  return std::to_string(cell.page) + "." + std::to_string(cell.row) + "." +
         std::to_string(cell.part);
}
std::string LabelShown(IncidentCell cell) {
  return "Label " + std::to_string(cell.page) + "." + std::to_string(cell.row);
}

// A stand-in for the incident form: one label per cell the report reads, with texts that name
// the cell, and the header's workplace name and title. The shared globals are restored after.
class SyntheticForm : public testing::Test {
 protected:
  void SetUp() override {
    savedCompany_ = shared::CompanyNameField;
    savedTitle_ = shared::PageTitleLabel;
    std::memcpy(savedGadgets_, shared::IncidentGadgets, sizeof savedGadgets_);
    window_ = ui::ui_open_window(-1, 0, 0, 400, 300, "Form", 0);
    shared::CompanyNameField = Label("Tarnwick Mills");
    shared::PageTitleLabel = Label("Example Incident: Test");
    for (int page = 0; page < 8; ++page)
      for (int row = 1; row <= 30; ++row) {
        shared::IncidentGadgets[page][row][kLabelPart] = Label(LabelShown({page, row, kLabelPart}));
        for (int part = 2; part <= 4; ++part)
          shared::IncidentGadgets[page][row][part] = Label(Shown({page, row, part}));
      }
    ui::ui_script_message_answers({});
    ui::ui_clear_shown_messages();
  }
  void TearDown() override {
    ui::print_use_system();
    ui::ui_close_window(window_);
    shared::CompanyNameField = savedCompany_;
    shared::PageTitleLabel = savedTitle_;
    std::memcpy(shared::IncidentGadgets, savedGadgets_, sizeof savedGadgets_);
  }
  static int Label(const std::string& text) {
    return ui::ui_create_label(-1, 0, 0, 10, 10, text, 0);
  }
  static void SetText(IncidentCell cell, const std::string& text) {
    ui::ui_set_gadget_text(Gadget(cell), text);
  }

  int window_ = 0;
  int savedCompany_ = 0, savedTitle_ = 0;
  int savedGadgets_[11][31][11] = {};
};

TEST_F(SyntheticForm, CancelInThePrintDialogPrintsNothing) {
  ui::print_use_recorder(2400, 3150, 300);
  ui::print_script_dialog_answer(0);
  ui::font_free_all();
  incident::PrintIncidentReport();
  EXPECT_EQ(ui::print_document_name(), "");
  EXPECT_TRUE(ui::print_recorded_ops().empty());
  EXPECT_EQ(ui::font_handle(ui::Font{101}), 0);  // not even a font is made
  EXPECT_TRUE(ui::ui_shown_messages().empty());
}

TEST_F(SyntheticForm, ADocumentThatCannotStartIsReported) {
  ui::print_use_pdf("/nonexistent-folder/for/report.pdf", 300);
  ui::ui_script_message_answers({ui::kAnswerOk});
  incident::PrintIncidentReport();
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_NE(ui::ui_shown_messages()[0].text.find("could not be printed"), std::string::npos);
  EXPECT_EQ(ui::print_document_open(), 0);
}

TEST_F(SyntheticForm, PrintsOneDocumentNamedReportWithTheHeaderFirst) {
  ui::print_use_recorder(2400, 3150, 300);
  incident::PrintIncidentReport();
  EXPECT_EQ(ui::print_document_name(), "Report");
  EXPECT_EQ(ui::print_document_open(), 0);
  std::vector<PrintedText> texts = PrintedTexts();
  ASSERT_GT(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Tarnwick Mills");
  EXPECT_EQ(texts[0].x, 0);
  EXPECT_EQ(texts[0].y, 20);
  EXPECT_EQ(texts[1].text, "Example Incident: Test");
  EXPECT_GT(texts[1].y, texts[0].y);
  EXPECT_EQ(texts[2].text, "INCIDENT DESCRIPTION");
}

TEST_F(SyntheticForm, SizesGrowWithThePrinterResolution) {
  struct Case {
    int dpi;
    int textPixels, gridPixels;  // 12 and 10 points, rounded to whole points first
    int headingBar, blockBar, band;
  };
  // 300 dpi: 12 x 3.125 = 37.5 -> 38 pt -> 51 px; 10 x 3.125 = 31.25 -> 31 pt -> 41 px.
  // 600 dpi: 75 pt -> 100 px; 62.5 -> 62 pt -> 83 px. Halves go to the even neighbour.
  const Case cases[] = {{300, 51, 41, 9, 6, 94}, {600, 100, 83, 19, 12, 188}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    ui::print_use_recorder(c.dpi * 8, c.dpi * 10, c.dpi);
    incident::PrintIncidentReport();
    std::vector<PrintedText> texts = PrintedTexts();
    int heading = Find(texts, "INCIDENT DESCRIPTION");
    int grid = Find(texts, Shown(kAbsenceTimeAndWage.hours) + " hrs ");
    ASSERT_GE(heading, 0);
    ASSERT_GE(grid, 0);
    EXPECT_EQ(texts[heading].fontPixels, c.textPixels);
    EXPECT_EQ(texts[grid].fontPixels, c.gridPixels);
    int timeHeading = Find(texts, "TIME");
    EXPECT_EQ(texts[timeHeading].fontPixels, c.textPixels);
    std::vector<int> bars, bands;
    for (const ui::DrawOp& op : ui::print_recorded_ops()) {
      if (op.kind == "rect" && op.colour == 0 && op.height > 1) bars.push_back(op.height);
      if (op.kind == "rect" && op.colour == shared::Rgb(230, 230, 230).rgb)
        bands.push_back(op.height);
    }
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.front(), c.headingBar);
    EXPECT_NE(std::find(bars.begin(), bars.end(), c.blockBar), bars.end());
    ASSERT_GE(bands.size(), 5u);  // the sub-totals of Steps 2 to 6 come first
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bands[i], c.band);
  }
}

TEST_F(SyntheticForm, ValuesEndAtTheirAnchorsAndLabelsWrapWithinFortyPercent) {
  const int width = 2400;
  SetText(kFirstAidTime.label,
          "Time to provide first aid, a label long enough to need several lines before it "
          "reaches the columns of values");
  ui::print_use_recorder(width, 3150, 300);
  incident::PrintIncidentReport();
  std::vector<PrintedText> texts = PrintedTexts();
  int cost = Find(texts, Shown(kFirstAidTime.cost));
  ASSERT_GE(cost, 0);
  EXPECT_EQ(texts[cost].x + texts[cost].width, Anchor(width, 95));
  int hours = Find(texts, Shown(kFirstAidTime.hours) + " hrs");
  ASSERT_GE(hours, 0);
  EXPECT_GT(texts[hours].x + texts[hours].width, Anchor(width, 55));  // " hrs" runs past
  // The long label wraps below, within 40%; the values stay on its first line, and the next
  // row starts below the label's last line.
  int label = cost + 1, nextRow = Find(texts, Shown(kTransportationTime.hours) + " hrs");
  ASSERT_GT(nextRow, label + 1);
  EXPECT_EQ(texts[label].y, texts[cost].y);
  for (int i = label; i < nextRow; ++i) {
    EXPECT_EQ(texts[i].x, 10);
    EXPECT_LT(texts[i].x + texts[i].width, Anchor(width, 40));
    if (i > label) {
      EXPECT_GT(texts[i].y, texts[i - 1].y);
    }
  }
  EXPECT_GT(texts[nextRow].y, texts[nextRow - 1].y);
  // Summary labels print single ampersands.
  SetText(LabelOf(kSummaryReplacementCosts), "Overtime && worker replacement costs");
  ui::print_use_recorder(width, 3150, 300);
  incident::PrintIncidentReport();
  EXPECT_GE(Find(PrintedTexts(), "Overtime & worker replacement costs"), 0);
}

TEST_F(SyntheticForm, SectionsBreakPagesWhereTheirSubTotalsFall) {
  // A tall page keeps every sub-total in its upper half; only the fixed breaks remain.
  ui::print_use_recorder(2400, 30000, 300);
  incident::PrintIncidentReport();
  std::vector<PrintedText> texts = PrintedTexts();
  EXPECT_EQ(CountOps("page"), 2);
  int absence = Find(texts, "ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS");
  int measures = Find(texts, "BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES");
  int summary = Find(texts, "SUMMARY");
  ASSERT_GE(absence, 0);
  EXPECT_EQ(texts[absence].page, 1);
  EXPECT_EQ(texts[absence].y, 10);
  EXPECT_EQ(texts[measures].page, 1);  // follows the absence sub-total four lines below
  EXPECT_EQ(texts[summary].page, 2);
  EXPECT_EQ(texts[summary].y, 10);
  int subTotal = Find(texts, Shown(kImmediateCosts.subTotal));
  int next = Find(texts, "INVESTIGATION COSTS");
  EXPECT_EQ(texts[next].page, 0);
  EXPECT_GT(texts[next].y, texts[subTotal].y + 3 * texts[subTotal].fontPixels);
}

TEST_F(SyntheticForm, GridLinesNeverCrossAPageBreak) {
  // A short page breaks inside the absence grid.
  ui::print_use_recorder(2400, 1200, 300);
  incident::PrintIncidentReport();
  int page = 0, verticals = 0;
  std::vector<int> pageOfGridRow;
  for (const ui::DrawOp& op : ui::print_recorded_ops()) {
    if (op.kind == "page") ++page;
    if (op.kind != "line" || op.x != op.x2) continue;
    ++verticals;
    EXPECT_LT(op.y, op.y2);
    EXPECT_GE(op.y, 0);
    EXPECT_LE(op.y2, 1200);
  }
  EXPECT_GT(verticals, 40);
  std::vector<PrintedText> texts = PrintedTexts();
  int first = Find(texts, Shown(kClaimCost) + " ");
  int last = Find(texts, Shown(kOtherDisabilityManagementCosts.cost) + " ");
  ASSERT_GE(first, 0);
  ASSERT_GE(last, 0);
  EXPECT_GT(texts[last].page, texts[first].page);
}

TEST_F(SyntheticForm, GridLinesStayBetweenTheirRulesWhenALongLabelCrossesAPage) {
  // Free-text descriptions in the grid's last row and in a recovery caption, long enough to wrap
  // across pages wherever they start.
  std::string words;
  for (int i = 0; i < 400; ++i) words += "d" + std::to_string(i) + " ";
  SetText(kOtherDisabilityManagementCosts.description, words);
  SetText(kGrossSalesRequired.label, words);
  for (int height = 1100; height <= 1900; height += 160) {
    SCOPED_TRACE(height);
    ui::print_use_recorder(2400, height, 300);
    incident::PrintIncidentReport();
    // Each vertical line ends on a rule of its own page and starts on a rule or a shaded band of
    // that page: none reaches up from where the row began on the page before.
    struct Area {
      int page, top, bottom;
      bool rule;
    };
    std::vector<Area> areas;
    int page = 0, verticals = 0;
    auto on = [&](int y, bool bandToo) {
      for (const Area& a : areas)
        if (a.page == page &&
            (a.rule ? y == a.top || y == a.bottom : bandToo && a.top <= y && y <= a.bottom))
          return true;
      return false;
    };
    for (const ui::DrawOp& op : ui::print_recorded_ops()) {
      if (op.kind == "page") ++page;
      if (op.kind == "rect") areas.push_back({page, op.y, op.y + op.height, op.colour == 0});
      if (op.kind != "line" || op.x != op.x2) continue;
      ++verticals;
      EXPECT_TRUE(on(op.y, true)) << "page " << page << " y " << op.y;
      EXPECT_TRUE(on(op.y2, false)) << "page " << page << " y " << op.y2;
      EXPECT_LT(op.y, op.y2);
    }
    EXPECT_GT(verticals, 20);
    // The descriptions themselves never run off the bottom, and each is printed whole.
    std::string printed;
    for (const PrintedText& text : PrintedTexts()) {
      if (text.text.find(" d1 ") == std::string::npos && text.text[0] != 'd') continue;
      EXPECT_LE(text.y + text.height, height) << text.text;
      printed += text.text;
    }
    EXPECT_NE(printed.find(words.substr(0, 40)), std::string::npos);
    EXPECT_NE(printed.find("d398 d399 )"), std::string::npos);
  }
}

TEST_F(SyntheticForm, TextOnAShadeAlwaysStandsOnItsBandWhereverThePagesBreak) {
  // Many page heights put page breaks inside sub-total lines and shaded summary rows.
  for (int height = 1100; height <= 2300; height += 23) {
    SCOPED_TRACE(height);
    ui::print_use_recorder(1600, height, 200);
    incident::PrintIncidentReport();
    struct Band {
      int page, top, bottom, colour;
    };
    std::vector<Band> bands;
    int page = 0;
    for (const ui::DrawOp& op : ui::print_recorded_ops()) {
      if (op.kind == "page") ++page;
      if (op.kind == "rect" && op.colour != 0) {
        EXPECT_GE(op.height, 0);
        bands.push_back({page, op.y, op.y + op.height, op.colour});
      }
    }
    for (const PrintedText& text : PrintedTexts()) {
      if (text.backColour == 0xFFFFFF) continue;
      bool onBand = false;
      for (const Band& band : bands)
        onBand |= band.page == text.page && band.colour == text.backColour && band.top <= text.y &&
                  text.y < band.bottom;
      EXPECT_TRUE(onBand) << text.text << " page " << text.page << " y " << text.y;
    }
  }
}

// The sections of the report on the stand-in form, with the captions a page they run onto opens
// with under their continued heading.
std::vector<report_pages::Section> IncidentSections() {
  const std::vector<std::string> columns = {"TIME", "RATE", "INDIRECT COST"};
  std::vector<report_pages::Section> sections = {
      {"INCIDENT DESCRIPTION", {{}, {LabelShown(kIncidentDescription) + " (continued):"}}}};
  for (const char* heading : {"IMMEDIATE COSTS", "INVESTIGATION COSTS", "DAMAGE COSTS",
                              "OVERTIME & WORKER REPLACEMENT COSTS",
                              "ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS"})
    sections.push_back({heading, {columns}});
  sections.push_back({"BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES"});
  sections.push_back({"SUMMARY"});
  return sections;
}

// On many page heights, so that the pages break everywhere: every page holds text and none opens
// with a rule of the page before, nor without the heading of the section it continues; headings
// stay with their first rows, a caption row with its two sub-rows, the last row of a section with
// its sub-total, each total of the summary with the row above it and each cost-recovery table whole
// under its band.
TEST_F(SyntheticForm, PagesBreakBetweenBlocksNeverInsideThem) {
  // An other-costs row prints its label with its description in brackets.
  auto otherCosts = [](const OtherCostRow& row) {
    return LabelShown(row.label) + " (" + Shown(row.description) + ")";
  };
  auto subTotal = [](const CostStep& step) { return Shown(step.subTotalCaption) + ":"; };
  const std::vector<std::vector<std::string>> kept = {
      {"IMMEDIATE COSTS", LabelShown(kFirstAidTime.label)},
      {LabelShown(kNonProductiveTimeCaption) + ":", LabelShown(kNonProductiveWorkers.label),
       LabelShown(kNonProductiveSupervisors.label)},
      {otherCosts(kOtherImmediateCosts), subTotal(kImmediateCosts),
       Shown(kImmediateCosts.subTotal)},
      {"INVESTIGATION COSTS", LabelShown(kInvestigationTime.label)},
      {LabelShown(kMeetingsCaption) + ":", LabelShown(kMeetingWorkers.label),
       LabelShown(kMeetingSupervisors.label)},
      {otherCosts(kOtherInvestigationCosts), subTotal(kInvestigationCosts)},
      {"DAMAGE COSTS", LabelShown(kAssessDamageTime.label)},
      {otherCosts(kOtherDamageCosts), subTotal(kDamageCosts)},
      {"OVERTIME & WORKER REPLACEMENT COSTS", LabelShown(kOvertimeHours.label)},
      {otherCosts(kOtherReplacementCosts), subTotal(kReplacementCosts)},
      {"ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS", LabelShown(kClaimCost)},
      {otherCosts(kOtherDisabilityManagementCosts), subTotal(kDisabilityManagementCosts)},
      {"BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES", Shown(kHoursPerYear) + " hours",
       LabelShown(kHoursPerYear)},
      {"SUMMARY", LabelShown(kSummaryHeading), LabelShown(kSummaryImmediateCosts)},
      {LabelShown(kSummaryDisabilityManagementCosts), "Total Indirect Costs"},
      {LabelShown(kDirectLostProductivity), "Total Direct + Indirect Costs"},
      {LabelShown(kRecoveryHeading), LabelShown(kRecoveryMargins.label),
       LabelShown(kGrossSalesRequired.label), LabelShown(kWorkingDaysRequired.label)},
      {LabelShown(kWageCostsHeading), LabelShown(kProductiveHours),
       LabelShown(kFullTimeEquivalents), LabelShown(kProportionOfWages)},
  };
  int pagesMin = 99, pagesMax = 0;
  for (int height = 1100; height <= 3200; height += 43) {
    SCOPED_TRACE("page height " + std::to_string(height));
    ui::print_use_recorder(2400, height, 300);
    incident::PrintIncidentReport();
    std::vector<report_pages::Page> pages = report_pages::RecordedPages();
    pagesMin = std::min(pagesMin, static_cast<int>(pages.size()));
    pagesMax = std::max(pagesMax, static_cast<int>(pages.size()));
    report_pages::ExpectEveryPageHoldsTextAndOpensWithIt(pages, {});
    report_pages::ExpectEveryPageSaysWhatItContinues(pages, IncidentSections());
    for (const std::vector<std::string>& run : kept) report_pages::ExpectOnOnePage(pages, run);
  }
  EXPECT_GT(pagesMax, pagesMin + 3);
}

// A description of 10,000 characters on A4, on Letter (their printable areas at 300 dpi) and on
// shorter pages: it goes on at the top of each next page under the section's heading and its
// label, both marked "(continued)", and every section after it that runs onto a new page opens
// that page with its heading marked "(continued)" and its column headings.
TEST_F(SyntheticForm, ALongDescriptionAndTheSectionsAfterItSayWhatTheyContinue) {
  std::string words;
  while (words.size() < 10000) words += "The worker slipped on the wet floor by the dock. ";
  SetText(kIncidentDescription, words);
  for (int height : {3424, 3216, 2900, 2500, 2100}) {
    SCOPED_TRACE("page height " + std::to_string(height));
    ui::print_use_recorder(2400, height, 300);
    incident::PrintIncidentReport();
    std::vector<report_pages::Page> pages = report_pages::RecordedPages();
    report_pages::ExpectEveryPageHoldsTextAndOpensWithIt(pages, {});
    report_pages::ExpectEveryPageSaysWhatItContinues(pages, IncidentSections());
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[1].texts[0], "INCIDENT DESCRIPTION (continued)");
    EXPECT_EQ(pages[1].texts[1], LabelShown(kIncidentDescription) + " (continued):");
  }
}

// Every value of the form as large as a person can make it, beside labels long enough to fill
// their column: each value keeps to its column, smaller where it must, and no text covers
// another.
TEST_F(SyntheticForm, VeryLargeValuesKeepToTheirColumns) {
  for (int page = 1; page < 8; ++page)
    for (int row = 1; row <= 30; ++row) {
      SetText({page, row, kLabelPart}, "Label " + std::to_string(page) + "." + std::to_string(row) +
                                           " of a length to fill its column and wrap");
      for (int part = 2; part <= 4; ++part) SetText({page, row, part}, "999,999,999,999.99");
    }
  ui::print_use_recorder(2400, 3150, 300);
  incident::PrintIncidentReport();
  std::vector<report_pages::Page> pages = report_pages::RecordedPages();
  ASSERT_GT(pages.size(), 4u);
  report_pages::ExpectTextsApart(pages, 2400);
}

// Values of 22 digits, wider than their columns even at 80% of their size, beside labels that
// wrap: each prints whole at no less than 80% on a line of its own under its row, and no text
// covers another.
TEST_F(SyntheticForm, ValuesTooWideForTheirRowPrintWholeAtFourFifthsBelowIt) {
  for (int page = 1; page < 8; ++page)
    for (int row = 1; row <= 30; ++row) {
      SetText({page, row, kLabelPart}, "Label " + std::to_string(page) + "." + std::to_string(row) +
                                           " of a length to fill its column and wrap");
      for (int part = 2; part <= 4; ++part) SetText({page, row, part}, "1234567890123456789012");
    }
  for (int height : {3150, 3300}) {
    SCOPED_TRACE("page height " + std::to_string(height));
    ui::print_use_recorder(2400, height, 300);
    incident::PrintIncidentReport();
    report_pages::ExpectTextsFullEnoughAndWhole({"$1,234,567,890,123,456,789,012.00"});
    std::vector<report_pages::Page> pages = report_pages::RecordedPages();
    report_pages::ExpectTextsApart(pages, 2400);
    for (const report_pages::Page& page : pages)
      for (const ui::DrawOp& op : page.ink)
        if (op.kind == "text") {
          EXPECT_LE(op.y + op.height, height) << op.text;
        }
    // A sub-total moved under its line stands on its grey band, the band grown to hold it.
    const int grey = shared::Rgb(230, 230, 230).rgb;
    int subTotals = 0;
    for (const report_pages::Page& page : pages) {
      const ui::DrawOp* caption = nullptr;
      for (const ui::DrawOp& op : page.ink) {
        if (op.kind == "text" && op.text == "1234567890123456789012:") caption = &op;
        if (!caption || op.kind != "text" || op.text[0] != '$' || op.y <= caption->y) continue;
        ++subTotals;
        EXPECT_EQ(op.backColour, grey) << op.text;
        bool onBand = false;
        for (const ui::DrawOp& band : page.ink)
          onBand |= band.kind == "rect" && band.colour == grey && band.y <= op.y &&
                    band.y + band.height >= op.y + op.height;
        EXPECT_TRUE(onBand) << op.text << " at y " << op.y;
        caption = nullptr;
      }
    }
    EXPECT_EQ(subTotals, 5);  // Steps 2 to 6
  }
}

TEST_F(SyntheticForm, DescriptionParagraphsPrintAsOneParagraph) {
  SetText(kIncidentDescription, "Two\nparagraphs");
  ui::print_use_recorder(2400, 3150, 300);
  incident::PrintIncidentReport();
  EXPECT_GE(Find(PrintedTexts(), "Two paragraphs"), 0);
}

// A description longer than the rest of the first page: an unbroken word cut where the lines
// end, and many words wrapped at blanks. Every line lands inside the page (none is lost past the
// bottom edge), in the description's column, and the next row follows the last line wherever it
// went.
TEST_F(SyntheticForm, ALongDescriptionContinuesOnTheNextPagesWithNothingLost) {
  std::string words;
  for (int i = 0; i < 900; ++i) words += "w" + std::to_string(i) + " ";
  words.pop_back();
  for (const std::string& description : {std::string(6000, 'w'), words}) {
    SCOPED_TRACE(description.substr(0, 10));
    SetText(kIncidentDescription, description);
    ui::print_use_recorder(2400, 3150, 300);
    incident::PrintIncidentReport();
    std::vector<PrintedText> texts = PrintedTexts();
    for (const PrintedText& text : texts) EXPECT_LE(text.y + text.height, 3150) << text.text;
    int start = Find(texts, LabelShown(kIncidentDescription) + ":");
    ASSERT_GE(start, 0);
    std::string printed;
    int i = start + 1;
    // Each next page repeats the section's heading and the label, marked "(continued)".
    auto continuedHead = [&](int at) {
      return texts[at].text == "INCIDENT DESCRIPTION (continued)" ||
             texts[at].text == LabelShown(kIncidentDescription) + " (continued):";
    };
    for (; i < static_cast<int>(texts.size()) && (texts[i].text[0] == 'w' || continuedHead(i));
         ++i) {
      if (continuedHead(i)) continue;
      printed += texts[i].text;
      EXPECT_EQ(texts[i].x, Anchor(2400, 40));
      EXPECT_LE(texts[i].x + texts[i].width, 2400 - 100);
    }
    EXPECT_EQ(printed, description + " ");
    EXPECT_GE(texts[i - 1].page, 2);  // more than two pages of it
    EXPECT_EQ(texts[i].text, LabelShown(kEmployeeNumber) + ":");
    EXPECT_EQ(texts[i].page, texts[i - 1].page);
    EXPECT_GT(texts[i].y, texts[i - 1].y);
  }
}

}  // namespace

namespace {

using pdf_text::PdfText;

// Height in points of the first word box holding exactly `word`; 0 when there is none.
double WordHeight(const std::string& bbox, const std::string& word) {
  size_t at = bbox.find(">" + word + "</word>");
  if (at == std::string::npos) return 0;
  size_t line = bbox.rfind("<word", at);
  double xMin, yMin, xMax, yMax;
  if (std::sscanf(bbox.c_str() + line, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                  &xMin, &yMin, &xMax, &yMax) != 4)
    return 0;
  return yMax - yMin;
}

std::string PdfPath() {
  // One file per process, so that test runs side by side never read each other's report.
  return (std::filesystem::temp_directory_path() /
          ("tarnwick_report_test_" + std::to_string(getpid()) + ".pdf"))
      .string();
}

const char* const kSectionTitles[] = {
    "INCIDENT DESCRIPTION",
    "IMMEDIATE COSTS",
    "INVESTIGATION COSTS",
    "DAMAGE COSTS",
    "OVERTIME & WORKER REPLACEMENT COSTS",
    "ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS",
    "BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES",
    "SUMMARY",
};

TEST_F(SyntheticForm, WritesAReadablePdfWhoseTextSizeDoesNotDependOnTheResolution) {
  double textHeight[2] = {}, gridHeight[2] = {};
  const int resolutions[] = {300, 600};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(resolutions[i]);
    std::filesystem::remove(PdfPath());
    ui::print_use_pdf(PdfPath(), resolutions[i]);
    incident::PrintIncidentReport();
    ASSERT_TRUE(std::filesystem::exists(PdfPath()));
    std::string text = PdfText(PdfPath());
    EXPECT_NE(text.find("Tarnwick Mills"), std::string::npos) << text;
    for (const char* title : kSectionTitles)
      EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_NE(text.find(Shown(kTotalDirectAndIndirectCost)), std::string::npos);
    std::string bbox = PdfText(PdfPath(), true);
    textHeight[i] = WordHeight(bbox, "INCIDENT");
    gridHeight[i] = WordHeight(bbox, Shown(kAbsenceTimeAndWage.hours));
  }
  if (!getenv("KEEP_PDF")) std::filesystem::remove(PdfPath());
  // 12 and 10 points on paper at either resolution.
  EXPECT_NEAR(textHeight[0], textHeight[1], 0.5);
  EXPECT_NEAR(gridHeight[0], gridHeight[1], 0.5);
  EXPECT_NEAR(gridHeight[1] / textHeight[1], 10.0 / 12.0, 0.03);
  EXPECT_NEAR(textHeight[1], 12 * 1.15, 1.5);  // a 12-point line box
}

// Values of 22 digits in the absence grid and the cost-recovery grid are too wide for their
// columns: they print under their rows or take the free room of their row, across the columns'
// vertical rules. On the printed page, read back as pixels, the rules stop where each such value
// stands and run through none of its digits.
TEST_F(SyntheticForm, GridRulesStopWhereAValueTooWideForItsColumnStands) {
  for (int page : {5, 7})
    for (int row = 1; row <= 30; ++row)
      for (int part = 2; part <= 4; ++part) SetText({page, row, part}, "1234567890123456789012");
  std::filesystem::remove(PdfPath());
  ui::print_use_pdf(PdfPath(), 300);
  incident::PrintIncidentReport();
  int checked = 0;
  std::vector<std::string> crossed = pdf_rules::WordsCrossedByRules(
      PdfPath(),
      [](std::string word) {
        std::erase(word, ',');
        return word.find("1234567890123456789012") != std::string::npos;
      },
      &checked);
  EXPECT_TRUE(crossed.empty()) << testing::PrintToString(crossed);
  if (!getenv("KEEP_PDF")) std::filesystem::remove(PdfPath());
  EXPECT_GE(checked, 30);
}

// Prints the incident report to the system's printer as a person does: the print dialog is
// answered by choosing its file printer, giving the file's name and pressing Print.
void PrintThroughTheDialogTo(const std::string& path) {
  ui::print_use_system();
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    answer.stop();
    auto* printers = dialog->findChild<QComboBox*>("printers");
    auto* file = dialog->findChild<QLineEdit*>("filename");
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (!printers || !file || !buttons) {
      ADD_FAILURE() << "the print dialog has no file printer";
      dialog->reject();
      return;
    }
    printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
    file->setText(QString::fromStdString(path));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  answer.start(10);
  incident::PrintIncidentReport();
}

// Every black bar of the PDF's first page: its top and height in points.
std::vector<std::pair<double, double>> BlackBars(const std::string& pdf) {
  std::string svg = pdf + ".svg";
  std::string command = "pdftocairo -svg -f 1 -l 1 '" + pdf + "' '" + svg + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(svg);
  std::vector<std::pair<double, double>> bars;
  for (std::string line; std::getline(in, line);) {
    if (line.find("fill:rgb(0%,0%,0%)") == std::string::npos) continue;
    size_t d = line.find(" d=\"M ");
    double x1, y1, x2, y2, x3, y3;
    if (d != std::string::npos &&
        std::sscanf(line.c_str() + d, " d=\"M %lf %lf L %lf %lf L %lf %lf", &x1, &y1, &x2, &y2, &x3,
                    &y3) == 6)
      bars.emplace_back(y1, y3 - y1);
  }
  std::filesystem::remove(svg);
  return bars;
}

// Chosen in the print dialog, the system's printer lays the report out at its own resolution
// (its file printer has 1200 dots per inch), not at the screen's 96: every bar is a whole number
// of the printer's dots high (the heading bar 3 x 1200 / 96 = 37.5, so 38 of them), and every
// word stands where the same report puts it on a 1200-dpi target.
TEST_F(SyntheticForm, ThroughThePrintDialogTheReportIsLaidOutAtThePrintersResolution) {
  const std::string chosen = PdfPath() + ".dialog.pdf";
  std::filesystem::remove(chosen);
  PrintThroughTheDialogTo(chosen);
  ASSERT_TRUE(std::filesystem::exists(chosen));
  std::filesystem::remove(PdfPath());
  ui::print_use_pdf(PdfPath(), 1200);
  incident::PrintIncidentReport();
  ASSERT_TRUE(std::filesystem::exists(PdfPath()));

  const double dotsPerPoint = 1200 / 72.0;
  std::vector<std::pair<double, double>> bars = BlackBars(chosen);
  ASSERT_FALSE(bars.empty());
  EXPECT_NEAR(bars.front().second * dotsPerPoint, 38, 0.1);
  for (auto [top, height] : bars)
    EXPECT_NEAR(height * dotsPerPoint, std::round(height * dotsPerPoint), 0.1) << "at " << top;
  // The words with their boxes, page by page (the files' creation times aside).
  auto words = [](const std::string& pdf) {
    std::string boxes = PdfText(pdf, true);
    return boxes.substr(std::min(boxes.find("<doc>"), boxes.size()));
  };
  EXPECT_NE(words(chosen).find(">DESCRIPTION</word>"), std::string::npos);
  EXPECT_EQ(words(chosen), words(PdfPath()));
  if (!getenv("KEEP_PDF")) {
    std::filesystem::remove(chosen);
    std::filesystem::remove(PdfPath());
  }
}

}  // namespace

// ---- The cashier worked incident, printed from the running program ----------------------------

namespace {

constexpr int kWidth = 2400, kHeight = 3150, kDpi = 300;

// The incident calculator with the cashier worked incident on screen, as a person opens it.
class CashierReport : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session_.started);
    driver::Click(shared::HomeSectionTiles[2]);
    driver::Click(shared::ToolStates[shared::RecordKindIncident].homeTiles[shared::TileExample]);
    driver::ClickListRow(shared::ToolStates[shared::RecordKindIncident].exampleList, 1);
    ASSERT_EQ(driver::Text(shared::PageTitleLabel),
              "Example Incident: Cashier traumatized by armed robber");
  }
  void TearDown() override { ui::print_use_system(); }
  static void ClickPrint() {
    driver::Click(
        shared::ToolStates[shared::RecordKindIncident].stepBarButtons[shared::StepButtonPrint]);
  }
  driver::ProgramSession session_;
};

// What the report must say, in this order (the same text may stand between them).
const char* const kCashierLines[] = {
    "Example Incident: Cashier traumatized by armed robber",
    "INCIDENT DESCRIPTION",
    "Incident number:",
    "EXAMPLE INCIDENT",
    "Alternate incident reference number:",
    "07823",
    "Incident date:",
    "12/12/2009",
    "Incident type:",
    "work injury/illness (lost-time)",
    "Nature of injury/illness:",
    "mental disorders",
    "Body part affected:",
    "other",
    "Incident cause:",
    "other",
    "Incident description:",
    "Employee number:",
    "2285",
    "Department:",
    "sales floor",
    "Category of worker:",
    "full-time permanent",
    "Occupation of worker:",
    "cashier",
    "Collective bargaining unit:",
    "none",
    "IMMEDIATE COSTS",
    "TIME",
    "RATE",
    "INDIRECT COST",
    "Time to provide first aid",
    "32 hrs",
    "$12.50 /hr",
    "$400.00",
    "Workers",
    "4 hrs",
    "$25.00 /hr",
    "$100.00",
    "Supervisors and managers",
    "Cost of ambulance or taxi",
    "Other immediate costs",
    "Sub-total:",
    "$500.00",
    "INVESTIGATION COSTS",
    "2.5 hrs",
    "$25.00 /hr",
    "$62.50",
    "Time to investigate the incident",
    "1 hr",
    "$25.00",
    "1.5 hrs",
    "$37.50",
    "Other meetings to discuss the incident:",
    "4.5 hrs",
    "$12.50 /hr",
    "$56.25",
    "Workers",
    "0.5 hrs",
    "$12.50",
    "Supervisors and managers",
    "Other investigation costs",
    "Sub-total:",
    "$193.75",
    "DAMAGE COSTS",
    "Time to assess damage",
    "Clean up time",
    "Cost of outside contractors",
    "Other damage costs",
    "Sub-total:",
    "$0.00",
    "OVERTIME & WORKER REPLACEMENT COSTS",
    "16 hrs",
    "$400.00",
    "3 hrs",
    "$75.00",
    "16 hrs",
    "$400.00",
    "16 hrs",
    "$12.50 /hr",
    "$200.00",
    "Search costs to hire a replacement worker",
    "Other replacement costs",
    "Sub-total:",
    "$1,075.00",
    "ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS",
    "$575.00 ",
    "641 ",
    "36 hrs ",
    "$12.50 /hr ",
    "$450.00 ",
    "Absence time and wage rate of injured/ill worker",
    "10% ",
    "   Portion paid by your workplace",
    "85% ",
    "   Portion paid by workers' compensation",
    "   Portion unpaid",
    "95.00% ",
    "Total percentage",
    "$45.00 ",
    "$125.00 ",
    "Sub-total:",
    "$125.00 ",
    "BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES",
    "4%",
    "Average profit margin",
    "$8,219.00 /day",
    "Average sales or revenue per day",
    "1,879 hours",
    "SUMMARY",
    "SUMMARY OF COSTS",
    "$500.00",
    "Immediate costs",
    "$193.75",
    "Investigation costs",
    "$0.00",
    "Damage costs",
    "$1,075.00",
    "Overtime & worker replacement costs",
    "$125.00",
    "Disability management costs",
    "$1,893.75",
    "Total Indirect Costs",
    "$45.00",
    "$0.00",
    "$1,938.75",
    "Total Direct + Indirect Costs",
    "HOW LONG WILL IT TAKE TO RECOVER THIS COST?",
    "3% ",
    "4% ",
    "5% ",
    "Profit margin",
    "$64,625 ",
    "$48,469 ",
    "$38,775 ",
    "7.86 Days ",
    "5.90 Days ",
    "4.72 Days ",
    "151.50 hrs ",
    "8.06 % ",
    "4.21 ",
};

TEST_F(CashierReport, PrintsEveryCaptionAndValueInOrder) {
  ui::print_use_recorder(kWidth, kHeight, kDpi);
  ClickPrint();
  EXPECT_EQ(ui::print_document_name(), "Report");
  std::vector<PrintedText> texts = PrintedTexts();
  // No workplace name was entered: the header's first line stays empty, placeholder and all.
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, kCashierLines[0]);
  EXPECT_GT(texts[0].y, 20);
  int at = 0;
  for (const char* line : kCashierLines) {
    int found = Find(texts, line, at);
    ASSERT_GE(found, 0) << "missing after text " << at << ": " << line;
    at = found + 1;
  }
  // The description wraps between 40% and W - 100 and is printed whole.
  int label = Find(texts, "Incident description:");
  std::string description;
  for (int i = label + 1; texts[i].text != "Employee number:"; ++i) {
    EXPECT_EQ(texts[i].x, Anchor(kWidth, 40));
    EXPECT_LE(texts[i].x + texts[i].width, kWidth - 100);
    description += texts[i].text;
  }
  EXPECT_EQ(description, "A cashier is traumatized when an armed robbery takes place ");
  // Shaded summary rows are drawn twice, the second time on their band.
  int total = Find(texts, "$1,938.75");
  ASSERT_EQ(texts[total + 2].text, "$1,938.75");
  EXPECT_EQ(texts[total].backColour, 0xFFFFFF);
  EXPECT_EQ(texts[total + 2].backColour, shared::Rgb(230, 230, 230).rgb);
}

// On A4 and on Letter (their printable widths at 300 dpi) no label of the absence grid runs into
// the grid's rule at 40%: a label's last word ends a column gap clear of it, as values keep from
// their columns' edges (two blanks of the grid's 10-point text, some 23 pixels).
TEST_F(CashierReport, GridLabelsStayClearOfTheRuleAtFortyPerCent) {
  for (int width : {2395, 2466}) {
    SCOPED_TRACE(width);
    ui::print_use_recorder(width, 3216, kDpi);
    ClickPrint();
    std::vector<PrintedText> texts = PrintedTexts();
    int first = Find(texts, "ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS");
    int last = Find(texts, "BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES");
    ASSERT_GE(first, 0);
    ASSERT_GT(last, first);
    const int rule = Anchor(width, 40), clearance = 22;
    for (int i = first + 1; i < last; ++i) {
      const PrintedText& t = texts[i];
      if (t.x >= rule || t.text.empty() || t.text.back() == ' ') continue;
      EXPECT_LE(t.x + t.width, rule - clearance) << t.text;
    }
  }
}

TEST_F(CashierReport, BreaksPagesWhereTheSubTotalsSendTheSections) {
  ui::print_use_recorder(kWidth, kHeight, kDpi);
  ClickPrint();
  std::vector<PrintedText> texts = PrintedTexts();
  struct Section {
    const char* heading;
    const char* previousTotal;  // the previous section's sub-total amount, "" for none
    bool alwaysNewPage;
  };
  const Section sections[] = {
      {"IMMEDIATE COSTS", "", false},
      {"INVESTIGATION COSTS", "$500.00", false},
      {"DAMAGE COSTS", "$193.75", false},
      {"OVERTIME & WORKER REPLACEMENT COSTS", "$0.00", false},
      {"ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS", "", true},
      {"BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES", "$125.00 ", false},
      {"SUMMARY", "", true},
  };
  int sectionBreaks = 0;
  for (size_t i = 0; i < std::size(sections); ++i) {
    const Section& s = sections[i];
    SCOPED_TRACE(s.heading);
    int heading = Find(texts, s.heading);
    ASSERT_GT(heading, 0);
    int before = heading - 1;  // the last text of the section before
    bool newPage = s.alwaysNewPage;
    if (*s.previousTotal) {
      ASSERT_EQ(texts[before].text, s.previousTotal);
      ASSERT_EQ(texts[before - 1].text, "Sub-total:");
      newPage = texts[before].y > kHeight / 2;
    }
    if (newPage) {
      ++sectionBreaks;
      EXPECT_EQ(texts[heading].page, texts[before].page + 1);
      EXPECT_EQ(texts[heading].y, 10);
    } else {
      EXPECT_EQ(texts[heading].page, texts[before].page);
    }
  }
  EXPECT_GE(sectionBreaks, 3);
  // Every other break came from the page test: nothing is drawn below the bottom.
  for (const PrintedText& text : texts) {
    EXPECT_GE(text.y, 0) << text.text;
    EXPECT_LT(text.y, kHeight) << text.text;
  }
  // Each sub-total stands on its grey band, on the same page, even where the band's bar was
  // pushed onto a new page.
  struct Band {
    int page, top, bottom;
  };
  std::vector<Band> bands;
  int page = 0;
  for (const ui::DrawOp& op : ui::print_recorded_ops()) {
    if (op.kind == "page") ++page;
    if (op.kind != "rect") continue;
    EXPECT_GE(op.y, 0);
    EXPECT_LT(op.y, kHeight);
    if (op.colour == shared::Rgb(230, 230, 230).rgb)
      bands.push_back({page, op.y, op.y + op.height});
  }
  int subTotals = 0;
  for (const PrintedText& text : texts) {
    if (text.text != "Sub-total:") continue;
    ++subTotals;
    bool onBand = false;
    for (const Band& band : bands)
      onBand |= band.page == text.page && band.top <= text.y && text.y < band.bottom;
    EXPECT_TRUE(onBand) << "page " << text.page << " y " << text.y;
  }
  EXPECT_EQ(subTotals, 5);
}

TEST_F(CashierReport, ChangesNothingOnScreenAndCancelPrintsNothing) {
  std::string total = driver::Text(Gadget(kTotalDirectAndIndirectCost));
  EXPECT_EQ(total, "1,938.75");
  ui::print_use_recorder(kWidth, kHeight, kDpi);
  ui::print_script_dialog_answer(0);
  ClickPrint();
  EXPECT_EQ(ui::print_document_name(), "");
  EXPECT_TRUE(ui::print_recorded_ops().empty());
  ui::print_script_dialog_answer(1);
  ClickPrint();
  EXPECT_EQ(ui::print_document_name(), "Report");
  EXPECT_EQ(driver::Text(Gadget(kTotalDirectAndIndirectCost)), total);
  EXPECT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 0);
}

// On A4 and on Letter paper.
TEST_F(CashierReport, WritesThePdfWithTheHeaderEverySectionAndTheTotal) {
  for (const char* paper : {"A4", "Letter"}) {
    SCOPED_TRACE(paper);
    std::filesystem::remove(PdfPath());
    ui::print_use_pdf(PdfPath(), kDpi, paper);
    ClickPrint();
    ASSERT_TRUE(std::filesystem::exists(PdfPath()));
    std::string text = PdfText(PdfPath());
    EXPECT_EQ(text.find("Click here"), std::string::npos);
    EXPECT_NE(text.find("Example Incident: Cashier traumatized by armed robber"),
              std::string::npos);
    for (const char* title : kSectionTitles)
      EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_NE(text.find("1,938.75"), std::string::npos);
    std::string size = paper == std::string("A4") ? "595 x 842" : "612 x 792";
    FILE* pipe = popen(("pdfinfo '" + PdfPath() + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string info;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) info.append(buffer, n);
    pclose(pipe);
    EXPECT_NE(info.find(size), std::string::npos) << info;
    if (!getenv("KEEP_PDF")) std::filesystem::remove(PdfPath());
  }
}

}  // namespace
