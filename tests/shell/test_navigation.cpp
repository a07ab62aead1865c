// Moving through the program with the mouse: the front page, the tiles, the three tab rows and
// the tab each section and tool remembers.
#include <gtest/gtest.h>

#include <string>

#include "shell/globals.h"
#include "support/program_driver.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::Visible;

// Drives the running program by clicking its tabs and tiles, then reads the shell's globals to see
// where it landed. Page codes read section.tab.step, with 0 for a part not in use, so "1.2.4" is
// section 1, middle tab 2, step tab 4. Tabs are numbered from the right, so a row's highest number
// is its start page and the loops count down to walk it left to right.
class NavigationTest : public testing::Test {
 protected:
  // googletest builds a new fixture for each test, so no remembered tab carries over from one test
  // to the next. The assertion in SetUp skips the test body if the session did not start.
  driver::ProgramSession session;
  void SetUp() override { ASSERT_TRUE(session.started); }

  static std::string Caption(const shell::TabRow& row, int index) { return row.captions[index]; }
  static int VisibleTabs(const shell::TabRow& row) {
    int count = 0;
    for (int i = 1; i <= 9; ++i) count += Visible(row.gadgets[i]) ? 1 : 0;
    return count;
  }
};

TEST_F(NavigationTest, StartsOnTheHomePageWithTheHomeTabSelected) {
  EXPECT_EQ(shell::CurrentSection, 4);
  EXPECT_EQ(shell::CurrentSubPage, 0);
  EXPECT_EQ(shell::CurrentStep, 0);
  EXPECT_TRUE(Visible(shell::FrontPage));
  EXPECT_FALSE(Visible(shell::AppFrame));
  EXPECT_EQ(VisibleTabs(shell::MiddleTabs), 0);
  EXPECT_EQ(VisibleTabs(shell::StepTabs), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Visible(shell::HomeSectionTiles[i])) << i;
  EXPECT_EQ(driver::Text(shell::HomeSectionTiles[1]), "\rABOUT Tarnwick");
  EXPECT_EQ(driver::Text(shell::HomeSectionTiles[2]), "\rINCIDENT COST\rCALCULATOR");
  EXPECT_EQ(driver::Text(shell::HomeSectionTiles[3]), "\rDO YOUR OWN\rANALYSIS");
  EXPECT_NE(ui::ui_window_title(shell::MainWindow).find(" - Version 1.21"), std::string::npos);
}

TEST_F(NavigationTest, EachHomeTileOpensItsSectionAndHomeComesBack) {
  struct Case {
    int tile;
    const char* page;
  };
  // Tiles and sections run in opposite directions: tile n opens section 4 - n, so tile 1 gives
  // "3.4.0". Home is section 4 itself, reached again through main tab 4.
  for (Case c : {Case{1, "3.4.0"}, Case{2, "2.9.0"}, Case{3, "1.4.0"}}) {
    SCOPED_TRACE(c.page);
    Click(shell::HomeSectionTiles[c.tile]);
    EXPECT_EQ(shell::PageCode, c.page);
    EXPECT_TRUE(Visible(shell::AppFrame));
    EXPECT_FALSE(Visible(shell::FrontPage));
    Click(shell::MainTabs.gadgets[4]);
    EXPECT_TRUE(Visible(shell::FrontPage));
    EXPECT_FALSE(Visible(shell::AppFrame));
    EXPECT_EQ(shell::CurrentSection, 4);
    EXPECT_EQ(VisibleTabs(shell::MiddleTabs), 0);
  }
}

TEST_F(NavigationTest, EveryTabReachesItsPage) {
  // Tile 3 already opens section 1, so the click on main tab 1 that follows must leave the page at
  // "1.4.0".
  Click(shell::HomeSectionTiles[3]);
  // Section 1: the options page, then each analysis tool's start page and steps.
  Click(shell::MainTabs.gadgets[1]);
  EXPECT_EQ(shell::PageCode, "1.4.0");
  EXPECT_EQ(Caption(shell::MiddleTabs, 3), "Before & After");
  // A tool opens on step tab 9 only while it has no remembered step, so each is entered once here:
  // tool 3 shows "1.3.9", then "1.3.8" down to "1.3.1".
  for (int tool = 3; tool >= 1; --tool) {
    Click(shell::MiddleTabs.gadgets[tool]);
    EXPECT_EQ(shell::PageCode, "1." + std::to_string(tool) + ".9");
    EXPECT_TRUE(Visible(shell::StepTabSeparator));
    EXPECT_EQ(VisibleTabs(shell::StepTabs), 9);
    for (int step = 8; step >= 1; --step) {
      Click(shell::StepTabs.gadgets[step]);
      EXPECT_EQ(shell::PageCode, "1." + std::to_string(tool) + "." + std::to_string(step));
    }
  }
  // Section 2: the incident calculator's start page and eight steps, no step row.
  Click(shell::MainTabs.gadgets[2]);
  EXPECT_EQ(shell::PageCode, "2.9.0");
  EXPECT_FALSE(Visible(shell::StepTabSeparator));
  EXPECT_EQ(VisibleTabs(shell::StepTabs), 0);
  EXPECT_EQ(VisibleTabs(shell::MiddleTabs), 9);
  for (int sub = 8; sub >= 1; --sub) {
    Click(shell::MiddleTabs.gadgets[sub]);
    EXPECT_EQ(shell::PageCode, "2." + std::to_string(sub) + ".0");
  }
  // Section 3: the guide pages.
  Click(shell::MainTabs.gadgets[3]);
  EXPECT_EQ(shell::PageCode, "3.4.0");
  for (int sub = 3; sub >= 1; --sub) {
    Click(shell::MiddleTabs.gadgets[sub]);
    EXPECT_EQ(shell::PageCode, "3." + std::to_string(sub) + ".0");
  }
}

