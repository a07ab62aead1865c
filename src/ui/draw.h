// Numbered images and fonts, drawing on an image or a printer page, and print documents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// ---- Fonts ------------------------------------------------------------------------------------
constexpr int kFontUnderline = 4;
constexpr int kFontBold = 256;
constexpr int kFontItalic = 512;
// Makes font number `font` (-1 = dynamic) from a face, a size in points and style flags; the
// face goes through the stand-in table. Its character height is exactly
// round(points x screen dpi / 72) pixels. Returns the font number, 0 on failure.
int font_create(int font, const std::string& face, int points, int flags);
// Like font_create with a pixel height given directly.
int font_create_pixels(int font, const std::string& face, int pixelHeight, int flags);
int font_handle(int font);  // the handle draw_select_font takes; 0 when there is no such font
std::string font_stand_in(const std::string& face);  // the installed face used for a named one

// ---- Images -----------------------------------------------------------------------------------
int img_create_blank(int image, int width, int height);  // filled black; -1 = dynamic number
int img_decode(int image, const std::vector<unsigned char>& bytes);  // PNG (libpng) or JPEG
int img_load_resource(int image, const std::string& path);  // a compiled-in asset, e.g. ":/assets/x.png"
void img_resize(int image, int width, int height);  // smooth stretching
void img_free(int image);
int img_valid(int image);
int img_width(int image);   // 0 for no image
int img_height(int image);  // 0 for no image
int img_drawing_target(int image);  // a target for draw_begin
uint32_t img_pixel(int image, int x, int y);  // 0xRRGGBB, for tests and checks

// ---- Drawing ----------------------------------------------------------------------------------
int draw_rgb_color(int red, int green, int blue);  // red + green * 256 + blue * 65536
int draw_begin(int target);  // 1 when drawing started
void draw_end();
void draw_select_font(int handle);
void draw_set_front_color(int colour);
void draw_set_back_color(int colour);
void draw_set_transparent(int transparent);  // text background left alone (default: opaque)
void draw_text(int x, int y, const std::string& text);  // top-left at (x, y)
int draw_measure_text_width(const std::string& text);
int draw_measure_text_height(const std::string& text);  // 0 for an empty text
void draw_line(int x1, int y1, int x2, int y2);
void draw_rect(int x, int y, int width, int height);  // filled, in the drawing colour
void draw_rect_colored(int x, int y, int width, int height, int colour);
void draw_rect_outline(int x, int y, int width, int height);
void draw_disc(int cx, int cy, int radius, int filled);
void draw_image(int image, int x, int y, int width, int height);
// Redraws every picture gadget that shows the image (after drawing on it).
void img_refresh_gadgets(int image);

// ---- Printing ---------------------------------------------------------------------------------
int print_choose_printer();  // the system print dialog; 0 when the user cancels
int print_start_document(const std::string& name);  // 1 when the document and page started
void print_new_page();
void print_end_document();
int print_page_width();
int print_page_height();
int print_dpi_y();
int print_drawing_target();

// Test seams for printing: the dialog's answer, and a target that records the draw calls or
// writes a PDF instead of a real printer.
struct DrawOp {
  std::string kind;  // "text", "line", "rect", "outline", "disc", "page", "font"
  int x = 0, y = 0, width = 0, height = 0;
  int colour = 0;
  std::string text;  // the text drawn, or the font's face for "font"
  int fontPixels = 0;  // height of the selected font when the op was drawn
};
void print_script_dialog_answer(int chosen);  // 1 = a printer is chosen, 0 = Cancel
void print_use_recorder(int pageWidth, int pageHeight, int dpiY);
void print_use_pdf(const std::string& path, int dpi);
void print_use_system();  // the real dialog and printer (the default)
std::vector<DrawOp> print_recorded_ops();
std::string print_document_name();  // name of the last document started

}  // namespace ui
