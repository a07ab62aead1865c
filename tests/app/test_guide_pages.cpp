// Reading the about section as a person does: the contents lists and the viewer they scroll, the
// case studies, the glossary, and the links from other pages into the guide and back.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "app/guide_pages.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::ClickListRow;
using driver::PressKeyOnFocus;

QWidget* Widget(int gadget) {
  return static_cast<QWidget*>(ui::ui_gadget_handle(gadget));
}

// One notch of the mouse wheel over the gadget's middle: steps > 0 away from the reader.
void Wheel(int gadget, int steps) {
  QWidget* widget = Widget(gadget);
  QPoint centre = widget->rect().center();
  QWidget* target = widget->childAt(centre) ? widget->childAt(centre) : widget;
  QPointF local = target->mapFrom(widget, centre);
  QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, steps * 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
  driver::Pump();
}

int Selected(int list) {
  return ui::ui_gadget_state(list);
}

int FirstLine(int viewer) {
  return ui::ui_editor_first_visible_line(viewer);
}

bool AtBottom(int viewer) {
  QScrollBar* bar = static_cast<QTextEdit*>(Widget(viewer))->verticalScrollBar();
  return bar->value() == bar->maximum();
}

// The line is at the top of the viewer, or as near it as the end of the document lets it come.
void ExpectLineAtTop(int viewer, int line) {
  ASSERT_GE(line, 0);
  if (AtBottom(viewer) && FirstLine(viewer) < line) return;
  EXPECT_EQ(FirstLine(viewer), line);
}

class GuidePagesTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override {
    ASSERT_TRUE(session.started);
    Click(shared::HomeSectionTiles[1]);
    ASSERT_EQ(shared::PageCode, shared::PageId::AboutMenu().Code());
  }
  void OpenUnderstanding() {
    Click(shared::AboutMenuTiles[1]);
    ASSERT_EQ(shared::PageCode, shared::PageId::Understanding().Code());
  }
  static int List(int k) { return shared::UnderstandingTopicLists[k]; }
};

TEST_F(GuidePagesTest, MenuTilesOpenTheThreePages) {
  EXPECT_EQ(driver::Text(shared::AboutMenuTiles[3]), "GLOSSARY");
  const std::string pages[] = {"", shared::PageId::Understanding().Code(),
                               shared::PageId::Examples().Code(),
                               shared::PageId::Glossary().Code()};
  for (int tile = 1; tile <= 3; ++tile) {
    Click(shared::MainTabs.gadgets[3]);
    Click(shared::MiddleTabs.gadgets[4]);
    ASSERT_EQ(shared::PageCode, shared::PageId::AboutMenu().Code());
    Click(shared::AboutMenuTiles[tile]);
    EXPECT_EQ(shared::PageCode, pages[tile]);
  }
}

TEST_F(GuidePagesTest, FirstVisitShowsHowToUseFromTheTop) {
  OpenUnderstanding();
  EXPECT_EQ(Selected(List(1)), 0);
  EXPECT_EQ(ui::ui_focused_gadget(), List(1));
  EXPECT_EQ(app::CurrentGuideSection, 0);
  EXPECT_EQ(FirstLine(app::UnderstandingViewer), 0);
  EXPECT_EQ(app::FindTopicLine(app::UnderstandingViewer, 1), 0);
  EXPECT_FALSE(driver::Visible(shared::UnderstandingReturnButton));
  EXPECT_EQ(ui::ui_item_text(List(4), 1), "   Before & After Analysis");
  EXPECT_EQ(ui::ui_item_text(List(6), 6), "     -  How to get the most accurate results");
}

TEST_F(GuidePagesTest, EachContentsRowScrollsItsAnchorToTheTop) {
  OpenUnderstanding();
  struct Case {
    int list, row, document, anchor;
    double position;
  };
  std::vector<Case> cases = {{1, 1, 1, 1, 1.1}, {1, 0, 0, 1, 0.1}};
  const int lastRow[] = {0, 1, 3, 4, 6, 6, 6};
  for (int k = 2; k <= 6; ++k)
    for (int row = 1; row <= lastRow[k]; ++row) cases.push_back({k, row, k, row, k + row / 10.0});
  // Backwards too, so every topic is reached from further down its document as well.
  std::vector<Case> walk = cases;
  walk.insert(walk.end(), cases.rbegin(), cases.rend());
  for (const Case& c : walk) {
    SCOPED_TRACE(std::to_string(c.list) + "." + std::to_string(c.row));
    ClickListRow(List(c.list), c.row);
    EXPECT_EQ(app::CurrentGuideSection, c.document);
    EXPECT_DOUBLE_EQ(shared::UnderstandingTopicPosition, c.position);
    EXPECT_EQ(Selected(List(c.list)), c.row);
    int line = app::FindTopicLine(app::UnderstandingViewer, c.anchor);
    if (c.document == 0)
      EXPECT_EQ(FirstLine(app::UnderstandingViewer), 0);
    else
      ExpectLineAtTop(app::UnderstandingViewer, line);
  }
}

