// Print documents on one of three targets: the system printer chosen in the print dialog, a PDF
// file, or a recorder that keeps every draw call (the last two serve tests).
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

#include "ui/draw.h"
#include "ui/draw_internal.h"

namespace ui {

namespace {

// Keeps one print document at a time in a single shared state. Selecting a mode closes the open
// document and discards the previous printer; a document is then started, filled page by page and
// ended. In System and Pdf modes drawing goes through a QPainter on the QPrinter, while in
// Recorder mode there is no painter and operations are appended to a list that stays readable
// after the document ends.
enum class PrintMode { System, Recorder, Pdf };

struct PrintState {
  PrintMode mode = PrintMode::System;
  int scriptedAnswer = -1;      // -1: the dialog is really asked
  QPrinter* printer = nullptr;  // system or PDF; lives as long as its mode
  bool chosen = false;
  QPainter* painter = nullptr;  // of an open real document
  bool documentOpen = false;
  std::string documentName;
  int recorderWidth = 0, recorderHeight = 0, recorderDpi = 0;
  QImage measureImage;
  std::vector<DrawOp> ops;
};

PrintState g_print;

// Does nothing without an open document, so starting a document or changing mode can call it
// unconditionally.
void close_document() {
  if (!g_print.documentOpen) return;
  // Otherwise the drawing side would keep the printer as its target, and the next document would
  // take drawing without a new draw_begin.
  if (draw_on_printer()) draw_end();
  if (g_print.painter) g_print.painter->end();
  delete g_print.painter;
  g_print.painter = nullptr;
  g_print.documentOpen = false;
}

// The document closes first because its painter is still active on the printer deleted next. A
// scripted answer is dropped too, so it has to be given after the mode is selected.
void reset_printing(PrintMode mode) {
  close_document();
  delete g_print.printer;
  g_print.printer = nullptr;
  g_print.mode = mode;
  g_print.scriptedAnswer = -1;
  // Only the system printer waits for the dialog; the other modes report page sizes at once.
  g_print.chosen = mode != PrintMode::System;
  g_print.documentName.clear();
  g_print.ops.clear();
}

// Created on first need; in Pdf mode this returns the printer print_use_pdf has already set up.
QPrinter* system_printer() {
  if (!g_print.printer) g_print.printer = new QPrinter(QPrinter::HighResolution);
  return g_print.printer;
}

// A scripted answer wins in every mode.
int ask_dialog() {
  if (g_print.scriptedAnswer != -1) return g_print.scriptedAnswer;
  if (g_print.mode != PrintMode::System) return 1;
  QPrintDialog dialog(system_printer());
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

int start_real_document(const std::string& name) {
  QPrinter* printer = system_printer();
  printer->setDocName(QString::fromStdString(name));
  auto* painter = new QPainter;
  if (!painter->begin(printer)) {
    delete painter;
    return 0;
  }
  g_print.painter = painter;
  return 1;
}

}  // namespace

// Cancelling leaves an earlier choice in force.
int print_choose_printer() {
  if (!ask_dialog()) return 0;
  g_print.chosen = true;
  return 1;
}

// Any open document is closed even if the new one then fails to start; after a failure the
// previous name remains.
int print_start_document(const std::string& name) {
  close_document();
  if (g_print.mode == PrintMode::Recorder)
    g_print.ops.clear();
  else if (!start_real_document(name))
    return 0;
  g_print.documentOpen = true;
  g_print.documentName = name;
  return 1;
}

void print_new_page() {
  if (!g_print.documentOpen) return;
  if (g_print.mode == PrintMode::Recorder) {
    DrawOp op;
    op.kind = "page";
    g_print.ops.push_back(op);
  } else {
    g_print.printer->newPage();
  }
}

void print_end_document() {
  close_document();
}

int print_document_open() {
  return g_print.documentOpen ? 1 : 0;
}

// The page measures are 0 until a printer is chosen.
int print_page_width() {
  if (!g_print.chosen) return 0;
  if (g_print.mode == PrintMode::Recorder) return g_print.recorderWidth;
  return system_printer()->width();
}

int print_page_height() {
  if (!g_print.chosen) return 0;
  if (g_print.mode == PrintMode::Recorder) return g_print.recorderHeight;
  return system_printer()->height();
}

int print_dpi_y() {
  if (!g_print.chosen) return 0;
  if (g_print.mode == PrintMode::Recorder) return g_print.recorderDpi;
  return system_printer()->logicalDpiY();
}

void print_script_dialog_answer(int chosen) {
  g_print.scriptedAnswer = chosen ? 1 : 0;
}

void print_use_recorder(int pageWidth, int pageHeight, int dpiY) {
  reset_printing(PrintMode::Recorder);
  g_print.recorderWidth = pageWidth;
  g_print.recorderHeight = pageHeight;
  g_print.recorderDpi = dpiY;
  // Real metrics: text is measured against an image of the page's resolution.
  g_print.measureImage = QImage(1, 1, QImage::Format_ARGB32);
  // An inch is 0.0254 m, so 96 dpi gives 3779.53, rounded to 3780.
  int dotsPerMetre = int(std::lround(dpiY / 0.0254));
  g_print.measureImage.setDotsPerMeterX(dotsPerMetre);
  g_print.measureImage.setDotsPerMeterY(dotsPerMetre);
}

void print_use_pdf(const std::string& path, int dpi, const std::string& paper) {
  reset_printing(PrintMode::Pdf);
  g_print.printer = new QPrinter(QPrinter::HighResolution);
  g_print.printer->setOutputFormat(QPrinter::PdfFormat);
  g_print.printer->setOutputFileName(QString::fromStdString(path));
  g_print.printer->setResolution(dpi);
  // Any other paper name leaves the printer's default size.
  if (paper == "A4") g_print.printer->setPageSize(QPageSize(QPageSize::A4));
  if (paper == "Letter") g_print.printer->setPageSize(QPageSize(QPageSize::Letter));
}

void print_use_system() {
  reset_printing(PrintMode::System);
}

std::vector<DrawOp> print_recorded_ops() {
  return g_print.ops;
}

std::string print_document_name() {
  return g_print.documentName;
}

QPainter* print_painter() {
  return g_print.documentOpen ? g_print.painter : nullptr;
}

int print_recording() {
  return g_print.documentOpen && g_print.mode == PrintMode::Recorder ? 1 : 0;
}

// Meaningful only after print_use_recorder has given the image its resolution.
QPaintDevice* print_measure_device() {
  return &g_print.measureImage;
}

// Operations arriving while no recording is open are dropped.
void print_record(const DrawOp& op) {
  if (print_recording()) g_print.ops.push_back(op);
}

}  // namespace ui
