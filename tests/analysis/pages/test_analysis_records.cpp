// The three analysis tools' records as a person keeps them: the worked example and a typed
// analysis saved with the step bar, seen in the saved list, opened again from the list and by
// number, deleted, and asked about at the close box; then the rows read from the data file.
#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractItemView>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <map>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "analysis/pages/analysis_tables.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;
using analysis::CellName;

using driver::Click;
using driver::Text;
using driver::Visible;

// Quotes, the typographic apostrophe (byte 146 of code page 1252) and letters outside it.
const std::string kName = "Zo\u00eb's \u5de5\u5834 \"lift\" trial";
// The straight single quotes would end an SQL text literal early if they were not escaped, and the
// accented and Chinese letters test the conversion to stored text.
const std::string kSummary = "Hoists \u2019fitted\u2019 on line 'B' \u2013 caf\u00e9 \u5de5\u5834";
// Serves both as a department of a stored incident and as the name of labour group 2, so the same
// letters pass through a list selection and through the group table.
const std::string kDepartment = "Zo\u00eb's \u5de5\u5834";
// The end of the save question. The tool's prompt name and the record's number, or "NEW ANALYSIS",
// come before it, as in "Before & After Analysis 1 has been modified."
const std::string kSentence = " has been modified. Would you like to save it before proceeding?";

struct Tool {
  int kind;
  const char* table;
  const char* promptName;
  // How many characters of the summary the saved list shows before the ellipsis; it differs from
  // tool to tool.
  int descriptionLength;
};
const Tool kTools[] = {
    {shared::RecordKindBeforeAfter, "BAAnalyses", "Before & After Analysis", 55},
    {shared::RecordKindConcurrentGroups, "cganalyses", "Concurrent Groups Analysis", 45},
    {shared::RecordKindPotentialIntervention, "PIanalyses", "Potential Intervention Analysis", 30},
};

// Every stored cell of the form as the record store encodes it, and the group table.
using Snapshot = std::map<std::string, std::string>;

// One row of a table read with SQLite directly, by column name (NULL as "<null>").
std::map<std::string, std::string> StoredRow(const std::string& table, int uid) {
  std::map<std::string, std::string> row;
  sqlite3* db = nullptr;
  // The path is relative, so the working directory must be the one that holds the session's data
  // file. Opened read-only, a missing file is an error and is not created.
  if (sqlite3_open_v2("Tarnwick data.dat", &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite can hand back a connection even when opening fails, and it still has to be closed.
    sqlite3_close(db);
    return row;
  }
  sqlite3_stmt* query = nullptr;
  // A table name cannot be bound as a parameter, so it is joined into the text; the callers pass
  // the names in kTools.
  std::string sql = "select * from " + table + " where uid=" + std::to_string(uid);
  // A failed query and a uid without a row both leave the map empty. Looking up a name with []
  // then gives an empty text, so a test that depends on the row should first check that the map is
  // not empty.
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
      sqlite3_step(query) == SQLITE_ROW) {
    for (int i = 0; i < sqlite3_column_count(query); ++i) {
      // The pointer is null for NULL and belongs to the statement, so the text is copied into the
      // map before the statement is finalized.
      const unsigned char* text = sqlite3_column_text(query, i);
      row[sqlite3_column_name(query, i)] =
          text ? reinterpret_cast<const char*>(text) : std::string("<null>");
    }
  }
  // Finalizing comes before closing, because sqlite3_close refuses while a statement is open. If
  // preparing failed, query is null and finalizing it does nothing.
  sqlite3_finalize(query);
  sqlite3_close(db);
  return row;
}

