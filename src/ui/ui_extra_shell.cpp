// The default font of new gadgets: the toolkit's application font, which every widget created
// afterwards starts with.
#include <QApplication>

#include "ui/draw_internal.h"
#include "ui/ui.h"

namespace ui {

void ui_set_default_font(int font) {
  int handle = font_handle(font);
  if (handle) QApplication::setFont(font_qfont(handle));
}

}  // namespace ui
