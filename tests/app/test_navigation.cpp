// Moving through the program with the mouse: the front page, the tiles, the three tab rows and
// the tab each section and tool remembers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shared/globals.h"
#include "shared/page_ids.h"
#include "support/program_driver.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::Visible;

// Google Test builds a fresh fixture for each test, so every test drives its own program session.
// The clicks go through the driver, and their effects are read back from the shared globals and
// from what is visible.
class NavigationTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  // A fatal failure here skips the test body, so no test clicks gadgets of a program that did not
  // start.
  void SetUp() override { ASSERT_TRUE(session.started); }

  static std::string Caption(const shared::TabRow& row, int index) { return row.captions[index]; }
  // Slots count from 1, so slot 0 is left out. 0 means that no tab of the row is showing, 9 that
  // all of them are.
  static int VisibleTabs(const shared::TabRow& row) {
    int count = 0;
    for (int i = 1; i <= 9; ++i) count += Visible(row.gadgets[i]) ? 1 : 0;
    return count;
  }
};

TEST_F(NavigationTest, StartsOnTheHomePageWithTheHomeTabSelected) {
  EXPECT_EQ(shared::CurrentSection, 4);
  EXPECT_EQ(shared::CurrentSubPage, 0);
  EXPECT_EQ(shared::CurrentStepRowTab, 0);
  EXPECT_TRUE(Visible(shared::FrontPage));
  EXPECT_FALSE(Visible(shared::AppFrame));
  EXPECT_EQ(VisibleTabs(shared::MiddleTabs), 0);
  EXPECT_EQ(VisibleTabs(shared::StepTabs), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Visible(shared::HomeSectionTiles[i])) << i;
  // Each "\r" starts a new line of the caption, and the leading one belongs to the text that is
  // compared.
  EXPECT_EQ(driver::Text(shared::HomeSectionTiles[1]), "\rABOUT Tarnwick");
  EXPECT_EQ(driver::Text(shared::HomeSectionTiles[2]), "\rINCIDENT COST\rCALCULATOR");
  EXPECT_EQ(driver::Text(shared::HomeSectionTiles[3]), "\rDO YOUR OWN\rANALYSIS");
  // Only this fragment of the title is looked for, so a new version number has to be entered here
  // too.
  EXPECT_NE(ui::ui_window_title(shared::MainWindow).find(" - Version 1.21"), std::string::npos);
}

TEST_F(NavigationTest, EachHomeTileOpensItsSectionAndHomeComesBack) {
  struct Case {
    int tile;
    std::string page;
  };
  // Tile numbers are not section numbers: tile 1 opens the about pages, which are main tab 3, and
  // tile 3 opens main tab 1. Only tile 2 matches its tab.
  for (Case c : {Case{1, shared::PageId::AboutMenu().Code()},
                 Case{2, driver::ToolStartPage(shared::Tool::Incident).Code()},
                 Case{3, shared::PageId::OwnAnalysisOptions().Code()}}) {
    SCOPED_TRACE(c.page);
    Click(shared::HomeSectionTiles[c.tile]);
    EXPECT_EQ(shared::PageCode, c.page);
    EXPECT_TRUE(Visible(shared::AppFrame));
    EXPECT_FALSE(Visible(shared::FrontPage));
    Click(shared::MainTabs.gadgets[4]);
    EXPECT_TRUE(Visible(shared::FrontPage));
    EXPECT_FALSE(Visible(shared::AppFrame));
    EXPECT_EQ(shared::CurrentSection, 4);
    EXPECT_EQ(VisibleTabs(shared::MiddleTabs), 0);
  }
}

