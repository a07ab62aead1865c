// Entry that keeps what a person types: paste and drop into every kind of text control, whole
// dates typed into every kind of date picker, arrow keys that step a date, a changed date that
// counts as a change, a failed "SAVE AS NEW", and the question asked again before a record opens.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "shell/globals.h"
#include "shell/tool_actions.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

constexpr int kIncident = shell::RecordKindIncident;
constexpr int kBeforeAfter = shell::RecordKindBeforeAfter;
constexpr int kConcurrent = shell::RecordKindConcurrentGroups;
constexpr int kPotential = shell::RecordKindPotentialIntervention;

using driver::Click;
using driver::Text;

QWidget* Widget(int gadget) {
  return static_cast<QWidget*>(ui::ui_gadget_handle(gadget));
}

// The part of a control that the mouse meets at its centre: a combo's field, a rich edit's page.
QWidget* PartAtCentre(int gadget) {
  QWidget* widget = Widget(gadget);
  QWidget* child = widget->childAt(widget->rect().center());
  return child ? child : widget;
}

int Incident(int page, int row, int part) {
  return shell::IncidentGadgets[page][row][part];
}

int AnalysisCell(int kind, int page, int row, int column, int part) {
  switch (kind) {
    case kBeforeAfter:
      return shell::BeforeAfterGadgets[page][row][column][part];
    case kConcurrent:
      return shell::ConcurrentGroupsGadgets[page][row][column][part];
    default:
      return shell::PotentialInterventionGadgets[page][row][column][part];
  }
}

// A new record of the tool, on the step that holds its first date picker (the incident's Step 1,
// an analysis's Step 2). Returns that picker.
int OpenNewRecord(int kind) {
  Click(shell::MainTabs.gadgets[4]);
  if (kind == kIncident) {
    Click(shell::HomeSectionTiles[2]);
    Click(shell::MiddleTabs.gadgets[9]);
    Click(shell::HomeTiles[kind][shell::TileNew]);
    return Incident(0, 4, 2);
  }
  Click(shell::HomeSectionTiles[3]);
  Click(shell::AnalysisOptionTiles[kind - 1]);
  Click(shell::StepTabs.gadgets[9]);
  Click(shell::HomeTiles[kind][shell::TileNew]);
  Click(shell::StepBarButtons[kind][shell::StepButtonNext]);
  return AnalysisCell(kind, 7, 2, 1, 2);
}

// A control of the same page to leave the picker for.
int Elsewhere(int kind) {
  return kind == kIncident ? Incident(0, 3, 2) : AnalysisCell(kind, 7, 4, 2, 2);
}

QDate DateOf(int picker) {
  int y = 0, m = 0, d = 0;
  ui::ui_date_picker_date(picker, &y, &m, &d);
  return QDate(y, m, d);
}

// ---- Paste and drop ----------------------------------------------------------------------------

struct Clip {
  const char* name;
  std::string text, html;
  bool image;
};

const Clip kClips[] = {
    {"nothing at all", "", "", false},
    {"letters", "Ab1", "", false},
    {"a number", "12.5", "", false},
    {"rich text", "7.25 bold", "<b>7.25</b> bold", false},
    {"rich text alone", "", "<i>4.25</i>", false},
    {"a picture", "", "", true},
};

QMimeData* MimeOf(const Clip& clip) {
  auto* mime = new QMimeData;
  if (!clip.text.empty()) mime->setText(QString::fromStdString(clip.text));
  if (!clip.html.empty()) mime->setHtml(QString::fromStdString(clip.html));
  if (clip.image) mime->setImageData(QImage(8, 8, QImage::Format_RGB32));
  return mime;
}

enum Route { kCtrlV, kShiftInsert, kContextMenu, kMiddleClick, kDrop };
const char* const kRouteNames[] = {"Ctrl+V", "Shift+Insert", "context menu", "middle click",
                                   "drag and drop"};

void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, key, modifiers);
  driver::Pump();
}

