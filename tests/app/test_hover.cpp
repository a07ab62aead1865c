// The mouse passing over the program: hover looks, the help pop-up that opens after the cursor
// rests on a help icon for about half a second, and record lists that follow the cursor.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QGlyphRun>
#include <QImage>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/hover.h"
#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "shared/field_behaviours.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::MoveMouseTo;
using namespace incident;

constexpr int kIncident = shared::RecordKindIncident;

int Round(double value) {
  return static_cast<int>(std::nearbyint(value));
}

class HoverTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override { ASSERT_TRUE(session.started); }

  void OpenIncidentStep(int step) {
    Click(shared::HomeSectionTiles[2]);
    Click(shared::StepTabGadget(shared::Tool::Incident, step));
  }
  // The help icon of a question row: the registered icon inside the row's container.
  static int IconOfRow(IncidentCell cell) {
    int container = ui::ui_gadget_parent(Gadget(LabelOf(cell)));
    for (int i = 0; i < shared::HelpTextCount; ++i) {
      int icon = std::stoi(shared::HelpTextTable[i].icon);
      if (ui::ui_gadget_parent(icon) == container) return icon;
    }
    return 0;
  }
  static bool PopupShown() {
    return app::HelpPopupShown == 1 && ui::ui_gadget_visible(shared::HelpPopupPanel);
  }
  // How long the program waited while the mouse came to rest: on its clock, which the wait goes
  // by (so never shorter than the wait), and in pauses alone (so never longer than it, however
  // busy the machine).
  struct Wait {
    int64_t clock, paused;
  };
  // Rests the mouse on the icon.
  static Wait RestOn(int icon) {
    int64_t start = ui::ui_elapsed_ms(), paused = ui::ui_paused_ms();
    MoveMouseTo(icon);
    return {ui::ui_elapsed_ms() - start, ui::ui_paused_ms() - paused};
  }
};

TEST_F(HoverTest, TheHelpPopupOpensAfterAboutHalfASecondBelowItsRow) {
  OpenIncidentStep(2);
  MoveMouseTo(Gadget(kFirstAidTime.label));
  ASSERT_FALSE(PopupShown());
  int icon = IconOfRow(kFirstAidTime.label);
  ASSERT_NE(icon, 0);
  ASSERT_TRUE(driver::Visible(icon));
  Wait waited = RestOn(icon);
  EXPECT_GE(waited.clock, 499);
  EXPECT_LT(waited.paused, 700);
  ASSERT_TRUE(PopupShown());
  // Left-aligned with the page area, 599 units wide, its top one pixel into the row's bottom.
  ui::Rect row = ui::ui_gadget_screen_rect(ui::ui_gadget_parent(icon));
  ui::Rect page = ui::ui_gadget_screen_rect(shared::ContentContainer);
  ui::Rect popup = ui::ui_gadget_screen_rect(shared::HelpPopupPanel);
  EXPECT_EQ(popup.x, page.x - 1);
  EXPECT_EQ(popup.y, row.y + row.height - 2);
  EXPECT_EQ(ui::ui_gadget_color(shared::HelpPopupPanel, ui::kColourBack), shared::RowColourA);
  // Another gadget closes it; the pop-up's own panel is no help icon either.
  MoveMouseTo(Gadget(kTransportationTime.label));
  EXPECT_FALSE(PopupShown());
}

