// Keys typed right after a real click reach the field clicked. The built program runs on an X
// server of its own (Xvfb) under a window manager (openbox); xdotool clicks a one-line or number
// field, selects all and types a value and Tab in one go, as fast as X takes them, while two busy
// loops a processor keep the machine busy; each field is read back as a screen reader reads it
// (AT-SPI), once the program has moved the focus on to the control after the field.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// How long the program may take to show what a click or key asks for before the test gives up on
// it: far beyond what a trial takes on a busy machine, so that only a fault reaches it.
constexpr int kPatienceMs = 10000;
// Lost values enough to show a fault; the trials stop there, as each may cost that patience.
constexpr size_t kEnoughLost = 10;

// ---- Processes that end with the test -----------------------------------------------------------

void StartChild(QProcess& process, const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment, const QString& folder = {}) {
  process.setProcessEnvironment(environment);
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  // However the test ends, its X server, bus, window manager and program end with it.
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process.start(program, arguments);
}

QString FirstLine(QProcess& process) {
  QDeadlineTimer deadline(kPatienceMs);
  while (!process.canReadLine() && !deadline.hasExpired() &&
         process.state() != QProcess::NotRunning)
    process.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
  return QString::fromUtf8(process.readLine()).trimmed();
}

// Two busy loops for every processor, from construction to destruction.
class BusyMachine {
 public:
  BusyMachine() {
    long loops = 2 * ::sysconf(_SC_NPROCESSORS_ONLN);
    for (long i = 0; i < loops; ++i) {
      pid_t pid = ::fork();
      if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
      }
      if (pid > 0) loops_.push_back(pid);
    }
  }
  ~BusyMachine() {
    for (pid_t pid : loops_) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  size_t Loops() const { return loops_.size(); }

 private:
  std::vector<pid_t> loops_;
};

// ---- The desktop: X server, session bus, window manager and the program -------------------------

class Desktop {
 public:
  // Empty when everything runs, else what did not.
  std::string Start() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "dbus-daemon"})
      if (QStandardPaths::findExecutable(tool).isEmpty())
        return std::string(tool) + " is missing: scripts/install-deps.sh installs it";
    if (!runtime_.isValid() || !folder_.isValid()) return "no temporary folder";
    environment_ = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "DISPLAY", "WAYLAND_DISPLAY"})
      environment_.remove(name);
    // The bus of the screen reader lives in a folder of this test's own.
    environment_.insert("XDG_RUNTIME_DIR", runtime_.path());
    // A free display; no key repeats, so that a key xdotool holds down while the machine is busy
    // is typed once, as the person meant it.
    StartChild(server_, "Xvfb",
               {"-displayfd", "1", "-r", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
               environment_);
    QString display = FirstLine(server_);
    if (display.isEmpty()) return "Xvfb found no display";
    environment_.insert("DISPLAY", ":" + display);
    StartChild(bus_, "dbus-daemon", {"--session", "--nofork", "--print-address=1"}, environment_);
    busAddress_ = FirstLine(bus_);
    if (busAddress_.isEmpty()) return "dbus-daemon gave no address";
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", busAddress_);
    StartChild(windowManager_, "openbox", {}, environment_);
    if (!Until([&] { return Xdotool({"get_desktop"}); })) return "openbox did not start";
    QProcessEnvironment program = environment_;
    program.insert("QT_QPA_PLATFORM", "xcb");
    // As with a screen reader running.
    program.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // Under AddressSanitizer: the X keyboard library copies the names of X atoms by their exact
    // length, with no end mark, which strict string checks take for an overflow.
    if (program.contains("ASAN_OPTIONS"))
      program.insert("ASAN_OPTIONS", program.value("ASAN_OPTIONS") + ":strict_string_checks=0");
    // What the program says (a sanitizer's report among it) stands in the test's output.
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    StartChild(program_, TARNWICK_PROGRAM, {}, program, folder_.path());
    if (!program_.waitForStarted(kPatienceMs)) return "the program did not start";
    return {};
  }

  ~Desktop() {
    for (QProcess* process : {&program_, &windowManager_, &bus_, &server_}) {
      process->terminate();
      if (!process->waitForFinished(kPatienceMs)) process->kill();
      process->waitForFinished();
    }
  }

  const QString& BusAddress() const { return busAddress_; }

  bool Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment_);
    xdotool.start("xdotool", arguments);
    return xdotool.waitForFinished(kPatienceMs) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
  }

  void Click(const QPoint& at) {
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  }

  // Waits on the program (or the desktop) until `done`; false when it never comes.
  template <typename Done>
  static bool Until(Done done) {
    QDeadlineTimer deadline(kPatienceMs);
    while (!done()) {
      if (deadline.hasExpired()) return false;
      QThread::msleep(5);
    }
    return true;
  }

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
  bool operator<(const Control& other) const {
    return std::tie(service, path) < std::tie(other.service, other.path);
  }
};

