// What assistive technology finds in the gadgets: names, descriptions and label relations given
// where the controls are built, and the labels and pictures that act on a click made controls of
// the keyboard, with a role, a focus mark and a press action of their own.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVarLengthArray>
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "ui/rtf.h"
#include "ui/ui_internal.h"
#include "ui/ui_report.h"

namespace ui {

namespace {

Gadget* gadget_of(QWidget* widget) {
  Gadget* g = lookup_gadget(gadget_owning_widget(widget));
  return g && g->widget == widget ? g : nullptr;
}

bool is_static(const Gadget* g) {
  return g->type == kTypeLabel || g->type == kTypePicture;
}

// A question and the value that answers it, read as one: "Incident type: Fall". A question that
// ends in its own colon keeps it alone.
QString with_value(const QString& question, const QString& value) {
  if (question.isEmpty()) return value;
  if (value.isEmpty()) return question;
  return question + (question.endsWith(':') ? " " : ": ") + value;
}

// A gadget laid out to nothing shows nothing; a screen reader must not find it either.
bool zero_size(const QWidget* widget) {
  return widget->width() <= 0 || widget->height() <= 0;
}

bool acts(const Gadget* g) {
  return g->accessRole != 0 && g->accessRole != kRoleAlert;
}

// The description made by the gadget's `describe`, made once; empty when it has none.
const QString& made_description(Gadget* g) {
  static const QString none;
  if (g->describe) {
    g->described = qs(g->describe());
    g->describe = nullptr;
  }
  return g->described ? *g->described : none;
}

// A description still to be made gives way to a newer one as a description set outright would:
// made now, it stands unless the newer one comes out empty.
void settle_description(Gadget* g) {
  if (!g->describe && !g->described) return;
  QString made = made_description(g);
  g->described.reset();
  if (!made.isEmpty()) g->widget->setAccessibleDescription(made);
}

// What every interface the layer makes itself derives from, so that one cast tells it from the
// toolkit's own.
class LayerInterface {
 public:
  virtual ~LayerInterface() = default;
};

// A control read as one short text that it shows, without a caret or selection of its own: the
// value of a combo or a spin box, as a screen reader reads a field's text.
class ShownText : public QAccessibleTextInterface {
 public:
  virtual QString shown() const = 0;

  QString text(int start, int end) const override {
    QString all = shown();
    start = std::clamp(start, 0, int(all.size()));
    end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
    return all.mid(start, end - start);
  }
  int characterCount() const override { return int(shown().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return characterCount(); }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }
};

// A picture that acts as a button. Its tooltip shows the caption its picture bears, which its name
// says already: only a description given outright is read as one.
class ImageButtonAccessible : public QAccessibleWidget, public LayerInterface {
 public:
  explicit ImageButtonAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction())
      static_cast<QAbstractButton*>(widget())->click();
    else
      QAccessibleWidget::doAction(action);
  }
};

// Labels and pictures the layer describes itself: a role that follows the gadget, a name from
// its caption, a press action for the ones that act on a click, and every field they label.
class StaticAccessible : public QAccessibleWidget, public LayerInterface {
 public:
  explicit StaticAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    Gadget* g = gadget_of(widget());
    if (!g) return QAccessible::StaticText;
    switch (g->accessRole) {
      case kRoleButton:
        return QAccessible::Button;
      case kRolePageTab:
        return QAccessible::PageTab;
      case kRoleLink:
        return QAccessible::Link;
      case kRoleAlert:
        return QAccessible::AlertMessage;
      default:
        return g->type == kTypePicture ? QAccessible::Graphic : QAccessible::StaticText;
    }
  }

  QString text(QAccessible::Text t) const override {
    Gadget* g = gadget_of(widget());
    QString given = widget()->accessibleName();
    QString shown = g && g->type == kTypeLabel ? qs(ui_caption_text(g->text)) : QString();
    if (t == QAccessible::Name) {
      if (given.isEmpty()) return shown;
      bool value = g && g->type == kTypeLabel && g->accessRole == 0 && !shown.isEmpty();
      return value ? with_value(given, shown) : given;
    }
    if (t == QAccessible::Value) return g && g->named ? shown : QString();
    if (t == QAccessible::Description && g) {
      const QString& made = made_description(g);
      if (!made.isEmpty()) return made;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (zero_size(widget())) s.invisible = true;
    Gadget* g = gadget_of(widget());
    if (g && g->accessRole == kRolePageTab) {
      s.selectable = true;
      s.selected = g->selected;
    }
    if (g && g->accessRole == kRoleLink) s.linked = true;
    return s;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    Gadget* g = gadget_of(widget());
    if (g && acts(g)) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    Gadget* g = gadget_of(widget());
    if (g && acts(g) && action == pressAction())
      queue_gadget_event(g->number, kSubClick);
    else
      QAccessibleWidget::doAction(action);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    Gadget* g = gadget_of(widget());
    if (!g || !(match & QAccessible::Labelled)) return found;
    for (int field : g->labelled) {
      Gadget* f = find_gadget(field);
      if (!f) continue;
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f->widget))
        found.append({iface, QAccessible::Labelled});
    }
    return found;
  }
};