void PasteFromContextMenu(int gadget) {
  QWidget* target = PartAtCentre(gadget);
  QPoint at = target->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* paste = nullptr;
  for (QAction* action : menu->actions())
    if (action->text().startsWith("&Paste")) paste = action;
  ASSERT_NE(paste, nullptr);
  if (paste->isEnabled())
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
  else
    QTest::keyClick(menu, Qt::Key_Escape);
  driver::Pump();
  // A window system gives the main window back its activation when a pop-up menu closes; the
  // offscreen platform leaves no window active.
  QApplication::setActiveWindow(Widget(0)->window());
  driver::Pump();
}

// A drag from another program: entered, moved over the control's centre, dropped there.
void DropOnto(int gadget, const Clip& clip) {
  QWidget* target = PartAtCentre(gadget);
  if (!target->acceptDrops()) return;
  std::unique_ptr<QMimeData> mime(MimeOf(clip));
  QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return;
  QDragMoveEvent move(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  if (!move.isAccepted()) return;
  QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  driver::Pump();
}

void Insert(int gadget, const Clip& clip, Route route) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setMimeData(MimeOf(clip));
  if (clipboard->supportsSelection()) clipboard->setMimeData(MimeOf(clip), QClipboard::Selection);
  driver::Focus(gadget);
  switch (route) {
    case kCtrlV:
      PressOnFocus(Qt::Key_V, Qt::ControlModifier);
      break;
    case kShiftInsert:
      PressOnFocus(Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case kContextMenu:
      PasteFromContextMenu(gadget);
      break;
    case kMiddleClick: {
      QWidget* target = PartAtCentre(gadget);
      QTest::mouseClick(target, Qt::MiddleButton, Qt::NoModifier, target->rect().center());
      driver::Pump();
      break;
    }
    case kDrop:
      DropOnto(gadget, clip);
      break;
  }
}

struct TextControl {
  const char* name;
  int page, row, part;
  bool numeric, multiLine;
};

// What a control holds after the insertion: the clipboard's text (a rich edit reads the text of
// rich text that comes alone), nothing where a numeric field would refuse the text typed, and
// nothing from Ctrl+V there at all, as Ctrl with a letter is refused like the letter.
std::string Expected(const TextControl& control, const Clip& clip, Route route) {
  if (route == kMiddleClick && !QApplication::clipboard()->supportsSelection()) return "";
  std::string text = clip.text;
  if (text.empty() && control.multiLine && !clip.html.empty()) text = "4.25";
  if (!control.numeric) return text;
  return route != kCtrlV && text == "12.5" ? text : "";
}

class EntryTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_clear_shown_messages();
  }
  void TearDown() override {
    ui::ui_script_message_answers({});
    QApplication::clipboard()->clear();
  }
};

TEST_F(EntryTest, PasteAndDropTakeWhatTypingWouldTakeAndNeverCrash) {
  const TextControl controls[] = {
      {"one-line field", 0, 3, 2, false, false},
      {"editable combo", 0, 14, 2, false, false},
      {"rich edit", 0, 6, 2, false, true},
      {"numeric field", 1, 8, 4, true, false},
  };
  OpenNewRecord(kIncident);
  for (const TextControl& control : controls) {
    int gadget = Incident(control.page, control.row, control.part);
    Click(shell::MiddleTabs.gadgets[8 - control.page]);
    ASSERT_TRUE(driver::Visible(gadget)) << control.name;
    int type = ui::ui_gadget_type_code(gadget);
    ASSERT_EQ(type, control.multiLine   ? ui::kTypeRichEdit
                    : control.row == 14 ? ui::kTypeComboBox
                                        : ui::kTypeEditField);
    if (control.numeric) {
      ASSERT_EQ(ui::ui_gadget_color(gadget, ui::kColourBack), shell::NumericFieldColour);
    }
    for (const Clip& clip : kClips) {
      for (Route route : {kCtrlV, kShiftInsert, kContextMenu, kMiddleClick, kDrop}) {
        SCOPED_TRACE(std::string(control.name) + ", " + clip.name + ", " + kRouteNames[route]);
        ui::ui_set_gadget_text(gadget, "");
        shell::ModifiedFlags[kIncident] = 0;
        Insert(gadget, clip, route);
        std::string expected = Expected(control, clip, route);
        EXPECT_EQ(Text(gadget), expected);
        // Whatever went in is the person's change, however it came.
        if (!expected.empty()) {
          EXPECT_EQ(shell::ModifiedFlags[kIncident], 1);
        }
      }
    }
  }
}