TEST_F(GuidePagesTest, ArrowKeysWalkThroughTheSixListsAsOne) {
  OpenUnderstanding();
  std::vector<double> expected = {0.1, 1.1, 2.1, 2.2, 2.3, 3.1, 3.2, 3.3, 3.4};
  for (int k = 4; k <= 6; ++k)
    for (int row = 1; row <= 6; ++row) expected.push_back(k + row / 10.0);
  for (size_t i = 1; i < expected.size(); ++i) {
    PressKeyOnFocus(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(shared::UnderstandingTopicPosition, expected[i]) << i;
  }
  PressKeyOnFocus(Qt::Key_Down);  // past the last topic: nothing further
  EXPECT_DOUBLE_EQ(shared::UnderstandingTopicPosition, 6.6);
  for (size_t i = expected.size() - 1; i-- > 0;) {
    PressKeyOnFocus(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(shared::UnderstandingTopicPosition, expected[i]) << i;
  }

  // The hop from " Features of the tool" lands on the heading of list 2 with the focus.
  PressKeyOnFocus(Qt::Key_Down);
  PressKeyOnFocus(Qt::Key_Down);
  EXPECT_EQ(ui::ui_focused_gadget(), List(2));
  EXPECT_EQ(Selected(List(2)), 1);
  EXPECT_EQ(Selected(List(1)), -1);  // only the list the reader is in shows a selection
  EXPECT_EQ(app::CurrentGuideSection, 2);
  ExpectLineAtTop(app::UnderstandingViewer, app::FindTopicLine(app::UnderstandingViewer, 1));
  PressKeyOnFocus(Qt::Key_Up);
  EXPECT_EQ(ui::ui_focused_gadget(), List(1));
  EXPECT_EQ(Selected(List(1)), 1);
  EXPECT_EQ(app::CurrentGuideSection, 1);
}

TEST_F(GuidePagesTest, ClickIntoTheViewerHandsArrowsAndWheelToIt) {
  OpenUnderstanding();
  int viewer = app::UnderstandingViewer;
  ClickListRow(List(4), 2);
  int top = FirstLine(viewer);
  Click(viewer);
  EXPECT_EQ(shared::ClickFlag, 1);
  EXPECT_EQ(ui::ui_focused_gadget(), List(4));
  PressKeyOnFocus(Qt::Key_Down);
  PressKeyOnFocus(Qt::Key_Down);
  EXPECT_EQ(FirstLine(viewer), top + 2);
  PressKeyOnFocus(Qt::Key_Up);
  EXPECT_EQ(FirstLine(viewer), top + 1);
  EXPECT_EQ(Selected(List(4)), 2);
  PressKeyOnFocus(Qt::Key_PageDown);
  EXPECT_GT(FirstLine(viewer), top + 2);
  PressKeyOnFocus(Qt::Key_PageUp);
  EXPECT_EQ(FirstLine(viewer), top + 1);
  Wheel(List(4), -1);
  EXPECT_EQ(FirstLine(viewer), top + 6);
  Wheel(List(4), 1);
  EXPECT_EQ(FirstLine(viewer), top + 1);
  EXPECT_DOUBLE_EQ(shared::UnderstandingTopicPosition, 4.2);

  // Choosing the same row again keeps the reader's place and gives the arrows back to the list.
  ClickListRow(List(4), 2);
  EXPECT_EQ(shared::ClickFlag, 0);
  EXPECT_EQ(FirstLine(viewer), top + 1);
  PressKeyOnFocus(Qt::Key_Down);
  EXPECT_DOUBLE_EQ(shared::UnderstandingTopicPosition, 4.3);
  PressKeyOnFocus(Qt::Key_PageDown);  // the page keys do nothing to a list
  EXPECT_DOUBLE_EQ(shared::UnderstandingTopicPosition, 4.3);

  // A click on the panel beside the viewer does the same as one into it.
  Click(app::UnderstandingViewerPanel);
  EXPECT_EQ(shared::ClickFlag, 1);
}

TEST_F(GuidePagesTest, ExamplesListSkipsTheSectorHeadings) {
  Click(shared::AboutMenuTiles[2]);
  int list = shared::ExamplesNavList, viewer = app::ExamplesViewer;
  EXPECT_EQ(ui::ui_item_text(list, 0), "MANUFACTURING SECTOR");
  EXPECT_EQ(ui::ui_item_text(list, 4), "SERVICE SECTOR");
  EXPECT_EQ(Selected(list), 1);
  EXPECT_EQ(ui::ui_focused_gadget(), list);

  struct Step {
    int key, row;
  };
  const Step steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Up, 1},   {Qt::Key_Up, 1},   {Qt::Key_Down, 2},
                        {Qt::Key_Down, 3}, {Qt::Key_Down, 5}, {Qt::Key_Down, 6}, {Qt::Key_Down, 7},
                        {Qt::Key_Down, 7}, {Qt::Key_Up, 6},   {Qt::Key_Up, 5},   {Qt::Key_Up, 3},
                        {Qt::Key_Home, 3}, {Qt::Key_S, 3}};
  // The case studies open at their introduction; each row chosen brings its case to the top.
  PressKeyOnFocus(Qt::Key_Up);
  EXPECT_EQ(Selected(list), 1);
  EXPECT_EQ(FirstLine(viewer), 0);
  for (const Step& step : steps) {
    PressKeyOnFocus(step.key);
    ASSERT_EQ(Selected(list), step.row) << step.key;
    int anchor = ui::ui_item_user_value(list, step.row);
    ExpectLineAtTop(viewer, app::FindTopicLine(viewer, anchor));
  }
  ClickListRow(list, 4);  // a heading takes no click
  EXPECT_EQ(Selected(list), 3);
  for (int row : {1, 2, 3, 5, 6, 7}) {
    ClickListRow(list, row);
    EXPECT_EQ(Selected(list), row);
    ExpectLineAtTop(viewer, app::FindTopicLine(viewer, row - (row > 4 ? 2 : 1)));
  }

  // After a click into the case studies the arrows and the wheel scroll them instead.
  int top = FirstLine(viewer);
  Click(viewer);
  EXPECT_EQ(ui::ui_focused_gadget(), list);
  PressKeyOnFocus(Qt::Key_Up);
  Wheel(list, 1);
  EXPECT_EQ(FirstLine(viewer), top - 6);
  EXPECT_EQ(Selected(list), 7);
}

