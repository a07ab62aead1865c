// The built program on a desktop of its own, driven by real X input and heard as a screen reader
// hears it. `Desktop` starts an X server (Xvfb on a free display), a session bus, a window manager
// (openbox) and the program, and clicks and types with xdotool; `ScreenReader` reads what the
// program shows through the screen reader's bus (AT-SPI): the controls on screen, the one with the
// focus, a field's text, where a control stands. Nothing here sleeps for a fixed time: every wait
// asks the program again until it shows what was asked for, or gives up after `kPatienceMs`.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantList>
#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace real_input {

// How long the program may take to show what a click or key asks for before a test gives up on
// it: far beyond what any step takes on a busy machine, so that only a fault reaches it.
constexpr int kPatienceMs = 10000;

// Asks again until `done`, taking in meanwhile what the buses say; false when it never comes
// within the patience.
template <typename Done>
bool Until(Done done, int patienceMs = kPatienceMs) {
  QDeadlineTimer deadline(patienceMs);
  QCoreApplication::processEvents();
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(5);
    QCoreApplication::processEvents();
  }
  return true;
}

// Two busy loops for every processor, from construction to destruction.
class BusyMachine {
 public:
  BusyMachine();
  ~BusyMachine();
  BusyMachine(const BusyMachine&) = delete;
  BusyMachine& operator=(const BusyMachine&) = delete;
  size_t Loops() const { return loops_.size(); }

 private:
  std::vector<pid_t> loops_;
};

// ---- The desktop: X server, session bus, window manager and the program -------------------------

class Desktop {
 public:
  Desktop() = default;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  ~Desktop();

  // Empty when everything runs, else what did not.
  std::string Start();
  const QString& BusAddress() const { return busAddress_; }
  QString DisplayTmp() const { return environment_.value("DISPLAY"); }

  // One xdotool run; false when it failed.
  bool Xdotool(const QStringList& arguments);
  // `count` clicks in a row, a double click for two.
  void Click(const QPoint& at, int count = 1);
  // Keys by their X names ("Return", "shift+Return", "alt+Down"), one after the other.
  void Key(const QStringList& keys);

 private:
  QTemporaryDir runtime_, folder_;
  QProcessEnvironment environment_;
  QString busAddress_;
  // Ended in the reverse order: the program first, the X server last.
  QProcess server_, bus_, windowManager_, program_;
};

// ---- What a screen reader hears, through AT-SPI -------------------------------------------------

struct Control {
  QString service, path;
  bool operator==(const Control&) const = default;
  auto operator<=>(const Control&) const = default;
};

// A control on screen as a screen reader meets it.
struct Shown {
  Control control;
  QString name, role;
  bool editable = false, focused = false;
};

// What the program tells the screen reader's bus of its own accord: the control that took the
// focus last, as a screen reader follows it (a calendar's day too, which no walk from the
// program's windows reaches), and the controls whose names it announced (its notices), in order.
class BusEvents : public QObject {
  Q_OBJECT

 public:
  std::optional<Control> focus;
  std::vector<Control> renamed;

 public slots:
  void StateChanged(const QDBusMessage& message);
  void PropertyChange(const QDBusMessage& message);
};

class ScreenReader {
 public:
  ScreenReader() = default;
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;
  ~ScreenReader();
  // Empty when connected to the screen reader's bus of the session at `sessionAddress` and told
  // of every change of the focus.
  std::string Connect(const QString& sessionAddress);

  // The controls the program shows, depth first.
  std::vector<Shown> ShownControls();
  // The shown control of that name (a field when `editable`), once the program shows it.
  std::optional<Control> Find(const QString& name, bool editable = false);
  // The shown control of that name and role ("spin box", "push button"...), once it shows.
  std::optional<Control> FindRole(const QString& name, const QString& role);
  // Whether a control of that name shows now.
  bool Shows(const QString& name);
  bool Showing(const Control& control);
  std::optional<Shown> FocusedControl();
  // The control the focus arrives at past those `passing` (where it was, and those it may pass
  // through on its way), once the program has put it there; none when it arrives at no other.
  std::optional<Shown> FocusArrivesPast(const std::vector<Control>& passing);
  bool Focused(const Control& control);
  // Waits until the program announces `text` (a notice), heard since the last text this heard.
  testing::AssertionResult Hears(const QString& text);

  QString Name(const Control& control);
  QString RoleName(const Control& control);
  QString Text(const Control& control);
  QRect Extents(const Control& control);

 private:
  QDBusMessage Call(const Control& c, const QString& interface, const QString& method,
                    const QVariantList& arguments = {});
  std::vector<Control> Children(const Control& control);
  quint64 States(const Control& control);
  Shown Describe(const Control& control, quint64 states);
  void Walk(const Control& control, bool application, std::vector<Shown>& shown);

  QDBusConnection bus_{QString("real-input-none")};
  BusEvents events_;
};

// The desktop with the program running and a screen reader listening.
struct RealProgram {
  Desktop desktop;
  ScreenReader reader;
  // Empty when both run, else what did not.
  std::string Start();

  // A click on the middle of the control named `name` (a field when `editable`); false when it
  // never shows.
  bool Click(const QString& name, bool editable = false);
  // A click on the control named `name` that shows the control named `then`.
  bool ClickThrough(const QString& name, const QString& then, bool thenEditable = false);
  // From the start page to a new incident's Step 1, by clicks; false when it never shows.
  bool OpenNewIncident();
  // The keys typed, then the control the focus arrives at past where it was and those `passing`;
  // none when it arrives at no other.
  std::optional<Shown> KeysMoveFocus(const QStringList& keys, std::vector<Control> passing = {});
  // The name of the control with the focus; empty when none has it.
  QString FocusedName();
};

}  // namespace real_input
