// Windows, the registry of numbered gadgets, the current parent and what every gadget has:
// colours, fonts, bounds, visibility, user values.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "ui/checks.h"
#include "ui/draw.h"
#include "ui/draw_internal.h"
#include "ui/ui_internal.h"
#include "ui/ui_report.h"

namespace ui {

namespace {

// Maps program-chosen numbers to Qt widgets through two registries, one for windows and one for
// gadgets, and carries out each numbered call on the widget found. Opening a window makes it
// current and empties the parent stack; a new gadget is then recorded under the innermost pushed
// parent of that window, marked and placed. Child lists hold numbers, and a look-up answers null
// once the widget has gone, so a record may outlive its widget. Freeing takes the records out
// first and the widget after. Program-made moves run inside a ProgramWrite, which keeps them from
// being queued as resize events.
const char* const kWindowProperty = "uiWindow";
// Automatic numbers start at 10000 for gadgets and windows alike, each with its own counter, and
// ui_free_all sets both counters back to this value.
constexpr int kFirstDynamic = 10000;

// Every call names its gadget by number, so finding it is a hash look-up.
std::unordered_map<int, Gadget*> gGadgets;
#ifndef NDEBUG
// Every number that has named a gadget since the program started, freed ones included.
std::unordered_set<int> gNamedGadgets;
#endif
std::map<int, Window*> gWindows;
// The gadget each widget belongs to. Every input event and every accessible interface asks, so
// the answer is a hash look-up rather than a named property; a widget destroyed without being
// forgotten leaves an entry whose pointer reads as null, never taken for a new widget that comes
// to sit at the same address.
struct WidgetMark {
  QPointer<QWidget> widget;
  int gadget = -1;
};
std::unordered_map<const QWidget*, WidgetMark> gMarks;
std::vector<int> gParents;  // containers that receive new gadgets, innermost last
int gCurrentWindow = -1;
// This window owns the pop-ups and is the one under which gadget 0 gets made. Closing it leaves -1
// here, and the next window opened takes over the role.
int gFirstWindow = -1;
int gNextDynamicGadget = kFirstDynamic;
int gNextDynamicWindow = kFirstDynamic;
// A depth rather than a flag: with two nested ProgramWrite scopes it goes 1, 2, 1, 0, so the inner
// one ending does not let resize events through early.
int gProgramWrites = 0;

// A top-level window: the close box and resizing become events; the program decides whether
// the window closes.
class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(int number, QWidget* owner, Qt::WindowFlags flags)
      : QWidget(owner, flags), number_(number) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Set by the program's own closing paths; the event then stays accepted and no
    // kEventCloseWindow is queued.
    if (closing_) return;
    event->ignore();
    queue_event(Event{kEventCloseWindow});
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    Window* window = find_window(number_);
    // The size is recorded even when no event is queued, so the next comparison starts from what
    // is on screen. If the program sets 500x300, nothing is queued; a person then dragging to
    // 520x300 differs from the recorded 500x300 and is reported.
    if (!window || window->lastSize == event->size() || program_writing()) {
      if (window) window->lastSize = event->size();
      return;
    }
    window->lastSize = event->size();
    queue_event(Event{kEventSizeWindow});
  }

 public:
  bool closing_ = false;

 private:
  int number_;
};

// Skips numbers the program took for itself and leaves the counter past the one returned. With
// 10000 and 10001 in use and the counter at 10000, it returns 10002 and leaves 10003, so a freed
// automatic number is not handed out again before ui_free_all.
int take_dynamic(int& counter, bool gadgets) {
  while (gadgets ? gGadgets.count(counter) : gWindows.count(counter)) ++counter;
  return counter++;
}

// The palette roles a gadget kind paints its text and its background with.
std::vector<QPalette::ColorRole> text_roles(int type) {
  switch (type) {
    case kTypeButton:
    case kTypeImageButton:
      return {QPalette::ButtonText};
    case kTypeLabel:
    case kTypeContainer:
    case kTypePicture:
    case kTypeScrollArea:
      return {QPalette::WindowText};
    case kTypeComboBox:
      return {QPalette::Text, QPalette::ButtonText};
    default:
      return {QPalette::Text};
  }
}