// Each test runs once per tool and begins on that tool's start page, with two stored incidents and
// no messages counted. The helpers act through the gadgets, and the results are checked both on
// the form and in the data file.
class AnalysisRecordsTest : public testing::TestWithParam<Tool> {
 protected:
  driver::ProgramSession session;
  const Tool tool = GetParam();
  const int kind = GetParam().kind;

  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test clicks through a
    // program that did not start.
    ASSERT_TRUE(session.started);
    // Stored incidents give the Step 3 department and occupational-group lists their names.
    ASSERT_TRUE(
        forms::Execute("alter table Incidents add column departmentfield text;"
                       "alter table Incidents add column occupationfield text;"
                       "insert into Incidents (field1,departmentfield,occupationfield) values "
                       "('a','Assembly','welders'),('b'," +
                       forms::Quoted(kDepartment) + ",'drillers');"));
    ui::ui_script_message_answers({});
    // The tests count the messages shown, so the count has to begin at zero.
    ui::ui_clear_shown_messages();
    Click(shared::HomeSectionTiles[3]);
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  }

  const records::RecordTool& Store() const { return records::RecordToolOf(kind); }
  int Cell(int page, int row, int column, int part) const {
    return records::CellGadget(Store(), records::Cell{page, row, column, part});
  }
  int Cell(CellName cell) const { return records::CellGadget(Store(), cell); }
  int Bar(int button) const { return shared::ToolStates[kind].stepBarButtons[button]; }
  int List() const { return shared::ToolStates[kind].savedRecordList; }
  int Notice() const { return shared::ToolStates[kind].noticeLabel; }
  const int* Retrieval() const { return shared::ToolStates[kind].retrievalWidgets; }

  // Tries every address in the ranges below and keeps those whose gadget yields a stored value.
  // The keys are the data file's column names, so a snapshot can be compared with another snapshot
  // or directly with a StoredRow.
  Snapshot Take() const {
    Snapshot shot;
    for (int page = 0; page <= 10; ++page)
      for (int row = 0; row <= 40; ++row)
        for (int column = 0; column <= 2; ++column)
          for (int part = 1; part <= 10; ++part) {
            records::Cell cell{page, row, column, part};
            std::string value;
            if (records::EncodeGadgetValue(Store(), records::CellGadget(Store(), cell), &value))
              shot[records::FieldColumnName(Store(), cell)] = value;
          }
    // The form shows one labour group at a time, so the groups not shown can be compared only
    // through the table's text.
    shot["labourgroupfield"] = records::GroupTableText(*Store().groupTable);
    return shot;
  }
  // Comparing the sizes also catches names that appear only in the actual snapshot. The ASSERT
  // leaves just this function at the first missing name, and the calling test goes on.
  static void ExpectSame(const Snapshot& expected, const Snapshot& actual) {
    EXPECT_EQ(expected.size(), actual.size());
    for (const auto& [name, value] : expected) {
      auto found = actual.find(name);
      ASSERT_NE(found, actual.end()) << name;
      EXPECT_EQ(found->second, value) << name;
    }
  }

  // The start page, then a tile.
  void StartPage() { Click(shared::StepTabs.gadgets[9]); }
  // Goes by way of the start page. If the current record has unsaved changes the program asks
  // about them, so a test must script the answer first; after Cancel the old record is still on
  // the form.
  void NewRecord() {
    StartPage();
    Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
  }
  void OpenExample() {
    StartPage();
    Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
    driver::ClickListRow(shared::ToolStates[kind].exampleList, 0);
  }
  // Rows count from 0 while records count from 1, so row 0 is analysis 1 in these tests. The
  // ASSERT returns only from this helper.
  void OpenFromList(int row) {
    StartPage();
    Click(shared::ToolStates[kind].homeTiles[shared::TilePast]);
    ASSERT_TRUE(Visible(List()));
    driver::ClickListRow(List(), row);
  }
  void GoToStep(int step) { Click(shared::StepTabGadget(shared::ToolOfKind(kind), step)); }

  // Tab leaves the field, and leaving it is what recalculates the form, so typing without it would
  // not have the same effect.
  static void TypeInto(int field, const std::string& text) {
    driver::Type(field, text);
    driver::PressKey(field, Qt::Key_Tab);
  }
  // Sets the date on the Qt widget itself, whose change signals then run the form's own handling.
  // The cast is unchecked, so the gadget must be a date picker.
  static void PickDate(int picker, int year, int month, int day) {
    static_cast<QDateEdit*>(ui::ui_gadget_handle(picker))->setDate(QDate(year, month, day));
    driver::Pump();
  }
  static void Choose(int combo, int index) { driver::ChooseComboItem(combo, index); }
  // Up shows the next group and down the one before, so up then down returns to the same group.
  void StepGroup(bool up) { driver::ClickUpDownArrow(Cell(kGroupNumber), up); }
  // The first `count` fields of a step that a person can type numbers into.
  std::vector<int> TypableFields(int page, int count) const {
    std::vector<int> fields;
    // Goes row by row, left column first, and both loops stop at the count. A step with too few
    // suitable fields gives a shorter list, not an error.
    for (int row = 1; row <= 40 && static_cast<int>(fields.size()) < count; ++row)
      for (int column = 1; column <= 2 && static_cast<int>(fields.size()) < count; ++column) {
        int g = Cell(page, row, column, 2);
        // An address without a gadget gives 0, which must be ruled out before the gadget is asked
        // about. Visibility is tested too, so the step has to be on screen when this is called.
        if (g == 0 || ui::ui_gadget_type_code(g) != ui::kTypeEditField || !Visible(g) ||
            ui::ui_gadget_disabled(g))
          continue;
        auto* edit = qobject_cast<QLineEdit*>(static_cast<QWidget*>(ui::ui_gadget_handle(g)));
        // Taking only fields that read "0" leaves out those already filled, and lets a test expect
        // "0" again once a new record has blanked them.
        if (edit && !edit->isReadOnly() && Text(g) == "0") fields.push_back(g);
      }
    return fields;
  }

  // A person fills a new analysis across its steps; returns the fields typed on Steps 4 to 6.
  std::vector<int> FillTypedAnalysis() {
    // Works through the steps in order and ends on Step 1. The data is chosen to be hard to store:
    // unusual letters, a second group that is not on show, several selected list rows and a choice
    // kept as a code.
    NewRecord();
    TypeInto(Cell(kInterventionName), kName);
    TypeInto(Cell(kInterventionSummary), kSummary);
    GoToStep(2);
    // A month and a day of one digit show that stored dates have no leading zeros: this one
    // becomes "2031/5/7".
    PickDate(Cell(kPeriodStart[kFirstColumn]), 2031, 5, 7);
    PickDate(Cell(kPeriodEnd[kFirstColumn]), 2031, 12, 31);
    TypeInto(Cell(kGroupName), "fitters \u2019A\u2019");
    TypeInto(Cell(kWorkers[kFirstColumn]), "1500");
    StepGroup(true);
    EXPECT_EQ(Text(Cell(kGroupNumber)), "2");
    TypeInto(Cell(kGroupName), kDepartment);
    TypeInto(Cell(kWorkers[kFirstColumn]), "2500");
    StepGroup(false);  // back to group 1: group 2 is kept in the group table
    GoToStep(3);
    int types = Cell(kIncidentTypes[kFirstColumn]);
    // Two rows that are not neighbours, so a range selected by mistake would show up in the stored
    // list.
    driver::ClickListRow(types, 2);
    driver::ClickListRow(types, 4);
    int departments = Cell(kDepartments[kFirstColumn]);
    // The department is found by its text, so the order of the list does not matter. If it is
    // absent nothing is clicked, and the later check of the stored column fails.
    for (int item = 0; item < ui::ui_item_count(departments); ++item)
      if (ui::ui_item_text(departments, item) == kDepartment)
        driver::ClickListRow(departments, item);
    driver::ClickListRow(Cell(kOccupationalGroups[kFirstColumn]), 1);
    std::vector<int> typed;
    for (int step : {4, 5, 6}) {
      GoToStep(step);
      for (int field : TypableFields(shared::PageOfStep(shared::ToolOfKind(kind), step), 2)) {
        // Each field gets its own number, so swapped fields are noticed. With two fields a step
        // these are 1240 and 1241, then 1252 and 1253, then 1264 and 1265.
        TypeInto(field, std::to_string(1200 + step * 10 + static_cast<int>(typed.size())));
        typed.push_back(field);
      }
    }
    GoToStep(7);
    Choose(Cell(kExperienceRatingProgram), 1);  // MRP
    GoToStep(1);
    return typed;
  }
};

