// The multi-line fields of the analysis tools break their lines between words: an ordinary word
// ("ergonomics") is never parted across two lines, whether the text came with the worked example
// or was typed.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "shared/globals.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

// Every displayed line but the last ends at a blank or is followed by one; the lines joined
// give the text back. Returns the number of lines.
int ExpectBreaksBetweenWords(int field) {
  int count = ui::ui_editor_line_count(field);
  std::string joined;
  for (int i = 0; i < count; ++i) {
    std::string line = ui::ui_editor_line_text(field, i);
    if (i + 1 < count) {
      std::string next = ui::ui_editor_line_text(field, i + 1);
      bool atBlank = (!line.empty() && line.back() == ' ') || (!next.empty() && next[0] == ' ');
      EXPECT_TRUE(atBlank) << "\"" << line << "\" | \"" << next << "\"";
    }
    joined += line;
  }
  EXPECT_EQ(joined, driver::Text(field));
  return count;
}

TEST(MultiLineWrap, OrdinaryWordsAreNeverPartedAcrossLines) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  ui::ui_script_message_answers({});
  for (int kind : {shared::RecordKindBeforeAfter, shared::RecordKindConcurrentGroups,
                   shared::RecordKindPotentialIntervention}) {
    SCOPED_TRACE(kind);
    driver::OpenAnalysisExample(kind);
    driver::Click(shared::StepTabGadget(shared::ToolOfKind(kind), 1));
    auto& rows = shared::AnalysisGadgetsOf(kind)[8];
    int wrapped = 0;
    for (int row = 3; row <= 11; ++row)
      if (ui::ui_gadget_type_code(rows[row][1][2]) == ui::kTypeRichEdit &&
          driver::Visible(rows[row][1][2]))
        wrapped += ExpectBreaksBetweenWords(rows[row][1][2]) > 1;
    EXPECT_GT(wrapped, 0);
    int field = analysis::GadgetOf(kind, analysis::cells::kKeyExpenditures);
    driver::Type(field,
                 "ergonomics evaluation of workstations, conveyors and lift tables, followed by "
                 "ergonomics training for supervisors and assemblers");
    EXPECT_GT(ExpectBreaksBetweenWords(field), 1) << driver::Text(field);
  }
}

}  // namespace