// The kinds that answer QPalette::Window here must be the same ones fills_window_role accepts, or
// their colour would be set in the palette and never painted.
std::vector<QPalette::ColorRole> back_roles(int type) {
  switch (type) {
    case kTypeButton:
    case kTypeImageButton:
      return {QPalette::Button};
    case kTypeLabel:
    case kTypeContainer:
    case kTypePicture:
    case kTypeScrollArea:
    case kTypeUpDown:
      return {QPalette::Window};
    case kTypeComboBox:
      return {QPalette::Base, QPalette::Button};
    default:
      return {QPalette::Base};
  }
}

// A child widget normally lets its parent show through the Window role, so these kinds need
// auto-fill switched on before a back colour can be seen.
bool fills_window_role(int type) {
  return type == kTypeLabel || type == kTypeContainer || type == kTypePicture ||
         type == kTypeScrollArea || type == kTypeUpDown;
}

// The colour groups a gadget's own colours apply to. A disabled push button is drawn plain and
// greyed, as the platform draws it, whatever face it shows while enabled.
std::vector<QPalette::ColorGroup> coloured_groups(int type) {
  if (type == kTypeButton) return {QPalette::Active, QPalette::Inactive};
  return {QPalette::All};
}

// The palettes made so far, by kind of gadget and its text and back colours: a page gives the
// same few to hundreds of gadgets.
std::map<std::tuple<int, int, int>, QPalette> gPalettes;

// The gadget's palette from the colours set, so that unset roles keep following the parent.
const QPalette& palette_of(const Gadget* g) {
  // A colour of -1 means unset and is part of the key. A combo box with only a back colour gets
  // Base and Button set and no text role, so its text still follows the parent. The reference
  // returned holds until gPalettes is cleared, because map entries do not move.
  auto [it, made] = gPalettes.try_emplace({g->type, g->textColour, g->backColour});
  if (!made) return it->second;
  QPalette& palette = it->second;
  for (auto group : coloured_groups(g->type)) {
    if (g->textColour != -1)
      for (auto role : text_roles(g->type)) palette.setColor(group, role, qcolor_of(g->textColour));
    if (g->backColour != -1)
      for (auto role : back_roles(g->type)) palette.setColor(group, role, qcolor_of(g->backColour));
  }
  return palette;
}

void apply_colours(Gadget* g) {
  g->widget->setPalette(palette_of(g));
  bool fill = g->backColour != -1 && fills_window_role(g->type);
  g->widget->setAutoFillBackground(fill);
  // The viewport and the inner widget lie over the scroll area and would hide its fill, so all of
  // them follow the same setting, including when the colour is taken away again.
  if (g->type == kTypeScrollArea) {
    auto* area = static_cast<QScrollArea*>(g->widget.data());
    area->viewport()->setAutoFillBackground(fill);
    if (area->widget()) area->widget()->setAutoFillBackground(fill);
  }
}

void forget_widget_marks(QWidget* widget) {
  gMarks.erase(widget);
  for (QWidget* child : widget->findChildren<QWidget*>()) gMarks.erase(child);
}

// The gadget the widget was marked with, -1 when none.
int widget_mark(const QWidget* widget) {
  auto it = gMarks.find(widget);
  if (it == gMarks.end()) return -1;
  // The widget died without being forgotten. The entry is dropped here, on the first question
  // about that address, so a new widget there starts out unmarked.
  if (!it->second.widget) {
    gMarks.erase(it);
    return -1;
  }
  return it->second.gadget;
}

void mark_widget(QWidget* widget, int gadget) {
  WidgetMark& mark = gMarks[widget];
  // The entry may be left over from a dead widget at this address, in which case its pointer is
  // null and has to be aimed at the new one; otherwise only the number changes.
  if (mark.widget != widget) mark.widget = widget;
  mark.gadget = gadget;
}

