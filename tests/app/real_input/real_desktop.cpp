/*
 * Brings up a private X desktop with the program on it, then drives it by xdotool and observes it
 * over D-Bus. `Desktop::Start` builds up one environment step by step, each child process needing
 * what the one before it reported, and the bus address it ends with is what
 * `ScreenReader::Connect` needs. From then on the reader learns in two ways: signals land in
 * `BusEvents` when Qt events are processed, and blocking calls ask a control for its present
 * state. `RealProgram` joins the two sides, finding a control through the reader and clicking
 * where it stands.
 */
#include "app/real_input/real_desktop.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>

namespace real_input {

namespace {

// All settings come before `start`, since they apply only to a process not yet started. An empty
// `folder` leaves the child in the test's own working directory.
void StartChild(QProcess& process, const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment, const QString& folder = {}) {
  process.setProcessEnvironment(environment);
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  // However the test ends, its X server, bus, window manager and program end with it.
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  // `start` does not wait for the child to be ready, so `Desktop::Start` follows each launch with
  // a wait of its own.
  process.start(program, arguments);
}

// Waits for a whole line, the end of the process or the end of the patience, whichever is first. A
// process that printed nothing gives an empty string, which `Desktop::Start` takes as failure.
QString FirstLine(QProcess& process) {
  QDeadlineTimer deadline(kPatienceMs);
  while (!process.canReadLine() && !deadline.hasExpired() &&
         process.state() != QProcess::NotRunning)
    process.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
  return QString::fromUtf8(process.readLine()).trimmed();
}

// Bit positions in the state set that `States` returns: a control has the focus when `(states >>
// 12) & 1` is 1.
constexpr int kStateEditable = 7, kStateFocused = 12, kStateShowing = 25;
const char* const kAccessible = "org.a11y.atspi.Accessible";
// Each screen reader's connections have names of their own, as each test's program has its own
// buses.
QString ConnectionName(const char* what) {
  // Qt hands back the existing connection when a name is used twice, so the count must never
  // repeat. It runs on across both uses: the first reader gets `real-input-session-1` and then
  // `real-input-a11y-2`.
  static int readers = 0;
  return QString("real-input-%1-%2").arg(what).arg(++readers);
}

}  // namespace

BusyMachine::BusyMachine() {
  // With 8 processors online this asks for 16 loops.
  long loops = 2 * ::sysconf(_SC_NPROCESSORS_ONLN);
  for (long i = 0; i < loops; ++i) {
    pid_t pid = ::fork();
    if (pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      // `volatile` keeps the compiler from dropping the work. The child must never leave this
      // loop, or it would go on running the test as a second copy.
      volatile unsigned long spin = 0;
      for (;;) spin = spin + 1;
    }
    // A failed fork returns -1 and must stay out of the list: the destructor's `kill` with -1
    // would signal every process the user may signal.
    if (pid > 0) loops_.push_back(pid);
  }
}

// `waitpid` after the kill reaps each child, so that none stays behind as a zombie.
BusyMachine::~BusyMachine() {
  for (pid_t pid : loops_) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
}

// ---- Desktop ------------------------------------------------------------------------------------

std::string Desktop::Start() {
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "dbus-daemon"})
    if (QStandardPaths::findExecutable(tool).isEmpty())
      return std::string(tool) + " is missing: scripts/install-deps.sh installs it";
  if (!runtime_.isValid() || !folder_.isValid()) return "no temporary folder";
  // The display variables of the person's own desktop are dropped, so that no child opens a window
  // there; `DISPLAY` comes back below with the new server's number.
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
  // Xvfb writes its display number to descriptor 1 once it takes connections, so this read is also
  // the wait for the server. A line `99` becomes `:99`.
  QString display = FirstLine(server_);
  if (display.isEmpty()) return "Xvfb found no display";
  environment_.insert("DISPLAY", ":" + display);
  StartChild(bus_, "dbus-daemon", {"--session", "--nofork", "--print-address=1"}, environment_);
  busAddress_ = FirstLine(bus_);
  if (busAddress_.isEmpty()) return "dbus-daemon gave no address";
  environment_.insert("DBUS_SESSION_BUS_ADDRESS", busAddress_);
  StartChild(windowManager_, "openbox", {}, environment_);
  // The window manager prints no line to wait for, so xdotool is run again and again until its
  // question about the desktop is answered.
  if (!Until([&] { return Xdotool({"get_desktop"}); })) return "openbox did not start";
  // A copy, so that the settings below reach the program alone and not the later xdotool runs,
  // which use `environment_`.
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
  // The program built beside the tests, or another build of it named by TARNWICK_PROGRAM, so
  // that the same tests can be run on an earlier version.
  StartChild(program_, qEnvironmentVariable("TARNWICK_PROGRAM", TARNWICK_PROGRAM), {}, program,
             folder_.path());
  // This tells only that the process runs, not that a window shows; the waits in
  // `ScreenReader::Find` cover the rest.
  if (!program_.waitForStarted(kPatienceMs)) return "the program did not start";
  return {};
}

