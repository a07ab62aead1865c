#include "calc_form.h"

#include "records/record_store.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace calcform {

namespace {

using Table = int[11][41][3][11];

Table& TableOf(int kind) {
  if (kind == shared::RecordKindConcurrentGroups) return shared::ConcurrentGroupsGadgets;
  if (kind == shared::RecordKindPotentialIntervention) return shared::PotentialInterventionGadgets;
  return shared::BeforeAfterGadgets;
}

bool IsDateCell(int page, int row, int part) {
  return (page == 7 || page == 6) && (row == 2 || row == 3) && part == 2;
}

bool IsListCell(int kind, int page, int row, int part) {
  if (page != 6 || part != 2) return false;
  if (row == 27) return kind == shared::RecordKindPotentialIntervention;
  if (row == 14) return kind != shared::RecordKindPotentialIntervention;
  return row == 4 || row == 5 || row == 6 || row == 7 || row == 9 || row == 10;
}

void AddListRows(int list, int row) {
  if (row == 6 || row == 7) {
    shared::AddListItemWithData(list, -1, row == 6 ? "ALL DEPARTMENTS" : "ALL GROUPS", 0);
    for (const char* text : {"Fitters' Shop", "Plant", "Zo\u00eb \u2019s \u5de5\u5834", "Fitter"})
      ui::ui_add_item(list, -1, text);
  } else {
    shared::AddListItemWithData(list, -1, "ALL", 0);
    int codes[] = {0, 1, 2, 3, 99};
    for (int code : codes) shared::AddListItemWithData(list, -1, std::to_string(code), code);
  }
  ui::ui_set_item_state(list, 0, 1);
}

int MakeCell(int kind, int page, int row, int part, int x, int y) {
  if (IsDateCell(page, row, part))
    return ui::ui_create_date_picker(-1, x, y, 120, 20, "%yyyy-%mm-%dd", 0, 0);
  if (IsListCell(kind, page, row, part)) {
    int list = ui::ui_create_list_box(-1, x, y, 120, 20, ui::kListMultiSelect);
    AddListRows(list, row);
    return list;
  }
  if (page == 2 && row == 3 && part == 2) {
    int combo = ui::ui_create_combo_box(-1, x, y, 120, 20, 0);
    shared::AddListItemWithData(combo, -1, "CER", 0);
    shared::AddListItemWithData(combo, -1, "MRP", 1);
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
  table[0][0][0][0] = ui::ui_create_label(-1, 0, 0, 0, 0, "", 0);
  int y = 0;
  for (int page = 1; page <= 8; ++page)
    for (int row = 1; row <= 30; ++row, y += 1)
      for (int column = 1; column <= 2; ++column)
        for (int part = 1; part <= 2; ++part)
          table[page][row][column][part] =
              MakeCell(kind, page, row, part, column * 260 + part * 130 - 390, y);
  ui::ui_pop_parent();
  ui::ui_set_gadget_text(table[7][4][1][2], "1");
  ui::ui_set_gadget_user_value(table[7][4][1][2], 1);
  ui::ui_set_gadget_state(table[2][3][1][2], 0);
  return area;
}

int CellOf(int kind, int page, int row, int column, int part) {
  return TableOf(kind)[page][row][column][part];
}

std::string Cell(int kind, int page, int row, int column, int part) {
  return ui::ui_gadget_text(CellOf(kind, page, row, column, part));
}

void SetCell(int kind, int page, int row, int column, int part, const std::string& text) {
  ui::ui_set_gadget_text(CellOf(kind, page, row, column, part), text);
}

void SelectRows(int list, const std::vector<int>& rows) {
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
  const std::string* texts[] = {
      &i.date,         &i.totalCost,    &i.rateGroup,         &i.claimCost,
      &i.absenceTime,  &i.absenceRate,  &i.absenceShortTerm,  &i.absenceLongTerm,
      &i.modifiedTime, &i.modifiedRate, &i.modifiedShortTerm, &i.modifiedLongTerm,
      &i.type,         &i.nature,       &i.bodyPart,          &i.cause,
      &i.category,     &i.department,   &i.occupation};
  for (size_t c = 0; c < std::size(kColumns); ++c) {
    bool found = false;
    for (const std::string& name : present) found = found || name == kColumns[c];
    if (!found) forms::Execute(std::string("alter table Incidents add column ") + kColumns[c]);
    names += std::string(c ? "," : "") + kColumns[c];
    values += std::string(c ? "," : "") + forms::Quoted(records::ToStoredText(*texts[c]));
  }
  forms::Execute("insert into Incidents (" + names + ") values (" + values + ")");
}

}  // namespace calcform