// Parent 0 stands for the window itself; with any other parent the window number is not looked at.
// The result is null when the owner is not registered, and callers must not keep the pointer
// across a removal of that owner.
std::vector<int>* children_list(int window, int parent) {
  if (parent != 0) {
    auto it = gGadgets.find(parent);
    return it == gGadgets.end() ? nullptr : &it->second->children;
  }
  auto it = gWindows.find(window);
  return it == gWindows.end() ? nullptr : &it->second->children;
}

// Removes a gadget and every gadget inside it from the registry.
void unregister_tree(int number) {
  auto it = gGadgets.find(number);
  if (it == gGadgets.end()) return;
  // Each nested call erases its own number from its parent's list. Moving the list out first keeps
  // that from altering the vector being walked.
  std::vector<int> inside = std::move(it->second->children);
  for (int n : inside)
    if (n != number) unregister_tree(n);
  it = gGadgets.find(number);
  Gadget* g = it->second;
  // The record is read here for its window and parent, so this has to come before the delete.
  if (std::vector<int>* siblings = children_list(g->window, g->parent))
    siblings->erase(std::remove(siblings->begin(), siblings->end(), number), siblings->end());
  delete g;
  gGadgets.erase(it);
  forget_apart_container(number);
  // A freed container must leave the parent stack as well, or new gadgets would go on looking for
  // it there.
  gParents.erase(std::remove(gParents.begin(), gParents.end(), number), gParents.end());
}

}  // namespace

// ---- Registry
// -------------------------------------------------------------------------------------

std::map<int, Window*>& all_windows() {
  return gWindows;
}

// Hands back the live list, not a copy: creating, freeing or reordering gadgets changes it under a
// caller who is looping over it. An unknown owner gives a shared empty list.
const std::vector<int>& gadget_children(int window, int parent) {
  static const std::vector<int> none;
  std::vector<int>* children = children_list(window, parent);
  return children ? *children : none;
}

void ui_set_gadget_tab_stop(int gadget, int tabStop) {
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  if (tabStop)
    g->flags &= ~kNoTabStop;
  else
    g->flags |= kNoTabStop;
}

void ui_set_tab_order_after(int gadget, int previous) {
  Gadget* g = find_gadget(gadget);
  Gadget* p = find_gadget(previous);
  if (!g || !p || gadget == 0 || previous == 0 || gadget == previous) return;
  bool siblings = g->window == p->window && g->parent == p->parent;
  UI_CHECK(siblings, "gadgets " + std::to_string(gadget) + " and " + std::to_string(previous) +
                         " are in different containers, in ui_set_tab_order_after");
  if (!siblings) return;
  std::vector<int>* children = children_list(g->window, g->parent);
  if (!children) return;
  // The gadget is taken out before the position of the other is looked up, so the removal cannot
  // shift that position. Moving 8 after 5 in 5, 6, 7, 8 gives 5, 6, 7 and then 5, 8, 6, 7.
  children->erase(std::remove(children->begin(), children->end(), gadget), children->end());
  children->insert(std::find(children->begin(), children->end(), previous) + 1, gadget);
}

// The quiet look-up, for callers to whom a missing gadget is an ordinary answer; find_gadget adds
// the check on top.
Gadget* lookup_gadget(int gadget) {
  auto it = gGadgets.find(gadget);
  if (it == gGadgets.end() || !it->second->widget) return nullptr;
  return it->second;
}

Gadget* find_gadget(int gadget, [[maybe_unused]] std::source_location caller) {
  Gadget* g = lookup_gadget(gadget);
  // A number that once named a gadget passes, so late calls on a freed gadget just get null; a
  // number never used fails the check. gNamedGadgets exists only without NDEBUG, so UI_CHECK must
  // drop its condition unread in other builds.
  UI_CHECK(g || gNamedGadgets.count(gadget),
           "gadget " + std::to_string(gadget) + " names no gadget, in " + caller.function_name());
  return g;
}

Window* find_window(int window) {
  auto it = gWindows.find(window);
  if (it == gWindows.end() || !it->second->widget) return nullptr;
  return it->second;
}

// A mark alone is not enough: the number it holds must still name a gadget with a living widget.
int gadget_owning_widget(const QWidget* widget) {
  if (!widget) return -1;
  int n = widget_mark(widget);
  return n != -1 && lookup_gadget(n) ? n : -1;
}