struct Shown {
  Control control;
  QString name;
  bool editable = false, focused = false;
};

constexpr int kStateEditable = 7, kStateFocused = 12, kStateShowing = 25;
const char* const kAccessible = "org.a11y.atspi.Accessible";

class ScreenReader {
 public:
  // A connection is kept by its name: each test's desktop has buses of its own.
  ~ScreenReader() { QDBusConnection::disconnectFromBus("real-input-a11y"); }

  std::string Connect(const QString& sessionAddress) {
    QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, "real-input-session");
    QDBusMessage reply = session.call(QDBusMessage::createMethodCall(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    QDBusConnection::disconnectFromBus("real-input-session");
    QString address = reply.arguments().value(0).toString();
    if (address.isEmpty()) return "no accessibility bus: " + reply.errorMessage().toStdString();
    bus_ = QDBusConnection::connectToBus(address, "real-input-a11y");
    return bus_.isConnected() ? std::string() : "the accessibility bus took no connection";
  }

  // The controls the program shows, depth first.
  std::vector<Shown> ShownControls() {
    std::vector<Shown> shown;
    for (const Control& application :
         Children({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"}))
      Walk(application, true, shown);
    return shown;
  }

  // The shown control of that name (a field when `editable`), once the program shows it.
  std::optional<Control> Find(const QString& name, bool editable) {
    std::optional<Control> found;
    Desktop::Until([&] {
      for (const Shown& s : ShownControls())
        if (s.name == name && s.editable == editable) found = s.control;
      return found.has_value();
    });
    return found;
  }

  std::optional<Control> FocusedControl() {
    for (const Shown& s : ShownControls())
      if (s.focused) return s.control;
    return std::nullopt;
  }

  bool Focused(const Control& control) { return (States(control) >> kStateFocused) & 1; }

  QString Text(const Control& control) {
    return Call(control, "org.a11y.atspi.Text", "GetText", {0, -1}).arguments().value(0).toString();
  }

  QRect Extents(const Control& control) {
    QDBusMessage reply = Call(control, "org.a11y.atspi.Component", "GetExtents", {0u});
    int x = 0, y = 0, width = 0, height = 0;
    if (reply.type() == QDBusMessage::ReplyMessage) {
      const QDBusArgument box = reply.arguments().value(0).value<QDBusArgument>();
      box.beginStructure();
      box >> x >> y >> width >> height;
      box.endStructure();
    }
    return QRect(x, y, width, height);
  }

 private:
  QDBusMessage Call(const Control& c, const QString& interface, const QString& method,
                    const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(c.service, c.path, interface, method);
    call.setArguments(arguments);
    return bus_.call(call, QDBus::Block, kPatienceMs);
  }

  std::vector<Control> Children(const Control& control) {
    std::vector<Control> children;
    QDBusMessage reply = Call(control, kAccessible, "GetChildren");
    if (reply.type() != QDBusMessage::ReplyMessage) return children;
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
      QString service;
      QDBusObjectPath path;
      list.beginStructure();
      list >> service >> path;
      list.endStructure();
      children.push_back({service, path.path()});
    }
    list.endArray();
    return children;
  }

  quint64 States(const Control& control) {
    QDBusMessage reply = Call(control, kAccessible, "GetState");
    quint64 states = 0;
    if (reply.type() != QDBusMessage::ReplyMessage) return states;
    const QDBusArgument words = reply.arguments().value(0).value<QDBusArgument>();
    words.beginArray();
    for (int shift = 0; !words.atEnd(); shift += 32) {
      quint32 word = 0;
      words >> word;
      states |= static_cast<quint64>(word) << shift;
    }
    words.endArray();
    return states;
  }

  QString Name(const Control& control) {
    QDBusMessage reply = Call(control, "org.freedesktop.DBus.Properties", "Get",
                              {QString(kAccessible), QString("Name")});
    return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
  }

  void Walk(const Control& control, bool application, std::vector<Shown>& shown) {
    quint64 states = States(control);
    if (!application && !((states >> kStateShowing) & 1)) return;
    shown.push_back({control, Name(control), ((states >> kStateEditable) & 1) != 0,
                     ((states >> kStateFocused) & 1) != 0});
    for (const Control& child : Children(control)) Walk(child, false, shown);
  }

  QDBusConnection bus_{QString("real-input-none")};
};

// ---- Clicks and trials --------------------------------------------------------------------------

// A click on the control named `name` that shows the control named `then`.
bool ClickThrough(Desktop& desktop, ScreenReader& reader, const QString& name, const QString& then,
                  bool thenEditable) {
  std::optional<Control> control = reader.Find(name, false);
  if (!control) return false;
  desktop.Click(reader.Extents(*control).center());
  return reader.Find(then, thenEditable).has_value();
}

struct Field {
  const char* name;
  bool number;
};

// One field of the page on screen, where it stands and the control Tab takes the focus to from it.
struct KnownField {
  Field field;
  Control control, next;
  QRect box;
};

// Each field clicked and left by Tab once, to learn where Tab goes from it.
std::vector<KnownField> LearnFields(Desktop& desktop, ScreenReader& reader,
                                    const std::vector<Field>& fields) {
  std::vector<KnownField> known;
  for (const Field& field : fields) {
    std::optional<Control> control = reader.Find(field.name, true);
    if (!control) return {};
    KnownField k{field, *control, {}, reader.Extents(*control)};
    desktop.Click(k.box.center());
    if (!Desktop::Until([&] { return reader.Focused(k.control); })) return {};
    desktop.Xdotool({"key", "Tab"});
    if (!Desktop::Until([&] { return !reader.Focused(k.control); })) return {};
    std::optional<Control> next = reader.FocusedControl();
    if (!next) return {};
    k.next = *next;
    known.push_back(k);
  }
  return known;
}

std::string MakeValue(bool number, std::mt19937& random) {
  auto pick = [&](int below) { return static_cast<int>(random() % below); };
  if (number) {
    std::string value = std::to_string(pick(1000000));
    if (pick(2)) value += "." + std::to_string(pick(100));
    return value;
  }
  static const std::string kCharacters =
      "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ0123456789-";
  std::string value;
  for (int length = 3 + pick(7); length > 0; --length)
    value += kCharacters[pick(static_cast<int>(kCharacters.size()))];
  return value;
}

struct Outcome {
  int trials = 0;
  std::vector<std::string> lost;
  qint64 slowestMs = 0;
};

// `count` trials over the learned fields: a click into one, Ctrl+A, a value and Tab at no delay;
// the value must be what the field says once the focus has gone on to the control after it.
void ClickThenType(Desktop& desktop, ScreenReader& reader, const std::vector<KnownField>& fields,
                   int count, std::mt19937& random, Outcome& outcome) {
  std::optional<Control> focused = reader.FocusedControl();
  for (int trial = 0; trial < count && outcome.lost.size() < kEnoughLost; ++trial) {
    // A field whose next control does not have the focus already, so that the focus arriving
    // there tells that the program has taken the whole trial.
    std::vector<const KnownField*> choices;
    for (const KnownField& k : fields)
      if (!focused || !(k.next == *focused)) choices.push_back(&k);
    const KnownField& k = *choices[random() % choices.size()];
    std::string value, before = reader.Text(k.control).toStdString();
    do value = MakeValue(k.field.number, random);
    while (value == before);
    int x = k.box.x() + 4 + static_cast<int>(random() % std::max(1, k.box.width() - 8));
    QElapsedTimer took;
    took.start();
    // One xdotool run: the click, Ctrl+A, the value and Tab with no pause between them.
    const QString kKeys =
        "mousemove %1 %2 click --delay 0 1 key --delay 0 ctrl+a type --delay 0 "
        "--args 1 -- %3 key --delay 0 Tab";
    QStringList run = kKeys.arg(x).arg(k.box.center().y()).split(' ');
    run.replace(run.indexOf("%3"), QString::fromStdString(value));
    desktop.Xdotool(run);
    bool tabbed = Desktop::Until([&] { return reader.Focused(k.next); });
    outcome.slowestMs = std::max(outcome.slowestMs, took.elapsed());
    ++outcome.trials;
    std::string shown = reader.Text(k.control).toStdString();
    if (!tabbed || shown != value)
      outcome.lost.push_back(std::string(k.field.name) + ": typed \"" + value + "\", shows \"" +
                             shown + "\"" + (tabbed ? "" : ", the focus went elsewhere"));
    focused = tabbed ? std::optional<Control>(k.next) : reader.FocusedControl();
  }
}

const std::vector<Field> kStep1Fields = {{"Alternate incident reference number", false},
                                         {"Employee number", false},
                                         {"Collective bargaining unit", false}};
const std::vector<Field> kStep2Fields = {
    {"Time to provide first aid, time in hours", true},
    {"Time to provide first aid, rate in dollars per hour", true},
    {"Time to make the area safe, time in hours", true},
    {"Workers, rate in dollars per hour", true},
    {"Supervisors and managers, time in hours", true},
    {"Cost of ambulance or taxi, indirect cost in dollars", true},
    {"Other immediate costs, description", false}};

// The program on a desktop of its own, heard by a screen reader, on a new incident's Step 1: empty
// when it got there, else what did not go.
std::string OpenNewIncident(Desktop& desktop, ScreenReader& reader) {
  std::string failed = desktop.Start();
  if (failed.empty()) failed = reader.Connect(desktop.BusAddress());
  if (!failed.empty()) return failed;
  if (!ClickThrough(desktop, reader, "INCIDENT COST CALCULATOR", "ENTER A NEW INCIDENT", false))
    return "the incident calculator's start page did not show";
  if (!ClickThrough(desktop, reader, "ENTER A NEW INCIDENT", kStep1Fields[0].name, true))
    return "no new incident showed";
  return {};
}

// 300 values typed right after a click, on the one-line fields of a new incident's Step 1 and the
// number fields (and one one-line field) of its Step 2, beside two busy loops a processor: none is
// lost, none lands in another control, and every Tab after them moves the focus on.
TEST(RealInput, KeysTypedRightAfterAClickReachTheFieldClicked) {
  Desktop desktop;
  ScreenReader reader;
  ASSERT_EQ(OpenNewIncident(desktop, reader), "");
  std::mt19937 random(39);
  Outcome outcome;
  std::vector<KnownField> step1 = LearnFields(desktop, reader, kStep1Fields);
  ASSERT_EQ(step1.size(), kStep1Fields.size());
  size_t loops = 0;
  {
    BusyMachine busy;
    loops = busy.Loops();
    ClickThenType(desktop, reader, step1, 100, random, outcome);
  }
  ASSERT_TRUE(ClickThrough(desktop, reader, "2 Immediate Costs", kStep2Fields[0].name, true));
  std::vector<KnownField> step2 = LearnFields(desktop, reader, kStep2Fields);
  ASSERT_EQ(step2.size(), kStep2Fields.size());
  {
    BusyMachine busy;
    ClickThenType(desktop, reader, step2, 200, random, outcome);
  }
  std::string lost;
  for (const std::string& what : outcome.lost) lost += "\n  " + what;
  std::printf("%zu of %d values lost beside %zu busy loops; the slowest trial took %lld ms\n",
              outcome.lost.size(), outcome.trials, loops,
              static_cast<long long>(outcome.slowestMs));
  EXPECT_EQ(outcome.trials, 300);
  EXPECT_TRUE(outcome.lost.empty())
      << outcome.lost.size() << " of " << outcome.trials << " values lost:" << lost;
}

// Return goes down on NEXT STEP and Tab takes the focus on before Return comes up, so that X hands
// the key-up to the control after the button. Once Shift+Tab has brought the focus back, the next
// whole Return steps on: the earlier one, given up with the focus, swallows no later keypress.
TEST(RealInput, AReturnGivenUpOnNextStepLeavesTheNextReturnWhole) {
  Desktop desktop;
  ScreenReader reader;
  ASSERT_EQ(OpenNewIncident(desktop, reader), "");
  std::optional<Control> next = reader.Find("Next step", false);
  ASSERT_TRUE(next);
  // Shift+Tab round the page to NEXT STEP, the last control of the Tab order.
  for (int presses = 0; presses < 40 && !reader.Focused(*next); ++presses) {
    std::optional<Control> before = reader.FocusedControl();
    desktop.Xdotool({"key", "shift+Tab"});
    Desktop::Until([&] { return reader.FocusedControl() != before; });
  }
  ASSERT_TRUE(reader.Focused(*next));
  desktop.Xdotool({"keydown", "Return", "key", "Tab", "keyup", "Return", "key", "shift+Tab"});
  ASSERT_TRUE(Desktop::Until([&] { return reader.Focused(*next); }));
  EXPECT_TRUE(reader.Find(kStep1Fields[0].name, true)) << "the held Return stepped on";
  desktop.Xdotool({"key", "Return"});
  EXPECT_TRUE(reader.Find(kStep2Fields[0].name, true)) << "the whole Return after it was lost";
}

}  // namespace
