// The row frame shared by every row kind of the three analysis tools: cursor, colour
// alternation, row container and closing steps.
#include "analysis/pages/analysis_rows.h"

#include "shell/globals.h"

namespace analysis {

int BeforeAfterRowCursor = 0, ConcurrentGroupsRowCursor = 0, PotentialInterventionRowCursor = 0;
int BeforeAfterLastRowColour = 0, ConcurrentGroupsLastRowColour = 0,
    PotentialInterventionLastRowColour = 0;

AnalysisGadgetTable& GadgetTableOf(AnalysisTool tool) {
  if (tool == kToolConcurrentGroups) return shell::ConcurrentGroupsGadgets;
  if (tool == kToolPotentialIntervention) return shell::PotentialInterventionGadgets;
  return shell::BeforeAfterGadgets;
}

int& RowCursorOf(AnalysisTool tool) {
  if (tool == kToolConcurrentGroups) return ConcurrentGroupsRowCursor;
  if (tool == kToolPotentialIntervention) return PotentialInterventionRowCursor;
  return BeforeAfterRowCursor;
}

int& LastRowColourOf(AnalysisTool tool) {
  if (tool == kToolConcurrentGroups) return ConcurrentGroupsLastRowColour;
  if (tool == kToolPotentialIntervention) return PotentialInterventionLastRowColour;
  return BeforeAfterLastRowColour;
}

void ResetAnalysisRowState() {
  BeforeAfterRowCursor = ConcurrentGroupsRowCursor = PotentialInterventionRowCursor = 0;
  BeforeAfterLastRowColour = ConcurrentGroupsLastRowColour = PotentialInterventionLastRowColour = 0;
}

int AddAnalysisRow(AnalysisTool tool, int, int, int, const std::string&, int, int y, int,
                   const std::string&, const std::string&, int) {
  if (y != -1) RowCursorOf(tool) = y;
  return RowCursorOf(tool);
}

int AddBeforeAfterRow(int rowKind, int page, int row, const std::string& label, int backColour,
                      int y, int yOffset, const std::string& prefix, const std::string& suffix,
                      int required) {
  return AddAnalysisRow(kToolBeforeAfter, rowKind, page, row, label, backColour, y, yOffset, prefix,
                        suffix, required);
}

int AddConcurrentGroupsRow(int rowKind, int page, int row, const std::string& label, int backColour,
                           int y, int yOffset, const std::string& prefix, const std::string& suffix,
                           int required) {
  return AddAnalysisRow(kToolConcurrentGroups, rowKind, page, row, label, backColour, y, yOffset,
                        prefix, suffix, required);
}

int AddPotentialInterventionRow(int rowKind, int page, int row, const std::string& label,
                                int backColour, int y, int yOffset, const std::string& prefix,
                                const std::string& suffix, int required) {
  return AddAnalysisRow(kToolPotentialIntervention, rowKind, page, row, label, backColour, y,
                        yOffset, prefix, suffix, required);
}

}  // namespace analysis