// Climbs from an inner part, such as the edit field inside a combo box, to the nearest marked
// ancestor. It stops at the first window boundary, so a separate top-level widget is not credited
// to a gadget that merely owns it.
int gadget_of_widget(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    int n = gadget_owning_widget(w);
    if (n != -1) return n;
    if (w->isWindow()) break;
  }
  return -1;
}

// Copies the window's number onto the holder, so that window_of_widget still finds the right
// window for widgets whose top level is the holder.
void stand_in_for_window(QWidget* holder, const QWidget* widget) {
  holder->setProperty(kWindowProperty, widget->window()->property(kWindowProperty));
}

int window_of_widget(const QWidget* widget) {
  if (!widget) return -1;
  QVariant v = widget->window()->property(kWindowProperty);
  if (!v.isValid()) return -1;
  int n = v.toInt();
  return find_window(n) ? n : -1;
}

void mark_gadget_widgets(QWidget* widget, int gadget) {
  mark_widget(widget, gadget);
  // Children already marked keep their number. Overwriting them would hand the widgets of a nested
  // gadget to the outer one.
  for (QWidget* child : widget->findChildren<QWidget*>())
    if (widget_mark(child) == -1) mark_widget(child, gadget);
}

// Unlike gadget_of_widget, this walk goes on past window boundaries, so a top-level widget
// parented to a gadget's widget resolves to that gadget.
int ui_gadget_of_handle(void* widget) {
  for (auto* w = static_cast<const QWidget*>(widget); w; w = w->parentWidget()) {
    int n = gadget_owning_widget(w);
    if (n != -1) return n;
  }
  return -1;
}

ProgramWrite::ProgramWrite() {
  ++gProgramWrites;
}
ProgramWrite::~ProgramWrite() {
  --gProgramWrites;
}
bool program_writing() {
  return gProgramWrites > 0;
}

QWidget* current_parent_widget() {
  make_container_clients();
  // Parents in other windows are passed over, not popped. Push a container of window 1, then one
  // of window 2, and pop: window 2 stays current, the remaining parent does not match, and new
  // widgets go straight onto window 2.
  for (auto it = gParents.rbegin(); it != gParents.rend(); ++it) {
    Gadget* g = find_gadget(*it);
    if (g && g->window == gCurrentWindow) return g->content ? g->content : g->widget;
  }
  Window* w = find_window(gCurrentWindow);
  return w ? w->widget.data() : nullptr;
}

// Must choose by the same walk as current_parent_widget, so that the recorded parent agrees with
// the Qt parent. Answers 0 when the gadget sits directly on the window.
static int current_parent_gadget() {
  for (auto it = gParents.rbegin(); it != gParents.rend(); ++it) {
    Gadget* g = find_gadget(*it);
    if (g && g->window == gCurrentWindow) return *it;
  }
  return 0;
}

int enrol_gadget(int gadget, int type, QWidget* widget, int flags) {
  if (gadget == -1) {
    gadget = take_dynamic(gNextDynamicGadget, true);
  } else if (gGadgets.count(gadget)) {
    // Reusing a number frees its old gadget and everything inside it. This comes before the parent
    // is worked out, so a freed container can no longer be picked.
    ui_free_gadget(gadget);
  }
  auto* g = new Gadget;
  g->number = gadget;
  g->type = type;
  g->window = gCurrentWindow;
  g->parent = current_parent_gadget();
  g->flags = flags;
  g->widget = widget;
  gGadgets[gadget] = g;
#ifndef NDEBUG
  gNamedGadgets.insert(gadget);
#endif
  // Gadget 0 gets parent 0, which also means "the window", so the test below keeps it out of the
  // window's own child list.
  if (std::vector<int>* siblings = children_list(g->window, g->parent))
    if (gadget != g->parent) siblings->push_back(gadget);
  mark_gadget_widgets(widget, gadget);
  return gadget;
}

