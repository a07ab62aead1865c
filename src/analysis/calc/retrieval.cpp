// Retrieval of the stored incidents into an analysis: the one statement that selects them by
// date range and criteria, and the sums that the before and after and concurrent groups tools
// take from them. The potential intervention tool sums its own way (retrieval_potential.cpp).
#include <cmath>

#include "analysis/calc/analysis_calc.h"
#include "analysis/calc/retrieval_internal.h"
#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shell/globals.h"
#include "shell/text_routines.h"
#include "ui/db.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace analysis {

namespace {

// A value no stored incident holds; it opens every clause so that a clause without chosen rows
// is still well formed and matches nothing.
const char* const kCodePlaceholder = "-2";
const char* const kTextPlaceholder = "fdgdfggretredf";
const char* const kCostPlaceholder = "ofgofdgfdgo";

struct CriteriaList {
  int row, potentialRow;
  const char* column;
  bool byCode;
};
const CriteriaList kCriteriaLists[7] = {
    {4, 4, "incidenttypefield", true}, {10, 10, "incidentcausefield", true},
    {9, 9, "bodypartfield", true},     {14, 27, "categoryofworkerfield", true},
    {5, 5, "injurynaturefield", true}, {6, 6, "departmentfield", false},
    {7, 7, "occupationfield", false},
};
const int kDepartmentList = 5;

const char* const kNamedColumnsHead =
    "select totalcostfield,rategroupfield,claimcostfield,absencetimefield,absenceratefield,"
    "absenceshorttermfield,modifiedtimefield,modifiedratefield,modifiedshorttermfield,"
    "absencelongtermfield,modifiedlongtermfield,incidenttypefield from incidents where "
    "totalcostfield <> ?";

std::string StoredDate(int picker) {
  return records::StoredDateText(picker, true);
}

}  // namespace

void AppendCriteriaClause(records::Statement& statement, int list, const std::string& columnName,
                          const std::string& placeholder, bool byCode) {
  if (ui::ui_gadget_state(list) == 0) return;
  statement.sql += " and (" + columnName + "=?";
  statement.values.push_back(placeholder);
  int count = ui::ui_item_count(list);
  for (int item = 1; item < count; ++item) {
    if (ui::ui_item_state(list, item) != 1) continue;
    statement.sql += " or " + columnName + " = ?";
    statement.values.push_back(byCode ? std::to_string(ui::ui_item_user_value(list, item))
                                      : ui::ui_item_text(list, item));
  }
  statement.sql += ")";
}

records::Statement BuildRetrievalQuery(int kind, int column) {
  GadgetTable& cells = shell::AnalysisGadgetsOf(kind);
  bool potential = kind == shell::RecordKindPotentialIntervention;
  bool ownColumn = kind == shell::RecordKindBeforeAfter;
  int c = ownColumn ? column : 1;
  records::Statement statement{
      potential ? "select * from incidents where totalcostfield <> ?" : kNamedColumnsHead,
      {kCostPlaceholder, StoredDate(cells[6][2][c][2]), StoredDate(cells[6][3][c][2])}};
  statement.sql += " and date(datefield) >= Date(?) and date(datefield) <= Date(?)";
  for (int i = 0; i < 7; ++i) {
    const CriteriaList& list = kCriteriaLists[i];
    int listColumn = (i == kDepartmentList && !potential) ? column : c;
    int row = potential ? list.potentialRow : list.row;
    AppendCriteriaClause(statement, cells[6][row][listColumn][2], list.column,
                         list.byCode ? kCodePlaceholder : kTextPlaceholder, list.byCode);
  }
  return statement;
}

// ---- Texts the retrieval writes
// ------------------------------------------------------------------

std::string ClaimCostText(double value) {
  return shell::FormatDollarAmount(shell::FixedText(value, 2)) + " ";
}

std::string CountText(double value) {
  return shell::InsertThousandsSeparators(shell::FixedText(std::nearbyint(value), 0));
}