// A drop-down list named by its question. Qt's own combo box reads its current item as its name
// on this platform and leaves the question to the label relation, which a label outside the
// combo's parent cannot give. A screen reader there takes a list's choice from its name alone
// (it re-reads the name when the value changes), so a list that cannot be typed into is named by
// its question and its choice together.
class ComboAccessible : public QAccessibleWidget, public ShownText, public LayerInterface {
 public:
  explicit ComboAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  // A screen reader takes a combo's value from its own text: what it shows, typed or chosen.
  QString shown() const override { return text(QAccessible::Value); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      QString question = widget()->accessibleName();
      return combo()->isEditable() ? question : with_value(question, combo()->currentText());
    }
    if (t == QAccessible::Value)
      return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    s.collapsed = !s.expanded;
    s.editable = combo()->isEditable();
    return s;
  }

  // The pop-up list, then the typing field of an editable combo.
  QWidget* part(int index) const {
    if (index == 0) return combo()->view();
    if (index == 1 && combo()->isEditable()) return combo()->lineEdit();
    return nullptr;
  }
  int childCount() const override { return combo()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    QWidget* w = part(index);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child && child->object() == part(i)) return i;
    return -1;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction())
      combo()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }
};

// Two arrows that step a number: a spin box that the arrow keys and two actions step. Its text is
// the whole number it stands at ("1"), as the field beside it shows it; the value interface alone
// would be read as a fraction ("1.0").
class UpDownAccessible : public QAccessibleWidget,
                         public QAccessibleValueInterface,
                         public ShownText,
                         public LayerInterface {
 public:
  explicit UpDownAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString shown() const override { return text(QAccessible::Value); }
  QVariant currentValue() const override {
    Gadget* g = gadget_of(widget());
    return g ? g->position : 0;
  }
  void setCurrentValue(const QVariant& value) override {
    Gadget* g = gadget_of(widget());
    if (g) step_up_down(g->number, value.toInt() - g->position);
  }
  QVariant maximumValue() const override {
    Gadget* g = gadget_of(widget());
    return g ? g->maximum : 0;
  }
  QVariant minimumValue() const override {
    Gadget* g = gadget_of(widget());
    return g ? g->minimum : 0;
  }
  QVariant minimumStepSize() const override { return 1; }

  QString text(QAccessible::Text t) const override {
    Gadget* g = gadget_of(widget());
    if (t == QAccessible::Value) return g ? QString::number(g->position) : QString();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    Gadget* g = gadget_of(widget());
    if (g && (action == increaseAction() || action == decreaseAction()))
      step_up_down(g->number, action == increaseAction() ? 1 : -1);
    else
      QAccessibleWidget::doAction(action);
  }
};