// A numeric field takes a number pasted into the middle of one only where typing would; and Ctrl
// with a letter does nothing there (no cut, no copy), while an ordinary field cuts as usual.
TEST_F(EntryTest, NumericFieldsJudgePastedTextAtTheCaretAndRefuseCtrlLetters) {
  OpenNewRecord(kIncident);
  Click(shell::MiddleTabs.gadgets[7]);
  int numeric = Incident(1, 8, 4);
  struct Case {
    const char* field;
    int caret;
    const char* pasted;
    const char* result;
  } cases[] = {
      {"12", 2, ".5", "12.5"},
      {"12.3", 4, "4", "12.34"},
      {"12.34", 5, "5", "12.34"},
      {"12.34", 3, "5", "12.534"},
      {"5", 0, "-", "-5"},
      {"5", 1, "-2", "5"},
      {"1.5", 3, ".2", "1.5"},
      {"", 0, "1,234", ""},
      {"", 0, "$12", ""},
      {"", 0, "12\n", ""},
      {"", 0, "\xd9\xa1\xd9\xa2", ""},  // Arabic-Indic digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " + " + c.pasted);
    ui::ui_set_gadget_text(numeric, c.field);
    QApplication::clipboard()->setText(QString::fromStdString(c.pasted));
    driver::Focus(numeric);
    ui::ui_set_edit_selection(numeric, c.caret, c.caret);
    PressOnFocus(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Text(numeric), c.result);
  }
  // A selection is replaced by what is pasted, as by a typed key.
  ui::ui_set_gadget_text(numeric, "99.75");
  QApplication::clipboard()->setText("-3");
  driver::Focus(numeric);
  ui::ui_set_edit_selection(numeric, 0, -1);
  PressOnFocus(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Text(numeric), "-3");

  QApplication::clipboard()->setText("kept");
  for (Qt::Key key : {Qt::Key_X, Qt::Key_C, Qt::Key_A, Qt::Key_Z}) {
    driver::Focus(numeric);
    ui::ui_set_edit_selection(numeric, 0, -1);
    PressOnFocus(key, Qt::ControlModifier);
    EXPECT_EQ(Text(numeric), "-3");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "kept");
  }
  int ordinary = Incident(0, 3, 2);
  Click(shell::MiddleTabs.gadgets[8]);
  ui::ui_set_gadget_text(ordinary, "cut me");
  driver::Focus(ordinary);
  ui::ui_set_edit_selection(ordinary, 0, -1);
  PressOnFocus(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Text(ordinary), "");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "cut me");
}

// ---- Dates
// ---------------------------------------------------------------------------------------

// Whether the picker shows its day before its month (a day-first system date format); a month
// shown as text before the day (the weekday-and-month displays) is no field of the format.
bool DayFirst(int picker) {
  QString format = static_cast<QDateEdit*>(Widget(picker))->displayFormat();
  int day = -1, month = -1;
  bool quoted = false;
  for (int i = 0; i < format.size(); ++i) {
    if (format[i] == '\'') quoted = !quoted;
    if (!quoted && format[i] == 'd' && day < 0) day = i;
    if (!quoted && format[i] == 'M' && month < 0) month = i;
  }
  return month >= 0 && day < month;
}

// The places a person may click: the frame, then the text from its first to its last character.
std::vector<int> ClickPlaces(int picker) {
  QLineEdit* line = Widget(picker)->findChild<QLineEdit*>();
  QRect r = line->geometry();
  return {1,
          r.left() + 2,
          r.left() + r.width() / 4,
          r.center().x(),
          r.left() + 3 * r.width() / 4,
          r.right() - 2};
}