// The wait blocks the loop and polls the cursor, so the cursor is moved from inside it, on the
// clock: leaving the icon at any moment of the half second shows nothing, and while the wait
// runs the pop-up is never shown early.
TEST_F(HoverTest, LeavingTheIconBeforeHalfASecondShowsNothing) {
  OpenIncidentStep(2);
  int icon = IconOfRow(kFirstAidTime.label);
  ASSERT_NE(icon, 0);
  ui::Rect label = ui::ui_gadget_screen_rect(Gadget(kTransportationTime.label));
  const QPoint away(label.x + label.width / 2, label.y + label.height / 2);
  // Only the pauses count: a slow pass (a sanitizer build, a busy machine) must not run the wait
  // out before the cursor is moved.
  ui::ui_set_fast_clock(2);
  struct ObserverReset {
    ~ObserverReset() {
      ui::ui_set_pause_observer(nullptr);
      ui::ui_set_fast_clock(1);
    }
  } reset;
  for (int64_t leaveAfter : {1, 250, 490}) {
    SCOPED_TRACE(leaveAfter);
    MoveMouseTo(Gadget(kFirstAidTime.label));
    ASSERT_FALSE(PopupShown());
    int64_t start = 0;
    bool shownEarly = false;
    ui::ui_set_pause_observer([&](int64_t now) {
      if (app::HelpPopupShown != 0) shownEarly = true;
      if (now - start >= leaveAfter) QCursor::setPos(away);
    });
    start = ui::ui_elapsed_ms();
    int64_t paused = ui::ui_paused_ms();
    MoveMouseTo(icon);
    int64_t waited = ui::ui_elapsed_ms() - start;
    paused = ui::ui_paused_ms() - paused;
    ui::ui_set_pause_observer(nullptr);
    EXPECT_FALSE(shownEarly);
    EXPECT_FALSE(PopupShown());
    EXPECT_GE(waited, leaveAfter);
    EXPECT_LT(paused, leaveAfter + 20);
  }
  // Resting the whole half second, with the pop-up still hidden at every pass of the wait.
  MoveMouseTo(Gadget(kFirstAidTime.label));
  bool shownEarly = false;
  ui::ui_set_pause_observer([&](int64_t) {
    if (app::HelpPopupShown != 0) shownEarly = true;
  });
  int64_t waited = RestOn(icon).clock;
  ui::ui_set_pause_observer(nullptr);
  EXPECT_FALSE(shownEarly);
  EXPECT_GE(waited, 499);
  EXPECT_TRUE(PopupShown());
}

TEST_F(HoverTest, MovingFromIconToIconRefillsThePopupWithoutWaiting) {
  OpenIncidentStep(2);
  // The pop-up opens below its row, so the move goes to the icon of the row above.
  MoveMouseTo(Gadget(kTransportationTime.label));
  RestOn(IconOfRow(kTransportationTime.label));
  ASSERT_TRUE(PopupShown());
  // Row 3 is a RowColourB row: the pop-up takes its colour.
  EXPECT_EQ(ui::ui_gadget_color(shared::HelpPopupText, ui::kColourBack), shared::RowColourB);
  EXPECT_LT(RestOn(IconOfRow(kFirstAidTime.label)).paused, 50);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(ui::ui_gadget_color(shared::HelpPopupText, ui::kColourBack), shared::RowColourA);
  MoveMouseTo(shared::HelpPopupPanel);
  EXPECT_FALSE(PopupShown());
}

TEST_F(HoverTest, HeadingRowsShowTheirHelpOnTheFirstRowColour) {
  OpenIncidentStep(3);
  MoveMouseTo(Gadget(kInvestigationTime.label));
  RestOn(IconOfRow(kInvestigationCosts.heading));
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(ui::ui_gadget_color(shared::HelpPopupPanel, ui::kColourBack), shared::RowColourA);
}

TEST_F(HoverTest, ATildeBreaksTheLineAndEveryLineMakesThePopupTaller) {
  OpenIncidentStep(2);
  int container = ui::ui_gadget_parent(Gadget(kMakeAreaSafeTime.label));
  ui::ui_push_parent(container);
  int icon = ui::ui_create_picture(-1, 5, 5, 30, 25, 40, 0);
  ui::ui_pop_parent();
  ui::ui_set_gadget_hidden(icon, 1);
  shared::RegisterHelpText("first line~second line", 20, icon);
  EXPECT_TRUE(driver::Visible(icon));
  EXPECT_EQ(ui::ui_gadget_x(icon), Round(20 * shared::LayoutScaleX));
  EXPECT_EQ(shared::HelpTextTable[shared::HelpTextCount - 1].text, "first line\rsecond line");
  MoveMouseTo(Gadget(kMakeAreaSafeTime.label));
  RestOn(icon);
  ASSERT_TRUE(PopupShown());
  ASSERT_EQ(ui::ui_editor_line_count(shared::HelpPopupText), 2);
  EXPECT_EQ(ui::ui_editor_line_text(shared::HelpPopupText, 0), "first line");
  EXPECT_EQ(ui::ui_editor_line_text(shared::HelpPopupText, 1), "second line");
  EXPECT_EQ(ui::ui_gadget_height(shared::HelpPopupPanel),
            Round(2 * 22 * shared::LayoutScaleY + 31));
}

