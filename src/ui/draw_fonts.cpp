// Numbered fonts. A font is a face (through the stand-in table), an exact pixel height and style
// flags; its handle is what drawing and gadgets take.
#include <QFont>
#include <QFontInfo>
#include <cmath>
#include <map>

#include "ui/draw.h"
#include "ui/draw_internal.h"
#include "ui/ui.h"

namespace ui {

namespace {

struct FaceStandIn {
  const char* named;
  const char* installed;
};

// The faces the program names, and the installed face that stands in for each.
const FaceStandIn kFaceStandIns[] = {
    {"arial", "Liberation Sans"},    {"times new roman", "Liberation Serif"},
    {"calibri", "Carlito"},          {"verdana", "DejaVu Sans"},
    {"ms shell dlg", "DejaVu Sans"}, {"rockwell", "Roboto Slab"},
    {"gothic", "DejaVu Sans"},       {"quicktype", "DejaVu Sans"},
};

// The QFont is built once, when the font is made, and handed out by copy afterwards.
struct MadeFont {
  int handle = 0;
  QFont qfont;
  int pixels = 0;
};

std::map<int, MadeFont> g_fonts;  // by font number
// Not reset by font_free_all, so a handle kept from before it cannot come to mean a font made
// later.
int g_nextFontHandle = 1;
int g_nextDynamicFont = 10000;

// Searches by handle because the map is keyed by font number. The pointer leads into g_fonts and
// dangles once the entry is erased.
const MadeFont* font_by_handle(int handle) {
  if (handle == 0) return nullptr;
  for (const auto& [number, font] : g_fonts)
    if (font.handle == handle) return &font;
  return nullptr;
}

}  // namespace

// Ignores case and outer spaces: " Arial " gives "Liberation Sans". A face outside the table comes
// back exactly as passed.
std::string font_stand_in(const std::string& face) {
  QString wanted = QString::fromStdString(face).trimmed();
  for (const FaceStandIn& entry : kFaceStandIns)
    if (wanted.compare(QLatin1String(entry.named), Qt::CaseInsensitive) == 0)
      return entry.installed;
  return face;
}

Font font_create_pixels(Font font, const std::string& face, int pixelHeight, int flags) {
  // Refused before any number or handle is used up, so a font already under this number stays.
  if (font.number < -1 || pixelHeight <= 0) return Font{0};
  int number = font == kNoFont ? g_nextDynamicFont++ : font.number;
  MadeFont made;
  // Remaking a font number also gives it a new handle; the old one then finds nothing, and
  // font_qfont answers it with a default QFont.
  made.handle = g_nextFontHandle++;
  made.pixels = pixelHeight;
  made.qfont = QFont(QString::fromStdString(font_stand_in(face)));
  made.qfont.setPixelSize(pixelHeight);
  made.qfont.setBold((flags & kFontBold) != 0);
  made.qfont.setItalic((flags & kFontItalic) != 0);
  made.qfont.setUnderline((flags & kFontUnderline) != 0);
  g_fonts[number] = made;
  return Font{number};
}

Font font_create(Font font, const std::string& face, int points, int flags) {
  // At 96 dpi, 10 points give 13.33, so 13 pixels. A result of 0 or less is refused by
  // font_create_pixels.
  int pixels = int(std::lround(points * ui_screen_dpi_y() / 72.0));
  return font_create_pixels(font, face, pixels, flags);
}

int font_handle(Font font) {
  auto it = g_fonts.find(font.number);
  return it == g_fonts.end() ? 0 : it->second.handle;
}

void font_free_all() {
  g_fonts.clear();
  g_nextDynamicFont = 10000;
}

int font_pixel_height(const QFont& font) {
  // Qt reports a pixelSize of -1 for a font sized in points; QFontInfo then gives the resolved
  // height.
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QFont font_qfont(int handle) {
  const MadeFont* font = font_by_handle(handle);
  return font ? font->qfont : QFont();
}

}  // namespace ui