// Clients end before the servers they are connected to, so the program can close with its display
// and buses still there. Each is asked politely first and killed when the patience runs out.
Desktop::~Desktop() {
  for (QProcess* process : {&program_, &windowManager_, &bus_, &server_}) {
    process->terminate();
    if (!process->waitForFinished(kPatienceMs)) process->kill();
    process->waitForFinished();
  }
}

// False covers a run that did not start, outlasted the patience, crashed or returned a nonzero
// code.
bool Desktop::Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.setProcessEnvironment(environment_);
  xdotool.start("xdotool", arguments);
  return xdotool.waitForFinished(kPatienceMs) && xdotool.exitStatus() == QProcess::NormalExit &&
         xdotool.exitCode() == 0;
}

// The result of the run is dropped: a click that failed shows up only when the caller waits for
// its effect.
void Desktop::Click(const QPoint& at, int count) {
  Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat",
           QString::number(count), "1"});
}

void Desktop::Key(const QStringList& keys) {
  Xdotool(QStringList{"key"} + keys);
}

// ---- ScreenReader -------------------------------------------------------------------------------

void BusEvents::StateChanged(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  // The arguments are the state's name and 1 for gained or 0 for lost. A loss clears `focus` only
  // when it comes from the control held there: if B's gain arrives before A's loss, B stays.
  if (arguments.value(0).toString() != "focused") return;
  Control control{message.service(), message.path()};
  if (arguments.value(1).toInt() == 1)
    focus = control;
  else if (focus == control)
    focus.reset();
}

// The bus names the control whose name changed, not the name.
void BusEvents::PropertyChange(const QDBusMessage& message) {
  if (message.arguments().value(0).toString() == "accessible-name")
    renamed.push_back({message.service(), message.path()});
}

// The name is read first because the next line replaces `bus_`. That replacement gives up this
// object's hold on the connection, which Qt closes only when no `QDBusConnection` refers to it any
// more.
ScreenReader::~ScreenReader() {
  QString name = bus_.name();
  bus_ = QDBusConnection(QString("real-input-none"));
  QDBusConnection::disconnectFromBus(name);
}

// The session bus serves only to ask where the accessibility bus is; everything after that goes
// over the second connection.
std::string ScreenReader::Connect(const QString& sessionAddress) {
  QDBusMessage reply;
  {
    QDBusConnection session =
        QDBusConnection::connectToBus(sessionAddress, ConnectionName("session"));
    reply = session.call(QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                        "org.a11y.Bus", "GetAddress"));
    QDBusConnection::disconnectFromBus(session.name());
  }
  QString address = reply.arguments().value(0).toString();
  if (address.isEmpty()) return "no accessibility bus: " + reply.errorMessage().toStdString();
  bus_ = QDBusConnection::connectToBus(address, ConnectionName("a11y"));
  if (!bus_.isConnected()) return "the accessibility bus took no connection";
  const char* const kEvents = "org.a11y.atspi.Event.Object";
  // The empty service and path accept these signals from any sender. The slots are connected
  // before the registry is asked for the events, so none sent in answer is missed.
  if (!bus_.connect({}, {}, kEvents, "StateChanged", &events_, SLOT(StateChanged(QDBusMessage))) ||
      !bus_.connect({}, {}, kEvents, "PropertyChange", &events_,
                    SLOT(PropertyChange(QDBusMessage))))
    return "the accessibility bus tells nothing";
  // A program tells of these only once a screen reader has asked the registry for them, by the
  // names the bus gives them.
  for (const char* event :
       {"Object:StateChanged:Focused", "Object:PropertyChange:AccessibleName"}) {
    QDBusMessage listen =
        QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                       "org.a11y.atspi.Registry", "RegisterEvent");
    listen.setArguments({QString(event), QStringList(), QString()});
    reply = bus_.call(listen, QDBus::Block, kPatienceMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
      return "the registry took no listener: " + reply.errorMessage().toStdString();
  }
  return {};
}