// A read-only text viewer, read as it shows: the hidden words that mark its topics are there for
// the program's searches and are never spoken.
class ReaderAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public LayerInterface {
 public:
  explicit ReaderAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::EditableText) {}

  QTextEdit* edit() const { return static_cast<QTextEdit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->accessibleName();
    return QAccessibleWidget::text(t);
  }

  QString text(int start, int end) const override {
    refresh();
    start = std::clamp(start, 0, int(spoken_.size()));
    end = end < 0 ? int(spoken_.size()) : std::clamp(end, start, int(spoken_.size()));
    return spoken_.mid(start, end - start);
  }
  int characterCount() const override {
    refresh();
    return int(spoken_.size());
  }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return spoken_at(edit()->textCursor().position()); }
  void setCursorPosition(int position) override { scrollToSubstring(position, position); }
  QRect characterRect(int offset) const override {
    QTextCursor cursor(edit()->document());
    cursor.setPosition(document_at(offset));
    QRect r = edit()->cursorRect(cursor);
    QPoint corner = edit()->viewport()->mapToGlobal(r.topLeft());
    return QRect(corner, QSize(std::max(1, edit()->fontMetrics().averageCharWidth()), r.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    QPoint local = edit()->viewport()->mapFromGlobal(point);
    return spoken_at(edit()->cursorForPosition(local).position());
  }
  void scrollToSubstring(int start, int) override {
    QTextCursor cursor(edit()->document());
    cursor.setPosition(document_at(start));
    edit()->setTextCursor(cursor);
    edit()->ensureCursorVisible();
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }

 private:
  // The shown characters and, for each, its position in the document.
  void refresh() const {
    QTextDocument* document = edit()->document();
    if (document == document_ && document->revision() == revision_) return;
    document_ = document;
    revision_ = document->revision();
    spoken_.clear();
    positions_.clear();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      if (block != document->begin()) {
        spoken_ += '\n';
        positions_.push_back(block.position() - 1);
      }
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        QTextFragment fragment = it.fragment();
        if (fragment.charFormat().boolProperty(kRtfHiddenTextProperty)) continue;
        QString part = fragment.text();
        for (int i = 0; i < part.size(); ++i) positions_.push_back(fragment.position() + i);
        spoken_ += part;
      }
    }
  }
  int document_at(int offset) const {
    refresh();
    if (positions_.empty()) return 0;
    if (offset >= int(positions_.size())) return positions_.back() + 1;
    return positions_[std::max(0, offset)];
  }
  int spoken_at(int position) const {
    refresh();
    return int(std::lower_bound(positions_.begin(), positions_.end(), position) -
               positions_.begin());
  }

  mutable QTextDocument* document_ = nullptr;
  mutable int revision_ = -1;
  mutable QString spoken_;
  mutable std::vector<int> positions_;
};

// What a one-line field shows for a moment in place of its text ("NOT FOUND"), heard as a notice
// is: an alert inside the field, named by those words, that shows until the field's text changes
// again. It draws nothing, takes no focus and lets the mouse through to the field.
class FieldAlert : public QWidget {
 public:
  explicit FieldAlert(QLineEdit* field) : QWidget(field) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    QObject::connect(field, &QLineEdit::textChanged, this, [this] { hide(); });
  }
  void say(const QString& words) {
    setAccessibleName(words);
    setGeometry(parentWidget()->rect());
    show();
  }
};

class AlertAccessible : public QAccessibleWidget, public LayerInterface {
 public:
  explicit AlertAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::AlertMessage) {}
};

// The widgets the layer left to the toolkit when an interface was asked for: only these can hold
// an interface that is not the layer's own, so only these need looking at when a gadget may have
// become one the layer describes. A widget freed since costs no more than one needless look.
std::unordered_set<const QObject*> gLeftToToolkit;

QAccessibleInterface* layer_interface(QWidget* widget) {
  if (dynamic_cast<FieldAlert*>(widget)) return new AlertAccessible(widget);
  Gadget* g = gadget_of(widget);
  if (!g) return nullptr;
  if (g->type == kTypeReportList) return report_accessible(widget);
  if (g->type == kTypeComboBox && !widget->accessibleName().isEmpty())
    return new ComboAccessible(widget);
  if (g->type == kTypeUpDown) return new UpDownAccessible(widget);
  if (g->type == kTypeImageButton) return new ImageButtonAccessible(widget);
  if (g->type == kTypeRichEdit && (g->flags & kRichReadOnly)) return new ReaderAccessible(widget);
  if (!is_static(g)) return nullptr;
  return new StaticAccessible(widget);
}

QAccessibleInterface* make_interface(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  QAccessibleInterface* iface = layer_interface(static_cast<QWidget*>(object));
  if (!iface) gLeftToToolkit.insert(object);
  return iface;
}

// An interface made before the layer took a gadget over is dropped, so that the next one asked
// for is the layer's own (Qt makes one for every widget that is shown, listened to or not).
void renew_interface(QWidget* widget) {
  if (gLeftToToolkit.erase(widget) == 0) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (iface && !dynamic_cast<LayerInterface*>(iface))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void announce(QWidget* widget, QAccessible::Event event) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent e(widget, event);
  QAccessible::updateAccessibility(&e);
}

// The label shows the field's question: the first control it labels becomes its buddy, the one
// Qt's own relations and name lookups know.
void tie_label(int label, Gadget* field) {
  Gadget* l = find_gadget(label);
  if (!l || l->type != kTypeLabel || label == 0) return;
  if (std::find(l->labelled.begin(), l->labelled.end(), field->number) == l->labelled.end())
    l->labelled.push_back(field->number);
  auto* widget = static_cast<QLabel*>(l->widget.data());
  if (!widget->buddy() && field->type != kTypeLabel) {
    widget->setBuddy(field->widget);
    show_label_text(l);
  }
  renew_interface(widget);
}

}  // namespace