TEST_F(NavigationTest, EveryTabReachesItsPage) {
  Click(shared::HomeSectionTiles[3]);
  // Section 1: the options page, then each analysis tool's start page and steps.
  Click(shared::MainTabs.gadgets[1]);
  EXPECT_EQ(shared::PageCode, shared::PageId::OwnAnalysisOptions().Code());
  EXPECT_EQ(Caption(shared::MiddleTabs, 3), "Before & After");
  // Each tool is entered here for the first time in the session, which is why its start page is
  // expected and not a remembered step.
  for (int tool = 3; tool >= 1; --tool) {
    Click(shared::MiddleTabs.gadgets[tool]);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ(shared::PageCode,
              (shared::PageId{shared::SectionOwnAnalysis, tool, shared::StartPageTab}.Code()));
    EXPECT_TRUE(Visible(shared::StepTabSeparator));
    EXPECT_EQ(VisibleTabs(shared::StepTabs), 9);
    // The counter is a tab index, not a step number. The tabs run backwards, so the step is 9
    // minus the tab: tab 8 is step 1 and tab 1 is step 8.
    for (int step = 8; step >= 1; --step) {
      Click(shared::StepTabs.gadgets[step]);
      EXPECT_EQ(shared::PageCode, (shared::PageId{shared::SectionOwnAnalysis, tool, step}.Code()));
    }
  }
  // Section 2: the incident calculator's start page and eight steps, no step row.
  Click(shared::MainTabs.gadgets[2]);
  EXPECT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
  EXPECT_FALSE(Visible(shared::StepTabSeparator));
  EXPECT_EQ(VisibleTabs(shared::StepTabs), 0);
  EXPECT_EQ(VisibleTabs(shared::MiddleTabs), 9);
  for (int sub = 8; sub >= 1; --sub) {
    Click(shared::MiddleTabs.gadgets[sub]);
    // The last part of the code is 0 because this section has no step row; its steps sit in the
    // middle row.
    EXPECT_EQ(shared::PageCode, (shared::PageId{shared::SectionIncident, sub, 0}.Code()));
  }
  // Section 3: the guide pages.
  Click(shared::MainTabs.gadgets[3]);
  EXPECT_EQ(shared::PageCode, shared::PageId::AboutMenu().Code());
  for (int sub = 3; sub >= 1; --sub) {
    Click(shared::MiddleTabs.gadgets[sub]);
    EXPECT_EQ(shared::PageCode, (shared::PageId{shared::SectionAbout, sub, 0}.Code()));
  }
}

TEST_F(NavigationTest, OptionTilesOpenTheirAnalysisTools) {
  Click(shared::HomeSectionTiles[3]);
  // The empty first entry lets the tile number index the array directly.
  const std::string pages[] = {"", driver::ToolStartPage(shared::Tool::BeforeAfter).Code(),
                               driver::ToolStartPage(shared::Tool::ConcurrentGroups).Code(),
                               driver::ToolStartPage(shared::Tool::PotentialIntervention).Code()};
  for (int i = 1; i <= 3; ++i) {
    // The option tiles are on the options page, so each round has to return there first; the
    // assertion stops the test if it did not.
    Click(shared::MiddleTabs.gadgets[4]);
    ASSERT_EQ(shared::PageCode, shared::PageId::OwnAnalysisOptions().Code());
    Click(shared::AnalysisOptionTiles[i]);
    EXPECT_EQ(shared::PageCode, pages[i]);
  }
}

// Two levels of memory are checked: a section keeps its middle tab, and an analysis tool keeps its
// step tab as well.
TEST_F(NavigationTest, EachSectionAndToolRemembersItsTab) {
  Click(shared::HomeSectionTiles[2]);
  Click(shared::MiddleTabs.gadgets[6]);  // "3 Investigation"
  ASSERT_EQ(Caption(shared::MiddleTabs, 6), "3 Investigation");
  Click(shared::MainTabs.gadgets[1]);
  Click(shared::MiddleTabs.gadgets[2]);  // concurrent groups
  Click(shared::StepTabs.gadgets[4]);    // step 5
  Click(shared::MiddleTabs.gadgets[3]);  // before and after, never visited: its start page
  EXPECT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::BeforeAfter).Code());
  Click(shared::MiddleTabs.gadgets[2]);
  EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::ConcurrentGroups, 5).Code());
  // Tab 6 was left selected here, and 9 - 6 gives step 3.
  Click(shared::MainTabs.gadgets[2]);
  EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 3).Code());
  // One click has to bring back both the tool and its step.
  Click(shared::MainTabs.gadgets[1]);
  EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::ConcurrentGroups, 5).Code());
}

TEST_F(NavigationTest, HomeAndBackShowsTheSamePageWithoutRebuilding) {
  Click(shared::HomeSectionTiles[2]);
  Click(shared::MiddleTabs.gadgets[7]);
  // The handle and the previous page are noted before going home. A rebuilt screen or a repeated
  // page change would alter one of them.
  int screen = shared::ToolStates[shared::RecordKindIncident].screen;
  std::string previous = shared::PreviousPage;
  Click(shared::MainTabs.gadgets[4]);
  Click(shared::HomeSectionTiles[2]);
  EXPECT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 2).Code());
  EXPECT_EQ(shared::PreviousPage, previous);
  EXPECT_EQ(shared::ToolStates[shared::RecordKindIncident].screen, screen);
  EXPECT_TRUE(Visible(shared::ToolStates[shared::RecordKindIncident].screen));
}

