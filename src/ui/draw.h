// Numbered images and fonts, drawing on an image or a printer page, and print documents.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/look.h"

namespace ui {

// ---- Fonts ------------------------------------------------------------------------------------
constexpr int kFontUnderline = 4;
constexpr int kFontBold = 256;
constexpr int kFontItalic = 512;
// Makes font number `font` (-1 = dynamic) from a face, a size in points and style flags; the
// face goes through the stand-in table. Its character height is exactly
// round(points x screen dpi / 72) pixels. Returns the font, number 0 on failure.
Font font_create(Font font, const std::string& face, int points, int flags);
// Like font_create with a pixel height given directly.
Font font_create_pixels(Font font, const std::string& face, int pixelHeight, int flags);
int font_handle(Font font);  // the handle draw_select_font takes; 0 when there is no such font
std::string font_stand_in(const std::string& face);  // the installed face used for a named one
// A font's pixel height counts the pixels of whatever it is drawn on: N pixels on an image, N
// printer pixels on a printer page. font_create(points x printer dpi / 96) thus prints `points`
// points when the screen has 96 dpi; font_create_pixels(N) gives exactly N printer pixels on any
// screen (for P points: N = round(P x print_dpi_y() / 72)).
void font_free_all();

// ---- Images -----------------------------------------------------------------------------------
// Image numbers are 0 and up; -1 asks for a dynamic number (10000 and up). The creating calls
// return 0 on failure, else the new number for -1 and 1 for a fixed number (image 0 included).
// A picture that cannot be decoded or read leaves its fixed number empty.
int img_create_blank(int image, int width, int height);              // filled black
int img_decode(int image, const std::vector<unsigned char>& bytes);  // PNG (libpng) or JPEG
int img_load_resource(int image,
                      const std::string& path);  // a compiled-in asset, e.g. ":/assets/x.png"
// The same, decoded (and stretched to the size last asked) when its pixels are first needed: its
// size, from the picture's header, is known at once.
int img_load_resource_later(int image, const std::string& path);
void img_resize(int image, int width, int height);  // smooth stretching
// Leaves the image's pixels to `drawing` (which draws on it between draw_begin and draw_end), run
// the first time anything shows, reads or draws on them; its size is known at once. Replacing or
// freeing the image first drops the drawing.
void img_draw_later(int image, std::function<void()> drawing);
// Like img_draw_later, but made at the latest when a picture showing the image is about to show,
// before anything on its window is painted or given the focus: for a drawing that also settles
// where the gadgets around the picture stand.
void img_draw_when_shown(int image, std::function<void()> drawing);
void img_free(int image);
void img_free_all();
int img_valid(int image);
int img_width(int image);           // 0 for no image
int img_height(int image);          // 0 for no image
int img_drawing_target(int image);  // a target for draw_begin; 0 when there is no such image
uint32_t img_pixel(int image, int x, int y);  // 0xRRGGBB, for tests and checks

// ---- Drawing ----------------------------------------------------------------------------------
Colour draw_rgb_color(int red, int green, int blue);  // red + green * 256 + blue * 65536
// Starts drawing on a target with black text on an opaque white background and the default
// font; 1 when drawing started. A drawing still open on another target is ended first. The
// printer target needs a started document.
int draw_begin(int target);
void draw_end();  // an image that was drawn on is shown anew by every picture showing it
void draw_select_font(int handle);
// Draws and measures in the selected font made `factor` times its size, rounded down to whole
// pixels (at least one); 1 gives the selected font back. Selecting a font ends the scaling.
void draw_scale_font(double factor);
void draw_set_front_color(Colour colour);
void draw_set_back_color(Colour colour);
void draw_set_transparent(int transparent);  // text background left alone (default: opaque)
void draw_text(int x, int y, const std::string& text);  // top-left at (x, y)
// The same, for a text whose width in the selected font the caller has just measured.
void draw_text_of_width(int x, int y, const std::string& text, int width);
int draw_measure_text_width(const std::string& text);
// What measuring depends on: the selected font and the output's resolution, as one text. Two
// moments that give the same text measure every text alike.
std::string draw_measuring_font();
// A guess at the widths of a text's leading parts, cheaper than measuring them: each character
// measured alone and the widths added up. `sums` gets one entry per byte and one past the end: the
// entry at a character's first byte is the guessed width of the text before it. Neighbouring
// characters change each other's width when shaped together, so a guess only tells where to
// measure.
void draw_guess_text_widths(const std::string& text, std::vector<double>* sums);
int draw_measure_text_height(const std::string& text);  // 0 for an empty text
int draw_measure_line_step();  // how far apart a label's lines stand in the selected font
void draw_line(int x1, int y1, int x2, int y2);
void draw_rect(int x, int y, int width, int height);  // filled, in the drawing colour
void draw_rect_colored(int x, int y, int width, int height, Colour colour);
void draw_rect_outline(int x, int y, int width, int height);
void draw_disc(int cx, int cy, int radius, int filled);           // filled 0: the circle only
void draw_image(int image, int x, int y, int width, int height);  // stretched to the size
// A trial layout: while ink is held, the drawing calls draw and record nothing and only note how
// far down what they would have drawn reaches; text is measured as ever. Holds nest. Releasing
// the hold gives the greatest y at which a piece of that ink begins and the greatest y at which
// one ends (one past its last row; both INT_MIN when there was none) and puts back the font and
// colours selected when the hold began.
void draw_hold_ink();
void draw_release_ink(int* lastStart, int* bottom);
// Keeps the selected font and colours, and puts back the last kept, so that something drawn in
// between in its own font and colours leaves the drawing as it was. Saves nest.
void draw_save_settings();
void draw_restore_settings();
// Redraws every picture gadget that shows the image (after drawing on it).
void img_refresh_gadgets(int image);
// The end sequence: ends any drawing and document, frees every image and every font.
void draw_free_all();

// ---- Printing ---------------------------------------------------------------------------------
int print_choose_printer();  // the system print dialog; 0 when the user cancels
int print_start_document(const std::string& name);  // 1 when the document and page started
void print_new_page();
void print_end_document();
int print_document_open();  // 1 between a started document and its end
// The printable page in device pixels and the vertical dpi: 0 until a printer is chosen (the
// recording and PDF targets count as chosen).
int print_page_width();
int print_page_height();
int print_dpi_y();
int print_drawing_target();

// Test seams for printing: the dialog's answer, and a target that records the draw calls or
// writes a PDF instead of a real printer.
struct DrawOp {
  // "text", "line", "rect" (filled), "outline", "disc", "image", "font" (a font selected),
  // "page" (a page break)
  std::string kind;
  // text: its measured size; disc: centre, radius as width and 1 (filled) or 0 as height
  int x = 0, y = 0, width = 0, height = 0;
  int x2 = 0, y2 = 0;   // line: the end point
  int colour = 0;       // the front colour (rect: its fill)
  int backColour = -1;  // text: the background box's colour, -1 when drawn transparent
  std::string text;     // text: the text; font: the face; image: the image number
  int fontPixels = 0;   // height of the selected font when the op was drawn
};
// Answers every following print dialog without showing it (until print_use_system): 1 = a
// printer is chosen, 0 = Cancel. The recording and PDF targets never show the dialog; their
// answer is 1 unless scripted otherwise.
void print_script_dialog_answer(int chosen);
// Each of these starts afresh: no document, no recorded ops, no document name.
void print_use_recorder(int pageWidth, int pageHeight, int dpiY);
// The PDF target prints on the paper named ("A4", "Letter"), or the printer's default paper.
void print_use_pdf(const std::string& path, int dpi, const std::string& paper = "");
void print_use_system();                   // the real dialog and printer (the default)
std::vector<DrawOp> print_recorded_ops();  // of the recorder, since its last document started
std::string print_document_name();         // name of the last document started, "" when none

}  // namespace ui