void install_accessibility() {
  QAccessible::installFactory(&make_interface);
}

void forget_interfaces() {
  gLeftToToolkit.clear();
}

bool takes_focus_by_tab(const Gadget* g, bool programPass) {
  if (programPass) return false;
  return g->type == kTypeUpDown || (is_static(g) && acts(g));
}

namespace {

// The focus mark is a dotted black line two pixels wide round the control, over a white line as
// wide: dots two pixels long with square ends, six pixels apart, clockwise from the top left
// corner, a dot that turns a corner bevelled there. Black or white stands out at least 4.5:1 from
// any colour, so the mark shows on the dark bottom bar as on a light tile. Stroking that outline
// costs as much as drawing a label's text, so on an unscaled screen the line and the dots are
// filled as the pixels the strokes cover.
constexpr int kDotLength = 2;
constexpr int kDotPeriod = 6;  // a dot and the blank after it

// The pixels of the dots along one side, from `start` to `end` of the outline's length: each dot
// on the side as a rectangle, and the outer pixel of the bevel where a dot turns the side's last
// corner on the right of the mark (the stroke leaves that pixel blank on the left).
void add_side_dots(const QPoint& from, const QPoint& to, int start, int end, int length,
                   bool bevelsCorner, QVarLengthArray<QRect, 256>* dots) {
  const QPoint step = (to - from) / (end - start);
  for (int dot = start - start % kDotPeriod; dot < end; dot += kDotPeriod) {
    const int dotEnd = std::min(dot + kDotLength, length);
    const int a = std::max(dot, start), b = std::min(dotEnd, end);
    if (a >= b) continue;
    // A square end where the dot itself ends; none where it goes on round the corner.
    QPoint head = from + step * (a - start) - (a == dot ? step : QPoint());
    QPoint tail = from + step * (b - start) + (b == dotEnd ? step : QPoint());
    const QPoint low(std::min(head.x(), tail.x()), std::min(head.y(), tail.y()));
    const QPoint high(std::max(head.x(), tail.x()), std::max(head.y(), tail.y()));
    dots->append(step.y() == 0 ? QRect(low.x(), from.y() - 1, high.x() - low.x(), 2)
                               : QRect(from.x() - 1, low.y(), 2, high.y() - low.y()));
    if (bevelsCorner && b == end && b < dotEnd)
      dots->append(QRect(step.y() == 0 ? QPoint(to.x(), to.y() - 1) : to, QSize(1, 1)));
  }
}

// Fills the dots round `box`, whose sides run from corner point to corner point, as the stroke
// would cover them; false where that cannot be done pixel for pixel (a scaled screen, or sides too
// short for a whole dot and blank).
bool fill_focus_dots(QPainter* painter, const QRect& box) {
  const int across = box.width(), down = box.height();
  if (across < 4 || down < 4 || painter->deviceTransform().type() > QTransform::TxTranslate)
    return false;
  const QPoint corners[5] = {box.topLeft(), box.topLeft() + QPoint(across, 0),
                             box.topLeft() + QPoint(across, down), box.topLeft() + QPoint(0, down),
                             box.topLeft()};
  const int sides[4] = {across, down, across, down};
  const int length = 2 * (across + down);
  const QRect outer = box.adjusted(-1, -1, 1, 1);
  const QRect line[4] = {QRect(outer.left(), outer.top(), across + 2, 2),
                         QRect(outer.left(), outer.bottom() - 1, across + 2, 2),
                         QRect(outer.left(), outer.top() + 2, 2, down - 2),
                         QRect(outer.right() - 1, outer.top() + 2, 2, down - 2)};
  for (const QRect& side : line) painter->fillRect(side, QColor(255, 255, 255));
  QVarLengthArray<QRect, 256> dots;
  for (int side = 0, start = 0; side < 4; start += sides[side++])
    add_side_dots(corners[side], corners[side + 1], start, start + sides[side], length, side < 2,
                  &dots);
  painter->setPen(Qt::NoPen);
  painter->setBrush(QColor(0, 0, 0));
  painter->drawRects(dots.data(), int(dots.size()));
  return true;
}

}  // namespace