TEST_F(GuidePagesTest, EachGlossaryTermShowsItsDefinition) {
  Click(shared::AboutMenuTiles[3]);
  int list = shared::GlossaryTermList, viewer = app::GlossaryViewer;
  ASSERT_EQ(ui::ui_item_count(list), app::GlossaryTermCount);
  EXPECT_EQ(Selected(list), 0);
  EXPECT_EQ(ui::ui_focused_gadget(), list);
  for (int row = 0; row < app::GlossaryTermCount; ++row) {
    if (row == 0) ClickListRow(list, 0);  // the glossary opens at its introduction
    if (row > 0) PressKeyOnFocus(Qt::Key_Down);
    std::string term = app::GlossaryTerms[row];
    SCOPED_TRACE(term);
    ASSERT_EQ(Selected(list), row);
    EXPECT_EQ(shared::GlossaryTermSelection, row);
    int line = app::FindGlossaryTermLine(viewer, term);
    ExpectLineAtTop(viewer, line);
    EXPECT_EQ(ui::ui_editor_line_text(viewer, line).rfind(term + ":", 0), 0u);
  }
  // The term opens its paragraph: "Rating Program" is not "Experience Rating Program".
  ClickListRow(list, 45);
  EXPECT_EQ(ui::ui_item_text(list, 45), "Rating Program");
  EXPECT_EQ(ui::ui_editor_line_text(viewer, FirstLine(viewer)).rfind("Rating Program:", 0), 0u);
  ClickListRow(list, 55);
  ExpectLineAtTop(viewer, app::FindGlossaryTermLine(viewer, "Workers\u2019 compensation"));

  // The page comes back with the term last chosen.
  Click(shared::MiddleTabs.gadgets[3]);
  Click(shared::MiddleTabs.gadgets[1]);
  EXPECT_EQ(Selected(list), 55);
  EXPECT_EQ(ui::ui_focused_gadget(), list);
}

