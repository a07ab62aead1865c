// What the incident retrievals of the three tools share.
#pragma once

#include <functional>
#include <string>

#include "analysis/calc/analysis_calc.h"
#include "analysis/calc/retrieval_sums.h"

namespace analysis {

// "$1,234.50 ", "1,234", "1,234 ".
std::string ClaimCostText(double value);
std::string CountText(double value);
std::string ClaimCountText(double value);
// Runs the retrieval statement of a tool's column and calls `row` for each incident it finds, in
// record number order. The columns are found by name once per statement. False when the stored
// incidents could not be read (another program holding the file): the person has been told, and
// what was found is no result.
bool ForEachRetrievedIncident(int kind, int column,
                              const std::function<void(const StoredRow&)>& row);

// The potential intervention's retrieval (retrieval_potential.cpp); false as
// RetrieveIncidentFigures.
bool RetrievePotentialFigures();

}  // namespace analysis
