// Save, load and list through the analysis tools' gadget tables, on a small form that lays a few
// cells of every stored gadget type: what lands in the data file, what comes back into a fresh
// program, and the failures that must not pass as saves or loads.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "analysis/pages/analysis_tables.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace {

using forms::Value;

const std::string kText = "Zo\u00eb's \u5de5\u5834 \u2019\"q\" caf\u00e9";

struct Tool {
  int kind;
  const char* table;
  int descriptionLength;
};
const Tool kTools[] = {
    {shared::RecordKindBeforeAfter, "BAAnalyses", 55},
    {shared::RecordKindConcurrentGroups, "CGAnalyses", 45},
    {shared::RecordKindPotentialIntervention, "PIAnalyses", 30},
};

std::string Text(int gadget) {
  return ui::ui_gadget_text(gadget);
}

std::string Stored(const std::string& text) {
  return records::ToStoredText(text);
}

class AnalysisRecords : public testing::TestWithParam<Tool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_clear_shown_messages();
    // Every box these tests meet has only an OK button; a box never hangs the run.
    ui::ui_script_message_answers(std::vector<int>(20, ui::kAnswerOk));
    form = forms::BuildAnalysisForm(GetParam().kind);
  }
  std::string Select(const std::string& column) {
    return Value("select " + column + " from " + GetParam().table);
  }
  driver::ProgramSession session;
  forms::AnalysisForm form;
};

