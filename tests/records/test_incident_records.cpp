// Incidents saved the way a person saves them, read straight from the data file with SQLite, and
// loaded back into a fresh program: every stored cell comes back.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "incident/incident_tables.h"
#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "support/report_pages.h"
#include "ui/db.h"
#include "ui/db_internal.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using forms::Value;
using namespace incident;

const std::string kText = "Zo\u00eb's \u5de5\u5834 \u2019\"q\"";
constexpr int kIncident = shared::RecordKindIncident;

int Cell(IncidentCell cell) {
  return Gadget(cell);
}

// The data file's column of a cell.
std::string Column(IncidentCell cell) {
  return records::FieldColumnName(records::RecordToolOf(kIncident),
                                  {cell.page, cell.row, 0, cell.part});
}

QAbstractItemView* View(int list) {
  return qobject_cast<QAbstractItemView*>(static_cast<QWidget*>(ui::ui_gadget_handle(list)));
}

// Whether the list shows its last row.
bool ScrolledToTheEnd(int list) {
  QScrollBar* bar = View(list)->verticalScrollBar();
  return bar->value() == bar->maximum();
}

void ShowStep(int step) {
  driver::Click(shared::StepTabGadget(shared::Tool::Incident, step));
}

void ClickSaveCurrent() {
  driver::Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
}

// Every stored cell of the incident form by its column name, in the data file's own encoding.
std::map<std::string, std::string> FormCells() {
  const records::RecordTool& tool = records::RecordToolOf(kIncident);
  std::map<std::string, std::string> cells;
  for (int page = 0; page <= 10; ++page)
    for (int row = 0; row <= 30; ++row)
      for (int part = 0; part <= 10; ++part) {
        std::string value;
        records::Cell cell{page, row, 0, part};
        if (records::EncodeGadgetValue(tool, Cell({page, row, part}), &value))
          cells[records::FieldColumnName(tool, cell)] = value;
      }
  return cells;
}

std::string Stored(const std::string& column, int uid) {
  return records::FromStoredText(
      Value("select " + column + " from Incidents where UID=" + std::to_string(uid)));
}

// Every field column of the row holds what the form shows, and the form has no stored cell that
// the row lacks. The number field is stored as it read before the save (its text then changes).
void ExpectFormMatchesRow(int uid) {
  std::map<std::string, std::string> cells = FormCells();
  int fieldColumns = 0;
  for (const std::string& column : forms::Columns("Incidents")) {
    if (column.rfind("field_", 0) != 0) continue;
    ++fieldColumns;
    ASSERT_TRUE(cells.count(column)) << column;
    if (column == "field_0x2x2") continue;
    EXPECT_EQ(cells[column], Stored(column, uid)) << column;
  }
  EXPECT_EQ(fieldColumns, static_cast<int>(cells.size()));
}

class IncidentRecords : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers(std::vector<int>(20, ui::kAnswerOk));
    driver::Click(shared::HomeSectionTiles[2]);
  }
  void OpenWorkedIncident(int row) {
    driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileExample]);
    driver::ClickListRow(shared::ToolStates[kIncident].exampleList, row);
  }
  driver::ProgramSession session;
};

