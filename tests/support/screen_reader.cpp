/*
 * An event filter on the whole application turns each widget's Show or Hide into a question queued
 * to the event loop, so `answers` grows only once the program processes events.
 */
#include "support/screen_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "ui/ui.h"

namespace driver {

// The QApplication must already exist here.
ScreenReader::ScreenReader() {
  qApp->installEventFilter(this);
}

ScreenReader::~ScreenReader() {
  qApp->removeEventFilter(this);
}

std::vector<std::string> ScreenReader::HeardShowing() const {
  std::vector<std::string> heard;
  for (const Answer& answer : answers)
    if (answer.aboutShowing && answer.stillShowing) heard.push_back(answer.heard);
  return heard;
}

bool ScreenReader::eventFilter(QObject* watched, QEvent* event) {
  const bool showing = event->type() == QEvent::Show;
  if ((!showing && event->type() != QEvent::Hide) || !watched->isWidgetType()) return false;
  // Becomes null if the widget is destroyed before the queued question runs.
  QPointer<QWidget> widget = static_cast<QWidget*>(watched);
  const int64_t asked = ui::ui_paused_ms();
  // With `this` as context, questions still queued when the reader is destroyed are dropped.
  QMetaObject::invokeMethod(
      this,
      [this, widget, showing, asked] {
        if (!widget) return;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face || face->role() != QAccessible::AlertMessage) return;
        answers.push_back({showing, face->text(QAccessible::Name).toStdString(),
                           widget->isVisible(), ui::ui_paused_ms() - asked});
      },
      Qt::QueuedConnection);
  // False lets the event go on to its widget.
  return false;
}

}  // namespace driver
