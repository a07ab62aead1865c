// A small stand-in form for the record store's tests: a few cells of every stored gadget type
// laid into an analysis tool's gadget table, with the tool's record list, notice label, step-bar
// and finish buttons, so that save, load, list and the record actions can be driven without the
// tool's real pages. Also a direct look at the data file through SQLite.
#pragma once

#include <string>
#include <vector>

namespace forms {

struct AnalysisForm {
  int kind = 0;
  int holder = 0, number = 0, caption = 0;
  int name = 0, summary = 0;
  int comboByCode = 0, comboByText = 0;
  int listByCode = 0, listByText = 0;
  int date = 0, resultLabel = 0, rowLabel = 0, button = 0;
  int groupField = 0, ratingChoice = 0, panels[2] = {};
  int retrievalPanel = 0, notePanel = 0;
  int savedList = 0, notice = 0;
  int saveAsNew = 0, saveCurrent = 0, deleteButton = 0, print = 0;
  int finishAnother = 0, finishMenu = 0;
  int stepOnePage = 0;
};

// Builds the form in the main window's root and records every gadget in the tool's tables
// (kind 2, 3 or 4). The program must be running; build it again after every restart.
AnalysisForm BuildAnalysisForm(int kind);

// Fills every cell with the given text (or a value derived from it), as a person would leave
// them: a combo and list selection, a date, the groups of the group table.
void FillAnalysisForm(const AnalysisForm& form, const std::string& text);

// The occupational groups of an analysis kind.
std::string (&GroupTableOf(int kind))[11][3][11];

// Every row of a query on "Tarnwick data.dat" in the current folder, read with SQLite directly;
// each row's columns joined by "|", NULL shown as "<null>". None when the file cannot be read.
std::vector<std::string> Rows(const std::string& sql);
// The same on another database file.
std::vector<std::string> Rows(const std::string& path, const std::string& sql);
// The single value of a query ("" when no row; "<null>" for NULL).
std::string Value(const std::string& sql);
// Runs statements on the data file through a connection of the test's own.
bool Execute(const std::string& sql);
// The text as an SQL literal: between single quotes, each quote inside doubled.
std::string Quoted(const std::string& text);
// The names of a table's columns in order.
std::vector<std::string> Columns(const std::string& table);

}  // namespace forms