TEST_F(EntryTest, AWholeDateTypedAfterOneClickAnywhereInEveryKindOfPicker) {
  for (int kind : {kIncident, kBeforeAfter, kConcurrent, kPotential}) {
    int picker = OpenNewRecord(kind);
    bool dayFirst = DayFirst(picker);
    const std::vector<std::string> typings =
        dayFirst ? std::vector<std::string>{"05/03/2010", "5/3/2010", "05032010"}
                 : std::vector<std::string>{"03/05/2010", "3/5/2010", "03052010"};
    for (int x : ClickPlaces(picker)) {
      for (const std::string& typed : typings) {
        SCOPED_TRACE("tool " + std::to_string(kind) + ", x " + std::to_string(x) + ", " + typed);
        driver::Focus(Elsewhere(kind));
        ui::ui_set_date_picker_date(picker, 2009, 11, 2);
        shell::ModifiedFlags[kind] = 0;
        driver::ClickAt(picker, x, Widget(picker)->height() / 2);
        ASSERT_EQ(ui::ui_focused_gadget(), picker);
        EXPECT_EQ(DateOf(picker), QDate(2009, 11, 2));  // a click alone changes nothing
        EXPECT_EQ(shell::ModifiedFlags[kind], 0);
        for (char c : typed)
          driver::PressKeyOnFocus(c == '/' ? Qt::Key_Slash : Qt::Key_0 + c - '0');
        EXPECT_EQ(DateOf(picker), QDate(2010, 3, 5));
        EXPECT_EQ(ui::ui_focused_gadget(), picker);
        EXPECT_EQ(shell::ModifiedFlags[kind], 1);
      }
    }
    // What it shows afterwards is the date in the picker's own display.
    if (kind == kIncident) {
      EXPECT_EQ(Text(picker), "03/05/2010");
    }
    if (kind == kConcurrent || kind == kPotential) {
      EXPECT_EQ(Text(picker).rfind("Friday, March ", 0), 0u) << Text(picker);
    }
  }
}

