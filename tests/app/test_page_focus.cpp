// Where the focus rests once a page has changed, by a key or a click: on the new page's first
// control, so that a screen reader is told of the page and the next Tab goes on from there.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

#include "app/guide_pages.h"
#include "records/record_format.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using shared::Tool;

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  driver::PressKeyOnFocus(key, modifiers.toInt());
}

bool TabTo(int gadget, bool backwards = false) {
  for (int presses = 0; presses < 400 && ui::ui_focused_gadget() != gadget; ++presses)
    Key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
  return ui::ui_focused_gadget() == gadget;
}

// Reaches the control by Tab and presses the key on it, as a keyboard user does.
void Press(int gadget, int key, bool backwards = false) {
  ASSERT_TRUE(TabTo(gadget, backwards)) << "Tab never reaches gadget " << gadget;
  Key(key);
}

// What a screen reader is told has the focus: the control, shown, by its name.
std::string Focused() {
  int gadget = ui::ui_focused_gadget();
  if (gadget <= 0 || !ui::ui_gadget_visible(gadget)) return "nothing shown";
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
  return iface ? iface->text(QAccessible::Name).toStdString() : "no interface";
}
std::string NameOf(int gadget) {
  QAccessibleInterface* iface =
      QAccessible::queryAccessibleInterface(static_cast<QWidget*>(ui::ui_gadget_handle(gadget)));
  return iface ? iface->text(QAccessible::Name).toStdString() : "no interface";
}

bool Inside(int gadget, int container) {
  for (int g = gadget; g > 0; g = ui::ui_gadget_parent(g))
    if (g == container) return true;
  return false;
}

// The "Learn more" link of the incident's start page, which the guide's Return button goes back
// from.
int IncidentGuideLink() {
  for (const shared::GuideLink& link : shared::GuideLinks)
    if (link.returnSection == shared::SectionIncident) return link.gadget;
  return 0;
}

struct Route {
  const char* what;
  std::function<void()> go;
  std::function<int()> first;  // the control that should then have the focus
};

TEST(PageFocus, EveryPageChangeByKeyOrClickEndsOnTheNewPagesFirstControl) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  auto home = [] { return shared::HomeSectionTiles[3]; };  // the top tile
  auto aboutMenu = [] { return shared::AboutMenuTiles[1]; };
  auto incidentStart = [] { return shared::ToolStates[shared::RecordKindIncident].homeTiles[1]; };
  const Route routes[] = {
      {"ABOUT tile, Return", [] { Press(shared::HomeSectionTiles[1], Qt::Key_Return); }, aboutMenu},
      {"HOME tab, Return", [] { Press(shared::MainTabs.gadgets[4], Qt::Key_Return, true); }, home},
      {"ABOUT tile again, Space", [] { Press(shared::HomeSectionTiles[1], Qt::Key_Space); },
       aboutMenu},
      {"HOME tab, click", [] { Click(shared::MainTabs.gadgets[4]); }, home},
      {"ABOUT tile, click", [] { Click(shared::HomeSectionTiles[1]); }, aboutMenu},
      {"INCIDENT CALCULATOR tab, Return",
       [] { Press(shared::MainTabs.gadgets[2], Qt::Key_Return, true); }, incidentStart},
      {"the guide's Return button, back to the incident's start page",
       [] {
         Press(IncidentGuideLink(), Qt::Key_Return);
         ASSERT_EQ(shared::PageCode, shared::PageId::Understanding().Code());
         Press(shared::UnderstandingReturnButton, Qt::Key_Space);
       },
       incidentStart},
      {"DO ANALYSIS tab, click", [] { Click(shared::MainTabs.gadgets[1]); },
       [] { return shared::AnalysisOptionTiles[1]; }},
      {"the about menu's tab, click",
       [] {
         Click(shared::MainTabs.gadgets[shared::SectionAbout]);
         Click(shared::MiddleTabs.gadgets[shared::AboutMenuTab]);
       },
       aboutMenu},
  };
  for (const Route& route : routes) {
    route.go();
    int first = route.first();
    EXPECT_EQ(Focused(), NameOf(first)) << route.what << ", on page " << shared::PageCode;
    EXPECT_EQ(ui::ui_focused_gadget(), first) << route.what;
  }
}

// A step page whose rows hold no field opens on its first help icon, as a step with fields opens
// on its first field: the bottom bar's buttons come after the page, by Tab and by the program.
TEST(PageFocus, StepEightOpensOnItsFirstControlByNextStepAndByItsTab) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  for (Tool tool : shared::AllTools) {
    SCOPED_TRACE(shared::KindOf(tool));
    const shared::ToolFrame& frame = shared::FrameOf(tool);
    if (tool == Tool::Incident) {
      Click(shared::HomeSectionTiles[2]);
    } else {
      Click(shared::MainTabs.gadgets[shared::SectionOwnAnalysis]);
      Click(shared::AnalysisOptionTiles[frame.optionTile]);
    }
    int page = frame.stepPages[shared::PageOfStep(tool, 8)];
    Click(shared::StepTabGadget(tool, 7));
    Press(shared::ToolStates[shared::KindOf(tool)].stepBarButtons[shared::StepButtonNext],
          Qt::Key_Return, true);
    ASSERT_EQ(shared::PageCode, driver::ToolStepPage(tool, 8).Code());
    int byNext = ui::ui_focused_gadget();
    EXPECT_TRUE(Inside(byNext, page)) << "by Next step: " << Focused();
    EXPECT_TRUE(NameOf(byNext).starts_with("Help: ")) << NameOf(byNext);
    Click(shared::StepTabGadget(tool, 7));
    Click(shared::StepTabGadget(tool, 8));
    EXPECT_EQ(ui::ui_focused_gadget(), byNext) << "by the step tab: " << Focused();
    // It is the page's first control: Shift+Tab leaves the page.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(Inside(ui::ui_focused_gadget(), page)) << Focused();
  }
}

