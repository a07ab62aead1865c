/*
 * Drives the program by turning gadget numbers into Qt widgets, sending them mouse, key and close
 * events, and then running the program's own handler over the queue, so that a caller reads the
 * screen after the program has reacted. Variables local to the file carry the start folder, the
 * temporary folder, whether the program runs and whether a close was confirmed from one call to
 * the next. A session enters its temporary folder before the program starts and ends the program
 * before that folder goes. The longer helpers are chains of single clicks, each pumped, so that a
 * page is open before the next click needs it.
 */
#include "support/program_driver.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/event_loop.h"
#include "app/startup.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "ui/ui.h"

namespace driver {

namespace {

namespace fs = std::filesystem;

// Set on the first EnterTempFolder and kept from then on, so that later sessions also return to
// the original folder and not to a temporary one already removed.
fs::path gStartFolder;
fs::path gTempFolder;
// True from a successful start to EndProgram, which does nothing otherwise: a test may end the
// program itself and the session's destructor can still call it again.
bool gProgramRunning = false;
bool gCloseConfirmed = false;

// The cast checks nothing at run time. Callers that need a certain kind of control follow it with
// qobject_cast; the others test for null.
QWidget* Widget(int gadget) {
  return static_cast<QWidget*>(ui::ui_gadget_handle(gadget));
}

}  // namespace

std::string EnterTempFolder() {
  if (gStartFolder.empty()) gStartFolder = fs::current_path();
  std::random_device random;
  fs::path folder;
  do {
    // The random number keeps test processes that run side by side apart; a name already taken is
    // drawn again.
    folder = fs::temp_directory_path() / ("tarnwick-test-" + std::to_string(random()));
  } while (fs::exists(folder));
  fs::create_directories(folder);
  fs::current_path(folder);
  gTempFolder = folder;
  return folder.string();
}

void LeaveTempFolder() {
  // Changing back comes first, or the process would be left with a current folder that no longer
  // exists.
  if (!gStartFolder.empty()) fs::current_path(gStartFolder);
  std::error_code error;
  // With an error code a failed removal is passed over instead of thrown, which matters because a
  // destructor runs this.
  if (!gTempFolder.empty()) fs::remove_all(gTempFolder, error);
  gTempFolder.clear();
}

bool StartProgram() {
  // Cleared before the start, since the Pump below may already set it.
  gCloseConfirmed = false;
  gProgramRunning = app::StartApplication();
  if (gProgramRunning) Pump();
  return gProgramRunning;
}

void EndProgram() {
  if (gProgramRunning) app::EndApplication();
  gProgramRunning = false;
}

bool RestartProgram() {
  EndProgram();
  return StartProgram();
}

// Each event sets the count of empty passes back to 0: after two empty passes and one event, three
// more empty ones are needed. A confirmed close returns at once and leaves whatever is still
// queued. The flag it sets stays true through later pumps until StartProgram clears it.
bool Pump() {
  // Several empty passes in a row, so that events posted while handling others are seen too.
  for (int idle = 0; idle < 3;) {
    int code = ui::ui_wait_event(0);
    if (code == ui::kEventNone) {
      ++idle;
      continue;
    }
    idle = 0;
    if (app::HandleEvent(code)) {
      gCloseConfirmed = true;
      return true;
    }
  }
  return false;
}

bool CloseConfirmed() {
  return gCloseConfirmed;
}

// A gadget without a widget gets no click and raises no test failure; the queue is pumped all the
// same.
void Click(int gadget) {
  QWidget* widget = Widget(gadget);
  if (widget) QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
  Pump();
}

void ClickAt(int gadget, int x, int y) {
  QWidget* widget = Widget(gadget);
  if (!widget) return;
  // QTest delivers to the widget it is given, so the child under the point has to be found here.
  // The point is then mapped into that child: (40, 10) in the gadget is (10, 5) in a child
  // standing at (30, 5).
  QWidget* target = widget->childAt(x, y);
  if (!target) target = widget;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(widget, QPoint(x, y)));
  Pump();
}