TEST_P(AnalysisRecords, EveryStoredCellRoundTripsThroughTheDataFile) {
  const Tool tool = GetParam();
  forms::FillAnalysisForm(form, kText);
  shared::ModifiedFlags[tool.kind] = 1;
  ASSERT_TRUE(records::SaveRecord(tool.kind, 0));  // never stored: inserted
  // The groups as the save's own recalculation left them, which is what it stored.
  std::string groupText = records::GroupTableText(forms::GroupTableOf(tool.kind));
  EXPECT_EQ(Text(form.holder), "1");
  EXPECT_EQ(Text(form.number), "1");
  EXPECT_EQ(Text(form.notice), "New Analysis Saved");
  EXPECT_EQ(shared::ModifiedFlags[tool.kind], 0);
  EXPECT_TRUE(ui::ui_shown_messages().empty());

  // The columns: the three of creation, the stored cells in walk order, the named columns.
  const std::vector<std::string> expectedColumns = {"uid",
                                                    "field1",
                                                    "field2",
                                                    "field_1x5x1x2",
                                                    "field_2x3x1x2",
                                                    "field_6x5x1x2",
                                                    "field_6x6x1x2",
                                                    "field_7x2x1x2",
                                                    "field_7x4x1x2",
                                                    "field_8x1x1x2",
                                                    "field_8x1x2x1",
                                                    "field_8x2x1x2",
                                                    "field_8x3x1x2",
                                                    "field_8x4x1x2",
                                                    "field_8x4x2x2",
                                                    "labourgroupfield",
                                                    "interventionnamefield",
                                                    "interventiondescriptionfield"};
  EXPECT_EQ(forms::Columns(tool.table), expectedColumns);
  EXPECT_EQ(Select("length(field1)"), "30");
  EXPECT_EQ(Select("field2"), "<null>");
  EXPECT_EQ(Select("field_1x5x1x2"), Stored("$1,234.56 " + kText));  // a label's text
  EXPECT_EQ(Select("field_2x3x1x2"), "1");
  EXPECT_EQ(Select("field_6x5x1x2"),
            "3\x1b"
            "99\x1b");
  EXPECT_EQ(Select("field_6x6x1x2"), Stored("Zo\u00eb's \u5de5\u5834\x1bPlant \"B\"\x1b"));
  EXPECT_EQ(Select("field_7x2x1x2"), "2010/3/5");
  EXPECT_EQ(Select("field_8x1x1x2"), "NEW ANALYSIS");
  EXPECT_EQ(Select("field_8x2x1x2"), Stored(kText + " name"));
  EXPECT_EQ(Select("field_8x3x1x2"), Stored(kText + "\nsecond line"));
  EXPECT_EQ(Select("field_8x4x1x2"), "2");
  EXPECT_EQ(Select("field_8x4x2x2"), Stored(kText + " dept"));
  EXPECT_EQ(Select("interventionnamefield"), Stored(kText + " name"));
  EXPECT_EQ(Select("interventiondescriptionfield"), Stored(kText + "\nsecond line"));
  EXPECT_EQ(Select("labourgroupfield"), Stored(groupText));
  // The apostrophe 146 is stored as U+0092, as earlier versions stored it.
  EXPECT_NE(Select("field_8x2x1x2").find("\xc2\x92"), std::string::npos);

  // A fresh program with an untouched form gets every cell back.
  ASSERT_TRUE(driver::RestartProgram());
  form = forms::BuildAnalysisForm(tool.kind);
  ASSERT_TRUE(records::LoadRecord(tool.kind, 1));
  EXPECT_EQ(Text(form.holder), "1");
  EXPECT_EQ(Text(form.number), "1");
  EXPECT_EQ(Text(form.name), kText + " name");
  EXPECT_EQ(Text(form.summary), kText + "\nsecond line");
  EXPECT_EQ(ui::ui_gadget_state(form.comboByCode), 1);
  EXPECT_EQ(Text(form.comboByText), kText + " dept");
  for (int item = 0; item < 4; ++item)
    EXPECT_EQ(ui::ui_item_state(form.listByCode, item), item == 1 || item == 3) << item;
  for (int item = 0; item < 3; ++item)
    EXPECT_EQ(ui::ui_item_state(form.listByText, item), item != 0) << item;
  int year = 0, month = 0, day = 0;
  ui::ui_date_picker_date(form.date, &year, &month, &day);
  EXPECT_EQ(year * 10000 + month * 100 + day, 20100305);
  if (tool.kind != shared::RecordKindBeforeAfter) {
    EXPECT_EQ(Text(form.date).rfind("Friday, March", 0), 0u) << Text(form.date);
  }
  EXPECT_EQ(Text(form.resultLabel), "$1,234.56 " + kText);
  EXPECT_EQ(Text(form.rowLabel), "Row");  // part 0 is never stored
  EXPECT_EQ(ui::ui_gadget_user_value(form.groupField), 3);
  EXPECT_EQ(ui::ui_gadget_state(form.ratingChoice), 1);
  EXPECT_EQ(ui::ui_gadget_hidden(form.panels[0]), 1);
  EXPECT_EQ(ui::ui_gadget_hidden(form.panels[1]), 0);
  EXPECT_EQ(ui::ui_gadget_hidden(form.notePanel), 0);
  EXPECT_EQ(ui::ui_gadget_disabled(form.retrievalPanel), 1);
  EXPECT_EQ(ui::ui_gadget_hidden(form.caption), 0);
  // The load's recalculation folds the Step 2 inputs and totals into the group those inputs
  // show; every other group comes back as stored.
  int shown = ui::ui_gadget_user_value(form.groupField);
  static records::GroupTable expected;
  records::ReadGroupTableText(groupText, expected);
  const auto& loaded = forms::GroupTableOf(tool.kind);
  for (int g = 0; g <= 10; ++g)
    for (int k = 0; k <= 1; ++k)
      for (int f = 0; f <= 10; ++f)
        if (g != shown || (f >= 6 && f <= 8)) {
          EXPECT_EQ(loaded[g][k][f], expected[g][k][f]) << g;
        }
  EXPECT_EQ(shared::ModifiedFlags[tool.kind], 0);
}

