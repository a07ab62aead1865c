#include "records/datafile.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "records/record_store.h"
#include "shell/globals.h"
#include "ui/db.h"
#include "ui/ui.h"

namespace records {

int RecordDatabase = 0;

namespace {

namespace fs = std::filesystem;

// What a look at an existing data file finds before the program trusts it with records.
enum class FileState { Current, Outdated, Empty, NotDatabase, Locked };

const char* const kSchemaStatements[] = {
    "CREATE TABLE StaticInfo ( UID integer primary key, Companyname TEXT , HoursPerYear TEXT , "
    "PayrollExpenses TEXT , profitmargin TEXT, salesrevenue text,dbversion text );"
    "INSERT INTO Staticinfo (companyname,dbversion) VALUES ('','10');",
    "CREATE TABLE Incidents ( UID integer primary key, field1 text, field2 text);",
    "create table BAAnalyses ( uid integer primary key,field1 text, field2 text);",
    "create table cganalyses ( uid integer primary key,field1 text, field2 text);",
    "create table PIanalyses ( uid integer primary key,field1 text, field2 text);",
};
constexpr int kReportedStatements = 3;  // failures of the last two tables pass silently

bool IsFile(const char* name) {
  std::error_code error;
  return fs::is_regular_file(name, error);
}

std::string FolderText() {
  std::error_code error;
  return fs::current_path(error).string();
}

void Tell(const std::string& text) {
  ui::ui_message_box("", text, ui::kMsgOk);
}

// The integer at the start of a version text: blanks and tabs skipped, an optional sign, digits.
int VersionNumber(const std::string& text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  int sign = 1;
  if (text[i] == '+' || text[i] == '-') sign = text[i++] == '-' ? -1 : 1;
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1000000000; ++i)
    value = value * 10 + (text[i] - '0');
  return static_cast<int>(sign * value);
}

FileState ClassifyError(int code, const std::string& message) {
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return FileState::Locked;
  if (code == SQLITE_ERROR && (message.find("no such table") != std::string::npos ||
                               message.find("no such column") != std::string::npos))
    return FileState::Outdated;
  return FileState::NotDatabase;
}

// Reads the schema version on a connection of its own, so that a file that is locked or is no
// database at all can be told apart from one that is merely outdated.
FileState InspectDataFile() {
  std::error_code error;
  if (fs::file_size(DataFileName, error) == 0 && !error) return FileState::Empty;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(DataFileName, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return FileState::NotDatabase;
  }
  ui::db_wait_when_busy(db);
  sqlite3_stmt* query = nullptr;
  int code = sqlite3_prepare_v2(db, "select dbversion from staticinfo", -1, &query, nullptr);
  FileState state = FileState::Outdated;
  if (code != SQLITE_OK) {
    state = ClassifyError(sqlite3_extended_errcode(db) & 0xff, sqlite3_errmsg(db));
  } else {
    code = sqlite3_step(query);
    if (code == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(query, 0);
      std::string version = text ? reinterpret_cast<const char*>(text) : "";
      if (!version.empty() && VersionNumber(version) >= SchemaVersion) state = FileState::Current;
    } else if (code != SQLITE_DONE) {
      state = ClassifyError(code & 0xff, sqlite3_errmsg(db));
    }
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return state;
}

// Creates the data file with the current schema. False when the file cannot be made at all.
bool CreateDataFile() {
  {
    std::ofstream file(DataFileName, std::ios::binary | std::ios::trunc);
    if (!file) {
      Tell("Please avoid running the program from a CD or DVD. Program will now close.");
      return false;
    }
  }
  int db = ui::db_open(DataFileName);
  for (int i = 0; i < 5; ++i) {
    if (!ui::db_execute(db, kSchemaStatements[i]) && i < kReportedStatements)
      Tell(ui::db_last_error(db));
  }
  ui::db_close(db);
  return true;
}

// The first name "Tarnwick data (old n).dat" that nothing in the folder uses yet.
std::string FreeOldName() {
  for (int n = 1;; ++n) {
    std::string name = "Tarnwick data (old " + std::to_string(n) + ").dat";
    std::error_code error;
    if (!fs::exists(name, error) && !error) return name;
  }
}

void ShowWorkplaceName() {
  std::string name;
  if (ui::db_prepare_query(RecordDatabase, "SELECT * FROM staticinfo")) {
    while (ui::db_next_row(RecordDatabase))
      name = FromStoredText(ui::db_column_text(RecordDatabase, 1));
  }
  ui::db_finish_query(RecordDatabase);
  if (name.empty()) return;
  ui::ui_set_gadget_text(shell::CompanyNameField, name);
  ui::ui_set_gadget_color(shell::CompanyNameField, ui::kColourText, shell::CompanyNameColour);
}

bool RefuseFile(FileState state) {
  std::string where = "\"" + std::string(DataFileName) + "\" in " + FolderText();
  if (state == FileState::Locked)
    Tell("The data file " + where +
         " is in use by another program, so Tarnwick cannot open it. Close the other program "
         "and start Tarnwick again. The file has not been changed. Program will now close.");
  else
    Tell("The file " + where +
         " is not a Tarnwick data file (it is not an SQLite database), so Tarnwick cannot use "
         "it. The file has not been changed; move or rename it and start Tarnwick again. "
         "Program will now close.");
  return false;
}

}  // namespace

bool OpenRecordDatabase() {
  std::string keptAside;  // where the records of an outdated file now are
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!IsFile(DataFileName) && IsFile(LegacyDataFileName)) {
      std::error_code error;
      fs::rename(LegacyDataFileName, DataFileName, error);
    }
    if (!IsFile(DataFileName) && !CreateDataFile()) return false;
    FileState state = InspectDataFile();
    if (state == FileState::Locked || state == FileState::NotDatabase) return RefuseFile(state);
    if (state == FileState::Current) {
      RecordDatabase = ui::db_open(DataFileName);
      if (!RecordDatabase) return RefuseFile(FileState::NotDatabase);
      if (!keptAside.empty())
        Tell(
            "Your data file was made by an older version of Tarnwick and cannot be used any "
            "more. Its records have been kept in \"" +
            keptAside + "\" in " + FolderText() + ", and a new, empty data file has been made.");
      ShowWorkplaceName();
      return true;
    }
    std::error_code error;
    if (state == FileState::Empty) {
      fs::remove(DataFileName, error);  // an empty file holds no records to keep
    } else {
      keptAside = FreeOldName();
      fs::rename(DataFileName, keptAside, error);
    }
    if (error) {
      Tell("The data file \"" + std::string(DataFileName) + "\" in " + FolderText() +
           " is outdated and could not be moved aside (" + error.message() +
           "). It has not been changed. Program will now close.");
      return false;
    }
  }
  Tell("A usable data file could not be made in " + FolderText() + ". Program will now close.");
  return false;
}

void CloseRecordDatabase() {
  if (RecordDatabase) ui::db_close(RecordDatabase);
  RecordDatabase = 0;
}

}  // namespace records
