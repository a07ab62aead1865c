// What a screen reader is given beyond the names of the controls: the help F1 opens, the values of
// the drop-down lists that can be typed into and of the group selector, the arrows beside it, the
// descriptions of the picture buttons and the titles of the messages.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <string>

#include "analysis/analysis_cells.h"
#include "app/hover.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/page_ids.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using shared::Tool;

QWidget* Widget(int gadget) {
  return static_cast<QWidget*>(ui::ui_gadget_handle(gadget));
}
QWidget* MainWindow() {
  return static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
}
QAccessibleInterface* Face(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}
std::string Said(QObject* object, QAccessible::Text which) {
  QAccessibleInterface* iface = Face(object);
  return iface ? iface->text(which).toStdString() : "no interface";
}
// A control's own text, as a screen reader reads a field's value.
std::string TextOf(QObject* object) {
  QAccessibleInterface* iface = Face(object);
  QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
  return text ? text->text(0, text->characterCount()).toStdString() : "no text";
}

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = MainWindow();
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  driver::Pump();
}

// The shown help icon a screen reader knows by this name.
int IconNamed(const std::string& name) {
  for (int i = 0; i < shared::HelpTextCount; ++i) {
    int icon = std::stoi(shared::HelpTextTable[i].icon);
    if (ui::ui_gadget_visible(icon) && Said(Widget(icon), QAccessible::Name) == name) return icon;
  }
  return 0;
}

class ScreenReaderTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override { ASSERT_TRUE(session.started); }
};

// F1 and Shift+F1 on a field of any kind: the help shows in the pop-up, named for its subject, and
// the field that keeps the focus is described by the help's words, as a help icon is; Escape closes
// it with the keyboard still in the field, which is described as before.
TEST_F(ScreenReaderTest, TheHelpOfF1IsHeardAsTheFieldsDescriptionAndClosingItLeavesTheField) {
  using namespace incident;
  Click(shared::HomeSectionTiles[2]);
  Click(shared::ToolStates[shared::RecordKindIncident].homeTiles[shared::TileNew]);
  struct Case {
    const char* what;
    int step;
    IncidentCell cell;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"one-line field", 2, kFirstAidTime.hours, Qt::NoModifier},
      {"drop-down list typed into", 1, kDepartment, Qt::ShiftModifier},
      {"date picker", 1, kIncidentDate, Qt::NoModifier},
      {"multi-line field", 1, kIncidentDescription, Qt::ShiftModifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click(shared::StepTabGadget(Tool::Incident, c.step));
    driver::Focus(Gadget(c.cell));
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(ui::ui_focused_gadget(), Gadget(c.cell));
    const std::string before = Said(field, QAccessible::Description);
    Key(Qt::Key_F1, c.modifiers);
    ASSERT_EQ(app::HelpPopupShown, 1);
    std::string popup = Said(Widget(shared::HelpPopupText), QAccessible::Name);
    EXPECT_TRUE(popup.starts_with("Help: ")) << popup;
    int icon = IconNamed(popup);
    ASSERT_NE(icon, 0) << popup;
    // The window keeps the field as its focus (the offscreen platform makes every window it
    // shows the active one, the pop-up too, which a desktop does not).
    EXPECT_EQ(MainWindow()->focusWidget(), field);
    EXPECT_EQ(Said(field, QAccessible::Description), Said(Widget(icon), QAccessible::Description));
    EXPECT_FALSE(Said(field, QAccessible::Description).empty());

    Key(Qt::Key_Escape);
    EXPECT_EQ(app::HelpPopupShown, 0);
    EXPECT_EQ(QApplication::activeWindow(), MainWindow());
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(Said(field, QAccessible::Description), before);
  }
}

// The occupational-group selector reads its value as the whole number it shows, its two arrows by
// what they do, and the drop-down lists that can be typed into read the text they hold as their
// value.
TEST_F(ScreenReaderTest, TheGroupSelectorAndTheListsTypedIntoGiveTheirValues) {
  driver::OpenAnalysisExample(shared::RecordKindBeforeAfter);
  Click(shared::StepTabGadget(Tool::BeforeAfter, 2));
  using namespace analysis::cells;
  int number = analysis::GadgetOf(Tool::BeforeAfter, kGroupNumber);
  int updown = 0;
  for (int n = number + 1; n < number + 10 && !updown; ++n)
    if (ui::ui_gadget_type_code(n) == ui::kTypeUpDown) updown = n;
  ASSERT_NE(updown, 0);
  EXPECT_EQ(TextOf(Widget(updown)), "1");
  driver::ClickUpDownArrow(number, true);
  EXPECT_EQ(TextOf(Widget(updown)), "2");
  std::vector<std::string> arrows;
  QAccessibleInterface* selector = Face(Widget(updown));
  for (int i = 0; i < selector->childCount(); ++i)
    arrows.push_back(selector->child(i)->text(QAccessible::Name).toStdString());
  EXPECT_EQ(arrows,
            (std::vector<std::string>{"Previous occupational group", "Next occupational group"}));

  Click(shared::MainTabs.gadgets[shared::SectionIncident]);
  Click(shared::ToolStates[shared::RecordKindIncident].homeTiles[shared::TileNew]);
  for (incident::IncidentCell cell : {incident::kDepartment, incident::kOccupation}) {
    int combo = incident::Gadget(cell);
    driver::Type(combo, "Assembly");
    EXPECT_EQ(TextOf(Widget(combo)), "Assembly") << Said(Widget(combo), QAccessible::Name);
    EXPECT_EQ(Face(Widget(combo))->role(), QAccessible::ComboBox);
  }
}

