// Layout scales, fonts and the home page's arrangement.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

TEST(LayoutScales, FollowTheClientAreaMeasuredAtStartUp) {
  struct Case {
    int width, height, dpi;
    double x, y, font, banner, image;
  };
  const Case cases[] = {
      {1280, 907, 96, 1.25, 907 / 708.0, 1.25, 1.25 / 1.55, 1.0},
      {1024, 708, 96, 1.0, 1.0, 1.0, 1 / 1.55, 1.0},
      {640, 480, 96, 0.625, 480 / 708.0, 0.615, 0.625 / 1.55, 0.625},
      {1920, 1000, 120, 1.875, 1000 / 708.0, 0.8 * 1000 / 708.0, 1000 / 708.0 / 1.55, 1.0},
  };
  for (const Case& c : cases) {
    app::LayoutScales s = app::ComputeLayoutScales(c.width, c.height, c.dpi);
    EXPECT_DOUBLE_EQ(s.x, c.x) << c.width;
    EXPECT_DOUBLE_EQ(s.y, c.y) << c.width;
    EXPECT_NEAR(s.font, c.font, 1e-12) << c.width;
    EXPECT_NEAR(s.banner, c.banner, 1e-12) << c.width;
    EXPECT_DOUBLE_EQ(s.image, c.image) << c.width;
  }
}

TEST(LayoutScales, FontSizesTruncateBelowOneAndRoundAbove) {
  EXPECT_EQ(app::ScaledPointSize(24, 0.9957), 23);
  EXPECT_EQ(app::ScaledPointSize(13, 0.9957), 12);
  EXPECT_EQ(app::ScaledPointSize(24, 1.0), 24);
  EXPECT_EQ(app::ScaledPointSize(13, 1.25), 16);  // 16.25
  EXPECT_EQ(app::ScaledPointSize(10, 1.25), 12);  // 12.5, halves to even
  EXPECT_EQ(app::DefaultFontPointSize(1.0), 8);
  EXPECT_EQ(app::DefaultFontPointSize(0.615), 4);
  EXPECT_EQ(app::DefaultFontPointSize(1.25), 10);  // 10 + 0.99 truncated
}

class LayoutTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override { ASSERT_TRUE(session.started); }
};

TEST_F(LayoutTest, ScalesComeFromTheMaximisedClientArea) {
  int width = ui::ui_window_client_width(shared::MainWindow);
  int height = ui::ui_window_client_height(shared::MainWindow);
  ASSERT_GT(width, 0);
  EXPECT_EQ(shared::StartClientWidth, width);
  EXPECT_DOUBLE_EQ(shared::LayoutScaleX, width / 1024.0);
  EXPECT_DOUBLE_EQ(shared::LayoutScaleY, height / 708.0);
  EXPECT_EQ(ui::ui_gadget_width(shared::CanvasContainer), width);
  EXPECT_EQ(ui::ui_gadget_height(shared::HeaderPanel), shared::ScaleY(50));
  EXPECT_EQ(ui::ui_gadget_y(shared::ContentContainer), shared::ScaleY(50) + shared::ScaleY(60));
}

TEST_F(LayoutTest, HomeTilesShareTheFreeHeightEquallyBesideThePicture) {
  int top = shared::ScaleY(105);
  int footer = shared::StartClientHeight - shared::ScaleY(105);
  int gap = footer - top, h = shared::ScaleY(100);
  int free = gap - 3 * h, q = free / 4, s = (free - 2 * q) / 2;
  // The home picture fills the height between banner and footer, in proportion.
  ASSERT_TRUE(ui::img_valid(shared::ImageHomePicture));
  EXPECT_EQ(ui::img_height(shared::ImageHomePicture), gap);
  int pictureWidth = ui::img_width(shared::ImageHomePicture);
  EXPECT_NEAR(pictureWidth, 678.0 * gap / 1130, 1.0);
  int g = (shared::StartClientWidth - pictureWidth - shared::ScaleX(220) - shared::ScaleX(360)) / 3;
  int order[] = {3, 2, 1};
  for (int i = 0; i < 3; ++i) {
    int tile = ui::ui_gadget_parent(shared::HomeSectionTiles[order[i]]);
    EXPECT_EQ(ui::ui_gadget_x(tile), pictureWidth + g) << i;
    EXPECT_EQ(ui::ui_gadget_y(tile), top + q + i * (s + h)) << i;
    EXPECT_EQ(ui::ui_gadget_height(tile), h);
  }
}