TEST_P(AnalysisRecords, SaveCurrentUpdatesInPlaceAndSaveAsNewCopies) {
  const Tool tool = GetParam();
  forms::FillAnalysisForm(form, "first");
  ASSERT_TRUE(records::SaveRecord(tool.kind, 1));
  ui::ui_set_gadget_text(form.name, "O'Brien's second");
  ASSERT_TRUE(records::SaveRecord(tool.kind, 0));
  EXPECT_EQ(Text(form.notice), "Analysis Saved");
  EXPECT_EQ(forms::Rows(std::string("select uid, interventionnamefield from ") + tool.table),
            std::vector<std::string>{"1|O'Brien's second"});
  ASSERT_TRUE(records::SaveRecord(tool.kind, 1));
  EXPECT_EQ(Text(form.holder), "2");
  EXPECT_EQ(forms::Rows(std::string("select uid, field_8x1x1x2 from ") + tool.table),
            (std::vector<std::string>{"1|1", "2|1"}));  // the copy stored the number it showed

  // The highest number deleted: the next insert gets it again.
  ASSERT_TRUE(forms::Execute(std::string("delete from ") + tool.table + " where uid=2"));
  ASSERT_TRUE(records::SaveRecord(tool.kind, 1));
  EXPECT_EQ(Text(form.holder), "2");
}

TEST_P(AnalysisRecords, AnUpdateOfADeletedRecordIsAFailureNotASave) {
  const Tool tool = GetParam();
  ASSERT_TRUE(records::SaveRecord(tool.kind, 1));
  ASSERT_TRUE(forms::Execute(std::string("delete from ") + tool.table));
  ui::ui_set_gadget_text(form.name, "changed");
  shared::ModifiedFlags[tool.kind] = 1;
  ui::ui_clear_shown_messages();
  EXPECT_FALSE(records::SaveRecord(tool.kind, 0));
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(ui::ui_shown_messages()[0].text,
            "This analysis is no longer in the data file (it may have been deleted), so it was "
            "not saved. Use \"SAVE AS NEW\" to store it as a new analysis.");
  EXPECT_EQ(Text(form.notice), "New Analysis Saved");  // no "Analysis Saved" this time
  EXPECT_EQ(shared::ModifiedFlags[tool.kind], 1);
  EXPECT_EQ(Text(form.name), "changed");
  EXPECT_EQ(Value(std::string("select count(*) from ") + tool.table), "0");
}

TEST_P(AnalysisRecords, AFailedColumnScriptIsRolledBackAndLeavesNoTransactionOpen) {
  const Tool tool = GetParam();
  // A table two columns short of SQLite's limit: the script fails part-way through.
  std::string create = std::string("drop table ") + tool.table + "; create table " + tool.table +
                       " (uid integer primary key, field1 text, field2 text";
  for (int i = 4; i <= 1998; ++i) create += ", c" + std::to_string(i) + " text";
  ASSERT_TRUE(forms::Execute(create + ");"));
  shared::ModifiedFlags[tool.kind] = 1;
  EXPECT_FALSE(records::SaveRecord(tool.kind, 1));
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);  // the insert's error; the script is silent
  EXPECT_EQ(ui::ui_shown_messages()[0].title, "");
  EXPECT_EQ(shared::ModifiedFlags[tool.kind], 1);
  EXPECT_EQ(Text(form.holder), "");
  EXPECT_EQ(Text(form.number), "NEW ANALYSIS");  // a failed insert leaves the form a new record
  EXPECT_EQ(forms::Columns(tool.table).size(), 1998u);  // the columns it did add are gone

  // Later statements are committed at once, not swallowed by a transaction left open.
  ASSERT_TRUE(records::RunStatement("update staticinfo set companyname='after the failure'"));
  EXPECT_EQ(Value("select companyname from staticinfo"), "after the failure");
}

