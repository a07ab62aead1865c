// What the gadget side of the layer needs of fonts and images: the Qt objects behind numbers.
#pragma once

#include <QFont>
#include <QImage>

namespace ui {

QFont font_qfont(int handle);          // the font of a font_handle; the default font for 0
const QImage* img_qimage(int image);   // nullptr when there is no such image
// Called by the image side whenever an image changes, so pictures showing it repaint.
using ImageChangedHook = void (*)(int image);
void img_set_changed_hook(ImageChangedHook hook);

}  // namespace ui
