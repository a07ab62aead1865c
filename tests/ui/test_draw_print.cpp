// Print documents: the dialog's answer, the recording target and a PDF through the real printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "ui/draw.h"

namespace {

class PrintTest : public testing::Test {
 protected:
  void TearDown() override { ui::print_use_system(); }
};

// What a report does: ask for a printer, then print two pages of text, lines and boxes.
void print_sample(int fontPixels) {
  if (!ui::print_choose_printer()) return;
  ui::print_start_document("Report");
  ui::draw_begin(ui::print_drawing_target());
  ui::font_create_pixels(ui::Font{950}, "Arial", fontPixels, 0);
  ui::draw_select_font(ui::font_handle(ui::Font{950}));
  ui::draw_set_front_color(ui::draw_rgb_color(0, 0, 0));
  ui::draw_text(0, 20, "Workplace heading");
  ui::draw_text(0, 40, "");  // draws nothing
  ui::draw_line(0, 60, ui::print_page_width(), 60);
  ui::draw_set_back_color(ui::draw_rgb_color(230, 230, 230));
  ui::draw_rect_colored(0, 70, ui::print_page_width(), 30, ui::draw_rgb_color(230, 230, 230));
  ui::print_new_page();
  ui::draw_text(0, 0, "Second page total");
  ui::draw_end();
  ui::print_end_document();
}

TEST_F(PrintTest, RecorderKeepsEveryCallInOrderWithPageBreaks) {
  ui::print_use_recorder(2400, 3000, 300);
  EXPECT_EQ(ui::print_page_width(), 2400);
  EXPECT_EQ(ui::print_page_height(), 3000);
  EXPECT_EQ(ui::print_dpi_y(), 300);
  print_sample(50);
  EXPECT_EQ(ui::print_document_name(), "Report");
  EXPECT_EQ(ui::print_document_open(), 0);

  std::vector<ui::DrawOp> ops = ui::print_recorded_ops();
  std::vector<std::string> kinds;
  for (const ui::DrawOp& op : ops) kinds.push_back(op.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"font", "text", "line", "rect", "page", "text"}));
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[0].text, "Liberation Sans");
  EXPECT_EQ(ops[0].fontPixels, 50);
  EXPECT_EQ(ops[1].text, "Workplace heading");
  EXPECT_EQ(ops[1].y, 20);
  EXPECT_EQ(ops[1].backColour, 0xFFFFFF);  // opaque on white to start with
  EXPECT_GT(ops[1].width, 200);
  EXPECT_GE(ops[1].height, 50);
  EXPECT_EQ(ops[2].x2, 2400);
  EXPECT_EQ(ops[2].y2, 60);
  EXPECT_EQ(ops[3].width, 2400);
  EXPECT_EQ(ops[3].colour, ui::draw_rgb_color(230, 230, 230).rgb);
  // The new page keeps the font and the colours.
  EXPECT_EQ(ops[5].fontPixels, 50);
  EXPECT_EQ(ops[5].colour, 0);
  EXPECT_EQ(ops[5].backColour, ui::draw_rgb_color(230, 230, 230).rgb);

  // Measurement on the recorder is real and repeatable.
  ui::print_use_recorder(2400, 3000, 300);
  print_sample(50);
  EXPECT_EQ(ui::print_recorded_ops()[1].width, ops[1].width);
}

TEST_F(PrintTest, CancelPrintsNothing) {
  QTemporaryDir dir;
  QString path = dir.filePath("cancelled.pdf");
  ui::print_use_pdf(path.toStdString(), 300);
  ui::print_script_dialog_answer(0);
  EXPECT_EQ(ui::print_choose_printer(), 0);
  print_sample(50);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(ui::print_document_name(), "");

  ui::print_use_recorder(1000, 1000, 96);
  ui::print_script_dialog_answer(0);
  print_sample(20);
  EXPECT_TRUE(ui::print_recorded_ops().empty());
}

TEST_F(PrintTest, NoDrawingOnThePrinterWithoutADocument) {
  ui::print_use_recorder(1000, 1000, 96);
  EXPECT_EQ(ui::draw_begin(ui::print_drawing_target()), 0);
  ui::draw_text(0, 0, "lost");
  EXPECT_TRUE(ui::print_recorded_ops().empty());
}

TEST_F(PrintTest, DocumentThatCannotStartIsReported) {
  ui::print_use_pdf("/nonexistent-folder/sub/report.pdf", 300);
  ASSERT_EQ(ui::print_choose_printer(), 1);
  EXPECT_EQ(ui::print_start_document("Report"), 0);
  EXPECT_EQ(ui::print_document_open(), 0);
  EXPECT_EQ(ui::draw_begin(ui::print_drawing_target()), 0);
  EXPECT_EQ(ui::print_document_name(), "");
}

std::string run_tool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(30000);
  return process.readAllStandardOutput().toStdString();
}

// Height in points of the box pdftotext gives the word, as printed.
double word_height_points(const QString& pdf, const QString& word) {
  QString html = QString::fromStdString(run_tool("pdftotext", {"-bbox", pdf, "-"}));
  QRegularExpression box("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">" + word + "<");
  QRegularExpressionMatch match = box.match(html);
  return match.hasMatch() ? match.captured(2).toDouble() - match.captured(1).toDouble() : 0;
}

// Through the real printer: the PDF holds the text, its title is the document's name, and a
// font of 12 points in printer pixels prints 12 points high at any resolution.
TEST_F(PrintTest, PdfHoldsTheTextAtTheSameSizeAtTwoResolutions) {
  QTemporaryDir dir;
  for (int dpi : {300, 600}) {
    SCOPED_TRACE(dpi);
    QString path = dir.filePath(QString("report-%1.pdf").arg(dpi));
    ui::print_use_pdf(path.toStdString(), dpi);
    EXPECT_EQ(ui::print_dpi_y(), dpi);
    EXPECT_GT(ui::print_page_width(), 7 * dpi);  // A4 or Letter less margins
    EXPECT_GT(ui::print_page_height(), 10 * dpi);
    print_sample(int(std::lround(12 * dpi / 72.0)));
    ASSERT_TRUE(QFile::exists(path));
    std::string text = run_tool("pdftotext", {path, "-"});
    EXPECT_NE(text.find("Workplace heading"), std::string::npos);
    EXPECT_NE(text.find("Second page total"), std::string::npos);
    QString info = QString::fromStdString(run_tool("pdfinfo", {path}));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Report\n"))) << info.toStdString();
    double height = word_height_points(path, "Workplace");
    EXPECT_GT(height, 12.0);
    EXPECT_LT(height, 15.0);
  }
}

}  // namespace
