// Fonts, numbered images and drawing on images.
#include <gtest/gtest.h>
#include <png.h>

// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <QFontInfo>
#include <QFontMetrics>
#include <cmath>
#include <string>
#include <vector>

#include "ui/draw.h"
#include "ui/draw_internal.h"
#include "ui/ui.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A width x height RGBA PNG, every pixel `rgba`, written by libpng.
Bytes make_png(int width, int height, uint32_t rgba) {
  std::vector<unsigned char> pixels;
  for (int i = 0; i < width * height; ++i)
    for (int shift : {24, 16, 8, 0}) pixels.push_back((rgba >> shift) & 0xFF);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr);
  Bytes out(size);
  png_image_write_to_memory(&png, out.data(), &size, 0, pixels.data(), 0, nullptr);
  out.resize(size);
  return out;
}

// A width x height RGB JPEG, every pixel (r, g, b), written by libjpeg.
Bytes make_jpeg(int width, int height, int r, int g, int b) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row;
  for (int x = 0; x < width; ++x)
    row.insert(row.end(), {(unsigned char)r, (unsigned char)g, (unsigned char)b});
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  free(buffer);
  return out;
}

bool near_colour(uint32_t rgb, int r, int g, int b, int tolerance) {
  return std::abs(int((rgb >> 16) & 0xFF) - r) <= tolerance &&
         std::abs(int((rgb >> 8) & 0xFF) - g) <= tolerance &&
         std::abs(int(rgb & 0xFF) - b) <= tolerance;
}

// Images reported changed; the gadget layer's own hook still runs after the test's.
std::vector<int> g_changed;
ui::ImageChangedHook g_layerHook = nullptr;
void remember_change(int image) {
  g_changed.push_back(image);
  if (g_layerHook) g_layerHook(image);
}

class DrawTest : public testing::Test {
 protected:
  void SetUp() override {
    g_changed.clear();
    g_layerHook = ui::img_changed_hook();
    ui::img_set_changed_hook(remember_change);
  }
  void TearDown() override {
    ui::draw_end();
    ui::img_set_changed_hook(g_layerHook);
    for (int image : {900, 901, 902}) ui::img_free(image);
  }
};

TEST_F(DrawTest, PngAndJpegDecodeThroughTheirLibraries) {
  ASSERT_EQ(ui::img_decode(900, make_png(7, 5, 0x336699FF)), 1);
  EXPECT_EQ(ui::img_width(900), 7);
  EXPECT_EQ(ui::img_height(900), 5);
  EXPECT_EQ(ui::img_pixel(900, 6, 4), 0x336699u);

  ASSERT_EQ(ui::img_decode(901, make_jpeg(24, 16, 200, 40, 10)), 1);
  EXPECT_EQ(ui::img_width(901), 24);
  EXPECT_EQ(ui::img_height(901), 16);
  EXPECT_TRUE(near_colour(ui::img_pixel(901, 12, 8), 200, 40, 10, 8));
  EXPECT_EQ(g_changed, (std::vector<int>{900, 901}));

  int dynamic = ui::img_decode(-1, make_png(2, 2, 0xFF0000FF));
  EXPECT_GE(dynamic, 10000);
  EXPECT_EQ(ui::img_pixel(dynamic, 1, 1), 0xFF0000u);
  ui::img_free(dynamic);
}

// A compiled-in picture left to be decoded when needed tells its size at once, and stretched
// before anything showed it, it shows the very pixels of the same picture decoded at once and
// then stretched.
TEST_F(DrawTest, CompiledInPicturesDecode) {
  struct Picture {
    const char* path;
    int width, height;
  };
  for (const Picture& picture : {Picture{":/assets/pictures/14-next-step.jpg", 140, 32},
                                 Picture{":/assets/pictures/29-print.png", 38, 32}}) {
    SCOPED_TRACE(picture.path);
    ASSERT_EQ(ui::img_load_resource(900, picture.path), 1);
    ASSERT_EQ(ui::img_load_resource_later(901, picture.path), 1);
    for (int image : {900, 901}) {
      EXPECT_EQ(ui::img_valid(image), 1);
      EXPECT_EQ(ui::img_width(image), picture.width);
      EXPECT_EQ(ui::img_height(image), picture.height);
      ui::img_resize(image, picture.width * 3 / 2, picture.height / 2);
      EXPECT_EQ(ui::img_width(image), picture.width * 3 / 2);
      EXPECT_EQ(ui::img_height(image), picture.height / 2);
    }
    ASSERT_NE(ui::img_qimage(901), nullptr);
    EXPECT_TRUE(*ui::img_qimage(900) == *ui::img_qimage(901));
  }
  EXPECT_EQ(ui::img_load_resource_later(901, ":/assets/no-such-picture.png"), 0);
  EXPECT_EQ(ui::img_valid(901), 0);
}

