// The event queue that the program's loop reads, the input seen on its way to the widgets (the
// key pre-filter, the Tab order, key and mouse events), message hooks and the focus.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>

#include "ui/db_internal.h"
#include "ui/draw_internal.h"
#include "ui/ui_internal.h"

namespace ui {

namespace {

std::deque<Event> gQueue;
Event gCurrent;
QEventLoop* gWaitingLoop = nullptr;
KeyFilter gKeyFilter = nullptr;
InsertFilter gInsertFilter = nullptr;
bool gZeroHasFocus = false;
int gFocusPassDepth = 0;
bool gSynthesising = false;  // a message the program sends: no pre-filter, Tab or loop event
int gKeysInDelivery = 0;     // a person's key press on its way through its widget

// An input event on its way to a hooked gadget: ui_call_default delivers it at most once.
struct PendingInput {
  int gadget = -1;
  std::function<void()> deliver;
  bool delivered = false;
};
std::vector<PendingInput*> gPending;
std::vector<const QEvent*> gInFlight;  // input events being handled, outermost first

// A person's input that came while the loop still had events of earlier input to handle. The
// platform hands a program its input a message at a time, each after the program has dealt with
// the one before; the toolkit delivers all the input that waits at once. Held here, the input
// behind reaches its widget only once the loop has seen what the input before it did: keys typed
// right after a click come after the click's whole-text selection, and after the page a clicked
// button opened, however long the program was busy.
struct HeldInput {
  QPointer<QWidget> receiver;
  std::unique_ptr<QEvent> event;
  unsigned long timestamp = 0;  // the window system's clock
  bool aheadOfClick = false;    // typed after a click that had not reached the program
};
std::deque<HeldInput> gHeldInput;
bool gInputInTurn = false;
bool gReleasingHeld = false;

// A window manager keeps a click on a window to itself until it has done what a click does there
// (raised or activated the window), and only then lets it through, while the keys typed meanwhile
// go on to the program at once: keys typed right after a click would reach the control that had
// the focus before it. The window system's key state still shows the button of that click down.
// Such keys wait until the click has come, which then goes before them, or until a key typed with
// the button up shows that the click went to another window, at most kClickWaitMs: far longer
// than a window manager takes on a busy machine (a quarter of a second at most seen).
constexpr int64_t kClickWaitMs = 2000;
bool gClickAwaited = false;
int64_t gClickAwaitedSince = 0;

bool is_printable(const QString& text) {
  return !text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F;
}

int call_hook(Gadget* g, PendingInput& pending, Message message) {
  if (!g->hook) return 0;
  gPending.push_back(&pending);
  int number = g->number;
  int result = g->hook(number, message);
  gPending.pop_back();
  return result;
}

void deliver_once(PendingInput& pending) {
  if (pending.delivered) return;
  pending.delivered = true;
  pending.deliver();
}

class Application : public QApplication {
 public:
  Application(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override {
    if (!receiver->isWidgetType()) return QApplication::notify(receiver, event);
    if (holds_back(static_cast<QWidget*>(receiver), event)) {
      hold(static_cast<QWidget*>(receiver), event);
      return true;
    }
    switch (event->type()) {
      case QEvent::PolishRequest:
        // A widget built apart is polished when it first shows, as Qt polishes any widget then.
        if (waits_apart(static_cast<QWidget*>(receiver))) return true;
        return QApplication::notify(receiver, event);
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::Wheel:
      case QEvent::Enter:
      case QEvent::Leave:
        break;
      default:
        return QApplication::notify(receiver, event);
    }
    auto* widget = static_cast<QWidget*>(receiver);
    if (window_of_widget(widget) == -1) return QApplication::notify(receiver, event);
    return handle_input(widget, event);
  }

  bool base_notify(QObject* receiver, QEvent* event) {
    return QApplication::notify(receiver, event);
  }

 private:
  bool handle_input(QWidget* widget, QEvent* event);
  bool handle_key_press(QWidget* widget, QKeyEvent* event);
  static bool holds_back(const QWidget* widget, const QEvent* event);
  static void hold(QWidget* widget, const QEvent* event);
};

bool is_person_input(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:  // comes with the press of the right button
      return true;
    default:
      return false;
  }
}

bool is_key(const QEvent* event) {
  return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

// The mouse buttons down when a key was typed, as the X window system states them with the key
// (its button masks, bits 8 to 10); other window systems state none there.
Qt::MouseButtons buttons_down_at(const QKeyEvent* event) {
  quint32 state = event->nativeModifiers();
  Qt::MouseButtons buttons;
  if (state & (1u << 8)) buttons |= Qt::LeftButton;
  if (state & (1u << 9)) buttons |= Qt::MiddleButton;
  if (state & (1u << 10)) buttons |= Qt::RightButton;
  return buttons;
}

// A key typed while a button was down whose press has not reached the program.
bool typed_ahead_of_its_click(const QEvent* event) {
  if (!is_key(event)) return false;
  Qt::MouseButtons down = buttons_down_at(static_cast<const QKeyEvent*>(event));
  return (down & ~QGuiApplication::mouseButtons()) != 0;
}

// Whether a time of the window system's clock, which wraps, comes before another.
bool earlier(unsigned long time, unsigned long than) {
  return static_cast<int32_t>(static_cast<uint32_t>(time) - static_cast<uint32_t>(than)) < 0;
}

void end_click_wait() {
  if (!gClickAwaited) return;
  gClickAwaited = false;
  if (gWaitingLoop) gWaitingLoop->quit();
}

bool click_awaited() {
  if (gClickAwaited && ui_elapsed_ms() - gClickAwaitedSince >= kClickWaitMs) gClickAwaited = false;
  return gClickAwaited;
}

// Input from the window system (the program's own messages are not spontaneous) to one of the
// program's windows, while the loop has events waiting, input is held already or the input is a
// key typed ahead of its click; not while a pop-up or modal window is open, which takes its input
// at once.
bool Application::holds_back(const QWidget* widget, const QEvent* event) {
  if (!gInputInTurn || gReleasingHeld || !is_person_input(event->type())) return false;
  if (!event->spontaneous()) return false;
  if (gQueue.empty() && gHeldInput.empty() && !typed_ahead_of_its_click(event)) return false;
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
  return window_of_widget(widget) != -1;
}

void Application::hold(QWidget* widget, const QEvent* event) {
  HeldInput held{widget, std::unique_ptr<QEvent>(event->clone()),
                 static_cast<const QInputEvent*>(event)->timestamp()};
  if (is_key(event)) {
    held.aheadOfClick = typed_ahead_of_its_click(event);
    if (held.aheadOfClick && !gClickAwaited) {
      gClickAwaited = true;
      gClickAwaitedSince = ui_elapsed_ms();
    }
    // Typed once the button was up again without the click having come: it went elsewhere.
    if (!held.aheadOfClick) end_click_wait();
    gHeldInput.push_back(std::move(held));
    return;
  }
  // The mouse goes before the keys that were typed after it but reached the program first.
  auto place = std::find_if(gHeldInput.begin(), gHeldInput.end(), [&](const HeldInput& h) {
    return h.aheadOfClick && !earlier(h.timestamp, held.timestamp);
  });
  QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) end_click_wait();
  // Only where the mouse came to last matters of moves made in one go.
  if (type == QEvent::MouseMove && place == gHeldInput.end() && !gHeldInput.empty() &&
      gHeldInput.back().event->type() == QEvent::MouseMove &&
      gHeldInput.back().receiver == widget) {
    gHeldInput.back() = std::move(held);
    return;
  }
  gHeldInput.insert(place, std::move(held));
}

// Keys go where the focus is when the program takes them, as on the platform; the mouse goes to
// what it was over.
QWidget* held_input_target(const HeldInput& held) {
  QEvent::Type type = held.event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
      return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* focused = QApplication::focusWidget()) return focused;
    return held.receiver;
  }
  // A press on a control that has gone from the screen meanwhile presses nothing; its release
  // still ends what the press began.
  if (held.receiver && !held.receiver->isVisible() && type != QEvent::MouseButtonRelease)
    return nullptr;
  return held.receiver;
}

