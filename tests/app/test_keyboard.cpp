// The whole program with the keyboard alone, from the home page: Tab and Shift+Tab to reach a
// control, Return and Space to use it, typing into the field that has the focus.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "analysis/analysis_cells.h"
#include "app/guide_pages.h"
#include "app/hover.h"
#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "shared/start_pages.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using shared::RecordKindIncident;

QWidget* KeyTarget() {
  if (QWidget* focused = QApplication::focusWidget()) return focused;
  return static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
}

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(KeyTarget(), static_cast<Qt::Key>(key), modifiers);
  driver::Pump();
}

void TypeText(const std::string& text) {
  for (char c : text) {
    QTest::keyClicks(KeyTarget(), QString(QChar(c)));
    driver::Pump();
  }
}

// Presses Tab (or Shift+Tab) until the gadget has the focus, as a person looks for a control.
bool TabTo(int gadget, bool backwards = false) {
  for (int presses = 0; presses < 800; ++presses) {
    if (ui::ui_focused_gadget() == gadget) return true;
    Key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
  }
  return ui::ui_focused_gadget() == gadget;
}

// Reaches the control with Tab and uses it with the key given.
void Use(int gadget, int key, bool backwards = false) {
  ASSERT_TRUE(TabTo(gadget, backwards)) << "Tab never reaches gadget " << gadget;
  Key(key);
}

void TypeInto(int field, const std::string& text) {
  ASSERT_TRUE(TabTo(field)) << "Tab never reaches field " << field;
  TypeText(text);
  Key(Qt::Key_Return);  // Return moves on as Tab does
}

// The occupational-group selector of Step 2: its arrows step from group 1 to group 2.
void ShowsTheNextGroupByItsArrowKeys(int kind) {
  using namespace analysis::cells;
  int number = analysis::GadgetOf(kind, kGroupNumber);
  int display = analysis::GadgetOf(kind, kGroupNumberShown);
  int name = analysis::GadgetOf(kind, kGroupName);
  int updown = 0;
  for (int n = number + 1; n < number + 10 && !updown; ++n)
    if (ui::ui_gadget_type_code(n) == ui::kTypeUpDown) updown = n;
  std::string first = driver::Text(name);
  ASSERT_TRUE(TabTo(updown));
  Key(Qt::Key_Right);
  EXPECT_EQ(driver::Text(display), "2");
  EXPECT_NE(driver::Text(name), first);
  // The selector keeps the focus while it steps, and is heard by its number.
  EXPECT_EQ(ui::ui_focused_gadget(), updown);
  Key(Qt::Key_Right);
  EXPECT_EQ(driver::Text(display), "3");
  Key(Qt::Key_Left);
  EXPECT_EQ(driver::Text(display), "2");
}

class KeyboardTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override { ASSERT_TRUE(session.started); }
};

