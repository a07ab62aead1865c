// The data file: "Tarnwick data.dat" in the working folder, one SQLite connection for the run.
#pragma once

#include <string>

namespace records {

constexpr const char* DataFileName = "Tarnwick data.dat";
constexpr const char* LegacyDataFileName = "BrevonData.dat";
constexpr int SchemaVersion = 10;

// The connection every part of the program works on (a ui::db_* database number); 0 while no
// data file is open.
extern int RecordDatabase;

// Makes sure the data file exists with the current schema, opens it for the run and puts the
// stored workplace name into CompanyNameField. Returns true when the file is open; false when the
// program cannot go on (the user has been told why) and must end.
bool OpenRecordDatabase();

// The indexes that let a retrieval read only the incidents of its dates and a tool list the
// department and occupation names without reading every incident, each made once the incident
// table has its column: an existing file gains them at start-up, a new one with its first
// incident. Each is on a plain column, so files with them stay readable by every SQLite version.
// At start-up they are built apart from the window, which stays drawn and answering with a notice
// up from the first moment to the last; nothing is said when one cannot be made, and the next
// start tries again.
void AddIncidentIndexes();
// The same for the columns a save has just added to the incident table, on the program's own
// connection (the save goes on with the file once they are made); a notice shows when it takes
// more than a moment.
void IndexNewIncidentColumns();

// Closes the connection (the end sequence).
void CloseRecordDatabase();

}  // namespace records