TEST_P(AnalysisRecords, ANumberWithNoRowLeavesTheFormAsItWas) {
  const Tool tool = GetParam();
  forms::FillAnalysisForm(form, "on screen");
  ASSERT_TRUE(records::SaveRecord(tool.kind, 1));
  ui::ui_clear_shown_messages();
  EXPECT_FALSE(records::LoadRecord(tool.kind, 7));
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(ui::ui_shown_messages()[0].text, "Analysis 7 was not found in the data file.");
  EXPECT_EQ(Text(form.name), "on screen name");
  EXPECT_EQ(Text(form.holder), "1");
  EXPECT_EQ(ui::ui_gadget_hidden(form.caption), 1);
  // Nothing chosen in the list: nothing is loaded and nothing asked.
  ui::ui_clear_shown_messages();
  EXPECT_FALSE(records::LoadRecord(tool.kind, -1));
  EXPECT_TRUE(ui::ui_shown_messages().empty());
}

TEST_P(AnalysisRecords, ForeignColumnsAndMalformedGroupsCannotWritePastTheTables) {
  const Tool tool = GetParam();
  ASSERT_TRUE(records::SaveRecord(tool.kind, 1));  // lays down the columns
  std::string groups;                              // a group of 30 pieces, then 57 groups
  for (int i = 0; i < 30; ++i) groups += "p" + std::to_string(i) + "\x1b";
  groups += "\r";
  for (int i = 0; i < 400; ++i) groups += "g" + std::to_string(i) + (i % 7 ? "\x1b" : "\x1b\r");
  std::string add = std::string("alter table ") + tool.table + " add column ";
  ASSERT_TRUE(forms::Execute(add + "field_8x41x1x2 text;" + add + "field_11x0x0x1 text;" + add +
                             "field_8x2x1x99 text;" + add + "\"field_\" text;"));
  // Group 11 on Step 2 is no group, so the load's recalculation folds none into the table.
  ASSERT_TRUE(forms::Execute(std::string("insert into ") + tool.table +
                             " (uid, field_8x2x1x2, field_8x41x1x2, field_11x0x0x1, "
                             "field_8x2x1x99, \"field_\", field_7x4x1x2, labourgroupfield) values "
                             "(5, 'typed elsewhere', 'x', 'x', 'x', 'x', '11', '" +
                             groups + "')"));
  ASSERT_TRUE(records::LoadRecord(tool.kind, 5));
  EXPECT_EQ(Text(form.name), "typed elsewhere");
  EXPECT_EQ(Text(form.holder), "5");
  auto& table = forms::GroupTableOf(tool.kind);
  EXPECT_EQ(table[0][0][0], "p0");
  EXPECT_EQ(table[0][1][10], "p20");
  EXPECT_EQ(table[1][0][0], "g0");
  EXPECT_EQ(table[2][0][0], "g1");
  EXPECT_EQ(table[2][0][3], "g6");
}

TEST_P(AnalysisRecords, TheListShowsNumberNameAndShortenedDescriptionInNumberOrder) {
  const Tool tool = GetParam();
  const std::string longName = "\u00c9tude of the \u5de5\u5834 ladders, " + std::string(40, 'n');
  const std::string longText = "Line one\nline two " + std::string(80, 'd');
  // A text as long as its column's share is shown whole; a longer one is cut and ends in "…".
  const std::string fullLength(tool.descriptionLength, 'f');
  for (int i = 0; i < 3; ++i) {
    ui::ui_set_gadget_text(form.name, i == 1 ? longName : "Name " + std::to_string(i));
    ui::ui_set_gadget_text(form.summary, i == 0 ? fullLength : longText);
    ASSERT_TRUE(records::SaveRecord(tool.kind, 1));
  }
  int list = form.savedList;
  ASSERT_EQ(ui::ui_item_count(list), 3);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(ui::ui_item_text(list, row, 0), std::to_string(row + 1));
    EXPECT_EQ(ui::ui_item_user_value(list, row), row + 1);
  }
  EXPECT_EQ(ui::ui_item_text(list, 0, 1), "Name 0");
  EXPECT_EQ(ui::ui_item_text(list, 1, 1), "\u00c9tude of the \u5de5\u5834 ladders, nnnnn\u2026");
  EXPECT_EQ(ui::ui_item_text(list, 0, 2), fullLength);
  std::string shown = ui::ui_item_text(list, 2, 2);
  std::string expected =
      "Line one line two " + std::string(tool.descriptionLength - 18, 'd') + "\u2026";
  EXPECT_EQ(shown, expected);

  // Choosing a row and loading with -1 opens that record.
  ui::ui_set_gadget_state(list, 1);
  ASSERT_TRUE(records::LoadRecord(tool.kind, -1));
  EXPECT_EQ(Text(form.holder), "2");
  EXPECT_EQ(Text(form.name), longName);
}