std::vector<Shown> ScreenReader::ShownControls() {
  std::vector<Shown> shown;
  // The children of the registry's root are the applications, each walked as a root of its own.
  for (const Control& application :
       Children({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"}))
    Walk(application, true, shown);
  return shown;
}

namespace {

// Each try walks the controls afresh. The inner loop does not stop at a match, so of several shown
// controls that fit, the last in walk order is returned.
template <typename Wanted>
std::optional<Control> FindShown(ScreenReader& reader, Wanted wanted) {
  std::optional<Control> found;
  Until([&] {
    for (const Shown& s : reader.ShownControls())
      if (wanted(s)) found = s.control;
    return found.has_value();
  });
  return found;
}

}  // namespace

// `editable` must match exactly, which tells a field from a label of the same name.
std::optional<Control> ScreenReader::Find(const QString& name, bool editable) {
  return FindShown(*this, [&](const Shown& s) { return s.name == name && s.editable == editable; });
}

std::optional<Control> ScreenReader::FindRole(const QString& name, const QString& role) {
  return FindShown(*this, [&](const Shown& s) { return s.name == name && s.role == role; });
}

// One walk with no wait: false may only mean that the control does not show yet.
bool ScreenReader::Shows(const QString& name) {
  for (const Shown& s : ShownControls())
    if (s.name == name) return true;
  return false;
}

bool ScreenReader::Showing(const Control& control) {
  return (States(control) >> kStateShowing) & 1;
}

// The control the program last said took the focus, while it has it; else the one a walk finds.
std::optional<Shown> ScreenReader::FocusedControl() {
  // Delivers the focus signals already waiting, so that `events_.focus` is up to date before it is
  // read.
  QCoreApplication::processEvents();
  if (events_.focus) {
    quint64 states = States(*events_.focus);
    if ((states >> kStateFocused) & 1) return Describe(*events_.focus, states);
  }
  for (const Shown& s : ShownControls())
    if (s.focused) return s;
  return std::nullopt;
}

// Goes by signals alone, without a walk. With A in `passing`, a focus on A keeps the wait going
// and a focus on B ends it, once B's own state confirms it.
std::optional<Shown> ScreenReader::FocusArrivesPast(const std::vector<Control>& passing) {
  std::optional<Shown> to;
  Until([&] {
    if (!events_.focus ||
        std::find(passing.begin(), passing.end(), *events_.focus) != passing.end())
      return false;
    quint64 states = States(*events_.focus);
    if (!((states >> kStateFocused) & 1)) return false;
    to = Describe(*events_.focus, states);
    return true;
  });
  return to;
}

bool ScreenReader::Focused(const Control& control) {
  return (States(control) >> kStateFocused) & 1;
}

// A signal names only the control, so its name is asked for now: a control renamed twice in
// between is heard with its latest name only.
testing::AssertionResult ScreenReader::Hears(const QString& text) {
  std::vector<Control>& renamed = events_.renamed;
  std::vector<QString> heard;
  bool found = Until([&] {
    // Asked in order, each control once however often it was renamed meanwhile.
    std::vector<Control> asked;
    heard.clear();
    for (size_t i = 0; i < renamed.size(); ++i) {
      if (std::find(asked.begin(), asked.end(), renamed[i]) != asked.end()) continue;
      asked.push_back(renamed[i]);
      heard.push_back(Name(renamed[i]));
      if (heard.back() == text) {
        // Drops the entries up to the match and keeps the later ones for the next call: with A, B,
        // C queued and the text found at B, C remains. When nothing matches, the whole queue
        // stays.
        renamed.erase(renamed.begin(), renamed.begin() + static_cast<long>(i) + 1);
        return true;
      }
    }
    return false;
  });
  if (found) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "\"" << text.toStdString() << "\" unheard; the last names heard:";
  // Shows at most the last eight names of the final round: with 11 heard it starts at index 3.
  for (size_t i = heard.size() > 8 ? heard.size() - 8 : 0; i < heard.size(); ++i)
    failure << " \"" << heard[i].toStdString() << "\"";
  return failure;
}

QString ScreenReader::Name(const Control& control) {
  // A property comes back wrapped in a D-Bus variant, hence the two steps to reach the string.
  QDBusMessage reply = Call(control, "org.freedesktop.DBus.Properties", "Get",
                            {QString(kAccessible), QString("Name")});
  return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
}

QString ScreenReader::Text(const Control& control) {
  // The offsets 0 and -1 ask for the text from its start to its end.
  return Call(control, "org.a11y.atspi.Text", "GetText", {0, -1}).arguments().value(0).toString();
}

QRect ScreenReader::Extents(const Control& control) {
  // `0u` asks for screen coordinates, which `Desktop::Click` needs for the mouse. It is unsigned
  // because D-Bus matches argument types exactly. A failed call leaves an empty rectangle at 0,0.
  QDBusMessage reply = Call(control, "org.a11y.atspi.Component", "GetExtents", {0u});
  int x = 0, y = 0, width = 0, height = 0;
  if (reply.type() == QDBusMessage::ReplyMessage) {
    // `const` matters: on a non-const `QDBusArgument`, `beginStructure` picks the overload for
    // writing.
    const QDBusArgument box = reply.arguments().value(0).value<QDBusArgument>();
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
  }
  return QRect(x, y, width, height);
}

QDBusMessage ScreenReader::Call(const Control& c, const QString& interface, const QString& method,
                                const QVariantList& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(c.service, c.path, interface, method);
  call.setArguments(arguments);
  // Blocks without running the event loop, so no signal changes `events_` during a call. A timeout
  // comes back as an error message, not as an exception.
  return bus_.call(call, QDBus::Block, kPatienceMs);
}

std::vector<Control> ScreenReader::Children(const Control& control) {
  std::vector<Control> children;
  QDBusMessage reply = Call(control, kAccessible, "GetChildren");
  // A control that does not answer counts as having no children, so a walk goes on past one that
  // has just vanished.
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

// The states arrive as 32-bit words, lowest first: words 4096 and 1 give bit 12 and bit 32. A
// failed call gives 0, so a vanished control reads as neither showing nor focused.
quint64 ScreenReader::States(const Control& control) {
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

QString ScreenReader::RoleName(const Control& control) {
  return Call(control, kAccessible, "GetRoleName").arguments().value(0).toString();
}

Shown ScreenReader::Describe(const Control& control, quint64 states) {
  return {control, Name(control), RoleName(control), ((states >> kStateEditable) & 1) != 0,
          ((states >> kStateFocused) & 1) != 0};
}

void ScreenReader::Walk(const Control& control, bool application, std::vector<Shown>& shown) {
  quint64 states = States(control);
  // A control not showing is left out with everything below it. Applications are exempt, being the
  // roots from which the walk starts.
  if (!application && !((states >> kStateShowing) & 1)) return;
  shown.push_back(Describe(control, states));
  for (const Control& child : Children(control)) Walk(child, false, shown);
}

// ---- RealProgram --------------------------------------------------------------------------------

std::string RealProgram::Start() {
  std::string failed = desktop.Start();
  return failed.empty() ? reader.Connect(desktop.BusAddress()) : failed;
}

// True means the click was sent, not that it had an effect.
bool RealProgram::Click(const QString& name, bool editable) {
  std::optional<Control> control = reader.Find(name, editable);
  if (!control) return false;
  desktop.Click(reader.Extents(*control).center());
  return true;
}

// `then` should be something not on screen before the click, or finding it proves nothing. When
// the first click fails, the second wait is skipped.
bool RealProgram::ClickThrough(const QString& name, const QString& then, bool thenEditable) {
  return Click(name) && reader.Find(then, thenEditable).has_value();
}

bool RealProgram::OpenNewIncident() {
  return ClickThrough("INCIDENT COST CALCULATOR", "ENTER A NEW INCIDENT") &&
         ClickThrough("ENTER A NEW INCIDENT", "Alternate incident reference number", true);
}

std::optional<Shown> RealProgram::KeysMoveFocus(const QStringList& keys,
                                                std::vector<Control> passing) {
  // The starting control is read before the keys go out; read afterwards, it could already be the
  // one arrived at.
  if (std::optional<Shown> from = reader.FocusedControl()) passing.push_back(from->control);
  desktop.Key(keys);
  return reader.FocusArrivesPast(passing);
}

// Empty also when the focused control has no name.
QString RealProgram::FocusedName() {
  std::optional<Shown> focused = reader.FocusedControl();
  return focused ? focused->name : QString();
}

}  // namespace real_input