void place_gadget(QWidget* widget, int x, int y, int width, int height) {
  set_gadget_geometry(widget, QRect(x, y, std::max(0, width), std::max(0, height)));
  // A widget made inside a container that does not show is already set to come into view with
  // it, as Qt does for any child of a hidden widget; showing it now would polish it and ready it
  // for the screen at once, and hiding its page would then undo that, widget by widget.
  if (widget->isHidden()) widget->show();
  refit_labels_under(widget);
}

int register_gadget(int gadget, int type, QWidget* widget, int x, int y, int width, int height,
                    int flags) {
  // Enrolled before it is placed, so that whatever moving and showing sets off already finds the
  // number and the marks in the registry.
  gadget = enrol_gadget(gadget, type, widget, flags);
  place_gadget(widget, x, y, width, height);
  return gadget;
}

// ---- Windows -----------------------------------------------------------------------------------

int ui_open_window(int window, int x, int y, int width, int height, const std::string& title,
                   int flags) {
  if (!qApp) return 0;
  if (window == -1) {
    window = take_dynamic(gNextDynamicWindow, false);
  } else if (gWindows.count(window)) {
    ui_close_window(window);
  }
  QWidget* owner = nullptr;
  Qt::WindowFlags wflags = Qt::Window;
  // A pop-up is owned by the first window, has no frame and refuses the focus, so it can appear
  // while the person goes on typing elsewhere.
  if (flags & kWindowPopup) {
    Window* first = find_window(gFirstWindow);
    owner = first ? first->widget.data() : nullptr;
    wflags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
  }
  auto* widget = new WindowWidget(window, owner, wflags);
  widget->setProperty(kWindowProperty, window);
  widget->setAttribute(Qt::WA_ShowWithoutActivating, (flags & kWindowPopup) != 0);
  widget->setWindowTitle(qs(title));
  widget->setMouseTracking(true);
  auto* w = new Window;
  w->number = window;
  w->widget = widget;
  gWindows[window] = w;
  {
    // Covers the first sizing, which is the program's doing. Width and height are held to at least
    // 1, and the size the widget really took becomes the one later resizes are compared with.
    ProgramWrite write;
    widget->setGeometry(x, y, std::max(1, width), std::max(1, height));
    w->lastSize = widget->size();
  }
  gCurrentWindow = window;
  gParents.clear();
  if (gFirstWindow == -1 || !find_window(gFirstWindow)) {
    gFirstWindow = window;
    // Gadget 0 is a hidden, empty label that lets number 0 resolve to a real widget; calls that
    // would recolour, move or show it refuse the number.
    if (!lookup_gadget(0)) {
      auto* zero = new QLabel(widget);
      register_gadget(0, kTypeLabel, zero, 0, 0, 0, 0, 0);
      zero->hide();
    }
  }
  if (!(flags & kWindowInvisible)) {
    ProgramWrite write;
    if (flags & kWindowMaximised)
      widget->showMaximized();
    else
      widget->show();
    // Showing, and maximising above all, can change the size, so it is recorded again before the
    // scope ends.
    w->lastSize = widget->size();
  }
  return window;
}

void ui_close_window(int window) {
  auto it = gWindows.find(window);
  if (it == gWindows.end()) return;
  std::vector<int> inside;
  // The numbers are collected first because unregistering erases from this map. A nested gadget
  // may already have gone with its container, and unregister_tree then returns at once.
  for (auto& [n, g] : gGadgets)
    if (g->window == window) inside.push_back(n);
  std::sort(inside.begin(), inside.end());  // freed in the order they are numbered
  for (int n : inside) unregister_tree(n);
  if (auto* widget = static_cast<WindowWidget*>(it->second->widget.data())) {
    widget->closing_ = true;
    widget->hide();
    // Deletion waits for the event loop, so a window can be closed from code that one of its own
    // widgets is still running.
    widget->deleteLater();
  }
  delete it->second;
  gWindows.erase(it);
  if (gCurrentWindow == window) {
    // The lowest remaining number becomes current, whichever window was used last; -1 when none is
    // left.
    gCurrentWindow = gWindows.empty() ? -1 : gWindows.begin()->first;
    gParents.clear();
  }
  if (gFirstWindow == window) gFirstWindow = -1;
}