TEST_F(HoverTest, RtfHelpTextsAreShownThroughTheRtfReader) {
  OpenIncidentStep(2);
  MoveMouseTo(Gadget(kTransportationTime.label));
  RestOn(IconOfRow(kFirstAidTime.label));
  ASSERT_TRUE(PopupShown());
  ASSERT_GE(ui::ui_editor_line_count(shared::HelpPopupText), 4);
  EXPECT_EQ(ui::ui_editor_line_text(shared::HelpPopupText, 0), "Costs to consider");
  EXPECT_EQ(ui::ui_editor_find_text(shared::HelpPopupText, "rtf", 0), -1);
}

// The points of the description's help hang from bullets that the RTF text takes from a symbol
// font; the bullet must be drawn. Escape closes the pop-up, and it stays closed while the cursor
// rests on the icon.
TEST_F(HoverTest, TheDescriptionHelpDrawsItsBulletsAndEscapeClosesIt) {
  OpenIncidentStep(1);
  int icon = IconOfRow(kIncidentDescription);
  ASSERT_NE(icon, 0);
  MoveMouseTo(Gadget(LabelOf(kIncidentDescription)));
  RestOn(icon);
  ASSERT_TRUE(PopupShown());
  auto* editor = static_cast<QTextEdit*>(ui::ui_gadget_handle(shared::HelpPopupText));
  QTextBlock bulleted = editor->document()->findBlockByNumber(1);
  ASSERT_TRUE(bulleted.text().startsWith(QChar(0x2022))) << bulleted.text().toStdString();
  QList<QGlyphRun> runs = bulleted.layout()->glyphRuns(0, 1);
  ASSERT_EQ(runs.size(), 1);
  EXPECT_TRUE(runs[0].rawFont().supportsCharacter(QChar(0x2022)))
      << runs[0].rawFont().familyName().toStdString();
  // Ink where the bullet stands, left of the point's text.
  QTextCursor cursor(bulleted);
  QRect before = editor->cursorRect(cursor);
  cursor.movePosition(QTextCursor::NextCharacter);
  QRect cell = editor->cursorRect(cursor).united(before);
  QImage shown = editor->viewport()->grab().toImage();
  int ink = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (qGray(shown.pixel(x, y)) < 128) ++ink;
  EXPECT_GT(ink, 4);

  ASSERT_NE(QApplication::focusWidget(), nullptr);
  driver::PressKeyOnFocus(Qt::Key_Escape);
  EXPECT_FALSE(PopupShown());
  ui::Rect rect = ui::ui_gadget_screen_rect(icon);
  MoveMouseTo(icon, rect.width / 2 + 1, rect.height / 2);
  EXPECT_FALSE(PopupShown());
}

// A help text in a fixed point size needs more than the designed line height where the layout
// is scaled down; the pop-up grows to hold its last line.
TEST_F(HoverTest, ThePopupHoldsEveryLineOfItsText) {
  OpenIncidentStep(1);
  int icon = IconOfRow(kIncidentDescription);
  MoveMouseTo(Gadget(LabelOf(kIncidentDescription)));
  RestOn(icon);
  ASSERT_TRUE(PopupShown());
  auto* editor = static_cast<QTextEdit*>(ui::ui_gadget_handle(shared::HelpPopupText));
  QTextCursor end(editor->document());
  end.movePosition(QTextCursor::End);
  QRect lastLine = editor->cursorRect(end);
  lastLine.moveTopLeft(editor->viewport()->mapTo(editor->window(), lastLine.topLeft()));
  ui::Rect panel = ui::ui_gadget_screen_rect(shared::HelpPopupPanel);
  QPoint panelTop = editor->window()->mapFromGlobal(QPoint(panel.x, panel.y));
  EXPECT_LE(lastLine.bottom(), panelTop.y() + panel.height) << "scale " << shared::LayoutScaleY;
}