// A list read while the table lacked the columns it shows finds them once another copy of the
// program has added them, and shows that copy's record with its line break as a blank.
TEST_P(AnalysisRecords, AListReadBeforeItsColumnsExistedShowsThemOnceAnotherCopyAddsThem) {
  const Tool tool = GetParam();
  int list = form.savedList;
  records::RefreshRecordList(tool.kind);
  ASSERT_EQ(ui::ui_item_count(list), 0);
  const std::string description = "Two lines:\r\nrails and " + std::string(60, 'd');
  std::string add = std::string("alter table ") + tool.table + " add column ";
  ASSERT_TRUE(forms::Execute(add + "interventionnamefield text;" + add +
                             "interventiondescriptionfield text; insert into " + tool.table +
                             " (uid, interventionnamefield, interventiondescriptionfield) values "
                             "(4, 'Guard rails', " +
                             forms::Quoted(description) + ")"));
  records::RefreshRecordList(tool.kind);
  ASSERT_EQ(ui::ui_item_count(list), 1);
  EXPECT_EQ(ui::ui_item_text(list, 0, 0), "4");
  EXPECT_EQ(ui::ui_item_text(list, 0, 1), "Guard rails");
  EXPECT_EQ(ui::ui_item_text(list, 0, 2),
            ("Two lines:  rails and " + std::string(60, 'd')).substr(0, tool.descriptionLength) +
                "\u2026");
}

// Another copy of the program adds a column after this one has looked at the table: the save adds
// only the columns still missing, and the record is stored.
TEST_P(AnalysisRecords, ASaveAfterAnotherCopyAddedAColumnAddsOnlyTheOthers) {
  const Tool tool = GetParam();
  records::RefreshRecordList(tool.kind);
  ASSERT_TRUE(forms::Execute(std::string("alter table ") + tool.table +
                             " add column interventionnamefield text"));
  forms::FillAnalysisForm(form, kText);
  ASSERT_TRUE(records::SaveRecord(tool.kind, 1));
  EXPECT_EQ(Select("count(*)"), "1");
  EXPECT_TRUE(ui::ui_shown_messages().empty());
}

INSTANTIATE_TEST_SUITE_P(EachAnalysis, AnalysisRecords, testing::ValuesIn(kTools),
                         [](const testing::TestParamInfo<Tool>& info) {
                           return std::string(info.param.table);
                         });

