// The record buttons of the tools as a person uses them: open by number, the save buttons,
// delete and the finish buttons, on the incident tool and on an analysis form.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "incident/incident_tables.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

// Drives the incident tool and one analysis form with simulated clicks and keys, then checks what
// was stored, shown and left in focus. The incident tests share a fixture that leaves a new,
// unsaved incident on screen, and SaveTwo turns that into two stored rows with incident 2 loaded.
// Results are read from gadget texts, the SQL tables and the log of shown messages. That log and
// the scripted answers belong to the whole program, so answers are scripted before the click that
// needs them and the log is emptied before messages are counted.
constexpr int kIncident = shared::RecordKindIncident;

int Cell(incident::IncidentCell cell) {
  return incident::Gadget(cell);
}
// Its text tells what kind of record is on screen: the UID of a stored one, empty for a new one, a
// lone line break for a worked example.
int Holder() {
  return Cell(incident::kUidHolder);
}
// Unlike the holder, this is the field a person types in; it reads "NEW INCIDENT" while the holder
// is empty.
int NumberField() {
  return Cell(incident::kRecordNumber);
}
int Button(int which) {
  return shared::ToolStates[kIncident].stepBarButtons[which];
}
std::vector<ui::ShownMessage> Shown() {
  return ui::ui_shown_messages();
}
// The count comes back as text, so tests compare it with strings such as "2".
std::string Count() {
  return forms::Value("select count(*) from Incidents");
}

// The Tab matters: it takes the focus out of the field, so the lookup and its pause are over when
// this returns.
void TypeNumber(const std::string& text) {
  driver::Type(NumberField(), text);
  driver::PressKeyOnFocus(Qt::Key_Tab);
}

class IncidentActions : public testing::Test {
 protected:
  // A failed start ends the set-up, and googletest then skips the test body.
  void SetUp() override {
    ASSERT_TRUE(session.started);
    driver::Click(shared::HomeSectionTiles[2]);
    // Read between the two clicks, while the tool's start page is showing, because the delete and
    // finish tests compare the page they end on with it.
    startPage = shared::PageCode;
    driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
    ui::ui_clear_shown_messages();
  }
  // Two stored incidents, the second on screen.
  void SaveTwo() {
    driver::Type(Cell(incident::kAlternateReference), "first");
    // With an empty holder this stores a new row, UID 1; the later "save as new" adds UID 2 and
    // leaves row 1 holding "first".
    driver::Click(Button(shared::StepButtonSaveCurrent));
    driver::Type(Cell(incident::kAlternateReference), "second");
    driver::Click(Button(shared::StepButtonSaveAsNew));
    // A failure here returns from this helper only; the calling test still runs on.
    ASSERT_EQ(driver::Text(Holder()), "2");
    ui::ui_clear_shown_messages();
  }
  // googletest builds a new fixture object for each test, so no test sees another's session.
  driver::ProgramSession session;
  std::string startPage;
};

TEST_F(IncidentActions, AWorkedIncidentCannotBeDeletedAndSaveCurrentStoresItAsNew) {
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileExample]);
  driver::ClickListRow(shared::ToolStates[kIncident].exampleList, 0);
  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers({ui::kAnswerOk});
  driver::Click(Button(shared::StepButtonDelete));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "");
  EXPECT_EQ(Shown()[0].text, "Example incident cannot be deleted.");
  // The refusal leaves the example loaded, with the line break still in the holder.
  EXPECT_EQ(driver::Text(Holder()), "\n");

  // The line break is no UID to update, so this save inserts: the holder becomes 1 and the notice
  // speaks of a new incident.
  driver::Click(Button(shared::StepButtonSaveCurrent));
  EXPECT_EQ(driver::Text(Holder()), "1");
  EXPECT_EQ(driver::Text(shared::ToolStates[shared::RecordKindIncident].noticeLabel),
            "New Incident Saved");
  EXPECT_EQ(Count(), "1");
}

