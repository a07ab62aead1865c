// What the gadget side of the layer needs of fonts and images: the Qt objects behind numbers.
#pragma once

#include <QFont>
#include <QImage>

#include "ui/draw.h"

class QPainter;
class QPaintDevice;

namespace ui {

QFont font_qfont(int handle);         // the font of a font_handle; the default font for 0
const QImage* img_qimage(int image);  // nullptr when there is no such image
void img_showing(int image);          // a picture showing the image is about to show
// Called by the image side whenever an image changes, so pictures showing it repaint.
using ImageChangedHook = void (*)(int image);
void img_set_changed_hook(ImageChangedHook hook);
ImageChangedHook img_changed_hook();  // the hook in force, nullptr when none

// Shared by the font, image, drawing and printing files.
int font_pixel_height(const QFont& font);   // the character height in pixels of any QFont
QImage* img_qimage_for_drawing(int image);  // nullptr when there is no such image
void draw_release_image(int image);         // ends a drawing on the image before it changes or goes
// Runs a drawing of its own from a clean drawing state, then puts back the drawing and the trial
// layouts that were under way, as if nothing had happened in between.
void draw_aside(const std::function<void()>& drawing);
int draw_on_printer();  // 1 while drawing on the printer target

constexpr int kPrinterTarget = -2;  // what print_drawing_target returns
QPainter* print_painter();  // the painter of an open real (system or PDF) document, else nullptr
int print_recording();      // 1 while a document is open on the recording target
QPaintDevice* print_measure_device();  // what the recorder's text is measured against
void print_record(const DrawOp& op);

}  // namespace ui
