#include "records/datafile.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "records/record_store.h"
#include "shared/globals.h"
#include "ui/db.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace records {

int RecordDatabase = 0;

namespace {

namespace fs = std::filesystem;

// The indexes of the incident table, each made once the table has its columns: the retrievals'
// dates, the department and occupation names that the tools list on their first visit, and the
// columns the saved-incident list reads of each row but its description (in the table they
// stand after the description, so that reaching them there reads every page of a long one).
// Each is on plain columns, which every SQLite version reads.
struct IncidentIndex {
  const char* name;
  std::vector<const char*> columns;
};
const IncidentIndex kIncidentIndexes[] = {
    {"IncidentDates", {"datefield"}},
    {"IncidentDepartments", {"departmentfield"}},
    {"IncidentOccupations", {"occupationfield"}},
    {"IncidentListColumns", {"UID", "altrefnumberfield", "datefield"}},
};

// What a look at a file finds before the program trusts it with records.
enum class FileState {
  Current,      // a data file of this version with everything the program relies on
  Outdated,     // a data file of an older version: set aside and replaced
  Missing,      // gone (another copy has just set it aside): look again
  Empty,        // 0 bytes: holds nothing, so it is replaced
  NotDatabase,  // no SQLite file at all
  Foreign,      // another program's SQLite file
  Damaged,      // an SQLite file that cannot be read, such as one cut short
  Unexpected,   // a current data file whose tables lack what the program relies on
  Locked,       // held by another program past the busy time-out
  Unreadable,   // the disk did not give the file back: a failing disk, a dropped network share
  HotJournal,   // a change that a program never finished, which SQLite must roll back first
  UndoStopped,  // such a change that the disk did not let SQLite undo (the detail tells all)
};

struct Inspection {
  FileState state = FileState::Current;
  std::string detail;              // what is wrong, for the message
  bool versionUnreadable = false;  // outdated because its version is no number at all
};

// Why a file is refused; every refusal leaves the file exactly as it was.
struct Refusal {
  FileState state;
  const char* what;
  const char* advice;
};

const Refusal kRefusals[] = {
    {FileState::NotDatabase, "is not a Tarnwick data file: it is not a database at all",
     "Move or rename it and start Tarnwick again."},
    {FileState::Foreign, "is not a Tarnwick data file: it is a database of another program",
     "Move or rename it and start Tarnwick again."},
    {FileState::Damaged, "is damaged and cannot be read",
     "Keep a copy of it, as its records may still be recovered, and move it away to start with "
     "a new data file."},
    {FileState::Unexpected, "was changed by another program, so Tarnwick cannot use it safely",
     "Use a copy of the data file from before the change, or move it away to start with a new "
     "data file."},
    {FileState::Locked, "is in use by another program, so Tarnwick cannot open it",
     "Close the other program and start Tarnwick again."},
    {FileState::Unreadable, "could not be read from the disk",
     "It need not be damaged: check that the disk or network folder that holds it is connected "
     "and working, and start Tarnwick again."},
};

const char* const kSchemaStatements[] = {
    "CREATE TABLE StaticInfo ( UID integer primary key, Companyname TEXT , HoursPerYear TEXT , "
    "PayrollExpenses TEXT , profitmargin TEXT, salesrevenue text,dbversion text );"
    "INSERT INTO Staticinfo (companyname,dbversion) VALUES ('','10');",
    "CREATE TABLE Incidents ( UID integer primary key, field1 text, field2 text);",
    "create table BAAnalyses ( uid integer primary key,field1 text, field2 text);",
    "create table cganalyses ( uid integer primary key,field1 text, field2 text);",
    "create table PIanalyses ( uid integer primary key,field1 text, field2 text);",
};
constexpr int kReportedStatements = 3;     // failures of the last two tables pass silently
constexpr int kAnotherCopyWaitMs = 20000;  // as long as a locked file is waited for

// What the program relies on in a data file of this version: the record tables, each with its
// record number as the row's own integer key and the record tag column, and the workplace columns
// it writes by name.
const char* const kRecordTables[] = {"Incidents", "BAAnalyses", "cganalyses", "PIanalyses"};
const char* const kWorkplaceColumns[] = {"Companyname", "HoursPerYear", "profitmargin",
                                         "salesrevenue"};

bool IsFile(const std::string& name) {
  std::error_code error;
  return fs::is_regular_file(name, error);
}

// Which file a name names (device and inode); not known where it names no file.
struct FileIdentity {
  bool known = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity FileNamed(const std::string& name) {
  struct stat found {};
  if (stat(name.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return {};
  return {true, found.st_dev, found.st_ino};
}

}  // namespace

std::string FolderText() {
  std::error_code error;
  return fs::current_path(error).string();
}

namespace {

void Tell(const std::string& text) {
  ui::ui_message_box("", text, ui::kMsgOk);
}

bool Refused(const std::string& text) {
  Tell(text);
  return false;
}

// The integer at the start of a version text: blanks and tabs skipped, an optional sign, digits.
// *digits says whether any digit stood there.
int VersionNumber(const std::string& text, bool* digits) {
  *digits = false;
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  int sign = 1;
  if (text[i] == '+' || text[i] == '-') sign = text[i++] == '-' ? -1 : 1;
  *digits = i < text.size() && text[i] >= '0' && text[i] <= '9';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1000000000; ++i)
    value = value * 10 + (text[i] - '0');
  return static_cast<int>(sign * value);
}

// What the first bytes of a file say it is. They are read through one opened file, so a file
// that another copy takes away meanwhile is seen as missing, never as a foreign file; and a read
// that fails is a disk that does not give the file back, never an empty file.
Inspection LookAtStart(const std::string& path) {
  static const char kHeader[16] = "SQLite format 3";  // with its closing NUL
  char start[16] = {};
  int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return {FileState::Missing, ""};
  ssize_t got = 0, n = 0;
  int error = 0;
  while (got < 16 && (n = read(file, start + got, sizeof start - got)) != 0) {
    if (n > 0) got += n;
    if (n < 0 && (error = errno) != EINTR) break;
  }
  close(file);
  if (n < 0) return {FileState::Unreadable, std::string(" (") + std::strerror(error) + ")"};
  if (got == 0) return {FileState::Empty, ""};
  if (got < 16 || !std::equal(start, start + 16, kHeader)) return {FileState::NotDatabase, ""};
  return {};
}

// A failed look into an SQLite file: locked, damaged, unreadable, or missing the tables of a data
// file.
Inspection FailedLook(int db) {
  int code = ui::db_last_error_code(db);
  std::string message = ui::db_last_error(db);
  if (ui::db_needs_rollback(db)) return {FileState::HotJournal, ""};
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return {FileState::Locked, ""};
  if (code == SQLITE_ERROR && message.find("no such table") != std::string::npos)
    return {FileState::Foreign, ""};
  if (code == SQLITE_ERROR && message.find("no such column") != std::string::npos)
    return {FileState::Outdated, ""};
  // A failing disk is no damaged file (a page it gives back short reads as zeros, which SQLite
  // calls malformed).
  if (DiskTroubleOf(db) != DiskTrouble::None)
    return {FileState::Unreadable, code == SQLITE_CORRUPT ? "" : " (" + message + ")"};
  return {FileState::Damaged, " (" + message + ")"};
}

Inspection ReadVersion(int db) {
  if (!ui::db_prepare_query(db, "select dbversion from staticinfo")) return FailedLook(db);
  bool row = ui::db_next_row(db);
  if (!row && ui::db_failure(db) != 0) return FailedLook(db);
  std::string version = row ? ui::db_column_text(db, 0) : "";
  ui::db_finish_query(db);
  bool digits = false;
  int number = VersionNumber(version, &digits);
  // A version that holds no number at all ("ten") is no older version: it cannot be read.
  bool unreadable = !digits && version.find_first_not_of(" \t") != std::string::npos;
  if (version.empty() || number < SchemaVersion) return {FileState::Outdated, "", unreadable};
  return {};
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// The columns of a table as (name in capitals, declared type in capitals, primary key place).
struct ColumnInfo {
  std::string name, type;
  int key = 0;
};

bool TableColumns(int db, const char* table, std::vector<ColumnInfo>* columns) {
  if (!ui::db_prepare_query_bound(db, "select name, type, pk from pragma_table_info(?)", {table}))
    return false;
  while (ui::db_next_row(db))
    columns->push_back({ui::text_to_upper(ui::db_column_text(db, 0)),
                        ui::text_to_upper(ui::db_column_text(db, 1)),
                        static_cast<int>(ui::db_column_int64(db, 2))});
  ui::db_finish_query(db);
  return ui::db_last_error_code(db) == 0;
}

bool HasColumn(const std::vector<ColumnInfo>& columns, const std::string& name) {
  for (const ColumnInfo& c : columns)
    if (c.name == ui::text_to_upper(name)) return true;
  return false;
}

// Only a key column of its own declared "integer" numbers the rows, one more than the largest.
bool KeepsRecordNumbers(const std::vector<ColumnInfo>& columns) {
  int keys = 0;
  bool uidKey = false;
  for (const ColumnInfo& c : columns) {
    if (c.key == 0) continue;
    ++keys;
    uidKey = c.name == "UID" && c.type == "INTEGER";
  }
  return keys == 1 && uidKey;
}

// A table whose key is kept apart from the row's own number does not number an inserted record
// by itself: why, as the person is told it; "" for a table whose key is the row's number. A
// table WITHOUT ROWID is its key's own index, which has no entry in the schema; a key declared
// "INTEGER PRIMARY KEY DESC" has an index of its own beside the rows.
std::string KeyKeptApart(int db, const char* table) {
  auto keys = ui::db_select(db,
                            "select exists (select 1 from sqlite_master where type = 'index' and "
                            "name = k.name) from pragma_index_list(?) k where k.origin = 'pk'",
                            {table});
  if (keys.empty()) return "";
  return keys[0][0] == "1" ? "its key is kept apart from its row numbers"
                           : "it is kept without row numbers";
}

Inspection CheckWhatIsReliedOn(int db) {
  std::vector<ColumnInfo> columns;
  if (!TableColumns(db, "StaticInfo", &columns)) return FailedLook(db);
  for (const char* column : kWorkplaceColumns)
    if (!HasColumn(columns, column))
      return {FileState::Unexpected, ": its table \"StaticInfo\" has no column " + Quoted(column)};
  for (const char* table : kRecordTables) {
    columns.clear();
    if (!TableColumns(db, table, &columns)) return FailedLook(db);
    if (columns.empty()) return {FileState::Unexpected, ": it has no table " + Quoted(table)};
    if (!KeepsRecordNumbers(columns))
      return {FileState::Unexpected,
              ": its table " + Quoted(table) + " does not number its records with whole numbers"};
    if (std::string apart = KeyKeptApart(db, table); !apart.empty())
      return {FileState::Unexpected, ": its table " + Quoted(table) +
                                         " does not number its records by itself (" + apart + ")"};
    if (!HasColumn(columns, "field1"))
      return {FileState::Unexpected, ": its table " + Quoted(table) + " has no column \"field1\""};
  }
  return {};
}

const Inspection kNotWhole = {FileState::Damaged, " (it is not as long as its own header says)"};

// Whether the file is as long as its header says. A file cut short reads its missing tail as
// zeros, and the first write into it would make that loss permanent; so it is refused before
// anything is written.
Inspection CheckLength(int db) {
  switch (ui::db_file_length(db)) {
    case ui::FileLength::Whole:
      return {};
    case ui::FileLength::NotWhole:
      return kNotWhole;
    case ui::FileLength::Unreadable:
      break;
  }
  return FailedLook(db);
}

// Whether the file's first page can be read, as every statement reads it; a read outside a
// transaction takes the file's read lock and gives it back, one inside keeps it.
bool ReadsFirstPage(int db) {
  return ui::db_prepare_query(db, "select 1 from sqlite_master limit 1") &&
         (ui::db_next_row(db) || ui::db_failure(db) == 0);
}

// Everything is read in one read transaction, so that the file's length and its header are
// those of one committed state: no other copy of the program can be writing meanwhile.
Inspection LookInside(int db) {
  ui::db_execute(db, "BEGIN;");
  Inspection result = ReadsFirstPage(db) ? CheckLength(db) : FailedLook(db);
  if (result.state == FileState::Current) result = ReadVersion(db);
  if (result.state == FileState::Current) result = CheckWhatIsReliedOn(db);
  ui::db_execute(db, "COMMIT;");
  return result;
}

const Inspection kNotUndone = {FileState::Damaged, " (an unfinished change could not be undone)"};

// What the person is told of a change that a program never finished, which the disk did not let
// be undone: what failed, and that the change is undone at a later start, for which the journal
// has to stay beside the file.
std::string UndoStoppedText(DiskTrouble trouble, const std::string& error) {
  const std::string file = "\"" + std::string(DataFileName) + "\"";
  std::string why = trouble == DiskTrouble::Full
                        ? "the disk is full"
                        : "the file " + DiskTroubleWords(trouble) + " (" + error + ")";
  std::string advice = trouble == DiskTrouble::Full
                           ? "make room on the disk"
                           : "check that the disk or network folder that holds it is connected "
                             "and working,";
  return "The file " + file + " in " + FolderText() +
         " holds a change that a program did not finish, and Tarnwick could not undo it because " +
         why +
         ". The change will be undone the next time Tarnwick starts and can write to the disk: "
         "keep the file \"" +
         DataFileName + "-journal\" beside it, " + advice +
         " and start Tarnwick again. Program will now close.";
}

// A change that a program never finished is rolled back by SQLite on the first connection that
// may write; that rollback writes into the file, so it is let happen only where it leaves the
// file whole. A file that cannot be written (on a read-only medium) cannot be rolled back.
Inspection RollBack(const std::string& path) {
  if (!ui::db_rollback_leaves_whole(path))
    return {FileState::Damaged,
            " (part of it is missing, which the unfinished change beside it cannot restore)"};
  int db = ui::db_open(path);
  if (!db) return {FileState::Missing, ""};
  Inspection result = ReadsFirstPage(db) ? Inspection{} : FailedLook(db);
  DiskTrouble trouble =
      result.state == FileState::Unreadable ? DiskTroubleOf(db) : DiskTrouble::None;
  std::string error = ui::db_last_error(db);
  ui::db_close(db);
  // A rollback that the disk stopped half-way may have written part of the file back already;
  // the journal stays, and SQLite undoes the whole change once the disk lets it.
  if (trouble != DiskTrouble::None && IsFile(path + "-journal"))
    return {FileState::UndoStopped, UndoStoppedText(trouble, error)};
  return result.state == FileState::HotJournal ? kNotUndone : result;
}

// Looks at a file on a connection of its own that cannot write, so that a file that is locked,
// is no data file, or is damaged can be told apart from one that is merely outdated, and
// nothing is written into a file that is not whole.
Inspection InspectFile(const std::string& path) {
  const FileIdentity looked = FileNamed(path);
  if (!looked.known) return {FileState::Missing, ""};
  Inspection start = LookAtStart(path);
  if (start.state != FileState::Current) return start;
  // SQLite makes a log and its index beside a file in write-ahead mode as it opens it: one that
  // is not whole is refused before.
  if (ui::db_write_ahead_length(path) == ui::FileLength::NotWhole) return kNotWhole;
  // A file that another program began to work on while it was looked at alone (with nothing
  // made beside it) is looked at again as SQLite reads it then.
  bool alone = true, rolledBack = false;
  for (;;) {
    int db = alone ? ui::db_open_look(path) : ui::db_open_read_only(path);
    // SQLite reads the file's header as it opens it: a file that is still there when that fails
    // is one the disk did not give back (the program's own look at its first bytes may still
    // have got them). Where another file has taken the name meanwhile, that one is looked at.
    if (!db) return {FileNamed(path) == looked ? FileState::Unreadable : FileState::Missing, ""};
    Inspection result = LookInside(db);
    bool stoodStill = ui::db_look_stood_still(db);
    // Another copy that sets the file aside meanwhile takes its log's name from it as well, so
    // that the look may not have found the log: what it found is not what the name now holds.
    bool inPlace = ui::db_file_in_place(db);
    ui::db_close(db);
    if (!inPlace) return {FileState::Missing, ""};
    if (!stoodStill) {
      alone = false;
      continue;
    }
    if (result.state != FileState::HotJournal) return result;
    if (rolledBack) return kNotUndone;
    rolledBack = true;
    result = RollBack(path);
    if (result.state != FileState::Current) return result;
  }
}

}  // namespace

std::error_code LinkOrMove(const std::string& from, const std::string& to, bool* moved) {
  std::error_code error, ignored;
  *moved = false;
  fs::create_hard_link(from, to, error);
  if (!error || error == std::errc::file_exists || !fs::exists(from, ignored)) return error;
  if (fs::exists(to, ignored)) return std::make_error_code(std::errc::file_exists);
  fs::rename(from, to, error);
  *moved = !error;
  return error;
}

namespace {

std::error_code MoveFile(const std::string& from, const std::string& to) {
  bool moved = false;
  std::error_code error = LinkOrMove(from, to, &moved);
  if (!error && !moved) fs::remove(from, error);
  return error;
}

}  // namespace

std::string OwnFileName() {
  return std::string(DataFileName) + "." + std::to_string(getpid()) + ".new";
}

namespace {

// The process number in the name of a file that a start makes the data file under, or of the
// journal that an unfinished start of its tables leaves beside it; 0 when the name is no such
// name.
pid_t MakerOf(std::string name) {
  if (name.ends_with("-journal")) name.resize(name.size() - std::strlen("-journal"));
  const std::string start = std::string(DataFileName) + ".", end = ".new";
  if (name.size() <= start.size() + end.size() || name.compare(0, start.size(), start) != 0 ||
      name.compare(name.size() - end.size(), end.size(), end) != 0)
    return 0;
  std::string digits = name.substr(start.size(), name.size() - start.size() - end.size());
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return static_cast<pid_t>(std::stol(digits));
}

// A start that was killed while it made the data file leaves its file behind; those whose
// process no longer runs are removed. A copy still running keeps its own.
void RemoveLeftovers() {
  std::error_code error, ignored;
  for (fs::directory_iterator it(".", error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    pid_t maker = MakerOf(it->path().filename().string());
    if (maker <= 0 || maker == getpid() || !it->is_regular_file(ignored)) continue;
    if (kill(maker, 0) != 0 && errno == ESRCH) fs::remove(it->path(), ignored);
  }
}

// A data file of 0 bytes holds nothing to keep, so its name is freed for a new data file. It is
// first linked under this copy's own name and looked at there, so that a data file that another
// copy has made in its place meanwhile is never the one removed.
std::error_code FreeEmptyName() {
  std::string own = OwnFileName();
  std::error_code error, ignored;
  fs::remove(own, ignored);
  bool moved = false;
  error = LinkOrMove(DataFileName, own, &moved);
  if (error == std::errc::no_such_file_or_directory) return {};  // freed by another copy
  if (error) return error;
  bool empty = LookAtStart(own).state == FileState::Empty;
  if (moved && !empty && !IsFile(DataFileName)) MoveFile(own, DataFileName);
  if (!moved && empty && fs::equivalent(DataFileName, own, ignored))
    fs::remove(DataFileName, error);
  fs::remove(own, ignored);
  return error;
}

const char* KindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::fifo:
      return "a named pipe";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    case fs::file_type::directory:
      return "a folder";
    default:
      return "something other than a file";
  }
}

// What stands under the data file's name when that is no file: "" when nothing does; else the
// message that says what it is (a folder, a named pipe, a link to nothing...). It is never
// touched.
std::string NotAFileText() {
  std::error_code error;
  fs::file_type own = fs::symlink_status(DataFileName, error).type();
  const std::string name = "\"" + std::string(DataFileName) + "\" in " + FolderText();
  const std::string end = " and start Tarnwick again. Program will now close.";
  if (own == fs::file_type::symlink) {
    std::string target = fs::read_symlink(DataFileName, error).string();
    fs::file_type pointed = fs::status(DataFileName, error).type();
    if (pointed == fs::file_type::not_found)
      return name + " is a link to \"" + target +
             "\", which does not exist, so Tarnwick cannot open its data file. The link has not "
             "been changed. Put back what it points to, or remove the link to start with a new "
             "data file," +
             end;
    if (pointed == fs::file_type::regular) return "";
    return name + " is a link to \"" + target + "\", which is " + KindOf(pointed) +
           ", not a data file, so Tarnwick cannot keep its data there. The link has not been "
           "changed. Remove or rename the link" +
           end;
  }
  if (own == fs::file_type::not_found || own == fs::file_type::none ||
      own == fs::file_type::regular)
    return "";
  return name + " is " + KindOf(own) +
         ", not a file, so Tarnwick cannot keep its data there. It has not been changed. Move or "
         "rename it" +
         end;
}

bool CannotCreate() {
  Tell("Please avoid running the program from a CD or DVD. Program will now close.");
  return false;
}

// What became of making a new data file: made, or why not.
struct Making {
  bool made = false;
  DiskTrouble trouble = DiskTrouble::None;  // the disk's own reason (full, or failing), if any
  std::string error;                        // the database's or the system's words for it
};

// Why a new data file could not be made, as the end of a sentence that begins "Tarnwick cannot
// make ...", and what the person can do about it; both "" when the reason is not the disk's and
// the file could not be made for want of rights or on a medium that cannot be written.
struct DiskReason {
  std::string why, advice;
};

DiskReason DiskReasonNotMade(const Making& making) {
  if (making.trouble == DiskTrouble::Full)
    return {"because the disk is full", "Make room on the disk and start Tarnwick again."};
  if (making.trouble == DiskTrouble::None) return {};
  return {"because it " + DiskTroubleWords(making.trouble) + " (" + making.error + ")",
          "Check that the disk or network folder is connected and working, and start Tarnwick "
          "again."};
}

// A file this copy began to make under its own name, and the journal a failed start of its
// schema may leave beside it.
void RemoveBuilding(const std::string& building) {
  std::error_code ignored;
  fs::remove(building, ignored);
  fs::remove(building + "-journal", ignored);
}

// Makes a data file whole under `building`, this copy's own name, so that no other copy of the
// program ever sees it half made. Nothing is left under that name when it cannot be made.
Making BuildDataFile(const std::string& building) {
  RemoveBuilding(building);  // left by a copy that was stopped, whose number this one has
  if (!ui::db_create(building)) {
    int error = errno;
    bool full = error == ENOSPC || error == EDQUOT;  // no room for even an empty file
    return {false, full ? DiskTrouble::Full : DiskTrouble::None, std::strerror(error)};
  }
  int db = ui::db_open(building);
  bool made = db != 0 && ui::db_execute(db, "begin;");
  for (int i = 0; made && i < 5; ++i) {
    if (ui::db_execute(db, kSchemaStatements[i])) continue;
    if (i < kReportedStatements && DiskTroubleOf(db) == DiskTrouble::None)
      Tell(ui::db_last_error(db));
    made = false;
  }
  made = made && ui::db_execute(db, "commit;");
  Making making{made, made ? DiskTrouble::None : DiskTroubleOf(db),
                made ? "" : ui::db_last_error(db)};
  ui::db_close(db);
  if (!made) RemoveBuilding(building);
  return making;
}

// Links a data file made whole into place; a file put there meanwhile is never replaced.
std::error_code PutInPlace(const std::string& building) {
  bool moved = false;
  std::error_code error = LinkOrMove(building, DataFileName, &moved);
  RemoveBuilding(building);
  return error;
}

// Makes the data file, where there is none, and links it into place. When another copy has made
// one meanwhile, that one is used. False when no data file can be made.
bool CreateDataFile() {
  std::string building = OwnFileName();
  Making making = BuildDataFile(building);
  if (making.made) PutInPlace(building);
  if (IsFile(DataFileName)) return true;
  DiskReason reason = DiskReasonNotMade(making);
  if (reason.why.empty()) return CannotCreate();
  return Refused("Tarnwick cannot make its data file \"" + std::string(DataFileName) + "\" in " +
                 FolderText() + " " + reason.why + ". " + reason.advice +
                 " Program will now close.");
}

std::string AsideName(int n) {
  return "Tarnwick data (old " + std::to_string(n) + ").dat";
}

// Two copies can link the same outdated file under two numbers at once; the lower number keeps
// it, so the records end up under the first free name and only one copy tells the person.
bool AsideUnderLowerNumber(const std::string& name, int n) {
  std::error_code ignored;
  for (int k = 1; k < n; ++k)
    if (fs::equivalent(AsideName(k), name, ignored)) return true;
  return false;
}

// The ends of the names SQLite finds beside a database file: its rollback journal, its
// write-ahead log and the log's index. They belong to the file and go where it goes: left under
// its old name, they would be taken for those of the next file there, and the file would lack the
// changes in its log.
const char* const kBesideEnds[] = {"-journal", "-wal", "-shm"};

bool Exists(const std::string& name) {
  std::error_code error;
  return fs::exists(fs::symlink_status(name, error));
}

bool AnythingBeside(const std::string& name) {
  return std::any_of(std::begin(kBesideEnds), std::end(kBesideEnds),
                     [&](const char* end) { return Exists(name + end); });
}

// A journal or log under the data file's name while no data file is there ("" for none): another
// copy sets the data file aside and frees that name just after the file's, or someone removed the
// data file alone. A file put under the name would take it for its own, and SQLite would play the
// changes of the other file into it.
std::string LeftWithoutFile() {
  for (const char* end : {"-journal", "-wal"})
    if (Exists(DataFileName + std::string(end))) return DataFileName + std::string(end);
  return "";
}

std::string LeftWithoutFileText(const std::string& left) {
  return "Tarnwick cannot make its data file \"" + std::string(DataFileName) + "\" in " +
         FolderText() + ": the file \"" + left +
         "\" there holds changes of a data file that is no longer there, and a new data file "
         "would take them for its own. Move that file to another folder, with the data file it "
         "belongs to if you still have it, and start Tarnwick again. Program will now close.";
}

// The legacy file takes the data file's name when that is free.
void MoveLegacyFile() {
  if (!IsFile(DataFileName) && IsFile(LegacyDataFileName) && LeftWithoutFile().empty())
    MoveFile(LegacyDataFileName, DataFileName);
}

// A second name given to a file (LinkOrMove), so that it can be taken back.
struct GivenName {
  std::string from, to;
  bool moved = false;
};

// Takes back the second names given (the data file's first), last first. Files moved go back
// under their first names only where the data file's is still free: the files beside another
// file there would be taken for its own.
void TakeBack(const std::vector<GivenName>& given) {
  const bool back = !given.empty() && !Exists(given.front().from);
  std::error_code ignored;
  for (auto it = given.rbegin(); it != given.rend(); ++it) {
    if (!it->moved)
      fs::remove(it->to, ignored);
    else if (back && !Exists(it->from))
      MoveFile(it->to, it->from);
  }
}

// Gives the files beside the data file their names beside `name` too.
std::error_code GiveNamesBeside(const std::string& name, std::vector<GivenName>* given) {
  for (const char* end : kBesideEnds) {
    GivenName beside{DataFileName + std::string(end), name + end};
    if (!Exists(beside.from)) continue;
    std::error_code error = LinkOrMove(beside.from, beside.to, &beside.moved);
    if (error == std::errc::no_such_file_or_directory) continue;  // gone meanwhile
    if (error) return error;
    given->push_back(beside);
  }
  return {};
}

// Frees the first names of the files linked under their second (`given`, the data file first),
// the data file's own name first. Where a name cannot be freed, those freed are given back.
std::error_code FreeNames(const std::vector<GivenName>& given) {
  std::error_code error;
  for (size_t i = 0; i < given.size(); ++i) {
    if (given[i].moved || fs::remove(given[i].from, error)) continue;
    // Gone meanwhile: a file beside the data file its program has removed, or the data file
    // that another copy has set aside at the same moment.
    if (!error && i > 0) continue;
    if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
    for (size_t k = 0; k < i; ++k) {
      bool moved = false;
      if (!given[k].moved) LinkOrMove(given[k].to, given[k].from, &moved);
    }
    return error;
  }
  return {};
}

// Sets an outdated data file aside under the first free "(old n)" name, with the files beside it,
// and frees the data file's name. The file is first linked under the new name and looked at there
// once more, so that a new data file that another copy has made meanwhile is never taken for the
// outdated one, and a file that another copy has set aside already is not set aside twice.
// Returns the name, or "" when the data file changed meanwhile and must be looked at again, or
// when *error tells why it could not be set aside (it is then where it was).
std::string SetAside(std::error_code* error) {
  for (int n = 1;; ++n) {
    std::string name = AsideName(n);
    if (AnythingBeside(name)) continue;  // they would be taken for the set-aside file's
    bool moved = false;
    *error = LinkOrMove(DataFileName, name, &moved);
    if (*error == std::errc::file_exists) continue;
    if (*error == std::errc::no_such_file_or_directory) {  // set aside by another copy
      error->clear();
      return "";
    }
    if (*error) return "";
    std::vector<GivenName> given = {{DataFileName, name, moved}};
    *error = GiveNamesBeside(name, &given);
    if (*error) {
      TakeBack(given);
      if (*error != std::errc::file_exists) return "";
      error->clear();  // another copy at work on the same number
      continue;
    }
    bool outdated = InspectFile(name).state == FileState::Outdated;
    std::error_code ignored;
    if (moved) {
      if (!outdated) TakeBack(given);
      return outdated ? name : "";
    }
    if (!outdated || !fs::equivalent(DataFileName, name, ignored) ||
        AsideUnderLowerNumber(name, n)) {
      TakeBack(given);
      return "";
    }
    *error = FreeNames(given);
    if (!*error) return name;
    TakeBack(given);
    if (*error == std::errc::no_such_file_or_directory) error->clear();
    return "";
  }
}

// Puts a file set aside back under the data file's name, with the files beside it; the error of
// the file's own move.
std::error_code PutBack(const std::string& name) {
  std::error_code error = MoveFile(name, DataFileName);
  if (error) return error;
  for (const char* end : kBesideEnds)
    if (Exists(name + end)) MoveFile(name + end, DataFileName + std::string(end));
  return {};
}

void ShowWorkplaceName() {
  std::string name;
  if (ui::db_prepare_query(RecordDatabase, "SELECT * FROM staticinfo")) {
    while (ui::db_next_row(RecordDatabase))
      name = FromStoredText(ui::db_column_text(RecordDatabase, 1));
  }
  if (DataFileFailed()) TellDataFileFailure("The workplace name could not be read");
  ui::db_finish_query(RecordDatabase);
  if (name.empty()) return;
  ui::ui_set_gadget_text(shared::CompanyNameField, name);
  ui::ui_set_gadget_color(shared::CompanyNameField, ui::kColourText, shared::CompanyNameColour);
}

bool Refuse(const Inspection& found) {
  if (found.state == FileState::UndoStopped) return Refused(found.detail);
  for (const Refusal& r : kRefusals) {
    if (r.state != found.state) continue;
    Tell("The file \"" + std::string(DataFileName) + "\" in " + FolderText() + " " + r.what +
         found.detail + ". The file has not been changed. " + r.advice +
         " Program will now close.");
  }
  return false;
}

// Why an outdated data file cannot be used; `named` names it where that is needed.
std::string NotUsedText(const std::string& named, bool versionUnreadable) {
  return versionUnreadable ? "The version of your data file" + named +
                                 " cannot be read (it is not a number), so Tarnwick cannot use "
                                 "the file"
                           : "Your data file" + named +
                                 " was made by an older version of Tarnwick and cannot be used "
                                 "any more";
}

// Why a data file was set aside, and where its records now are.
std::string KeptAsideText(const std::string& keptAside, bool versionUnreadable) {
  return NotUsedText("", versionUnreadable) + ". Its records have been kept in \"" + keptAside +
         "\" in " + FolderText();
}

bool OpenCurrentFile(const std::string& keptAside, bool versionUnreadable) {
  RecordDatabase = ui::db_open(DataFileName);
  if (!RecordDatabase) return Refuse({FileState::Damaged, ""});
  RememberDataFilePlace();
  if (!keptAside.empty())
    Tell(KeptAsideText(keptAside, versionUnreadable) +
         ", and a new, empty data file has been made.");
  ShowWorkplaceName();
  AddIncidentIndexes();
  return true;
}

const char* const kFolderAdvice =
    "Check that files can be made in that folder, and start Tarnwick again.";

// Why an outdated data file was not replaced, which leaves it where it was with every record.
void TellOutdatedKept(const Inspection& found, const DiskReason& reason) {
  const std::string named = " \"" + std::string(DataFileName) + "\" in " + FolderText();
  Tell(NotUsedText(named, found.versionUnreadable) + ", and Tarnwick cannot make a new one " +
       reason.why + ". The file has not been changed: its records stay in it. " + reason.advice +
       " Program will now close.");
}

enum class Replacing { Done, LookAgain, Failed };

// Replaces an outdated data file by a new one. The new file is made whole first, and only then is
// the outdated one set aside and the new one put in its place, so that a disk that fails
// meanwhile leaves every record where it was. *keptAside: where the records then are. LookAgain
// when the data file changed meanwhile (another copy at work); Failed when the person has been
// told why the program cannot go on.
Replacing ReplaceOutdated(const Inspection& found, std::string* keptAside) {
  const std::string building = OwnFileName();
  Making making = BuildDataFile(building);
  if (!making.made) {
    DiskReason reason = DiskReasonNotMade(making);
    if (reason.why.empty()) reason = {"there (" + making.error + ")", kFolderAdvice};
    TellOutdatedKept(found, reason);
    return Replacing::Failed;
  }
  std::error_code error;
  std::string name = SetAside(&error);
  if (error || name.empty()) {
    RemoveBuilding(building);
    if (!error) return Replacing::LookAgain;
    Tell("The data file \"" + std::string(DataFileName) + "\" in " + FolderText() +
         " is outdated and could not be moved aside (" + error.message() +
         "). It has not been changed. Program will now close.");
    return Replacing::Failed;
  }
  error = PutInPlace(building);
  if (error && error != std::errc::file_exists) {
    // The records go back where they were; where they cannot, the person is told where they are.
    if (!PutBack(name))
      TellOutdatedKept(found, {"there (" + error.message() + ")", kFolderAdvice});
    else
      Tell(KeptAsideText(name, found.versionUnreadable) +
           ", but no new data file could be put in its place (" + error.message() +
           "). Program will now close.");
    return Replacing::Failed;
  }
  *keptAside = name;
  return Replacing::Done;
}

}  // namespace

bool OpenRecordDatabase() {
  ui::db_set_wait_notice("Tarnwick is waiting for its data file \"" + std::string(DataFileName) +
                         "\" in " + FolderText() +
                         ", which another program is using. It waits up to 20 seconds.");
  RemoveLeftovers();
  std::string keptAside;  // where the records of an outdated file now are
  bool versionUnreadable = false;
  std::string leftWithoutFile;  // a journal or log under the name of no data file
  int64_t start = ui::ui_elapsed_ms();
  for (int attempt = 0;; ++attempt) {
    if (attempt > 0) {
      // Another copy is making the data file or setting it aside at this moment: it is given the
      // time the program would wait for a locked file.
      if (ui::ui_elapsed_ms() - start > kAnotherCopyWaitMs) break;
      ui::ui_pause(20);
    }
    MoveLegacyFile();
    leftWithoutFile.clear();
    if (!IsFile(DataFileName)) {
      std::string notAFile = NotAFileText();
      if (!notAFile.empty()) return Refused(notAFile);
      leftWithoutFile = LeftWithoutFile();
      if (!leftWithoutFile.empty()) continue;
      if (!CreateDataFile()) return false;
    }
    Inspection found = InspectFile(DataFileName);
    if (found.state == FileState::Current) return OpenCurrentFile(keptAside, versionUnreadable);
    if (found.state == FileState::Missing) continue;
    if (found.state == FileState::Empty) {
      std::error_code error = FreeEmptyName();
      if (!error) continue;
      Tell("The data file \"" + std::string(DataFileName) + "\" in " + FolderText() +
           " is empty (0 bytes) and could not be replaced (" + error.message() +
           "). It has not been changed. Program will now close.");
      return false;
    }
    if (found.state != FileState::Outdated) return Refuse(found);
    Replacing replacing = ReplaceOutdated(found, &keptAside);
    if (replacing == Replacing::Failed) return false;
    if (replacing == Replacing::Done) versionUnreadable = found.versionUnreadable;
  }
  if (!leftWithoutFile.empty()) return Refused(LeftWithoutFileText(leftWithoutFile));
  Tell("A usable data file could not be made in " + FolderText() + ". Program will now close.");
  return false;
}

namespace {

// The index's columns as its statement lists them, "" while the table lacks one of them.
std::string IndexedColumns(const std::vector<ColumnInfo>& columns, const IncidentIndex& index) {
  std::string list;
  for (const char* column : index.columns) {
    if (!HasColumn(columns, column)) return "";
    list += (list.empty() ? "" : ", ") + std::string(column);
  }
  return list;
}

std::string IndexNotice() {
  return "Tarnwick is preparing its data file \"" + std::string(DataFileName) + "\" in " +
         FolderText() +
         " to find incidents quickly. This is done once; on a file with many incidents it takes a "
         "little while.";
}

bool IndexExists(const char* name) {
  return !ui::db_select(RecordDatabase,
                        "select 1 from sqlite_master where type = 'index' and name = ?", {name})
              .empty();
}

// The statements that give the incident table the indexes it lacks, "" when it has them all.
// Earlier versions indexed the dates by an expression, which SQLite before 3.20 cannot read at
// all; such an index gives way to one on the plain column.
std::string IncidentIndexScript() {
  std::vector<ColumnInfo> columns;
  TableColumns(RecordDatabase, "Incidents", &columns);
  std::string script;
  for (const IncidentIndex& index : kIncidentIndexes) {
    std::string indexed = IndexedColumns(columns, index);
    if (indexed.empty()) continue;
    bool onExpression =
        !ui::db_select(RecordDatabase, "select 1 from pragma_index_xinfo(?) where cid = -2",
                       {index.name})
             .empty();
    if (!onExpression && IndexExists(index.name)) continue;
    if (onExpression) script += std::string("DROP INDEX ") + index.name + ";";
    script += std::string("CREATE INDEX IF NOT EXISTS ") + index.name + " ON Incidents (" +
              indexed + ");";
  }
  return script;
}

}  // namespace

void AddIncidentIndexes() {
  std::string script = IncidentIndexScript();
  if (script.empty()) return;
  // Over a million incidents this takes many seconds, which the window spends drawn and
  // answering, with the notice up throughout. One transaction: a program stopped half-way leaves
  // the file as it was, and the next start does the work again.
  ui::db_execute_apart(RecordDatabase, "BEGIN IMMEDIATE;" + script + "COMMIT;", IndexNotice());
}

void IndexNewIncidentColumns() {
  std::string script = IncidentIndexScript();
  if (!script.empty()) ui::db_execute_telling(RecordDatabase, script, IndexNotice());
}

void CloseRecordDatabase() {
  if (RecordDatabase) ui::db_close(RecordDatabase);
  RecordDatabase = 0;
}

}  // namespace records
