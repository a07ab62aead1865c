// Record numbers as large as the data file holds them: a record that another program numbered
// past 2,147,483,647 is listed, opened and saved as itself, and a typed number past what the file
// can hold is refused instead of being read as another number.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::Text;

struct Tool {
  int kind;
  const char* table;
  const char* shownColumn;  // the stored column of the text the test types
  const char* noun;
};
const Tool kTools[] = {
    {shared::RecordKindIncident, "Incidents", "altrefnumberfield", "incident"},
    {shared::RecordKindBeforeAfter, "BAAnalyses", "interventionnamefield", "analysis"},
};

class RecordNumbers : public testing::TestWithParam<Tool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers(std::vector<int>(10, ui::kAnswerOk));
  }
  bool Incident() const { return GetParam().kind == shared::RecordKindIncident; }
  int Field() const {
    return Incident() ? incident::Gadget(incident::kAlternateReference)
                      : analysis::At(shared::ToolStates[shared::RecordKindBeforeAfter].gadgets,
                                     analysis::cells::kInterventionName);
  }
  int Number() const {
    return Incident() ? incident::Gadget(incident::kRecordNumber)
                      : analysis::At(shared::ToolStates[shared::RecordKindBeforeAfter].gadgets,
                                     analysis::cells::kAnalysisNumber);
  }
  int Holder() const {
    return Incident() ? incident::Gadget(incident::kUidHolder)
                      : analysis::At(shared::ToolStates[shared::RecordKindBeforeAfter].gadgets,
                                     analysis::cells::kRecordHolder);
  }
  int Button(int which) const { return shared::ToolStates[GetParam().kind].stepBarButtons[which]; }
  // The tool's start page, from wherever the program stands.
  void OpenStartPage() {
    Click(shared::MainTabs.gadgets[4]);
    if (Incident()) {
      Click(shared::HomeSectionTiles[2]);
      Click(shared::MiddleTabs.gadgets[9]);
    } else {
      Click(shared::HomeSectionTiles[3]);
      Click(shared::OptionTileGadget(shared::ToolOfKind(GetParam().kind)));
      Click(shared::StepTabs.gadgets[9]);
    }
  }
  // Record 1 typed as `first`, then record 2, on screen, as `second`.
  void SaveTwo(const std::string& first, const std::string& second) {
    OpenStartPage();
    Click(shared::ToolStates[GetParam().kind].homeTiles[shared::TileNew]);
    driver::Type(Field(), first);
    Click(Button(shared::StepButtonSaveCurrent));
    driver::Type(Field(), second);
    Click(Button(shared::StepButtonSaveAsNew));
    ASSERT_EQ(Text(Holder()), "2");
  }
  void TypeNumber(const std::string& text) {
    driver::Type(Number(), text);
    driver::PressKeyOnFocus(Qt::Key_Tab);
  }
  std::string StoredText(const std::string& uid) {
    return forms::Value(std::string("select ") + GetParam().shownColumn + " from " +
                        GetParam().table + " where uid=" + uid);
  }
  driver::ProgramSession session;
};

TEST_P(RecordNumbers, ANumberPast32BitsIsListedOpenedAndSavedAsItself) {
  const std::string table = GetParam().table;
  SaveTwo("at the limit", "past the limit");
  // As another program, or a file carried over from one, numbers them.
  ASSERT_TRUE(forms::Execute("update " + table + " set uid=2147483647 where uid=1;" + "update " +
                             table + " set uid=3000000000 where uid=2;"));
  ASSERT_TRUE(driver::RestartProgram());
  ui::ui_script_message_answers(std::vector<int>(10, ui::kAnswerOk));

  OpenStartPage();
  Click(shared::ToolStates[GetParam().kind].homeTiles[shared::TilePast]);
  int list = shared::ToolStates[GetParam().kind].savedRecordList;
  ASSERT_EQ(ui::ui_item_count(list), 2);
  EXPECT_EQ(ui::ui_item_text(list, 1, 0), "3000000000");
  EXPECT_EQ(ui::ui_item_user_value(list, 1), int64_t{3000000000});
  driver::ClickListRow(list, 1);
  EXPECT_EQ(Text(Field()), "past the limit");
  EXPECT_EQ(Text(Number()), "3000000000");

  driver::Type(Field(), "past the limit, changed");
  Click(Button(shared::StepButtonSaveCurrent));
  EXPECT_EQ(StoredText("3000000000"), "past the limit, changed");
  EXPECT_EQ(StoredText("2147483647"), "at the limit");
  EXPECT_EQ(forms::Value("select count(*) from " + table), "2");

  // Typed into the number field, each number opens its own record.
  TypeNumber("2147483647");
  EXPECT_EQ(Text(Field()), "at the limit");
  TypeNumber(" 3000000000 ");
  EXPECT_EQ(Text(Field()), "past the limit, changed");
  EXPECT_EQ(Text(Holder()), "3000000000");
  EXPECT_TRUE(ui::ui_shown_messages().empty());
}

// A number past the largest the data file can hold names no record: it is refused with a message
// and the record on screen stays, where cut down to that largest number it would open another.
TEST_P(RecordNumbers, ATypedNumberTooLargeForTheFileIsRefusedNotCutDown) {
  const std::string table = GetParam().table;
  SaveTwo("the largest", "on screen");
  ASSERT_TRUE(forms::Execute("update " + table + " set uid=9223372036854775807 where uid=1;"));
  ui::ui_clear_shown_messages();

  TypeNumber("9223372036854775808");
  std::vector<ui::ShownMessage> shown = ui::ui_shown_messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, std::string("There is no ") + GetParam().noun +
                               " 9223372036854775808: " + GetParam().noun +
                               " numbers go no higher than 9,223,372,036,854,775,807.");
  EXPECT_EQ(Text(Number()), "2");
  EXPECT_EQ(Text(Field()), "on screen");

  TypeNumber("9223372036854775807");
  EXPECT_EQ(Text(Field()), "the largest");
  EXPECT_EQ(Text(Holder()), "9223372036854775807");
}

INSTANTIATE_TEST_SUITE_P(IncidentAndAnalysis, RecordNumbers, testing::ValuesIn(kTools),
                         [](const testing::TestParamInfo<Tool>& info) {
                           return info.param.kind == shared::RecordKindIncident ? "Incident"
                                                                                : "BeforeAfter";
                         });

}  // namespace