TEST_F(IncidentRecords, AWorkedIncidentSavedAndLoadedIntoAFreshProgram) {
  OpenWorkedIncident(1);
  ASSERT_EQ(driver::Text(shared::PageTitleLabel),
            "Example Incident: Cashier traumatized by armed robber");
  std::map<std::string, std::string> before = FormCells();
  std::string total = driver::Text(Cell(kTotalDirectAndIndirectCost));
  ClickSaveCurrent();  // a worked incident is inserted as a new row
  EXPECT_EQ(driver::Text(Cell(kUidHolder)), "1");
  EXPECT_EQ(driver::Text(Cell(kRecordNumber)), "1");
  EXPECT_EQ(driver::Text(shared::ToolStates[shared::RecordKindIncident].noticeLabel),
            "New Incident Saved");
  EXPECT_TRUE(ui::ui_shown_messages().empty());

  std::vector<std::string> columns = forms::Columns("Incidents");
  ASSERT_GT(columns.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(columns.begin(), columns.begin() + 9),
            (std::vector<std::string>{"UID", "field1", "field2", "field_0x2x2", "field_0x3x2",
                                      "field_0x4x2", "field_0x5x2", "field_0x5x4", "field_0x6x2"}));
  EXPECT_EQ(Value("select length(field1) from Incidents"), "30");
  // The first incident gives the table its dates and names, and the indexes they are read by.
  EXPECT_EQ(forms::Rows("select name from sqlite_master where type = 'index' order by name"),
            (std::vector<std::string>{"IncidentDates", "IncidentDepartments", "IncidentListColumns",
                                      "IncidentOccupations"}));
  EXPECT_EQ(Value("select field2 from Incidents"), "<null>");
  EXPECT_EQ(Stored("field_0x2x2", 1), "EXAMPLE INCIDENT");  // what the field showed
  EXPECT_EQ(Value("select datefield from Incidents"), "2009-12-12");
  std::string storedTotal = Value("select totalcostfield from Incidents");
  EXPECT_EQ(storedTotal.find(','), std::string::npos) << storedTotal;
  EXPECT_NE(storedTotal.find("1938.75"), std::string::npos) << storedTotal;
  EXPECT_NE(total.find("1,938.75"), std::string::npos) << total;
  EXPECT_EQ(Value("select hoursperyear || '|' || salesrevenue || '|' || profitmargin from "
                  "staticinfo"),
            records::ToStoredText(driver::Text(Cell(kHoursPerYear)) + "|" +
                                  driver::Text(Cell(kSalesPerDay)) + "|" +
                                  driver::Text(Cell(kProfitMargin))));
  ExpectFormMatchesRow(1);

  // A fresh program: the list shows it, and choosing it brings every stored cell back.
  ASSERT_TRUE(driver::RestartProgram());
  driver::Click(shared::HomeSectionTiles[2]);
  int list = shared::ToolStates[kIncident].savedRecordList;
  ASSERT_EQ(ui::ui_item_count(list), 1);
  EXPECT_EQ(ui::ui_item_text(list, 0, 0), "1");
  EXPECT_EQ(ui::ui_item_text(list, 0, 1), "07823");
  EXPECT_EQ(ui::ui_item_text(list, 0, 2), "December 12, 2009");
  EXPECT_EQ(ui::ui_item_text(list, 0, 3), Stored("field_0x6x2", 1));
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
  driver::ClickListRow(list, 0);
  EXPECT_EQ(driver::Text(Cell(kUidHolder)), "1");
  EXPECT_EQ(driver::Text(Cell(kRecordNumber)), "1");
  std::map<std::string, std::string> after = FormCells();
  before.erase("field_0x2x2");
  after.erase("field_0x2x2");
  EXPECT_EQ(after, before);
  EXPECT_EQ(driver::Text(Cell(kTotalDirectAndIndirectCost)), total);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
}

