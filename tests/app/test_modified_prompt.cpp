// The question asked before a changed record would be replaced or lost with the program: tool by
// tool, Yes saves, No goes on, Cancel stops, and a save that fails stops as well.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>
#include <string>
#include <vector>

#include "app/modified_prompt.h"
#include "app/navigation.h"
#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

constexpr int kIncident = shared::RecordKindIncident;
constexpr int kPotential = shared::RecordKindPotentialIntervention;
const std::string kSentence = " has been modified. Would you like to save it before proceeding?";

// A worked incident changed by typing, and a changed new potential intervention analysis.
class ModifiedPrompt : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.started);
    app::ShowPage(1, 1, -1);  // the analysis tool exists before its form is laid over it
    form = forms::BuildAnalysisForm(kPotential);
    driver::Click(shared::HomeSectionTiles[2]);
    driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileExample]);
    driver::ClickListRow(shared::ToolStates[kIncident].exampleList, 1);
    driver::Type(incident::Gadget(incident::kEmployeeNumber), "9");
    ASSERT_EQ(shared::ModifiedFlags[kIncident], 1);
    shared::ModifiedFlags[kPotential] = 1;
    ui::ui_clear_shown_messages();
  }
  static std::vector<ui::ShownMessage> Shown() { return ui::ui_shown_messages(); }
  driver::ProgramSession session;
  forms::AnalysisForm form;
};

TEST_F(ModifiedPrompt, CancelAtTheCloseBoxAsksOnceAndKeepsEverything) {
  ui::ui_script_message_answers({ui::kAnswerCancel});
  EXPECT_FALSE(driver::ClickCloseBox());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Incident modified");
  EXPECT_EQ(Shown()[0].text, "Example Incident" + kSentence);
  EXPECT_EQ(Shown()[0].flags & 0xF, ui::kMsgYesNoCancel);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  EXPECT_EQ(shared::ModifiedFlags[kPotential], 1);
  EXPECT_EQ(forms::Value("select count(*) from Incidents"), "0");
  EXPECT_EQ(forms::Value("select count(*) from PIanalyses"), "0");
}

TEST_F(ModifiedPrompt, NoThenYesAsksEachToolInTurnSavesTheSecondAndCloses) {
  ui::ui_script_message_answers({ui::kAnswerNo, ui::kAnswerYes});
  EXPECT_TRUE(driver::ClickCloseBox());
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[1].title, "Potential Intervention Analysis modified");
  EXPECT_EQ(Shown()[1].text, "Potential Intervention Analysis NEW ANALYSIS" + kSentence);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);  // No leaves it changed
  EXPECT_EQ(shared::ModifiedFlags[kPotential], 0);
  EXPECT_EQ(forms::Value("select count(*) from Incidents"), "0");
  EXPECT_EQ(forms::Value("select count(*) from PIanalyses"), "1");
}

TEST_F(ModifiedPrompt, YesSavesTheChangedIncidentBeforeTheNextToolIsAsked) {
  ui::ui_script_message_answers({ui::kAnswerYes, ui::kAnswerCancel});
  EXPECT_FALSE(driver::ClickCloseBox());
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0].title, "Incident modified");
  EXPECT_EQ(Shown()[1].title, "Potential Intervention Analysis modified");
  EXPECT_EQ(forms::Value("select count(*) from Incidents"), "1");
  EXPECT_EQ(forms::Value("select field_0x7x2 from Incidents"),
            driver::Text(incident::Gadget(incident::kEmployeeNumber)));
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  EXPECT_EQ(shared::ModifiedFlags[kPotential], 1);  // Cancel: asked, kept, not saved
  EXPECT_EQ(forms::Value("select count(*) from PIanalyses"), "0");
}

TEST_F(ModifiedPrompt, AYesWhoseSaveFailsKeepsTheProgramOpenAndTheRecordChanged) {
  ASSERT_TRUE(forms::Execute("drop table Incidents"));
  ui::ui_script_message_answers({ui::kAnswerYes, ui::kAnswerOk, ui::kAnswerOk});
  EXPECT_FALSE(driver::ClickCloseBox());
  ASSERT_EQ(Shown().size(), 3u);  // the question, the column script's error, the insert's
  EXPECT_EQ(Shown()[1].title, "");
  EXPECT_NE(Shown()[2].text.find("Incidents"), std::string::npos) << Shown()[2].text;
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  EXPECT_EQ(driver::Text(incident::Gadget(incident::kEmployeeNumber)), "9");
}

TEST_F(ModifiedPrompt, OnlyTheToolAskedAboutIsAsked) {
  ui::ui_script_message_answers({ui::kAnswerNo});
  std::string page = shared::PageCode;
  shared::ModifiedFlags[kPotential] = 0;
  EXPECT_EQ(app::ConfirmSaveModifiedRecords(shared::RecordKindConcurrentGroups), 0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(shared::PageCode, page);

  shared::ModifiedFlags[kPotential] = 1;
  EXPECT_EQ(app::ConfirmSaveModifiedRecords(kPotential), 0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Potential Intervention Analysis modified");
  EXPECT_EQ(shared::ModifiedFlags[kPotential], 1);  // No: the next action asks again
}

}  // namespace

namespace {

// A changed new incident, whose title has no number before its ":", is asked about with one
// blank between its name and the sentence.
TEST(ModifiedPromptWords, ANewIncidentIsNamedWithoutADoubleBlank) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::ToolStates[shared::RecordKindIncident].homeTiles[shared::TileNew]);
  driver::Type(incident::Gadget(incident::kEmployeeNumber), "9");
  ASSERT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 1);
  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers({ui::kAnswerCancel});
  EXPECT_FALSE(driver::ClickCloseBox());
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(ui::ui_shown_messages()[0].text, "Incident" + kSentence);
}

}  // namespace
