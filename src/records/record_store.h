// Moving records between the data file and the tools' forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// Asks, for the tool of a record kind (-1: each of the four tools), whether to save its changed
// record before the record is replaced or the program closes; returns 1 when the person
// cancelled, else 0. Asking shows the tool's page, which only the application's top knows how
// to do: it hands the question over at start-up, and until then nothing is asked.
using ModifiedRecordQuestion = int (*)(int kind);
void SetModifiedRecordQuestion(ModifiedRecordQuestion question);
int ConfirmSaveModifiedRecords(int kind);

// Turn a tool's form into a blank new record after asking to save a changed one. Returns 1 when
// the user cancelled (nothing changed), else 0.
int StartNewIncidentRecord();
int StartNewBeforeAfterRecord();
int StartNewConcurrentGroupsRecord();
int StartNewPotentialInterventionRecord();
int StartNewRecord(int kind);  // by record kind

// Store the record on screen: asNew 1 inserts a new row, 0 updates the record's own row (a record
// that is not stored yet is inserted either way). Failures are shown to the user; the result is
// true only when the row was written, and only then is the tool's modified flag cleared.
bool SaveRecord(int kind, int asNew);  // by record kind

// Put a stored row back into the tool's form after asking to save a changed record; uid -1 takes
// the record of the selected row of the tool's saved-record list. The result is true when the
// row was loaded; false when the user cancelled, nothing was chosen, or no row has that number
// (then the form is left as it was and the user is told).
bool LoadIncidentRecord(int64_t uid);
bool LoadBeforeAfterRecord(int64_t uid);
bool LoadConcurrentGroupsRecord(int64_t uid);
bool LoadPotentialInterventionRecord(int64_t uid);
bool LoadRecord(int kind, int64_t uid);  // by record kind
// The record number of the row chosen in the tool's saved-record list, -1 when none is chosen.
int64_t ChosenRecordNumber(int kind);
// Whether the tool's record numbered uid can be read now. When it cannot (another program holds
// the data file, or the record is gone), the person is told which record could not be opened and
// why; nothing on screen changes either way.
bool CanOpenRecord(int kind, int64_t uid);

// Refill a tool's list of stored records from its table.
void RefreshIncidentList();
void RefreshRecordList(int kind);  // by record kind
// A list whose last read could not reach the file (another program held it) is read again, as
// the person opens it.
void RereadFailedRecordList(int kind);
// After a save: the list row of the record shows what is stored now, and a new record past the
// listed ones joins the end of the list (the lists read their rows as they scroll).
void RefreshListedRecord(int kind, const std::string& uid);
// The distinct non-empty texts that stored incidents hold in a named column ("departmentfield",
// "occupationfield"), ordered without regard to case; found through the column's index, one step
// per name, so that a million incidents cost no more than a few.
std::vector<std::string> StoredIncidentNames(const char* column);
// A date picker's date as a record stores it: "2009-12-05" for incidents, "2009/12/5" for the
// analyses.
std::string StoredDateText(int picker, bool incident);

// ---- Text at the database boundary ------------------------------------------------------------
// Files written by earlier versions hold each code page 1252 character as the Unicode character
// of the same number (the apostrophe 146 as U+0092). The program's UTF-8 text is stored the same
// way: a character that code page 1252 has at byte b >= 128 becomes U+00bb; every other
// character is stored as itself. Reading turns U+0080..U+009F back into their code page 1252
// characters; nothing is ever cut off. Every statement and every text read from a record table
// goes through these.
std::string ToStoredText(std::string_view programText);
std::string FromStoredText(std::string_view storedText);
void AppendFromStoredText(std::string& out, std::string_view storedText);  // the same, appended

// Start-up: no data file open yet.
void ResetRecordStore();

// Runs a statement (or a script of several) on the data file, converted to the stored text. True
// on success.
bool RunStatement(const std::string& sql);
// Prepares a query on the data file as its current query, true when it was accepted; and runs a
// statement. In both the "?" stand for the values in order: each value goes to the
// file as a bound text in the stored text, never inside the statement, so that no value can cut
// or change the statement whatever it holds (a quote, a NUL byte).
bool RunStatement(const std::string& sql, const std::vector<std::string>& values);
bool PrepareQuery(const std::string& sql, const std::vector<std::string>& values);
// The same for a statement whose one "?" is a record number, which goes to the file as a 64-bit
// integer.
bool RunStatementByNumber(const std::string& sql, int64_t recordNumber);
bool PrepareQueryByNumber(const std::string& sql, int64_t recordNumber);
// A statement and the values bound to its "?" in order.
struct Statement {
  std::string sql;
  std::vector<std::string> values;
};
// Whether the last statement on the data file failed to read or write the file: another
// program held it past the busy wait, or the file could not be read. A statement that names a
// column the table lacks (a table that has never held such a record) is no such failure: it
// finds nothing.
bool DataFileFailed();
// Whether that failure was another program holding the file past the busy wait.
bool DataFileLocked();
// What the person is told about such a failure: what could not be done ("Incident 7 could not be
// opened") and why, another program using the file or a disk that failed said as such.
std::string DataFileFailureText(const std::string& what);
void TellDataFileFailure(const std::string& what);
// What the disk under a database did wrong in the last failed call on a connection (a ui::db_*
// database number): nothing (the failure had another cause, a damaged file among them), a read,
// a write, either, or there was no room left.
enum class DiskTrouble { None, Read, Write, ReadOrWrite, Full };
DiskTrouble DiskTroubleOf(int database);
// "could not be read from the disk" and so on, for a trouble other than None and Full.
std::string DiskTroubleWords(DiskTrouble trouble);

// A column of the current row of the current query as program text ("" for NULL, no row, or a
// position outside the query's columns, -1 included).
std::string ColumnText(int column);
// The position of the first result column of the current query whose name equals columnName
// exactly, -1 when there is none.
int FindColumnIndex(const std::string& columnName);

// 30 characters drawn at random from "0" (48) to "z" (122): the record tag that a new row keeps
// in field1.
std::string MakeRecordTag();

}  // namespace records