// Hands the widgets the held input, oldest first, until some of it raises an event for the loop
// or a key waits for its click.
void release_held_input() {
  while (gQueue.empty() && !gHeldInput.empty()) {
    if (gHeldInput.front().aheadOfClick && click_awaited()) return;
    HeldInput held = std::move(gHeldInput.front());
    gHeldInput.pop_front();
    QWidget* target = held_input_target(held);
    if (!target) continue;
    gReleasingHeld = true;
    qApp->notify(target, held.event.get());
    gReleasingHeld = false;
  }
}

Application* app() {
  return static_cast<Application*>(qApp);
}

bool deliver_to(QWidget* widget, QEvent* event) {
  return app()->base_notify(widget, event);
}

// Return and Space on a label or picture that acts on a click: the click itself.
bool activates(const Gadget* g, const QWidget* widget, const QKeyEvent* event) {
  if (!g || g->widget != widget || !takes_focus_by_tab(g, false)) return false;
  int key = event->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool moves_into_view(const QFocusEvent* event) {
  Qt::FocusReason reason = event->reason();
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason;
}

// Return presses a push or picture button as Space does (the toolkit leaves Return to dialogs);
// a button with a hook of its own handles its keys itself.
bool presses_button(const Gadget* g, const QWidget* widget, const QKeyEvent* event) {
  if (!g || g->widget != widget || (g->type != kTypeButton && g->type != kTypeImageButton))
    return false;
  if (g->hook) return false;
  int key = event->key();
  return (key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat();
}

// Return and Space in a report list choose its row as a click on it does.
bool chooses_row(const Gadget* g, const QKeyEvent* event) {
  if (!g || g->type != kTypeReportList || event->isAutoRepeat()) return false;
  int key = event->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// Select all, undo, redo, copy, cut and paste. Pasting is judged by the text it brings, as every
// other way of pasting is (the insert filter), not by its key.
bool is_editing_command(const QKeyEvent* event) {
  for (QKeySequence::StandardKey command :
       {QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy,
        QKeySequence::Cut, QKeySequence::Paste})
    if (event->matches(command)) return true;
  return is_ctrl_y_redo(event);
}

bool over_limit(Gadget* g, QKeyEvent* event) {
  if (!g || g->type != kTypeEditField || g->editLimit <= 0 || !is_printable(event->text()))
    return false;
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  auto* edit = static_cast<QLineEdit*>(g->widget.data());
  int kept = edit->text().length() - edit->selectedText().length();
  return kept + event->text().length() > g->editLimit;
}

// Where the scroll areas that hold a gadget stand, innermost first.
std::vector<int> scroll_positions_around(int gadget) {
  std::vector<int> positions;
  const Gadget* g = lookup_gadget(gadget);
  for (int parent = g ? g->parent : 0; parent > 0;) {
    const Gadget* p = lookup_gadget(parent);
    if (!p) break;
    if (p->type == kTypeScrollArea && p->widget)
      positions.push_back(
          static_cast<QScrollArea*>(p->widget.data())->verticalScrollBar()->value());
    parent = p->parent;
  }
  return positions;
}

bool Application::handle_key_press(QWidget* widget, QKeyEvent* event) {
  int focused = gadget_of_widget(widget);
  int vk = map_qt_key(event->key(), event->modifiers());
  Event keyDown{kEventKeyDown, focused, 0, vk};
  bool plainMods =
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  bool fromUser = !gSynthesising;
  gSynthesising = false;
  // A character whose key has no code of its own ("$", "%", a letter an input method gives) is
  // judged as key 0, which no filter takes for a digit.
  if (gKeyFilter && (vk != 0 || is_printable(event->text())) && fromUser) {
    int verdict = gKeyFilter(focused, vk, (event->modifiers() & Qt::ShiftModifier) ? 1 : 0);
    if (verdict == kKeyTaken) {
      queue_event(keyDown);
      return true;
    }
    // A letter held with Ctrl is refused as the letter itself, unless it gives an editing
    // command: a command is no letter, and does in the field what it does in any other.
    bool ctrlLetter = (event->modifiers() & Qt::ControlModifier) && vk >= 65 && vk <= 90;
    if (verdict == kKeyRefuse && !is_editing_command(event) &&
        (is_printable(event->text()) || ctrlLetter)) {
      queue_event(keyDown);
      return true;
    }
  }
  if (fromUser && plainMods && activates(lookup_gadget(focused), widget, event)) {
    queue_event(keyDown);
    if (!event->isAutoRepeat()) queue_gadget_event(focused, kSubClick);
    return true;
  }
  if (fromUser && plainMods && presses_button(lookup_gadget(focused), widget, event)) {
    queue_event(keyDown);
    static_cast<QAbstractButton*>(widget)->click();
    return true;
  }
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && plainMods && fromUser) {
    ui_tab_focus(event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier));
    queue_event(keyDown);
    return true;
  }
  int owner = gadget_owning_widget(widget);
  Gadget* g = lookup_gadget(owner);
  PendingInput pending;
  pending.gadget = owner;
  bool result = true;
  pending.deliver = [&] {
    if (!over_limit(lookup_gadget(owner), event)) result = deliver_to(widget, event);
  };
  bool keySwallowed = false, charSwallowed = false;
  bool hasChar = !event->text().isEmpty();
  if (g && g->hook) {
    Message down;
    down.kind = kMsgKeyDown;
    down.key = vk;
    keySwallowed = call_hook(g, pending, down) != 0;
    g = lookup_gadget(owner);
    if (hasChar && g && g->hook) {
      Message ch;
      ch.kind = kMsgChar;
      ch.key = static_cast<int>(event->text().toUcs4().value(0));
      charSwallowed = call_hook(g, pending, ch) != 0;
    }
  }
  bool deliver = is_printable(event->text()) ? !charSwallowed : !(keySwallowed || charSwallowed);
  if (deliver) {
    std::vector<int> scrolledBefore = scroll_positions_around(owner);
    gKeysInDelivery += fromUser ? 1 : 0;
    deliver_once(pending);
    gKeysInDelivery -= fromUser ? 1 : 0;
    // A key the control leaves to its page (Page Down on the group selector) scrolls the page,
    // but never so far that the control with the focus is out of sight.
    if (fromUser && scroll_positions_around(owner) != scrolledBefore) scroll_into_view(owner);
  }
  if (fromUser) queue_event(keyDown);
  if (fromUser && plainMods && chooses_row(lookup_gadget(owner), event))
    queue_gadget_event(owner, kSubClick);
  return result;
}

// The focus a control lends to a pop-up of its own (its context menu, a calendar, a drop-down
// list) and gets back when the pop-up closes: as on the platform, where such a pop-up never takes
// the focus, the control was neither left nor entered, so its selection stays as it was.
bool from_own_popup(const QEvent* event) {
  return static_cast<const QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
}

// The same goes for a control's own handling of the focus while another window is active for a
// while: coming back to the window is no entry into the control (the loop's focus memory decides
// what a one-line field shows then).
bool lent_focus(const QEvent* event) {
  return from_own_popup(event) ||
         static_cast<const QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
}

Message mouse_message(int kind, QMouseEvent* event) {
  Message m;
  m.kind = kind;
  m.x = qRound(event->position().x());
  m.y = qRound(event->position().y());
  return m;
}

bool Application::handle_input(QWidget* widget, QEvent* event) {
  QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) return handle_key_press(widget, static_cast<QKeyEvent*>(event));

  int owner = gadget_owning_widget(widget);
  Gadget* g = lookup_gadget(owner);
  if (g && (type == QEvent::Enter || type == QEvent::Leave) && g->type == kTypeImageButton &&
      widget == g->widget) {
    g->hovered = type == QEvent::Enter;
    update_image_button_look(g);
  }
  if (g && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick))
    g->selectionChangesAtPress = g->selectionChanges;

  PendingInput pending;
  pending.gadget = owner;
  bool result = true;
  pending.deliver = [&] { result = deliver_to(widget, event); };
  bool swallowed = false;
  // A scroll area hands the wheel it got on to its scroll bar: one message is enough.
  bool forwarded = std::find(gInFlight.begin(), gInFlight.end(), event) != gInFlight.end();
  gInFlight.push_back(event);
  struct PopInFlight {
    ~PopInFlight() { gInFlight.pop_back(); }
  } popInFlight;
  if (g && g->hook && !forwarded) {
    Message m;
    m.kind = -1;
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        bool dbl = type == QEvent::MouseButtonDblClick;
        if (me->button() == Qt::LeftButton)
          m = mouse_message(dbl ? kMsgLeftDouble : kMsgLeftDown, me);
        else if (me->button() == Qt::RightButton)
          m = mouse_message(kMsgRightDown, me);
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton)
          m = mouse_message(kMsgLeftUp, me);
        else if (me->button() == Qt::RightButton)
          m = mouse_message(kMsgRightUp, me);
        break;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut: {
        auto* fe = static_cast<QFocusEvent*>(event);
        if (lent_focus(event)) break;
        m.kind = type == QEvent::FocusIn ? kMsgFocusIn : kMsgFocusOut;
        m.mousePress = fe->reason() == Qt::MouseFocusReason;
        break;
      }
      case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(event);
        m.kind = kMsgKeyUp;
        m.key = map_qt_key(ke->key(), ke->modifiers());
        break;
      }
      case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(event);
        m.kind = kMsgWheel;
        m.delta = we->angleDelta().y() / 120;
        if (m.delta == 0 && we->angleDelta().y() != 0) m.delta = we->angleDelta().y() > 0 ? 1 : -1;
        m.x = qRound(we->position().x());
        m.y = qRound(we->position().y());
        break;
      }
      default:
        break;
    }
    if (m.kind != -1) swallowed = call_hook(g, pending, m) != 0;
  }
  if (!swallowed) deliver_once(pending);

  // What the loop sees, once the widget has had the input.
  g = lookup_gadget(owner);
  switch (type) {
    case QEvent::MouseMove:
      queue_event(Event{kEventMouseMove, gadget_of_widget(widget)});
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        queue_event(Event{kEventLeftButtonUp, gadget_of_widget(widget)});
      break;
    case QEvent::MouseButtonPress:
      if (g && !swallowed && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
          (g->type == kTypePicture || (g->type == kTypeLabel && (g->flags & kLabelNotify))))
        queue_gadget_event(owner, kSubClick);
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (type == QEvent::FocusIn && owner != -1) gZeroHasFocus = false;
      // Whatever the keyboard or the program gives the focus to is scrolled into view; a click
      // lands on what shows already.
      if (type == QEvent::FocusIn && owner > 0 && moves_into_view(static_cast<QFocusEvent*>(event)))
        scroll_into_view(owner);
      if (g && g->type == kTypeEditField && widget == g->widget && !from_own_popup(event)) {
        queue_gadget_event(owner, type == QEvent::FocusIn ? kSubFocus : kSubLostFocus);
        gQueue.back().focusPassed = gFocusPassDepth > 0 ? 1 : 0;
        gQueue.back().focusByMouse =
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason ? 1 : 0;
      }
      // A date picker's own calendar pop-up takes the focus while the person is still choosing
      // in it; only a real departure ends the typing of a date.
      if (g && g->type == kTypeDatePicker && widget == g->widget && type == QEvent::FocusOut &&
          !from_own_popup(event)) {
        queue_gadget_event(owner, kSubLostFocus);
        gQueue.back().focusPassed = gFocusPassDepth > 0 ? 1 : 0;
      }
      if (g && g->type == kTypeImageButton) update_image_button_look(g);
      if (g && widget == g->widget &&
          (g->type == kTypeRichEdit || g->type == kTypeListBox || g->type == kTypeReportList))
        show_focus_ring(g->widget, type == QEvent::FocusIn && widget->hasFocus());
      break;
    default:
      break;
  }
  return result;
}

