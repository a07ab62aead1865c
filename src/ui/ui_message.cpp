// Message boxes and the clock.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <thread>

#include "ui/ui_internal.h"

namespace ui {

namespace {

std::deque<int> gScriptedAnswers;
std::vector<ShownMessage> gShownMessages;
bool gFastClock = false;
bool gClockStopped = false;  // only pauses advance the clock
int64_t gStoppedAtMs = 0;    // the real milliseconds when it stopped
// A worker connection's busy wait pauses on the same clock as the window's thread.
std::atomic<int64_t> gVirtualMs = 0;
std::atomic<int64_t> gPausedMs = 0;  // every pause asked for, on either clock
std::function<void(int64_t)> gPauseObserver;
QPointer<QLabel> gWaitNotice;
QPointer<QWidget> gActiveBeforeNotice;  // the window the person was working in

QElapsedTimer& clock() {
  static QElapsedTimer timer;
  if (!timer.isValid()) timer.start();
  return timer;
}

int escape_answer(int flags) {
  switch (flags & 0x0F) {
    case kMsgYesNoCancel:
      return kAnswerCancel;
    case kMsgYesNo:
      return kAnswerNo;
    default:
      return kAnswerOk;
  }
}

// The toolkit's own button of a box traded for one that shows the focus mark, with the same
// caption, picture and role.
QPushButton* marked_in_place_of(QMessageBox& box, QMessageBox::StandardButton which) {
  QAbstractButton* standard = box.button(which);
  QMessageBox::ButtonRole role = box.buttonRole(standard);
  QPushButton* marked = new_marked_button(standard->text());
  marked->setIcon(standard->icon());
  box.removeButton(standard);
  delete standard;
  box.addButton(marked, role);
  return marked;
}

}  // namespace

std::vector<std::pair<QAbstractButton*, int>> lay_out_message_box(QMessageBox& box,
                                                                  const std::string& title,
                                                                  const std::string& text,
                                                                  int flags) {
  // An empty title would be replaced by the application's name; a blank keeps it empty.
  box.setWindowTitle(title.empty() ? QStringLiteral(" ") : qs(title));
  QString body = qs(text);
  body.replace("\r\n", "\n");
  body.replace('\r', '\n');
  box.setText(body);
  box.setTextFormat(Qt::PlainText);
  if ((flags & 0xF0) == kMsgIconWarning)
    box.setIcon(QMessageBox::Warning);
  else if ((flags & 0xF0) == kMsgIconInfo)
    box.setIcon(QMessageBox::Information);
  std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
  QMessageBox::StandardButton first = QMessageBox::Ok;
  switch (flags & 0x0F) {
    case kMsgYesNo:
      buttons = {{QMessageBox::Yes, kAnswerYes}, {QMessageBox::No, kAnswerNo}};
      first = (flags & kMsgDefaultSecond) ? QMessageBox::No : QMessageBox::Yes;
      break;
    case kMsgYesNoCancel:
      buttons = {{QMessageBox::Yes, kAnswerYes},
                 {QMessageBox::No, kAnswerNo},
                 {QMessageBox::Cancel, kAnswerCancel}};
      first = QMessageBox::Yes;
      break;
    default:
      buttons = {{QMessageBox::Ok, kAnswerOk}};
      break;
  }
  QMessageBox::StandardButtons standard;
  for (const auto& [which, answer] : buttons) standard |= which;
  box.setStandardButtons(standard);
  std::vector<std::pair<QAbstractButton*, int>> answers;
  for (const auto& [which, answer] : buttons) {
    QPushButton* marked = marked_in_place_of(box, which);
    // A screen reader hears each button by the word it shows, without its mnemonic mark.
    marked->setAccessibleName(qs(ui_caption_text(ss(marked->text()))));
    if (which == first) box.setDefaultButton(marked);
    if (which == QMessageBox::Cancel) box.setEscapeButton(marked);
    answers.emplace_back(marked, answer);
  }
  return answers;
}

namespace {

int show_box(const std::string& title, const std::string& text, int flags) {
  QMessageBox box;
  std::vector<std::pair<QAbstractButton*, int>> answers =
      lay_out_message_box(box, title, text, flags);
  box.exec();
  for (const auto& [button, answer] : answers)
    if (box.clickedButton() == button) return answer;
  return escape_answer(flags);
}

}  // namespace

int ui_message_box(const std::string& title, const std::string& text, int flags) {
  gShownMessages.push_back(ShownMessage{title, text, flags});
  if (!gScriptedAnswers.empty()) {
    int answer = gScriptedAnswers.front();
    gScriptedAnswers.pop_front();
    return answer;
  }
  // Without a screen nobody can see or answer the box, and a modal box would wait for ever:
  // say what it asked and answer as the Escape key would.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    std::fprintf(stderr, "unanswered message box \"%s\": %s\n", title.c_str(), text.c_str());
    return escape_answer(flags);
  }
  return show_box(title, text, flags);
}

