// Plain Qt making what the program's widgets show.
#include "bench/bench_plain.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDataStream>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include "ui/ui_internal.h"

namespace bench {

namespace {

// The file among the program's resources of the picture a picture gadget shows, "" for any other
// widget and for a picture the program draws itself.
QString PictureFile(const QWidget* w) {
  // The last test matters: a widget nested inside a picture gadget finds the same owner but is not
  // the gadget's own widget, so it gets "" and is described by its Qt class.
  ui::Gadget* g = ui::lookup_gadget(ui::gadget_owning_widget(w));
  if (!g || g->type != ui::kTypePicture || g->widget.data() != w) return {};
  QDir pictures(":/assets/pictures");
  // The dash ends the number, so image 7 matches "7-..." but not "70-..." or "17-...".
  QStringList named = pictures.entryList({QString::number(g->image) + "-*"}, QDir::Files);
  return named.isEmpty() ? QString() : pictures.filePath(named.first());
}

// Parents go before children, each node ending with its child count. Read takes the fields in this
// same order, so a change here needs the same change there.
void Write(QDataStream& out, const PlainWidget& p) {
  out << qint32(p.kind) << p.geometry << p.font << p.palette << p.ownFont << p.ownPalette
      << p.filled << p.hidden << p.editable << p.popupMade << p.text << p.name << p.picture
      << p.items << qint32(p.children.size());
  for (const PlainWidget& child : p.children) Write(out, child);
}

void Read(QDataStream& in, PlainWidget& p) {
  qint32 kind = 0, children = 0;
  in >> kind >> p.geometry >> p.font >> p.palette >> p.ownFont >> p.ownPalette >> p.filled >>
      p.hidden >> p.editable >> p.popupMade >> p.text >> p.name >> p.picture >> p.items >> children;
  p.kind = static_cast<PlainWidget::Kind>(kind);
  // A stream that ran out or failed gives no children, which ends the recursion.
  p.children.resize(in.status() == QDataStream::Ok ? static_cast<size_t>(children) : 0);
  for (PlainWidget& child : p.children) Read(in, child);
}

// Widgets whose children Qt makes for them (a scroll area's inner widget is walked on its own).
bool MakesOwnChildren(const QWidget* w) {
  // Describing these children too would give doubles, since MakePlain's new widget brings its own
  // viewport, line edit or scroll bars.
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w);
}

}  // namespace

// The order of the tests decides the kind, because a widget can match several: subclasses have to
// come before their base classes. shownOnly drops hidden children with all below them, but not w
// itself or a scroll area's inner widget.
PlainWidget Describe(const QWidget* w, bool shownOnly) {
  PlainWidget p;
  p.geometry = w->geometry();
  p.font = w->font();
  // True only when a font was set on this widget itself. MakePlain sets just those, so other
  // widgets go on inheriting from their parent.
  p.ownFont = w->testAttribute(Qt::WA_SetFont);
  // The program's colours are part of what a person sees: plain Qt gives them as palettes.
  p.palette = w->palette();
  p.ownPalette = w->testAttribute(Qt::WA_SetPalette);
  p.filled = w->autoFillBackground();
  p.hidden = w->isHidden();
  p.name = w->accessibleName();
  if (auto* area = qobject_cast<const QScrollArea*>(w)) {
    p.kind = PlainWidget::ScrollArea;
    // The inner widget is the only child recorded, and MakePlain relies on finding it at index 0.
    if (area->widget()) p.children.push_back(Describe(area->widget(), shownOnly));
    return p;
  } else if (QString file = PictureFile(w); !file.isEmpty()) {
    p.kind = PlainWidget::Picture;
    p.picture = file;
  } else if (auto* date = qobject_cast<const QDateEdit*>(w)) {
    p.kind = PlainWidget::DateEdit;
    p.text = date->date().toString(Qt::ISODate);
  } else if (auto* edit = qobject_cast<const QTextEdit*>(w)) {
    p.kind = PlainWidget::TextEdit;
    p.text = edit->toPlainText();
  } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
    p.kind = PlainWidget::Combo;
    for (int i = 0; i < combo->count(); ++i) p.items << combo->itemText(i);
    // The index travels as text: the third item gives "2", no selection gives "-1".
    p.text = QString::number(combo->currentIndex());
    p.editable = combo->isEditable();
    // Looks for the list without calling view(), which would itself create it and change the
    // widget being described.
    p.popupMade = combo->findChild<QAbstractItemView*>() != nullptr;
  } else if (auto* line = qobject_cast<const QLineEdit*>(w)) {
    p.kind = PlainWidget::LineEdit;
    p.text = line->text();
  } else if (auto* label = qobject_cast<const QLabel*>(w)) {
    p.kind = PlainWidget::Label;
    p.text = label->text();
  } else if (auto* push = qobject_cast<const QPushButton*>(w)) {
    p.kind = PlainWidget::PushButton;
    p.text = push->text();
  } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
    // Push buttons were taken above, so check boxes and other button classes end up here as tool
    // buttons.
    p.kind = PlainWidget::ToolButton;
    p.text = button->text();
  } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
    // A list that shows items holds them in a model, as the program's lists do.
    p.kind = PlainWidget::ListWidget;
    for (int i = 0; i < list->count(); ++i) p.items << list->item(i)->text();
  } else if (qobject_cast<const QTreeView*>(w)) {
    // Only the kind is kept for trees, tables and other views; their rows are not recorded.
    p.kind = PlainWidget::TreeView;
  } else if (qobject_cast<const QTableView*>(w)) {
    p.kind = PlainWidget::TableView;
  } else if (qobject_cast<const QAbstractItemView*>(w)) {
    p.kind = PlainWidget::ListView;
  } else if (qobject_cast<const QFrame*>(w)) {
    // Comes last because labels, text edits and item views are frames as well.
    p.kind = PlainWidget::Frame;
  }
  if (MakesOwnChildren(w)) return p;
  for (QObject* child : w->children())
    if (child->isWidgetType() && !(shownOnly && static_cast<QWidget*>(child)->isHidden()))
      p.children.push_back(Describe(static_cast<QWidget*>(child), shownOnly));
  return p;
}

