// The four captions of the merit rating claims table on Step 7 are kept with the record under the
// column names that every copy of the program uses: a record saved on the merit rating programme
// stores each caption under its own cell's column, and opened again after a restart shows each
// caption over its own count.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

struct Tool {
  int kind;
  const char* table;
  int captionRow;  // the claims table's caption row on Step 7
};
const Tool kTools[] = {{shared::RecordKindBeforeAfter, "BAAnalyses", 17},
                       {shared::RecordKindConcurrentGroups, "cganalyses", 17},
                       {shared::RecordKindPotentialIntervention, "PIanalyses", 20}};

// The captions by their cell (column, part), over the first column's counts and the second's.
struct Caption {
  int column, part;
  const char* text;
};
const Caption kCaptions[] = {{1, 0, "Number of claims > $500"},
                             {1, 2, "Number of claims > $5000"},
                             {2, 1, "Number of claims > $500"},
                             {2, 2, "Number of claims > $5000"}};

std::map<std::string, std::string> StoredRow(const std::string& table) {
  std::map<std::string, std::string> row;
  sqlite3* db = nullptr;
  sqlite3_stmt* query = nullptr;
  std::string sql = "select * from " + table + " where uid=1";
  if (sqlite3_open_v2("Tarnwick data.dat", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
      sqlite3_step(query) == SQLITE_ROW)
    for (int i = 0; i < sqlite3_column_count(query); ++i) {
      const unsigned char* text = sqlite3_column_text(query, i);
      row[sqlite3_column_name(query, i)] = text ? reinterpret_cast<const char*>(text) : "";
    }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return row;
}

class ClaimsCaptions : public testing::TestWithParam<Tool> {
 protected:
  driver::ProgramSession session;
  int kind = GetParam().kind;
  int Cell(int column, int part) {
    return shared::AnalysisGadgetsOf(kind)[2][GetParam().captionRow][column][part];
  }
  void OpenTool() {
    driver::Click(shared::HomeSectionTiles[3]);
    driver::Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  }
  // Each caption in its cell, the "$500" caption of a column left of its "$5000" caption.
  void ExpectCaptionsInTheirCells() {
    for (const Caption& caption : kCaptions)
      EXPECT_EQ(driver::Text(Cell(caption.column, caption.part)), caption.text)
          << caption.column << "," << caption.part;
    EXPECT_LT(ui::ui_gadget_x(Cell(1, 0)), ui::ui_gadget_x(Cell(1, 2)));
    EXPECT_LT(ui::ui_gadget_x(Cell(1, 2)), ui::ui_gadget_x(Cell(2, 1)));
    EXPECT_LT(ui::ui_gadget_x(Cell(2, 1)), ui::ui_gadget_x(Cell(2, 2)));
  }
};

INSTANTIATE_TEST_SUITE_P(Tools, ClaimsCaptions, testing::ValuesIn(kTools),
                         [](const testing::TestParamInfo<Tool>& info) {
                           return std::string(info.param.table);
                         });

TEST_P(ClaimsCaptions, AreStoredUnderTheirOwnColumnsAndReopenInTheirCells) {
  ASSERT_TRUE(session.started);
  ui::ui_script_message_answers({});
  OpenTool();
  driver::Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
  driver::ClickListRow(shared::ToolStates[kind].exampleList, 0);
  driver::Click(shared::StepTabGadget(shared::ToolOfKind(kind), 7));
  driver::ChooseComboItem(analysis::GadgetOf(kind, analysis::cells::kExperienceRatingProgram), 1);
  ExpectCaptionsInTheirCells();
  driver::Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonSaveCurrent]);

  std::map<std::string, std::string> row = StoredRow(GetParam().table);
  ASSERT_FALSE(row.empty());
  std::string prefix = "field_2x" + std::to_string(GetParam().captionRow) + "x";
  // A row's first caption (part 0) is its label, which is never stored.
  EXPECT_EQ(row.count(prefix + "1x0"), 0u);
  for (const Caption& caption : kCaptions)
    if (caption.part > 0) {
      EXPECT_EQ(row[prefix + std::to_string(caption.column) + "x" + std::to_string(caption.part)],
                caption.text);
    }

  ASSERT_TRUE(driver::RestartProgram());
  OpenTool();
  driver::Click(shared::ToolStates[kind].homeTiles[shared::TilePast]);
  driver::ClickListRow(shared::ToolStates[kind].savedRecordList, 0);
  driver::Click(shared::StepTabGadget(shared::ToolOfKind(kind), 7));
  ExpectCaptionsInTheirCells();
}

}  // namespace