INSTANTIATE_TEST_SUITE_P(Tools, AnalysisRecordsTest, testing::ValuesIn(kTools),
                         [](const testing::TestParamInfo<Tool>& info) {
                           // The table name is used because the prompt names contain spaces, which
                           // a test name may not.
                           return std::string(info.param.table);
                         });

// Follows the example from unsaved form to stored row, list entry, copy and reloaded form. One
// snapshot taken after the first save is the measure for both the row and the reloaded form.
TEST_P(AnalysisRecordsTest, WorkedExampleSavedAsANewRowListedAndOpenedAgain) {
  OpenExample();
  ASSERT_EQ(Text(Cell(kAnalysisNumber)), "EXAMPLE ANALYSIS");
  Click(Bar(shared::StepButtonSaveCurrent));
  EXPECT_EQ(Text(Notice()), "New Analysis Saved");
  EXPECT_EQ(Text(Cell(kRecordHolder)), "1");
  EXPECT_EQ(Text(Cell(kAnalysisNumber)), "1");
  EXPECT_EQ(shared::ModifiedFlags[kind], 0);
  // Searching backwards from position 0 finds the word only at the start, so this says that the
  // title no longer begins with "Example".
  EXPECT_NE(Text(shared::PageTitleLabel).rfind("Example", 0), 0u) << Text(shared::PageTitleLabel);
  // Taken after the save, when the number field already reads "1". The row holds the text from
  // before, so the loop below leaves that one column out.
  Snapshot saved = Take();

  // The row in the data file: every stored cell as the form showed it, the named columns.
  auto row = StoredRow(tool.table, 1);
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row["field_8x1x1x2"], "EXAMPLE ANALYSIS");  // what the field showed at the save
  EXPECT_EQ(row["field2"], "<null>");
  EXPECT_EQ(row["field1"].size(), 30u);
  EXPECT_EQ(row["interventionnamefield"], "Lift Study at Car Plant");
  EXPECT_EQ(row["interventiondescriptionfield"], Text(Cell(kInterventionSummary)));
  EXPECT_EQ(row["field_7x4x2x2"], "assemblers");
  for (const auto& [name, value] : saved) {
    if (name == "field_8x1x1x2") continue;
    // A column missing from the row reads as an empty text here, so it is noticed wherever the
    // form's value is not empty.
    EXPECT_EQ(row[name], records::ToStoredText(value)) << name;
  }
  // The before and after example's first period ends with 2006, while the other two tools'
  // examples run to 1 January 2010.
  EXPECT_EQ(row["field_6x3x1x2"],
            kind == shared::RecordKindBeforeAfter ? "2006/12/31" : "2010/1/1");

  // The saved list: its three headings and the new row.
  auto* view =
      qobject_cast<QAbstractItemView*>(static_cast<QWidget*>(ui::ui_gadget_handle(List())));
  ASSERT_NE(view, nullptr);
  QAbstractItemModel* model = view->model();
  ASSERT_EQ(model->columnCount(), 3);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString().toStdString(), "Incident Number");
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString().toStdString(), "Incident Name");
  EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString().toStdString(), "Incident Description");
  ASSERT_EQ(ui::ui_item_count(List()), 1);
  EXPECT_EQ(ui::ui_item_text(List(), 0, 0), "1");
  EXPECT_EQ(ui::ui_item_text(List(), 0, 1), "Lift Study at Car Plant");
  // The cut comes first and the trimming second, so there is no space before the ellipsis and the
  // visible part can be shorter than the tool's length.
  std::string description = Text(Cell(kInterventionSummary));
  // The long description is cut to the column's share of characters and says that it goes on.
  EXPECT_EQ(
      ui::ui_item_text(List(), 0, 2),
      QString::fromStdString(description).left(tool.descriptionLength).trimmed().toStdString() +
          "\u2026");

  // "SAVE AS NEW" on the stored record makes a copy under number 2, the last row of the list.
  Click(Bar(shared::StepButtonSaveAsNew));
  EXPECT_EQ(Text(Cell(kAnalysisNumber)), "2");
  ASSERT_EQ(ui::ui_item_count(List()), 2);
  EXPECT_EQ(ui::ui_item_text(List(), 1, 0), "2");

  // A new record, then the first row opened from the list.
  NewRecord();
  EXPECT_EQ(Text(Cell(kAnalysisNumber)), "NEW ANALYSIS");
  EXPECT_EQ(Text(Cell(kInterventionName)), "");
  OpenFromList(0);
  // The snapshot has "1" in the number field while the stored column says "EXAMPLE ANALYSIS", so
  // the number shown must not come from that column.
  ExpectSame(saved, Take());
  EXPECT_EQ(Text(Cell(kRecordHolder)), "1");
  EXPECT_EQ(Text(Cell(kLoadedCaption)), "* Successfully loaded *");
  EXPECT_EQ(shared::ModifiedFlags[kind], 0);
  GoToStep(3);
  EXPECT_TRUE(Visible(Retrieval()[1]));
  EXPECT_TRUE(ui::ui_gadget_disabled(Retrieval()[0]));
}

