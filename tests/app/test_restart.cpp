// A second start-up in the same process begins from nothing: every table the start-up fills is
// filled once, and nothing remembered from the first run survives into the second.
#include <gtest/gtest.h>

#include <cstddef>

#include "analysis/pages/analysis_tables.h"
#include "app/guide_pages.h"
#include "app/hover.h"
#include "incident/incident_cells.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/page_ids.h"
#include "shared/paragraph_printer.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

struct TableSizes {
  size_t codes[5] = {};
  size_t properties = 0, guideLinks = 0;
  int hoverRows = 0, helpTexts = 0;
  bool operator==(const TableSizes&) const = default;
};

TableSizes Measure() {
  TableSizes sizes;
  const shared::CodeList* lists[5] = {&shared::IncidentTypeCodes, &shared::InjuryNatureCodes,
                                      &shared::BodyPartCodes, &shared::IncidentCauseCodes,
                                      &shared::WorkerCategoryCodes};
  for (int i = 0; i < 5; ++i) sizes.codes[i] = lists[i]->size();
  sizes.properties = shared::GadgetPropertyList.size();
  sizes.guideLinks = shared::GuideLinks.size();
  sizes.hoverRows = shared::HoverCount;
  sizes.helpTexts = shared::HelpTextCount;
  return sizes;
}

// Opens every section, tool and step once, so that every page that is built on demand exists.
void VisitEveryPage() {
  driver::Click(shared::HomeSectionTiles[3]);
  driver::Click(shared::MainTabs.gadgets[1]);
  for (int tool = 3; tool >= 1; --tool) {
    driver::Click(shared::MiddleTabs.gadgets[tool]);
    for (int step = 8; step >= 1; --step) driver::Click(shared::StepTabs.gadgets[step]);
  }
  driver::Click(shared::MainTabs.gadgets[2]);
  for (int step = 8; step >= 1; --step) driver::Click(shared::MiddleTabs.gadgets[step]);
  driver::Click(shared::MainTabs.gadgets[3]);
  for (int sub = 3; sub >= 1; --sub) driver::Click(shared::MiddleTabs.gadgets[sub]);
  driver::Click(shared::MainTabs.gadgets[4]);
}

TEST(Restart, SecondStartUpFillsEveryTableOnceAndRemembersNothing) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  VisitEveryPage();
  TableSizes first = Measure();
  EXPECT_EQ(first.codes[1], 12u);
  EXPECT_GT(first.helpTexts, 0);
  EXPECT_GT(first.properties, 0u);

  // Leave traces of a session: a tool step open, a paragraph drawn part-way down.
  driver::Click(shared::MainTabs.gadgets[2]);
  driver::Click(shared::MiddleTabs.gadgets[6]);
  ASSERT_EQ(shared::PageCode, driver::ToolStepPage(shared::Tool::Incident, 3).Code());
  shared::PrintCursorY = 500;
  shared::PrintRightLimit = 40;

  ASSERT_TRUE(driver::RestartProgram());
  EXPECT_EQ(shared::PrintCursorY, 0);
  EXPECT_EQ(shared::PrintRightLimit, 9999);
  // The incident tool opens on its start page, not on the step of the first run.
  driver::Click(shared::HomeSectionTiles[2]);
  EXPECT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
  VisitEveryPage();
  EXPECT_EQ(Measure(), first);
  // The tables name the new run's gadgets.
  for (int gadget :
       {incident::Gadget(incident::kRecordNumber), app::UnderstandingViewer, app::GlossaryViewer,
        analysis::AnalysisPageStates[2].experienceRatingPanels[0]})
    EXPECT_TRUE(ui::ui_gadget_exists(gadget)) << gadget;
}

}  // namespace
