// What the gadget side of the layer shares between its files: the registry of numbered windows
// and gadgets, the event queue and the message-hook dispatch.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "ui/ui.h"

class QAbstractButton;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QMessageBox;
class QMimeData;
class QPushButton;

namespace ui {

struct Gadget {
  int number = 0;
  int type = 0;
  int window = 0;
  int parent = 0;  // the gadget that holds it, 0 for the window's root
  int flags = 0;
  std::vector<int> children;  // the gadgets it holds, in creation order (the Tab order)
  QPointer<QWidget> widget;   // the outer widget, the one that is placed
  QPointer<QWidget> content;  // containers and scroll areas: the widget children go into
  int userValue = 0;
  int textColour = -1;
  int backColour = -1;
  MessageHook hook = nullptr;
  std::string text;  // labels: the caption as set
  int image = -1, hoverImage = -1, focusImage = -1;
  bool hovered = false;
  int editLimit = 0;  // 0: no limit
  int buddy = 0;      // up-down: its field
  int minimum = 0, maximum = 100, position = 0;
  int scrollStep = 1;
  std::string mask;                                        // date pickers
  int selectionChanges = 0, selectionChangesAtPress = -1;  // lists: click without change
  int accessRole = 0;         // a label or picture that acts on a click: its kRole...
  bool selected = false;      // a page tab: the selected one
  bool named = false;         // a label given a name: read as the name and its text
  std::vector<int> labelled;  // a label: the gadgets whose question it shows
  // A label or picture: the description to make when a screen reader first asks, and once made.
  std::function<std::string()> describe;
  std::optional<QString> described;
};

struct Window {
  int number = 0;
  QPointer<QWidget> widget;   // top-level widget; it is its own client area
  std::vector<int> children;  // the gadgets directly in its client area, in creation order
  int colour = -1;
  QSize lastSize;
};

struct Event {
  int code = kEventNone;
  int gadget = -1;
  int type = 0;
  int key = 0;
  int focusPassed = 0;   // a focus event raised while the program passed the focus on
  int focusByMouse = 0;  // a focus event a mouse press caused
};

// ---- Registry (ui_core.cpp) --------------------------------------------------------------------
// The gadget a call names. A Debug build stops on a number that never named a gadget, naming
// it and the calling routine; a gadget since freed, and every number in a Release build, read as
// nullptr.
Gadget* find_gadget(int gadget, std::source_location caller = std::source_location::current());
// The gadget behind a number that may name none (a widget's owner, -1 for none): never stops.
Gadget* lookup_gadget(int gadget);
Window* find_window(int window);
std::map<int, Window*>& all_windows();
// The gadgets directly inside `parent` (0: the window's client area), in creation order.
const std::vector<int>& gadget_children(int window, int parent);
// The gadget a widget belongs to: the widget itself or its nearest numbered ancestor; -1 none.
int gadget_of_widget(const QWidget* widget);
// The gadget whose own widget (or one of its inner parts) is exactly this widget; -1 none.
int gadget_owning_widget(const QWidget* widget);
int window_of_widget(const QWidget* widget);  // -1 when not in one of the program's windows
// Marks a widget and its present descendants as parts of a gadget.
void mark_gadget_widgets(QWidget* widget, int gadget);
// The two halves of register_gadget: entering the widget in the registry, then giving it its box
// and bringing it into view with its container.
int enrol_gadget(int gadget, int type, QWidget* widget, int flags);
void place_gadget(QWidget* widget, int x, int y, int width, int height);
// Registers a created widget as a gadget at the current parent; returns its number.
int register_gadget(int gadget, int type, QWidget* widget, int x, int y, int width, int height,
                    int flags);
QWidget* current_parent_widget();
// Gives the containers made since the last gadget their client areas: every container has one by
// the time anything is made in it or after it, the builder is done with it, or the program waits.
void make_container_clients();
void forget_container_clients();  // every window is gone
// Containers built apart (settled by ui_set_gadget_hidden as they first show): the widgets waiting
// in one are polished only then.
bool waits_apart(const QWidget* widget);
void forget_apart_container(int gadget);  // its gadget is gone: the widgets waiting go with it
// Whether the program is at work between waits for input, or waiting: scroll areas listen for
// panning touches only while it waits.
void program_at_work(bool working);
void forget_panning_viewports();  // every window is gone
void forget_apart_containers();   // every window is gone
// The holder answers for the window the widget sits in wherever the window's number is asked.
void stand_in_for_window(QWidget* holder, const QWidget* widget);

// A write by the program: signals seen while one is active raise no events.
struct ProgramWrite {
  ProgramWrite();
  ~ProgramWrite();
};
bool program_writing();

// ---- Events (ui_events.cpp) --------------------------------------------------------------------
void queue_event(const Event& event);
void queue_gadget_event(int gadget, int type);
void install_input_handling();  // part of start-up
void reset_events();
int map_qt_key(int key, Qt::KeyboardModifiers modifiers);
// Sends a synthesised message through the gadget's hook and its default handling.
void dispatch_virtual_message(int gadget, const Message& message,
                              const std::function<void()>& defaultAction);
bool key_in_delivery();  // a person's key is being handled by its widget now
// Ctrl+Y, the redo key of the platform the program was made for, which some desktops leave out:
// a text control redoes on it as on the desktop's own redo keys.
bool is_ctrl_y_redo(const QKeyEvent* event);
// Whether the insert filter refuses text pasted or dropped into the gadget.
bool insert_refused(int gadget, const QString& text);
// The focus event just raised for a one-line field came with a middle click, which pastes into the
// whole text: the loop is not to select that text once more after the paste.
void note_entered_by_middle_click(int gadget);

// ---- Kinds (ui_widgets.cpp, ui_items.cpp, ui_editor.cpp) ----------------------------------------
void apply_scroll_request(int gadget, int request, int position);
void step_up_down(int gadget, int step);  // as a click on an arrow of the up-down
// Scrolls every scroll area that holds the gadget so that it shows (the focus went to it).
void scroll_into_view(int gadget);
// The box the program gave a control, in its container: a label may grow past it into free room.
QRect gadget_geometry(const QWidget* widget);
void set_gadget_geometry(QWidget* widget, const QRect& box);
void set_gadget_font(Gadget* g, const QFont& font);  // a label fits its text in the new font
// The labels made before the widget in its container that it overlaps, or overlapped at
// `before`, fit their text again.
void refit_labels_under(QWidget* widget, const QRect& before = QRect());
// Forgets what the labels measured and where they were fitted, with the interface they stood in.
void forget_label_fittings();
void refresh_images(int image);
void update_image_button_look(Gadget* gadget);
int editor_line_count(QWidget* editor);
// Qt breaks a word wider than the line anywhere, but only after it has looked through the whole
// word for a better place, again for each line of it: an unbroken megabyte would take minutes to
// lay out. A text holding a word longer than any line can be is therefore broken anywhere, its
// other words too; the text itself stays as it is.
constexpr int kLongestWordLaidOutByWords = 1000;
bool has_word_longer_than(const QString& text, int limit);
// The plain text of pasted or dropped data: its text, or the text its rich text shows when it
// holds rich text alone; empty when it holds neither.
QString plain_text_of(const QMimeData* source);

// ---- Accessibility (ui_access.cpp) -----------------------------------------------------------
void install_accessibility();  // part of start-up
void forget_interfaces();      // every window is gone
// Labels and pictures that act on a click, and up-downs, take the focus by the Tab key; the
// program's own focus passes go by them.
bool takes_focus_by_tab(const Gadget* g, bool programPass);
void paint_focus_mark(QWidget* widget);
// Shows or takes away the focus mark of a list, a multi-line control, a drop-down list or a date
// picker as its focus comes or goes.
void show_focus_ring(QWidget* control, bool focused);
// A push button that shows the focus mark, as the program's own buttons do (for the message boxes).
QPushButton* new_marked_button(const QString& caption);
// Lays a message box out as the program shows it: its title, text and icon, and buttons that show
// the focus mark as the program's own do, the first answer the default one. Returns what each
// button answers (kAnswerYes...).
std::vector<std::pair<QAbstractButton*, int>> lay_out_message_box(QMessageBox& box,
                                                                  const std::string& title,
                                                                  const std::string& text,
                                                                  int flags);
// Shows a label's caption; a label tied to a field keeps "&" as text rather than a mnemonic.
void show_label_text(Gadget* g);
void note_label_text(Gadget* g);  // a named label's text changed: its name did too
// A label or picture just made is described by the layer from the start, whatever the toolkit
// made for it while it was built.
void adopt_interface(QWidget* widget);
// A control's value changed (a list's choice, an up-down's number): a screen reader hears it.
void note_value_change(QWidget* widget);

// A colour packed as red + green * 256 + blue * 65536.
inline QColor qcolor_of(int colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline QString qs(const std::string& text) {
  return QString::fromUtf8(text);
}
inline std::string ss(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace ui
