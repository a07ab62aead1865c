// Colours of single rows of list boxes and report lists, and reading compiled-in assets.
#include <QBrush>
#include <QColor>
#include <QFile>
#include <QListWidget>
#include <QTreeWidget>

#include "ui/ui_internal.h"

namespace ui {

namespace {

// Turns a packed colour number into a brush for a row's text or background, and separately reads a
// whole file through Qt into a string. ui_set_item_color finds the gadget, builds the brush once
// and applies it to the part that `which` selects.
QBrush brush_of(int colour) {
  if (colour < 0) return QBrush();
  // Red sits in the lowest byte: 0x102030 gives red 0x30, green 0x20 and blue 0x10.
  return QBrush(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

}  // namespace

void ui_set_item_color(int gadget, int item, int which, int colour) {
  Gadget* g = find_gadget(gadget);
  if (!g || !g->widget) return;
  QBrush brush = brush_of(colour);
  if (g->type == kTypeListBox) {
    QListWidgetItem* it = static_cast<QListWidget*>(g->widget.data())->item(item);
    if (!it) return;
    if (which == kColourText) it->setForeground(brush);
    if (which == kColourBack) it->setBackground(brush);
  } else if (g->type == kTypeReportList) {
    auto* tree = static_cast<QTreeWidget*>(g->widget.data());
    QTreeWidgetItem* it = tree->topLevelItem(item);
    if (!it) return;
    for (int column = 0; column < tree->columnCount(); ++column) {
      if (which == kColourText) it->setForeground(column, brush);
      if (which == kColourBack) it->setBackground(column, brush);
    }
  }
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ui_read_resource(const std::string& path) {
  QFile file(qs(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  // Passing the size keeps zero bytes inside binary data.
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace ui
