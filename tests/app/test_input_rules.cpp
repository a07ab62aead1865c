// The event loop's input rules as a person meets them: the numeric-entry filter, Return as Tab,
// the workplace name field, and the close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

#include "app/event_loop.h"
#include "app/startup.h"
#include "shared/globals.h"
#include "shared/page_ids.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/contrast.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace {

const std::string kPlaceholder = "Click here to enter your workplace information";

// The workplace name in the data file; "<none>" when there is no row to hold one.
std::string StoredWorkplaceName() {
  std::vector<std::string> rows = forms::Rows("select Companyname from StaticInfo");
  return rows.empty() ? "<none>" : rows.front();
}

TEST(NumericKeyFilter, RefusesWhatCannotBeANumber) {
  struct Case {
    int key;
    const char* text;
    int caret;
    bool refused;
  };
  const Case cases[] = {
      {'5', "12.34", 5, true},                          // a third decimal
      {'5', "12.34", 3, false},                         // right after the point: 12.534
      {'5', "12.3", 4, false},                          // only one decimal yet
      {190, "5.5", 0, true},                            // a second point, wherever the caret is
      {110, "5.5", 3, true},    {189, "5.5", 1, true},  // a minus not at the start
      {189, "5.5", 0, false},   {109, "", 0, false},
      {8, "12.34", 5, false},                        // Backspace and Delete always pass
      {46, "12.34", 5, false},  {'A', "", 0, true},  // letters, blanks and arrows are refused
      {32, "1", 1, true},       {37, "1", 1, true},
      {'7', "", 0, false},      {100, "1", 1, false},  // keypad digit
      {'1', "€.25", 4, true},                          // positions count characters, not bytes
      {'1', "€.25", 2, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::NumericKeyRefused(c.key, c.text, c.caret), c.refused)
        << c.key << " in \"" << c.text << "\" at " << c.caret;
}

class InputRulesTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers(std::vector<int>(5, ui::kAnswerOk));
  }
  void TearDown() override { ui::ui_script_message_answers({}); }

  // Two fields on the options page, the first a numeric field as the tools make them.
  void MakeFields(ui::Colour background) {
    driver::Click(shared::HomeSectionTiles[3]);
    ui::ui_push_parent(shared::OwnAnalysisOptionsScreen);
    numeric = ui::ui_create_edit_field(-1, 10, 60, 120, 24, "", 0);
    ui::ui_set_gadget_color(numeric, ui::kColourBack, background);
    next = ui::ui_create_edit_field(-1, 10, 90, 120, 24, "", 0);
    ui::ui_pop_parent();
  }
  int numeric = 0, next = 0;
};

TEST_F(InputRulesTest, NumericFieldTakesOnlyANumber) {
  for (ui::Colour background : {shared::NumericFieldColour, shared::RequiredFieldColour}) {
    MakeFields(background);
    driver::Type(numeric, "-12a.3x4.56");
    EXPECT_EQ(driver::Text(numeric), "-12.34");
    // Signs typed with Shift or an input method are no digits either.
    ui::ui_set_gadget_text(numeric, "");
    driver::Type(numeric, "$-1,2%3!4.5\u20ac6");
    EXPECT_EQ(driver::Text(numeric), "-1234.56");
  }
}

TEST_F(InputRulesTest, OrdinaryFieldTakesAnything) {
  MakeFields(shared::Rgb(255, 255, 255));
  driver::Type(numeric, "ab-1.2.3");
  EXPECT_EQ(driver::Text(numeric), "ab-1.2.3");
}

TEST_F(InputRulesTest, ReturnMovesOnAsTabAndNeverReachesTheField) {
  MakeFields(shared::NumericFieldColour);
  driver::Type(numeric, "42");
  driver::PressKey(numeric, Qt::Key_Return);
  EXPECT_EQ(ui::ui_focused_gadget(), next);
  EXPECT_EQ(driver::Text(numeric), "42");
  // Entering a field selects its whole text.
  driver::Type(next, "abc");
  driver::Focus(numeric);
  int start = -1, end = -1;
  ui::ui_edit_selection(numeric, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 2);
}