TEST_F(KeyboardTest, AnIncidentIsTypedSavedAndOpenedAgainWithoutTheMouse) {
  const int kind = RecordKindIncident;
  Use(shared::HomeSectionTiles[2], Qt::Key_Return);
  ASSERT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
  Use(shared::ToolStates[kind].homeTiles[shared::TileNew], Qt::Key_Space);
  ASSERT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 1).Code());

  using incident::Gadget;
  using incident::kFirstAidTime, incident::kAlternateReference, incident::kEmployeeNumber,
      incident::kRecordNumber;
  TypeInto(Gadget(kAlternateReference), "KB-7");
  TypeInto(Gadget(kEmployeeNumber), "E-42");
  Use(shared::ToolStates[kind].stepBarButtons[shared::StepButtonNext], Qt::Key_Return, true);
  ASSERT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 2).Code());
  TypeInto(Gadget(kFirstAidTime.hours), "2");
  TypeInto(Gadget(kFirstAidTime.rate), "20");
  EXPECT_EQ(driver::Text(Gadget(kFirstAidTime.cost)), "40.00");
  // The field's help opens with F1 beside its question, and Escape closes it.
  ASSERT_TRUE(TabTo(Gadget(kFirstAidTime.rate), true));
  Key(Qt::Key_F1);
  EXPECT_EQ(app::HelpPopupShown, 1);
  EXPECT_TRUE(driver::Visible(shared::HelpPopupPanel));
  Key(Qt::Key_Escape);
  EXPECT_EQ(app::HelpPopupShown, 0);
  EXPECT_FALSE(driver::Visible(shared::HelpPopupPanel));
  // The offscreen platform activates every window it shows, the pop-up too, which a desktop
  // does not: the main window is made active again as it stays on a desktop.
  QWidget* main = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
  QApplication::setActiveWindow(main);
  driver::Pump();
  if (ui::ui_focused_gadget() != Gadget(kFirstAidTime.rate))
    driver::Focus(Gadget(kFirstAidTime.rate));
  Use(shared::ToolStates[kind].stepBarButtons[shared::StepButtonSaveCurrent], Qt::Key_Return, true);
  ASSERT_EQ(forms::Value("select count(*) from Incidents"), "1");
  EXPECT_EQ(forms::Value("select field_0x3x2 || '|' || field_0x7x2 || '|' || field_1x2x2 || '|' "
                         "|| field_1x2x3 from Incidents"),
            "KB-7|E-42|2|20");
  // A second incident from the first: another rate, saved as new.
  TypeInto(Gadget(kFirstAidTime.rate), "30");
  Use(shared::ToolStates[kind].stepBarButtons[shared::StepButtonSaveAsNew], Qt::Key_Space, true);
  ASSERT_EQ(forms::Value("select count(*) from Incidents"), "2");

  // Back to the start page by its tab, a new record, then a saved one from the list: the arrow
  // keys move through the list without opening anything, Return opens the row.
  Use(shared::MiddleTabs.gadgets[9], Qt::Key_Return, true);
  ASSERT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
  Use(shared::ToolStates[kind].homeTiles[shared::TileNew], Qt::Key_Return);
  EXPECT_EQ(driver::Text(Gadget(kAlternateReference)), "");
  Use(shared::MiddleTabs.gadgets[9], Qt::Key_Space, true);
  Use(shared::ToolStates[kind].homeTiles[shared::TilePast], Qt::Key_Return);
  int list = shared::ToolStates[kind].savedRecordList;
  ASSERT_EQ(ui::ui_focused_gadget(), list);
  ASSERT_EQ(ui::ui_item_count(list), 2);
  Key(Qt::Key_Down);
  Key(Qt::Key_Up);
  Key(Qt::Key_Down);
  EXPECT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
  int row = ui::ui_gadget_state(list);
  ASSERT_EQ(row, 1);
  std::string number = ui::ui_item_text(list, row, 0);
  Key(Qt::Key_Return);
  EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 1).Code());
  EXPECT_EQ(driver::Text(Gadget(kRecordNumber)), number);
  EXPECT_EQ(driver::Text(Gadget(kAlternateReference)), "KB-7");
  std::string cost = number == forms::Value("select min(UID) from Incidents") ? "40.00" : "60.00";
  EXPECT_EQ(driver::Text(Gadget(kFirstAidTime.cost)), cost);
}

QScrollBar* ScrollBarOf(int viewer) {
  auto* area =
      qobject_cast<QAbstractScrollArea*>(static_cast<QWidget*>(ui::ui_gadget_handle(viewer)));
  return area ? area->verticalScrollBar() : nullptr;
}