TEST_F(LayoutTest, ScalesStayWhenTheWindowIsResized) {
  double x = shared::LayoutScaleX, y = shared::LayoutScaleY;
  int width = shared::StartClientWidth, height = shared::StartClientHeight;
  ui::ui_set_window_hidden(shared::MainWindow, 0);
  ui::ui_resize_window_client(shared::MainWindow, width / 2, height / 2);
  driver::Pump();
  EXPECT_EQ(shared::LayoutScaleX, x);
  EXPECT_EQ(shared::LayoutScaleY, y);
  EXPECT_EQ(ui::ui_gadget_x(shared::CanvasContainer), 0);
  EXPECT_EQ(ui::ui_gadget_width(shared::CanvasContainer), width);
  EXPECT_GE(ui::ui_gadget_attribute(shared::MainScrollArea, ui::kAttrInnerWidth), width);
  // Larger than at start: the canvas keeps its size and stands in the middle.
  ui::ui_resize_window_client(shared::MainWindow, width + 200, height + 100);
  driver::Pump();
  EXPECT_EQ(shared::LayoutScaleX, x);
  EXPECT_EQ(ui::ui_gadget_x(shared::CanvasContainer), 100);
  EXPECT_EQ(ui::ui_gadget_y(shared::CanvasContainer), 50);
  EXPECT_EQ(ui::ui_gadget_width(shared::CanvasContainer), width);
}

// The window manager's maximise arrives after start-up measured the window: over several turns of
// the loop the maximised window takes its final size, and the program lays itself out for that
// size, as it would have had the maximise come in time. Once the person has changed a record, a
// late size only moves the canvas, as a person's own resize does.
TEST_F(LayoutTest, AMaximiseThatArrivesLateLaysTheProgramOutForTheWindowsRealSize) {
  auto* window = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
  const int width = shared::StartClientWidth, height = shared::StartClientHeight;
  auto arrive = [window](int w, int h) {
    window->resize(w, h);
    window->overrideWindowState(Qt::WindowMaximized);  // as the window manager reports it
    driver::Pump();
  };
  arrive(width - 60, height - 90);
  driver::Pump();
  const int finalWidth = width - 40, finalHeight = height - 60;
  arrive(finalWidth, finalHeight);
  window = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
  EXPECT_EQ(shared::StartClientWidth, finalWidth);
  EXPECT_EQ(shared::StartClientHeight, finalHeight);
  EXPECT_DOUBLE_EQ(shared::LayoutScaleX, finalWidth / 1024.0);
  EXPECT_DOUBLE_EQ(shared::LayoutScaleY, finalHeight / 708.0);
  EXPECT_EQ(ui::ui_gadget_width(shared::CanvasContainer), finalWidth);
  EXPECT_EQ(ui::ui_gadget_x(shared::CanvasContainer), 0);
  EXPECT_EQ(ui::ui_gadget_height(shared::HeaderPanel), shared::ScaleY(50));
  // The home page works as ever, in the same window.
  EXPECT_EQ(window, ui::ui_window_handle(shared::MainWindow));
  driver::Click(shared::HomeSectionTiles[2]);
  EXPECT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());

  // With a changed record on screen a late size keeps the pages as they are.
  driver::Click(shared::ToolStates[shared::RecordKindIncident].homeTiles[shared::TileNew]);
  int reference = shared::IncidentGadgets[0][3][2];
  driver::Type(reference, "kept");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  ASSERT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 1);
  arrive(width, height);
  EXPECT_EQ(shared::StartClientWidth, finalWidth);
  EXPECT_EQ(driver::Text(reference), "kept");
}