void ui_use_window(int window) {
  if (!find_window(window)) return;
  gCurrentWindow = window;
  gParents.clear();
}

std::string ui_window_title(int window) {
  Window* w = find_window(window);
  return w ? ss(w->widget->windowTitle()) : std::string();
}

void ui_set_window_color(int window, Colour colour) {
  Window* w = find_window(window);
  if (!w) return;
  w->colour = colour.rgb;
  // Starts from an empty palette, so the default colour takes the earlier one away and the window
  // follows the application again.
  QPalette palette;
  if (colour != kDefaultColour) palette.setColor(QPalette::Window, qcolor_of(colour.rgb));
  w->widget->setPalette(palette);
  w->widget->setAutoFillBackground(colour != kDefaultColour);
}

void ui_set_window_bounds(int window, int x, int y, int width, int height) {
  Window* w = find_window(window);
  if (!w) return;
  ProgramWrite write;
  QRect r = w->widget->geometry();
  if (x != kKeep) r.moveLeft(x);
  if (y != kKeep) r.moveTop(y);
  if (width != kKeep) r.setWidth(std::max(1, width));
  if (height != kKeep) r.setHeight(std::max(1, height));
  w->widget->setGeometry(r);
  w->lastSize = r.size();
}

void ui_set_window_hidden(int window, int hide) {
  Window* w = find_window(window);
  if (!w) return;
  // A pop-up is never meant to take the keyboard; where the window system made it the active
  // window all the same, the window that owns it gets the keyboard back as it goes.
  QWidget* owner = w->widget->parentWidget();
  // Has to be asked before hiding, since a hidden window no longer counts as the active one.
  bool handBack = hide && owner && QApplication::activeWindow() == w->widget;
  ProgramWrite write;
  w->widget->setVisible(!hide);
  if (handBack) owner->window()->activateWindow();
}

int ui_window_client_width(int window) {
  Window* w = find_window(window);
  return w ? w->widget->width() : 0;
}

int ui_window_client_height(int window) {
  Window* w = find_window(window);
  return w ? w->widget->height() : 0;
}

int ui_window_is_maximised(int window) {
  Window* w = find_window(window);
  return w && w->widget->isMaximized() ? 1 : 0;
}

int ui_window_is_foreground(int window) {
  Window* w = find_window(window);
  return w && w->widget->isActiveWindow() ? 1 : 0;
}

Rect ui_desktop_work_area() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  QRect r = screen->availableGeometry();
  return Rect{r.x(), r.y(), r.width(), r.height()};
}

Rect ui_window_visible_rect(int window) {
  Window* w = find_window(window);
  if (!w) return {};
  QRect client(w->widget->mapToGlobal(QPoint(0, 0)), w->widget->size());
  if (QScreen* screen = w->widget->screen()) {
    // Keeps the part that is on screen: with 1920x1040 available at 0,0, a 400x300 window at
    // 1800,100 gives 1800,100 and 120x300. A window wholly off screen keeps its full rectangle.
    QRect visible = client & screen->availableGeometry();
    if (!visible.isEmpty()) client = visible;
  }
  return Rect{client.x(), client.y(), client.width(), client.height()};
}

int ui_screen_dpi_y() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

// Runs outside a ProgramWrite, so unlike ui_set_window_bounds a real change of size can queue
// kEventSizeWindow.
void ui_resize_window_client(int window, int width, int height) {
  Window* w = find_window(window);
  if (w) w->widget->resize(std::max(1, width), std::max(1, height));
}

void* ui_window_handle(int window) {
  Window* w = find_window(window);
  return w ? static_cast<void*>(w->widget.data()) : nullptr;
}

// ---- Parents and the life of gadgets -----------------------------------------------------------

void ui_push_parent(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (!g || (g->type != kTypeContainer && g->type != kTypeScrollArea)) return;
  gParents.push_back(gadget);
  gCurrentWindow = g->window;
}

void ui_pop_parent() {
  make_container_clients();
  if (!gParents.empty()) gParents.pop_back();
}