// A long list knows all its rows from the first moment and shows any of them as it comes into
// view: End reaches the last record at once, a drag of the scroll bar any row, and each row holds
// its own record in number order, whether the numbers run without a gap or records were deleted
// from the middle. A save changes its own row; a save as new adds the last row.
TEST_F(IncidentRecords, ALongListHoldsEveryRecordAtOnceAndEndShowsTheLast) {
  constexpr int kStored = 1000, kGapFrom = 401, kGap = 10;
  OpenWorkedIncident(1);
  ClickSaveCurrent();
  for (bool gap : {false, true}) {
    SCOPED_TRACE(gap ? "numbers with a gap" : "numbers without a gap");
    int highest = kStored + (gap ? kGap : 0);
    // The record number shown on a row.
    auto number = [&](int row) { return gap && row + 1 >= kGapFrom ? row + 1 + kGap : row + 1; };
    ASSERT_TRUE(forms::Execute(
        "delete from Incidents where UID > 1; with recursive n(i) as (select 2 union all select "
        "i + 1 from n where i < " +
        std::to_string(highest) +
        ") insert into Incidents (UID, field_0x6x2, altrefnumberfield, datefield) select i, "
        "'Incident ' || i, 'R-' || i, '2011-04-0' || (i % 9 + 1) from n where i < " +
        std::to_string(kGapFrom) + " or i >= " + std::to_string(kGapFrom + (gap ? kGap : 0))));
    ASSERT_TRUE(driver::RestartProgram());
    driver::Click(shared::HomeSectionTiles[2]);
    int list = shared::ToolStates[kIncident].savedRecordList;
    EXPECT_EQ(ui::ui_item_count(list), kStored);

    driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
    QScrollBar* bar = View(list)->verticalScrollBar();
    EXPECT_GT(bar->maximum(), kStored - 30);  // the bar spans the whole list from the start
    ui::ui_set_focus(list);
    driver::PressKey(list, Qt::Key_End);
    EXPECT_EQ(ui::ui_list_caret_row(list), kStored - 1);
    EXPECT_TRUE(ScrolledToTheEnd(list));
    EXPECT_EQ(ui::ui_item_text(list, kStored - 1, 0), std::to_string(highest));
    EXPECT_EQ(ui::ui_item_text(list, kStored - 1, 1), "R-" + std::to_string(highest));
    EXPECT_EQ(ui::ui_item_text(list, kStored - 1, 2),
              "April " + std::to_string(highest % 9 + 1) + ", 2011");
    // A drag of the bar to the middle and back to the end.
    for (int value : {bar->maximum() / 2, bar->maximum()}) {
      bar->setValue(value);
      driver::Pump();
      int top = ui::ui_report_top_row(list);
      EXPECT_EQ(top, value);
      EXPECT_EQ(ui::ui_item_text(list, top, 1), "R-" + std::to_string(number(top)));
    }
    // Read from the end back to the start, then from the start on: every row its own record.
    for (int row = kStored - 1; row >= 0; --row)
      ASSERT_EQ(ui::ui_item_user_value(list, row), number(row)) << row;
    for (int row = 0; row < kStored; row += 7)
      ASSERT_EQ(ui::ui_item_text(list, row, 0), std::to_string(number(row))) << row;
    EXPECT_EQ(ui::ui_item_text(list, 1, 3), "Incident 2");

    driver::ClickListRow(list, kStored - 2);
    ASSERT_EQ(driver::Text(Cell(kUidHolder)), std::to_string(highest - 1));
    driver::Type(Cell(kAlternateReference), "Typed reference");
    ClickSaveCurrent();
    EXPECT_EQ(ui::ui_item_count(list), kStored);
    EXPECT_EQ(ui::ui_item_text(list, kStored - 2, 1), "Typed reference");
    EXPECT_EQ(ui::ui_item_text(list, kStored - 1, 1), "R-" + std::to_string(highest));
    driver::Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveAsNew]);
    ASSERT_EQ(ui::ui_item_count(list), kStored + 1);
    EXPECT_EQ(ui::ui_item_text(list, kStored, 0), std::to_string(highest + 1));
    EXPECT_EQ(ui::ui_item_text(list, kStored, 1), "Typed reference");

    // The record of the last row saved again stays the one last row: the list neither grows nor
    // shows it twice.
    driver::Click(shared::StepTabGadget(shared::Tool::Incident, shared::StartPageStep));
    driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
    driver::ClickListRow(list, kStored);
    ASSERT_EQ(driver::Text(Cell(kUidHolder)), std::to_string(highest + 1));
    driver::Type(Cell(kAlternateReference), "Saved again");
    ClickSaveCurrent();
    EXPECT_EQ(ui::ui_item_count(list), kStored + 1);
    EXPECT_EQ(View(list)->model()->rowCount(), kStored + 1);
    EXPECT_EQ(ui::ui_item_text(list, kStored, 0), std::to_string(highest + 1));
    EXPECT_EQ(ui::ui_item_text(list, kStored, 1), "Saved again");
    EXPECT_EQ(ui::ui_item_text(list, kStored - 1, 1), "R-" + std::to_string(highest));
  }
}