// Gadgets in the Tab order of one window: depth first, in creation order. Nothing inside a hidden
// container can take the focus, so the walk goes only through what is shown: a Tab costs as much
// as the page on screen, however many pages have been built behind it.
void collect_tab_order(int window, int parent, std::vector<Gadget*>& out) {
  for (int n : gadget_children(window, parent)) {
    Gadget* g = find_gadget(n);
    if (!g || n == 0) continue;
    bool holds = g->type == kTypeContainer || g->type == kTypeScrollArea;
    if (holds && g->widget->isHidden()) continue;  // its parent is shown: the walk came in
    out.push_back(g);
    if (holds) collect_tab_order(window, n, out);
  }
}

bool is_tab_stop(Gadget* g) {
  switch (g->type) {
    case kTypeLabel:
    case kTypePicture:
    case kTypeUpDown:
      if (!takes_focus_by_tab(g, gFocusPassDepth > 0)) return false;
      break;
    case kTypeContainer:
    case kTypeScrollArea:
      return false;
    default:
      break;
  }
  if (g->type == kTypeEditField && (g->flags & kEditNoTabStop)) return false;
  if (g->flags & kNoTabStop) return false;
  QWidget* w = g->widget;
  // A control laid out to nothing cannot be seen taking the focus.
  if (w->width() <= 0 || w->height() <= 0) return false;
  return w->isVisibleTo(w->window()) && w->isEnabled();
}

}  // namespace