TEST_F(GuidePagesTest, GlossaryViewerClickScrollsOnlyTheViewer) {
  Click(shared::AboutMenuTiles[3]);
  int list = shared::GlossaryTermList, viewer = app::GlossaryViewer;
  ClickListRow(list, 10);
  int top = FirstLine(viewer);
  Click(viewer);
  EXPECT_EQ(ui::ui_focused_gadget(), list);
  PressKeyOnFocus(Qt::Key_Down);
  EXPECT_EQ(FirstLine(viewer), top + 1);
  Wheel(list, -1);
  EXPECT_EQ(FirstLine(viewer), top + 6);
  EXPECT_EQ(Selected(list), 10);
  ClickListRow(list, 11);
  PressKeyOnFocus(Qt::Key_Down);
  EXPECT_EQ(Selected(list), 12);
}

// Ctrl and a click take the selection away; with no row selected nothing is looked up.
TEST_F(GuidePagesTest, AListWithoutASelectionLooksNothingUp) {
  Click(shared::AboutMenuTiles[3]);
  ClickListRow(shared::GlossaryTermList, 20);
  int top = FirstLine(app::GlossaryViewer);
  ClickListRow(shared::GlossaryTermList, 20, driver::kCtrlHeld);
  EXPECT_EQ(Selected(shared::GlossaryTermList), -1);
  EXPECT_EQ(shared::GlossaryTermSelection, 20);
  EXPECT_EQ(FirstLine(app::GlossaryViewer), top);

  Click(shared::MiddleTabs.gadgets[3]);
  ClickListRow(List(3), 3);
  ClickListRow(List(3), 3, driver::kCtrlHeld);
  EXPECT_EQ(Selected(List(3)), -1);
  EXPECT_EQ(app::CurrentGuideSection, 3);
  EXPECT_DOUBLE_EQ(shared::UnderstandingTopicPosition, 3.3);

  Click(shared::MiddleTabs.gadgets[2]);
  ClickListRow(shared::ExamplesNavList, 1, driver::kCtrlHeld);
  EXPECT_EQ(Selected(shared::ExamplesNavList), -1);
}

TEST_F(GuidePagesTest, GuideLinkOpensTheTopicAndTheButtonGoesBack) {
  OpenUnderstanding();
  ClickListRow(List(2), 2);
  Click(shared::MainTabs.gadgets[1]);
  ASSERT_EQ(shared::PageCode, shared::PageId::OwnAnalysisOptions().Code());
  ASSERT_GE(shared::GuideLinks.size(), 3u);
  struct Case {
    double position;
    int list, row;
  };
  for (Case c : {Case{4.1, 4, 1}, Case{5.1, 5, 1}, Case{6.1, 6, 1}}) {
    const shared::GuideLink* link = nullptr;
    for (const shared::GuideLink& l : shared::GuideLinks)
      if (l.position == c.position && l.returnSection == 1) link = &l;
    ASSERT_NE(link, nullptr) << c.position;
    Click(link->gadget);
    EXPECT_EQ(shared::PageCode, shared::PageId::Understanding().Code());
    EXPECT_EQ(Selected(List(c.list)), c.row);
    EXPECT_EQ(ui::ui_focused_gadget(), List(c.list));
    EXPECT_EQ(app::CurrentGuideSection, c.list);
    ExpectLineAtTop(app::UnderstandingViewer, app::FindTopicLine(app::UnderstandingViewer, c.row));
    EXPECT_TRUE(driver::Visible(shared::UnderstandingReturnButton));
    Click(shared::UnderstandingReturnButton);
    EXPECT_EQ(shared::PageCode, shared::PageId::OwnAnalysisOptions().Code());
  }
  // From the incident calculator's start page the way back leads to that section.
  Click(shared::MainTabs.gadgets[2]);
  ASSERT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
  int incidentLink = 0;
  for (const shared::GuideLink& l : shared::GuideLinks)
    if (l.returnSection == 2 && l.position == 2.1) incidentLink = l.gadget;
  ASSERT_TRUE(driver::Visible(incidentLink));
  Click(incidentLink);
  EXPECT_EQ(Selected(List(2)), 1);
  EXPECT_EQ(app::CurrentGuideSection, 2);
  Click(shared::UnderstandingReturnButton);
  EXPECT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());

  // Through the tabs the guide shows the topic last opened, without the way back.
  Click(shared::MainTabs.gadgets[3]);
  EXPECT_EQ(shared::PageCode, shared::PageId::Understanding().Code());
  EXPECT_EQ(Selected(List(2)), 1);
  EXPECT_FALSE(driver::Visible(shared::UnderstandingReturnButton));
}

}  // namespace