// A list opened afresh has no current row until a key gives it one: the first End or Ctrl+End a
// person presses takes the caret to the last record and shows it, not to the first row.
TEST_F(IncidentRecords, OneEndOnAFreshlyOpenedListReachesTheLastRecord) {
  constexpr int kStored = 300;
  OpenWorkedIncident(1);
  ClickSaveCurrent();
  ASSERT_TRUE(forms::Execute(
      "with recursive n(i) as (select 2 union all select i + 1 from n where i < " +
      std::to_string(kStored) +
      ") insert into Incidents (UID, field_0x6x2, altrefnumberfield, datefield) select i, "
      "'Incident ' || i, 'R-' || i, '2011-04-01' from n"));
  for (Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::NoModifier}) {
    SCOPED_TRACE(held == Qt::ControlModifier ? "Ctrl+End" : "End");
    ASSERT_TRUE(driver::RestartProgram());
    driver::Click(shared::HomeSectionTiles[2]);
    int list = shared::ToolStates[kIncident].savedRecordList;
    driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
    ASSERT_EQ(ui::ui_focused_gadget(), list);
    driver::PressKeyOnFocus(Qt::Key_End, held);
    EXPECT_EQ(ui::ui_list_caret_row(list), kStored - 1);
    EXPECT_EQ(ui::ui_gadget_state(list), kStored - 1);
    EXPECT_TRUE(ScrolledToTheEnd(list));
    EXPECT_EQ(ui::ui_gadget_text(list), std::to_string(kStored));  // the chosen row's number
  }
}

// A stored date shows with its month by name, as the program writes it; a month no calendar has
// shows no name, and an empty date nothing.
TEST_F(IncidentRecords, ListedDatesShowTheMonthByName) {
  const std::vector<std::pair<std::string, std::string>> dates = {
      {"2009-12-05", "December 5, 2009"},
      {"2010-01-31", "January 31, 2010"},
      {"2010-13-01", " 1, 2010"},
      {"", ""},
  };
  OpenWorkedIncident(1);
  ClickSaveCurrent();  // the first save gives the table its columns
  for (size_t i = 0; i < dates.size(); ++i)
    ASSERT_TRUE(forms::Execute("insert into Incidents (UID, datefield) values (" +
                               std::to_string(i + 2) + ", " + forms::Quoted(dates[i].first) + ")"));
  records::RefreshIncidentList();
  int list = shared::ToolStates[kIncident].savedRecordList;
  for (size_t i = 0; i < dates.size(); ++i)
    EXPECT_EQ(ui::ui_item_text(list, static_cast<int>(i) + 1, 2), dates[i].second) << i;
}

// A description far longer than its column shows its first 301 characters in the list, whatever
// characters it holds, with a line break as a blank; the record opens with all of it. Showing the
// list after another program has written a description of megabytes reads no more of the file
// than after it has written a short one: the rest of the text, and the pages it stands on before
// the row's reference and date, are never read.
TEST_F(IncidentRecords, AListRowShowsTheFirstCharactersOfALongDescription) {
  OpenWorkedIncident(1);
  ClickSaveCurrent();
  std::string words = "Start of a long text";
  while (words.size() < 200000) words += " word " + std::to_string(words.size());
  std::string tokyo;
  for (int i = 0; i < 200; ++i) tokyo += "\u6771\u4eac";  // three bytes a character
  struct Shown {
    std::string description, shown;
  };
  const std::vector<Shown> cases = {
      {words, words.substr(0, 301)},
      {tokyo, tokyo.substr(0, 301 * 3)},
      {"First line\nsecond line", "First line second line"},
  };
  for (size_t i = 0; i < cases.size(); ++i)
    ASSERT_TRUE(forms::Execute(
        "insert into Incidents (UID, field_0x6x2, altrefnumberfield, datefield) values (" +
        std::to_string(i + 2) + ", " + forms::Quoted(cases[i].description) + ", 'R-" +
        std::to_string(i + 2) + "', '2011-04-0" + std::to_string(i + 2) + "')"));
  records::RefreshIncidentList();
  int list = shared::ToolStates[kIncident].savedRecordList;
  for (size_t i = 0; i < cases.size(); ++i) {
    int row = static_cast<int>(i) + 1;
    EXPECT_EQ(ui::ui_item_text(list, row, 3), cases[i].shown) << row;
    EXPECT_EQ(ui::ui_item_text(list, row, 1), "R-" + std::to_string(row + 1));
    EXPECT_EQ(ui::ui_item_text(list, row, 2), "April " + std::to_string(row + 1) + ", 2011");
  }
  ui::ui_set_gadget_state(list, 1);
  ASSERT_TRUE(records::LoadRecord(kIncident, -1));
  EXPECT_EQ(driver::Text(Cell(kIncidentDescription)), words);

  // The pages the program's connection reads from the file to show the list's first rows again.
  sqlite3* connection = ui::db_connection(records::RecordDatabase);
  auto pagesRead = [&](const std::string& description) {
    EXPECT_TRUE(forms::Execute("update Incidents set field_0x6x2 = " + forms::Quoted(description) +
                               " where UID = 2"));
    int pages = 0, highest = 0;
    sqlite3_db_status(connection, SQLITE_DBSTATUS_CACHE_MISS, &pages, &highest, 1);
    records::RefreshIncidentList();
    EXPECT_EQ(ui::ui_item_text(list, 1, 1), "R-2");
    sqlite3_db_status(connection, SQLITE_DBSTATUS_CACHE_MISS, &pages, &highest, 1);
    return pages;
  };
  int afterShort = pagesRead("A short description");
  EXPECT_LE(pagesRead(std::string(2000000, 'x')), afterShort + 2);
}