// ---- Start-up
// ------------------------------------------------------------------------------------

int ui_init(int argc, char** argv) {
  if (qApp) return 1;
  static int sArgc = 0;
  static std::vector<char*> sArgv;
  sArgc = argc;
  sArgv.assign(argv, argv + argc);
  sArgv.push_back(nullptr);
  auto* application = new Application(sArgc, sArgv.data());
  if (QStyle* style = QStyleFactory::create("Fusion")) application->setStyle(style);
  install_input_handling();
  install_accessibility();
  return 1;
}

void install_input_handling() {
  img_set_changed_hook(&refresh_images);
}

// ---- Queue
// ---------------------------------------------------------------------------------------

void queue_event(const Event& event) {
  // Mouse moves are coalesced as the platform does: only the latest waiting one counts.
  if (event.code == kEventMouseMove && !gQueue.empty() && gQueue.back().code == kEventMouseMove) {
    gQueue.back() = event;
    return;
  }
  gQueue.push_back(event);
  if (gWaitingLoop) gWaitingLoop->quit();
}

void queue_gadget_event(int gadget, int type) {
  queue_event(Event{kEventGadget, gadget, type});
}

void reset_events() {
  gQueue.clear();
  gHeldInput.clear();
  gInputInTurn = false;
  gClickAwaited = false;
  gCurrent = Event{};
  gKeyFilter = nullptr;
  gInsertFilter = nullptr;
  gZeroHasFocus = false;
  gFocusPassDepth = 0;
}