// A digit that cannot lead to a date types nothing; a day and a year typed on their own after a
// click on them change just that part; Backspace takes back a digit.
TEST_F(EntryTest, TypingIntoADatePickerRefusesImpossibleDigitsAndEditsTheClickedPart) {
  int picker = OpenNewRecord(kIncident);
  auto typeKeys = [](const std::string& keys) {
    for (char c : keys)
      driver::PressKeyOnFocus(c == '/'   ? Qt::Key_Slash
                              : c == '<' ? Qt::Key_Backspace
                                         : Qt::Key_0 + c - '0');
  };
  // Each part takes effect as it is typed to its end; a part left half typed is dropped.
  struct Case {
    int part;
    const char* keys;
    QDate result;
  } cases[] = {
      {QDateTimeEdit::MonthSection, "13/02/2012", QDate(2012, 1, 2)},  // no month 13
      {QDateTimeEdit::MonthSection, "02/30/2012", QDate(2012, 2, 3)},  // no 30 February
      {QDateTimeEdit::MonthSection, "02/29/2011", QDate(2009, 2, 2)},  // nor a 29th in 2011
      {QDateTimeEdit::MonthSection, "02/29/2012", QDate(2012, 2, 29)},
      {QDateTimeEdit::MonthSection, "1/5/1599", QDate(2009, 1, 5)},  // nothing before 1601
      {QDateTimeEdit::MonthSection, "12/31/20<<2018", QDate(2018, 12, 31)},
      {QDateTimeEdit::DaySection, "15", QDate(2009, 11, 15)},
      {QDateTimeEdit::DaySection, "7", QDate(2009, 11, 7)},
      {QDateTimeEdit::YearSection, "2011", QDate(2011, 11, 2)},
      {QDateTimeEdit::DaySection, "12/24/2030", QDate(2030, 12, 24)},
      {QDateTimeEdit::YearSection, "07042031", QDate(2031, 7, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    driver::Focus(Elsewhere(kIncident));
    ui::ui_set_date_picker_date(picker, 2009, 11, 2);
    driver::ClickOnDatePart(picker, c.part);
    typeKeys(c.keys);
    driver::Focus(Elsewhere(kIncident));
    EXPECT_EQ(DateOf(picker), c.result);
    EXPECT_EQ(Text(picker), c.result.toString("MM/dd/yyyy").toStdString());
  }
}

// Up and Down step the date at every press, whichever part was clicked, also where every change
// rewrites the weekday and month shown.
TEST_F(EntryTest, EveryArrowPressStepsEveryKindOfPicker) {
  for (int kind : {kIncident, kBeforeAfter, kConcurrent, kPotential}) {
    int picker = OpenNewRecord(kind);
    for (int clicked : {0, int(QDateTimeEdit::DaySection)}) {
      SCOPED_TRACE("tool " + std::to_string(kind) + (clicked ? ", on the day" : ", at the start"));
      driver::Focus(Elsewhere(kind));
      ui::ui_set_date_picker_date(picker, 2009, 5, 12);
      if (clicked)
        driver::ClickOnDatePart(picker, clicked);
      else
        driver::ClickAt(picker, ClickPlaces(picker)[1], Widget(picker)->height() / 2);
      std::vector<QDate> seen{DateOf(picker)};
      for (int press = 0; press < 3; ++press) {
        driver::PressKeyOnFocus(Qt::Key_Up);
        EXPECT_GT(DateOf(picker), seen.back()) << "press " << press + 1;
        seen.push_back(DateOf(picker));
      }
      if (clicked) {
        EXPECT_EQ(seen.back(), QDate(2009, 5, 15));
      }
      for (int press = 0; press < 3; ++press) driver::PressKeyOnFocus(Qt::Key_Down);
      EXPECT_EQ(DateOf(picker), QDate(2009, 5, 12));
      if (kind == kConcurrent || kind == kPotential) {
        EXPECT_EQ(Text(picker).rfind("Tuesday, May ", 0), 0u) << Text(picker);
      }
    }
  }
}

// A date is the person's change like any other: changing only a date of each tool (a stored
// incident among them) makes the close box ask about every one; the dates the program writes
// (today's date of a new record, the copy into Step 3) do not.
TEST_F(EntryTest, TheCloseBoxAsksAboutAChangedDateInEveryTool) {
  OpenNewRecord(kIncident);
  Click(shell::StepBarButtons[kIncident][shell::StepButtonSaveCurrent]);
  ASSERT_EQ(Text(Incident(0, 0, 0)), "1");
  for (int kind : {kIncident, kBeforeAfter, kConcurrent, kPotential}) {
    int picker = kind == kIncident ? Incident(0, 4, 2) : OpenNewRecord(kind);
    if (kind == kIncident) Click(shell::MiddleTabs.gadgets[8]);
    EXPECT_EQ(shell::ModifiedFlags[kind], 0) << kind;
    driver::PickFromCalendar(picker, 2010, 3, 5);
    EXPECT_EQ(shell::ModifiedFlags[kind], 1) << kind;
  }
  ui::ui_script_message_answers(std::vector<int>(4, ui::kAnswerNo));
  EXPECT_TRUE(driver::ClickCloseBox());
  std::vector<std::string> titles;
  for (const ui::ShownMessage& shown : ui::ui_shown_messages()) titles.push_back(shown.title);
  EXPECT_EQ(titles,
            (std::vector<std::string>{"Incident modified", "Before & After Analysis modified",
                                      "Concurrent Groups Analysis modified",
                                      "Potential Intervention Analysis modified"}));
}

// ---- Saving ------------------------------------------------------------------------------------

// Every column of a stored row, exactly as the data file holds it.
std::string StoredRow(const std::string& table, const std::string& uid) {
  return forms::Value("select * from " + table + " where uid=" + uid);
}

// Another program holds the data file's write lock through a "SAVE AS NEW" (the save waits out
// the busy time-out, then fails). The form then belongs to no row, so the "SAVE CURRENT" that
// follows stores it as a new row and the original stays as it was, byte for byte.
TEST_F(EntryTest, ASaveAsNewThatFailsCannotLeadSaveCurrentOverTheOriginal) {
  struct Tool {
    int kind;
    const char* table;
    int holder, number, field;
  };
  auto analysis = [](int kind, const char* table) {
    OpenNewRecord(kind);
    return Tool{kind, table, AnalysisCell(kind, 0, 0, 0, 0), AnalysisCell(kind, 8, 1, 1, 2),
                AnalysisCell(kind, 8, 2, 1, 2)};
  };
  OpenNewRecord(kIncident);
  const Tool tools[] = {
      {kIncident, "Incidents", Incident(0, 0, 0), Incident(0, 2, 2), Incident(0, 3, 2)},
      analysis(kBeforeAfter, "BAAnalyses"),
      analysis(kConcurrent, "CGAnalyses"),
      analysis(kPotential, "PIAnalyses"),
  };
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.table);
    OpenNewRecord(tool.kind);
    Click(tool.kind == kIncident ? shell::MiddleTabs.gadgets[8] : shell::StepTabs.gadgets[8]);
    driver::Type(tool.field, "original");
    Click(shell::StepBarButtons[tool.kind][shell::StepButtonSaveCurrent]);
    ASSERT_EQ(Text(tool.holder), "1");
    std::string original = StoredRow(tool.table, "1");
    ASSERT_NE(original, "");

    driver::Focus(tool.field);
    ui::ui_set_edit_selection(tool.field, 0, -1);
    driver::Type(tool.field, "copy");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open("Tarnwick data.dat", &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers({ui::kAnswerOk});
    Click(shell::StepBarButtons[tool.kind][shell::StepButtonSaveAsNew]);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
    EXPECT_NE(ui::ui_shown_messages()[0].text.find(
                  "was not saved because another program is using the data file"),
              std::string::npos);
    EXPECT_EQ(Text(tool.holder), "");
    EXPECT_EQ(Text(tool.number), "");
    EXPECT_EQ(Text(tool.field), "copy");

    Click(shell::StepBarButtons[tool.kind][shell::StepButtonSaveCurrent]);
    EXPECT_EQ(Text(tool.holder), "2");
    EXPECT_EQ(StoredRow(tool.table, "1"), original);
    EXPECT_NE(StoredRow(tool.table, "2").find("copy"), std::string::npos);
  }
}

// ---- Opening a record over a changed one -------------------------------------------------------

// Cancel at the new record's question, then No when the load or the worked example asks again:
// the chosen record opens, whole, over the changed one.
TEST_F(EntryTest, CancelThenNoOpensTheChosenRecordAfterAll) {
  OpenNewRecord(kIncident);
  driver::Type(Incident(0, 3, 2), "stored");
  Click(shell::StepBarButtons[kIncident][shell::StepButtonSaveCurrent]);
  OpenNewRecord(kPotential);
  struct Case {
    int kind;
    bool example;
    int holder, field;
    const char* opened;  // the holder's text once the record is open
  };
  const Case cases[] = {
      {kIncident, false, Incident(0, 0, 0), Incident(0, 3, 2), "1"},
      {kPotential, true, AnalysisCell(kPotential, 0, 0, 0, 0), AnalysisCell(kPotential, 8, 2, 1, 2),
       "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    OpenNewRecord(c.kind);
    Click(c.kind == kIncident ? shell::MiddleTabs.gadgets[8] : shell::StepTabs.gadgets[8]);
    driver::Type(c.field, "changed");
    ASSERT_EQ(shell::ModifiedFlags[c.kind], 1);
    Click(c.kind == kIncident ? shell::MiddleTabs.gadgets[9] : shell::StepTabs.gadgets[9]);
    Click(shell::HomeTiles[c.kind][c.example ? shell::TileExample : shell::TilePast]);
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers({ui::kAnswerCancel, ui::kAnswerNo});
    driver::ClickListRow(c.example ? shell::ExampleList[c.kind] : shell::SavedRecordList[c.kind],
                         0);
    ASSERT_EQ(ui::ui_shown_messages().size(), 2u);
    EXPECT_EQ(ui::ui_shown_messages()[1].text, ui::ui_shown_messages()[0].text);
    EXPECT_EQ(Text(c.holder), c.opened);
    EXPECT_NE(Text(c.field), "changed");
    EXPECT_EQ(shell::ModifiedFlags[c.kind], 0);
  }
}

}  // namespace
