// What assistive technology finds in the gadgets: names, descriptions and label relations given
// where the controls are built, and the labels and pictures that act on a click made controls of
// the keyboard, with a role, a focus mark and a press action of their own.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "ui/ui_internal.h"

namespace ui {

namespace {

Gadget* gadget_of(QWidget* widget) {
  Gadget* g = find_gadget(gadget_owning_widget(widget));
  return g && g->widget == widget ? g : nullptr;
}

bool is_static(const Gadget* g) {
  return g->type == kTypeLabel || g->type == kTypePicture;
}

bool described_by_layer(const Gadget* g) {
  return is_static(g) && (g->accessRole != 0 || g->named || !g->labelled.empty());
}

// Labels and pictures the layer describes itself: a role that follows the gadget, a name from
// its caption, a press action for the ones that act on a click, and every field they label.
class StaticAccessible : public QAccessibleWidget {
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
      return value ? given + ": " + shown : given;
    }
    if (t == QAccessible::Value) return g && g->named ? shown : QString();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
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
    if (g && g->accessRole != 0) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    Gadget* g = gadget_of(widget());
    if (g && g->accessRole != 0 && action == pressAction())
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
// combo's parent cannot give.
class ComboAccessible : public QAccessibleWidget {
 public:
  explicit ComboAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->accessibleName();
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

// Two arrows that step a number: a spin box that the arrow keys and two actions step.
class UpDownAccessible : public QAccessibleWidget {
 public:
  explicit UpDownAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}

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

QAccessibleInterface* make_interface(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  Gadget* g = gadget_of(widget);
  if (!g) return nullptr;
  if (g->type == kTypeComboBox && !widget->accessibleName().isEmpty())
    return new ComboAccessible(widget);
  if (g->type == kTypeUpDown) return new UpDownAccessible(widget);
  if (!described_by_layer(g)) return nullptr;
  return new StaticAccessible(widget);
}

// An interface made before the layer took a gadget over is dropped, so that the next one asked
// for is the layer's own (Qt makes one for every widget that is shown, listened to or not).
void renew_interface(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (iface && !dynamic_cast<StaticAccessible*>(iface) && !dynamic_cast<ComboAccessible*>(iface) &&
      !dynamic_cast<UpDownAccessible*>(iface))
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

bool takes_focus_by_tab(const Gadget* g, bool programPass) {
  if (programPass) return false;
  return g->type == kTypeUpDown || (is_static(g) && g->accessRole != 0);
}

void paint_focus_mark(QWidget* widget) {
  QPainter painter(widget);
  painter.setPen(QPen(QColor(0, 0, 0), 2, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // A small control keeps its mark at its edge, clear of what it shows.
  int inset = std::min(widget->width(), widget->height()) >= 25 ? 3 : 1;
  painter.drawRect(QRectF(widget->rect()).adjusted(inset, inset, -inset, -inset));
}

void ui_set_gadget_accessible(int gadget, const std::string& name, const std::string& description,
                              int label) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0) return;
  QLineEdit* inner = nullptr;
  if (g->type == kTypeComboBox) inner = static_cast<QComboBox*>(g->widget.data())->lineEdit();
  if (!name.empty()) {
    g->widget->setAccessibleName(qs(name));
    if (inner) inner->setAccessibleName(qs(name));
    if (g->type == kTypeLabel) g->named = true;
  }
  if (!description.empty()) {
    g->widget->setAccessibleDescription(qs(description));
    if (inner) inner->setAccessibleDescription(qs(description));
  }
  if (label) tie_label(label, g);
  if (described_by_layer(g) || g->type == kTypeComboBox || g->type == kTypeUpDown)
    renew_interface(g->widget);
}

void ui_set_gadget_activation(int gadget, int role) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0 || !is_static(g)) return;
  g->accessRole = role;
  g->widget->setFocusPolicy(role ? Qt::TabFocus : Qt::NoFocus);
  renew_interface(g->widget);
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