TEST_P(AnalysisRecordsTest, TypedAnalysisComesBackFromTheListAndByItsNumber) {
  std::vector<int> typed = FillTypedAnalysis();
  // With no typed fields the loops over them further down would pass without checking anything.
  EXPECT_GE(typed.size(), 4u);
  EXPECT_EQ(shared::ModifiedFlags[kind], 1);
  Click(Bar(shared::StepButtonSaveCurrent));
  EXPECT_EQ(Text(Notice()), "New Analysis Saved");
  ASSERT_EQ(Text(Cell(kAnalysisNumber)), "1");
  Snapshot saved = Take();
  // The texts are read back from the form, not taken from what was typed, because leaving a field
  // may change how its number is written.
  std::vector<std::string> typedTexts;
  for (int field : typed) typedTexts.push_back(Text(field));

  auto row = StoredRow(tool.table, 1);
  EXPECT_EQ(row["field_8x1x1x2"], "NEW ANALYSIS");
  // The name is stored twice, in a named column and in the column of its form field, and both must
  // agree.
  EXPECT_EQ(row["interventionnamefield"], records::ToStoredText(kName));
  EXPECT_EQ(row["field_8x2x1x2"], records::ToStoredText(kName));
  EXPECT_EQ(row["interventiondescriptionfield"], records::ToStoredText(kSummary));
  EXPECT_EQ(row["field_7x2x1x2"], "2031/5/7");
  EXPECT_EQ(row["field_7x3x1x2"], "2031/12/31");
  // Nothing was typed on Step 3 for this date: it is the period start from Step 2, carried over to
  // the retrieval dates.
  EXPECT_EQ(row["field_6x2x1x2"], "2031/5/7");
  EXPECT_EQ(row["field_2x3x1x2"], "1");  // MRP by its code
  // An escape character ends each item of a stored list, the last one included.
  const std::string esc(1, '\x1b');
  int types = Cell(kIncidentTypes[kFirstColumn]);
  // Incident types are stored by the value attached to each list row, not by position or label;
  // the departments and occupational groups below are stored by their text.
  EXPECT_EQ(row["field_6x4x1x2"], std::to_string(ui::ui_item_user_value(types, 2)) + esc +
                                      std::to_string(ui::ui_item_user_value(types, 4)) + esc);
  EXPECT_EQ(row["field_6x6x1x2"], records::ToStoredText(kDepartment) + esc);
  EXPECT_EQ(row["field_6x7x1x2"],
            ui::ui_item_text(Cell(kOccupationalGroups[kFirstColumn]), 1) + esc);
  std::string groups = row["labourgroupfield"];
  EXPECT_NE(groups.find(records::ToStoredText("fitters \u2019A\u2019") + esc), std::string::npos);
  // The separators around the number make the match exact: "25000" would not pass for "2500", nor
  // would a number that belongs to another group.
  EXPECT_NE(groups.find(records::ToStoredText(kDepartment) + esc + "2500" + esc),
            std::string::npos);
  for (const auto& [name, value] : saved) {
    if (name == "field_8x1x1x2") continue;
    EXPECT_EQ(row[name], records::ToStoredText(value)) << name;
  }

  // A new record blanks what was typed; the saved one comes back from the list.
  NewRecord();
  EXPECT_EQ(shared::ModifiedFlags[kind], 0);
  // The analysis was saved just before, so starting a new one must not ask anything.
  EXPECT_TRUE(ui::ui_shown_messages().empty());
  EXPECT_EQ(Text(Cell(kInterventionName)), "");
  EXPECT_EQ(Text(Cell(kGroupName)), "");
  for (int field : typed) EXPECT_EQ(Text(field), "0");
  OpenFromList(0);
  ExpectSame(saved, Take());
  for (size_t i = 0; i < typed.size(); ++i) EXPECT_EQ(Text(typed[i]), typedTexts[i]);
  EXPECT_EQ(Text(Cell(kInterventionName)), kName);
  EXPECT_EQ(Text(Cell(kInterventionSummary)), kSummary);
  EXPECT_EQ(ui::ui_gadget_state(Cell(kExperienceRatingProgram)), 1);
  // An unclicked row must stay unselected, or a load that selects everything would pass.
  EXPECT_EQ(ui::ui_item_state(types, 0), 0);
  EXPECT_EQ(ui::ui_item_state(types, 2), 1);
  EXPECT_EQ(ui::ui_item_state(types, 4), 1);
  int year = 0, month = 0, day = 0;
  ui::ui_date_picker_date(Cell(kPeriodStart[kFirstColumn]), &year, &month, &day);
  // Puts the date into one number for a single comparison: 2031 x 10000 + 5 x 100 + 7 = 20310507.
  EXPECT_EQ(year * 10000 + month * 100 + day, 20310507);
  // The other two tools write the date in words, and 7 May 2031 is a Wednesday; for before and
  // after only the picker's value is checked.
  if (kind != shared::RecordKindBeforeAfter) {
    EXPECT_EQ(Text(Cell(kPeriodStart[kFirstColumn])).rfind("Wednesday, May ", 0), 0u)
        << Text(Cell(kPeriodStart[kFirstColumn]));
  }
  EXPECT_EQ(Text(Cell(kGroupNumber)), "1");
  // The group number is kept as the gadget's value as well as its text, and a load has to set both
  // back to group 1.
  EXPECT_EQ(ui::ui_gadget_user_value(Cell(kGroupNumber)), 1);
  EXPECT_EQ(Text(Cell(kGroupName)), "fitters \u2019A\u2019");
  GoToStep(7);
  // One panel belongs to each program, so the loaded choice must also switch the panels, not just
  // the selection.
  EXPECT_FALSE(Visible(analysis::AnalysisPageStates[kind].experienceRatingPanels[0]));
  EXPECT_TRUE(Visible(analysis::AnalysisPageStates[kind].experienceRatingPanels[1]));
  // The second group is still there to be shown.
  GoToStep(2);
  StepGroup(true);
  EXPECT_EQ(Text(Cell(kGroupName)), kDepartment);
  EXPECT_EQ(Text(Cell(kWorkers[kFirstColumn])), "2500");
  StepGroup(false);

  // By its number: a new record, then "1" typed into the number field. Switching the group shown
  // counts as a change, so the new record asks first.
  ui::ui_script_message_answers({ui::kAnswerNo});
  NewRecord();
  ASSERT_EQ(Text(Cell(kInterventionName)), "");
  TypeInto(Cell(kAnalysisNumber), "1");
  ExpectSame(saved, Take());
  EXPECT_EQ(Text(Cell(kRecordHolder)), "1");
  EXPECT_TRUE(Visible(Cell(kLoadedCaption)));  // "* Successfully loaded *"
  EXPECT_EQ(shared::ModifiedFlags[kind], 0);
  // A number that no row has shows "NOT FOUND" for a second and goes back.
  TypeInto(Cell(kAnalysisNumber), "7");
  EXPECT_EQ(Text(Cell(kAnalysisNumber)), "1");
  EXPECT_EQ(Text(Cell(kInterventionName)), kName);

  // Changed and saved in place: the same row, no new one.
  TypeInto(Cell(kInterventionName), "Renamed \u2019trial\u2019");
  Click(Bar(shared::StepButtonSaveCurrent));
  EXPECT_EQ(Text(Notice()), "Analysis Saved");
  EXPECT_EQ(forms::Value(std::string("select count(*) from ") + tool.table), "1");
  EXPECT_EQ(StoredRow(tool.table, 1)["interventionnamefield"],
            records::ToStoredText("Renamed \u2019trial\u2019"));
  EXPECT_EQ(ui::ui_item_text(List(), 0, 1), "Renamed \u2019trial\u2019");
}

