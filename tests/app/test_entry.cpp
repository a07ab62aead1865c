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

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;

constexpr int kIncident = shared::RecordKindIncident;
constexpr int kBeforeAfter = shared::RecordKindBeforeAfter;
constexpr int kConcurrent = shared::RecordKindConcurrentGroups;
constexpr int kPotential = shared::RecordKindPotentialIntervention;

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

int Incident(incident::IncidentCell cell) {
  return incident::Gadget(cell);
}

int AnalysisCell(int kind, int page, int row, int column, int part) {
  switch (kind) {
    case kBeforeAfter:
      return shared::ToolStates[shared::RecordKindBeforeAfter].gadgets[page][row][column][part];
    case kConcurrent:
      return shared::ToolStates[shared::RecordKindConcurrentGroups]
          .gadgets[page][row][column][part];
    default:
      return shared::ToolStates[shared::RecordKindPotentialIntervention]
          .gadgets[page][row][column][part];
  }
}

int AnalysisCell(int kind, analysis::CellName cell) {
  return AnalysisCell(kind, cell.page, cell.row, cell.column, cell.part);
}

// A new record of the tool, on the step that holds its first date picker (the incident's Step 1,
// an analysis's Step 2). Returns that picker.
int OpenNewRecord(int kind) {
  driver::OpenNewRecord(kind);
  if (kind == kIncident) return Incident(incident::kIncidentDate);
  Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonNext]);
  return AnalysisCell(kind, kPeriodStart[kFirstColumn]);
}

// A control of the same page to leave the picker for.
int Elsewhere(int kind) {
  return kind == kIncident ? Incident(incident::kAlternateReference)
                           : AnalysisCell(kind, kGroupName);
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
  incident::IncidentCell cell;
  bool numeric, multiLine;
};

// What a control holds after the insertion, whichever way it came: the clipboard's plain text (the
// text of rich text that comes alone), and nothing where a numeric field would refuse that text
// typed.
std::string Expected(const TextControl& control, const Clip& clip, Route route) {
  if (route == kMiddleClick && !QApplication::clipboard()->supportsSelection()) return "";
  std::string text = clip.text;
  if (text.empty() && !clip.html.empty()) text = "4.25";
  if (!control.numeric) return text;
  return text == "12.5" || text == "4.25" ? text : "";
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
      {"one-line field", incident::kAlternateReference, false, false},
      {"editable combo", incident::kDepartment, false, false},
      {"rich edit", incident::kIncidentDescription, false, true},
      {"numeric field", incident::kFirstAidSupplies, true, false},
  };
  OpenNewRecord(kIncident);
  for (const TextControl& control : controls) {
    int gadget = Incident(control.cell);
    Click(shared::StepTabGadget(shared::Tool::Incident,
                                shared::StepOfPage(shared::Tool::Incident, control.cell.page)));
    ASSERT_TRUE(driver::Visible(gadget)) << control.name;
    int type = ui::ui_gadget_type_code(gadget);
    ASSERT_EQ(type, control.multiLine                       ? ui::kTypeRichEdit
                    : control.cell == incident::kDepartment ? ui::kTypeComboBox
                                                            : ui::kTypeEditField);
    if (control.numeric) {
      ASSERT_EQ(ui::ui_gadget_color(gadget, ui::kColourBack), shared::NumericFieldColour);
    }
    for (const Clip& clip : kClips) {
      for (Route route : {kCtrlV, kShiftInsert, kContextMenu, kMiddleClick, kDrop}) {
        SCOPED_TRACE(std::string(control.name) + ", " + clip.name + ", " + kRouteNames[route]);
        ui::ui_set_gadget_text(gadget, "");
        shared::ModifiedFlags[kIncident] = 0;
        Insert(gadget, clip, route);
        std::string expected = Expected(control, clip, route);
        EXPECT_EQ(Text(gadget), expected);
        // Whatever went in is the person's change, however it came.
        if (!expected.empty()) {
          EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
        }
      }
    }
  }
}

