// A stand-in for an analysis tool's step pages: a label in every cell that the calculations read
// or write, real date pickers, the experience-rating combo and multiple-selection criteria lists
// at their table positions, all inside one scroll area of the main window.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_cells.h"

namespace calcform {

// Builds the form for record kind 2, 3 or 4 (the program must be running) and returns the
// scroll area that holds it.
int BuildCalcForm(int kind);

// The gadget at a cell of the kind's gadget table.
int CellOf(int kind, int page, int row, int column, int part);
// Text of a cell, and setting it as typed.
std::string Cell(int kind, int page, int row, int column, int part);
void SetCell(int kind, int page, int row, int column, int part, const std::string& text);
// The same by the cell's name.
int CellOf(int kind, analysis::CellName cell);
std::string Cell(int kind, analysis::CellName cell);
void SetCell(int kind, analysis::CellName cell, const std::string& text);

// Selects exactly the given rows of a criteria list.
void SelectRows(int list, const std::vector<int>& rows);

// Adds the columns of the incident store to "Incidents" and inserts one incident; every value
// is given in the program's text and stored as the incident save stores it.
struct StoredIncident {
  std::string date = "2010-03-05";
  std::string totalCost = "0", rateGroup, claimCost = "0";
  std::string absenceTime, absenceRate, absenceShortTerm, absenceLongTerm;
  std::string modifiedTime, modifiedRate, modifiedShortTerm, modifiedLongTerm;
  std::string type = "0", nature = "1", bodyPart = "1", cause = "1", category = "1";
  std::string department = "Plant", occupation = "Fitter";
};
void InsertIncident(const StoredIncident& incident);

}  // namespace calcform