// Opening a record from the saved list shows step 1 and moves the focus to its first field; the
// marker that announces the load stays until the person leaves a field they typed into.
TEST_P(AnalysisRecordsTest, LoadMarkerShownAfterOpeningFromTheListUntilAFieldIsLeft) {
  OpenExample();
  Click(Bar(shared::StepButtonSaveCurrent));
  ASSERT_EQ(Text(Cell(kAnalysisNumber)), "1");
  NewRecord();
  EXPECT_FALSE(Visible(Cell(kLoadedCaption)));
  OpenFromList(0);
  ASSERT_EQ(Text(Cell(kRecordHolder)), "1");
  // The tabs are numbered against the steps: tab 8 is Step 1, and tab 1 is Step 8.
  EXPECT_EQ(shared::CurrentStepRowTab, 8);
  EXPECT_TRUE(Visible(Cell(kLoadedCaption)));
  EXPECT_GE(ui::ui_focused_gadget(), 0);
  // Having some gadget in focus is not enough: the sink field would count as one, though the
  // person could not start typing in the record there.
  EXPECT_NE(ui::ui_focused_gadget(), shared::FocusSinkField);
  // A real edit and leaving the field recalculate, which hides the marker.
  TypeInto(Cell(kInterventionName), "Renamed");
  EXPECT_FALSE(Visible(Cell(kLoadedCaption)));
  EXPECT_EQ(shared::ModifiedFlags[kind], 1);
}