// The grey rule between the two tab rows of an analysis runs across the whole window at every
// size, where the rounding of the layout puts the step row's top on the rule's own line: at 800 x
// 600 under a window manager's title bar the window's client area is 800 x 581.
TEST_F(LayoutTest, TheRuleBetweenTheTabRowsOfAnAnalysisRunsAcrossTheWindow) {
  auto* window = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
  window->resize(800, 581);
  window->overrideWindowState(Qt::WindowMaximized);  // as the window manager reports it
  driver::Pump();
  driver::Pump();
  ASSERT_EQ(shared::StartClientHeight, 581);
  driver::OpenNewRecord(shared::RecordKindBeforeAfter);
  auto* rule = static_cast<QWidget*>(ui::ui_gadget_handle(shared::StepTabSeparator));
  ASSERT_TRUE(rule && rule->isVisible());
  window = rule->window();
  const QImage shown = window->grab().toImage();
  const QPoint at = rule->mapTo(window, QPoint(0, 0));
  const QRgb grey = qRgb(100, 100, 100);
  int drawn = 0;
  for (int x = at.x(); x < at.x() + ui::ui_gadget_width(shared::TabBar); ++x)
    drawn += shown.pixel(x, at.y()) == grey;
  EXPECT_EQ(drawn, ui::ui_gadget_width(shared::TabBar));
}

// From a window larger than at start in both directions, one direction changes: a scroll bar
// shows exactly where the canvas does not fit what is visible, and the canvas stands in the
// middle of the visible area where it does.
TEST_F(LayoutTest, AResizeInOneDirectionShowsOnlyTheScrollBarsNeeded) {
  const int w = shared::StartClientWidth, h = shared::StartClientHeight;
  auto* area = static_cast<QScrollArea*>(ui::ui_gadget_handle(shared::MainScrollArea));
  ASSERT_NE(area, nullptr);
  const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  struct Case {
    int width, height;
    bool across, down;  // the horizontal and the vertical scroll bar shown
    int x, y;           // the canvas
  };
  const Case cases[] = {
      {w - 200, h + 100, true, false, 0, (100 - bar) / 2},  // narrower only
      {w + 100, h - 200, false, true, (100 - bar) / 2, 0},  // lower only
      {w + 300, h + 100, false, false, 150, 50},            // wider only
      {w + 100, h + 300, false, false, 50, 150},            // higher only
  };
  ui::ui_set_window_hidden(shared::MainWindow, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    ui::ui_resize_window_client(shared::MainWindow, w + 100, h + 100);
    driver::Pump();
    ui::ui_resize_window_client(shared::MainWindow, c.width, c.height);
    driver::Pump();
    EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.across);
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.down);
    EXPECT_EQ(ui::ui_gadget_x(shared::CanvasContainer), c.x);
    EXPECT_EQ(ui::ui_gadget_y(shared::CanvasContainer), c.y);
    // Scrolled to the end, the canvas's far edges come into view.
    EXPECT_EQ(area->horizontalScrollBar()->maximum() + area->viewport()->width(),
              std::max(w, area->viewport()->width()));
    EXPECT_EQ(area->verticalScrollBar()->maximum() + area->viewport()->height(),
              std::max(h, area->viewport()->height()));
  }
}

TEST_F(LayoutTest, OptionTileThreeIsDrawnLikeTheLabelTiles) {
  driver::Click(shared::HomeSectionTiles[3]);
  int normal = shared::AnalysisOptionImages[0], hovered = shared::AnalysisOptionImages[1];
  EXPECT_EQ(ui::img_width(normal), shared::ScaleX(260));
  EXPECT_EQ(ui::img_height(normal), shared::ScaleY(125));
  EXPECT_EQ(ui::img_pixel(normal, 1, 1), 0xC2D3DCu);   // CalculatedColour
  EXPECT_EQ(ui::img_pixel(hovered, 1, 1), 0xC89600u);  // RGB(200,150,0)
}