// A picture button's tooltip shows the caption its picture bears, which its name says already.
TEST_F(ScreenReaderTest, PictureButtonsAreNotDescribedByTheirCaptionAgain) {
  Click(shared::HomeSectionTiles[2]);
  Click(shared::ToolStates[shared::RecordKindIncident].homeTiles[shared::TileNew]);
  for (int button = shared::StepButtonNext; button <= shared::StepButtonDelete; ++button) {
    int gadget = shared::ToolStates[shared::RecordKindIncident].stepBarButtons[button];
    if (!ui::ui_gadget_visible(gadget)) continue;
    EXPECT_FALSE(Said(Widget(gadget), QAccessible::Name).empty()) << gadget;
    EXPECT_EQ(Said(Widget(gadget), QAccessible::Description), "")
        << Said(Widget(gadget), QAccessible::Name);
    EXPECT_EQ(Face(Widget(gadget))->role(), QAccessible::Button);
  }
}

// A person who speaks to the program says what a button shows: the Step 3 retrieve button is
// named by the words its picture bears, and a screen reader finds it where the picture is drawn
// (which it shows the person, and where a pointer or a magnifier goes), no wider.
TEST_F(ScreenReaderTest, TheRetrieveButtonIsNamedAndPlacedAsItShows) {
  for (Tool tool : {Tool::BeforeAfter, Tool::ConcurrentGroups, Tool::PotentialIntervention}) {
    SCOPED_TRACE(shared::KindOf(tool));
    driver::OpenNewRecord(shared::KindOf(tool));
    Click(shared::StepTabGadget(tool, 3));
    int button = analysis::GadgetOf(tool, analysis::cells::kRetrieveButton);
    QWidget* widget = Widget(button);
    std::string name =
        QString::fromStdString(Said(widget, QAccessible::Name)).toLower().toStdString();
    EXPECT_NE(name.find("retrieve incidents from the database"), std::string::npos) << name;
    // The picture as drawn: what differs from the row's colour, in the row as it shows.
    QWidget* row = widget->parentWidget();
    QImage look = row->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ui::Colour back = ui::ui_gadget_color(ui::ui_gadget_parent(button), ui::kColourBack);
    QRgb backPixel = qRgb(back.rgb & 0xFF, (back.rgb >> 8) & 0xFF, (back.rgb >> 16) & 0xFF);
    QRect drawn;
    for (int y = 0; y < look.height(); ++y)
      for (int x = 0; x < look.width(); ++x)
        if (widget->geometry().contains(x, y) && look.pixel(x, y) != backPixel)
          drawn |= QRect(x, y, 1, 1);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(Face(widget)->rect(), QRect(row->mapToGlobal(drawn.topLeft()), drawn.size()));
  }
}

// The message that tells which dates the ordering moved has a title a screen reader names it by.
TEST_F(ScreenReaderTest, TheMessageOfMovedDatesHasATitle) {
  Click(shared::HomeSectionTiles[3]);
  Click(shared::AnalysisOptionTiles[1]);
  Click(shared::ToolStates[shared::RecordKindBeforeAfter].homeTiles[shared::TileNew]);
  Click(shared::StepTabGadget(Tool::BeforeAfter, 2));
  using namespace analysis::cells;
  int start = analysis::GadgetOf(Tool::BeforeAfter, kPeriodStart[kFirstColumn]);
  ui::ui_script_message_answers({ui::kAnswerOk});
  ui::ui_clear_shown_messages();
  int year = 0, month = 0, day = 0;
  ui::ui_date_picker_date(analysis::GadgetOf(Tool::BeforeAfter, kPeriodEnd[kFirstColumn]), &year,
                          &month, &day);
  driver::PickFromCalendar(start, year + 1, month, day);
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(ui::ui_shown_messages()[0].title, "Dates Moved");
}

}  // namespace