// Covers four cases in turn: the example refused, a stored record kept on No and deleted on Yes,
// and an unstored record discarded. The message counts show that each case asks just once.
TEST_P(AnalysisRecordsTest, DeletingAStoredAnalysisAndRefusingTheExample) {
  OpenExample();
  ui::ui_script_message_answers({ui::kAnswerOk});
  Click(Bar(shared::StepButtonDelete));
  auto shown = ui::ui_shown_messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "");
  EXPECT_EQ(shown[0].text, "Example analysis cannot be deleted.");
  EXPECT_EQ(Text(Cell(kAnalysisNumber)), "EXAMPLE ANALYSIS");

  // The example has no row of its own, so the first save stores it as 1 and the second stores a
  // copy as 2.
  Click(Bar(shared::StepButtonSaveAsNew));
  Click(Bar(shared::StepButtonSaveAsNew));
  ASSERT_EQ(Text(Cell(kAnalysisNumber)), "2");
  ASSERT_EQ(ui::ui_item_count(List()), 2);
  // No keeps it.
  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers({ui::kAnswerNo});
  Click(Bar(shared::StepButtonDelete));
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(ui::ui_shown_messages()[0].title, "Delete Analysis");
  EXPECT_EQ(ui::ui_shown_messages()[0].text,
            "Are you sure you want to permanently delete this analysis?");
  EXPECT_EQ(forms::Value(std::string("select count(*) from ") + tool.table), "2");
  // Yes deletes it, says so, starts a new record and lists what is left.
  TypeInto(Cell(kInterventionName),
           "changed");  // unsaved changes of a deleted record are not asked
  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers({ui::kAnswerYes});
  Click(Bar(shared::StepButtonDelete));
  // One message means that the delete question was the only one: the typed change did not bring up
  // the save question as well.
  EXPECT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(Text(Notice()), "Analysis 2 deleted.");
  // Lists the uids left, which shows that row 2 went and row 1 stayed; a count could not tell them
  // apart.
  EXPECT_EQ(forms::Value(std::string("select group_concat(uid) from ") + tool.table), "1");
  EXPECT_EQ(Text(Cell(kAnalysisNumber)), "NEW ANALYSIS");
  EXPECT_EQ(Text(Cell(kInterventionName)), "");
  EXPECT_EQ(shared::ModifiedFlags[kind], 0);
  EXPECT_TRUE(Visible(shared::ToolStates[kind].homeTiles[shared::TileNew]));
  ASSERT_EQ(ui::ui_item_count(List()), 1);
  EXPECT_EQ(ui::ui_item_text(List(), 0, 0), "1");

  // A record never stored is only discarded.
  NewRecord();
  TypeInto(Cell(kInterventionName), "never stored");
  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers({ui::kAnswerYes});
  Click(Bar(shared::StepButtonDelete));
  EXPECT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(Text(Notice()), "New analysis deleted");
  EXPECT_EQ(Text(Cell(kInterventionName)), "");
  EXPECT_EQ(forms::Value(std::string("select count(*) from ") + tool.table), "1");
}