// Tab into the viewer and read it page by page to its end, then back to its top.
void ReadToTheEnd(int viewer, const std::string& which) {
  SCOPED_TRACE(which);
  ASSERT_TRUE(TabTo(viewer)) << "Tab never reaches the viewer";
  QScrollBar* bar = ScrollBarOf(viewer);
  ASSERT_NE(bar, nullptr);
  for (int page = 0; page < 200 && bar->value() < bar->maximum(); ++page) Key(Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), bar->maximum());
  Key(Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  Key(Qt::Key_Down);
  EXPECT_GT(bar->value(), 0) << "the arrow keys scroll";
  Key(Qt::Key_End);
  EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(KeyboardTest, EveryGuideTextIsReadToItsEndAndTheWorkplaceNamedWithoutTheMouse) {
  Use(shared::HomeSectionTiles[1], Qt::Key_Return);
  Use(shared::AboutMenuTiles[1], Qt::Key_Return, true);
  ASSERT_EQ(shared::PageCode, shared::PageId::Understanding().Code());
  // The contents read as one list: Down moves on topic by topic into the next document.
  for (int section = 0; section <= 6; ++section) {
    ASSERT_EQ(app::CurrentGuideSection, section);
    ReadToTheEnd(app::UnderstandingViewer, "Understanding " + std::to_string(section));
    if (section == 6) break;
    ASSERT_TRUE(TabTo(shared::UnderstandingTopicLists[std::max(1, section)], true));
    for (int press = 0; press < 10 && app::CurrentGuideSection == section; ++press)
      Key(Qt::Key_Down);
  }
  Use(shared::MiddleTabs.gadgets[2], Qt::Key_Return, true);
  ASSERT_EQ(shared::PageCode, shared::PageId::Examples().Code());
  ReadToTheEnd(app::ExamplesViewer, "examples");
  Use(shared::MiddleTabs.gadgets[1], Qt::Key_Return, true);
  ASSERT_EQ(shared::PageCode, shared::PageId::Glossary().Code());
  ReadToTheEnd(app::GlossaryViewer, "glossary");

  // The workplace name in the header is typed and kept.
  ASSERT_TRUE(TabTo(shared::CompanyNameField));
  EXPECT_EQ(driver::Text(shared::CompanyNameField), "");
  TypeText("Harbour Works");
  Key(Qt::Key_Tab);
  EXPECT_EQ(driver::Text(shared::CompanyNameField), "Harbour Works");
  EXPECT_EQ(forms::Value("select companyname from StaticInfo"), "Harbour Works");
}

TEST_F(KeyboardTest, EachWorkedExampleIsSteppedThroughAndItsReportPrintedWithoutTheMouse) {
  std::string pdf = session.folder + "/report.pdf";
  ui::print_use_pdf(pdf, 150);
  Use(shared::HomeSectionTiles[3], Qt::Key_Return);
  ASSERT_EQ(shared::PageCode, shared::PageId::OwnAnalysisOptions().Code());
  for (int option = 1; option <= 3; ++option) {
    SCOPED_TRACE(option);
    int kind = option + 1;  // before and after, concurrent groups, potential intervention
    Use(shared::MiddleTabs.gadgets[4], Qt::Key_Return, true);
    ASSERT_EQ(shared::PageCode, shared::PageId::OwnAnalysisOptions().Code());
    Use(shared::AnalysisOptionTiles[option], Qt::Key_Space);
    shared::Tool tool = shared::ToolOfKind(kind);
    ASSERT_EQ(shared::PageCode, driver::ToolStartPage(tool).Code());
    Use(shared::ToolStates[kind].homeTiles[shared::TileExample], Qt::Key_Return);
    ASSERT_EQ(ui::ui_focused_gadget(), shared::ToolStates[kind].exampleList);
    Key(Qt::Key_Space);
    ASSERT_EQ(shared::PageCode, driver::ToolStepPage(tool, 1).Code());
    EXPECT_EQ(driver::Text(analysis::GadgetOf(tool, analysis::cells::kAnalysisNumber)),
              "EXAMPLE ANALYSIS");
    for (int step = 2; step <= 8; ++step) {
      Use(shared::ToolStates[kind].stepBarButtons[shared::StepButtonNext], Qt::Key_Return, true);
      ASSERT_EQ(shared::PageCode, driver::ToolStepPage(tool, step).Code());
      if (step == 2) ShowsTheNextGroupByItsArrowKeys(kind);
    }
    EXPECT_TRUE(driver::Visible(shared::ToolStates[kind].finishButtons[3]));
  }
  std::filesystem::remove(pdf);
  Use(shared::ToolStates[4].finishButtons[3], Qt::Key_Space, true);
  std::ifstream file(pdf, std::ios::binary);
  std::string head(4, '\0');
  file.read(head.data(), 4);
  EXPECT_EQ(head, "%PDF");
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

}  // namespace

namespace {

// A page opened by a click leaves the workplace name as it was: the header's field is no place for
// the focus to land on its way to the page, where it would lose its placeholder and take the
// person's next keys.
TEST(PageFocus, AClickThatOpensAPageLeavesTheWorkplaceNameAlone) {
  const int pages[][2] = {{0, 2}, {0, 3}, {1, 0}, {2, 0}, {3, 0}};
  for (const auto& page : pages) {
    driver::ProgramSession session;
    const std::string placeholder = driver::Text(shared::CompanyNameField);
    driver::Click(shared::HomeSectionTiles[page[0] == 0 ? page[1] : 3]);
    if (page[0] >= 1) driver::Click(shared::AnalysisOptionTiles[page[0]]);
    EXPECT_NE(ui::ui_focused_gadget(), shared::CompanyNameField) << page[0] << "." << page[1];
    EXPECT_EQ(driver::Text(shared::CompanyNameField), placeholder) << page[0] << "." << page[1];
    int start = -1, end = -1;
    ui::ui_edit_selection(shared::CompanyNameField, &start, &end);
    EXPECT_EQ(start, end) << "the workplace name shows no selection";
  }
  // The worked example opened from its tool's start page and stepped into, in an active window
  // as a person's is.
  driver::ProgramSession session;
  QWidget* window = QApplication::topLevelWidgets().value(0);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->isWindow() && top->width() > window->width()) window = top;
  window->activateWindow();
  QApplication::setActiveWindow(window);
  driver::Pump();
  const std::string placeholder = driver::Text(shared::CompanyNameField);
  driver::Click(shared::HomeSectionTiles[3]);
  driver::Click(shared::AnalysisOptionTiles[1]);
  driver::Click(shared::ToolStates[shared::RecordKindBeforeAfter].homeTiles[shared::TileExample]);
  driver::ClickListRow(shared::ToolStates[shared::RecordKindBeforeAfter].exampleList, 0);
  driver::Click(shared::StepTabs.gadgets[7]);
  EXPECT_EQ(driver::Text(shared::CompanyNameField), placeholder);
  // Entered and left without a name, the field asks for it again.
  driver::Click(shared::CompanyNameField);
  EXPECT_EQ(driver::Text(shared::CompanyNameField), "");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_NE(ui::ui_focused_gadget(), shared::CompanyNameField);
  EXPECT_EQ(driver::Text(shared::CompanyNameField), placeholder);
}

// Opening a tool, the program passes the focus from the header along the tabs to the page's first
// control. A screen reader hears it land there, not on the workplace name or each tab it goes by;
// in a window too small for the page, the view still follows it along the tab rows and back to the
// workplace name as Tab steps would, and moves on from there only as far as the control it landed
// on needs.
TEST(PageFocus, OpeningAToolTheFocusGoesByTheTabsToItsFirstControl) {
  struct FocusLog : QObject {
    std::vector<int> entered;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::FocusIn && watched->isWidgetType())
        entered.push_back(ui::ui_focused_gadget());
      return false;
    }
  };
  auto isTab = [](int gadget) {
    for (int i = 1; i <= 9; ++i)
      if (gadget == shared::StepTabs.gadgets[i] || gadget == shared::MiddleTabs.gadgets[i] ||
          (i <= 4 && gadget == shared::MainTabs.gadgets[i]))
        return true;
    return false;
  };
  for (int tool = 1; tool <= 3; ++tool) {
    driver::ProgramSession session;
    ui::ui_resize_window_client(shared::MainWindow, 450, 300);
    driver::Pump();
    driver::Click(shared::HomeSectionTiles[3]);
    FocusLog log;
    qApp->installEventFilter(&log);
    driver::Click(shared::AnalysisOptionTiles[tool]);
    qApp->removeEventFilter(&log);
    int landed = ui::ui_focused_gadget();
    ASSERT_FALSE(log.entered.empty()) << tool;
    EXPECT_EQ(log.entered.back(), landed) << tool;
    for (int gadget : log.entered) {
      EXPECT_FALSE(isTab(gadget)) << tool << ": tab " << gadget;
      EXPECT_NE(gadget, shared::CompanyNameField) << tool;
    }
    auto* view = static_cast<QAbstractScrollArea*>(ui::ui_gadget_handle(shared::MainScrollArea));
    auto shows = [view](int gadget) {
      auto* w = static_cast<QWidget*>(ui::ui_gadget_handle(gadget));
      QRect box(w->mapTo(view->viewport(), QPoint(0, 0)), w->size());
      return view->viewport()->rect().contains(box);
    };
    EXPECT_TRUE(shows(landed)) << tool;
    int scrolled = view->horizontalScrollBar()->value();
    driver::PressKeyOnFocus(Qt::Key_Backtab);
    ASSERT_EQ(ui::ui_focused_gadget(), shared::CompanyNameField) << tool;
    driver::PressKeyOnFocus(Qt::Key_Tab);
    ASSERT_EQ(ui::ui_focused_gadget(), landed) << tool;
    EXPECT_EQ(view->horizontalScrollBar()->value(), scrolled) << tool;
  }
}

}  // namespace