TEST_F(HoverTest, AHelpIconNearTheBottomOpensItsPopupAboveTheRow) {
  OpenIncidentStep(8);
  // The summary rows at the foot of the page: the last help icon is the lowest one.
  int icon = IconOfRow(kProportionOfWages);
  shared::ScrollGadgetIntoView(icon);
  MoveMouseTo(Gadget(LabelOf(kFullTimeEquivalents)));
  RestOn(icon);
  ASSERT_TRUE(PopupShown());
  ui::Rect row = ui::ui_gadget_screen_rect(ui::ui_gadget_parent(icon));
  ui::Rect page = ui::ui_gadget_screen_rect(shared::ContentContainer);
  double h = ui::ui_editor_line_count(shared::HelpPopupText) * 22 * shared::LayoutScaleY;
  ui::Rect popup = ui::ui_gadget_screen_rect(shared::HelpPopupPanel);
  bool above = row.y + row.height - 1 + h + 30 > page.y + page.height;
  int top = above ? Round(row.y - h - 29) : row.y + row.height - 1;
  EXPECT_EQ(popup.y, top + (above ? 0 : -1));
  // The proportion row stands on CalculatedColour, which the pop-up keeps.
  EXPECT_EQ(ui::ui_gadget_color(shared::HelpPopupPanel, ui::kColourBack), shared::CalculatedColour);
}

QRect ScreenRect(QWidget* widget) {
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
QRect ScreenRect(int gadget) {
  ui::Rect r = ui::ui_gadget_screen_rect(gadget);
  return QRect(r.x, r.y, r.width, r.height);
}
QWidget* WindowWidget(int window) {
  return static_cast<QWidget*>(ui::ui_window_handle(window));
}

// The help icons of the page on screen whose rows the window shows whole, top to bottom.
std::vector<int> IconsInView(const QRect& view) {
  std::vector<int> icons;
  for (int i = 0; i < shared::HelpTextCount; ++i) {
    int icon = std::stoi(shared::HelpTextTable[i].icon);
    QRect row = ScreenRect(ui::ui_gadget_parent(icon));
    if (driver::Visible(icon) && view.contains(ScreenRect(icon)) && row.top() >= view.top() &&
        row.bottom() <= view.bottom())
      icons.push_back(icon);
  }
  std::sort(icons.begin(), icons.end(),
            [](int a, int b) { return ScreenRect(a).y() < ScreenRect(b).y(); });
  return icons;
}

// A window made smaller than at start-up shows part of the page, which a person scrolls with the
// window's scroll bars; wherever the row is, its help pop-up lies inside the window, with its
// text wrapped to the pop-up, below the row or, near the window's foot, above it.
TEST_F(HoverTest, HelpPopupsStayInsideAShrunkenScrolledWindow) {
  OpenIncidentStep(2);
  ui::ui_set_window_hidden(shared::MainWindow, 0);
  ui::ui_resize_window_client(shared::MainWindow, shared::StartClientWidth / 2,
                              shared::StartClientHeight * 2 / 3);
  driver::Pump();
  QWidget* window = WindowWidget(shared::MainWindow);
  auto* area = qobject_cast<QAbstractScrollArea*>(
      static_cast<QWidget*>(ui::ui_gadget_handle(shared::MainScrollArea)));
  ASSERT_NE(area, nullptr);
  QScrollBar* bar = area->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const QRect view = ScreenRect(area->viewport());
  // Scrolled right arrow click by arrow click until the help icons come in at the window's right
  // edge, then on until they stand near its left edge, the page's left edge out of sight.
  for (int iconsUpTo : {view.right() - 60, view.left() + 40}) {
    SCOPED_TRACE(iconsUpTo);
    while (bar->value() < bar->maximum() &&
           ScreenRect(IconOfRow(kFirstAidTime.label)).right() > iconsUpTo) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
      driver::Pump();
    }
    ASSERT_LT(ScreenRect(shared::ContentContainer).left(), view.left());
    std::vector<int> icons = IconsInView(view);
    ASSERT_GE(icons.size(), 2u);
    for (int icon : {icons.front(), icons.back()}) {
      QRect iconRect = ScreenRect(icon), row = ScreenRect(ui::ui_gadget_parent(icon));
      MoveMouseTo(ui::ui_gadget_parent(icon), iconRect.left() - row.left() - 4, row.height() / 2);
      RestOn(icon);
      ASSERT_TRUE(PopupShown());
      QRect popup = WindowWidget(shared::HelpPopupWindow)->geometry();
      EXPECT_TRUE(ScreenRect(window).contains(popup))
          << popup.x() << "," << popup.y() << " " << popup.width() << "x" << popup.height();
      EXPECT_LE(ScreenRect(shared::HelpPopupText).right(), popup.right());
      if (icon == icons.front())
        EXPECT_EQ(popup.top(), row.bottom());  // one pixel into the row's foot
      else
        EXPECT_NEAR(popup.bottom(), row.top(), 1);  // over the row's top edge
    }
  }
}

