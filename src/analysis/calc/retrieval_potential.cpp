// Retrieval of the stored incidents into the existing situation of a potential intervention:
// counts and average costs per incident type, claim costs by rate group, claim counts and the
// disability insurance costs.
#include <cmath>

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

using shell::PotentialInterventionGadgets;

struct PotentialSums {
  int rows = 0;
  double totalCost = 0, shortTerm = 0, longTerm = 0;
  double costPerType[102] = {};  // by type code 0 to 101
};

// The incident types: stored code, summary row, Step 3 count row (the average is the row below).
struct IncidentTypeRows {
  const char* code;
  int summaryRow, stepThreeRow;
};
const IncidentTypeRows kTypes[5] = {
    {"0", 5, 11}, {"1", 4, 13}, {"2", 21, 15}, {"3", 22, 17}, {"99", 23, 19}};

// A column of the current row found by its name, since the statement selects every column.
std::string Stored(const char* name) {
  return records::ColumnText(records::FindColumnIndex(name, -1));
}

double StoredValue(const char* name) {
  return StoredNumber(Stored(name));
}

void ResetPotentialFigures(GadgetTable& cells) {
  for (int row = 8; row <= 13; ++row) {
    SetCellText(cells[2][row][1][1], "");
    SetCellText(cells[2][row][1][2], "");
  }
  for (int c = 1; c <= 2; ++c)
    for (int part = 1; part <= 2; ++part) SetCellText(cells[2][21][c][part], "0 ");
  for (const IncidentTypeRows& type : kTypes)
    for (int c = 1; c <= 2; ++c) SetCellText(cells[1][type.summaryRow][c][2], "0");
}

void AddPotentialIncident(GadgetTable& cells, PotentialSums& sums) {
  ++sums.rows;
  double cost = StoredValue("totalcostfield");
  sums.totalCost += cost;
  // Claims without a rate group stay out of the rate-group table, as in the other tools.
  std::string group = records::TrimSpaces(Stored("rategroupfield"));
  double claim = StoredValue("claimcostfield");
  if (!group.empty()) AddClaimToRateGroup(cells, {1, 2}, {1, 1}, group, claim);
  if (claim >= 500) AddOne(cells[2][21][1][1], true);
  if (claim >= 5000) AddOne(cells[2][21][1][2], true);
  AddInsuredCosts({StoredValue("absencetimefield"), StoredValue("absenceratefield"),
                   StoredValue("absenceshorttermfield"), StoredValue("absencelongtermfield"),
                   StoredValue("modifiedtimefield"), StoredValue("modifiedratefield"),
                   StoredValue("modifiedshorttermfield"), StoredValue("modifiedlongtermfield")},
                  sums.shortTerm, sums.longTerm);
  std::string type = Stored("incidenttypefield");
  int64_t code = ui::text_to_int64(type);
  if (code >= 0 && code <= 101) sums.costPerType[code] += cost;
  int summaryRow = IncidentTypeSummaryRow(type);
  if (summaryRow) AddOne(cells[1][summaryRow][1][2], false);
}

void WriteTypeFigures(GadgetTable& cells, const PotentialSums& sums) {
  for (const IncidentTypeRows& type : kTypes) {
    int countCell = cells[6][type.stepThreeRow][1][2];
    WriteIfChanged(countCell, shell::InsertThousandsSeparators(
                                  ui::ui_gadget_text(cells[1][type.summaryRow][1][2])));
    int32_t count = RoundToCount(MoneyOf(countCell));
    double cost = sums.costPerType[ui::text_to_int64(type.code)];
    std::string average = count != 0 ? TwoDecimalText(cost / count) : "0.00";
    WriteIfChanged(cells[6][type.stepThreeRow + 1][1][2], average);
  }
}

void RetrievePotential() {
  GadgetTable& cells = PotentialInterventionGadgets;
  ResetPotentialFigures(cells);
  PotentialSums sums;
  records::Statement statement = BuildRetrievalQuery(shell::RecordKindPotentialIntervention, 1);
  if (records::PrepareQuery(statement.sql, statement.values)) {
    while (ui::db_next_row(records::RecordDatabase)) AddPotentialIncident(cells, sums);
    ui::db_finish_query(records::RecordDatabase);
  }
  WriteTypeFigures(cells, sums);
  SetCellText(cells[6][21][1][2], std::to_string(sums.rows));
  WriteIfChanged(cells[6][22][1][2], TwoDecimalText(sums.totalCost));
  bool found = NumberOf(cells[6][21][1][2]) > 0;
  SetCellText(cells[6][8][1][1], found ? "* Incidents successfully retrieved *"
                                       : "- No incidents found matching criteria -");
  WriteIfChanged(cells[2][23][1][2],
                 shell::FormatDollarAmount(shell::FixedText(sums.shortTerm * 1.15, 2)));
  WriteIfChanged(cells[2][24][1][2],
                 shell::FormatDollarAmount(shell::FixedText(sums.longTerm * 1.15, 2)));
  RecalculatePotentialInterventionRecord();
  ui::ui_set_gadget_hidden(cells[6][8][1][1], 0);
}

}  // namespace

void RetrievePotentialInterventionIncidents(RetrievalForm form) {
  RunRetrieval(shell::RecordKindPotentialIntervention, form, RetrievePotential);
}

}  // namespace analysis
