// How a tool's record lies in its table: one small descriptor per tool, handed over by the tool
// at start-up, drives the one save, load and list routine. A record has no structure in memory; it
// lives in the controls that the page builders record in the tool's gadget table, and each stored
// cell has one column named after its position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// A cell of a gadget table; the incident table has no column (always 0).
struct Cell {
  int page = 0, row = 0, column = 0, part = 0;
};

// Where the value of a named column comes from.
enum class NamedSource {
  Text,               // the control's text
  TextWithoutCommas,  // the control's text with every "," removed
  ComboCode,          // the selected item's code, "-1" with none selected
  IncidentDate,       // year-mm-dd
  GroupTable,         // the analysis's occupational groups as group table text
};

struct NamedColumn {
  const char* name;
  Cell cell;
  NamedSource source;
};

using GroupTable = std::string[11][3][11];

// The incident's own cells that the store handles beyond the walk: the workplace figures that
// every save keeps and a new incident starts from, and the name combo boxes whose new names join
// their lists.
struct IncidentFields {
  Cell profitMargin, salesPerDay, hoursPerYear;
  Cell department, occupation;
};

// The display format of a new record's date pickers that names the weekday and month.
constexpr const char* kWeekdayMonthDateMask = "*";

// A cell that a new record starts at a text of its own rather than blank.
struct StartText {
  Cell cell;
  const char* text;
};

// The cells a new record blanks, by the type of their control: pages from `from.page` to
// `to.page` (either way), within each rows, columns and parts upwards from `from` to `to`. A cell
// with a start text of its own is left to it.
struct ResetWalk {
  Cell from, to;
  bool requiredStartsAtZero = false;  // a required field starts at "0" as a numeric one does
};

struct RecordTool {
  int kind = 0;
  const char* table = "";  // as written in the statements
  bool incident = false;   // three-index columns, dashed dates, no list boxes or labels stored
  int lastRow = 0;         // the walk: page 0-10, row 0-lastRow, column 0-lastColumn,
  int lastColumn = 0;      //           part firstPart-10
  int firstPart = 0;
  int (*gadgetOf)(const Cell& cell) = nullptr;  // the gadget in a cell inside the table
  Cell uidHolder, numberField, loadedCaption;
  const char* newText = "";
  const char* exampleText = "";
  const char* noun = "";         // "incident" / "analysis" in messages
  const char* nounCapital = "";  // "Incident" / "Analysis"
  const NamedColumn* named = nullptr;
  int namedCount = 0;
  GroupTable* groupTable = nullptr;   // analyses only
  const int* ratingPanels = nullptr;  // analyses: Step 7's panels (first, second, third below)
  Cell groupNumber;                   // analyses: the group Step 2 shows
  Cell ratingProgramme;               // analyses: the experience-rating combo of Step 7
  // Step 3's criteria lists of the analyses, both columns, which take the names the incidents
  // add.
  bool listsIncidentNames = false;
  Cell departmentLists[2];
  Cell occupationLists[2];
  int listNameLength = 0;  // analyses: characters of name and description listed
  int listDescriptionLength = 0;
  IncidentFields incidentFields;  // the incident only
  // A new record: the cells its reset walk blanks, the date pickers' display format after
  // today's date ("" keeps theirs), the cells that start at a text of their own (the reset walk
  // leaves them alone) and what each tool sets beyond them.
  ResetWalk newWalk;
  const char* newDateMask = "";
  const StartText* startTexts = nullptr;
  int startTextCount = 0;
  void (*startForm)(int kind) = nullptr;
  void (*recalculate)() = nullptr;
  void (*notice)(const std::string& text, int width) = nullptr;
};

// Each tool hands over its descriptor at start-up, before any record is stored or listed. A
// Debug build stops on a descriptor that names no gadget table, recalculation or notice.
void RegisterRecordTool(const RecordTool& tool);
// The descriptor of a record kind (1 incident, 2 before and after, 3 concurrent groups,
// 4 potential intervention). A Debug build stops on any other kind; a Release build gives the
// incident's.
const RecordTool& RecordToolOf(int kind);

// The gadget number in a cell, 0 for a cell outside the tool's table.
int CellGadget(const RecordTool& tool, const Cell& cell);
// Whether a cell lies inside the tool's gadget table.
bool CellInTable(const RecordTool& tool, const Cell& cell);

// "field_" + page + "x" + row + ("x" + column for analyses) + "x" + part.
std::string FieldColumnName(const RecordTool& tool, const Cell& cell);
// Reads the cell of a field column name; false when the name holds no "field_" or names a cell
// outside the tool's gadget table (such a column does not come from this program and is left
// alone).
bool ParseFieldColumn(const RecordTool& tool, const std::string& name, Cell* cell);

// The stored text of a control by its type; false when the control is not stored.
bool EncodeGadgetValue(const RecordTool& tool, int gadget, std::string* value);
// Puts a stored text back into a control by its type.
void DecodeGadgetValue(const RecordTool& tool, int gadget, const std::string& value);

// The value of a named column of the record on screen.
std::string NamedValue(const RecordTool& tool, const NamedColumn& column);

// Eleven groups, each its name and then fields 1-10 of columns 0 and 1, every piece followed by
// the character 27 and every group by a carriage return.
std::string GroupTableText(const GroupTable& table);
// The reverse; pieces beyond a group's name and 20 fields, and groups beyond the eleventh, are
// dropped. Cells the text does not reach keep their values.
void ReadGroupTableText(std::string_view text, GroupTable& table);

// Start-up: no list has read its table yet.
void ResetRecordLists();

// The integer at the start of a text (blanks skipped, optional sign, digits), clamped to int.
int IntegerValue(std::string_view text);
// A record number as a person types it: a whole number, spaces around it and a sign aside. Any
// other text names no record; digits past what the data file's record numbers can hold
// (9,223,372,036,854,775,807) are too large, and are never taken for another number.
enum class RecordNumberText { Number, NotANumber, TooLarge };
RecordNumberText ReadRecordNumber(std::string_view text, int64_t* number);
// The text without leading and trailing spaces.
std::string TrimSpaces(std::string_view text);

// The columns of a record table as the file holds them now, in their order.
std::vector<std::string> TableColumnNames(const char* table);

}  // namespace records