std::string ClaimCountText(double value) {
  return CountText(value) + " ";
}

double StoredNumber(const std::string& text) {
  return ui::text_to_double(text);
}

// ---- Sums shared by the tools
// ---------------------------------------------------------------------

void AddClaimToRateGroup(GadgetTable& cells, CellPlace name, CellPlace cost,
                         const std::string& group, double claim) {
  for (int row = 8; row <= 13; ++row) {
    int nameCell = cells[2][row][name.column][name.part];
    int costCell = cells[2][row][cost.column][cost.part];
    std::string shown = ui::ui_gadget_text(nameCell);
    if (records::TrimSpaces(shown) == group) {
      WriteIfChanged(costCell, ClaimCostText(MoneyOf(costCell) + claim));
      return;
    }
    if (shown.empty()) {
      WriteIfChanged(costCell, ClaimCostText(claim));
      SetCellText(nameCell, group + " ");
      return;
    }
  }
}

void AddInsuredCosts(const InsuredTime& time, double& shortTermSum, double& longTermSum) {
  double absence = time.absenceTime * time.absenceRate;
  double modified = time.modifiedTime * time.modifiedRate;
  shortTermSum = shortTermSum + absence * time.absenceShortTerm * 0.01 +
                 modified * time.modifiedShortTerm * 0.01;
  longTermSum =
      longTermSum + absence * time.absenceLongTerm * 0.01 + modified * time.modifiedLongTerm * 0.01;
}

void AddOne(int gadget, bool claimCount) {
  double value = MoneyOf(gadget) + 1;
  WriteIfChanged(gadget, claimCount ? ClaimCountText(value) : CountText(value));
}

// ---- Before and after, concurrent groups
// ---------------------------------------------------------