namespace {

// Lets the toolkit run until input raises an event or timeoutMs pass (-1: however long). Keys
// that wait for their click go to their controls once it has come or the wait has ended.
void wait_for_input(int timeoutMs) {
  QEventLoop loop;
  QTimer timer, clickWait;
  timer.setSingleShot(true);
  clickWait.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&clickWait, &QTimer::timeout, &loop, &QEventLoop::quit);
  if (timeoutMs > 0) timer.start(timeoutMs);
  while (gQueue.empty() && (timeoutMs < 0 || timer.isActive())) {
    if (click_awaited())
      clickWait.start(static_cast<int>(gClickAwaitedSince + kClickWaitMs - ui_elapsed_ms()));
    gWaitingLoop = &loop;
    loop.exec();
    gWaitingLoop = nullptr;
    release_held_input();
  }
}

}  // namespace

int ui_wait_event(int timeoutMs) {
  if (!qApp) return kEventNone;
  make_container_clients();  // a builder that never let go of its last container
  program_at_work(false);
  release_held_input();
  if (gQueue.empty()) {
    // A widget shown asks to be painted through an event posted after the window's own request
    // to paint, made when the page it replaced was hidden: delivered in turn, it would paint the
    // new page a second time. Delivered first, its part joins the one painting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    release_held_input();
  }
  if (gQueue.empty() && timeoutMs != 0 && !gWaitingLoop) {
    db_check_idle();
    wait_for_input(timeoutMs);
  }
  program_at_work(true);
  if (gQueue.empty()) {
    gCurrent = Event{};
    return kEventNone;
  }
  gCurrent = gQueue.front();
  gQueue.pop_front();
  return gCurrent.code;
}