TEST_F(IncidentActions, DeletingAStoredIncidentAsksOnceAndReturnsToTheStartPage) {
  SaveTwo();
  // The unsaved edit sets the modified flag, which gives the program a reason to offer saving when
  // the record is left.
  driver::Type(Cell(incident::kAlternateReference), " changed");
  ASSERT_EQ(shared::ModifiedFlags[kIncident], 1);
  ui::ui_script_message_answers({ui::kAnswerNo});
  driver::Click(Button(shared::StepButtonDelete));
  EXPECT_EQ(Count(), "2");  // No keeps it
  EXPECT_EQ(driver::Text(Holder()), "2");

  // The question answered No is already in the log and would make the count below 2.
  ui::ui_clear_shown_messages();
  // Cancel is a spare answer: a save prompt would take it and then show up as a second message.
  ui::ui_script_message_answers({ui::kAnswerYes, ui::kAnswerCancel});
  driver::Click(Button(shared::StepButtonDelete));
  // Only the question: the record just deleted is not offered for saving.
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Delete Incident");
  EXPECT_EQ(Shown()[0].text, "Are you sure you want to permanently delete this incident?");
  // A question that destroys a record answers No to a Return pressed without reading it.
  EXPECT_EQ(Shown()[0].flags, ui::kMsgYesNo | ui::kMsgDefaultSecond);
  EXPECT_EQ(driver::Text(shared::ToolStates[shared::RecordKindIncident].noticeLabel),
            "Incident 2 deleted.");
  // Checks which row went, not just how many are left.
  EXPECT_EQ(forms::Rows("select UID from Incidents"), std::vector<std::string>{"1"});
  EXPECT_EQ(ui::ui_item_count(shared::ToolStates[kIncident].savedRecordList), 1);
  EXPECT_EQ(driver::Text(Holder()), "");
  EXPECT_EQ(driver::Text(NumberField()), "NEW INCIDENT");
  EXPECT_EQ(shared::PageCode, startPage);
}

TEST_F(IncidentActions, DeletingANewIncidentOnlyDiscardsIt) {
  SaveTwo();
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
  ui::ui_script_message_answers({ui::kAnswerNo});  // the prompt for the changed incident 2
  driver::Type(Cell(incident::kAlternateReference), "never stored");
  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers({ui::kAnswerYes});
  driver::Click(Button(shared::StepButtonDelete));
  EXPECT_EQ(Shown().size(), 1u);
  // The notice carries no number, since the discarded incident never had a UID.
  EXPECT_EQ(driver::Text(shared::ToolStates[shared::RecordKindIncident].noticeLabel),
            "New incident deleted");
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(driver::Text(Cell(incident::kAlternateReference)), "");
  EXPECT_EQ(shared::PageCode, startPage);
}

TEST_F(IncidentActions, AFailedDeleteSaysSoAndKeepsTheRecord) {
  SaveTwo();
  // The trigger makes the database itself refuse the delete, so the program meets a real SQL error
  // whose text is "records are kept".
  ASSERT_TRUE(
      forms::Execute("create trigger keep before delete on Incidents begin "
                     "select raise(abort, 'records are kept'); end;"));
  // Yes answers the question and OK closes the error message, which is why the error is entry 1 of
  // the log.
  ui::ui_script_message_answers({ui::kAnswerYes, ui::kAnswerOk});
  driver::Click(Button(shared::StepButtonDelete));
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[1].text, "records are kept");
  EXPECT_NE(driver::Text(shared::ToolStates[shared::RecordKindIncident].noticeLabel),
            "Incident 2 deleted.");
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(driver::Text(Holder()), "2");
  EXPECT_EQ(driver::Text(Cell(incident::kAlternateReference)), "second");
}

TEST_F(IncidentActions, OpeningByNumber) {
  SaveTwo();
  // The spaces around the number must not stop it from matching UID 1.
  TypeNumber(" 1 ");
  EXPECT_EQ(driver::Text(Holder()), "1");
  EXPECT_EQ(driver::Text(NumberField()), "1");
  EXPECT_EQ(driver::Text(Cell(incident::kAlternateReference)), "first");
  EXPECT_TRUE(driver::Visible(Cell(incident::kLoadedCaption)));

  // Numbers that match no row show "NOT FOUND" for a second and give the field back.
  for (const char* typed : {"7", "abc", "1' or '1'='1"}) {
    // Only UIDs 1 and 2 exist. The inputs are an unused number, a word, and a quoted condition
    // that would hold for every row if it became part of the query instead of being compared as
    // one value.
    int64_t start = ui::ui_elapsed_ms();
    TypeNumber(typed);
    EXPECT_GE(ui::ui_elapsed_ms() - start, 1000) << typed;
    EXPECT_EQ(driver::Text(NumberField()), "1") << typed;
    EXPECT_EQ(driver::Text(Holder()), "1") << typed;
    EXPECT_EQ(driver::Text(Cell(incident::kAlternateReference)), "first") << typed;
  }
  // "NOT FOUND" appears in the field itself, so no message is logged.
  EXPECT_TRUE(Shown().empty());

  // Cancel at the save prompt: nothing is loaded and nothing claims it was.
  driver::Type(Cell(incident::kAlternateReference), " changed");
  // Loading incident 1 had shown this caption; hiding it by hand means that only another load
  // could bring it back.
  ui::ui_set_gadget_hidden(Cell(incident::kLoadedCaption), 1);
  ui::ui_script_message_answers({ui::kAnswerCancel});
  // Incident 2 exists, so Cancel alone is what stops this load.
  TypeNumber("2");
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(driver::Text(Holder()), "1");
  EXPECT_EQ(driver::Text(NumberField()), "1");
  EXPECT_FALSE(driver::Visible(Cell(incident::kLoadedCaption)));
}

