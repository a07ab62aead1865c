// The tables that hold each tool's gadgets by page, row, column and part.
#include <gtest/gtest.h>

#include "shared/globals.h"

namespace {

// A cell outside its table is the program's own mistake: a Debug build stops there, naming the
// table and the coordinates, while a Release build reads it as no gadget and keeps nothing.
TEST(GadgetTablesTest, ACellOutsideItsTableStopsADebugBuild) {
  shared::IncidentCell(10, 30, 10) = 77;
  EXPECT_EQ(shared::IncidentGadgets[10][30][10], 77);
  shared::AnalysisCell(shared::ToolStates[shared::RecordKindConcurrentGroups].gadgets, 10, 40, 2,
                       10) = 78;
  EXPECT_EQ(shared::ToolStates[shared::RecordKindConcurrentGroups].gadgets[10][40][2][10], 78);
  shared::IncidentGadgets[10][30][10] =
      shared::ToolStates[shared::RecordKindConcurrentGroups].gadgets[10][40][2][10] = 0;

  EXPECT_DEBUG_DEATH(EXPECT_EQ(shared::IncidentCell(3, 31, 0), 0),
                     "cell \\[3\\]\\[31\\]\\[0\\] lies outside IncidentGadgets");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(shared::IncidentCell(-1, 2, 1), 0),
                     "cell \\[-1\\]\\[2\\]\\[1\\] lies outside IncidentGadgets");
  EXPECT_DEBUG_DEATH(
      shared::AnalysisCell(shared::ToolStates[shared::RecordKindConcurrentGroups].gadgets, 2, 5, 3,
                           1) = 9,
      "cell \\[2\\]\\[5\\]\\[3\\]\\[1\\] lies outside ConcurrentGroupsGadgets");
  EXPECT_DEBUG_DEATH(
      shared::AnalysisCell(shared::ToolStates[shared::RecordKindPotentialIntervention].gadgets, 0,
                           41, 0, 0),
      "cell \\[0\\]\\[41\\]\\[0\\]\\[0\\] lies outside PotentialInterventionGadgets");
}

}  // namespace