// Every named column holds its own cell: each source cell, and each cell beside one, is given a
// value no other holds, so a column filled from a neighbouring cell shows at once.
TEST_F(IncidentRecords, EveryNamedColumnHoldsTheValueOfItsOwnCell) {
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
  driver::Type(Cell(kAlternateReference), kText + " ref");
  driver::Type(Cell(kIncidentDate), "03072011");
  driver::Type(Cell(kDepartment), " " + kText + " dept");
  driver::Type(Cell(kOccupation), "Soud\u00e9ur");
  struct Choice {
    CategoryRow category;
    const char* text;
  };
  for (Choice choice : {Choice{kIncidentType, "near miss"}, Choice{kInjuryNature, "burns/scalds"},
                        Choice{kBodyPart, "eyes/ears"}, Choice{kIncidentCause, "unknown"},
                        Choice{kWorkerCategory, "other/multiple"}}) {
    int combo = Cell(choice.category.list), index = -1;
    for (int item = 0; item < ui::ui_item_count(combo); ++item)
      if (ui::ui_item_text(combo, item) == choice.text) index = item;
    ASSERT_GE(index, 0) << choice.text;
    driver::Focus(combo);
    driver::ChooseComboItem(combo, index);
    ASSERT_EQ(driver::Text(combo), choice.text);
  }
  ShowStep(2);
  driver::Type(Cell(kFirstAidSupplies), "1250");
  ShowStep(6);
  struct Typed {
    IncidentCell cell;
    const char* text;
  };
  const WagePortions& absence = kAbsencePortions;
  const WagePortions& modified = kModifiedWorkPortions;
  const Typed typed[] = {{kAbsenceTimeAndWage.hours, "140"},
                         {kAbsenceTimeAndWage.rate, "14.25"},
                         {absence.byWorkplace, "15"},
                         {absence.byCompensation, "16"},
                         {absence.byShortTermInsurance, "17"},
                         {absence.byLongTermInsurance, "18"},
                         {absence.unpaid, "19"},
                         {kModifiedWorkTimeAndWage.hours, "210"},
                         {kModifiedWorkTimeAndWage.rate, "21.75"},
                         {modified.byWorkplace, "22"},
                         {modified.byCompensation, "23"},
                         {modified.byShortTermInsurance, "24"},
                         {modified.byLongTermInsurance, "25"},
                         {modified.unpaid, "26"},
                         {kModifiedWorkOutputValue, "28"},
                         {kClaimCost, "29290.5"},
                         {kRateGroup, "3,030"}};
  // The rate group is a plain field: its commas stay on the form and are dropped from the named
  // column.
  for (const Typed& t : typed) driver::Type(Cell(t.cell), t.text);
  driver::PressKeyOnFocus(Qt::Key_Tab);
  // 1,250.00 of Step 2, the workplace's 15% of the absence wages (140 x 14.25) and the lost
  // productivity of modified work, 210 x 21.75 x (22% - 28%).
  ASSERT_EQ(driver::Text(Cell(kTotalDirectAndIndirectCost)), "1,275.20");

  ClickSaveCurrent();
  ASSERT_TRUE(ui::ui_shown_messages().empty());
  const std::pair<const char*, std::string> columns[] = {
      {"altrefnumberfield", kText + " ref"},
      {"totalcostfield", "1275.20"},
      {"departmentfield", " " + kText + " dept"},
      {"occupationfield", "Soud\u00e9ur"},
      {"incidenttypefield", "3"},
      {"injurynaturefield", "6"},
      {"bodypartfield", "8"},
      {"incidentcausefield", "10"},
      {"claimcostfield", "29290.5"},
      {"rategroupfield", "3030"},
      {"absencetimefield", "140"},
      {"absenceratefield", "14.25"},
      {"absenceshorttermfield", "17"},
      {"absencelongtermfield", "18"},
      {"modifiedtimefield", "210"},
      {"modifiedratefield", "21.75"},
      {"modifiedshorttermfield", "24"},
      {"modifiedlongtermfield", "25"},
      {"categoryofworkerfield", "99"},
      {"datefield", "2011-03-07"},
  };
  std::vector<std::string> named;
  for (const std::string& column : forms::Columns("Incidents"))
    if (column.rfind("field_", 0) != 0 && column != "UID" && column != "field1" &&
        column != "field2")
      named.push_back(column);
  std::vector<std::string> listed;
  for (const auto& [column, expected] : columns) {
    listed.push_back(column);
    EXPECT_EQ(Stored(column, 1), expected) << column;
  }
  EXPECT_EQ(named, listed);  // no named column beyond these, in the order they were added
}