// Every value reaches the file as a bound text: a text that a damaged or foreign file put there
// with a NUL byte in it, and a text of every code page 1252 character, are saved again whole
// (as U+0000 and as the characters U+0001 to U+00FF) and come back into a fresh program.
TEST(StoredValues, TextsWithANulOrEveryCodePage1252CharacterSaveAndReloadWhole) {
  constexpr int kind = shared::RecordKindBeforeAfter;
  const std::string nul("before\0after", 12);
  std::string everyCharacter, everyStored;
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b == 0x7F) continue;
    ui::utf8_append(everyCharacter, ui::cp1252_to_unicode(static_cast<unsigned char>(b)));
    ui::utf8_append(everyStored, static_cast<char32_t>(b));
  }
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers(std::vector<int>(5, ui::kAnswerOk));
  forms::AnalysisForm form = forms::BuildAnalysisForm(kind);
  forms::FillAnalysisForm(form, "plain");
  ASSERT_TRUE(records::SaveRecord(kind, 1));
  const std::string nulLiteral = "cast(x'6265666f7265006166746572' as text)";  // before NUL after
  ASSERT_TRUE(forms::Execute("update BAAnalyses set field_8x3x1x2=" + nulLiteral +
                             ", labourgroupfield=" + nulLiteral + "||char(27)||char(13)"));

  ASSERT_TRUE(driver::RestartProgram());
  form = forms::BuildAnalysisForm(kind);
  ASSERT_TRUE(records::LoadRecord(kind, 1));
  EXPECT_EQ(forms::GroupTableOf(kind)[0][0][0], nul);
  ui::ui_set_gadget_text(form.name, everyCharacter);
  driver::Click(form.saveCurrent);
  EXPECT_TRUE(ui::ui_shown_messages().empty());
  EXPECT_EQ(Text(form.notice), "Analysis Saved");
  EXPECT_EQ(Value("select length(cast(field_8x3x1x2 as blob)) from BAAnalyses"), "12");
  EXPECT_EQ(Value("select field_8x3x1x2 from BAAnalyses"), Text(form.summary));
  EXPECT_EQ(Value("select substr(cast(labourgroupfield as blob), 1, 13) from BAAnalyses"),
            nul + "\x1b");
  EXPECT_EQ(Value("select interventionnamefield from BAAnalyses"), everyStored);
  EXPECT_EQ(Value("select field_8x2x1x2 from BAAnalyses"), everyStored);

  ASSERT_TRUE(driver::RestartProgram());
  form = forms::BuildAnalysisForm(kind);
  ASSERT_TRUE(records::LoadRecord(kind, 1));
  EXPECT_EQ(Text(form.name), everyCharacter);
  EXPECT_EQ(forms::GroupTableOf(kind)[0][0][0], nul);
  EXPECT_EQ(Value("select length(cast(field_8x3x1x2 as blob)) from BAAnalyses"), "12");
}

// Another program writing to the data file holds its lock past the busy time-out (about 20
// seconds): the save says so, keeps the form and its changed flag, and loses nothing stored
// before; once the lock is gone the same button saves.
TEST(LockedDataFile, ASaveThatMeetsAWriterSaysSoAndLosesNothing) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  constexpr int kind = shared::RecordKindBeforeAfter;
  forms::AnalysisForm form = forms::BuildAnalysisForm(kind);
  forms::FillAnalysisForm(form, "stored first");
  ASSERT_TRUE(records::SaveRecord(kind, 0));
  std::string stored = Value("select interventionnamefield from BAAnalyses");

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open("Tarnwick data.dat", &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  driver::Type(form.name, "typed while locked");
  shared::ModifiedFlags[kind] = 1;  // the stand-in form lies on no step page that would set it
  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers({ui::kAnswerOk});
  driver::Click(form.saveCurrent);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(ui::ui_shown_messages()[0].title, "");
  EXPECT_EQ(ui::ui_shown_messages()[0].text.rfind(
                "The analysis was not saved because another program is using the data file", 0),
            0u)
      << ui::ui_shown_messages()[0].text;
  EXPECT_NE(Text(form.notice), "Analysis Saved");
  EXPECT_EQ(shared::ModifiedFlags[kind], 1);
  EXPECT_EQ(Text(form.name), "typed while locked");
  EXPECT_EQ(Text(form.holder), "1");
  EXPECT_EQ(Value("select interventionnamefield from BAAnalyses"), stored);
  EXPECT_EQ(Value("pragma integrity_check"), "ok");

  driver::Click(form.saveCurrent);
  EXPECT_EQ(Text(form.notice), "Analysis Saved");
  EXPECT_EQ(shared::ModifiedFlags[kind], 0);
  EXPECT_EQ(Value("select interventionnamefield from BAAnalyses"), "typed while locked");
}

}  // namespace
