// Drawing on one target at a time: an image or the printer page. The selected font and colours
// are kept here, apart from any painter, so a new printer page keeps them.
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/draw.h"
#include "ui/draw_internal.h"

namespace ui {

namespace {

constexpr int kBlack = 0;
constexpr int kWhite = 0xFFFFFF;

struct DrawState {
  int target = 0;  // 0 when not drawing
  int image = -1;  // the image drawn on, -1 for the printer
  std::unique_ptr<QPainter> imagePainter;
  QFont font;      // what text is drawn and measured in
  QFont selected;  // the font last selected, before any scaling
  int front = kBlack;
  int back = kWhite;
  bool transparent = false;
};

DrawState g_draw;

// The widths measured last. A wrapped paragraph measures its last line as a trial, again as it
// draws it and once more as it moves past it.
struct Measured {
  QString text;
  QFont font;
  int dpiX = 0, dpiY = 0;
  int width = 0;
};
std::array<Measured, 8> g_measured;
size_t g_nextMeasured = 0;

// One trial layout under way: the settings to put back and the ink noted so far.
struct InkHold {
  QFont font, selected;
  int front, back;
  bool transparent;
  int lastStart = INT_MIN, bottom = INT_MIN;
};
std::vector<InkHold> g_holds;
std::vector<InkHold> g_saved;  // settings kept by draw_save_settings; their ink is unused

// True while ink is held; the span from y to y + height is then noted instead of drawn.
bool held(int y, int height) {
  if (g_holds.empty()) return false;
  int top = std::min(y, y + height), bottom = std::max(y, y + height);
  if (bottom > top)
    for (InkHold& hold : g_holds) {
      hold.lastStart = std::max(hold.lastStart, top);
      hold.bottom = std::max(hold.bottom, bottom);
    }
  return true;
}

QColor colour_of(int colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

bool recording() {
  return g_draw.target == kPrinterTarget && print_recording();
}

QPainter* painter() {
  if (g_draw.target == 0) return nullptr;
  if (g_draw.target == kPrinterTarget) return print_painter();
  return g_draw.imagePainter.get();
}

QPaintDevice* measure_device() {
  if (QPainter* p = painter()) return p->device();
  return recording() ? print_measure_device() : nullptr;
}

DrawOp op_of(const char* kind, int x, int y, int width, int height) {
  DrawOp op;
  op.kind = kind;
  op.x = x;
  op.y = y;
  op.width = width;
  op.height = height;
  op.colour = g_draw.front;
  op.fontPixels = font_pixel_height(g_draw.font);
  return op;
}

void record(const DrawOp& op) {
  if (recording()) print_record(op);
}

void reset_settings() {
  g_draw.font = g_draw.selected = font_qfont(0);
  g_draw.front = kBlack;
  g_draw.back = kWhite;
  g_draw.transparent = false;
}

// Win32 boxes may be given with a negative width or height; they extend the other way.
QRect normal_rect(int x, int y, int width, int height) {
  if (width < 0) x += width, width = -width;
  if (height < 0) y += height, height = -height;
  return QRect(x, y, width, height);
}

void fill(const QRect& rect, int colour) {
  if (QPainter* p = painter(); p && !rect.isEmpty()) p->fillRect(rect, colour_of(colour));
}

void use_pen(QPainter* p, bool filled) {
  p->setPen(QPen(colour_of(g_draw.front), 1));
  p->setBrush(filled ? QBrush(colour_of(g_draw.front)) : QBrush(Qt::NoBrush));
}

bool begin_on_image(int image) {
  QImage* picture = img_qimage_for_drawing(image);
  if (!picture) return false;
  g_draw.imagePainter = std::make_unique<QPainter>();
  if (!g_draw.imagePainter->begin(picture)) {
    g_draw.imagePainter.reset();
    return false;
  }
  g_draw.image = image;
  return true;
}

}  // namespace

Colour draw_rgb_color(int red, int green, int blue) {
  return Colour{(red & 0xFF) + (green & 0xFF) * 256 + (blue & 0xFF) * 65536};
}

int img_drawing_target(int image) {
  return image >= 0 && img_valid(image) ? image + 1 : 0;
}

int print_drawing_target() {
  return kPrinterTarget;
}

int draw_on_printer() {
  return g_draw.target == kPrinterTarget ? 1 : 0;
}

int draw_begin(int target) {
  draw_end();
  if (target == kPrinterTarget) {
    if (!print_document_open()) return 0;
  } else if (target <= 0 || !begin_on_image(target - 1)) {
    return 0;
  }
  g_draw.target = target;
  reset_settings();
  return 1;
}

void draw_end() {
  int image = g_draw.image;
  if (g_draw.imagePainter) g_draw.imagePainter->end();
  g_draw.imagePainter.reset();
  g_draw.target = 0;
  g_draw.image = -1;
  if (image >= 0) img_refresh_gadgets(image);
}

void draw_release_image(int image) {
  if (g_draw.target != 0 && g_draw.image == image) draw_end();
}

void draw_aside(const std::function<void()>& drawing) {
  DrawState kept = std::move(g_draw);
  std::vector<InkHold> holds = std::move(g_holds);
  g_draw = DrawState{};
  g_holds.clear();
  drawing();
  draw_end();
  g_draw = std::move(kept);
  g_holds = std::move(holds);
}

void draw_select_font(int handle) {
  g_draw.font = g_draw.selected = font_qfont(handle);
  DrawOp op = op_of("font", 0, 0, 0, 0);
  op.text = g_draw.font.family().toStdString();
  record(op);
}

void draw_scale_font(double factor) {
  g_draw.font = g_draw.selected;
  if (factor == 1.0) return;
  int pixels = font_pixel_height(g_draw.selected);
  g_draw.font.setPixelSize(std::max(1, static_cast<int>(pixels * factor)));
}

void draw_set_front_color(Colour colour) {
  g_draw.front = colour.rgb;
}
void draw_set_back_color(Colour colour) {
  g_draw.back = colour.rgb;
}
void draw_set_transparent(int transparent) {
  g_draw.transparent = transparent != 0;
}

int draw_measure_text_width(const std::string& text) {
  QPaintDevice* device = measure_device();
  if (!device || text.empty()) return 0;
  QString shown = QString::fromStdString(text);
  int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
  for (const Measured& m : g_measured)
    if (m.dpiX == dpiX && m.dpiY == dpiY && m.text == shown && m.font == g_draw.font)
      return m.width;
  Measured& m = g_measured[g_nextMeasured++ % g_measured.size()];
  m = {shown, g_draw.font, dpiX, dpiY, QFontMetrics(g_draw.font, device).horizontalAdvance(shown)};
  return m.width;
}

std::string draw_measuring_font() {
  QPaintDevice* device = measure_device();
  if (!device) return {};
  // The output itself is part of it: a printer may measure unhinted where an image hints.
  return g_draw.font.key().toStdString() + "@" + std::to_string(device->logicalDpiX()) + "x" +
         std::to_string(device->logicalDpiY()) + "/" + std::to_string(device->devType()) + "/" +
         std::to_string(reinterpret_cast<std::uintptr_t>(device));
}

namespace {

// The widths of characters measured alone in one font on one output; Latin-1 in a table, the
// rest as they come.
struct CharacterWidths {
  std::string font;  // draw_measuring_font when filled
  std::array<double, 256> latin1{};
  std::unordered_map<char32_t, double> others;
};
CharacterWidths g_characterWidths;

double character_width(const QFontMetricsF& metrics, char32_t c) {
  if (c < 256) {
    double& known = g_characterWidths.latin1[c];
    if (known < 0) known = metrics.horizontalAdvance(QChar(c));
    return known;
  }
  auto found = g_characterWidths.others.find(c);
  if (found != g_characterWidths.others.end()) return found->second;
  double width = metrics.horizontalAdvance(QString::fromUcs4(&c, 1));
  g_characterWidths.others[c] = width;
  return width;
}

}  // namespace

void draw_guess_text_widths(const std::string& text, std::vector<double>* sums) {
  sums->assign(text.size() + 1, 0.0);
  QPaintDevice* device = measure_device();
  if (!device) return;
  std::string font = draw_measuring_font();
  if (g_characterWidths.font != font) {
    g_characterWidths.font = font;
    g_characterWidths.latin1.fill(-1);
    g_characterWidths.others.clear();
  }
  QFontMetricsF metrics(g_draw.font, device);
  double sum = 0;
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    auto byte = static_cast<unsigned char>(text[i]);
    char32_t c = byte;
    int more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    if (more) c = byte & (0x3F >> more);
    for (++i; more > 0 && i < text.size(); --more, ++i)
      c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    for (size_t b = start; b < i; ++b) (*sums)[b] = sum;
    sum += character_width(metrics, c);
  }
  (*sums)[text.size()] = sum;
}

int draw_measure_text_height(const std::string& text) {
  QPaintDevice* device = measure_device();
  if (!device || text.empty()) return 0;
  return QFontMetrics(g_draw.font, device).height();
}

// The toolkit sets the lines of a label at whole pixels, each the font's line spacing (leading
// included) below the one before, rounded up.
int draw_measure_line_step() {
  QPaintDevice* device = measure_device();
  if (!device) return 0;
  return qCeil(QFontMetricsF(g_draw.font, device).lineSpacing());
}

namespace {

void paint_text(QPainter* p, int x, int y, const std::string& text) {
  p->setFont(g_draw.font);
  p->setPen(colour_of(g_draw.front));
  p->drawText(x, y + QFontMetrics(g_draw.font, p->device()).ascent(), QString::fromStdString(text));
}

}  // namespace

namespace {

// Text stands with the top of its cell at y; unless transparent, the cell is filled first. A trial
// layout needs only how tall the text stands; the width is measured when `width` is negative.
void draw_text_in_cell(int x, int y, const std::string& text, int width) {
  if (text.empty()) return;  // nothing drawn, not even the background box
  // Measuring shapes the text once more: transparent text drawn straight onto its target needs
  // no cell, so it goes without.
  if (g_draw.transparent && g_holds.empty() && !recording()) {
    if (QPainter* p = painter()) paint_text(p, x, y, text);
    return;
  }
  int height = draw_measure_text_height(text);
  if (held(y, height)) return;
  if (width < 0) width = draw_measure_text_width(text);
  DrawOp op = op_of("text", x, y, width, height);
  op.text = text;
  op.backColour = g_draw.transparent ? -1 : g_draw.back;
  record(op);
  QPainter* p = painter();
  if (!p) return;
  if (!g_draw.transparent) fill(QRect(x, y, width, height), g_draw.back);
  paint_text(p, x, y, text);
}

}  // namespace

void draw_text(int x, int y, const std::string& text) {
  draw_text_in_cell(x, y, text, -1);
}

void draw_text_of_width(int x, int y, const std::string& text, int width) {
  draw_text_in_cell(x, y, text, width);
}

void draw_line(int x1, int y1, int x2, int y2) {
  if (held(std::min(y1, y2), std::abs(y2 - y1) + 1)) return;
  DrawOp op = op_of("line", x1, y1, 0, 0);
  op.x2 = x2;
  op.y2 = y2;
  record(op);
  if (QPainter* p = painter()) {
    use_pen(p, false);
    p->drawLine(x1, y1, x2, y2);
  }
}

void draw_rect_colored(int x, int y, int width, int height, Colour rectColour) {
  int colour = rectColour.rgb;
  if (held(y, width == 0 ? 0 : height)) return;
  DrawOp op = op_of("rect", x, y, width, height);
  op.colour = colour;
  record(op);
  fill(normal_rect(x, y, width, height), colour);
}

void draw_rect(int x, int y, int width, int height) {
  draw_rect_colored(x, y, width, height, Colour{g_draw.front});
}

void draw_rect_outline(int x, int y, int width, int height) {
  if (held(y, width == 0 ? 0 : height)) return;
  record(op_of("outline", x, y, width, height));
  QRect rect = normal_rect(x, y, width, height);
  QPainter* p = painter();
  if (!p || rect.isEmpty()) return;
  use_pen(p, false);
  // A one-pixel pen covers one pixel beyond a QRect's right and bottom edges.
  p->drawRect(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
}

void draw_disc(int cx, int cy, int radius, int filled) {
  DrawOp op = op_of("disc", cx, cy, radius, radius);
  op.height = filled;
  if (held(cy - radius, radius > 0 ? 2 * radius : 0)) return;
  record(op);
  QPainter* p = painter();
  if (!p || radius <= 0) return;
  use_pen(p, filled != 0);
  p->drawEllipse(QPoint(cx, cy), radius, radius);
}

void draw_image(int image, int x, int y, int width, int height) {
  const QImage* source = img_qimage(image);
  if (!source) return;
  if (width <= 0 || height <= 0) width = source->width(), height = source->height();
  if (held(y, height)) return;
  DrawOp op = op_of("image", x, y, width, height);
  op.text = std::to_string(image);
  record(op);
  QPainter* p = painter();
  if (!p) return;
  QImage copy = *source;  // drawing an image onto itself must read the old pixels
  p->drawImage(QRect(x, y, width, height), copy);
}

void draw_hold_ink() {
  g_holds.push_back({g_draw.font, g_draw.selected, g_draw.front, g_draw.back, g_draw.transparent});
}

namespace {

void restore_settings(const InkHold& held) {
  g_draw.font = held.font;
  g_draw.selected = held.selected;
  g_draw.front = held.front;
  g_draw.back = held.back;
  g_draw.transparent = held.transparent;
}

}  // namespace

void draw_release_ink(int* lastStart, int* bottom) {
  if (g_holds.empty()) {
    *lastStart = *bottom = INT_MIN;
    return;
  }
  InkHold hold = g_holds.back();
  g_holds.pop_back();
  restore_settings(hold);
  *lastStart = hold.lastStart;
  *bottom = hold.bottom;
}

void draw_save_settings() {
  g_saved.push_back({g_draw.font, g_draw.selected, g_draw.front, g_draw.back, g_draw.transparent});
}

void draw_restore_settings() {
  if (g_saved.empty()) return;
  InkHold saved = g_saved.back();
  g_saved.pop_back();
  restore_settings(saved);
}

void draw_free_all() {
  draw_end();
  g_measured = {};
  if (print_document_open()) print_end_document();
  img_free_all();
  font_free_all();
}

}  // namespace ui