void ui_free_gadget(int gadget) {
  Gadget* g = lookup_gadget(gadget);
  if (!g) {
    // The widget has already gone, but its record and those inside it still need clearing out.
    unregister_tree(gadget);
    return;
  }
  // Copied before unregister_tree deletes the record that holds it.
  QPointer<QWidget> widget = g->widget;
  unregister_tree(gadget);
  if (widget) {
    // The widget lives on until the event loop deletes it. With its marks left, it could be taken
    // for a new gadget given the same number.
    forget_widget_marks(widget);
    widget->hide();
    widget->deleteLater();
  }
}

int ui_gadget_exists(int gadget) {
  return lookup_gadget(gadget) ? 1 : 0;
}

void ui_free_all(int keptWindow) {
  reset_events();
  std::vector<int> windows;
  for (auto& [n, w] : gWindows)
    if (n != keptWindow) windows.push_back(n);
  // Everything goes, so the records are deleted outright without unlinking each from its parent.
  for (auto& [n, g] : gGadgets) delete g;
  gGadgets.clear();
  for (int n : windows) {
    Window* w = gWindows[n];
    // These windows are deleted at once, not later, so no code running inside them may call this.
    // A pop-up dies with the window that owns it; its pointer then reads as null and only the
    // record is left to delete.
    if (auto* widget = static_cast<WindowWidget*>(w->widget.data())) {
      widget->closing_ = true;
      delete widget;
    }
    delete w;
    gWindows.erase(n);
  }
  // The window kept stands as it is, emptied of every gadget.
  Window* kept = gWindows.count(keptWindow) ? gWindows[keptWindow] : nullptr;
  if (kept && kept->widget) {
    for (QWidget* child : kept->widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      delete child;
    kept->children.clear();
  }
  gMarks.clear();
  gPalettes.clear();
  forget_container_clients();
  forget_panning_viewports();
  forget_apart_containers();
  gParents.clear();
  gCurrentWindow = gFirstWindow = -1;
  gNextDynamicGadget = gNextDynamicWindow = kFirstDynamic;
  forget_interfaces();
  draw_free_all();
  forget_label_fittings();
  // Runs after all the resets, so the fresh gadget 0 is enrolled in an empty registry with the
  // kept window as both current and first.
  if (kept && kept->widget) {
    gCurrentWindow = gFirstWindow = keptWindow;
    auto* zero = new QLabel(kept->widget);
    register_gadget(0, kTypeLabel, zero, 0, 0, 0, 0, 0);
    zero->hide();
  }
}

// ---- What every gadget has ---------------------------------------------------------------------

int ui_gadget_user_value(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g ? g->userValue : 0;
}

void ui_set_gadget_user_value(int gadget, int value) {
  if (Gadget* g = find_gadget(gadget)) g->userValue = value;
}

int ui_gadget_type_code(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g ? g->type : 0;
}

void ui_set_gadget_color(int gadget, int which, Colour colour) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0) return;
  if (which == kColourText)
    g->textColour = colour.rgb;
  else if (which == kColourBack)
    g->backColour = colour.rgb;
  else
    return;
  apply_colours(g);
}

void ui_set_gadget_colors(int gadget, BackColour back, TextColour text) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0) return;
  // Both colours are stored before applying, so the palette is set once and no palette for the
  // half-changed pair is made.
  g->backColour = back.colour.rgb;
  g->textColour = text.colour.rgb;
  apply_colours(g);
}

Colour ui_gadget_color(int gadget, int which) {
  Gadget* g = find_gadget(gadget);
  if (!g) return kDefaultColour;
  if (which == kColourText) return Colour{g->textColour};
  if (which == kColourBack) return Colour{g->backColour};
  return kDefaultColour;
}

void ui_set_gadget_font(int gadget, Font font) {
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  set_gadget_font(g, font_qfont(font_handle(font)));
}

// Every widget created afterwards starts with the toolkit's application font.
void ui_set_default_font(Font font) {
  int handle = font_handle(font);
  if (handle) QApplication::setFont(font_qfont(handle));
}

void ui_set_gadget_tooltip(int gadget, const std::string& text) {
  if (Gadget* g = find_gadget(gadget)) g->widget->setToolTip(qs(text));
}

