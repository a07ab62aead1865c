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

// The index that lets a retrieval read only the incidents of its dates, made once the incident
// table has its date column: an existing file gains it at start-up, a new one with its first
// incident. Files with it stay readable by every version; nothing is said when it cannot be made.
void AddRetrievalIndex();

// Closes the connection (the end sequence).
void CloseRecordDatabase();

}  // namespace records
