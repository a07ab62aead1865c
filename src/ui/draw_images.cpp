// Numbered images held as QImages. PNG and JPEG are decoded with libpng and libjpeg, never with
// Qt's image plugins, so that the program's pictures look the same wherever it runs.
// clang-format off
// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <QFile>
#include <QImage>
#include <csetjmp>
#include <cstring>
#include <map>

#include "ui/draw.h"
#include "ui/draw_internal.h"
#include "ui/ui.h"

namespace ui {

namespace {

std::map<int, QImage> g_images;  // by image number
// Drawings not yet made on their images: made the first time the pixels are needed, so that a
// picture on a page nobody opens costs only its size.
struct LaterDrawing {
  std::function<void()> drawing;
  bool whenShown = false;  // made when a picture showing the image shows, if not before
};
std::map<int, LaterDrawing> g_later;
// Pictures read but not yet decoded: decoded, and brought to the size last asked of them, the
// first time their pixels are needed, so that a picture no page has shown yet costs the program's
// start only its header. Their number holds an empty image meanwhile.
struct Undecoded {
  std::vector<unsigned char> bytes;
  QSize size;  // the size it shows at
};
std::map<int, Undecoded> g_undecoded;
int g_nextDynamicImage = 10000;
ImageChangedHook g_changedHook = nullptr;

// A picture larger than this is refused rather than allocated.
constexpr int64_t kMaxImagePixels = 100'000'000;

QImage decode_picture(const std::vector<unsigned char>& bytes);

void decode_pending(int image) {
  auto waiting = g_undecoded.find(image);
  if (waiting == g_undecoded.end()) return;
  Undecoded undecoded = std::move(waiting->second);
  g_undecoded.erase(waiting);
  QImage picture = decode_picture(undecoded.bytes);
  if (!picture.isNull() && picture.size() != undecoded.size)
    picture = picture.scaled(undecoded.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // One whose header read well but whose pixels do not is left empty, as a failed load leaves it.
  g_images[image] = picture;
}

void draw_pending(int image) {
  decode_pending(image);
  auto it = g_later.find(image);
  if (it == g_later.end()) return;
  std::function<void()> drawing = std::move(it->second.drawing);
  g_later.erase(it);
  draw_aside(drawing);
}

const QImage* stored(int image) {
  auto it = g_images.find(image);
  return it == g_images.end() ? nullptr : &it->second;
}

void notify_changed(int image) {
  if (g_changedHook) g_changedHook(image);
}

bool size_acceptable(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width * height <= kMaxImagePixels;
}

// A fixed number is taken as given; -1 takes the next dynamic number. -2 means "refused".
int claim_number(int image) {
  if (image == -1) return g_nextDynamicImage++;
  return image >= 0 ? image : -2;
}

int creation_result(int requested, int number) {
  return requested == -1 ? number : 1;
}

bool is_png(const std::vector<unsigned char>& bytes) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

bool is_jpeg(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

QImage decode_png(const std::vector<unsigned char>& bytes) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return QImage();
  bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  if (!size_acceptable(png.width, png.height)) {
    png_image_free(&png);
    return QImage();
  }
  // QImage keeps a pixel as one native 32-bit 0xAARRGGBB word.
  png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  QImage out(int(png.width), int(png.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (out.isNull()) {
    png_image_free(&png);
    return QImage();
  }
  if (!png_image_finish_read(&png, nullptr, out.bits(), int(out.bytesPerLine()), nullptr))
    return QImage();
  return out;
}

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void jpeg_fail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void jpeg_silent(j_common_ptr, int) {}

void copy_jpeg_row(const unsigned char* row, int width, int components, QRgb* line) {
  for (int x = 0; x < width; ++x) {
    const unsigned char* p = row + x * components;
    line[x] = components == 1 ? qRgb(p[0], p[0], p[0]) : qRgb(p[0], p[1], p[2]);
  }
}

// Everything that must survive a jump out of libjpeg lives here, outside the jumping frame.
struct JpegRead {
  jpeg_decompress_struct info;
  JpegError error;
  QImage out;
  std::vector<unsigned char> row;
};

// libjpeg's errors jump back to the reader's frame, and its warnings are not printed.
void catch_jpeg_errors(JpegRead& read) {
  read.info.err = jpeg_std_error(&read.error.manager);
  read.error.manager.error_exit = jpeg_fail;
  read.error.manager.emit_message = jpeg_silent;
}

bool read_jpeg(JpegRead& read, const std::vector<unsigned char>& bytes) {
  catch_jpeg_errors(read);
  if (setjmp(read.error.jump)) return false;
  jpeg_create_decompress(&read.info);
  jpeg_mem_src(&read.info, bytes.data(), (unsigned long)bytes.size());
  jpeg_read_header(&read.info, TRUE);
  if (read.info.jpeg_color_space != JCS_GRAYSCALE) read.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&read.info);
  int width = int(read.info.output_width), components = read.info.output_components;
  if (!size_acceptable(width, read.info.output_height) || (components != 1 && components != 3))
    return false;
  read.out = QImage(width, int(read.info.output_height), QImage::Format_RGB32);
  if (read.out.isNull()) return false;
  read.row.resize(size_t(width) * components);
  while (read.info.output_scanline < read.info.output_height) {
    int y = int(read.info.output_scanline);
    JSAMPROW rows[1] = {read.row.data()};
    jpeg_read_scanlines(&read.info, rows, 1);
    copy_jpeg_row(read.row.data(), width, components,
                  reinterpret_cast<QRgb*>(read.out.scanLine(y)));
  }
  jpeg_finish_decompress(&read.info);
  return true;
}

QImage decode_jpeg(const std::vector<unsigned char>& bytes) {
  JpegRead read;
  std::memset(&read.info, 0, sizeof read.info);
  bool ok = read_jpeg(read, bytes);
  jpeg_destroy_decompress(&read.info);
  return ok ? read.out : QImage();
}

QImage decode_picture(const std::vector<unsigned char>& bytes) {
  if (is_png(bytes)) return decode_png(bytes);
  if (is_jpeg(bytes)) return decode_jpeg(bytes);
  return QImage();
}

bool read_jpeg_header(JpegRead& read, const std::vector<unsigned char>& bytes) {
  catch_jpeg_errors(read);
  if (setjmp(read.error.jump)) return false;
  jpeg_create_decompress(&read.info);
  jpeg_mem_src(&read.info, bytes.data(), (unsigned long)bytes.size());
  jpeg_read_header(&read.info, TRUE);
  return true;
}

// A picture's size from its header alone; empty when the header does not read.
QSize picture_size(const std::vector<unsigned char>& bytes) {
  QSize size;
  if (is_png(bytes)) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return size;
    size = QSize(int(png.width), int(png.height));
    png_image_free(&png);
  } else if (is_jpeg(bytes)) {
    JpegRead read;
    std::memset(&read.info, 0, sizeof read.info);
    if (read_jpeg_header(read, bytes))
      size = QSize(int(read.info.image_width), int(read.info.image_height));
    jpeg_destroy_decompress(&read.info);
  }
  return size_acceptable(size.width(), size.height()) ? size : QSize();
}

// Stores a finished picture under its number, or empties the number when there is none.
int store_image(int requested, const QImage& picture) {
  if (picture.isNull()) {
    if (requested >= 0) img_free(requested);
    return 0;
  }
  int number = claim_number(requested);
  if (number < 0) return 0;
  draw_release_image(number);
  g_later.erase(number);
  g_undecoded.erase(number);
  g_images[number] = picture;
  notify_changed(number);
  return creation_result(requested, number);
}

}  // namespace

void img_set_changed_hook(ImageChangedHook hook) {
  g_changedHook = hook;
}

ImageChangedHook img_changed_hook() {
  return g_changedHook;
}

const QImage* img_qimage(int image) {
  draw_pending(image);
  return stored(image);
}

QImage* img_qimage_for_drawing(int image) {
  draw_pending(image);
  auto it = g_images.find(image);
  return it == g_images.end() ? nullptr : &it->second;
}

int img_create_blank(int image, int width, int height) {
  if (!size_acceptable(width, height)) return 0;
  QImage blank(width, height, QImage::Format_RGB32);
  if (blank.isNull()) return 0;
  blank.fill(Qt::black);
  return store_image(image, blank);
}

int img_decode(int image, const std::vector<unsigned char>& bytes) {
  return store_image(image, decode_picture(bytes));
}

std::string ui_read_resource(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

int img_load_resource(int image, const std::string& path) {
  std::string data = ui_read_resource(path);
  if (data.empty()) return store_image(image, QImage());
  return img_decode(image, std::vector<unsigned char>(data.begin(), data.end()));
}

int img_load_resource_later(int image, const std::string& path) {
  std::string data = ui_read_resource(path);
  if (data.empty()) return store_image(image, QImage());
  std::vector<unsigned char> bytes(data.begin(), data.end());
  QSize size = picture_size(bytes);
  // A header that does not read is decoded at once, to fail at once.
  if (size.isEmpty()) return img_decode(image, bytes);
  int number = claim_number(image);
  if (number < 0) return 0;
  draw_release_image(number);
  g_later.erase(number);
  g_images[number] = QImage();
  g_undecoded[number] = {std::move(bytes), size};
  notify_changed(number);
  return creation_result(image, number);
}

void img_resize(int image, int width, int height) {
  auto waiting = g_undecoded.find(image);
  if (waiting != g_undecoded.end() && !g_later.count(image)) {
    if (!size_acceptable(width, height) || waiting->second.size == QSize(width, height)) return;
    draw_release_image(image);
    waiting->second.size = QSize(width, height);
    notify_changed(image);
    return;
  }
  draw_pending(image);
  auto it = g_images.find(image);
  if (it == g_images.end() || !size_acceptable(width, height)) return;
  if (it->second.width() == width && it->second.height() == height) return;
  draw_release_image(image);
  it->second = it->second.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  notify_changed(image);
}

void img_draw_later(int image, std::function<void()> drawing) {
  if (g_images.count(image)) g_later[image] = {std::move(drawing), false};
}

void img_draw_when_shown(int image, std::function<void()> drawing) {
  if (g_images.count(image)) g_later[image] = {std::move(drawing), true};
}

void img_showing(int image) {
  auto it = g_later.find(image);
  if (it != g_later.end() && it->second.whenShown) draw_pending(image);
}

void img_free(int image) {
  draw_release_image(image);
  g_later.erase(image);
  g_undecoded.erase(image);
  if (g_images.erase(image)) notify_changed(image);
}

void img_free_all() {
  std::vector<int> numbers;
  for (const auto& entry : g_images) numbers.push_back(entry.first);
  for (int number : numbers) img_free(number);
  g_nextDynamicImage = 10000;
}

int img_valid(int image) {
  return g_images.count(image) ? 1 : 0;
}

int img_width(int image) {
  auto waiting = g_undecoded.find(image);
  if (waiting != g_undecoded.end()) return waiting->second.size.width();
  const QImage* picture = stored(image);
  return picture ? picture->width() : 0;
}

int img_height(int image) {
  auto waiting = g_undecoded.find(image);
  if (waiting != g_undecoded.end()) return waiting->second.size.height();
  const QImage* picture = stored(image);
  return picture ? picture->height() : 0;
}

uint32_t img_pixel(int image, int x, int y) {
  const QImage* picture = img_qimage(image);
  if (!picture || !picture->valid(x, y)) return 0;
  return picture->pixel(x, y) & 0xFFFFFFu;
}

void img_refresh_gadgets(int image) {
  notify_changed(image);
}

}  // namespace ui
