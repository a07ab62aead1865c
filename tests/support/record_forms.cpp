/*
 * Builds a small set of controls for one analysis kind and enters their gadget numbers in the
 * program's own tables, so that program code looking controls up there works on this form. Filling
 * the form gives the controls and the group table known values. The SQL helpers then read or
 * change the data file over short-lived connections of their own, apart from the program's, so
 * that a test sees what was really stored. The form needs a started program, for it is built in
 * the main window.
 */
#include "support/record_forms.h"

#include <sqlite3.h>

#include "analysis/pages/analysis_tables.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "ui/ui.h"

namespace forms {

namespace {

// A relative name, looked up in the current folder at each open, so the helpers follow the test
// into its temporary folder.
const char* const kDataFile = "Tarnwick data.dat";

// Returns a reference, so that one chained assignment puts a new gadget's number into both the
// form and the program's table. Kinds other than the two named fall to the before/after tables,
// while NoticeLabel and the direct lookups below use the kind as given; pass one of the three
// analysis kinds.
int& Cell(int kind, int page, int row, int column, int part) {
  switch (kind) {
    case shared::RecordKindConcurrentGroups:
      return shared::ToolStates[shared::RecordKindConcurrentGroups]
          .gadgets[page][row][column][part];
    case shared::RecordKindPotentialIntervention:
      return shared::ToolStates[shared::RecordKindPotentialIntervention]
          .gadgets[page][row][column][part];
    default:
      return shared::ToolStates[shared::RecordKindBeforeAfter].gadgets[page][row][column][part];
  }
}

int& NoticeLabel(int kind) {
  return shared::ToolStates[kind].noticeLabel;
}

int* StepPages(int kind) {
  switch (kind) {
    case shared::RecordKindConcurrentGroups:
      return shared::ToolStates[shared::RecordKindConcurrentGroups].stepPages;
    case shared::RecordKindPotentialIntervention:
      return shared::ToolStates[shared::RecordKindPotentialIntervention].stepPages;
    default:
      return shared::ToolStates[shared::RecordKindBeforeAfter].stepPages;
  }
}

}  // namespace

// The program's own table and no copy: 11 groups, 3 columns, 11 fields. What is written through
// the reference is what the program sees.
std::string (&GroupTableOf(int kind))[11][3][11] {
  switch (kind) {
    case shared::RecordKindConcurrentGroups:
      return shared::ToolStates[shared::RecordKindConcurrentGroups].groups;
    case shared::RecordKindPotentialIntervention:
      return shared::ToolStates[shared::RecordKindPotentialIntervention].groups;
    default:
      return shared::ToolStates[shared::RecordKindBeforeAfter].groups;
  }
}

namespace {

int Field(int y, int flags = 0) {
  return ui::ui_create_edit_field(-1, 10, y, 200, 22, "", flags);
}

}  // namespace

AnalysisForm BuildAnalysisForm(int kind) {
  AnalysisForm f;
  f.kind = kind;
  ui::ui_use_window(shared::MainWindow);
  // A new container is the parent of what is created after it until ui_pop_parent. This one stays
  // open to the end of the function, so all the controls below belong to the step page.
  f.stepOnePage = ui::ui_create_container(-1, 0, 0, 900, 700, 0);
  StepPages(kind)[8] = f.stepOnePage;
  int y = 0;
  // Moves down a row and returns the new y; a control that uses plain y stands in the same row as
  // the one before it.
  auto next = [&y]() { return y += 24; };
  f.holder = Cell(kind, 0, 0, 0, 0) = ui::ui_create_label(-1, 0, 0, 0, 0, "", 0);
  f.number = Cell(kind, 8, 1, 1, 2) = Field(next());
  ui::ui_set_gadget_text(f.number, "NEW ANALYSIS");
  f.caption = Cell(kind, 8, 1, 2, 1) =
      ui::ui_create_label(-1, 220, y, 200, 22, "* Successfully loaded *", 0);
  ui::ui_set_gadget_hidden(f.caption, 1);
  f.name = Cell(kind, 8, 2, 1, 2) = Field(next());
  f.summary = Cell(kind, 8, 3, 1, 2) = ui::ui_create_rich_edit(-1, 10, next(), 300, 60, 0);
  // Extra room for a control taller than a row: the summary runs from 72 to 132, y becomes 112 and
  // the next control starts at 136. The lists get 60 more in the same way.
  y += 40;
  f.comboByCode = Cell(kind, 8, 4, 1, 2) = ui::ui_create_combo_box(-1, 10, next(), 200, 22, 0);
  shared::AddListItemWithData(f.comboByCode, -1, "one", 1);
  shared::AddListItemWithData(f.comboByCode, -1, "two", 2);
  // Codes differ from positions: this item is at position 2 with code 99, so a position stored in
  // place of a code shows up in the data.
  shared::AddListItemWithData(f.comboByCode, -1, "other", 99);
  f.comboByText = Cell(kind, 8, 4, 2, 2) =
      ui::ui_create_combo_box(-1, 220, y, 200, 22, ui::kComboEditable);
  // Set on the combo and the list whose items have only a text and no code.
  shared::SetGadgetProperty(f.comboByText, "savetype", 1);
  ui::ui_add_item(f.comboByText, -1, "Sales");
  ui::ui_add_item(f.comboByText, -1, "Plant");
  f.listByCode = Cell(kind, 6, 5, 1, 2) =
      ui::ui_create_list_box(-1, 10, next(), 200, 80, ui::kListMultiSelect);
  shared::AddListItemWithData(f.listByCode, -1, "ALL TYPES", 0);
  shared::AddListItemWithData(f.listByCode, -1, "three", 3);
  shared::AddListItemWithData(f.listByCode, -1, "seven", 7);
  shared::AddListItemWithData(f.listByCode, -1, "other", 99);
  f.listByText = Cell(kind, 6, 6, 1, 2) =
      ui::ui_create_list_box(-1, 220, y, 200, 80, ui::kListMultiSelect);
  shared::SetGadgetProperty(f.listByText, "savetype", 1);
  // An apostrophe, double quotes and letters outside ASCII, which have to survive both the SQL and
  // the encoding on the way to the file and back.
  for (const char* text : {"ALL", "Zo\u00eb's \u5de5\u5834", "Plant \"B\""})
    ui::ui_add_item(f.listByText, -1, text);
  y += 60;
  f.date = Cell(kind, 7, 2, 1, 2) =
      ui::ui_create_date_picker(-1, 10, next(), 200, 22, "%mm/%dd/%yyyy", 0, 0);
  if (kind != shared::RecordKindBeforeAfter) shared::SetGadgetProperty(f.date, "datestyle", 1);
  f.rowLabel = Cell(kind, 1, 5, 1, 0) = ui::ui_create_label(-1, 10, next(), 200, 22, "Row", 0);
  f.resultLabel = Cell(kind, 1, 5, 1, 2) = ui::ui_create_label(-1, 220, y, 200, 22, "$0.00", 0);
  f.button = Cell(kind, 1, 6, 1, 2) = ui::ui_create_button(-1, 10, next(), 100, 22, "Go", 0);
  f.groupField = Cell(kind, 7, 4, 1, 2) = Field(next());
  ui::ui_set_gadget_text(f.groupField, "1");
  f.ratingChoice = Cell(kind, 2, 3, 1, 2) = ui::ui_create_combo_box(-1, 10, next(), 200, 22, 0);
  shared::AddListItemWithData(f.ratingChoice, -1, "CER", 0);
  shared::AddListItemWithData(f.ratingChoice, -1, "MRP", 1);
  shared::AddListItemWithData(f.ratingChoice, -1, "None", 2);
  // Two empty panels side by side, at x 220 and 280. Each is popped at once, or the second would
  // become a child of the first and later controls would land inside them.
  for (int i = 0; i < 2; ++i) {
    f.panels[i] = analysis::AnalysisPageStates[kind].experienceRatingPanels[i] =
        ui::ui_create_container(-1, 220 + 60 * i, y, 50, 22, 0);
    ui::ui_pop_parent();
  }
  f.retrievalPanel = shared::ToolStates[kind].retrievalWidgets[0] =
      ui::ui_create_container(-1, 10, next(), 50, 22, 0);
  ui::ui_pop_parent();
  f.notePanel = shared::ToolStates[kind].retrievalWidgets[1] =
      ui::ui_create_container(-1, 70, y, 50, 22, 0);
  ui::ui_pop_parent();
  // Of the two retrieval widgets only the first starts out shown.
  ui::ui_set_gadget_hidden(f.notePanel, 1);
  f.savedList = shared::ToolStates[kind].savedRecordList =
      ui::ui_create_report_list(-1, 450, 10, 400, 200, "Number", 60, ui::kReportFullRowSelect);
  ui::ui_add_report_column(f.savedList, 1, "Name", 150);
  ui::ui_add_report_column(f.savedList, 2, "Description", 190);
  f.notice = NoticeLabel(kind) = ui::ui_create_label(-1, 0, 0, 0, 0, "", 0);
  ui::ui_set_gadget_hidden(f.notice, 1);
  // Points into the program's own array, so each assignment below registers the button as well as
  // naming it in the form.
  int* bar = shared::ToolStates[kind].stepBarButtons;
  f.saveAsNew = bar[shared::StepButtonSaveAsNew] =
      ui::ui_create_button(-1, 450, 300, 100, 22, "SAVE AS NEW", 0);
  f.saveCurrent = bar[shared::StepButtonSaveCurrent] =
      ui::ui_create_button(-1, 560, 300, 100, 22, "SAVE CURRENT", 0);
  f.print = bar[shared::StepButtonPrint] = ui::ui_create_button(-1, 670, 300, 60, 22, "Print", 0);
  f.deleteButton = bar[shared::StepButtonDelete] =
      ui::ui_create_button(-1, 740, 300, 60, 22, "Delete", 0);
  // Slots 1 and 2 are filled; slot 0 keeps what the program put there.
  f.finishAnother = shared::ToolStates[kind].finishButtons[1] =
      ui::ui_create_button(-1, 450, 330, 200, 22, "Save and start another analysis", 0);
  f.finishMenu = shared::ToolStates[kind].finishButtons[2] =
      ui::ui_create_button(-1, 660, 330, 200, 22, "Save and return to menu", 0);
  // Closes the step page opened at the top. Without it, whatever the test creates next would end
  // up inside the page.
  ui::ui_pop_parent();
  return f;
}

// The texts are built from `text`, so two fills with different words can be told apart; the
// choices, the date and the group numbers are the same each time.
void FillAnalysisForm(const AnalysisForm& f, const std::string& text) {
  ui::ui_set_gadget_text(f.name, text + " name");
  ui::ui_set_gadget_text(f.summary, text + "\nsecond line");
  ui::ui_set_gadget_state(f.comboByCode, 1);  // "two"
  ui::ui_set_gadget_text(f.comboByText, text + " dept");
  for (int item : {1, 3}) ui::ui_set_item_state(f.listByCode, item, 1);  // codes 3 and 99
  // Items 1 and 2, the texts with the apostrophe and the double quotes; "ALL" at 0 stays
  // unselected.
  ui::ui_set_item_state(f.listByText, 1, 1);
  ui::ui_set_item_state(f.listByText, 2, 1);
  // Month and day are both valid as either and differ, so swapping them would show.
  ui::ui_set_date_picker_date(f.date, 2010, 3, 5);
  ui::ui_set_gadget_text(f.resultLabel, "$1,234.56 " + text);
  ui::ui_set_gadget_text(f.groupField, "3");
  ui::ui_set_gadget_state(f.ratingChoice, 1);
  // Written straight into the program's table, with no gadget between. No number occurs twice, so
  // a value in the wrong place gives itself away: group 3, column 1, field 7 holds 300 + 70 + 1 =
  // 371. Column 2 is left alone.
  auto& groups = GroupTableOf(f.kind);
  for (int g = 0; g <= 10; ++g) {
    groups[g][0][0] = text + " group " + std::to_string(g);
    for (int field = 1; field <= 10; ++field)
      for (int c = 0; c <= 1; ++c) groups[g][c][field] = std::to_string(g * 100 + field * 10 + c);
  }
}

std::vector<std::string> Rows(const std::string& sql) {
  return Rows(kDataFile, sql);
}

// One string per row, columns joined by a bar: 7, NULL and "a" come back as 7|<null>|a. A missing
// file or a statement that does not compile gives an empty list, just as a query without rows
// does. An error midway keeps the rows read so far.
std::vector<std::string> Rows(const std::string& path, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // Read-only, so a missing file is not created by looking at it.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and it has to be closed too;
    // closing null does nothing.
    sqlite3_close(db);
    return rows;
  }
  // Waits up to five seconds for a lock that another connection holds instead of failing at once.
  sqlite3_busy_timeout(db, 5000);
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK) {
    while (sqlite3_step(query) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(query); ++c) {
        // The text is fetched before its length, since fetching may convert the value and the byte
        // count must be that of the converted text. Using the count keeps zero bytes inside a
        // text.
        const unsigned char* text = sqlite3_column_text(query, c);
        row += (c ? "|" : "") + (text ? std::string(reinterpret_cast<const char*>(text),
                                                    sqlite3_column_bytes(query, c))
                                      : std::string("<null>"));
      }
      rows.push_back(row);
    }
  }
  // Finalized before the close, because sqlite3_close refuses while a statement is open. Null,
  // after a failed prepare, is allowed.
  sqlite3_finalize(query);
  sqlite3_close(db);
  return rows;
}

// The first row whole, with all its columns. No row and an empty text both give "", while NULL
// gives <null>.
std::string Value(const std::string& sql) {
  std::vector<std::string> rows = Rows(sql);
  return rows.empty() ? "" : rows.front();
}

// Runs every statement in `sql` up to the first that fails; outside a transaction the earlier ones
// stay done. The file must exist, as this open does not create it.
bool Execute(const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(kDataFile, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 5000);
  bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// Makes an SQL text literal by doubling each apostrophe: Zoë's becomes 'Zoë''s'.
std::string Quoted(const std::string& text) {
  std::string literal = "'";
  for (char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return literal + "'";
}

std::vector<std::string> Columns(const std::string& table) {
  std::vector<std::string> names;
  for (const std::string& row : Rows("select name from pragma_table_info('" + table + "')"))
    names.push_back(row);
  return names;
}

}  // namespace forms
