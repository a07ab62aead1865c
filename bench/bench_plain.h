// Plain Qt making what the program's widgets show: each widget described by the plain Qt base of
// its class, where it sits, what it says, its font and colours, and made again from that
// description, for the floors that set the program beside Qt building the same widget tree.
#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QWidget;

namespace bench {

// One widget as plain Qt would make it: the plain Qt base of its class, where it sits, what it
// says and whether it is hidden. A picture of the program's is a label showing the same picture
// file at the size it is shown.
struct PlainWidget {
  enum Kind {
    Widget,
    Frame,
    Label,
    LineEdit,
    Combo,
    DateEdit,
    PushButton,
    ToolButton,
    TextEdit,
    ListWidget,
    ListView,
    TreeView,
    TableView,
    ScrollArea,
    Picture
  } kind = Widget;
  QRect geometry;
  QFont font;
  QPalette palette;
  bool ownFont = false, ownPalette = false, filled = false, hidden = false;
  bool editable = false, popupMade = false;  // a combo box's own edit field and drop-down list
  QString text, name;
  QString picture;  // the picture's file among the program's resources
  QStringList items;
  std::vector<PlainWidget> children;
};

// The widget and everything in it; with `shownOnly`, leaving out what is hidden.
PlainWidget Describe(const QWidget* w, bool shownOnly = false);
// Makes the widget and its children under `parent` (a window of its own for none).
QWidget* MakePlain(const PlainWidget& p, QWidget* parent);
// A description kept in a file between two runs; false when it cannot be written or read.
bool WritePlain(const PlainWidget& p, const std::string& file);
bool ReadPlain(const std::string& file, PlainWidget* p);

}  // namespace bench