// A picture that cannot be decoded leaves its number empty, even one that held a picture.
TEST_F(DrawTest, DamagedPicturesLeaveTheNumberEmpty) {
  Bytes png = make_png(8, 8, 0x00FF00FF), jpeg = make_jpeg(16, 16, 1, 2, 3);
  Bytes damagedPng = png;
  damagedPng[20] ^= 0xFF;  // inside the header chunk: its checksum no longer matches
  Bytes halfJpeg(jpeg.begin(), jpeg.begin() + 20);
  Bytes halfPng(png.begin(), png.begin() + 40);
  const std::vector<Bytes> cases = {{}, {1, 2, 3}, damagedPng, halfPng, halfJpeg, Bytes(100, 0xFF)};
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    ui::img_create_blank(900, 4, 4);
    EXPECT_EQ(ui::img_decode(900, cases[i]), 0);
    EXPECT_EQ(ui::img_valid(900), 0);
    EXPECT_EQ(ui::img_width(900), 0);
    EXPECT_EQ(ui::img_height(900), 0);
    EXPECT_EQ(ui::img_decode(-1, cases[i]), 0);
  }
  EXPECT_EQ(ui::img_load_resource(901, ":/assets/no-such-picture.png"), 0);
  EXPECT_EQ(ui::img_valid(901), 0);
  EXPECT_EQ(ui::img_drawing_target(901), 0);
  EXPECT_EQ(ui::draw_begin(ui::img_drawing_target(901)), 0);
}

TEST_F(DrawTest, BlankImagesAreBlackAndResizeSmoothly) {
  ASSERT_EQ(ui::img_create_blank(900, 10, 6), 1);
  EXPECT_EQ(ui::img_pixel(900, 9, 5), 0u);
  ASSERT_EQ(ui::img_decode(901, make_png(4, 4, 0x8080FFFF)), 1);
  g_changed.clear();
  ui::img_resize(901, 4, 4);  // same size: untouched
  EXPECT_TRUE(g_changed.empty());
  ui::img_resize(901, 13, 9);
  EXPECT_EQ(ui::img_width(901), 13);
  EXPECT_EQ(ui::img_height(901), 9);
  EXPECT_TRUE(near_colour(ui::img_pixel(901, 12, 8), 0x80, 0x80, 0xFF, 2));
  EXPECT_EQ(g_changed, std::vector<int>{901});
  EXPECT_EQ(ui::img_create_blank(902, 0, 5), 0);
}

TEST_F(DrawTest, FontsHaveExactPixelHeightsAndInstalledStandIns) {
  int dpi = ui::ui_screen_dpi_y();
  ASSERT_EQ(ui::font_create(ui::Font{900}, "Arial", 12, ui::kFontBold | ui::kFontUnderline).number,
            900);
  QFont font = ui::font_qfont(ui::font_handle(ui::Font{900}));
  EXPECT_EQ(font.pixelSize(), int(std::lround(12 * dpi / 72.0)));
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.underline());
  EXPECT_FALSE(font.italic());
  EXPECT_EQ(ui::font_handle(ui::Font{901}), 0);
  ui::Font dynamic = ui::font_create_pixels(ui::kNoFont, "calibri", 40, ui::kFontItalic);
  EXPECT_GE(dynamic.number, 10000);
  EXPECT_EQ(ui::font_qfont(ui::font_handle(dynamic)).pixelSize(), 40);
  EXPECT_TRUE(ui::font_qfont(ui::font_handle(dynamic)).italic());

  const std::vector<std::pair<std::string, std::string>> faces = {
      {"Arial", "Liberation Sans"},
      {"arial", "Liberation Sans"},
      {"times new roman", "Liberation Serif"},
      {"calibri", "Carlito"},
      {"Verdana", "DejaVu Sans"},
      {"MS Shell Dlg", "DejaVu Sans"},
      {"rockwell", "Roboto Slab"},
      {"gothic", "DejaVu Sans"},
      {"quicktype", "DejaVu Sans"},
      {"ROCKWELL", "Roboto Slab"}};
  for (const auto& [named, installed] : faces) {
    SCOPED_TRACE(named);
    EXPECT_EQ(ui::font_stand_in(named), installed);
    ASSERT_NE(ui::font_create(ui::Font{901}, named, 10, 0).number, 0);
    EXPECT_EQ(QFontInfo(ui::font_qfont(ui::font_handle(ui::Font{901}))).family().toStdString(),
              installed);
  }
}

