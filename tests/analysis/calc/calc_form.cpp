/*
 * Fills one analysis kind's table in the shared tool state with real gadgets, then reads and
 * writes those gadgets through the same table. BuildCalcForm must run before the cell functions,
 * because it stores the gadget numbers that CellOf looks up. Cell, SetCell and CellOf keep no
 * state of their own, so they share whatever that table holds at the time. InsertIncident works
 * apart from the gadgets, on the "Incidents" table of the database.
 */
#include "calc_form.h"

#include "records/record_store.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace calcform {

namespace {

using namespace analysis::cells;
using Table = int[11][41][3][11];

// Returns a reference, so assignments made through it change the shared state itself. A kind that
// matches neither test falls through to the before-and-after table instead of failing.
Table& TableOf(int kind) {
  if (kind == shared::RecordKindConcurrentGroups)
    return shared::ToolStates[shared::RecordKindConcurrentGroups].gadgets;
  if (kind == shared::RecordKindPotentialIntervention)
    return shared::ToolStates[shared::RecordKindPotentialIntervention].gadgets;
  return shared::ToolStates[shared::RecordKindBeforeAfter].gadgets;
}

// Whether the cell lies in one of the rows, in either column.
bool InRows(analysis::CellName cell, std::initializer_list<analysis::CellPair> rows) {
  for (analysis::CellPair row : rows)
    if (cell.page == row.page && cell.row == row.row && cell.part == row.part) return true;
  return false;
}

bool IsDateCell(analysis::CellName cell) {
  return InRows(cell, {kPeriodStart, kPeriodEnd, kRetrievalStart, kRetrievalEnd});
}

// The worker category row depends on the kind, so the same cell can be a list in one kind and a
// label in another.
bool IsListCell(int kind, analysis::CellName cell) {
  return InRows(cell, {kIncidentTypes, kInjuryNatures, kDepartments, kOccupationalGroups,
                       kBodyParts, kIncidentCauses, WorkerCategoriesOf(kind)});
}

void AddListRows(int list, analysis::CellName cell) {
  if (InRows(cell, {kDepartments, kOccupationalGroups})) {
    shared::AddListItemWithData(list, -1,
                                cell.row == kDepartments.row ? "ALL DEPARTMENTS" : "ALL GROUPS", 0);
    // Departments and occupations get the same names, so the default incident's "Plant" and
    // "Fitter" each have a row to match.
    for (const char* text : {"Fitters' Shop", "Plant", "Zo\u00eb \u2019s \u5de5\u5834", "Fitter"})
      ui::ui_add_item(list, -1, text);
  } else {
    shared::AddListItemWithData(list, -1, "ALL", 0);
    // "ALL" and code 0 both carry the data 0, so the data alone can't tell them apart; the row
    // can. Codes follow "ALL", which puts code 0 in row 1 and code 99 in row 5.
    int codes[] = {0, 1, 2, 3, 99};
    for (int code : codes) shared::AddListItemWithData(list, -1, std::to_string(code), code);
  }
  ui::ui_set_item_state(list, 0, 1);
}

int MakeCell(int kind, analysis::CellName cell, int x, int y) {
  if (IsDateCell(cell)) return ui::ui_create_date_picker(-1, x, y, 120, 20, "%yyyy-%mm-%dd", 0, 0);
  if (IsListCell(kind, cell)) {
    int list = ui::ui_create_list_box(-1, x, y, 120, 20, ui::kListMultiSelect);
    AddListRows(list, cell);
    return list;
  }
  // InRows ignores the column, so this row gets a combo in both columns.
  if (InRows(cell, {PairOf(kExperienceRatingProgram)})) {
    int combo = ui::ui_create_combo_box(-1, x, y, 120, 20, 0);
    shared::AddListItemWithData(combo, -1, "CER", 0);
    shared::AddListItemWithData(combo, -1, "MRP", 1);
    // The item data is 99 although the item's position is 2, so position and data must not be
    // interchanged here.
    shared::AddListItemWithData(combo, -1, "None", 99);
    return combo;
  }
  return ui::ui_create_label(-1, x, y, 120, 20, "", 0);
}

}  // namespace