void ClickOnDatePart(int picker, int section) {
  auto* edit = qobject_cast<QDateEdit*>(Widget(picker));
  QLineEdit* line = edit ? edit->findChild<QLineEdit*>() : nullptr;
  if (!line) return;
  // Selecting the section makes the line edit select its text, which tells where the part starts.
  // With 03/05/2010 shown, the year starts at position 6, so the loop looks for the first pixel
  // whose cursor position is 7, well inside the year. If no pixel matches, nothing is clicked.
  edit->setSelectedSection(static_cast<QDateTimeEdit::Section>(section));
  int inside = line->selectionStart() + 1;  // after the part's first character
  int y = line->height() / 2;
  for (int x = 0; x < line->width(); ++x) {
    if (line->cursorPositionAt(QPoint(x, y)) != inside) continue;
    QPoint point = line->mapTo(edit, QPoint(x, y));
    ClickAt(picker, point.x(), point.y());
    return;
  }
}

void Focus(int gadget) {
  ui::ui_set_focus(gadget);
  Pump();
}

void Type(int gadget, const std::string& text) {
  Focus(gadget);
  QWidget* widget = Widget(gadget);
  if (!widget) return;
  // Walks the text in UTF-16 units and pumps after each, so the program handles every keystroke
  // before the next: "Zoë" gives two ordinary key clicks and one hand-made press and release.
  for (QChar c : QString::fromStdString(text)) {
    if (c.unicode() < 128) {
      QTest::keyClicks(widget, QString(c));
    } else {
      // A letter without a key of its own, as an input method delivers it.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &press);
      QApplication::sendEvent(widget, &release);
    }
    Pump();
  }
}

void PressKey(int gadget, int qtKey) {
  QWidget* widget = Widget(gadget);
  if (widget) QTest::keyClick(widget, static_cast<Qt::Key>(qtKey));
  Pump();
}

int StartChildTest(const char* folderVariable, const std::string& folder,
                   const std::string& filter) {
  // The parent returns without waiting, so the caller has to wait for the pid. The environment is
  // changed in the child alone.
  pid_t pid = fork();
  if (pid == 0) {
    setenv(folderVariable, folder.c_str(), 1);
    unsetenv("GTEST_TOTAL_SHARDS");  // the child runs its one test whatever shard ran this one
    unsetenv("GTEST_SHARD_INDEX");
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string option = "--gtest_filter=" + filter;
    execl("/proc/self/exe", "child", option.c_str(), static_cast<char*>(nullptr));
    // Reached only when exec fails. _exit skips the exit handlers and stream buffers copied from
    // the parent, which would otherwise run or be written twice.
    _exit(127);
  }
  return pid;
}

void PressKeyOnFocus(int qtKey, int qtModifiers) {
  QWidget* widget = QApplication::focusWidget();
  if (!widget) widget = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
  QTest::keyClick(widget, static_cast<Qt::Key>(qtKey), Qt::KeyboardModifiers(qtModifiers));
  Pump();
}

void OpenNewRecord(int kind) {
  Click(shared::MainTabs.gadgets[4]);
  // Incidents have their start page in the middle tab row; the other kinds are reached through an
  // option tile and the step row.
  if (kind == shared::RecordKindIncident) {
    Click(shared::HomeSectionTiles[2]);
    Click(shared::MiddleTabs.gadgets[9]);
  } else {
    Click(shared::HomeSectionTiles[3]);
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
    Click(shared::StepTabs.gadgets[9]);
  }
  Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
}

void PickFromCalendar(int picker, int year, int month, int day) {
  auto* edit = qobject_cast<QDateEdit*>(Widget(picker));
  if (!edit) return;
  // The drop-down arrow at the picker's right end.
  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier,
                    QPoint(edit->width() - 4, edit->height() / 2));
  Pump();
  QCalendarWidget* calendar = edit->calendarWidget();
  calendar->setSelectedDate(QDate(year, month, day));
  // The date set above is only a selection; Return takes it, and the key goes to the calendar's
  // inner view, where Qt handles it.
  QWidget* view = calendar->findChild<QAbstractItemView*>();
  QTest::keyClick(view ? view : static_cast<QWidget*>(calendar), Qt::Key_Return);
  Pump();
}