void paint_focus_mark(QWidget* widget) {
  QPainter painter(widget);
  // A small control keeps its mark at its edge, clear of what it shows.
  int inset = std::min(widget->width(), widget->height()) >= 25 ? 3 : 1;
  if (fill_focus_dots(&painter, widget->rect().adjusted(inset, inset, -inset, -inset))) return;
  QRectF outline = QRectF(widget->rect()).adjusted(inset, inset, -inset, -inset);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(outline);
  painter.setPen(QPen(QColor(0, 0, 0), 2, Qt::DotLine));
  painter.drawRect(outline);
}

namespace {

// The field that has the keyboard inside a combo that can be typed into: it is named and described
// as the combo is.
QLineEdit* typed_field(const Gadget* g) {
  return g->type == kTypeComboBox ? static_cast<QComboBox*>(g->widget.data())->lineEdit() : nullptr;
}

}  // namespace

void ui_set_gadget_accessible(int gadget, const std::string& name, const std::string& description,
                              int label) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0) return;
  if (!name.empty()) {
    g->widget->setAccessibleName(qs(name));
    if (QLineEdit* inner = typed_field(g)) inner->setAccessibleName(qs(name));
    if (g->type == kTypeLabel) g->named = true;
  }
  if (!description.empty()) ui_set_gadget_description(gadget, description);
  if (label) tie_label(label, g);
  renew_interface(g->widget);
}

std::string ui_gadget_accessible_text(int gadget, int which) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0) return {};
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(g->widget);
  if (!iface) return {};
  return ss(
      iface->text(which == kAccessibleDescription ? QAccessible::Description : QAccessible::Name));
}

void ui_set_gadget_description(int gadget, const std::string& description) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0) return;
  g->describe = nullptr;
  g->described.reset();
  g->widget->setAccessibleDescription(qs(description));
  if (QLineEdit* inner = typed_field(g)) inner->setAccessibleDescription(qs(description));
}

void ui_set_gadget_description_by(int gadget, std::function<std::string()> describe) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0) return;
  // Only the layer's own interfaces know to ask; the toolkit's read the widget's description.
  if (!is_static(g)) {
    ui_set_gadget_accessible(gadget, "", describe(), 0);
    return;
  }
  settle_description(g);
  g->describe = std::move(describe);
  renew_interface(g->widget);
}

void ui_set_gadget_activation(int gadget, int role) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0 || !is_static(g)) return;
  g->accessRole = role;
  g->widget->setFocusPolicy(acts(g) ? Qt::TabFocus : Qt::NoFocus);
  renew_interface(g->widget);
}

namespace {

void announce_field_text(Gadget* g) {
  auto* field = static_cast<QLineEdit*>(g->widget.data());
  QVariant held = field->property("fieldAlert");
  auto* alert = held.isValid() ? dynamic_cast<FieldAlert*>(held.value<QObject*>()) : nullptr;
  // Made when first needed: few fields ever show such a word.
  if (!alert) {
    alert = new FieldAlert(field);
    field->setProperty("fieldAlert", QVariant::fromValue<QObject*>(alert));
  }
  alert->say(field->text());
  announce(alert, QAccessible::Alert);
}

}  // namespace

void ui_announce(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0) return;
  if (g->type == kTypeEditField) {
    announce_field_text(g);
    return;
  }
  if (!is_static(g)) return;
  if (g->accessRole != kRoleAlert) ui_set_gadget_activation(gadget, kRoleAlert);
  announce(g->widget, QAccessible::NameChanged);
  announce(g->widget, QAccessible::Alert);
}

void adopt_interface(QWidget* widget) {
  renew_interface(widget);
}

void note_value_change(QWidget* widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (!iface) return;
  QAccessibleValueChangeEvent event(widget, iface->text(QAccessible::Value));
  QAccessible::updateAccessibility(&event);
  announce(widget, QAccessible::NameChanged);
}

void ui_set_gadget_selected(int gadget, int selected) {
  Gadget* g = find_gadget(gadget);
  if (!g || g->selected == (selected != 0)) return;
  g->selected = selected != 0;
  QAccessible::State changed;
  changed.selected = true;
  if (QAccessible::isActive()) {
    QAccessibleStateChangeEvent event(g->widget, changed);
    QAccessible::updateAccessibility(&event);
  }
}

std::string ui_caption_text(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    char c = caption[i];
    if (c == '&') {
      if (i + 1 >= caption.size() || caption[i + 1] != '&') continue;
      ++i;
    }
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

void note_label_text(Gadget* g) {
  if (g->named) announce(g->widget, QAccessible::NameChanged);
}

}  // namespace ui
