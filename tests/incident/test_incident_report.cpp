// The printed incident report: what it prints, where, in which order and on which page, on a
// recording printer and through the real Qt printer into a PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "incident/incident_report.h"
#include "shell/globals.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

// One text the report drew, with the page it is on (0 = first).
struct PrintedText {
  std::string text;
  int x, y, width, page, fontPixels, backColour;
};

std::vector<PrintedText> PrintedTexts() {
  std::vector<PrintedText> texts;
  int page = 0;
  for (const ui::DrawOp& op : ui::print_recorded_ops()) {
    if (op.kind == "page") ++page;
    if (op.kind == "text")
      texts.push_back({op.text, op.x, op.y, op.width, page, op.fontPixels, op.backColour});
  }
  return texts;
}

int CountOps(const std::string& kind) {
  int count = 0;
  for (const ui::DrawOp& op : ui::print_recorded_ops()) count += op.kind == kind;
  return count;
}

// The first printed text equal to `text` at or after index `from`; -1 when none.
int Find(const std::vector<PrintedText>& texts, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(texts.size()); ++i)
    if (texts[i].text == text) return i;
  return -1;
}

int Anchor(int width, int percent) {
  return static_cast<int>(std::nearbyint(width * percent / 100.0));
}

// A stand-in for the incident form: one label per cell the report reads, with texts that name
// the cell, and the header's workplace name and title. The shell's globals are restored after.
class SyntheticForm : public testing::Test {
 protected:
  void SetUp() override {
    savedCompany_ = shell::CompanyNameField;
    savedTitle_ = shell::PageTitleLabel;
    std::memcpy(savedGadgets_, shell::IncidentGadgets, sizeof savedGadgets_);
    window_ = ui::ui_open_window(-1, 0, 0, 400, 300, "Form", 0);
    shell::CompanyNameField = Label("Tarnwick Mills");
    shell::PageTitleLabel = Label("Example Incident: Test");
    for (int page = 0; page < 8; ++page)
      for (int row = 1; row <= 30; ++row) {
        shell::IncidentGadgets[page][row][1] =
            Label("Label " + std::to_string(page) + "." + std::to_string(row));
        for (int part = 2; part <= 4; ++part)
          shell::IncidentGadgets[page][row][part] = Label(CellText(page, row, part));
      }
    ui::ui_script_message_answers({});
    ui::ui_clear_shown_messages();
  }
  void TearDown() override {
    ui::print_use_system();
    ui::ui_close_window(window_);
    shell::CompanyNameField = savedCompany_;
    shell::PageTitleLabel = savedTitle_;
    std::memcpy(shell::IncidentGadgets, savedGadgets_, sizeof savedGadgets_);
  }
  static std::string CellText(int page, int row, int part) {
    return std::to_string(page) + "." + std::to_string(row) + "." + std::to_string(part);
  }
  static int Label(const std::string& text) {
    return ui::ui_create_label(-1, 0, 0, 10, 10, text, 0);
  }
  static void SetText(int page, int row, int part, const std::string& text) {
    ui::ui_set_gadget_text(shell::IncidentGadgets[page][row][part], text);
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
  EXPECT_EQ(ui::font_handle(101), 0);  // not even a font is made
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
    int grid = Find(texts, "5.14.2 hrs ");
    ASSERT_GE(heading, 0);
    ASSERT_GE(grid, 0);
    EXPECT_EQ(texts[heading].fontPixels, c.textPixels);
    EXPECT_EQ(texts[grid].fontPixels, c.gridPixels);
    int timeHeading = Find(texts, "TIME");
    EXPECT_EQ(texts[timeHeading].fontPixels, c.textPixels);
    std::vector<int> bars, bands;
    for (const ui::DrawOp& op : ui::print_recorded_ops()) {
      if (op.kind == "rect" && op.colour == 0 && op.height > 1) bars.push_back(op.height);
      if (op.kind == "rect" && op.colour == shell::Rgb(230, 230, 230)) bands.push_back(op.height);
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
  SetText(1, 2, 1,
          "Time to provide first aid, a label long enough to need several lines before it "
          "reaches the columns of values");
  ui::print_use_recorder(width, 3150, 300);
  incident::PrintIncidentReport();
  std::vector<PrintedText> texts = PrintedTexts();
  int cost = Find(texts, "$1.2.4");
  ASSERT_GE(cost, 0);
  EXPECT_EQ(texts[cost].x + texts[cost].width, Anchor(width, 95));
  int hours = Find(texts, "1.2.2 hrs");
  ASSERT_GE(hours, 0);
  EXPECT_GT(texts[hours].x + texts[hours].width, Anchor(width, 55));  // " hrs" runs past
  // The long label wraps below, within 40%; the values stay on its first line, and the next
  // row starts below the label's last line.
  int label = cost + 1, nextRow = Find(texts, "1.3.2 hrs");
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
  SetText(7, 5, 1, "Overtime && worker replacement costs");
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
  int subTotal = Find(texts, "$1.12.4");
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
  int first = Find(texts, "$5.29.3 ");
  int last = Find(texts, "$5.5.4 ");
  ASSERT_GE(first, 0);
  ASSERT_GE(last, 0);
  EXPECT_GT(texts[last].page, texts[first].page);
}

TEST_F(SyntheticForm, ALongUnbrokenDescriptionIsPrintedWholeAndFlowsOntoTheNextPage) {
  std::string word(6000, 'w');
  ui::ui_set_gadget_text(shell::IncidentGadgets[0][6][2], word);
  ui::print_use_recorder(2400, 3150, 300);
  incident::PrintIncidentReport();
  std::vector<PrintedText> texts = PrintedTexts();
  std::string description;
  int start = Find(texts, "Label 0.6:");
  ASSERT_GE(start, 0);
  int i = start + 1;
  for (; i < static_cast<int>(texts.size()) && texts[i].text[0] == 'w'; ++i) {
    description += texts[i].text;
    EXPECT_EQ(texts[i].x, Anchor(2400, 40));
    EXPECT_LE(texts[i].x + texts[i].width, 2400 - 100);
  }
  EXPECT_EQ(description, word + " ");
  EXPECT_EQ(texts[i].text, "Label 0.7:");
  EXPECT_EQ(texts[i].page, 1);  // the description ran past the bottom
}

}  // namespace

namespace {

// What pdftotext reads out of a PDF ("" when it cannot); with bbox, one line per word with its
// box in points.
std::string PdfText(const std::string& path, bool bbox = false) {
  std::string command =
      std::string("pdftotext ") + (bbox ? "-bbox" : "-layout") + " '" + path + "' -";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  pclose(pipe);
  return text;
}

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
  return (std::filesystem::temp_directory_path() / "tarnwick_report_test.pdf").string();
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
    EXPECT_NE(text.find("$7.11.4"), std::string::npos);
    std::string bbox = PdfText(PdfPath(), true);
    textHeight[i] = WordHeight(bbox, "INCIDENT");
    gridHeight[i] = WordHeight(bbox, "5.14.2");
  }
  if (!getenv("KEEP_PDF")) std::filesystem::remove(PdfPath());
  // 12 and 10 points on paper at either resolution.
  EXPECT_NEAR(textHeight[0], textHeight[1], 0.5);
  EXPECT_NEAR(gridHeight[0], gridHeight[1], 0.5);
  EXPECT_NEAR(gridHeight[1] / textHeight[1], 10.0 / 12.0, 0.03);
  EXPECT_NEAR(textHeight[1], 12 * 1.15, 1.5);  // a 12-point line box
}

}  // namespace
