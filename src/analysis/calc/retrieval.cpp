// Retrieval of the stored incidents into an analysis: the one statement that selects them by
// date range and criteria, and the figures that the before and after and concurrent groups tools
// take from their sums (retrieval_sums.cpp). The potential intervention tool writes its own
// (retrieval_potential.cpp).
#include <cassert>
#include <cmath>
#include <iterator>

#include "analysis/calc/analysis_calc.h"
#include "analysis/calc/retrieval_internal.h"
#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "shared/tools.h"
#include "ui/db.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

namespace {

// A value no stored incident holds; it opens every clause so that a clause without chosen rows
// is still well formed and matches nothing.
const char* const kCodePlaceholder = "-2";
const char* const kTextPlaceholder = "fdgdfggretredf";
const char* const kCostPlaceholder = "ofgofdgfdgo";

struct CriteriaList {
  CellPair list, potentialList;
  const char* column;
  bool byCode;
};
const CriteriaList kCriteriaLists[7] = {
    {kIncidentTypes, kIncidentTypes, "incidenttypefield", true},
    {kIncidentCauses, kIncidentCauses, "incidentcausefield", true},
    {kBodyParts, kBodyParts, "bodypartfield", true},
    {comparison::kWorkerCategories, potential::kWorkerCategories, "categoryofworkerfield", true},
    {kInjuryNatures, kInjuryNatures, "injurynaturefield", true},
    {kDepartments, kDepartments, "departmentfield", false},
    {kOccupationalGroups, kOccupationalGroups, "occupationfield", false},
};
const int kDepartmentList = 5;

const char* const kStoredColumnNames[kStoredColumns] = {
    "totalcostfield",       "rategroupfield",        "claimcostfield",
    "absencetimefield",     "absenceratefield",      "absenceshorttermfield",
    "modifiedtimefield",    "modifiedratefield",     "modifiedshorttermfield",
    "absencelongtermfield", "modifiedlongtermfield", "incidenttypefield"};

// The before and after and concurrent groups statements select only the columns they sum.
std::string NamedColumnsHead() {
  std::string head = "select ";
  for (const char* name : kStoredColumnNames) head += name + std::string(",");
  head.back() = ' ';
  return head + "from incidents where totalcostfield <> ?";
}

std::string StoredDate(int picker) {
  return records::StoredDateText(picker, true);
}

// How each tool retrieves its incidents, indexed by record kind; row 0 and the incident's row
// retrieve nothing.
struct RetrievalRules {
  bool retrieves;
  // The before and after's periods: each column its own dates and criteria. The concurrent
  // groups take the first column's, with each group's own department.
  bool columnsOwnDates;
  // One column and every stored column selected, with criteria cells and figures of its own
  // (retrieval_potential.cpp).
  bool potential;
  void (*recalculate)();  // once a comparison's figures are written
};
const RetrievalRules kRetrievalRules[] = {
    {},
    {},
    {true, true, false, RecalculateBeforeAfterRecord},
    {true, false, false, RecalculateConcurrentGroupsRecord},
    {true, false, true, nullptr},
};
static_assert(std::size(kRetrievalRules) == shared::KindCount,
              "every tool has its row in the retrieval rules");

// A Debug build stops on a kind that retrieves nothing; a Release build finds nothing for it.
const RetrievalRules& RulesOf(int kind) {
  const RetrievalRules& rules = kRetrievalRules[shared::IsToolKind(kind) ? kind : 0];
  assert(rules.retrieves && "RulesOf: this record kind retrieves no incidents");
  return rules;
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
  GadgetTable& cells = shared::AnalysisGadgetsOf(kind);
  const RetrievalRules& rules = RulesOf(kind);
  bool potential = rules.potential;
  int c = rules.columnsOwnDates ? column : kFirstColumn;
  std::string from = StoredDate(At(cells, kRetrievalStart[c]));
  std::string to = StoredDate(At(cells, kRetrievalEnd[c]));
  records::Statement statement{
      potential ? "select * from incidents where totalcostfield <> ?" : NamedColumnsHead(),
      {kCostPlaceholder, from, to, from, to}};
  // The range on the stored text is what the index on the dates serves: a date, and the same
  // date with a time or blanks after it, sort from the date up to the date followed by "~". Of
  // those, date() then keeps exactly the incidents whose date SQLite reads from the text lies in
  // the range, whatever else a stored date holds.
  statement.sql +=
      " and datefield >= Date(?) and datefield < Date(?) || '~'"
      " and date(datefield) >= Date(?) and date(datefield) <= Date(?)";
  for (int i = 0; i < 7; ++i) {
    const CriteriaList& list = kCriteriaLists[i];
    int listColumn = (i == kDepartmentList && !potential) ? column : c;
    CellPair cell = potential ? list.potentialList : list.list;
    AppendCriteriaClause(statement, At(cells, cell[listColumn]), list.column,
                         list.byCode ? kCodePlaceholder : kTextPlaceholder, list.byCode);
  }
  return statement;
}

// ---- Texts the retrieval writes
// ------------------------------------------------------------------

std::string ClaimCostText(double value) {
  return shared::FormatDollarAmount(shared::FixedText(value, 2)) + " ";
}

std::string CountText(double value) {
  return shared::InsertThousandsSeparators(shared::FixedText(std::nearbyint(value), 0));
}

std::string ClaimCountText(double value) {
  return CountText(value) + " ";
}

records::Statement RetrievalStatement(int kind, int column) {
  // The index on the incidents' dates hands rows over in date order; the sums and the rate-group
  // rows take them in record number order, the order of the table itself.
  records::Statement statement = BuildRetrievalQuery(kind, column);
  statement.sql += " order by UID";
  return statement;
}

bool ForEachRetrievedIncident(int kind, int column,
                              const std::function<void(const StoredRow&)>& row) {
  records::Statement statement = RetrievalStatement(kind, column);
  // A statement that names a column the incident table lacks finds nothing: no incident has
  // been stored yet.
  if (records::PrepareQuery(statement.sql, statement.values)) {
    std::vector<int> positions;
    for (const char* name : kStoredColumnNames) positions.push_back(records::FindColumnIndex(name));
    StoredRow texts;
    while (ui::db_next_row(records::RecordDatabase)) {
      ui::db_row_texts(records::RecordDatabase, positions, texts);
      row(texts);
    }
  }
  bool failed = records::DataFileFailed();
  ui::db_finish_query(records::RecordDatabase);
  if (failed) records::TellDataFileFailure("The incidents could not be retrieved");
  return !failed;
}

// ---- Before and after, concurrent groups
// ---------------------------------------------------------

namespace {

// Each cell once, after the sums: a rate group found in one column only shows a zero cost in the
// other.
void WriteComparisonFigures(GadgetTable& cells, const ComparisonSums& sums) {
  using namespace comparison;
  for (int r = 0; r < kRateGroupCount; ++r) {
    const std::string& group = sums.rates.group[r];
    RateGroupCells row = RateGroup(r);
    WriteIfChanged(At(cells, row.rateGroup), group.empty() ? "" : group + " ");
    const CellName claimsCosts[3] = {{}, row.firstClaimsCost, row.secondClaimsCost};
    for (int c = kFirstColumn; c <= kSecondColumn; ++c)
      WriteIfChanged(At(cells, claimsCosts[c]),
                     group.empty() ? "" : ClaimCostText(sums.rates.cost[r][c]));
  }
  for (int c = kFirstColumn; c <= kSecondColumn; ++c) {
    WriteIfChanged(At(cells, kClaimsOver500[c]), ClaimCountText(sums.claims500[c]));
    WriteIfChanged(At(cells, kClaimsOver5000[c]), ClaimCountText(sums.claims5000[c]));
    for (int type = 0; type < 5; ++type)
      WriteIfChanged(At(cells, kIncidentTypeCounts[type][c]), CountText(sums.byType[c][type]));
    bool found = sums.count[c] > 0;
    WriteIfChanged(At(cells, kIncidentAbsenceTime[c]),
                   found ? TwoDecimalText(sums.absenceHours[c]) : "0");
    WriteIfChanged(At(cells, kIncidentModifiedTime[c]),
                   found ? TwoDecimalText(sums.modifiedHours[c]) : "0");
    SetCellText(At(cells, kIncidentCount[c]), std::to_string(sums.count[c]));
    WriteIfChanged(At(cells, kIncidentCost[c]), TwoDecimalText(sums.total[c]));
  }
  SetCellText(At(cells, kRetrievalStatus), sums.count[1] + sums.count[2] > 0
                                               ? "* Incidents successfully retrieved (see below) *"
                                               : "- No incidents found matching criteria -");
  auto insured = [](double cost) { return shared::FixedText(InsuredCost(cost), 2); };
  WriteIfChanged(At(cells, kShortTermCostFirst), insured(sums.shortTerm[1]));
  WriteIfChanged(At(cells, kShortTermCostSecond), insured(sums.shortTerm[2]));
  WriteIfChanged(At(cells, kLongTermCostFirst), insured(sums.longTerm[1]));
  WriteIfChanged(At(cells, kLongTermCostSecond), insured(sums.longTerm[2]));
}

bool RetrieveComparisonFigures(int kind, void (*recalculate)()) {
  GadgetTable& cells = shared::AnalysisGadgetsOf(kind);
  ComparisonSums sums;
  for (int c = 1; c <= 2; ++c)
    if (!ForEachRetrievedIncident(
            kind, c, [&sums, c](const StoredRow& row) { AddComparisonIncident(sums, c, row); }))
      return false;
  WriteComparisonFigures(cells, sums);
  recalculate();
  ui::ui_set_gadget_hidden(At(cells, kRetrievalStatus), 0);
  return true;
}

}  // namespace

bool RetrieveIncidentFigures(int kind) {
  const RetrievalRules& rules = RulesOf(kind);
  if (!rules.retrieves) return false;
  if (rules.potential) return RetrievePotentialFigures();
  return RetrieveComparisonFigures(kind, rules.recalculate);
}

}  // namespace analysis