// Cancel must leave the program open with the form and the row as they were; Yes must save into
// the same row and then let the program close.
TEST_P(AnalysisRecordsTest, CloseBoxAsksAboutAChangedAnalysis) {
  OpenExample();
  Click(Bar(shared::StepButtonSaveCurrent));
  // Starting anew and reopening from the list means that the changes are made to a loaded record,
  // not to the one just saved.
  NewRecord();
  OpenFromList(0);
  TypeInto(Cell(kInterventionName), kName);
  GoToStep(7);
  Choose(Cell(kExperienceRatingProgram), 2);  // None
  ASSERT_EQ(shared::ModifiedFlags[kind], 1);
  Snapshot changed = Take();

  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers({ui::kAnswerCancel});
  EXPECT_FALSE(driver::ClickCloseBox());
  auto shown = ui::ui_shown_messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, std::string(tool.promptName) + " modified");
  // The question names the record by its number, here "1"; one that was never stored is called
  // "NEW ANALYSIS" instead.
  EXPECT_EQ(shown[0].text, std::string(tool.promptName) + " 1" + kSentence);
  ExpectSame(changed, Take());
  EXPECT_EQ(shared::ModifiedFlags[kind], 1);
  // The row still has the old name, so asking the question has not already written the change.
  EXPECT_EQ(StoredRow(tool.table, 1)["interventionnamefield"], "Lift Study at Car Plant");

  ui::ui_clear_shown_messages();
  ui::ui_script_message_answers({ui::kAnswerYes});
  EXPECT_TRUE(driver::ClickCloseBox());
  EXPECT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(forms::Value(std::string("select count(*) from ") + tool.table), "1");
  auto row = StoredRow(tool.table, 1);
  EXPECT_EQ(row["interventionnamefield"], records::ToStoredText(kName));
  // The third choice is stored as "99" and the second as "1", so the column holds the program's
  // code and not its place in the list.
  EXPECT_EQ(row["field_2x3x1x2"], "99");
}