int ui_event_gadget() {
  return gCurrent.gadget;
}
int ui_event_type() {
  return gCurrent.type;
}
int ui_event_key() {
  return gCurrent.key;
}
int ui_event_focus_passed() {
  return gCurrent.focusPassed;
}
int ui_event_focus_by_mouse() {
  return gCurrent.focusByMouse;
}

void ui_deliver_input_in_turn(int inTurn) {
  gInputInTurn = inTurn != 0;
  if (!gInputInTurn) gClickAwaited = false;
}

void ui_set_key_filter(KeyFilter filter) {
  gKeyFilter = filter;
}

void ui_set_insert_filter(InsertFilter filter) {
  gInsertFilter = filter;
}

void note_entered_by_middle_click(int gadget) {
  for (auto it = gQueue.rbegin(); it != gQueue.rend(); ++it) {
    if (it->code == kEventGadget && it->gadget == gadget && it->type == kSubFocus) {
      it->focusByMouse = 2;
      return;
    }
  }
}

bool insert_refused(int gadget, const QString& text) {
  return gInsertFilter && find_gadget(gadget) && gInsertFilter(gadget, ss(text)) == kKeyRefuse;
}

// ---- Win32 virtual-key codes
// -----------------------------------------------------------------------

int map_qt_key(int key, Qt::KeyboardModifiers modifiers) {
  bool keypad = modifiers & Qt::KeypadModifier;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : 48) + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return kVkBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kVkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kVkReturn;
    case Qt::Key_Shift:
      return kVkShift;
    case Qt::Key_Control:
      return kVkControl;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return kVkEscape;
    case Qt::Key_Space:
      return kVkSpace;
    case Qt::Key_PageUp:
      return kVkPageUp;
    case Qt::Key_PageDown:
      return kVkPageDown;
    case Qt::Key_End:
      return kVkEnd;
    case Qt::Key_Home:
      return kVkHome;
    case Qt::Key_Left:
      return kVkLeft;
    case Qt::Key_Up:
      return kVkUp;
    case Qt::Key_Right:
      return kVkRight;
    case Qt::Key_Down:
      return kVkDown;
    case Qt::Key_Insert:
      return kVkInsert;
    case Qt::Key_Delete:
      return kVkDelete;
    case Qt::Key_Period:
      return keypad ? 110 : 190;
    case Qt::Key_Comma:
      return keypad ? 110 : 188;
    case Qt::Key_Minus:
      return keypad ? 109 : 189;
    case Qt::Key_Plus:
      return keypad ? 107 : 187;
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Asterisk:
      return keypad ? 106 : 0;
    case Qt::Key_Slash:
      return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
      return 186;
    case Qt::Key_Apostrophe:
      return 222;
    case Qt::Key_BracketLeft:
      return 219;
    case Qt::Key_BracketRight:
      return 221;
    case Qt::Key_Backslash:
      return 220;
    case Qt::Key_QuoteLeft:
      return 192;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    default:
      return 0;
  }
}