namespace {

// Result positions of the named-column statement.
enum {
  kTotalCost,
  kRateGroup,
  kClaimCost,
  kAbsenceTime,
  kAbsenceRate,
  kAbsenceShortTerm,
  kModifiedTime,
  kModifiedRate,
  kModifiedShortTerm,
  kAbsenceLongTerm,
  kModifiedLongTerm,
  kIncidentType,
};

struct DisabilitySums {
  double shortTerm[3] = {}, longTerm[3] = {};
};

void ResetComparisonFigures(GadgetTable& cells) {
  for (int row = 8; row <= 13; ++row) {
    SetCellText(cells[2][row][1][1], "");
    SetCellText(cells[2][row][1][2], "");
    SetCellText(cells[2][row][2][1], "");
  }
  for (int c = 1; c <= 2; ++c)
    for (int part = 1; part <= 2; ++part) SetCellText(cells[2][18][c][part], "0 ");
  for (int row : {4, 5, 6, 7, 21, 22, 23})
    for (int c = 1; c <= 2; ++c) SetCellText(cells[1][row][c][2], "0");
}

void AddComparisonIncident(GadgetTable& cells, int c, DisabilitySums& sums) {
  auto number = [](int column) { return StoredNumber(records::ColumnText(column)); };
  // A claim without a rate group has no rating factor to be multiplied by; it stays out of the
  // table and still counts in the claim counts and totals.
  std::string group = records::TrimSpaces(records::ColumnText(kRateGroup));
  double claim = number(kClaimCost);
  if (!group.empty()) AddClaimToRateGroup(cells, {2, 1}, {1, c}, group, claim);
  if (claim >= 500) AddOne(cells[2][18][c][1], true);
  if (claim >= 5000) AddOne(cells[2][18][c][2], true);
  AddInsuredCosts({number(kAbsenceTime), number(kAbsenceRate), number(kAbsenceShortTerm),
                   number(kAbsenceLongTerm), number(kModifiedTime), number(kModifiedRate),
                   number(kModifiedShortTerm), number(kModifiedLongTerm)},
                  sums.shortTerm[c], sums.longTerm[c]);
  int typeCell = IncidentTypeSummaryRow(records::ColumnText(kIncidentType));
  if (typeCell) AddOne(cells[1][typeCell][c][2], false);
  int absenceHours = cells[1][6][c][2], modifiedHours = cells[1][7][c][2];
  WriteIfChanged(absenceHours, TwoDecimalText(MoneyOf(absenceHours) + number(kAbsenceTime)));
  WriteIfChanged(modifiedHours, TwoDecimalText(MoneyOf(modifiedHours) + number(kModifiedTime)));
}

void RetrieveComparisonColumn(int kind, int c, DisabilitySums& sums) {
  GadgetTable& cells = shell::AnalysisGadgetsOf(kind);
  int count = 0;
  double total = 0;
  records::Statement statement = BuildRetrievalQuery(kind, c);
  if (records::PrepareQuery(statement.sql, statement.values)) {
    while (ui::db_next_row(records::RecordDatabase)) {
      ++count;
      total += StoredNumber(records::ColumnText(kTotalCost));
      AddComparisonIncident(cells, c, sums);
    }
    ui::db_finish_query(records::RecordDatabase);
  }
  SetCellText(cells[6][11][c][2], std::to_string(count));
  WriteIfChanged(cells[6][12][c][2], TwoDecimalText(total));
}

void RetrieveComparisonIncidents(int kind, void (*recalculate)()) {
  GadgetTable& cells = shell::AnalysisGadgetsOf(kind);
  ResetComparisonFigures(cells);
  DisabilitySums sums;
  for (int c = 1; c <= 2; ++c) RetrieveComparisonColumn(kind, c, sums);
  bool found = NumberOf(cells[6][11][1][2]) + NumberOf(cells[6][11][2][2]) > 0;
  SetCellText(cells[6][8][1][1], found ? "* Incidents successfully retrieved (see below) *"
                                       : "- No incidents found matching criteria -");
  for (int row = 8; row <= 13; ++row) {
    if (ui::ui_gadget_text(cells[2][row][2][1]).empty()) continue;
    for (int part = 1; part <= 2; ++part)
      if (ui::ui_gadget_text(cells[2][row][1][part]).empty())
        SetCellText(cells[2][row][1][part], "$0.00 ");
  }
  WriteIfChanged(cells[2][21][1][2], shell::FixedText(sums.shortTerm[1] * 1.15, 2));
  WriteIfChanged(cells[2][21][2][1], shell::FixedText(sums.shortTerm[2] * 1.15, 2));
  WriteIfChanged(cells[2][22][1][2], shell::FixedText(sums.longTerm[1] * 1.15, 2));
  WriteIfChanged(cells[2][22][2][1], shell::FixedText(sums.longTerm[2] * 1.15, 2));
  recalculate();
  ui::ui_set_gadget_hidden(cells[6][8][1][1], 0);
}

}  // namespace

int IncidentTypeSummaryRow(const std::string& typeCode) {
  static const struct {
    const char* code;
    int row;
  } kTypeRows[5] = {{"0", 5}, {"1", 4}, {"2", 21}, {"3", 22}, {"99", 23}};
  for (const auto& type : kTypeRows)
    if (typeCode == type.code) return type.row;
  return 0;
}

void RetrieveBeforeAfterIncidents(RetrievalForm form) {
  RunRetrieval(shell::RecordKindBeforeAfter, form, [] {
    RetrieveComparisonIncidents(shell::RecordKindBeforeAfter, RecalculateBeforeAfterRecord);
  });
}

void RetrieveConcurrentGroupsIncidents(RetrievalForm form) {
  RunRetrieval(shell::RecordKindConcurrentGroups, form, [] {
    RetrieveComparisonIncidents(shell::RecordKindConcurrentGroups,
                                RecalculateConcurrentGroupsRecord);
  });
}

}  // namespace analysis