TEST_F(InputRulesTest, WorkplaceNameIsKeptAcrossARestart) {
  int field = shared::CompanyNameField;
  EXPECT_EQ(driver::Text(field), kPlaceholder);
  // The hint reads against the field's white as text must (4.5:1 at least), and is told from a
  // name by its lighter grey.
  ui::Colour hint = ui::ui_gadget_color(field, ui::kColourText);
  EXPECT_GE(driver::Contrast(hint, ui::ui_gadget_color(field, ui::kColourBack)), 4.5);
  EXPECT_GT(hint.rgb & 0xFF, shared::CompanyNameColour.rgb & 0xFF);
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(field);
  EXPECT_EQ(driver::Text(field), "");
  EXPECT_EQ(ui::ui_gadget_color(field, ui::kColourText).rgb, 0);
  // Typing stops at 44 characters.
  driver::Type(field, "Ölwerk O’Brien & Söhne — Nordhafen Plant 7 and more");
  std::string expected = "Ölwerk O’Brien & Söhne — Nordhafen Plant 7 a";
  EXPECT_EQ(driver::Text(field), expected);
  EXPECT_EQ(StoredWorkplaceName(), "");  // nothing written while the focus stays
  driver::PressKey(field, Qt::Key_Tab);
  EXPECT_NE(ui::ui_focused_gadget(), field);
  // The file keeps code page 1252 characters under their byte numbers, as record fields do:
  // the apostrophe 146 and the dash 151.
  EXPECT_EQ(StoredWorkplaceName(), "Ölwerk OBrien & Söhne  Nordhafen Plant 7 a");

  ASSERT_TRUE(driver::RestartProgram());
  EXPECT_EQ(driver::Text(shared::CompanyNameField), expected);
  EXPECT_EQ(ui::ui_gadget_color(shared::CompanyNameField, ui::kColourText),
            shared::CompanyNameColour);
  EXPECT_TRUE(ui::ui_shown_messages().empty());

  // Text outside code page 1252 and a plain quote are kept as they are.
  const std::string other = "Zoë's 工場 Šibenik";
  driver::Click(shared::CompanyNameField);
  driver::Type(shared::CompanyNameField, other);
  ASSERT_EQ(driver::Text(shared::CompanyNameField), other);
  driver::PressKey(shared::CompanyNameField, Qt::Key_Tab);
  EXPECT_EQ(StoredWorkplaceName(), "Zoë's 工場 ibenik");
  ASSERT_TRUE(driver::RestartProgram());
  EXPECT_EQ(driver::Text(shared::CompanyNameField), other);
  EXPECT_TRUE(ui::ui_shown_messages().empty());
}

// Every character of code page 1252, the typographic apostrophe, the euro sign and the dashes
// among them, comes back after a restart as the records' texts do, a field's worth at a time.
TEST_F(InputRulesTest, EveryCodePage1252CharacterOfTheWorkplaceNameIsKeptAcrossARestart) {
  std::u32string every;
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    char32_t c = ui::cp1252_to_unicode(static_cast<unsigned char>(byte));
    if (c != 0x7F && (c < 0x80 || c >= 0xA0)) every += c;  // no control characters
  }
  std::vector<std::string> names = {"c1:€…’Ÿ:end"};
  for (size_t i = 0; i < every.size(); i += 44)
    names.push_back(ui::u32_to_utf8(every.substr(i, 44)));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    driver::Click(shared::HomeSectionTiles[2]);
    driver::Focus(shared::CompanyNameField);
    ui::ui_set_edit_selection(shared::CompanyNameField, 0, -1);
    driver::Type(shared::CompanyNameField, name);
    ASSERT_EQ(driver::Text(shared::CompanyNameField), name);
    driver::PressKey(shared::CompanyNameField, Qt::Key_Tab);
    ASSERT_TRUE(driver::RestartProgram());
    EXPECT_EQ(driver::Text(shared::CompanyNameField), name);
  }
  EXPECT_TRUE(ui::ui_shown_messages().empty());
}

TEST_F(InputRulesTest, ClickingATileWhileTypingTheNameRunsTheTileThenWritesTheName) {
  driver::Click(shared::HomeSectionTiles[3]);
  driver::Click(shared::MainTabs.gadgets[4]);
  driver::Click(shared::CompanyNameField);
  driver::Type(shared::CompanyNameField, "Harbour Works");
  driver::Click(shared::HomeSectionTiles[2]);
  EXPECT_EQ(shared::PageCode, driver::ToolStartPage(shared::Tool::Incident).Code());
  EXPECT_EQ(StoredWorkplaceName(), "Harbour Works");
}

// A new record's Step 1 opened by its tile, by a click or by Return, goes straight to the page:
// the focus never rests on the workplace name on the way (a screen reader would read it out), and
// the name a person never typed stays unwritten, so the next start still asks for it.
TEST_F(InputRulesTest, OpeningANewRecordNeitherFocusesNorWritesTheWorkplaceName) {
  for (shared::Tool tool : shared::AllTools) {
    int kind = shared::KindOf(tool);
    for (bool byReturn : {false, true}) {
      SCOPED_TRACE(kind * 10 + byReturn);
      if (tool == shared::Tool::Incident) {
        driver::Click(shared::HomeSectionTiles[2]);
      } else {
        driver::Click(shared::HomeSectionTiles[3]);
        driver::Click(shared::AnalysisOptionTiles[shared::FrameOf(tool).optionTile]);
      }
      driver::Click(shared::StepTabGadget(tool, shared::StartPageStep));
      int tile = shared::ToolStates[kind].homeTiles[shared::TileNew];
      int nameFocused = 0;
      QWidget* name = static_cast<QWidget*>(ui::ui_gadget_handle(shared::CompanyNameField));
      auto watch = QObject::connect(qApp, &QApplication::focusChanged,
                                    [&](QWidget*, QWidget* now) { nameFocused += now == name; });
      if (byReturn) {
        driver::Focus(tile);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        driver::Pump();
      } else {
        driver::Click(tile);
      }
      QObject::disconnect(watch);
      ASSERT_EQ(shared::PageCode, driver::ToolStepPage(tool, 1).Code());
      EXPECT_EQ(nameFocused, 0);
      EXPECT_EQ(StoredWorkplaceName(), "");
      driver::Click(shared::MainTabs.gadgets[shared::SectionHome]);
    }
  }
  ASSERT_TRUE(driver::RestartProgram());
  EXPECT_EQ(driver::Text(shared::CompanyNameField), kPlaceholder);
  EXPECT_EQ(ui::ui_gadget_color(shared::CompanyNameField, ui::kColourText),
            shared::WorkplacePlaceholderColour);
}