void ui_set_gadget_hidden(int gadget, int hide) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0) return;
  // Hiding the control that holds the focus leaves the focus nowhere; Qt would hand it on to the
  // next control, raising focus events that no person caused.
  QWidget* focused = QApplication::focusWidget();
  if (hide && focused && (focused == g->widget || g->widget->isAncestorOf(focused)))
    focused->clearFocus();
  if (!hide) ui_settle_container(gadget);  // a container built apart joins its parent first
  g->widget->setVisible(!hide);
  refit_labels_under(g->widget);
}

// Reads the gadget's own setting only. A shown gadget on a hidden page answers 0 here and 0 from
// ui_gadget_visible too, which needs every ancestor to be showing.
int ui_gadget_hidden(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g && g->widget->isHidden() ? 1 : 0;
}

int ui_gadget_visible(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g && g->widget->isVisible() ? 1 : 0;
}

void ui_set_gadget_disabled(int gadget, int disable) {
  if (Gadget* g = find_gadget(gadget)) g->widget->setEnabled(!disable);
}

// Also answers 1 when the gadget is disabled only because a container around it is.
int ui_gadget_disabled(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g && !g->widget->isEnabled() ? 1 : 0;
}

void ui_set_gadget_bounds(int gadget, int x, int y, int width, int height) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0) return;
  QRect r = gadget_geometry(g->widget);
  if (x != kKeep) r.moveLeft(x);
  if (y != kKeep) r.moveTop(y);
  if (width != kKeep) r.setWidth(std::max(0, width));
  if (height != kKeep) r.setHeight(std::max(0, height));
  // Taken before the move, since refitting needs the old rectangle; when the new one is the same,
  // the refit is skipped.
  QRect before = g->widget->geometry();
  set_gadget_geometry(g->widget, r);
  if (r != before) refit_labels_under(g->widget, before);
}

int ui_gadget_x(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g ? gadget_geometry(g->widget).x() : 0;
}

int ui_gadget_y(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g ? gadget_geometry(g->widget).y() : 0;
}

int ui_gadget_width(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g ? gadget_geometry(g->widget).width() : 0;
}

int ui_gadget_height(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g ? gadget_geometry(g->widget).height() : 0;
}

Rect ui_gadget_screen_rect(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (!g) return {};
  QRect box = gadget_geometry(g->widget);
  QWidget* parent = g->widget->parentWidget();
  // The box is in the parent's coordinates, so the parent maps it to the screen; a widget without
  // a parent maps its own corner.
  QPoint p = parent ? parent->mapToGlobal(box.topLeft()) : g->widget->mapToGlobal(QPoint(0, 0));
  return Rect{p.x(), p.y(), box.width(), box.height()};
}

int ui_gadget_parent(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g ? g->parent : 0;
}

int ui_gadget_window(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g ? g->window : -1;
}

void* ui_gadget_handle(int gadget) {
  Gadget* g = find_gadget(gadget);
  // A widget handed out may be asked anything its class answers, its model among them.
  report_view(g);
  return g ? static_cast<void*>(g->widget.data()) : nullptr;
}

void ui_redraw_gadget(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (!g || !g->widget->isVisible()) return;
  // Paints at once rather than waiting for the event loop. A scroll area draws its contents on the
  // viewport, a separate widget that needs its own repaint.
  g->widget->repaint();
  if (auto* area = qobject_cast<QAbstractScrollArea*>(g->widget.data()))
    area->viewport()->repaint();
}

int ui_gadget_under_cursor() {
  QWidget* w = QApplication::widgetAt(QCursor::pos());
  // A widget whose top level carries no window number, such as a system-style dialog, answers -1.
  if (!w || window_of_widget(w) == -1) return -1;
  return gadget_of_widget(w);
}

void ui_cursor_position(int* x, int* y) {
  QPoint p = QCursor::pos();
  if (x) *x = p.x();
  if (y) *y = p.y();
}

// Qt updates this state as it handles mouse events, so a loop waiting for release must let events
// be processed.
int ui_left_button_down() {
  return (QGuiApplication::mouseButtons() & Qt::LeftButton) ? 1 : 0;
}

}  // namespace ui