int BuildCalcForm(int kind) {
  Table& table = TableOf(kind);
  ui::ui_use_window(shared::MainWindow);
  int area = ui::ui_create_scroll_area(-1, 0, 0, 600, 400, 580, 8000, 20, 0);
  analysis::At(table, kRecordHolder) = ui::ui_create_label(-1, 0, 0, 0, 0, "", 0);
  int y = 0;
  // Table indexes start at 1. Rows advance by one pixel across all pages, so gadgets overlap
  // vertically, while x runs 0, 130, 260 and 390 for the two columns of two parts.
  for (int page = 1; page <= 8; ++page)
    for (int row = 1; row <= 30; ++row, y += 1)
      for (int column = 1; column <= 2; ++column)
        for (int part = 1; part <= 2; ++part)
          table[page][row][column][part] =
              MakeCell(kind, analysis::CellName{page, row, column, part},
                       column * 260 + part * 130 - 390, y);
  ui::ui_pop_parent();
  // Set after the loop, since the loop creates the gadgets that these lines change. The group
  // number is kept both as text and as the user value.
  ui::ui_set_gadget_text(analysis::At(table, kGroupNumber), "1");
  ui::ui_set_gadget_user_value(analysis::At(table, kGroupNumber), 1);
  ui::ui_set_gadget_state(analysis::At(table, kExperienceRatingProgram), 0);
  return area;
}

// Indexes are not checked, so they must stay within the table's 11 x 41 x 3 x 11 bounds.
int CellOf(int kind, int page, int row, int column, int part) {
  return TableOf(kind)[page][row][column][part];
}

std::string Cell(int kind, int page, int row, int column, int part) {
  return ui::ui_gadget_text(CellOf(kind, page, row, column, part));
}

void SetCell(int kind, int page, int row, int column, int part, const std::string& text) {
  ui::ui_set_gadget_text(CellOf(kind, page, row, column, part), text);
}

int CellOf(int kind, analysis::CellName cell) {
  return CellOf(kind, cell.page, cell.row, cell.column, cell.part);
}

std::string Cell(int kind, analysis::CellName cell) {
  return ui::ui_gadget_text(CellOf(kind, cell));
}

void SetCell(int kind, analysis::CellName cell, const std::string& text) {
  ui::ui_set_gadget_text(CellOf(kind, cell), text);
}

void SelectRows(int list, const std::vector<int>& rows) {
  // Clearing first also drops the initially selected "ALL" row; an empty selection leaves nothing
  // selected.
  for (int i = 0; i < ui::ui_item_count(list); ++i) ui::ui_set_item_state(list, i, 0);
  for (int row : rows) ui::ui_set_item_state(list, row, 1);
}

void InsertIncident(const StoredIncident& i) {
  static const char* const kColumns[] = {"datefield",
                                         "totalcostfield",
                                         "rategroupfield",
                                         "claimcostfield",
                                         "absencetimefield",
                                         "absenceratefield",
                                         "absenceshorttermfield",
                                         "absencelongtermfield",
                                         "modifiedtimefield",
                                         "modifiedratefield",
                                         "modifiedshorttermfield",
                                         "modifiedlongtermfield",
                                         "incidenttypefield",
                                         "injurynaturefield",
                                         "bodypartfield",
                                         "incidentcausefield",
                                         "categoryofworkerfield",
                                         "departmentfield",
                                         "occupationfield"};
  std::vector<std::string> present = forms::Columns("Incidents");
  std::string names, values;
  // Paired with kColumns by position: both arrays need the same order and length, or values land
  // in the wrong columns.
  const std::string* texts[] = {
      &i.date,         &i.totalCost,    &i.rateGroup,         &i.claimCost,
      &i.absenceTime,  &i.absenceRate,  &i.absenceShortTerm,  &i.absenceLongTerm,
      &i.modifiedTime, &i.modifiedRate, &i.modifiedShortTerm, &i.modifiedLongTerm,
      &i.type,         &i.nature,       &i.bodyPart,          &i.cause,
      &i.category,     &i.department,   &i.occupation};
  for (size_t c = 0; c < std::size(kColumns); ++c) {
    bool found = false;
    for (const std::string& name : present) found = found || name == kColumns[c];
    // Columns must exist before the insert names them. A later call finds them present and skips
    // this step.
    if (!found) forms::Execute(std::string("alter table Incidents add column ") + kColumns[c]);
    names += std::string(c ? "," : "") + kColumns[c];
    values += std::string(c ? "," : "") + forms::Quoted(records::ToStoredText(*texts[c]));
  }
  forms::Execute("insert into Incidents (" + names + ") values (" + values + ")");
}

}  // namespace calcform