TEST_F(InputRulesTest, FocusSinkPassesTheFocusOnOrGivesUp) {
  // The front page has no control that takes the focus: the sink gives up instead of searching
  // for ever.
  driver::Focus(shared::FocusSinkField);
  EXPECT_EQ(shared::CurrentSection, 4);
  // A tool step with fields behind a scroll area: the focus lands on a field.
  driver::Click(shared::HomeSectionTiles[2]);
  ui::ui_push_parent(shared::ToolStates[shared::RecordKindIncident].screen);
  int area = ui::ui_create_scroll_area(-1, 0, 0, 300, 200, 300, 400, 30, 0);
  ui::ui_create_edit_field(-1, 10, 10, 100, 24, "", 0);
  ui::ui_pop_parent();
  ui::ui_pop_parent();
  ASSERT_NE(area, 0);
  driver::Click(shared::MiddleTabs.gadgets[6]);
  int focused = ui::ui_focused_gadget();
  EXPECT_NE(focused, shared::FocusSinkField);
  EXPECT_NE(ui::ui_gadget_type_code(focused), ui::kTypeScrollArea);
  EXPECT_EQ(ui::ui_gadget_window(focused), shared::MainWindow);
  EXPECT_TRUE(driver::Visible(focused));
}

TEST_F(InputRulesTest, CloseBoxWithNothingModifiedEnds) {
  driver::Click(shared::HomeSectionTiles[2]);
  EXPECT_TRUE(driver::ClickCloseBox());
  EXPECT_TRUE(ui::ui_shown_messages().empty());
}

TEST_F(InputRulesTest, NameStillBeingTypedAtTheCloseBoxIsNotWritten) {
  driver::Click(shared::CompanyNameField);
  driver::Type(shared::CompanyNameField, "Unfinished");
  EXPECT_TRUE(driver::ClickCloseBox());
  driver::EndProgram();
  EXPECT_EQ(StoredWorkplaceName(), "");
}

// The whole program through its entry point: the close box ends it with exit code 0.
TEST(ProgramEntry, CloseBoxEndsTheProgramWithExitCodeZero) {
  driver::EnterTempFolder();
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    auto* widget = static_cast<QWidget*>(ui::ui_gadget_handle(0));
    if (widget && widget->window()->isVisible()) widget->window()->close();
  });
  closer.start(20);
  char name[] = "tarnwick";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(app::RunTarnwick(1, argv), 0);
  closer.stop();
  driver::LeaveTempFolder();
}

}  // namespace

namespace {

// A field on an incident step, as the incident tool builds them.
int FieldOnIncidentStep() {
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::MiddleTabs.gadgets[8]);
  ui::ui_push_parent(shared::ToolStates[shared::RecordKindIncident].screen);
  ui::ui_set_gadget_bounds(shared::ToolStates[shared::RecordKindIncident].screen, 0, 0, 400, 300);
  int field = ui::ui_create_edit_field(-1, 10, 10, 100, 24, "", 0);
  ui::ui_pop_parent();
  return field;
}

TEST_F(InputRulesTest, TypingOnAToolStepMarksTheRecordAndTheCloseBoxAsks) {
  int field = FieldOnIncidentStep();
  EXPECT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 0);
  driver::Type(field, "7");
  EXPECT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 1);
  // Cancel in the prompt keeps the program open with the record as it was.
  ui::ui_script_message_answers({ui::kAnswerCancel});
  ui::ui_clear_shown_messages();
  EXPECT_FALSE(driver::ClickCloseBox());
  EXPECT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(driver::Text(field), "7");
  EXPECT_EQ(shared::ModifiedFlags[shared::RecordKindIncident], 1);
}

TEST_F(InputRulesTest, TypingOutsideAToolStepMarksNothing) {
  MakeFields(shared::Rgb(255, 255, 255));
  driver::Type(numeric, "abc");
  for (shared::Tool tool : shared::AllTools)
    EXPECT_EQ(shared::ModifiedFlags[shared::KindOf(tool)], 0) << shared::KindOf(tool);
}

}  // namespace