TEST_F(IncidentActions, ANewIncidentsNumberFieldLooksNothingUpUnlessChanged) {
  // No notice and no pause: the program waits for nothing (counted in pauses, not on a clock
  // that a busy machine would stretch).
  int64_t paused = ui::ui_paused_ms();
  // Retyping the text already there counts as no change.
  TypeNumber("NEW INCIDENT");
  EXPECT_LT(ui::ui_paused_ms() - paused, 1000);
  TypeNumber("5");
  EXPECT_EQ(driver::Text(NumberField()), "NEW INCIDENT");
}

TEST_F(IncidentActions, FinishButtonsSaveThenStartAFreshIncident) {
  int another = shared::ToolStates[kIncident].finishButtons[1];
  int menu = shared::ToolStates[kIncident].finishButtons[2];
  driver::Click(shared::MiddleTabs.gadgets[1]);  // Step 8
  // Step 8 is showing and does not hold this field, so the text is set directly, not typed.
  ui::ui_set_gadget_text(Cell(incident::kAlternateReference), "to keep");
  int64_t start = ui::ui_elapsed_ms();
  driver::Click(another);
  EXPECT_GE(ui::ui_elapsed_ms() - start, 2000);  // the notice's second, then the pause
  EXPECT_TRUE(ui::ui_gadget_hidden(shared::ToolStates[shared::RecordKindIncident].noticeLabel));
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(driver::Text(NumberField()), "NEW INCIDENT");
  EXPECT_EQ(ui::ui_item_count(shared::ToolStates[kIncident].savedRecordList), 1);
  EXPECT_EQ(shared::CurrentSubPage, 8);  // Step 1 of the fresh incident

  driver::Click(shared::MiddleTabs.gadgets[1]);
  // The fresh incident is stored although nothing was entered in it, which takes the count from 1
  // to 2.
  driver::Click(menu);
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(shared::PageCode, startPage);

  // A save that fails leaves the form on screen, unsaved.
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
  driver::Type(Cell(incident::kAlternateReference), "unsaved");
  driver::Click(shared::MiddleTabs.gadgets[1]);
  std::string page = shared::PageCode;
  // Without its table the save is bound to fail.
  ASSERT_TRUE(forms::Execute("drop table Incidents"));
  ui::ui_clear_shown_messages();
  // Five answers leave room for several error messages; the test asks only for at least one.
  ui::ui_script_message_answers(std::vector<int>(5, ui::kAnswerOk));
  driver::Click(menu);
  EXPECT_FALSE(Shown().empty());
  EXPECT_EQ(driver::Text(Cell(incident::kAlternateReference)), "unsaved");
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  EXPECT_EQ(shared::PageCode, page);
}

TEST_F(IncidentActions, SaveCurrentOfAnIncidentDeletedMeanwhileIsNotASave) {
  SaveTwo();
  // The row goes behind the program's back, while the form still holds UID 2.
  ASSERT_TRUE(forms::Execute("delete from Incidents where UID=2"));
  driver::Type(Cell(incident::kAlternateReference), " more");
  ui::ui_script_message_answers({ui::kAnswerOk});
  driver::Click(Button(shared::StepButtonSaveCurrent));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            "This incident is no longer in the data file (it may have been deleted), so it was "
            "not saved. Use \"SAVE AS NEW\" to store it as a new incident.");
  // This is still the notice from SaveTwo: the refused save puts up none of its own.
  EXPECT_EQ(driver::Text(shared::ToolStates[shared::RecordKindIncident].noticeLabel),
            "New Incident Saved");
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  driver::Click(Button(shared::StepButtonSaveAsNew));
  // With row 2 gone the new row takes UID 2 again, so the cleared flag below is what shows that
  // the save took place.
  EXPECT_EQ(driver::Text(Holder()), "2");
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
}

