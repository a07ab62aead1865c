// What a person types into a multi-line field is stored as typed and comes back the same: a
// no-break space, which code page 1252 holds, is not turned into a plain space on its way to the
// data file; a pasted line separator is a line break like any other, in the file, the list of
// saved records and the report. Every multi-line field of the four tools.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>
#include <vector>

#include "records/record_format.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using driver::Click;

const std::string kNoBreak = "\u00a0";

struct Tool {
  int kind;
  const char* table;
  // The multi-line field that the saved-record list shows, and the list's column for it.
  const char* listedField;
  int listColumn;
};
const Tool kTools[] = {
    {shared::RecordKindIncident, "Incidents", "field_0x6x2", 3},
    {shared::RecordKindBeforeAfter, "BAAnalyses", "field_8x3x1x2", 2},
    {shared::RecordKindConcurrentGroups, "CGAnalyses", "field_8x3x1x2", 2},
    {shared::RecordKindPotentialIntervention, "PIAnalyses", "field_8x3x1x2", 2},
};

// A multi-line field of a tool: its gadget, the step that shows it and its stored column.
struct Field {
  int gadget, step;
  std::string column;
};

// Every multi-line field that the tool's record stores, found through its gadget table.
std::vector<Field> MultiLineFieldsOf(int kind) {
  const records::RecordTool& tool = records::RecordToolOf(kind);
  shared::Tool which = shared::ToolOfKind(kind);
  std::vector<Field> fields;
  for (int page = 0; page <= 10; ++page)
    for (int row = 0; row <= tool.lastRow; ++row)
      for (int column = 0; column <= tool.lastColumn; ++column)
        for (int part = tool.firstPart; part <= 10; ++part) {
          records::Cell cell{page, row, column, part};
          int gadget = records::CellGadget(tool, cell);
          if (gadget != 0 && ui::ui_gadget_type_code(gadget) == ui::kTypeRichEdit)
            fields.push_back(
                {gadget, shared::StepOfPage(which, page), records::FieldColumnName(tool, cell)});
        }
  return fields;
}

// The tool's start page, from wherever the program stands.
void OpenStartPage(int kind) {
  Click(shared::MainTabs.gadgets[4]);
  if (kind == shared::RecordKindIncident) {
    Click(shared::HomeSectionTiles[2]);
  } else {
    Click(shared::HomeSectionTiles[3]);
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  }
  Click(shared::StepTabGadget(shared::ToolOfKind(kind), shared::StartPageStep));
}

// The text a person types into the n-th field: no-break spaces between words, two together, at
// the start and at the end.
std::string Typed(size_t n) {
  return kNoBreak + "field" + kNoBreak + std::to_string(n) + kNoBreak + kNoBreak + "end" + kNoBreak;
}

class MultiLineFields : public testing::TestWithParam<Tool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers(std::vector<int>(10, ui::kAnswerOk));
  }
  // A new record of the tool, opened from its start page, and its multi-line fields.
  std::vector<Field> OpenNewRecord() {
    OpenStartPage(kind);
    Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
    return MultiLineFieldsOf(kind);
  }
  // The step that holds the field, shown by its tab; whether the field shows there.
  bool ShowStepOf(const Field& field) {
    Click(shared::StepTabGadget(shared::ToolOfKind(kind), field.step));
    return driver::Visible(field.gadget);
  }
  driver::ProgramSession session;
  const int kind = GetParam().kind;
};

TEST_P(MultiLineFields, ANoBreakSpaceIsStoredAndReopenedAsTyped) {
  std::vector<Field> fields = OpenNewRecord();
  ASSERT_FALSE(fields.empty());
  for (size_t n = 0; n < fields.size(); ++n) {
    ASSERT_TRUE(ShowStepOf(fields[n])) << fields[n].column;
    driver::Type(fields[n].gadget, Typed(n));
  }
  Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonSaveCurrent]);
  ASSERT_TRUE(ui::ui_shown_messages().empty());
  // In the file each no-break space is U+00A0 (the stored form of code page 1252's byte 160).
  for (size_t n = 0; n < fields.size(); ++n)
    EXPECT_EQ(forms::Value("select " + fields[n].column + " from " + GetParam().table), Typed(n))
        << fields[n].column;

  ASSERT_TRUE(driver::RestartProgram());
  OpenStartPage(kind);
  Click(shared::ToolStates[kind].homeTiles[shared::TilePast]);
  driver::ClickListRow(shared::ToolStates[kind].savedRecordList, 0);
  fields = MultiLineFieldsOf(kind);
  for (size_t n = 0; n < fields.size(); ++n)
    EXPECT_EQ(driver::Text(fields[n].gadget), Typed(n)) << fields[n].column;
}

// A text pasted from another program may break its lines with the Unicode line separator. The
// field shows the break, and it is kept as every other break of a multi-line field is: a line
// feed in the file, a blank in the list of saved records and on the printed report.
TEST_P(MultiLineFields, APastedLineSeparatorIsKeptAsALineBreak) {
  std::vector<Field> fields = OpenNewRecord();
  ASSERT_FALSE(fields.empty());
  auto pasted = [](size_t n, const std::string& lineBreak) {
    return "field" + std::to_string(n) + lineBreak + "line";
  };
  for (size_t n = 0; n < fields.size(); ++n) {
    ASSERT_TRUE(ShowStepOf(fields[n])) << fields[n].column;
    QApplication::clipboard()->setText(QString::fromStdString(pasted(n, "\u2028")));
    driver::Focus(fields[n].gadget);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    driver::Pump();
    EXPECT_EQ(driver::Text(fields[n].gadget), pasted(n, "\n")) << fields[n].column;
  }
  QApplication::clipboard()->clear();
  Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonSaveCurrent]);
  ASSERT_TRUE(ui::ui_shown_messages().empty());
  int listed = -1;
  for (size_t n = 0; n < fields.size(); ++n) {
    EXPECT_EQ(forms::Value("select " + fields[n].column + " from " + GetParam().table),
              pasted(n, "\n"))
        << fields[n].column;
    if (fields[n].column == GetParam().listedField) listed = static_cast<int>(n);
  }
  ASSERT_GE(listed, 0);
  int list = shared::ToolStates[kind].savedRecordList;
  ASSERT_EQ(ui::ui_item_count(list), 1);
  EXPECT_EQ(ui::ui_item_text(list, 0, GetParam().listColumn), pasted(listed, " "));

  ui::print_use_recorder(2400, 3150, 300);
  Click(shared::ToolStates[kind].stepBarButtons[shared::StepButtonPrint]);
  std::string printed = "|";
  for (const ui::DrawOp& op : ui::print_recorded_ops())
    if (op.kind == "text") printed += op.text + "|";
  ui::print_use_system();
  for (size_t n = 0; n < fields.size(); ++n)
    EXPECT_NE(printed.find("|" + pasted(n, " ") + "|"), std::string::npos) << fields[n].column;
  EXPECT_EQ(printed.find("\u2028"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, MultiLineFields, testing::ValuesIn(kTools),
                         [](const testing::TestParamInfo<Tool>& info) {
                           return std::string(info.param.table);
                         });

}  // namespace