void ui_script_message_answers(const std::vector<int>& answers) {
  gScriptedAnswers.assign(answers.begin(), answers.end());
}

std::vector<ShownMessage> ui_shown_messages() {
  return gShownMessages;
}

void ui_clear_shown_messages() {
  gShownMessages.clear();
}

int64_t ui_elapsed_ms() {
  return (gClockStopped ? gStoppedAtMs : clock().elapsed()) + gVirtualMs;
}

void ui_show_wait_notice(const std::string& text) {
  if (!qApp) return;
  if (text.empty()) {
    // Where the window system made the notice the active window, the window the person worked
    // in gets the keyboard back, so that typing goes on where it was.
    bool noticeActive = gWaitNotice && QApplication::activeWindow() == gWaitNotice;
    delete gWaitNotice.data();
    if (noticeActive && gActiveBeforeNotice) gActiveBeforeNotice->activateWindow();
    gActiveBeforeNotice = nullptr;
    return;
  }
  // The same text again: the notice stays where it is and is drawn again with the windows
  // behind it, as often as the long work asks.
  bool again = gWaitNotice && gWaitNotice->isVisible() && gWaitNotice->text() == qs(text);
  if (again) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return;
  }
  if (!gWaitNotice) {
    gActiveBeforeNotice = QApplication::activeWindow();
    gWaitNotice = new QLabel(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    gWaitNotice->setAttribute(Qt::WA_ShowWithoutActivating);
    gWaitNotice->setWindowTitle(QStringLiteral("Tarnwick"));
    gWaitNotice->setTextFormat(Qt::PlainText);
    gWaitNotice->setWordWrap(true);
    gWaitNotice->setMargin(16);
  }
  gWaitNotice->setText(qs(text));
  gWaitNotice->setFixedWidth(gWaitNotice->fontMetrics().averageCharWidth() * 60);
  gWaitNotice->adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    gWaitNotice->move(screen->availableGeometry().center() - gWaitNotice->rect().center());
  gWaitNotice->show();
  // The program is in the middle of its work: the notice gets onto the screen now, while the
  // person's input waits for the program's loop.
  // The events handled meanwhile may end the wait and take the notice down.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (gWaitNotice) gWaitNotice->repaint();
}

void ui_redraw_wait_notice() {
  if (!gWaitNotice) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (gWaitNotice) gWaitNotice->repaint();
}

void ui_pause(int ms) {
  if (ms <= 0) return;
  gPausedMs += ms;
  if (gFastClock)
    gVirtualMs += ms;
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  // The observer acts on windows, which only the window's thread may touch.
  if (gPauseObserver && (!qApp || QThread::currentThread() == qApp->thread()))
    gPauseObserver(ui_elapsed_ms());
}

int64_t ui_paused_ms() {
  return gPausedMs;
}

namespace {

// How often a hold looks at what is waiting: well within the tenth of a second in which a screen
// reader should hear what appeared.
constexpr int kHoldStepMs = 10;

// Paints, the window system's messages and a screen reader's questions; the person's keys and
// clicks stay queued, in order, for the program's loop.
void let_through() {
  if (qApp) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void ui_hold(int ms) {
  let_through();
  const int64_t end = ui_elapsed_ms() + ms;
  for (int64_t left = end - ui_elapsed_ms(); left > 0; left = end - ui_elapsed_ms()) {
    ui_pause(static_cast<int>(std::min<int64_t>(left, kHoldStepMs)));
    let_through();
  }
}

void ui_hold_until(const std::function<bool()>& done) {
  let_through();
  while (!done()) {
    ui_pause(kHoldStepMs);
    let_through();
  }
}

void ui_set_pause_observer(std::function<void(int64_t)> observer) {
  gPauseObserver = std::move(observer);
}

void ui_set_fast_clock(int fast) {
  // The clock runs on from where it stood, without a jump either way.
  int64_t now = ui_elapsed_ms();
  gFastClock = fast != 0;
  gClockStopped = fast == 2;
  gStoppedAtMs = clock().elapsed();
  gVirtualMs = now - gStoppedAtMs;
}

int64_t ui_now_seconds() {
  // The local wall-clock time, counted as seconds since 1970 without a time zone.
  QDateTime now = QDateTime::currentDateTime();
  return QDateTime(now.date(), now.time(), Qt::UTC).toSecsSinceEpoch();
}

}  // namespace ui