// "SAVE CURRENT" gives the focus back to the last one-line field that had it where that field is
// on the page shown; on a page without it (Step 8) the button keeps the focus, as the analyses'
// button does, by a click and by Return, and Tab goes on from the button.
TEST_F(IncidentActions, SaveCurrentGivesTheFocusBackOnlyToAFieldOnThePageShown) {
  const int save = Button(shared::StepButtonSaveCurrent);
  const int reference = Cell(incident::kAlternateReference);
  driver::Type(reference, "first");
  driver::Click(save);
  ASSERT_EQ(Count(), "1");
  EXPECT_EQ(ui::ui_focused_gadget(), reference);

  driver::Click(shared::StepTabGadget(shared::Tool::Incident, 8));
  driver::Click(save);
  EXPECT_EQ(ui::ui_focused_gadget(), save);
  driver::PressKeyOnFocus(Qt::Key_Return);
  EXPECT_EQ(ui::ui_focused_gadget(), save);
  // Three saves have run by now, and the later two updated row 1.
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(driver::Text(shared::ToolStates[kIncident].noticeLabel), "Incident Saved");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(ui::ui_gadget_parent(ui::ui_focused_gadget()), ui::ui_gadget_parent(save));

  // The analyses' button, alike.
  driver::OpenNewRecord(shared::RecordKindBeforeAfter);
  driver::Click(shared::StepTabGadget(shared::Tool::BeforeAfter, 8));
  const int analysisSave = shared::ToolStates[shared::RecordKindBeforeAfter]
                               .stepBarButtons[shared::StepButtonSaveCurrent];
  driver::Click(analysisSave);
  EXPECT_EQ(ui::ui_focused_gadget(), analysisSave);
  driver::PressKeyOnFocus(Qt::Key_Return);
  EXPECT_EQ(ui::ui_focused_gadget(), analysisSave);
}

// The analyses share the actions; their texts differ.
TEST(AnalysisActions, DeleteAndOpenByNumberUseTheAnalysisTexts) {
  driver::ProgramSession session;
  constexpr int kind = shared::RecordKindBeforeAfter;
  app::ShowPage(1, 3, -1);
  forms::AnalysisForm form = forms::BuildAnalysisForm(kind);
  ui::ui_clear_shown_messages();
  driver::Click(form.saveAsNew);
  EXPECT_EQ(driver::Text(form.holder), "1");
  EXPECT_EQ(driver::Text(form.notice), "New Analysis Saved");
  driver::Click(form.saveCurrent);
  EXPECT_EQ(driver::Text(form.notice), "Analysis Saved");
  EXPECT_EQ(forms::Value("select count(*) from BAAnalyses"), "1");

  // Puts the form back by hand to the state of a new record, so that a filled holder can only come
  // from a load.
  ui::ui_set_gadget_text(form.holder, "");
  ui::ui_set_gadget_text(form.number, "NEW ANALYSIS");
  // Only analysis 1 is stored, so 12 finds nothing and the field gets its old text back.
  driver::Type(form.number, "12");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(driver::Text(form.number), "NEW ANALYSIS");
  EXPECT_TRUE(ui::ui_gadget_hidden(form.caption));  // nothing claims a load that did not happen
  driver::Type(form.number, "1");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(driver::Text(form.holder), "1");
  EXPECT_FALSE(ui::ui_gadget_hidden(form.caption));

  ui::ui_script_message_answers({ui::kAnswerYes});
  driver::Click(form.deleteButton);
  // The log was last emptied before the first save, so this also shows that the saves and both
  // lookups raised no message.
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(ui::ui_shown_messages()[0].title, "Delete Analysis");
  // The mask keeps the low four bits, so only that part of the flags is compared here.
  EXPECT_EQ(ui::ui_shown_messages()[0].flags & 0xF, ui::kMsgYesNo);
  EXPECT_EQ(ui::ui_shown_messages()[0].text,
            "Are you sure you want to permanently delete this analysis?");
  EXPECT_EQ(driver::Text(form.notice), "Analysis 1 deleted.");
  EXPECT_EQ(forms::Value("select count(*) from BAAnalyses"), "0");
}

}  // namespace
