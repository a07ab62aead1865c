// Numbered images held as QImages; PNG and JPEG are decoded with libpng and libjpeg.
#include <QFile>
#include <QImage>
#include <map>

#include "ui/draw.h"
#include "ui/draw_internal.h"

namespace ui {

namespace {

std::map<int, QImage> g_images;  // by image number
int g_nextDynamicImage = 10000;
ImageChangedHook g_changedHook = nullptr;

}  // namespace

void img_set_changed_hook(ImageChangedHook hook) {
  g_changedHook = hook;
}

const QImage* img_qimage(int image) {
  auto it = g_images.find(image);
  return it == g_images.end() ? nullptr : &it->second;
}

}  // namespace ui