TEST_F(NavigationTest, ScreensAreBuiltOnceAndSwappedInThePageArea) {
  Click(shared::HomeSectionTiles[3]);
  int options = shared::OwnAnalysisOptionsScreen;
  // With a handle of 0, the later equality check could pass without a screen ever having been
  // built.
  ASSERT_NE(options, 0);
  EXPECT_TRUE(Visible(options));
  Click(shared::MainTabs.gadgets[3]);
  EXPECT_FALSE(Visible(options));
  Click(shared::MainTabs.gadgets[1]);
  EXPECT_EQ(shared::OwnAnalysisOptionsScreen, options);
  EXPECT_TRUE(Visible(options));
}

TEST_F(NavigationTest, PageTitleShowsOnToolStepsOnly) {
  Click(shared::HomeSectionTiles[2]);
  EXPECT_TRUE(ui::ui_gadget_hidden(shared::PageTitleLabel));
  Click(shared::MiddleTabs.gadgets[8]);
  EXPECT_FALSE(ui::ui_gadget_hidden(shared::PageTitleLabel));
  Click(shared::MainTabs.gadgets[3]);
  EXPECT_TRUE(ui::ui_gadget_hidden(shared::PageTitleLabel));
}

TEST_F(NavigationTest, MainTabsTouchFromTheRightEdgeAndFitTheirCaptions) {
  // The row is laid out from right to left: tab 1 ends 24 design units inside the container's
  // right edge.
  int right = ui::ui_gadget_width(shared::CanvasContainer) - shared::ScaleX(24);
  for (int i = 1; i <= 4; ++i) {
    int image = shared::MainTabs.images[i];
    // The caption is measured on the tab's own image in the title font, and drawing is ended
    // before the next tab's image is begun.
    ASSERT_TRUE(ui::draw_begin(ui::img_drawing_target(image)));
    ui::draw_select_font(ui::font_handle(shared::TitleFont));
    int caption = ui::draw_measure_text_width(shared::MainTabs.captions[i]);
    ui::draw_end();
    // "ABOUT" and "HOME" are 40 design units wider than the other two.
    int width = caption + shared::ScaleX(20) + (i >= 3 ? shared::ScaleX(40) : 0);
    int tab = shared::MainTabs.gadgets[i];
    EXPECT_EQ(ui::ui_gadget_width(tab), width) << i;
    EXPECT_EQ(ui::ui_gadget_x(tab) + width, right) << i;
    // This tab's left edge is the next one's right edge, so a gap or an overlap fails the position
    // check.
    right = ui::ui_gadget_x(tab);
  }
}

// Every pixel of a tab's image, to compare its looks.
std::vector<uint32_t> Pixels(int image) {
  // Pixels are listed row by row without the image's size, so the lists suit comparing an image
  // with its own earlier state.
  std::vector<uint32_t> pixels;
  for (int y = 0; y < ui::img_height(image); ++y)
    for (int x = 0; x < ui::img_width(image); ++x) pixels.push_back(ui::img_pixel(image, x, y));
  return pixels;
}

TEST_F(NavigationTest, ATabLooksTheSameAfterTheMouseHasPassedOverItAgainAndAgain) {
  Click(shared::HomeSectionTiles[2]);
  // The incident's "8 Summary" and "6 Disability" tabs, and "Glossary" of the about row, selected
  // and not.
  struct Case {
    int tab;
    bool select;
  };
  // The selected case comes last because it moves to the about section, while the first two need
  // the incident's tabs in the middle row.
  for (Case c : {Case{1, false}, Case{3, false}, Case{1, true}}) {
    SCOPED_TRACE(c.tab);
    if (c.select) {
      Click(shared::MainTabs.gadgets[3]);
      Click(shared::MiddleTabs.gadgets[c.tab]);
    }
    int image = shared::MiddleTabs.images[c.tab];
    std::vector<uint32_t> before = Pixels(image);
    // Repeating the pass catches traces of the hover look that build up only after several visits.
    for (int pass = 0; pass < 3; ++pass) {
      driver::MoveMouseTo(shared::MiddleTabs.gadgets[c.tab]);
      if (!c.select) {
        // Comparing inside EXPECT_TRUE keeps a failure from printing the pixel lists.
        EXPECT_TRUE(Pixels(image) != before) << "no hover look";
      }
      // The mouse only rests on the HOME tab without clicking, so the page and the selected tab
      // stay as they were.
      driver::MoveMouseTo(shared::MainTabs.gadgets[4]);
      EXPECT_TRUE(Pixels(image) == before) << "pass " << pass;
    }
  }
}

}  // namespace
