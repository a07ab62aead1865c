// The gadget layer: numbered windows and gadgets over Qt Widgets, one event queue read by the
// program's own loop, message hooks that stand in for replaced window procedures, message boxes
// and a clock. Every subsystem creates and reads its controls through these calls only.
//
// Conventions shared by every call:
// - Gadget and window numbers are integers; -1 asks for a dynamic number, which the call
//   returns. Gadget 0 is a hidden empty label (made by ui_open_window); reading, writing, hiding
//   or moving it is harmless. Any call on a gadget since freed does nothing and reads as empty,
//   0 or -1; so does a number that never named a gadget in a Release build, where a Debug build
//   stops and names the number and the call (ui_gadget_exists and ui_free_gadget never stop).
// - Positions and sizes are pixels in the parent's coordinates.
// - Colours are ui::Colour (24-bit RGB; -1 the default), fonts ui::Font (ui/look.h).
// - Text is UTF-8; lengths, positions and selections count characters, never bytes.
// - Writes by the program raise no events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/look.h"

namespace ui {

// Gadget type codes.
enum GadgetType {
  kTypeButton = 1,
  kTypeEditField = 2,
  kTypeLabel = 3,
  kTypeListBox = 6,
  kTypeComboBox = 8,
  kTypePicture = 9,
  kTypeContainer = 11,
  kTypeReportList = 12,
  kTypeScrollArea = 16,
  kTypeImageButton = 19,
  kTypeDatePicker = 21,
  kTypeRichEdit = 22,
  kTypeUpDown = 23,
};

// Label flags (static-control styles).
constexpr int kLabelCentre = 1;
constexpr int kLabelRight = 2;
constexpr int kLabelNotify = 0x100;     // reports clicks as gadget events (subtype 0)
constexpr int kLabelCentreImage = 512;  // one line, vertically centred
constexpr int kLabelSunken = 0x20000;   // sunken client edge
constexpr int kLabelBorder = 0x800000;  // thin border

// Edit field flags.
constexpr int kEditCentre = 1;
constexpr int kEditRight = 2;
constexpr int kEditReadOnly = 0x800;
constexpr int kEditNoFrame = 0x20000;  // leaves out the sunken client edge
constexpr int kEditNoTabStop = 0x1000000;

// Container flags.
constexpr int kContainerBorder = 1;
constexpr int kContainerRaised = 2;
constexpr int kContainerStaticEdge = 4;
constexpr int kContainerSunken = 8;
// A cell of a row whose figure, where the cell cannot hold it whole, widens the cell into the free
// room of the row to its right as far as the figure needs (the program's box comes back once the
// figure fits it again); ui_gadget_width and the like still tell the box the program gave.
constexpr int kContainerWidensForFigure = 16;

// List box, combo box, report list, rich edit, button flags.
constexpr int kListMultiSelect = 1;  // clicking toggles a row
constexpr int kComboEditable = 1;    // an editable drop-down combo
constexpr int kReportNoHeader = 1;
constexpr int kReportFullRowSelect = 2;
constexpr int kRichReadOnly = 1;
constexpr int kRichWordWrap = 2;  // wrap at the gadget's width
constexpr int kRichNoFrame = 4;
constexpr int kRichHideCaret = 8;
constexpr int kButtonDefault = 1;
constexpr int kNoTabStop = 0x1000000;  // any control: taken out of the Tab order

// Window flags.
constexpr int kWindowMaximised = 1;
constexpr int kWindowPopup = 2;  // borderless tool window owned by the main window, not activated
constexpr int kWindowInvisible = 4;

// Colour attributes.
constexpr int kColourText = 1;
constexpr int kColourBack = 2;

// Bounds value that keeps the current one.
constexpr int kKeep = -65535;

// Scroll area attributes (ui_gadget_attribute / ui_set_gadget_attribute).
constexpr int kAttrInnerWidth = 1;
constexpr int kAttrInnerHeight = 2;
constexpr int kAttrScrollX = 3;
constexpr int kAttrScrollY = 4;
constexpr int kAttrScrollStep = 5;
// Read only: the client area less the scroll bars that show, where the inner area is seen.
constexpr int kAttrClientWidth = 8;
constexpr int kAttrClientHeight = 9;
// Up-down attributes.
constexpr int kAttrMinimum = 6;
constexpr int kAttrMaximum = 7;

// Scroll requests (ui_scroll_request), as the vertical scroll bar's.
constexpr int kScrollLineUp = 0;
constexpr int kScrollLineDown = 1;
constexpr int kScrollPageUp = 2;
constexpr int kScrollPageDown = 3;
constexpr int kScrollThumbPosition = 4;  // the thumb was moved to Message::position
constexpr int kScrollThumbTrack = 5;     // the thumb is being dragged to Message::position
constexpr int kScrollTop = 6;
constexpr int kScrollBottom = 7;

// Event codes returned by ui_wait_event.
constexpr int kEventNone = 0;
constexpr int kEventGadget = 13100;
constexpr int kEventCloseWindow = 16;
constexpr int kEventSizeWindow = 13102;
constexpr int kEventMouseMove = 512;
constexpr int kEventLeftButtonUp = 514;
constexpr int kEventKeyDown = 256;

// Gadget event subtypes (ui_event_type).
constexpr int kSubClick = 0;        // click of a button, picture or label; list box selection;
                                    // a report list's row clicked, or chosen by Return or Space
constexpr int kSubComboChange = 1;  // combo box selection changed
// The person changed the text of a one-line field or a rich edit, or the date of a date picker.
constexpr int kSubTextChange = 768;
constexpr int kSubChange = 768;            // a report list's selection moved by the keyboard
constexpr int kSubFocus = 14000;           // one-line field gained the focus
constexpr int kSubLostFocus = 14001;       // one-line field or date picker lost the focus
constexpr int kSubCalendarClosed = 14100;  // a date picker's calendar pop-up closed
constexpr int kSubDateEntered = 14101;     // a whole date was typed into a date picker

// Win32 virtual-key codes used by the program.
constexpr int kVkBack = 8;
constexpr int kVkTab = 9;
constexpr int kVkReturn = 13;
constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkEscape = 27;
constexpr int kVkSpace = 32;
constexpr int kVkPageUp = 33;
constexpr int kVkPageDown = 34;
constexpr int kVkEnd = 35;
constexpr int kVkHome = 36;
constexpr int kVkLeft = 37;
constexpr int kVkUp = 38;
constexpr int kVkRight = 39;
constexpr int kVkDown = 40;
constexpr int kVkInsert = 45;
constexpr int kVkDelete = 46;
constexpr int kVkF1 = 112;

// Message box flags and answers.
constexpr int kMsgOk = 0;
constexpr int kMsgYesNo = 4;
constexpr int kMsgYesNoCancel = 3;
constexpr int kMsgIconWarning = 0x30;
constexpr int kMsgIconInfo = 0x40;
constexpr int kMsgDefaultSecond = 0x100;  // the second button (No) is the default
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// ---- Life of the layer ------------------------------------------------------------------------
int ui_init(int argc, char** argv);  // starts the toolkit once; later calls do nothing
// Releases every window, gadget, image and font (the end sequence; a later start-up begins anew).
// A window named to be kept stays open as it stands, emptied, with a new gadget 0 in it: the
// program is built again in the window the window manager has already placed.
void ui_free_all(int keptWindow = -1);

// ---- Windows ----------------------------------------------------------------------------------
// Opens a top-level window; the first window opened also creates gadget 0 in it.
int ui_open_window(int window, int x, int y, int width, int height, const std::string& title,
                   int flags);
void ui_close_window(int window);
void ui_use_window(int window);  // new gadgets go into this window (its root is the parent)
std::string ui_window_title(int window);
void ui_set_window_color(int window, Colour colour);
void ui_set_window_bounds(int window, int x, int y, int width, int height);  // client area
void ui_set_window_hidden(int window, int hide);
int ui_window_client_width(int window);
int ui_window_client_height(int window);
int ui_window_is_foreground(int window);
int ui_window_is_maximised(int window);
Rect ui_desktop_work_area();
// The window's client area in screen coordinates, as far as it lies in the work area of its screen.
Rect ui_window_visible_rect(int window);
int ui_screen_dpi_y();  // the screen's vertical dots per inch
void ui_resize_window_client(int window, int width, int height);  // as a user would
void* ui_window_handle(int window);  // the QWidget of the window (its client area)

// ---- Creating gadgets (the current parent receives them) --------------------------------------
int ui_create_button(int gadget, int x, int y, int width, int height, const std::string& text,
                     int flags);
int ui_create_edit_field(int gadget, int x, int y, int width, int height, const std::string& text,
                         int flags);
int ui_create_label(int gadget, int x, int y, int width, int height, const std::string& text,
                    int flags);
int ui_create_list_box(int gadget, int x, int y, int width, int height, int flags);
int ui_create_combo_box(int gadget, int x, int y, int width, int height, int flags);
int ui_create_picture(int gadget, int x, int y, int width, int height, int image, int flags);
int ui_create_picture_plain(int gadget, int x, int y, int width, int height, int image);
int ui_create_image_button(int gadget, int x, int y, int width, int height, int image, int flags);
// Containers and scroll areas become the current parent; ui_pop_parent ends them.
int ui_create_container(int gadget, int x, int y, int width, int height, int flags);
// The same, made apart from the window until ui_settle_container moves it into the current parent
// of its making, or it first shows: for a large page that is built whole before it is shown, and
// for one that may never show.
int ui_create_container_apart(int gadget, int x, int y, int width, int height, int flags);
void ui_settle_container(int gadget);
int ui_create_scroll_area(int gadget, int x, int y, int width, int height, int innerWidth,
                          int innerHeight, int step, int flags);
int ui_create_report_list(int gadget, int x, int y, int width, int height,
                          const std::string& firstTitle, int firstWidth, int flags);
void ui_add_report_column(int gadget, int column, const std::string& title, int width);
// mask: literal text with "%dd" (two-digit day), "%mm", "%yyyy"; date: seconds since 1970
// (0 = today).
int ui_create_date_picker(int gadget, int x, int y, int width, int height, const std::string& mask,
                          int64_t date, int flags);
int ui_create_rich_edit(int gadget, int x, int y, int width, int height, int flags);
// An up-down selector that writes its value into the buddy field (and raises the buddy's
// text-change event, the one program write that does).
int ui_create_up_down(int gadget, int x, int y, int width, int height, int buddy, int minimum,
                      int maximum);

void ui_push_parent(int gadget);
void ui_pop_parent();
void ui_free_gadget(int gadget);
int ui_gadget_exists(int gadget);

// ---- Reading and writing gadgets ---------------------------------------------------------------
// A date picker: its date as displayed. A rich edit: its paragraphs joined by "\n" (writes take
// "\r\n", "\r" or "\n"), so a text read and written back is unchanged and a line break counts
// as one character.
std::string ui_gadget_text(int gadget);
// Caption or text; a date picker: its display mask; "&&" shows as "&" and "\r" breaks lines.
void ui_set_gadget_text(int gadget, const std::string& text);
// A combo or list: its selected index (-1 none); a button or picture button: 1 while it is held
// pressed (by the mouse or a key), else 0.
int ui_gadget_state(int gadget);
void ui_set_gadget_state(int gadget, int state);
int ui_gadget_user_value(int gadget);
void ui_set_gadget_user_value(int gadget, int value);
int ui_gadget_type_code(int gadget);
int ui_gadget_attribute(int gadget, int attribute);
void ui_set_gadget_attribute(int gadget, int attribute, int value);
void ui_set_gadget_color(int gadget, int which, Colour colour);
void ui_set_gadget_colors(int gadget, BackColour back, TextColour text);  // both at once
Colour ui_gadget_color(int gadget, int which);                            // -1 when never set
void ui_set_gadget_font(int gadget, Font font);                           // a font of font_create
// Labels that stand side by side as one kind of text: each is drawn at the size the most crowded
// of them fits in.
void ui_tie_label_sizes(const std::vector<int>& labels);
// Keeps label `gadget` standing `gap` pixels below the last line of label `label`'s text, wherever
// the text's lines end as it is fitted on screen (both labels in one container).
void ui_place_below_text(int gadget, int label, int gap);
void ui_set_default_font(Font font);  // font of every gadget created afterwards
void ui_set_gadget_tooltip(int gadget, const std::string& text);
void ui_set_gadget_hidden(int gadget, int hide);
void ui_set_gadget_tab_stop(int gadget, int tabStop);  // 0 takes it out of the Tab order
// Tab reaches `gadget` (with whatever it holds) right after `previous`, a gadget of the same
// container, instead of in the order they were made; where they stand is left as it is.
void ui_set_tab_order_after(int gadget, int previous);
int ui_gadget_hidden(int gadget);   // hidden itself (not through a parent)
int ui_gadget_visible(int gadget);  // shown on screen: it and every parent shown
void ui_set_gadget_disabled(int gadget, int disable);
int ui_gadget_disabled(int gadget);
void ui_set_gadget_bounds(int gadget, int x, int y, int width, int height);
int ui_gadget_x(int gadget);
int ui_gadget_y(int gadget);
int ui_gadget_width(int gadget);
int ui_gadget_height(int gadget);
Rect ui_gadget_screen_rect(int gadget);  // global (screen) coordinates
int ui_gadget_parent(int gadget);        // the gadget that holds it, 0 when the window's root
int ui_gadget_window(int gadget);
void* ui_gadget_handle(int gadget);  // the QWidget behind it
// The gadget a QWidget belongs to: its own, or that of its nearest numbered ancestor (a pop-up
// belongs to the control that opened it); -1 when none.
int ui_gadget_of_handle(void* widget);
void ui_set_gadget_image(int gadget, int image);  // picture / image button: its normal image
// Image button looks: hover image shown under the mouse, focus image shown with keyboard focus
// (-1 for none).
void ui_set_image_button_images(int gadget, int normal, int hover, int focus);
void ui_set_edit_limit(int gadget, int characters);  // typing stops there; program writes don't
void ui_edit_selection(int gadget, int* start, int* end);
void ui_set_edit_selection(int gadget, int start, int end);  // end -1 = to the end
void ui_redraw_gadget(int gadget);  // repaint now, even inside a blocking pause

// Items of list boxes, combo boxes and report lists.
int ui_add_item(int gadget, int position, const std::string& text);  // -1 appends; returns index
void ui_remove_item(int gadget, int item);
void ui_clear_items(int gadget);
int ui_item_count(int gadget);
// Appends items in one call, each value the item data of its text. A report list's text holds
// the row's columns separated by line feeds.
void ui_add_items(int gadget, std::vector<std::string> texts, const std::vector<int>& values);
// Report lists whose rows stay where they are stored: the list knows how many there are from the
// first moment and asks for a run of them only as they come into view, keeping a few runs at
// hand, so that a list of a million rows opens, scrolls and reaches its end at once.
struct ReportRows {
  std::function<int()> count;
  // Appends rows [first, first + count) in the list's order: each its text (the columns separated
  // by line feeds) and its item data (a record number, which may need all 64 bits). Rows it
  // cannot give show empty.
  std::function<void(int first, int count, std::vector<std::string>& texts,
                     std::vector<int64_t>& values)>
      read;
};
void ui_set_report_rows(int gadget, ReportRows rows);  // in place of the rows the list holds
// The stored rows changed and now number `count`: rows past the old count are new rows at the
// end, and the rows in view are read anew.
void ui_report_rows_changed(int gadget, int count);
std::string ui_item_text(int gadget, int item, int column = 0);
void ui_set_item_text(int gadget, int item, const std::string& text, int column = 0);
int ui_item_state(int gadget, int item);  // 1 when the row is selected
void ui_set_item_state(int gadget, int item, int selected);
// An item's data: a code, or the record number of a saved-record list's row, which may be above
// 2,147,483,647.
int64_t ui_item_user_value(int gadget, int item);
void ui_set_item_user_value(int gadget, int item, int64_t value);
// One row's colours (kColourText or kColourBack; -1 back to the default). A selected row still
// shows the selection's colours.
void ui_set_item_color(int gadget, int item, int which, Colour colour);
int ui_list_caret_row(int gadget);               // the row with the focus rectangle
int ui_report_row_height(int gadget);            // height of one item row
int ui_report_top_row(int gadget);               // first visible row
int ui_report_row_at(int gadget, int x, int y);  // row under a client point, -1 none

// Date pickers.
void ui_date_picker_date(int gadget, int* year, int* month, int* day);
void ui_set_date_picker_date(int gadget, int year, int month, int day);  // valid date assumed
int64_t ui_date_picker_seconds(int gadget);  // local date at 0:00 in seconds since 1970

// Rich edits.
int ui_editor_line_count(int gadget);
int ui_editor_content_height(int gadget);  // pixels the laid-out text needs, margins included
std::string ui_editor_line_text(int gadget, int line);  // a displayed (wrapped) line
int ui_editor_first_visible_line(int gadget);
void ui_editor_scroll_lines(int gadget, int lines);  // positive scrolls down
int ui_editor_line_from_char(int gadget, int position);
int ui_editor_find_text(int gadget, const std::string& text, int from);  // char position or -1
// Loads the RTF subset of the guide documents: paragraphs, bold, italic, underline, font sizes,
// colours, bullets, and hidden text (\v) whose words can be found but are not shown.
void ui_editor_load_rtf(int gadget, const std::string& rtf);

// The bytes of a compiled-in asset, e.g. ":/assets/guide/glossary.rtf"; empty when there is none.
std::string ui_read_resource(const std::string& path);

// Scroll areas.
void ui_scroll_request(int gadget, int request);

// ---- Accessibility -----------------------------------------------------------------------------
// Roles of a label or picture that acts on a click (ui_set_gadget_activation).
constexpr int kRoleButton = 1;
constexpr int kRolePageTab = 2;
constexpr int kRoleLink = 3;
// A notice that is spoken as it appears and takes no focus (ui_announce gives it this role).
constexpr int kRoleAlert = 4;

// What a screen reader says of a gadget: its name and a longer description (an empty text keeps
// the one given before), and the label gadget that shows its question (0 none), tied to it by
// the label relation. A plain label given a name reads as that name followed by the text it
// shows, so a computed value is heard together with its question.
void ui_set_gadget_accessible(int gadget, const std::string& name, const std::string& description,
                              int label);
// What a screen reader is given for a gadget: its name or its description.
constexpr int kAccessibleName = 0, kAccessibleDescription = 1;
std::string ui_gadget_accessible_text(int gadget, int which);
// Gives the gadget exactly this description, the empty text none, and tells a screen reader that
// it changed (which it reads out while the gadget has the focus).
void ui_set_gadget_description(int gadget, const std::string& description);
// The description, as ui_set_gadget_accessible gives it, made by `describe` when a screen reader
// first asks: for a description that costs work to make (the plain text of a formatted text) on a
// gadget that may never be asked. A description set later replaces it.
void ui_set_gadget_description_by(int gadget, std::function<std::string()> describe);
// A label or picture that reports clicks becomes a control of the keyboard: it takes the focus in
// the Tab order, shows a focus mark while it has it, Return and Space raise its click event as a
// click does, and a screen reader hears it in `role` (0 makes it a plain static again). The
// program's own focus passes (ui_begin_focus_pass) go by it: they hand the focus to fields.
void ui_set_gadget_activation(int gadget, int role);
void ui_set_gadget_selected(int gadget, int selected);  // a page tab: the selected one
// The names a screen reader gives the two arrows of an up-down: the one that steps down, the one
// that steps up.
void ui_set_up_down_arrow_names(int gadget, const std::string& lower, const std::string& higher);
// A screen reader speaks the label's text now, as an alert: for a notice that shows for a moment.
// A one-line field's text is spoken the same way, as an alert that lasts until the field's text
// changes: for a word the field shows for a moment in place of its text.
void ui_announce(int gadget);
// A caption as it reads: "&&" as "&", a lone "&" dropped, each line break a blank.
std::string ui_caption_text(const std::string& caption);

// ---- Focus, keyboard, mouse --------------------------------------------------------------------
int ui_focused_gadget();  // -1 when no gadget has the focus
void ui_set_focus(int gadget);
void ui_clear_focus();
// Moves the focus as the Tab key does: depth first in creation order (or as
// ui_set_tab_order_after placed a gadget), hidden, disabled and no-Tab-stop controls skipped.
void ui_tab_focus(int backwards);
// Every control Tab would take the focus to from `gadget` (-1: from nothing), in the order Tab
// goes, once round the window, without moving it: the last is `gadget` itself when it takes it.
std::vector<int> ui_tab_stops_after(int gadget, int backwards);
// Gives `gadget` the focus as the Tab key does. With `passing` set, a walk of Tab steps only goes
// by it on its way further: a control that keeps nothing of such a focus (a label or picture that
// acts) is only scrolled into view, as the focus would scroll it, and the focus stays where it
// is. Returns whether the focus moved.
bool ui_tab_focus_to(int gadget, int backwards, int passing);
// Scrolls the scroll areas holding `gadget` to show it, as giving it the focus would.
void ui_scroll_into_view(int gadget);
// Between these two calls the program passes the focus along by itself (no person moved it):
// the focus events raised meanwhile report ui_event_focus_passed() as 1. Pairs may nest.
void ui_begin_focus_pass();
void ui_end_focus_pass();
int ui_gadget_under_cursor();             // -1 when the cursor is over no gadget
void ui_cursor_position(int* x, int* y);  // screen coordinates
int ui_left_button_down();

// ---- Events -----------------------------------------------------------------------------------
// Waits for the next event: timeoutMs -1 blocks, 0 returns kEventNone at once when the queue is
// empty. The input has reached its widget before the event is returned.
int ui_wait_event(int timeoutMs);
// With input in turn, as the platform hands a program its input, a person's key or mouse input
// reaches its widget only once the loop has read every event of the input before it: input that
// came meanwhile waits (keys then go to the control that has the focus by that time). Keys that
// the window system says were typed after a click it has not yet handed over (a window manager
// keeps a click until it has raised the window) wait for that click, at most two seconds. Off,
// the widgets take all waiting input at once, before the first of its events is read.
void ui_deliver_input_in_turn(int inTurn);
int ui_event_gadget();
int ui_event_type();
int ui_event_key();           // virtual-key code of a key-down event
int ui_event_focus_passed();  // 1 for a focus event raised inside ui_begin_focus_pass
// 1 for a focus event that a press of a mouse button caused, 2 when that press was a middle
// click, which pastes over the field's whole text.
int ui_event_focus_by_mouse();

// The key pre-filter runs synchronously, before the focused control acts on a key; `shift` is 1
// when Shift is held with it. A key that types a character but has no virtual-key code ("$",
// "%", "é") comes as key 0.
enum KeyVerdict { kKeyPass = 0, kKeyRefuse = 1, kKeyTaken = 2 };
// A refused key that would type a character types nothing, and neither does a refused letter key
// held with Ctrl, unless it gives an editing command (select all, undo, redo, copy, cut, paste:
// a pasted text the insert filter judges); a key that types nothing keeps its effect. kKeyTaken:
// the filter has acted on the key itself (it moved the focus), and the control never gets it.
// The loop sees the key-down of every key either way.
using KeyFilter = int (*)(int gadget, int virtualKey, int shift);
void ui_set_key_filter(KeyFilter filter);
// Text that a person pastes or drops into a one-line field or an editable combo (by the keyboard,
// the context menu, the middle button or a drag) is the plain text offered (the text rich text
// shows, when it comes alone) up to its first line break, without control characters; it goes in
// only when the insert filter passes it, and a refused text inserts nothing. The filter sees the
// field as it is before the insertion, its selection or caret where the text would go.
using InsertFilter = int (*)(int gadget, const std::string& text);
void ui_set_insert_filter(InsertFilter filter);

// Message hooks stand in for replaced window procedures.
enum MessageKind {
  kMsgLeftDown,
  kMsgLeftUp,
  kMsgFocusIn,
  kMsgFocusOut,
  kMsgChar,     // key: the character's code point
  kMsgKeyDown,  // key: virtual-key code
  kMsgKeyUp,
  kMsgWheel,    // delta: wheel steps, positive away from the user
  kMsgVScroll,  // request: kScrollLineUp ... kScrollBottom; position for the thumb requests
  kMsgRightDown,
  kMsgRightUp,
  kMsgLeftDouble,  // a double click's second press
};
struct Message {
  int kind = 0;
  int key = 0;
  int delta = 0;
  int request = 0;
  int x = 0, y = 0;
  bool mousePress = false;  // kMsgFocusIn: the focus came from a mouse press
  int position = 0;         // kMsgVScroll: the position a thumb request carries, else 0
};
// Returns 1 when the hook handled the message (the control does not see it, unless the hook
// passed it on with ui_call_default), 0 to let the control handle it normally.
using MessageHook = int (*)(int gadget, Message& message);
void ui_set_gadget_hook(int gadget, MessageHook hook);
MessageHook ui_gadget_hook(int gadget);
void ui_call_default(int gadget, const Message& message);  // the control's own handling, now
// Sends a message to a gadget as the platform would (through its hook, if any).
void ui_send_message(int gadget, const Message& message);

// ---- Message boxes ----------------------------------------------------------------------------
int ui_message_box(const std::string& title, const std::string& text, int flags);
// Test seam: answers given in turn instead of showing the boxes; each box shown is recorded.
struct ShownMessage {
  std::string title, text;
  int flags = 0;
};
void ui_script_message_answers(const std::vector<int>& answers);
std::vector<ShownMessage> ui_shown_messages();
void ui_clear_shown_messages();
// A notice in a small window of its own, above the others, shown and painted at once even while
// the program waits without handling events, until it is taken down with the empty text. The
// same text again keeps the notice and the windows behind it drawn (their waiting paints are
// handled, never the person's input) while the program goes on working.
void ui_show_wait_notice(const std::string& text);
// Draws the notice again, with whatever the window system has to say about its window meanwhile
// (a window manager maps and frames it only after it is shown), so that a long wait shows its
// text throughout and not an empty frame.
void ui_redraw_wait_notice();

// ---- Clock ------------------------------------------------------------------------------------
int64_t ui_elapsed_ms();
void ui_pause(int ms);  // blocks without handling events; forced repaints still happen
// A pause that keeps the program answering everything but the person: every few milliseconds its
// windows are drawn and it answers the window system and screen readers, while keys and clicks
// wait until the pause is over and are then handled in the order they were made. It goes by the
// program's clock as ui_pause does (and calls its observer); 0 ms lets what is waiting through
// once.
void ui_hold(int ms);
// The same until `done` returns true, which is asked between the pauses (on this thread).
void ui_hold_until(const std::function<bool()>& done);
// Test seam: a fast clock (1) makes pauses return at once while ui_elapsed_ms advances by them,
// beside the time spent working; a stopped clock (2) advances by the pauses alone, so that a
// wait that polls the clock takes the same steps however slowly the machine works. 0: real time.
void ui_set_fast_clock(int fast);
// Test seam: the milliseconds of every pause so far, as asked for; unlike ui_elapsed_ms it leaves
// out the time spent working, so that how long the program chose to wait can be bounded from
// above however busy the machine is.
int64_t ui_paused_ms();
// Test seam: called after every pause with ui_elapsed_ms, so that a test can act while a
// blocking wait runs (move the cursor off a help icon partway through its wait); only the
// window thread's pauses call it. Empty: none.
void ui_set_pause_observer(std::function<void(int64_t)> observer);
int64_t ui_now_seconds();  // local date-time in seconds since 1970

}  // namespace ui