void ClickListRow(int list, int row, bool withCtrl) {
  QWidget* widget = Widget(list);
  QRect rect;
  QWidget* viewport = nullptr;
  if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
    // The rectangle is in the viewport's coordinates, so the click goes to the viewport and not to
    // the view, whose frame and header would shift it. It covers the row's first column. A row the
    // model lacks gives an invalid rectangle and no click.
    rect = view->visualRect(view->model()->index(row, 0));
    viewport = view->viewport();
  }
  if (viewport && rect.isValid())
    QTest::mouseClick(viewport, Qt::LeftButton, withCtrl ? Qt::ControlModifier : Qt::NoModifier,
                      rect.center());
  Pump();
}

// Starts with a home page tile, so the home page must already be showing, unlike in OpenNewRecord,
// which goes there first.
void OpenAnalysisExample(int kind) {
  Click(shared::HomeSectionTiles[3]);
  Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
  ClickListRow(shared::ToolStates[kind].exampleList, 0);
}

void MoveMouseTo(int gadget) {
  QWidget* widget = Widget(gadget);
  if (widget) MoveMouseTo(gadget, widget->width() / 2, widget->height() / 2);
}

void MoveMouseTo(int gadget, int x, int y) {
  QWidget* widget = Widget(gadget);
  if (widget) QTest::mouseMove(widget, QPoint(x, y));
  Pump();
}

bool ClickCloseBox() {
  QWidget* window = Widget(0) ? Widget(0)->window() : nullptr;
  if (!window) return false;
  // The event is sent by hand instead of calling close(), so Qt does not hide the window itself.
  // The answer comes from the program's handler through Pump, and the program runs on until
  // EndProgram.
  QCloseEvent event;
  QApplication::sendEvent(window, &event);
  return Pump();
}

std::string Text(int gadget) {
  return ui::ui_gadget_text(gadget);
}
bool Visible(int gadget) {
  return ui::ui_gadget_visible(gadget) != 0;
}

ProgramSession::ProgramSession() {
  folder = EnterTempFolder();
  started = StartProgram();
}

ProgramSession::~ProgramSession() {
  // The program closes its data file before the folder holding it is removed.
  EndProgram();
  LeaveTempFolder();
}

void ChooseComboItem(int combo, int index) {
  // Only one of the loops runs: from item 1 to item 3 it is two Downs, from 3 to 1 two Ups.
  int at = ui::ui_gadget_state(combo);
  for (; at < index; ++at) PressKey(combo, Qt::Key_Down);
  for (; at > index; --at) PressKey(combo, Qt::Key_Up);
}

void ClickUpDownArrow(int field, bool up) {
  int row = ui::ui_gadget_parent(field);
  int updown = 0;
  // Takes the first up-down selector with the field's own parent among the 39 gadget numbers after
  // that parent's.
  for (int n = row + 1; n < row + 40 && !updown; ++n)
    if (ui::ui_gadget_parent(n) == row && ui::ui_gadget_type_code(n) == ui::kTypeUpDown) updown = n;
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_NE(updown, 0) << "no up-down selector beside the field";
  auto buttons = static_cast<QWidget*>(ui::ui_gadget_handle(updown))->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 2);
  QTest::mouseClick(buttons[up ? 1 : 0], Qt::LeftButton);
  Pump();
}

// A tool whose steps are the middle row has no step row selected on its pages.
static shared::PageId ToolPage(shared::Tool tool, int tab) {
  const shared::ToolFrame& frame = shared::FrameOf(tool);
  // The same tab lands in a different place: tab 2 of section 3 gives {3, 2, 0} here, but {3, 5,
  // 2} for a tool under middle tab 5.
  if (frame.middleTab == shared::StepsInMiddleRow) return {frame.section, tab, 0};
  return {frame.section, frame.middleTab, tab};
}
shared::PageId ToolStartPage(shared::Tool tool) {
  return ToolPage(tool, shared::StartPageTab);
}
shared::PageId ToolStepPage(shared::Tool tool, int step) {
  return ToolPage(tool, shared::TabOfStep(step));
}

}  // namespace driver
