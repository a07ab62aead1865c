// What the incident retrievals of the three tools share.
#pragma once

#include <functional>
#include <string>

#include "analysis/calc/analysis_calc.h"

namespace analysis {

// "$1,234.50 ", "1,234", "1,234 ".
std::string ClaimCostText(double value);
std::string CountText(double value);
std::string ClaimCountText(double value);
// A stored incident value: the number at the start of the text, 0 for none.
double StoredNumber(const std::string& text);
// The summary row that counts incidents of a stored type code ("0", "1", "2", "3", "99"); 0 for
// any other text.
int IncidentTypeSummaryRow(const std::string& typeCode);

// A column and part within a row of a gadget table.
struct CellPlace {
  int column, part;
};
// Adds a claim to the Step 7 rate-group row (rows 8 to 13) that shows the group, or to the first
// row without a group, which takes it; with six other groups shown the claim goes nowhere.
void AddClaimToRateGroup(GadgetTable& cells, CellPlace name, CellPlace cost,
                         const std::string& group, double claim);
// The insured shares of one incident's absence and modified work, as stored: hours, wage rate and
// the percentages paid by short-term and by long-term disability insurance.
struct InsuredTime {
  double absenceTime, absenceRate, absenceShortTerm, absenceLongTerm;
  double modifiedTime, modifiedRate, modifiedShortTerm, modifiedLongTerm;
};
// Adds the incident's short-term and long-term insured costs to the two sums, term by term.
void AddInsuredCosts(const InsuredTime& time, double& shortTermSum, double& longTermSum);
// The cell's number plus one, written as a claim count ("3 ") or a count ("3").
void AddOne(int gadget, bool claimCount);

// Runs a tool's retrieval: on its own for the retrieve button, inside the note panel's update
// sequence for the update form.
void RunRetrieval(int kind, RetrievalForm form, const std::function<void()>& retrieve);

}  // namespace analysis