// The rows of a tile's box in which its text leaves ink, as bands: where each text line starts.
std::vector<int> TextLineTops(const QImage& shown, const QRect& box) {
  std::vector<int> tops;
  bool inLine = false;
  for (int y = box.top() + 1; y < box.bottom(); ++y) {
    bool ink = false;
    for (int x = box.left() + 1; x < box.right() && !ink; ++x) ink = qGray(shown.pixel(x, y)) < 100;
    if (ink && !inLine) tops.push_back(y - box.top());
    inLine = ink;
  }
  return tops;
}

// The third tile is a picture, the first two labels: on screen all three have the one-pixel
// frame of a tile and their lines stand equally far apart.
TEST_F(LayoutTest, TheThreeOptionTilesShareTheirFrameAndLineSpacing) {
  driver::Click(shared::HomeSectionTiles[3]);
  driver::MoveMouseTo(shared::OwnAnalysisOptionsScreen, 2, 2);
  ui::ui_clear_focus();  // the tiles as drawn, without the focus mark of the one that has it
  driver::Pump();
  auto* window = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
  QImage shown = window->grab().toImage();
  std::set<int> steps;
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    int tile = shared::AnalysisOptionTiles[k];
    ui::Rect r = ui::ui_gadget_screen_rect(tile);
    // A tile's content starts one pixel inside its frame.
    QRect box(window->mapFromGlobal(QPoint(r.x - 1, r.y - 1)), QSize(r.width, r.height));
    ASSERT_TRUE(shown.rect().contains(box));
    int frame = 0;
    for (int x = box.left(); x <= box.right(); ++x)
      frame += (shown.pixel(x, box.top()) & 0xFFFFFF) == 0 &&
               (shown.pixel(x, box.bottom()) & 0xFFFFFF) == 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      frame += (shown.pixel(box.left(), y) & 0xFFFFFF) == 0 &&
               (shown.pixel(box.right(), y) & 0xFFFFFF) == 0;
    EXPECT_EQ(frame, box.width() + box.height());
    std::vector<int> tops = TextLineTops(shown, box);
    ASSERT_EQ(tops.size(), k < 3 ? 3u : 4u);
    for (size_t i = 1; i < tops.size(); ++i) steps.insert(tops[i] - tops[i - 1]);
  }
  EXPECT_EQ(steps.size(), 1u);
}

// The analysis options page as it shows with nothing focused or hovered: the window's picture as
// a person sees it (a screen scaled to 150% draws it half as large again as the window's own
// pixels), and the options screen's rows and text column in the picture's pixels.
struct OptionsPage {
  QWidget* window;
  QImage shown;
  double scale;  // the picture's pixels to one of the window's
  int top, bottom, left, right;
  int Pixels(int windowPixels) const { return qRound(windowPixels * scale); }
  // The picture's row of a point given in screen coordinates.
  int Row(int screenY) const { return Pixels(window->mapFromGlobal(QPoint(0, screenY)).y()); }
  bool Black(int x, int y) const {
    QColor c = shown.pixelColor(x, y);
    return std::max({c.red(), c.green(), c.blue()}) < 90;
  }
};

OptionsPage ShowOptionsPage() {
  driver::Click(shared::HomeSectionTiles[3]);
  driver::MoveMouseTo(shared::OwnAnalysisOptionsScreen, 2, 2);
  ui::ui_clear_focus();
  driver::Pump();
  OptionsPage page;
  page.window = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
  page.shown = page.window->grab().toImage();
  page.scale = page.shown.devicePixelRatio();
  ui::Rect screen = ui::ui_gadget_screen_rect(shared::OwnAnalysisOptionsScreen);
  QPoint origin = page.window->mapFromGlobal(QPoint(screen.x, screen.y));
  page.top = page.Pixels(origin.y());
  page.bottom = std::min(page.Pixels(origin.y() + screen.height), page.shown.height()) - 1;
  page.left = page.Pixels(origin.x() + shared::ScaleX(400));
  page.right = std::min(page.Pixels(origin.x() + screen.width), page.shown.width()) - 1;
  return page;
}