TEST_F(HoverTest, TilesLightUpUnderTheMouseUnlessTheirPopupIsOpen) {
  int tile = shared::HomeSectionTiles[2];
  MoveMouseTo(tile);
  EXPECT_EQ(ui::ui_gadget_color(tile, ui::kColourBack), shared::Rgb(200, 150, 0));
  EXPECT_EQ(ui::ui_gadget_color(tile, ui::kColourText), shared::Rgb(0, 0, 255));
  MoveMouseTo(shared::HomeSectionTiles[1]);
  EXPECT_EQ(ui::ui_gadget_color(tile, ui::kColourBack), shared::CalculatedColour);
  Click(tile);
  const int* tiles = shared::ToolStates[kIncident].homeTiles;
  Click(tiles[shared::TilePast]);
  MoveMouseTo(tiles[shared::TilePast]);
  EXPECT_EQ(ui::ui_gadget_color(tiles[shared::TilePast], ui::kColourBack), shared::DarkBlueColour);
  MoveMouseTo(tiles[shared::TileExample]);
  EXPECT_EQ(ui::ui_gadget_color(tiles[shared::TileExample], ui::kColourBack),
            shared::Rgb(200, 150, 0));
  EXPECT_EQ(ui::ui_gadget_color(tiles[shared::TilePast], ui::kColourBack), shared::DarkBlueColour);
  // The close label of a pop-up turns red.
  int close = shared::ToolStates[kIncident].recordPopups[shared::PopupPastClose];
  MoveMouseTo(close);
  EXPECT_EQ(ui::ui_gadget_color(close, ui::kColourBack), shared::Rgb(220, 20, 20));
  MoveMouseTo(tiles[shared::TileNew]);
  EXPECT_EQ(ui::ui_gadget_color(close, ui::kColourBack), shared::CalculatedColour);
}

TEST_F(HoverTest, FinishButtonsTurnOrangeUnderTheMouse) {
  OpenIncidentStep(8);
  int button = shared::ToolStates[kIncident].finishButtons[2];
  MoveMouseTo(button);
  EXPECT_EQ(ui::ui_gadget_color(button, ui::kColourBack), shared::AccentOrangeColour);
  MoveMouseTo(shared::ToolStates[kIncident].finishButtons[1]);
  EXPECT_EQ(ui::ui_gadget_color(button, ui::kColourBack), shared::ResultColour);
  EXPECT_EQ(ui::ui_gadget_color(button, ui::kColourText).rgb, 0);
}

TEST_F(HoverTest, TheWorkedIncidentListFollowsTheCursor) {
  Click(shared::HomeSectionTiles[2]);
  Click(shared::ToolStates[kIncident].homeTiles[shared::TileExample]);
  int list = shared::ToolStates[kIncident].exampleList;
  ui::ui_clear_focus();
  ASSERT_GT(shared::ListRowHeight, 0);
  int y = 2 + shared::ListRowHeight * 3 + shared::ListRowHeight / 2;
  MoveMouseTo(list, 40, y);
  EXPECT_EQ(ui::ui_gadget_state(list), 3);
  EXPECT_EQ(ui::ui_focused_gadget(), list);
  EXPECT_EQ(driver::Text(Gadget(kRecordNumber)),
            "NEW INCIDENT");  // nothing opened
}

TEST_F(HoverTest, TheHoverTableUsesTheFirstRowOfAGadgetAndStopsAtAnEmptyRow) {
  int a = shared::HomeSectionTiles[1];
  int b = shared::CompanyNameField;
  shared::RegisterHoverGadget(a, shared::kHoverColours, 11, 12, 13, 14);
  shared::RegisterHoverGadget(a, shared::kHoverColours, 21, 22, 23, 24);
  shared::ApplyHoverState(a, 1);
  EXPECT_EQ(ui::ui_gadget_color(a, ui::kColourBack).rgb, 11);
  EXPECT_EQ(ui::ui_gadget_color(a, ui::kColourText).rgb, 12);
  shared::ApplyHoverState(a, 0);
  EXPECT_EQ(ui::ui_gadget_color(a, ui::kColourBack).rgb, 13);
  ui::Colour before = ui::ui_gadget_color(b, ui::kColourBack);
  shared::ApplyHoverState(b, 1);  // no row: left alone
  EXPECT_EQ(ui::ui_gadget_color(b, ui::kColourBack), before);
  EXPECT_EQ(shared::HoverCount, 2);
}

}  // namespace