// A click on the tab of the page already shown opens nothing new, and the focus goes to the
// page's first control as it does when the page opens: on a step, on its start page, and on
// Step 1, past its record number.
TEST(PageFocus, AClickOnTheTabOfThePageShownEndsOnItsFirstControl) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  for (Tool tool : shared::AllTools) {
    SCOPED_TRACE(shared::KindOf(tool));
    driver::OpenNewRecord(shared::KindOf(tool));
    for (int step : {2, shared::StartPageStep, shared::FirstStep}) {
      SCOPED_TRACE(step);
      int tab = shared::StepTabGadget(tool, step);
      Click(tab);
      int first = ui::ui_focused_gadget();
      ASSERT_TRUE(step == shared::StartPageStep ||
                  Inside(first, shared::FrameOf(tool).stepPages[shared::PageOfStep(tool, step)]))
          << Focused();
      Key(Qt::Key_Tab);
      Key(Qt::Key_Tab);
      ASSERT_NE(ui::ui_focused_gadget(), first);
      Click(tab);
      EXPECT_EQ(ui::ui_focused_gadget(), first) << Focused();
      // The tab itself, taken by the keyboard, leads there too.
      Press(tab, Qt::Key_Return, true);
      EXPECT_EQ(ui::ui_focused_gadget(), first) << Focused();
    }
  }
}

// A new record opens on the first field a person fills, past its record number: a name typed
// straight away is the person's, not a record number to look up.
TEST(PageFocus, ANewRecordOpensPastItsRecordNumber) {
  for (Tool tool : shared::AllTools) {
    int kind = shared::KindOf(tool);
    SCOPED_TRACE(kind);
    driver::ProgramSession session;
    ASSERT_TRUE(session.started);
    if (tool == Tool::Incident) {
      Click(shared::HomeSectionTiles[2]);
    } else {
      Click(shared::HomeSectionTiles[3]);
      Click(shared::AnalysisOptionTiles[shared::FrameOf(tool).optionTile]);
    }
    Press(shared::ToolStates[kind].homeTiles[shared::TileNew], Qt::Key_Return);
    ASSERT_EQ(shared::PageCode, driver::ToolStepPage(tool, 1).Code());
    int typedInto = ui::ui_focused_gadget();
    QTest::keyClicks(QApplication::focusWidget(), "Guard rails");
    Key(Qt::Key_Tab);
    EXPECT_EQ(NameOf(typedInto),
              tool == Tool::Incident ? "Alternate incident reference number" : "Intervention name");
    EXPECT_EQ(driver::Text(typedInto), "Guard rails");
    const records::RecordTool& record = records::RecordToolOf(kind);
    EXPECT_EQ(driver::Text(records::CellGadget(record, record.numberField)), record.newText);
  }
}

// After a delete the tool's start page opens where the analyses have always opened it: on the list
// of saved records when that list is open, on the first tile when it is not.
TEST(PageFocus, DeletingARecordReturnsToTheStartPageOnItsFirstControl) {
  for (Tool tool : {Tool::Incident, Tool::BeforeAfter}) {
    SCOPED_TRACE(shared::KindOf(tool));
    driver::ProgramSession session;
    ASSERT_TRUE(session.started);
    int kind = shared::KindOf(tool);
    const int* bar = shared::ToolStates[kind].stepBarButtons;
    if (tool == Tool::Incident) {
      Click(shared::HomeSectionTiles[2]);
    } else {
      Click(shared::HomeSectionTiles[3]);
      Click(shared::AnalysisOptionTiles[shared::FrameOf(tool).optionTile]);
    }
    // A new record deleted before it was ever saved.
    Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
    ui::ui_script_message_answers({ui::kAnswerYes});
    Press(bar[shared::StepButtonDelete], Qt::Key_Return, true);
    ASSERT_EQ(shared::PageCode, driver::ToolStartPage(tool).Code());
    EXPECT_EQ(ui::ui_focused_gadget(), shared::ToolStates[kind].homeTiles[shared::TileNew])
        << Focused();
    // A saved record opened from the list of saved records, then deleted.
    Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
    Click(bar[shared::StepButtonSaveAsNew]);
    Click(shared::StepTabGadget(tool, shared::StartPageStep));
    Click(shared::ToolStates[kind].homeTiles[shared::TilePast]);
    driver::ClickListRow(shared::ToolStates[kind].savedRecordList, 0);
    ASSERT_EQ(shared::PageCode, driver::ToolStepPage(tool, 1).Code());
    ui::ui_script_message_answers({ui::kAnswerYes});
    Press(bar[shared::StepButtonDelete], Qt::Key_Space, true);
    ASSERT_EQ(shared::PageCode, driver::ToolStartPage(tool).Code());
    EXPECT_EQ(ui::ui_focused_gadget(), shared::ToolStates[kind].savedRecordList) << Focused();
  }
}

}  // namespace