// The parent owns the result; with a null parent the caller does. Children are made in recorded
// order, which keeps their stacking.
QWidget* MakePlain(const PlainWidget& p, QWidget* parent) {
  QWidget* w = nullptr;
  switch (p.kind) {
    case PlainWidget::Widget:
      w = new QWidget(parent);
      break;
    case PlainWidget::Frame:
      w = new QFrame(parent);
      break;
    case PlainWidget::Label:
      w = new QLabel(p.text, parent);
      break;
    case PlainWidget::LineEdit:
      w = new QLineEdit(p.text, parent);
      break;
    case PlainWidget::Combo: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(p.editable);
      if (p.popupMade) combo->view();
      combo->addItems(p.items);
      // Has to follow addItems, as an index can only be selected once its item exists.
      combo->setCurrentIndex(p.text.toInt());
      w = combo;
      break;
    }
    case PlainWidget::DateEdit:
      w = new QDateEdit(QDate::fromString(p.text, Qt::ISODate), parent);
      break;
    case PlainWidget::PushButton:
      w = new QPushButton(p.text, parent);
      break;
    case PlainWidget::ToolButton: {
      auto* button = new QToolButton(parent);
      button->setText(p.text);
      w = button;
      break;
    }
    case PlainWidget::TextEdit: {
      auto* edit = new QTextEdit(parent);
      edit->setPlainText(p.text);
      w = edit;
      break;
    }
    case PlainWidget::ListWidget: {
      auto* list = new QListWidget(parent);
      list->addItems(p.items);
      w = list;
      break;
    }
    case PlainWidget::ListView:
      w = new QListView(parent);
      break;
    case PlainWidget::TreeView:
      w = new QTreeView(parent);
      break;
    case PlainWidget::TableView:
      w = new QTableView(parent);
      break;
    case PlainWidget::Picture: {
      // Decoded whole and scaled smoothly to its size, as the program's pictures are.
      auto* label = new QLabel(parent);
      // The size comes from the description because the label has no geometry of its own until
      // after the switch.
      label->setPixmap(QPixmap::fromImage(QImage(p.picture).scaled(
          p.geometry.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
      w = label;
      break;
    }
    case PlainWidget::ScrollArea: {
      auto* area = new QScrollArea(parent);
      // Made without a parent because setWidget takes ownership.
      if (!p.children.empty()) area->setWidget(MakePlain(p.children[0], nullptr));
      w = area;
      break;
    }
  }
  w->setGeometry(p.geometry);
  if (p.ownFont) w->setFont(p.font);
  if (p.ownPalette) w->setPalette(p.palette);
  if (p.filled) w->setAutoFillBackground(true);
  if (!p.name.isEmpty()) w->setAccessibleName(p.name);
  // Called only to hide: setHidden(false) would show the widget, opening a window if it has no
  // parent.
  if (p.hidden) w->setHidden(true);
  // A scroll area's child was already built in the switch and would otherwise be made twice.
  if (p.kind != PlainWidget::ScrollArea)
    for (const PlainWidget& child : p.children) MakePlain(child, w);
  return w;
}

bool WritePlain(const PlainWidget& p, const std::string& file) {
  QFile out(QString::fromStdString(file));
  if (!out.open(QIODevice::WriteOnly)) return false;
  QDataStream stream(&out);
  Write(stream, p);
  return stream.status() == QDataStream::Ok;
}

// On false, *p is untouched if the file did not open, but may be partly filled if reading failed,
// so use it only on true.
bool ReadPlain(const std::string& file, PlainWidget* p) {
  QFile in(QString::fromStdString(file));
  if (!in.open(QIODevice::ReadOnly)) return false;
  QDataStream stream(&in);
  Read(stream, *p);
  return stream.status() == QDataStream::Ok;
}

}  // namespace bench