// A numeric field takes a number pasted into the middle of one only where typing would; an
// ordinary field cuts as usual.
TEST_F(EntryTest, NumericFieldsJudgePastedTextAtTheCaret) {
  OpenNewRecord(kIncident);
  Click(shared::MiddleTabs.gadgets[7]);
  int numeric = Incident(incident::kFirstAidSupplies);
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
      {"", 0, "12\n3", "12"},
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

  int ordinary = Incident(incident::kAlternateReference);
  Click(shared::MiddleTabs.gadgets[8]);
  ui::ui_set_gadget_text(ordinary, "cut me");
  driver::Focus(ordinary);
  ui::ui_set_edit_selection(ordinary, 0, -1);
  PressOnFocus(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Text(ordinary), "");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "cut me");
}

// The field's own context menu lends the focus to the menu and gets it back: that is no entry into
// the field, so the text typed so far stays, the paste goes in at the caret and typing goes on
// after it, in the multi-line fields of every tool and in a one-line field alike.
TEST_F(EntryTest, PastingFromAFieldsOwnMenuKeepsWhatItHolds) {
  struct Field {
    int kind, gadget;
  };
  std::vector<Field> fields;
  for (int kind : {kIncident, kBeforeAfter, kConcurrent, kPotential}) {
    OpenNewRecord(kind);
    if (kind == kIncident) {
      Click(shared::MiddleTabs.gadgets[8]);
      fields.push_back(
          {kind, Incident(incident::kIncidentDescription)});  // the incident description
      fields.push_back({kind, Incident(incident::kAlternateReference)});
    } else {
      Click(shared::StepTabs.gadgets[8]);
      fields.push_back({kind, AnalysisCell(kind, kInterventionSummary)});  // the brief summary
    }
    for (const Field& field : fields) {
      if (field.kind != kind) continue;
      SCOPED_TRACE("tool " + std::to_string(kind) + ", type " +
                   std::to_string(ui::ui_gadget_type_code(field.gadget)));
      ui::ui_set_gadget_text(field.gadget, "");
      driver::Type(field.gadget, "A sentence");
      QApplication::clipboard()->setText(" and more");
      PasteFromContextMenu(field.gadget);
      EXPECT_EQ(ui::ui_focused_gadget(), field.gadget);
      EXPECT_EQ(Text(field.gadget), "A sentence and more");
      driver::PressKeyOnFocus(Qt::Key_Period);
      EXPECT_EQ(Text(field.gadget), "A sentence and more.");
    }
  }
}