// A stored category code that its list does not hold, and the "-1" of a list with nothing chosen,
// open as the list's catch-all entry; a code listed after the catch-all still finds its own.
TEST_F(IncidentRecords, ACodeMissingFromItsListOpensAsTheCatchAllEntry) {
  struct Case {
    CategoryRow category;
    const char *stored, *shown;
  };
  const Case cases[] = {
      {kIncidentType, "42", "other"},
      {kIncidentType, "-1", "other"},
      {kInjuryNature, "5", "other injury/illness"},
      {kInjuryNature, "-1", "other injury/illness"},
      {kInjuryNature, "9", "multiple"},
      {kIncidentCause, "12", "other"},
      {kIncidentCause, "-1", "other"},
      {kIncidentCause, "11", "not applicable"},
      {kBodyPart, "2", "other"},
      {kBodyPart, "-1", "other"},
      {kWorkerCategory, "5", "other/multiple"},
      {kWorkerCategory, "-1", "other/multiple"},
  };
  for (const CategoryRow& category : kCategoryRows)
    ASSERT_TRUE(
        forms::Execute("alter table Incidents add column " + Column(category.list) + " text"));
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
  int uid = 0;
  for (const Case& c : cases) {
    std::string column = Column(c.category.list);
    ASSERT_TRUE(
        forms::Execute("insert into Incidents (" + column + ") values ('" + c.stored + "')"));
    std::string number = std::to_string(++uid);
    driver::Type(Cell(kRecordNumber), number);
    driver::PressKeyOnFocus(Qt::Key_Tab);
    ASSERT_EQ(driver::Text(Cell(kUidHolder)), number);
    EXPECT_EQ(driver::Text(Cell(c.category.list)), c.shown) << column << " = " << c.stored;
  }
}