TEST_F(DrawTest, DrawingChangesTheImagesPixels) {
  ASSERT_EQ(ui::img_create_blank(900, 60, 40), 1);
  ASSERT_EQ(ui::img_create_blank(901, 4, 4), 1);
  ASSERT_EQ(ui::draw_begin(ui::img_drawing_target(901)), 1);
  ui::draw_rect_colored(0, 0, 4, 4, ui::draw_rgb_color(0, 255, 0));
  ui::draw_end();
  g_changed.clear();

  ASSERT_EQ(ui::draw_begin(ui::img_drawing_target(900)), 1);
  ui::draw_set_front_color(ui::draw_rgb_color(255, 0, 0));
  ui::draw_rect(2, 3, 5, 4);      // covers x 2..6, y 3..6
  ui::draw_rect(12, 10, -3, -2);  // a box given backwards covers x 9..11, y 8..9
  ui::draw_set_front_color(ui::draw_rgb_color(0, 0, 255));
  ui::draw_line(0, 20, 59, 20);  // both end points
  ui::draw_rect_outline(20, 0, 10, 10);
  ui::draw_disc(45, 10, 5, 1);
  ui::draw_image(901, 50, 30, 8, 8);  // stretched
  ui::draw_end();

  EXPECT_EQ(ui::img_pixel(900, 2, 3), 0xFF0000u);
  EXPECT_EQ(ui::img_pixel(900, 6, 6), 0xFF0000u);
  EXPECT_EQ(ui::img_pixel(900, 7, 7), 0u);
  EXPECT_EQ(ui::img_pixel(900, 9, 8), 0xFF0000u);
  EXPECT_EQ(ui::img_pixel(900, 11, 9), 0xFF0000u);
  EXPECT_EQ(ui::img_pixel(900, 0, 20), 0x0000FFu);
  EXPECT_EQ(ui::img_pixel(900, 59, 20), 0x0000FFu);
  EXPECT_EQ(ui::img_pixel(900, 20, 5), 0x0000FFu);  // outline, left edge
  EXPECT_EQ(ui::img_pixel(900, 29, 9), 0x0000FFu);  // outline, bottom right corner
  EXPECT_EQ(ui::img_pixel(900, 30, 5), 0u);         // just outside it
  EXPECT_EQ(ui::img_pixel(900, 25, 5), 0u);         // inside stays
  EXPECT_EQ(ui::img_pixel(900, 45, 10), 0x0000FFu);
  EXPECT_EQ(ui::img_pixel(900, 57, 37), 0x00FF00u);
  EXPECT_EQ(g_changed, std::vector<int>{900});
  EXPECT_EQ(ui::draw_rgb_color(1, 2, 3).rgb, 1 + 2 * 256 + 3 * 65536);
}