// A one-line field keeps the first line of what is pasted or dropped into it, whichever way it
// comes, so that no line break (nor another character the stored formats part their values by)
// reaches a stored text: a group name with a carriage return would end its group early in the
// stored group table and read back as a phantom group carrying the group's figures.
TEST_F(EntryTest, AOneLineFieldKeepsTheFirstLineOfWhatIsPasted) {
  const Clip breaks[] = {{"CR LF", "Fitters\r\nShop", "", false},
                         {"CR", "Fitters\rShop", "", false},
                         {"LF", "Fitters\nShop", "", false},
                         {"escape and tab", "Fit\x1bters\tShop", "", false}};
  auto expected = [](const Clip& clip) {
    return clip.text[3] == '\x1b' ? std::string("Fitters Shop") : std::string("Fitters");
  };
  // Every kind of one-line field: text, editable combo, the workplace name, an analysis's own.
  OpenNewRecord(kIncident);
  const int incidentFields[] = {Incident(incident::kAlternateReference),
                                Incident(incident::kDepartment), shared::CompanyNameField};
  for (int field : incidentFields) {
    for (const Clip& clip : breaks) {
      for (Route route : {kCtrlV, kShiftInsert, kContextMenu, kMiddleClick, kDrop}) {
        if (route == kMiddleClick && !QApplication::clipboard()->supportsSelection()) continue;
        SCOPED_TRACE(std::string(clip.name) + ", " + kRouteNames[route]);
        ui::ui_set_gadget_text(field, "");
        Insert(field, clip, route);
        EXPECT_EQ(Text(field), expected(clip));
      }
    }
  }
  // A number's first line is a number the numeric field takes.
  Click(shared::MiddleTabs.gadgets[7]);
  ui::ui_set_gadget_text(Incident(incident::kFirstAidSupplies), "");
  Insert(Incident(incident::kFirstAidSupplies), Clip{"number", "12.5\r\n7", "", false}, kCtrlV);
  EXPECT_EQ(Text(Incident(incident::kFirstAidSupplies)), "12.5");

  // Saved and opened again, an incident keeps the one line.
  Click(shared::MiddleTabs.gadgets[8]);
  Insert(Incident(incident::kAlternateReference), breaks[0], kCtrlV);
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
  OpenNewRecord(kIncident);
  EXPECT_EQ(Text(Incident(incident::kAlternateReference)), "");
  Click(shared::MiddleTabs.gadgets[9]);
  Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
  driver::ClickListRow(shared::ToolStates[kIncident].savedRecordList, 0);
  EXPECT_EQ(Text(Incident(incident::kUidHolder)), "1");
  EXPECT_EQ(Text(Incident(incident::kAlternateReference)), "Fitters");

  // An analysis's occupational group named by a paste, filled, saved and opened again keeps its
  // figures and no second group appears.
  for (int kind : {kBeforeAfter, kConcurrent, kPotential}) {
    for (const Clip& clip : {breaks[0], breaks[1]}) {
      SCOPED_TRACE("tool " + std::to_string(kind) + ", " + clip.name);
      OpenNewRecord(kind);
      auto cell = [kind](int row, int column) { return AnalysisCell(kind, 7, row, column, 2); };
      Click(shared::StepTabs.gadgets[8]);
      Insert(AnalysisCell(kind, kInterventionName), clip, kCtrlV);  // the intervention name
      Click(shared::StepTabs.gadgets[7]);
      Insert(cell(4, 2), clip, kCtrlV);
      EXPECT_EQ(Text(cell(4, 2)), "Fitters");
      driver::Type(cell(5, 1), "10");
      driver::Type(cell(6, 1), "1000");
      driver::Type(cell(7, 1), "20");
      if (kind != kPotential) {
        driver::Type(cell(6, 2), "1200");
        driver::Type(cell(7, 2), "21");
      }
      driver::PressKeyOnFocus(Qt::Key_Tab);
      const std::string hours[] = {Text(cell(18, 1)), Text(cell(18, 2))};
      const std::string cost[] = {Text(cell(16, 1)), Text(cell(16, 2))};
      EXPECT_EQ(hours[0], "1,000");
      EXPECT_EQ(cost[0], "20,000.00");
      Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonSaveCurrent]);
      std::string number = Text(AnalysisCell(kind, kRecordHolder));
      OpenNewRecord(kind);
      Click(shared::StepTabs.gadgets[9]);
      Click(shared::ToolStates[kind].homeTiles[shared::TilePast]);
      int list = shared::ToolStates[kind].savedRecordList;
      int row = 0;
      while (row < ui::ui_item_count(list) - 1 &&
             std::to_string(ui::ui_item_user_value(list, row)) != number)
        ++row;
      driver::ClickListRow(list, row);
      ASSERT_EQ(Text(AnalysisCell(kind, kRecordHolder)), number);
      Click(shared::StepTabs.gadgets[7]);
      EXPECT_EQ(Text(cell(4, 2)), "Fitters");
      EXPECT_EQ(Text(AnalysisCell(kind, kInterventionName)), "Fitters");
      EXPECT_EQ(Text(cell(18, 1)), hours[0]);
      EXPECT_EQ(Text(cell(18, 2)), hours[1]);
      EXPECT_EQ(Text(cell(16, 1)), cost[0]);
      EXPECT_EQ(Text(cell(16, 2)), cost[1]);
      for (int group = 2; group <= 10; ++group) {
        EXPECT_EQ(forms::GroupTableOf(kind)[group][0][0], "") << group;
        EXPECT_EQ(forms::GroupTableOf(kind)[group][0][1], "") << group;
      }
    }
  }
}