TEST_F(IncidentRecords, ATypedIncidentWithTextOfEveryKindSurvivesSaveAndLoad) {
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
  ASSERT_EQ(driver::Text(Cell(kRecordNumber)), "NEW INCIDENT");
  driver::Type(Cell(kAlternateReference), kText + " ref");
  driver::Type(Cell(kIncidentDate), "12052009");
  driver::PressKey(Cell(kIncidentType.list), Qt::Key_Down);
  driver::Type(Cell(kIncidentType.describe), kText + " type");
  driver::Type(Cell(kIncidentDescription), kText + " description");
  driver::Type(Cell(kEmployeeNumber), "E-17 O'Neil");
  driver::Type(Cell(kDepartment), " " + kText + " dept");
  driver::Type(Cell(kOccupation), "Soudéur");
  driver::Type(Cell(kBargainingUnit), kText + " union");
  ShowStep(2);
  driver::Type(Cell(kFirstAidTime.hours), "2");
  driver::Type(Cell(kFirstAidTime.rate), "25.5");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  ShowStep(6);
  driver::Type(Cell(kClaimCost), "1234");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  int departments = ui::ui_item_count(Cell(kDepartment));

  ClickSaveCurrent();
  ASSERT_TRUE(ui::ui_shown_messages().empty());
  EXPECT_EQ(driver::Text(Cell(kUidHolder)), "1");
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  EXPECT_EQ(Stored("field_0x6x2", 1), kText + " description");
  EXPECT_EQ(Value("select field_0x7x2 from Incidents"), "E-17 O'Neil");
  // The apostrophe 146 lies in the file as U+0092, text outside code page 1252 as itself.
  std::string raw = Value("select altrefnumberfield from Incidents");
  EXPECT_NE(raw.find("\xc2\x92"), std::string::npos);
  EXPECT_NE(raw.find("\u5de5\u5834"), std::string::npos);
  // A department typed for the first time joins its list, leading blank and all.
  EXPECT_EQ(ui::ui_item_count(Cell(kDepartment)), departments + 1);
  EXPECT_EQ(ui::ui_item_text(Cell(kDepartment), departments), " " + kText + " dept");
  ExpectFormMatchesRow(1);
  std::map<std::string, std::string> before = FormCells();

  // Saved again as new: the list shows both in record-number order.
  driver::Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveAsNew]);
  EXPECT_EQ(driver::Text(Cell(kUidHolder)), "2");
  int list = shared::ToolStates[kIncident].savedRecordList;
  ASSERT_EQ(ui::ui_item_count(list), 2);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(ui::ui_item_text(list, row, 0), std::to_string(row + 1));
    EXPECT_EQ(ui::ui_item_text(list, row, 1), kText + " ref");
    EXPECT_EQ(ui::ui_item_text(list, row, 2), "December 5, 2009");
    EXPECT_EQ(ui::ui_item_text(list, row, 3), kText + " description");
  }

  // A fresh program opens incident 1 by its number.
  ASSERT_TRUE(driver::RestartProgram());
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
  // The names typed before are offered again, read back as they were typed.
  std::vector<std::string> names;
  for (int item = 0; item < ui::ui_item_count(Cell(kDepartment)); ++item)
    names.push_back(ui::ui_item_text(Cell(kDepartment), item));
  EXPECT_NE(std::find(names.begin(), names.end(), " " + kText + " dept"), names.end());
  driver::Type(Cell(kRecordNumber), "1");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(driver::Text(Cell(kUidHolder)), "1");
  EXPECT_TRUE(driver::Visible(Cell(kLoadedCaption)));
  std::map<std::string, std::string> after = FormCells();
  before.erase("field_0x2x2");
  after.erase("field_0x2x2");
  EXPECT_EQ(after, before);
}

// The claim cost takes a dollar amount as every money field does: a "$" typed before it is
// refused as a letter is, so that what is stored is the number the person meant, the number the
// analyses add up. A "$5000" an earlier version stored prints as that amount; a word it let in
// still opens as it was stored, and the report prints it without a "$" before it.
TEST_F(IncidentRecords, TheClaimCostTakesOnlyAnAmountAndAStoredWordPrintsWithoutADollar) {
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
  ShowStep(6);
  const int claim = Cell(kClaimCost);
  driver::Type(claim, "other");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(driver::Text(claim), "0");
  driver::Type(claim, "$1250.5");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(driver::Text(claim), "1250.5");
  ClickSaveCurrent();
  ASSERT_TRUE(ui::ui_shown_messages().empty());
  EXPECT_EQ(Value("select claimcostfield from Incidents"), "1250.5");

  auto printed = [&](const std::string& stored) {
    EXPECT_TRUE(forms::Execute("update Incidents set " + Column(kClaimCost) + " = '" + stored +
                               "', claimcostfield = '" + stored + "'"));
    driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
    driver::Type(Cell(kRecordNumber), "1");
    driver::PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(driver::Text(Cell(kUidHolder)), "1");
    EXPECT_EQ(driver::Text(claim), stored);
    ui::print_use_recorder(2400, 3150, 300);
    driver::Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonPrint]);
    return report_pages::PrintedTexts();
  };
  std::vector<report_pages::PrintedText> texts = printed("$5000");
  EXPECT_GE(report_pages::Find(texts, "$5,000.00 "), 0);
  texts = printed("other");
  EXPECT_GE(report_pages::Find(texts, "other "), 0);
  EXPECT_LT(report_pages::Find(texts, "$other "), 0);
}

}  // namespace