// Text stands at its cell's top-left; its cell is filled with the back colour unless
// transparent, and it is measured in the selected font.
TEST_F(DrawTest, TextIsDrawnOpaqueAtItsTopLeftAndMeasured) {
  ASSERT_EQ(ui::img_create_blank(900, 200, 60), 1);
  ui::font_create_pixels(ui::Font{900}, "Arial", 20, 0);
  ASSERT_EQ(ui::draw_begin(ui::img_drawing_target(900)), 1);
  ui::draw_select_font(ui::font_handle(ui::Font{900}));
  int width = ui::draw_measure_text_width("Hi there");
  int height = ui::draw_measure_text_height("Hi there");
  EXPECT_EQ(height, QFontMetrics(ui::font_qfont(ui::font_handle(ui::Font{900}))).height());
  EXPECT_GT(width, ui::draw_measure_text_width("Hi"));
  EXPECT_EQ(ui::draw_measure_text_width(""), 0);
  EXPECT_EQ(ui::draw_measure_text_height(""), 0);
  ui::draw_set_back_color(ui::draw_rgb_color(255, 255, 0));
  ui::draw_text(10, 5, "Hi there");
  ui::draw_set_transparent(1);
  ui::draw_set_front_color(ui::draw_rgb_color(255, 255, 255));
  ui::draw_text(10, 35, "Hi there");
  ui::draw_end();

  // The cell's corners carry the back colour; below it the image is untouched.
  EXPECT_EQ(ui::img_pixel(900, 10, 5), 0xFFFF00u);
  EXPECT_EQ(ui::img_pixel(900, 10 + width - 1, 5 + height - 1), 0xFFFF00u);
  EXPECT_EQ(ui::img_pixel(900, 10, 5 + height), 0u);
  // The default front colour is black: some pixels of the first text are dark.
  int dark = 0;
  for (int x = 10; x < 10 + width; ++x)
    for (int y = 5; y < 5 + height; ++y) dark += ui::img_pixel(900, x, y) == 0;
  EXPECT_GT(dark, 10);
  // The transparent text draws its letters only: the cell's corner stays black.
  EXPECT_EQ(ui::img_pixel(900, 10, 35), 0u);
  int white = 0;
  for (int x = 10; x < 10 + width; ++x)
    for (int y = 35; y < 35 + height; ++y) white += ui::img_pixel(900, x, y) == 0xFFFFFFu;
  EXPECT_GT(white, 10);
}

// Drawing on an image ends when the image goes away; nothing is left pointing at it.
TEST_F(DrawTest, FreeingTheImageBeingDrawnEndsTheDrawing) {
  ASSERT_EQ(ui::img_create_blank(900, 10, 10), 1);
  ASSERT_EQ(ui::draw_begin(ui::img_drawing_target(900)), 1);
  ui::img_free(900);
  ui::draw_rect(0, 0, 5, 5);
  ui::draw_text(0, 0, "x");
  EXPECT_EQ(ui::draw_measure_text_width("x"), 0);
  ui::draw_end();
  EXPECT_EQ(ui::img_valid(900), 0);
}

// A drawing left for later is made when its pixels are first read, even in the middle of another
// drawing, which goes on as it was; replacing the image drops it.
TEST_F(DrawTest, ADrawingLeftForLaterIsMadeWhenFirstNeeded) {
  ASSERT_EQ(ui::img_create_blank(900, 10, 10), 1);
  ASSERT_EQ(ui::img_create_blank(901, 10, 10), 1);
  int made = 0;
  ui::img_draw_later(900, [&made] {
    ++made;
    ui::draw_begin(ui::img_drawing_target(900));
    ui::draw_rect_colored(0, 0, 10, 10, ui::Colour{0x0000FF});
    ui::draw_end();
  });
  EXPECT_EQ(ui::img_width(900), 10);
  EXPECT_EQ(made, 0);

  ASSERT_EQ(ui::draw_begin(ui::img_drawing_target(901)), 1);
  ui::draw_set_front_color(ui::Colour{0x00FF00});
  EXPECT_EQ(ui::img_pixel(900, 5, 5), 0xFF0000u);
  ui::draw_rect(0, 0, 10, 10);
  ui::draw_end();
  EXPECT_EQ(ui::img_pixel(901, 5, 5), 0x00FF00u);
  EXPECT_EQ(ui::img_pixel(900, 5, 5), 0xFF0000u);
  EXPECT_EQ(made, 1);

  ui::img_draw_later(901, [&made] { ++made; });
  ASSERT_EQ(ui::img_create_blank(901, 4, 4), 1);
  EXPECT_EQ(ui::img_pixel(901, 1, 1), 0u);
  EXPECT_EQ(made, 1);
}

}  // namespace