// A middle click pastes as Shift+Insert does: over the "0" a step opens with, over the whole text
// of a field it enters, and at the point clicked in a field being edited. (Only a screen with a
// selection clipboard has a middle-button paste.)
TEST_F(EntryTest, AMiddleClickPastesANumberWhereShiftInsertWould) {
  if (!QApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "no selection clipboard";
  OpenNewRecord(kIncident);
  Click(shared::MiddleTabs.gadgets[7]);
  int opening = ui::ui_focused_gadget(), other = Incident(incident::kFirstAidSupplies);
  ASSERT_NE(opening, other);
  auto middleClick = [](int field, int x) {
    QApplication::clipboard()->setText("123.45", QClipboard::Selection);
    QWidget* target = Widget(field);
    QTest::mouseClick(target, Qt::MiddleButton, Qt::NoModifier,
                      QPoint(x < 0 ? target->width() + x : x, target->height() / 2));
    driver::Pump();
  };
  ASSERT_EQ(Text(opening), "0");
  middleClick(opening, 4);
  EXPECT_EQ(Text(opening), "123.45");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  ui::ui_set_gadget_text(other, "0");
  driver::Focus(opening);
  middleClick(other, 4);
  EXPECT_EQ(Text(other), "123.45");
  EXPECT_EQ(ui::ui_focused_gadget(), other);
  ui::ui_set_gadget_text(other, "5.5");
  middleClick(other, -3);
  EXPECT_EQ(Text(other), "5.5");  // a second point is refused here as it is typed
  ui::ui_set_gadget_text(other, "");
  middleClick(other, 4);
  EXPECT_EQ(Text(other), "123.45");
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

// One order in every picker of every tool: month, day, year, as every picker shows its date.
TEST_F(EntryTest, AWholeDateTypedAfterOneClickAnywhereInEveryKindOfPicker) {
  for (int kind : {kIncident, kBeforeAfter, kConcurrent, kPotential}) {
    int picker = OpenNewRecord(kind);
    EXPECT_FALSE(DayFirst(picker)) << kind;
    const std::vector<std::string> typings{"03/05/2010", "3/5/2010", "03052010"};
    for (int x : ClickPlaces(picker)) {
      for (const std::string& typed : typings) {
        SCOPED_TRACE("tool " + std::to_string(kind) + ", x " + std::to_string(x) + ", " + typed);
        driver::Focus(Elsewhere(kind));
        ui::ui_set_date_picker_date(picker, 2009, 11, 2);
        shared::ModifiedFlags[kind] = 0;
        driver::ClickAt(picker, x, Widget(picker)->height() / 2);
        ASSERT_EQ(ui::ui_focused_gadget(), picker);
        EXPECT_EQ(DateOf(picker), QDate(2009, 11, 2));  // a click alone changes nothing
        EXPECT_EQ(shared::ModifiedFlags[kind], 0);
        for (char c : typed)
          driver::PressKeyOnFocus(c == '/' ? Qt::Key_Slash : Qt::Key_0 + c - '0');
        EXPECT_EQ(DateOf(picker), QDate(2010, 3, 5));
        EXPECT_EQ(ui::ui_focused_gadget(), picker);
        EXPECT_EQ(shared::ModifiedFlags[kind], 1);
      }
    }
    // What it shows afterwards is the date in the picker's own display.
    if (kind == kIncident || kind == kBeforeAfter) {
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

// A new record of the tools whose pickers it gives a display mask writes each picker's mask again,
// and so puts the caret of a picker clicked inside its first part back at that part's start, also
// where the date and the mask are the ones it shows already.
TEST_F(EntryTest, ANewRecordPutsAPickersCaretBackAtTheStartOfItsPart) {
  for (int kind : {kIncident, kConcurrent, kPotential}) {
    SCOPED_TRACE("tool " + std::to_string(kind));
    int picker = OpenNewRecord(kind);
    auto* edit = static_cast<QDateEdit*>(Widget(picker));
    QLineEdit* line = edit->findChild<QLineEdit*>();
    QDateTimeEdit::Section first = edit->sectionAt(0);
    edit->setSelectedSection(first);
    int start = line->selectionStart();
    driver::Focus(Elsewhere(kind));
    driver::ClickOnDatePart(picker, first);
    ASSERT_EQ(line->cursorPosition(), start + 1);
    driver::Focus(Elsewhere(kind));
    std::string shown = Text(picker);
    records::StartNewRecord(kind);
    EXPECT_EQ(Text(picker), shown);
    EXPECT_EQ(line->cursorPosition(), start);
    EXPECT_EQ(edit->currentSection(), first);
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

// Up on a month's last day steps to the next month's first in every kind of picker, and Down
// steps back.
TEST_F(EntryTest, UpOnAMonthsLastDayStepsToTheNextDay) {
  for (int kind : {kIncident, kBeforeAfter, kConcurrent, kPotential}) {
    int picker = OpenNewRecord(kind);
    const QDate lastDays[] = {QDate(2006, 12, 31), QDate(2008, 6, 30), QDate(2008, 2, 29)};
    for (QDate last : lastDays) {
      SCOPED_TRACE("tool " + std::to_string(kind) + ", " + last.toString().toStdString());
      driver::Focus(Elsewhere(kind));
      ui::ui_set_date_picker_date(picker, last.year(), last.month(), last.day());
      driver::ClickOnDatePart(picker, QDateTimeEdit::DaySection);
      driver::PressKeyOnFocus(Qt::Key_Up);
      EXPECT_EQ(DateOf(picker), last.addDays(1));
      driver::PressKeyOnFocus(Qt::Key_Down);
      EXPECT_EQ(DateOf(picker), last);
    }
  }
}

// A date is put in order with the others only once it is finished. While it is typed it passes
// through dates nobody meant, and those move nothing; a finished date that lies out of order
// moves the later dates, and a message names each date moved.
TEST_F(EntryTest, DatesAreOrderedOnlyOnceAWholeDateIsTypedAndEveryMoveIsTold) {
  auto typeKeys = [](const std::string& keys) {
    for (char c : keys) driver::PressKeyOnFocus(c == '/' ? Qt::Key_Slash : Qt::Key_0 + c - '0');
  };
  auto set = [](int picker, QDate date) {
    ui::ui_set_date_picker_date(picker, date.year(), date.month(), date.day());
  };
  ui::ui_script_message_answers(std::vector<int>(4, ui::kAnswerOk));
  OpenNewRecord(kBeforeAfter);
  auto ba = [](int page, int row, int column) {
    return AnalysisCell(kBeforeAfter, page, row, column, 2);
  };
  const QDate dates[] = {QDate(2009, 1, 5), QDate(2010, 6, 11), QDate(2010, 6, 12),
                         QDate(2010, 12, 31)};
  const int pickers[] = {ba(7, 2, 1), ba(7, 3, 1), ba(7, 2, 2), ba(7, 3, 2)};
  auto reset = [&] {
    driver::Focus(Elsewhere(kBeforeAfter));
    for (int i = 0; i < 4; ++i) {
      set(pickers[i], dates[i]);
      set(pickers[i] == ba(7, 2, 1)   ? ba(6, 2, 1)
          : pickers[i] == ba(7, 3, 1) ? ba(6, 3, 1)
          : pickers[i] == ba(7, 2, 2) ? ba(6, 2, 2)
                                      : ba(6, 3, 2),
          dates[i]);
    }
    ui::ui_clear_shown_messages();
  };
  // The before period's end retyped into the previous year passes the 15th of June 2010.
  reset();
  driver::ClickOnDatePart(ba(7, 3, 1), QDateTimeEdit::MonthSection);
  typeKeys("06/15/2009");
  EXPECT_EQ(DateOf(ba(7, 3, 1)), QDate(2009, 6, 15));
  driver::Focus(Elsewhere(kBeforeAfter));
  for (int page : {7, 6}) {
    EXPECT_EQ(DateOf(ba(page, 2, 2)), QDate(2010, 6, 12)) << page;
    EXPECT_EQ(DateOf(ba(page, 3, 2)), QDate(2010, 12, 31)) << page;
  }
  EXPECT_EQ(DateOf(ba(6, 3, 1)), QDate(2009, 6, 15));
  EXPECT_TRUE(ui::ui_shown_messages().empty());

  // A before-period end after the after period's start moves that start (and its Step 3 copy)
  // once the whole date is typed, and says so; the after period's end stays.
  reset();
  driver::ClickOnDatePart(ba(7, 3, 1), QDateTimeEdit::MonthSection);
  typeKeys("07/01/201");
  EXPECT_EQ(DateOf(ba(7, 2, 2)), QDate(2010, 6, 12));
  EXPECT_TRUE(ui::ui_shown_messages().empty());
  typeKeys("0");
  EXPECT_EQ(DateOf(ba(7, 3, 1)), QDate(2010, 7, 1));
  for (int page : {7, 6}) {
    EXPECT_EQ(DateOf(ba(page, 2, 2)), QDate(2010, 7, 1)) << page;
    EXPECT_EQ(DateOf(ba(page, 3, 2)), QDate(2010, 12, 31)) << page;
  }
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  const std::string told = ui::ui_shown_messages()[0].text;
  EXPECT_NE(told.find("Step 2, start of the after period: July 1, 2010"), std::string::npos)
      << told;
  EXPECT_NE(told.find("Step 3, start of the after period: July 1, 2010"), std::string::npos)
      << told;
  EXPECT_EQ(told.find("end of the after period"), std::string::npos) << told;
  driver::Focus(Elsewhere(kBeforeAfter));
  EXPECT_EQ(ui::ui_shown_messages().size(), 1u);  // leaving finds nothing more to move

  // A concurrent groups start retyped a year earlier passes a date after its end on the way.
  for (int kind : {kConcurrent, kPotential}) {
    SCOPED_TRACE(kind);
    int start = OpenNewRecord(kind), end = AnalysisCell(kind, kPeriodEnd[kFirstColumn]);
    driver::Focus(Elsewhere(kind));
    set(start, QDate(2010, 1, 1));
    set(end, QDate(2010, 1, 20));
    ui::ui_clear_shown_messages();
    driver::ClickOnDatePart(start, QDateTimeEdit::DaySection);
    typeKeys("01/25/2009");
    driver::Focus(Elsewhere(kind));
    EXPECT_EQ(DateOf(start), QDate(2009, 1, 25));
    EXPECT_EQ(DateOf(end), QDate(2010, 1, 20));
    EXPECT_TRUE(ui::ui_shown_messages().empty());
  }
}

// A field that has the focus with its "0" selected as its step opens takes a click as a field
// without the focus does: typing then replaces the "0" on every step whose first control is one.
// Once entered, a click puts the caret where it falls.
TEST_F(EntryTest, AClickIntoTheFieldThatOpensAStepActsAsOnAnyOtherField) {
  int pages = 0;
  for (int kind : {kIncident, kBeforeAfter, kConcurrent, kPotential}) {
    OpenNewRecord(kind);
    for (int step = 1; step <= 8; ++step) {
      Click(kind == kIncident ? shared::StepTabGadget(shared::Tool::Incident, step)
                              : shared::StepTabGadget(shared::ToolOfKind(kind), step));
      int field = ui::ui_focused_gadget();
      if (field < 0 || ui::ui_gadget_type_code(field) != ui::kTypeEditField || Text(field) != "0")
        continue;
      SCOPED_TRACE("tool " + std::to_string(kind) + ", step " + std::to_string(step));
      ++pages;
      int middle = Widget(field)->height() / 2;
      driver::ClickAt(field, 3, middle);
      driver::PressKeyOnFocus(Qt::Key_5);
      EXPECT_EQ(Text(field), "5");
      driver::ClickAt(field, 3, middle);
      driver::PressKeyOnFocus(Qt::Key_1);
      EXPECT_EQ(Text(field), "15");
    }
  }
  EXPECT_GE(pages, 10);
}

// A date is the person's change like any other: changing only a date of each tool (a stored
// incident among them) makes the close box ask about every one; the dates the program writes
// (today's date of a new record, the copy into Step 3) do not.
TEST_F(EntryTest, TheCloseBoxAsksAboutAChangedDateInEveryTool) {
  OpenNewRecord(kIncident);
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
  ASSERT_EQ(Text(Incident(incident::kUidHolder)), "1");
  for (int kind : {kIncident, kBeforeAfter, kConcurrent, kPotential}) {
    int picker = kind == kIncident ? Incident(incident::kIncidentDate) : OpenNewRecord(kind);
    if (kind == kIncident) Click(shared::MiddleTabs.gadgets[8]);
    EXPECT_EQ(shared::ModifiedFlags[kind], 0) << kind;
    driver::PickFromCalendar(picker, 2010, 3, 5);
    EXPECT_EQ(shared::ModifiedFlags[kind], 1) << kind;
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
// the busy time-out, then fails). The form then belongs to no row and shows a new record, so the
// "SAVE CURRENT" that follows stores it as a new row and the original stays as it was, byte for
// byte.
TEST_F(EntryTest, ASaveAsNewThatFailsCannotLeadSaveCurrentOverTheOriginal) {
  struct Tool {
    int kind;
    const char* table;
    int holder, number, field;
  };
  auto analysis = [](int kind, const char* table) {
    OpenNewRecord(kind);
    return Tool{kind, table, AnalysisCell(kind, kRecordHolder), AnalysisCell(kind, kAnalysisNumber),
                AnalysisCell(kind, kInterventionName)};
  };
  OpenNewRecord(kIncident);
  const Tool tools[] = {
      {kIncident, "Incidents", Incident(incident::kUidHolder), Incident(incident::kRecordNumber),
       Incident(incident::kAlternateReference)},
      analysis(kBeforeAfter, "BAAnalyses"),
      analysis(kConcurrent, "CGAnalyses"),
      analysis(kPotential, "PIAnalyses"),
  };
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.table);
    OpenNewRecord(tool.kind);
    Click(tool.kind == kIncident ? shared::MiddleTabs.gadgets[8] : shared::StepTabs.gadgets[8]);
    driver::Type(tool.field, "original");
    Click(shared::ToolStates[tool.kind].stepBarButtons[shared::StepButtonSaveCurrent]);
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
    Click(shared::ToolStates[tool.kind].stepBarButtons[shared::StepButtonSaveAsNew]);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
    EXPECT_NE(ui::ui_shown_messages()[0].text.find(
                  "was not saved because another program is using the data file"),
              std::string::npos);
    EXPECT_EQ(Text(tool.holder), "");
    EXPECT_EQ(Text(tool.number), tool.kind == kIncident ? "NEW INCIDENT" : "NEW ANALYSIS");
    EXPECT_EQ(Text(tool.field), "copy");

    Click(shared::ToolStates[tool.kind].stepBarButtons[shared::StepButtonSaveCurrent]);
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
  driver::Type(Incident(incident::kAlternateReference), "stored");
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
  OpenNewRecord(kPotential);
  struct Case {
    int kind;
    bool example;
    int holder, field;
    const char* opened;  // the holder's text once the record is open
  };
  const Case cases[] = {
      {kIncident, false, Incident(incident::kUidHolder), Incident(incident::kAlternateReference),
       "1"},
      {kPotential, true, AnalysisCell(kPotential, kRecordHolder),
       AnalysisCell(kPotential, kInterventionName), "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    OpenNewRecord(c.kind);
    Click(c.kind == kIncident ? shared::MiddleTabs.gadgets[8] : shared::StepTabs.gadgets[8]);
    driver::Type(c.field, "changed");
    ASSERT_EQ(shared::ModifiedFlags[c.kind], 1);
    Click(c.kind == kIncident ? shared::MiddleTabs.gadgets[9] : shared::StepTabs.gadgets[9]);
    Click(shared::ToolStates[c.kind].homeTiles[c.example ? shared::TileExample : shared::TilePast]);
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers({ui::kAnswerCancel, ui::kAnswerNo});
    driver::ClickListRow(c.example ? shared::ToolStates[c.kind].exampleList
                                   : shared::ToolStates[c.kind].savedRecordList,
                         0);
    ASSERT_EQ(ui::ui_shown_messages().size(), 2u);
    EXPECT_EQ(ui::ui_shown_messages()[1].text, ui::ui_shown_messages()[0].text);
    EXPECT_EQ(Text(c.holder), c.opened);
    EXPECT_NE(Text(c.field), "changed");
    EXPECT_EQ(shared::ModifiedFlags[c.kind], 0);
  }
}

}  // namespace