// Each "Learn more" link stands the same distance below the last line of its option's
// description, however many lines the description wraps to on the screen in use.
TEST_F(LayoutTest, EachLearnMoreLinkStandsAsFarBelowItsDescription) {
  const OptionsPage page = ShowOptionsPage();
  auto inked = [&](int y, bool blue) {
    for (int x = page.left; x <= page.right; ++x) {
      QColor c = page.shown.pixelColor(x, y);
      bool linkBlue = c.blue() > 180 && c.red() < 60 && c.green() < 60;
      if (blue ? linkBlue : page.Black(x, y)) return true;
    }
    return false;
  };
  // From the top of the description's last line to the top of the link: descenders do not count.
  // A distance met twice counts once.
  std::set<int> gaps;
  int lineTop = -1;
  bool inLine = false;
  // From below the title bar, whose dark blue holds no text of the options.
  for (int row = page.top + page.Pixels(shared::ScaleY(40)); row <= page.bottom; ++row) {
    bool text = inked(row, false);
    if (text && !inLine) lineTop = row;
    inLine = text;
    if (inked(row, true) && lineTop >= 0) {
      gaps.insert(row - lineTop);
      while (row <= page.bottom && inked(row, true)) ++row;  // past the link's line
      lineTop = -1;
    }
  }
  // Capitals and tall letters top a line a pixel or two of the window apart.
  ASSERT_FALSE(gaps.empty());
  EXPECT_LE(*gaps.rbegin() - *gaps.begin(), page.Pixels(2))
      << "distances: " << testing::PrintToString(gaps);
}

// Each option's description starts as far below the top of its tile in every row: the "Learn
// more" link kept below it is no control in its way.
TEST_F(LayoutTest, EachOptionDescriptionStandsAsFarBelowItsTile) {
  const OptionsPage page = ShowOptionsPage();
  auto black = [&](int y) {
    for (int x = page.left; x <= page.right; ++x)
      if (page.Black(x, y)) return true;
    return false;
  };
  std::set<int> offsets;
  for (int k = 1; k <= 3; ++k) {
    ui::Rect tile = ui::ui_gadget_screen_rect(shared::AnalysisOptionTiles[k]);
    const int top = page.Row(tile.y), bottom = page.Row(tile.y + tile.height);
    int y = top;
    while (y < bottom && !black(y)) ++y;
    offsets.insert(y - top);
  }
  // A tile's top, half as large again, may fall half a pixel either way.
  EXPECT_LE(*offsets.rbegin() - *offsets.begin(), page.scale == 1 ? 0 : 1)
      << "offsets: " << testing::PrintToString(offsets);
}

// The three options' descriptions are one kind of text: drawn at one size on every screen, the
// size the most crowded of them fits in.
TEST_F(LayoutTest, EachOptionDescriptionIsDrawnAtOneSize) {
  driver::Click(shared::HomeSectionTiles[3]);
  auto* screen = static_cast<QWidget*>(ui::ui_gadget_handle(shared::OwnAnalysisOptionsScreen));
  std::set<int> sizes;
  std::string drawn;
  for (const QLabel* label : screen->findChildren<QLabel*>()) {
    if (!label->isVisible() || !label->text().startsWith("Measure the costs")) continue;
    int pixels = QFontInfo(label->font()).pixelSize();
    sizes.insert(pixels);
    drawn += label->text().toStdString() + ": " + std::to_string(pixels) + " px\n";
  }
  ASSERT_EQ(std::count(drawn.begin(), drawn.end(), '\n'), 3) << drawn;
  EXPECT_EQ(sizes.size(), 1u) << drawn;
}

}  // namespace
