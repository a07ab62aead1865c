// What a screen reader is given beyond the names of the controls: the values of the drop-down lists
// that can be typed into and of the group selector, the arrows beside it, the descriptions of the
// picture buttons and the titles of the messages.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>

#include "analysis/analysis_cells.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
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

class ScreenReaderTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override { ASSERT_TRUE(session.started); }
};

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
  for (QObject* child : Widget(updown)->children())
    if (child->isWidgetType() && Face(child) && Face(child)->role() == QAccessible::Button)
      arrows.push_back(Said(child, QAccessible::Name));
  EXPECT_EQ(arrows,
            (std::vector<std::string>{"Previous occupational group", "Next occupational group"}));

  Click(shared::MainTabs.gadgets[shared::SectionIncident]);
  Click(shared::HomeTiles[shared::RecordKindIncident][shared::TileNew]);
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
  Click(shared::HomeTiles[shared::RecordKindIncident][shared::TileNew]);
  for (int button = shared::StepButtonNext; button <= shared::StepButtonDelete; ++button) {
    int gadget = shared::StepBarButtons[shared::RecordKindIncident][button];
    if (!ui::ui_gadget_visible(gadget)) continue;
    EXPECT_FALSE(Said(Widget(gadget), QAccessible::Name).empty()) << gadget;
    EXPECT_EQ(Said(Widget(gadget), QAccessible::Description), "")
        << Said(Widget(gadget), QAccessible::Name);
    EXPECT_EQ(Face(Widget(gadget))->role(), QAccessible::Button);
  }
}

// The message that tells which dates the ordering moved has a title a screen reader names it by.
TEST_F(ScreenReaderTest, TheMessageOfMovedDatesHasATitle) {
  Click(shared::HomeSectionTiles[3]);
  Click(shared::AnalysisOptionTiles[1]);
  Click(shared::HomeTiles[shared::RecordKindBeforeAfter][shared::TileNew]);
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
