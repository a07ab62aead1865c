// The data file: "Tarnwick data.dat" in the working folder, one SQLite connection for the run.
#pragma once

#include <string>
#include <system_error>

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

// The working folder, as messages name it.
std::string FolderText();
// The name under which this copy of the program makes a data file before linking it into place
// (a later start removes it should the program be stopped meanwhile).
std::string OwnFileName();
// Gives a file a second name or, where the file system has no links, moves it there (*moved);
// a name in use is never replaced.
std::error_code LinkOrMove(const std::string& from, const std::string& to, bool* moved);

// Where the file that the program opened stands now: another program may have removed it, or put
// another file under its name (device and inode tell them apart), while the program runs.
enum class DataFilePlace { Kept, Removed, Replaced };
DataFilePlace LookForDataFile();
// Remembers the file that the data file's name names now as the one the program works on.
void RememberDataFilePlace();
// Asked before the program writes into the data file; `action` says what it would do ("save the
// incident"). True when the file under the data file's name is the one the program opened, or
// was removed and the person has let the program make a new one there from the records it still
// holds. False when nothing may be written: the file was replaced (the program never writes into
// a file it did not open), the person chose to keep working, or no new file could be made; the
// person has been told, and what is on screen stays.
bool DataFileWritable(const std::string& action);

// Closes the connection (the end sequence).
void CloseRecordDatabase();

}  // namespace records