TEST_F(NavigationTest, OptionTilesOpenTheirAnalysisTools) {
  Click(shell::HomeSectionTiles[3]);
  // The empty first entry lets tile i use pages[i]. Tile i opens tool 4 - i.
  const char* pages[] = {"", "1.3.9", "1.2.9", "1.1.9"};
  for (int i = 1; i <= 3; ++i) {
    // Opening a tool leaves the options page, so each round returns to it before clicking the next
    // tile.
    Click(shell::MiddleTabs.gadgets[4]);
    ASSERT_EQ(shell::PageCode, "1.4.0");
    Click(shell::AnalysisOptionTiles[i]);
    EXPECT_EQ(shell::PageCode, pages[i]);
  }
}

TEST_F(NavigationTest, EachSectionAndToolRemembersItsTab) {
  Click(shell::HomeSectionTiles[2]);
  Click(shell::MiddleTabs.gadgets[6]);  // "3 Investigation"
  ASSERT_EQ(Caption(shell::MiddleTabs, 6), "3 Investigation");
  Click(shell::MainTabs.gadgets[1]);
  Click(shell::MiddleTabs.gadgets[2]);  // concurrent groups
  // Tab 9 is the start page, so step n sits on tab 9 - n: step 5 is tab 4, and the page becomes
  // "1.2.4".
  Click(shell::StepTabs.gadgets[4]);    // step 5
  Click(shell::MiddleTabs.gadgets[3]);  // before and after, never visited: its start page
  EXPECT_EQ(shell::PageCode, "1.3.9");
  Click(shell::MiddleTabs.gadgets[2]);
  EXPECT_EQ(shell::PageCode, "1.2.4");
  Click(shell::MainTabs.gadgets[2]);
  EXPECT_EQ(shell::PageCode, "2.6.0");
  // Coming back to the section must restore both levels, the tool and the step within it.
  Click(shell::MainTabs.gadgets[1]);
  EXPECT_EQ(shell::PageCode, "1.2.4");
}

TEST_F(NavigationTest, HomeAndBackShowsTheSamePageWithoutRebuilding) {
  Click(shell::HomeSectionTiles[2]);
  Click(shell::MiddleTabs.gadgets[7]);
  // The screen's handle and the previous page are copied before going home. Both must be unchanged
  // on return, or the trip was treated as a page change.
  int screen = shell::IncidentScreen;
  std::string previous = shell::PreviousPage;
  Click(shell::MainTabs.gadgets[4]);
  Click(shell::HomeSectionTiles[2]);
  EXPECT_EQ(shell::PageCode, "2.7.0");
  EXPECT_EQ(shell::PreviousPage, previous);
  EXPECT_EQ(shell::IncidentScreen, screen);
  EXPECT_TRUE(Visible(shell::IncidentScreen));
}

TEST_F(NavigationTest, ScreensAreBuiltOnceAndSwappedInThePageArea) {
  Click(shell::HomeSectionTiles[3]);
  int options = shell::OwnAnalysisOptionsScreen;
  // With a handle of 0, the later equality check could pass although no screen was ever built.
  ASSERT_NE(options, 0);
  EXPECT_TRUE(Visible(options));
  Click(shell::MainTabs.gadgets[3]);
  EXPECT_FALSE(Visible(options));
  Click(shell::MainTabs.gadgets[1]);
  EXPECT_EQ(shell::OwnAnalysisOptionsScreen, options);
  EXPECT_TRUE(Visible(options));
}

TEST_F(NavigationTest, PageTitleShowsOnToolStepsOnly) {
  Click(shell::HomeSectionTiles[2]);
  // The section's start page, "2.9.0", carries no title; its first step, "2.8.0", does.
  EXPECT_TRUE(ui::ui_gadget_hidden(shell::PageTitleLabel));
  Click(shell::MiddleTabs.gadgets[8]);
  EXPECT_FALSE(ui::ui_gadget_hidden(shell::PageTitleLabel));
  Click(shell::MainTabs.gadgets[3]);
  EXPECT_TRUE(ui::ui_gadget_hidden(shell::PageTitleLabel));
}

TEST_F(NavigationTest, MainTabsTouchFromTheRightEdgeAndFitTheirCaptions) {
  // The right edge where the next tab must end. At a scale of 1 in a container 1000 wide it starts
  // at 976; a first tab 70 wide then lies at 906, which is where tab 2 must end.
  int right = ui::ui_gadget_width(shell::CanvasContainer) - shell::ScaleX(24);
  for (int i = 1; i <= 4; ++i) {
    int image = shell::MainTabs.images[i];
    // The caption is measured with the title font selected on the tab's own image, so the expected
    // width rests on the same text metrics as the drawing.
    ASSERT_TRUE(ui::draw_begin(ui::img_drawing_target(image)));
    ui::draw_select_font(ui::font_handle(shell::TitleFont));
    int caption = ui::draw_measure_text_width(shell::MainTabs.captions[i]);
    ui::draw_end();
    // "ABOUT" and "HOME" are 40 design units wider than the other two.
    int width = caption + shell::ScaleX(20) + (i >= 3 ? shell::ScaleX(40) : 0);
    int tab = shell::MainTabs.gadgets[i];
    EXPECT_EQ(ui::ui_gadget_width(tab), width) << i;
    EXPECT_EQ(ui::ui_gadget_x(tab) + width, right) << i;
    right = ui::ui_gadget_x(tab);
  }
}

}  // namespace