TEST_P(AnalysisRecordsTest, NewRecordPromptYesSavesAndCancelKeepsTheChangedAnalysis) {
  NewRecord();
  TypeInto(Cell(kInterventionName), kName);
  ui::ui_script_message_answers({ui::kAnswerCancel});
  NewRecord();
  // Just one message since the test began: the first new record had nothing to save and did not
  // ask.
  ASSERT_EQ(ui::ui_shown_messages().size(), 1u);
  EXPECT_EQ(ui::ui_shown_messages()[0].text,
            std::string(tool.promptName) + " NEW ANALYSIS" + kSentence);
  EXPECT_EQ(Text(Cell(kInterventionName)), kName);
  EXPECT_EQ(shared::ModifiedFlags[kind], 1);
  ui::ui_script_message_answers({ui::kAnswerYes});
  NewRecord();
  EXPECT_EQ(Text(Cell(kInterventionName)), "");
  // The query has no uid, which works because the table holds a single row: Cancel stored nothing
  // and Yes stored one.
  EXPECT_EQ(forms::Value(std::string("select interventionnamefield from ") + tool.table),
            records::ToStoredText(kName));
  ASSERT_EQ(ui::ui_item_count(List()), 1);
  // The list allows 30 characters for a name. This one has 21 and appears whole, though it takes
  // 26 bytes in UTF-8.
  EXPECT_EQ(ui::ui_item_text(List(), 0, 1), QString::fromStdString(kName).left(30).toStdString());
}

}  // namespace