bool is_ctrl_y_redo(const QKeyEvent* event) {
  return event->key() == Qt::Key_Y &&
         (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier &&
         !event->matches(QKeySequence::Redo);
}

// ---- Hooks
// ---------------------------------------------------------------------------------------

void ui_set_gadget_hook(int gadget, MessageHook hook) {
  if (Gadget* g = find_gadget(gadget)) g->hook = hook;
}

MessageHook ui_gadget_hook(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g ? g->hook : nullptr;
}

void ui_call_default(int gadget, const Message& message) {
  for (auto it = gPending.rbegin(); it != gPending.rend(); ++it) {
    if ((*it)->gadget == gadget) {
      deliver_once(**it);
      return;
    }
  }
  // Outside a hook: the control's own handling of a synthesised message, without the hook.
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  if (message.kind == kMsgVScroll) {
    apply_scroll_request(gadget, message.request, message.position);
    return;
  }
  MessageHook saved = g->hook;
  g->hook = nullptr;
  ui_send_message(gadget, message);
  if (Gadget* again = find_gadget(gadget)) again->hook = saved;
}

void dispatch_virtual_message(int gadget, const Message& message,
                              const std::function<void()>& defaultAction) {
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  PendingInput pending;
  pending.gadget = gadget;
  pending.deliver = defaultAction;
  if (call_hook(g, pending, message) == 0) deliver_once(pending);
}

void ui_send_message(int gadget, const Message& message) {
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  QWidget* target = g->widget;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(target);
      area && g->type != kTypeScrollArea && g->type != kTypeContainer)
    target = area->viewport();
  QPointF local(message.x, message.y);
  QPointF global = target->mapToGlobal(local);
  auto sendMouse = [&](QEvent::Type type, Qt::MouseButton button) {
    Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
  };
  switch (message.kind) {
    case kMsgLeftDown:
      sendMouse(QEvent::MouseButtonPress, Qt::LeftButton);
      break;
    case kMsgLeftUp:
      sendMouse(QEvent::MouseButtonRelease, Qt::LeftButton);
      break;
    case kMsgLeftDouble:
      sendMouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
      break;
    case kMsgRightDown:
      sendMouse(QEvent::MouseButtonPress, Qt::RightButton);
      break;
    case kMsgRightUp:
      sendMouse(QEvent::MouseButtonRelease, Qt::RightButton);
      break;
    case kMsgFocusIn:
      g->widget->setFocus(Qt::OtherFocusReason);
      break;
    case kMsgFocusOut:
      g->widget->clearFocus();
      break;
    case kMsgKeyDown:
    case kMsgKeyUp:
    case kMsgChar: {
      QWidget* focus = g->widget->focusProxy() ? g->widget->focusProxy() : g->widget.data();
      if (message.kind == kMsgChar) {
        QString text = QString::fromUcs4(reinterpret_cast<const char32_t*>(&message.key), 1);
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, text);
        gSynthesising = true;
        QCoreApplication::sendEvent(focus, &event);
        gSynthesising = false;
      } else {
        int key = 0;
        for (int k :
             {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
              Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp,
              Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Insert})
          if (map_qt_key(k, Qt::NoModifier) == message.key) key = k;
        if (message.key >= 65 && message.key <= 90) key = Qt::Key_A + (message.key - 65);
        if (message.key >= 48 && message.key <= 57) key = Qt::Key_0 + (message.key - 48);
        QKeyEvent event(message.kind == kMsgKeyDown ? QEvent::KeyPress : QEvent::KeyRelease, key,
                        Qt::NoModifier);
        gSynthesising = message.kind == kMsgKeyDown;
        QCoreApplication::sendEvent(focus, &event);
        gSynthesising = false;
      }
      break;
    }
    case kMsgWheel: {
      QWheelEvent event(local, global, QPoint(), QPoint(0, message.delta * 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(target, &event);
      break;
    }
    case kMsgVScroll: {
      int request = message.request, position = message.position;
      dispatch_virtual_message(gadget, message,
                               [=] { apply_scroll_request(gadget, request, position); });
      break;
    }
    default:
      break;
  }
}

// ---- Focus
// ---------------------------------------------------------------------------------------

bool key_in_delivery() {
  return gKeysInDelivery > 0;
}

int ui_focused_gadget() {
  QWidget* w = QApplication::focusWidget();
  if (w && window_of_widget(w) != -1) {
    int g = gadget_of_widget(w);
    if (g != -1) return g;
  }
  return gZeroHasFocus ? 0 : -1;
}

void ui_set_focus(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  if (gadget == 0 || g->widget->isHidden()) {
    // The hidden empty label cannot hold Qt's focus: the focus leaves the field it was in.
    if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    if (gadget == 0) {
      if (Window* window = find_window(g->window)) window->widget->setFocus(Qt::OtherFocusReason);
      gZeroHasFocus = true;
    }
    return;
  }
  g->widget->setFocus(Qt::OtherFocusReason);
}

void ui_clear_focus() {
  if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
  gZeroHasFocus = false;
}

void ui_begin_focus_pass() {
  ++gFocusPassDepth;
}

void ui_end_focus_pass() {
  if (gFocusPassDepth > 0) --gFocusPassDepth;
}

namespace {

// The controls Tab takes the focus to from `current`, one after another once round its window (or
// the active one when `current` is in none), at most `most` of them: the last is `current` itself
// when it takes the focus.
std::vector<Gadget*> tab_stops_after(int current, int backwards, size_t most) {
  std::vector<Gadget*> stops;
  Gadget* cg = lookup_gadget(current);
  int window = cg ? cg->window : -1;
  if (window == -1) {
    QWidget* active = QApplication::activeWindow();
    window = active ? window_of_widget(active) : -1;
  }
  if (window == -1 && !all_windows().empty()) window = all_windows().begin()->first;
  if (window == -1) return stops;
  std::vector<Gadget*> order;
  collect_tab_order(window, 0, order);
  int n = static_cast<int>(order.size());
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (order[i]->number == current) start = i;
  for (int step = 1; step <= n && stops.size() < most; ++step) {
    int i;
    if (start == -1)
      i = backwards ? n - step : step - 1;
    else
      i = ((start + (backwards ? -step : step)) % n + n) % n;
    if (is_tab_stop(order[i])) stops.push_back(order[i]);
  }
  return stops;
}

Gadget* tab_stop_after(int current, int backwards) {
  std::vector<Gadget*> stops = tab_stops_after(current, backwards, 1);
  return stops.empty() ? nullptr : stops.front();
}

Qt::FocusReason tab_reason(int backwards) {
  return backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason;
}

// A label or picture that acts keeps nothing of a focus that only goes by it: it raises no field
// event, holds no selection, and its focus mark is gone with the focus. Only the scroll that
// brought it into view stays. That holds while the focus is already in its window (a window that
// is not active would not take the focus at all) and no hook of the program's sees its messages.
bool keeps_nothing_of_passing_focus(const Gadget* g) {
  QWidget* focused = QApplication::focusWidget();
  return (g->type == kTypeLabel || g->type == kTypePicture) && !g->hook && focused &&
         window_of_widget(focused) == g->window;
}

}  // namespace

void ui_tab_focus(int backwards) {
  if (Gadget* g = tab_stop_after(ui_focused_gadget(), backwards))
    g->widget->setFocus(tab_reason(backwards));
}

std::vector<int> ui_tab_stops_after(int gadget, int backwards) {
  std::vector<int> numbers;
  for (Gadget* g : tab_stops_after(gadget, backwards, SIZE_MAX)) numbers.push_back(g->number);
  return numbers;
}

bool ui_tab_focus_to(int gadget, int backwards, int passing) {
  Gadget* g = find_gadget(gadget);
  if (!g || !g->widget) return false;
  if (passing && keeps_nothing_of_passing_focus(g)) {
    scroll_into_view(gadget);
    return false;
  }
  g->widget->setFocus(tab_reason(backwards));
  return true;
}

void ui_scroll_into_view(int gadget) {
  scroll_into_view(gadget);
}

}  // namespace ui
