// The data file's life at start-up: creation, the legacy name, the version test, and the files
// that must never be discarded.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "records/datafile.h"
#include "shared/globals.h"
#include "support/faulty_disk.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

namespace fs = std::filesystem;

const char* const kDataFile = "Tarnwick data.dat";

// Runs statements on a database file of the test's own making.
void MakeDatabase(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

using forms::Rows;

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

const std::string kCurrentSchema =
    "CREATE TABLE StaticInfo ( UID integer primary key, Companyname TEXT , HoursPerYear TEXT , "
    "PayrollExpenses TEXT , profitmargin TEXT, salesrevenue text,dbversion text );"
    "CREATE TABLE Incidents ( UID integer primary key, field1 text, field2 text);"
    "create table BAAnalyses ( uid integer primary key,field1 text, field2 text);"
    "create table cganalyses ( uid integer primary key,field1 text, field2 text);"
    "create table PIanalyses ( uid integer primary key,field1 text, field2 text);";

// A data file with the current tables, the given version text (SQL literal) and workplace name,
// and one stored incident so that its records can be recognised.
void MakeDataFile(const std::string& path, const std::string& versionLiteral,
                  const std::string& name) {
  MakeDatabase(path, kCurrentSchema + "INSERT INTO StaticInfo (Companyname, dbversion) VALUES ('" +
                         name + "', " + versionLiteral +
                         "); INSERT INTO Incidents (field1) VALUES ('kept record');");
}

class DataFileTest : public testing::Test {
 protected:
  void SetUp() override {
    driver::EnterTempFolder();
    ui::ui_clear_shown_messages();
    // Every box is answered OK, so an unexpected one fails a check instead of waiting for a person.
    ui::ui_script_message_answers(std::vector<int>(20, ui::kAnswerOk));
  }
  void TearDown() override {
    ui::ui_script_message_answers({});
    driver::EndProgram();
    driver::LeaveTempFolder();
  }
  std::vector<ui::ShownMessage> Messages() { return ui::ui_shown_messages(); }
  // The text of the one message shown, "" where there was none or more than one.
  std::string OnlyMessage() { return Messages().size() == 1 ? Messages()[0].text : ""; }
};

TEST_F(DataFileTest, FreshStartCreatesTheFiveTablesAndOneVersionRow) {
  ASSERT_TRUE(driver::StartProgram());
  EXPECT_TRUE(Messages().empty());
  driver::EndProgram();
  EXPECT_EQ(Rows(kDataFile, "select name from sqlite_master where type='table' order by name"),
            (std::vector<std::string>{"BAAnalyses", "Incidents", "PIanalyses", "StaticInfo",
                                      "cganalyses"}));
  EXPECT_EQ(Rows(kDataFile, "select Companyname, dbversion, HoursPerYear from StaticInfo"),
            std::vector<std::string>{"|10|<null>"});
  EXPECT_EQ(Rows(kDataFile, "select count(*) from Incidents"), std::vector<std::string>{"0"});
}

// Every key column of every index of the file as "index:column", in order; a key that is an
// expression, which only newer SQLite versions can read, shows as "index:<expression>".
std::vector<std::string> IndexKeys(const std::string& path) {
  return Rows(path,
              "select i.name || ':' || coalesce(x.name, '<expression>') from sqlite_master i, "
              "pragma_index_xinfo(i.name) x where i.type = 'index' and x.key = 1 "
              "order by i.name, x.seqno");
}

// A file whose incidents have dates and departments, made before the program indexed them or
// with a dates index on an expression, gains indexes on the plain columns at start-up (none for
// the occupations it lacks) and keeps every record as it was; a later start changes nothing.
TEST_F(DataFileTest, AFileWithIncidentDatesGainsTheirIndexOnThePlainColumn) {
  for (bool expressionIndex : {false, true}) {
    SCOPED_TRACE(expressionIndex ? "dates indexed by an expression" : "no index");
    fs::remove(kDataFile);
    MakeDataFile(kDataFile, "'10'", "Works");
    MakeDatabase(kDataFile,
                 "ALTER TABLE Incidents ADD COLUMN datefield text; ALTER TABLE Incidents ADD "
                 "COLUMN departmentfield text; UPDATE Incidents SET datefield = '2010-03-05', "
                 "departmentfield = 'Plant';");
    if (expressionIndex)
      MakeDatabase(kDataFile, "CREATE INDEX IncidentDates ON Incidents (date(datefield));");
    for (int start = 0; start < 2; ++start) {
      ASSERT_TRUE(driver::StartProgram());
      EXPECT_TRUE(Messages().empty());
      driver::EndProgram();
      EXPECT_EQ(IndexKeys(kDataFile),
                (std::vector<std::string>{"IncidentDates:datefield",
                                          "IncidentDepartments:departmentfield"}));
    }
    EXPECT_EQ(Rows(kDataFile, "select UID, field1, datefield, departmentfield from Incidents"),
              std::vector<std::string>{"1|kept record|2010-03-05|Plant"});
    EXPECT_EQ(Rows(kDataFile, "pragma integrity_check"), std::vector<std::string>{"ok"});
  }
}

// A file of 0 bytes holds nothing: it is replaced by a new data file without a word, and nothing
// is set aside.
TEST_F(DataFileTest, AFileOfNoBytesIsReplacedByANewDataFile) {
  std::ofstream(kDataFile).close();
  ASSERT_TRUE(driver::StartProgram());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(driver::Text(shared::CompanyNameField),
            "Click here to enter your workplace information");
  driver::EndProgram();
  EXPECT_EQ(Rows(kDataFile, "select Companyname, dbversion from StaticInfo"),
            std::vector<std::string>{"|10"});
  EXPECT_EQ(Rows(kDataFile, "select count(*) from sqlite_master where type = 'table'"),
            std::vector<std::string>{"5"});
  std::vector<std::string> folder;
  for (const auto& entry : fs::directory_iterator(fs::current_path()))
    folder.push_back(entry.path().filename().string());
  EXPECT_EQ(folder, std::vector<std::string>{kDataFile});
}

// A number that names no running process: a child that has ended and been waited for.
pid_t EndedProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A start that was killed while it made the data file leaves its half-made file (and the journal
// of its tables) behind under its process number; a later start removes those whose process no
// longer runs, and leaves the files of a copy still running and every other file alone.
TEST_F(DataFileTest, HalfMadeFilesOfKilledStartsAreRemoved) {
  for (bool dataFileExists : {false, true}) {
    SCOPED_TRACE(dataFileExists ? "with a data file" : "without a data file");
    fs::remove(kDataFile);
    if (dataFileExists) MakeDataFile(kDataFile, "'10'", "Works");
    const std::string prefix = std::string(kDataFile) + ".";
    const std::string ended = prefix + std::to_string(EndedProcess()) + ".new";
    const std::string endedToo = prefix + std::to_string(EndedProcess()) + ".new";
    const std::string endedJournal = ended + "-journal";
    const std::string running = prefix + std::to_string(getppid()) + ".new";
    const std::vector<std::string> others = {prefix + "12ab.new", prefix + "new",
                                             prefix + std::to_string(EndedProcess()) + ".old",
                                             "Tarnwick data (old 1).dat"};
    for (const std::string& name : {ended, endedToo, endedJournal, running})
      std::ofstream(name) << "half";
    for (const std::string& name : others) std::ofstream(name) << "other";
    ASSERT_TRUE(driver::StartProgram());
    driver::EndProgram();
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_FALSE(fs::exists(endedToo));
    EXPECT_FALSE(fs::exists(endedJournal));
    EXPECT_TRUE(fs::exists(running));
    for (const std::string& name : others) EXPECT_EQ(FileBytes(name), "other") << name;
    EXPECT_TRUE(Messages().empty());
    for (const auto& entry : fs::directory_iterator(fs::current_path()))
      if (entry.path().filename() != kDataFile) fs::remove(entry.path());
  }
}

TEST_F(DataFileTest, LegacyFileIsMovedWhenItIsTheOnlyOne) {
  MakeDataFile("BrevonData.dat", "'10'", "Legacy Works");
  ASSERT_TRUE(driver::StartProgram());
  EXPECT_EQ(driver::Text(shared::CompanyNameField), "Legacy Works");
  EXPECT_FALSE(fs::exists("BrevonData.dat"));
  driver::EndProgram();
  EXPECT_EQ(Rows(kDataFile, "select field1 from Incidents"),
            std::vector<std::string>{"kept record"});
}

TEST_F(DataFileTest, LegacyFileIsLeftAloneWhenBothExist) {
  MakeDataFile("BrevonData.dat", "'10'", "Legacy Works");
  MakeDataFile(kDataFile, "'10'", "Current Works");
  std::string legacyBytes = FileBytes("BrevonData.dat");
  ASSERT_TRUE(driver::StartProgram());
  EXPECT_EQ(driver::Text(shared::CompanyNameField), "Current Works");
  driver::EndProgram();
  EXPECT_EQ(FileBytes("BrevonData.dat"), legacyBytes);
}

TEST_F(DataFileTest, AcceptedVersionsKeepTheFileAsItIs) {
  for (const char* version : {"'10'", "'11'", "'10abc'", "' 12'"}) {
    SCOPED_TRACE(version);
    fs::remove(kDataFile);
    MakeDataFile(kDataFile, version, "Works");
    ASSERT_TRUE(driver::StartProgram());
    driver::EndProgram();
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(fs::exists("Tarnwick data (old 1).dat"));
    EXPECT_EQ(Rows(kDataFile, "select field1 from Incidents"),
              std::vector<std::string>{"kept record"});
  }
}

// A version below the current one, an empty one and none at all are older versions; a version
// that is no number ("ten") cannot be read, and is said so. Either way the records are kept.
TEST_F(DataFileTest, OutdatedFilesAreRenamedAsideNeverOverwritingAnEarlierOne) {
  const std::string older = "Your data file was made by an older version of Tarnwick";
  const std::string unreadable = "The version of your data file cannot be read";
  const struct {
    const char* version;
    const std::string& says;
  } versions[] = {{"'9'", older}, {"'ten'", unreadable}, {"''", older}, {"NULL", older}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(versions[i].version);
    ui::ui_clear_shown_messages();
    MakeDataFile(kDataFile, versions[i].version, "Old Works " + std::to_string(i));
    ASSERT_TRUE(driver::StartProgram());
    // The fresh file is empty and current; the old records lie beside it under a new name.
    EXPECT_EQ(driver::Text(shared::CompanyNameField),
              "Click here to enter your workplace information");
    driver::EndProgram();
    std::string aside = "Tarnwick data (old " + std::to_string(i + 1) + ").dat";
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text.rfind(versions[i].says, 0), 0u) << Messages()[0].text;
    EXPECT_NE(Messages()[0].text.find(aside), std::string::npos) << Messages()[0].text;
    EXPECT_NE(Messages()[0].text.find(fs::current_path().string()), std::string::npos);
    EXPECT_EQ(Rows(aside, "select Companyname from StaticInfo"),
              std::vector<std::string>{"Old Works " + std::to_string(i)});
    EXPECT_EQ(Rows(kDataFile, "select Companyname, dbversion from StaticInfo"),
              std::vector<std::string>{"|10"});
    fs::remove(kDataFile);
  }
}

TEST_F(DataFileTest, StaticInfoWithoutVersionColumnOrRowIsOutdated) {
  MakeDatabase(kDataFile,
               "CREATE TABLE StaticInfo (UID integer primary key, Companyname TEXT);"
               "INSERT INTO StaticInfo (Companyname) VALUES ('No Version Ltd');");
  ASSERT_TRUE(driver::StartProgram());
  driver::EndProgram();
  EXPECT_EQ(Rows("Tarnwick data (old 1).dat", "select Companyname from StaticInfo"),
            std::vector<std::string>{"No Version Ltd"});
  fs::remove(kDataFile);
  fs::remove("Tarnwick data (old 1).dat");
  MakeDatabase(kDataFile, kCurrentSchema);  // tables but no row
  ASSERT_TRUE(driver::StartProgram());
  driver::EndProgram();
  EXPECT_TRUE(fs::exists("Tarnwick data (old 1).dat"));
  EXPECT_EQ(Rows(kDataFile, "select dbversion from StaticInfo"), std::vector<std::string>{"10"});
}

// Every file that is no sound data file of this program is refused with a message that says what
// it is, and stays byte for byte as it was, with nothing set aside or added beside it.
TEST_F(DataFileTest, DamagedAndForeignFilesEachGetTheirOwnMessageAndStayUntouched) {
  std::mt19937 random(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const std::string many =
      "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 200) "
      "INSERT INTO Incidents (field1) SELECT hex(randomblob(300)) FROM n;";
  const std::string version = "INSERT INTO StaticInfo (Companyname, dbversion) VALUES ('', '10');";
  auto replace = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string says;
  };
  const Case cases[] = {
      {"cut short",
       [&] {
         MakeDataFile(kDataFile, "'10'", "Cut Works");
         MakeDatabase(kDataFile, many);
         fs::resize_file(kDataFile, fs::file_size(kDataFile) / 2);
       },
       "is damaged"},
      {"random bytes", [&] { std::ofstream(kDataFile, std::ios::binary) << noise; },
       "is not a Tarnwick data file: it is not a database at all"},
      {"another program's database",
       [] {
         MakeDatabase(kDataFile,
                      "CREATE TABLE notes (id integer primary key, body text);"
                      "INSERT INTO notes (body) VALUES ('someone else''s');");
       },
       "is not a Tarnwick data file: it is a database of another program"},
      {"no field1",
       [&] {
         MakeDatabase(kDataFile, replace(kCurrentSchema,
                                         "cganalyses ( uid integer primary "
                                         "key,field1 text,",
                                         "cganalyses ( uid integer primary key,") +
                                     version);
       },
       "its table \"cganalyses\" has no column \"field1\""},
      {"record number as text",
       [&] {
         MakeDatabase(kDataFile,
                      replace(kCurrentSchema, "BAAnalyses ( uid integer", "BAAnalyses ( uid text") +
                          version + "INSERT INTO BAAnalyses (uid, field1) VALUES ('a1', 'x');");
       },
       "its table \"BAAnalyses\" does not number its records with whole numbers"},
      {"records kept without row numbers",
       [&] {
         MakeDatabase(
             kDataFile,
             replace(kCurrentSchema, "field2 text);", "field2 text) WITHOUT ROWID;") + version);
       },
       "its table \"Incidents\" does not number its records by itself (it is kept without row "
       "numbers)"},
      {"record number kept apart from the row number",
       [&] {
         MakeDatabase(kDataFile, replace(kCurrentSchema, "PIanalyses ( uid integer primary key",
                                         "PIanalyses ( uid integer primary key desc") +
                                     version);
       },
       "its table \"PIanalyses\" does not number its records by itself (its key is kept apart "
       "from its row numbers)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::ui_clear_shown_messages();
    c.make();
    const std::string bytes = FileBytes(kDataFile);
    EXPECT_FALSE(driver::StartProgram());
    driver::EndProgram();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].text.find(c.says), std::string::npos) << Messages()[0].text;
    EXPECT_NE(Messages()[0].text.find("has not been changed"), std::string::npos);
    EXPECT_TRUE(FileBytes(kDataFile) == bytes);
    std::vector<std::string> folder;
    for (const auto& entry : fs::directory_iterator(fs::current_path()))
      folder.push_back(entry.path().filename().string());
    EXPECT_EQ(folder, std::vector<std::string>{kDataFile});
    fs::remove(kDataFile);
  }
}

std::vector<std::string> FilesInFolder() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(fs::current_path()))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> BytesOf(const std::vector<std::string>& files) {
  std::vector<std::string> bytes;
  for (const std::string& name : files) bytes.push_back(FileBytes(name));
  return bytes;
}

// A data file with the given page size whose incidents fill several pages, made before the
// program indexed their dates, so that a start that accepted it would at once write into it.
void MakeDataFileOfPageSize(int pageSize, const std::string& path = kDataFile,
                            const std::string& version = "10") {
  MakeDatabase(path,
               "PRAGMA page_size = " + std::to_string(pageSize) + ";" + kCurrentSchema +
                   "INSERT INTO StaticInfo (Companyname, dbversion) VALUES ('Works', '" + version +
                   "');"
                   "ALTER TABLE Incidents ADD COLUMN datefield text;"
                   "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 600) "
                   "INSERT INTO Incidents (field1, datefield) SELECT 'incident ' || x || ' ' || "
                   "hex(randomblob(100)), '2010-03-05' FROM n;");
}

// Older SQLite versions do not keep the page count in the header: the count no longer agrees
// with the change counter beside it, and the file's length alone tells its pages.
void ForgetHeaderPageCount() {
  std::fstream file(kDataFile, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(92);
  file.write("\xff\xff\xff\xff", 4);
}

// A file missing its last bytes (a copy interrupted, a full disk while copying) reads its missing
// tail as zeros, and the first write into it would make that loss permanent; a file grown by
// stray bytes is no whole data file either. Each is refused as damaged before anything is
// written, whatever the page size, and stays byte for byte as it was; whole files are used.
TEST_F(DataFileTest, AFileWhoseLengthIsNotWhatItsHeaderSaysIsRefusedUntouched) {
  struct Case {
    const char* name;
    int cut;  // bytes taken off the end; negative: stray bytes added
    bool countKept = true;
  };
  const Case cases[] = {
      {"whole", 0},
      {"1 byte cut", 1},
      {"7 bytes cut", 7},
      {"50 bytes cut", 50},
      {"100 bytes cut", 100},
      {"511 bytes cut", 511},
      {"4,095 bytes cut", 4095},
      {"4,096 bytes cut", 4096},
      {"stray bytes added", -13},
      {"whole, page count not kept", 0, false},
      {"50 bytes cut, page count not kept", 50, false},
  };
  for (int pageSize = 1024; pageSize <= 65536; pageSize *= 2) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", pages of " + std::to_string(pageSize) + " bytes");
      ui::ui_clear_shown_messages();
      ui::ui_script_message_answers(std::vector<int>(20, ui::kAnswerOk));
      MakeDataFileOfPageSize(pageSize);
      if (!c.countKept) ForgetHeaderPageCount();
      if (c.cut > 0) fs::resize_file(kDataFile, fs::file_size(kDataFile) - c.cut);
      if (c.cut < 0) std::ofstream(kDataFile, std::ios::binary | std::ios::app) << "stray bytes";
      const std::string bytes = FileBytes(kDataFile);
      bool started = driver::StartProgram();
      driver::EndProgram();
      if (c.cut == 0) {
        EXPECT_TRUE(started);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Rows(kDataFile, "select count(*) from Incidents"),
                  std::vector<std::string>{"600"});
      } else {
        EXPECT_FALSE(started);
        std::string told = OnlyMessage();
        EXPECT_NE(told.find("is damaged"), std::string::npos) << told;
        EXPECT_NE(told.find("has not been changed"), std::string::npos);
        EXPECT_TRUE(FileBytes(kDataFile) == bytes);
        EXPECT_EQ(FilesInFolder(), std::vector<std::string>{kDataFile});
      }
      fs::remove(kDataFile);
    }
  }
}

// The text of the notice window on screen, "" when none shows.
std::string ShownNotice() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (label && label->isVisible()) return label->text().toStdString();
  }
  return "";
}

// Another program holds the file's lock at start-up: the person is told at once that the program
// waits for it. Freed within the wait, the file is used; held past the wait, it is refused as in
// use and left as it was. Either way the notice goes when the wait ends.
TEST_F(DataFileTest, ALockedFileIsWaitedForWithANoticeAndNeverTouched) {
  MakeDataFile(kDataFile, "'10'", "Busy Works");
  for (bool freed : {true, false}) {
    SCOPED_TRACE(freed ? "freed after 3 seconds" : "held");
    ui::ui_clear_shown_messages();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(kDataFile, &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::string told;
    // The notice's delay is counted in the program's pauses, which a busy machine does not
    // stretch; the lock is freed by the program's clock, which the wait goes by.
    int64_t start = ui::ui_elapsed_ms(), pausedAtStart = ui::ui_paused_ms();
    int64_t toldAfter = -1;
    ui::ui_set_pause_observer([&](int64_t now) {
      if (told.empty() && !(told = ShownNotice()).empty())
        toldAfter = ui::ui_paused_ms() - pausedAtStart;
      if (freed && now - start >= 3000) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(driver::StartProgram(), freed);
    ui::ui_set_pause_observer({});
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_NE(told.find("waiting for its data file"), std::string::npos) << told;
    EXPECT_NE(told.find(fs::current_path().string()), std::string::npos) << told;
    EXPECT_GE(toldAfter, 0);
    EXPECT_LT(toldAfter, 1000);
    EXPECT_EQ(ShownNotice(), "");
    if (freed) {
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(driver::Text(shared::CompanyNameField), "Busy Works");
    } else {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_NE(Messages()[0].text.find("in use by another program"), std::string::npos);
    }
    driver::EndProgram();
    EXPECT_FALSE(fs::exists("Tarnwick data (old 1).dat"));
    EXPECT_EQ(Rows(kDataFile, "select Companyname from StaticInfo"),
              std::vector<std::string>{"Busy Works"});
  }
}

// A folder in which no file can be made (here the kernel's "/sys", which not even the
// administrator can write to) is met as a medium that cannot be written.
TEST_F(DataFileTest, FileThatCannotBeCreatedEndsTheProgram) {
  const fs::path own = fs::current_path();
  fs::current_path("/sys");
  bool started = driver::StartProgram();
  driver::EndProgram();
  fs::current_path(own);
  EXPECT_FALSE(started);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "");
  EXPECT_EQ(Messages()[0].text,
            "Please avoid running the program from a CD or DVD. Program will now close.");
}

// Something named like the data file that is no file (a folder, a named pipe, a link to nothing
// or to a folder) is named for what it is, not taken for a medium that cannot be written, and
// left as it was.
TEST_F(DataFileTest, WhatIsNamedLikeTheDataFileButIsNoFileIsSaidAndLeftAlone) {
  const std::string name = "\"" + std::string(kDataFile) + "\" in " + fs::current_path().string();
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string says;
  };
  const Case cases[] = {
      {"folder", [] { fs::create_directory(kDataFile); },
       name + " is a folder, not a file, so Tarnwick cannot keep its data there. It has not been "
              "changed."},
      {"named pipe", [] { ASSERT_EQ(mkfifo(kDataFile, 0644), 0); },
       name + " is a named pipe, not a file, so Tarnwick cannot keep its data there."},
      {"link to nothing", [] { fs::create_symlink("Elsewhere/Tarnwick data.dat", kDataFile); },
       name + " is a link to \"Elsewhere/Tarnwick data.dat\", which does not exist, so Tarnwick "
              "cannot open its data file."},
      {"link to a folder",
       [] {
         fs::create_directory("Records");
         fs::create_directory_symlink("Records", kDataFile);
       },
       name + " is a link to \"Records\", which is a folder, not a data file, so Tarnwick cannot "
              "keep its data there."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::ui_clear_shown_messages();
    c.make();
    const fs::file_type type = fs::symlink_status(kDataFile).type();
    const std::vector<std::string> folder = FilesInFolder();
    EXPECT_FALSE(driver::StartProgram());
    driver::EndProgram();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text.rfind(c.says, 0), 0u) << Messages()[0].text;
    EXPECT_EQ(fs::symlink_status(kDataFile).type(), type);
    EXPECT_EQ(FilesInFolder(), folder);
    EXPECT_FALSE(fs::exists("Elsewhere"));
    if (fs::exists("Records")) {
      EXPECT_TRUE(fs::is_empty("Records"));
    }
    fs::remove(kDataFile);
    fs::remove_all("Records");
  }
}

// A data file of 600 incidents, in pages of 4,096 bytes, left by a program stopped in the middle
// of a save: the change half written into the file (here the file is longer than its header
// says) and the journal that undoes it beside it. Returns the file's length before the change.
std::uintmax_t MakeFileWithUnfinishedChange() {
  fs::create_directory("saving");
  const std::string saving = "saving/" + std::string(kDataFile);
  MakeDataFileOfPageSize(4096, saving);
  const auto sizeBefore = fs::file_size(saving);
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(saving.c_str(), &db), SQLITE_OK);
  // A small page cache makes SQLite write part of the change into the file before the end.
  EXPECT_EQ(sqlite3_exec(db,
                         "PRAGMA cache_size = 5; BEGIN; INSERT INTO Incidents (field1) SELECT "
                         "'unfinished ' || hex(randomblob(300)) FROM Incidents;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  fs::copy_file(saving, kDataFile);
  fs::copy_file(saving + "-journal", std::string(kDataFile) + "-journal");
  sqlite3_close(db);
  fs::remove_all("saving");
  EXPECT_GT(fs::file_size(kDataFile), sizeBefore);
  return sizeBefore;
}

// SQLite undoes such a change at start-up, as the file is whole once it has; a file cut short as
// well, which undoing the change cannot make whole, is refused as damaged, and neither file is
// touched.
TEST_F(DataFileTest, AnUnfinishedChangeIsUndoneOnlyWhereThatLeavesTheFileWhole) {
  const std::string journal = std::string(kDataFile) + "-journal";
  for (bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut short as well" : "whole once undone");
    ui::ui_clear_shown_messages();
    const auto sizeBefore = MakeFileWithUnfinishedChange();
    if (cut) fs::resize_file(kDataFile, sizeBefore / 2);
    const std::string bytes = FileBytes(kDataFile), journalBytes = FileBytes(journal);

    bool started = driver::StartProgram();
    driver::EndProgram();
    if (cut) {
      EXPECT_FALSE(started);
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_NE(Messages()[0].text.find("is damaged"), std::string::npos) << Messages()[0].text;
      EXPECT_TRUE(FileBytes(kDataFile) == bytes);
      EXPECT_TRUE(FileBytes(journal) == journalBytes);
    } else {
      EXPECT_TRUE(started);
      EXPECT_TRUE(Messages().empty());
      EXPECT_FALSE(fs::exists(journal));
      EXPECT_EQ(Rows(kDataFile, "select count(*) from Incidents"), std::vector<std::string>{"600"});
      EXPECT_EQ(Rows(kDataFile, "pragma integrity_check"), std::vector<std::string>{"ok"});
    }
    fs::remove(kDataFile);
    fs::remove(journal);
  }
}

// How a disk fails the program's writes at start-up, and what the person is told of it.
struct WriteFaultCase {
  const char* name;
  faulty::FaultyDisk::WriteFault fault;
  const char* says;
};
const WriteFaultCase kWriteFaults[] = {
    {"write error", faulty::FaultyDisk::WriteFault::Error, "could not be written to the disk"},
    {"disk full", faulty::FaultyDisk::WriteFault::Full, "the disk is full"},
    {"sync error", faulty::FaultyDisk::WriteFault::SyncError, "could not be written to the disk"},
    {"sync full", faulty::FaultyDisk::WriteFault::SyncFull, "could not be written to the disk"},
};

// Starts the program on a disk that fails its writes as `fault` says; false when start-up
// refused to go on.
bool StartOnFailingDisk(faulty::FaultyDisk::WriteFault fault) {
  faulty::FaultyDisk disk;
  disk.FailWrites(fault);
  bool started = driver::StartProgram();
  driver::EndProgram();
  return started;
}

// A change that a program never finished cannot be undone while the disk fails the writes that
// undo it: the person is told what failed, and that the change will be undone at the next start,
// for which the journal stays; the file is never said to be unchanged when it was changed. The
// next start on a working disk undoes the change and keeps every record.
TEST_F(DataFileTest, AnUnfinishedChangeMetOnADiskThatFailsItsWritesIsToldAsSuch) {
  const std::string journal = std::string(kDataFile) + "-journal";
  for (const WriteFaultCase& c : kWriteFaults) {
    SCOPED_TRACE(c.name);
    ui::ui_clear_shown_messages();
    MakeFileWithUnfinishedChange();
    const std::string bytes = FileBytes(kDataFile);
    EXPECT_FALSE(StartOnFailingDisk(c.fault));
    ASSERT_EQ(Messages().size(), 1u);
    const std::string told = Messages()[0].text;
    EXPECT_NE(told.find(c.says), std::string::npos) << told;
    EXPECT_EQ(told.find("could not be read"), std::string::npos) << told;
    EXPECT_NE(told.find("a change that a program did not finish"), std::string::npos) << told;
    EXPECT_NE(told.find("will be undone the next time Tarnwick starts"), std::string::npos) << told;
    if (FileBytes(kDataFile) != bytes) {
      EXPECT_EQ(told.find("has not been changed"), std::string::npos) << told;
    }
    EXPECT_TRUE(fs::exists(journal));

    ui::ui_clear_shown_messages();
    EXPECT_TRUE(driver::StartProgram());
    driver::EndProgram();
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(Rows(kDataFile, "select count(*) from Incidents"), std::vector<std::string>{"600"});
    EXPECT_EQ(Rows(kDataFile, "pragma integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{kDataFile});
    fs::remove(kDataFile);
  }
}

// An outdated data file met while the disk fails every write: no new data file can be made, and
// the outdated one stays where it is, untouched, with every record, and is said so; nothing is
// set aside under a name the person is not told of. The next start on a working disk sets it
// aside, says where, and makes the new data file.
TEST_F(DataFileTest, AnOutdatedFileStaysWhereItIsWhileNoNewFileCanBeMade) {
  const std::string aside = "Tarnwick data (old 1).dat";
  for (const WriteFaultCase& c : kWriteFaults) {
    SCOPED_TRACE(c.name);
    ui::ui_clear_shown_messages();
    MakeDataFile(kDataFile, "'9'", "Old Works");
    MakeDatabase(kDataFile,
                 "WITH RECURSIVE n(x) AS (SELECT 2 UNION ALL SELECT x + 1 FROM n WHERE x < 300) "
                 "INSERT INTO Incidents (field1) SELECT 'kept record ' || x FROM n;");
    const std::string bytes = FileBytes(kDataFile);
    EXPECT_FALSE(StartOnFailingDisk(c.fault));
    ASSERT_EQ(Messages().size(), 1u);
    const std::string told = Messages()[0].text;
    EXPECT_NE(told.find(c.says), std::string::npos) << told;
    EXPECT_NE(told.find("older version of Tarnwick"), std::string::npos) << told;
    EXPECT_NE(told.find("\"Tarnwick data.dat\" in " + fs::current_path().string()),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("has not been changed"), std::string::npos) << told;
    EXPECT_TRUE(FileBytes(kDataFile) == bytes);
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{kDataFile});

    ui::ui_clear_shown_messages();
    EXPECT_TRUE(driver::StartProgram());
    driver::EndProgram();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].text.find("Its records have been kept in \"" + aside + "\""),
              std::string::npos)
        << Messages()[0].text;
    EXPECT_EQ(Rows(aside, "select count(*), min(field1) from Incidents"),
              std::vector<std::string>{"300|kept record"});
    EXPECT_EQ(Rows(kDataFile, "select dbversion from StaticInfo"), std::vector<std::string>{"10"});
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{aside, kDataFile}));
    fs::remove(kDataFile);
    fs::remove(aside);
  }
}

// The number of pages a database file's header counts.
uint32_t HeaderPageCount(const std::string& path) {
  std::string header = FileBytes(path).substr(0, 100);
  uint32_t count = 0;
  for (int i = 28; i < 32; ++i) count = count << 8 | static_cast<unsigned char>(header[i]);
  return count;
}

// A data file of 600 incidents in pages of 4,096 bytes, in write-ahead mode, with the log that a
// program still writing it (or stopped) leaves beside it after running `change`; none when there
// is no change (the program copied its log into the file and removed it as it closed the file).
void MakeWriteAheadFile(const std::string& change, const std::string& version = "10") {
  fs::create_directory("writing");
  const std::string writing = "writing/" + std::string(kDataFile);
  MakeDataFileOfPageSize(4096, writing, version);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(writing.c_str(), &db), SQLITE_OK);
  const std::string sql = "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;" + change;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  if (change.empty()) {
    sqlite3_close(db);
    db = nullptr;
  }
  fs::copy_file(writing, kDataFile);
  if (fs::exists(writing + "-wal"))
    fs::copy_file(writing + "-wal", std::string(kDataFile) + "-wal");
  sqlite3_close(db);
  fs::remove_all("writing");
}

// A data file in write-ahead mode whose log holds its latest pages, left by a program stopped
// while it copied them into the file (the header it copied first already counts pages the file
// does not hold yet), is read through its log as SQLite reads it, and used.
TEST_F(DataFileTest, AFileWhoseWriteAheadLogHoldsItsLatestPagesIsUsed) {
  MakeWriteAheadFile(
      "INSERT INTO Incidents (field1) SELECT 'logged ' || hex(randomblob(100)) FROM Incidents;");
  const std::string log = std::string(kDataFile) + "-wal";
  // The log's last copy of the first page goes into the file, as a copy into the file begins.
  const std::string frames = FileBytes(log);
  const size_t frame = 24 + 4096;
  std::string first;
  for (size_t at = 32; at + frame <= frames.size(); at += frame)
    if (frames.compare(at, 4, std::string("\0\0\0\1", 4)) == 0)
      first = frames.substr(at + 24, 4096);
  ASSERT_EQ(first.size(), 4096u);
  {
    std::fstream file(kDataFile, std::ios::in | std::ios::out | std::ios::binary);
    file.write(first.data(), 4096);
  }
  ASSERT_NE(HeaderPageCount(kDataFile) * 4096, fs::file_size(kDataFile));

  EXPECT_TRUE(driver::StartProgram());
  driver::EndProgram();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Rows(kDataFile, "select count(*) from Incidents"), std::vector<std::string>{"1200"});
  EXPECT_EQ(Rows(kDataFile, "pragma integrity_check"), std::vector<std::string>{"ok"});
}

// A file in write-ahead mode is as long as its log says where the log holds a commit: every page
// up to the size its last commit gives lies in the file or in the log (frames after the last
// commit, and those of an earlier log that a new one was written over, do not count). A file cut
// short by pages that its log does not hold is refused as damaged, with or without a log beside
// it, before SQLite opens it: neither it nor its log is changed, and no log or index of a log is
// made beside it. Every file that SQLite reads whole is used, its log's changes with it.
TEST_F(DataFileTest, AWriteAheadFileIsJudgedByWhatItsLogHolds) {
  const std::string log = std::string(kDataFile) + "-wal";
  const std::string small = "UPDATE Incidents SET field1 = 'changed' WHERE UID = 1;";
  const std::string large =
      "INSERT INTO Incidents (field1) SELECT 'logged ' || hex(randomblob(100)) FROM Incidents;";
  const std::string smaller = "DELETE FROM Incidents WHERE UID > 100; VACUUM;";
  const struct {
    const char* name;
    std::string change;
    int cut;
    const char* incidents;  // nullptr: refused
  } cases[] = {
      {"small log, whole", small, 0, "600"},
      {"a change never committed after the log's commit",
       small + "PRAGMA cache_size = 5; BEGIN;" + large, 0, "600"},
      {"a log written anew over an earlier one", large + "PRAGMA wal_checkpoint(RESTART);" + small,
       0, "1200"},
      {"a log of a smaller database, the file cut where it is not read", smaller, 8192, "100"},
      {"small log, cut by 8,192 bytes", small, 8192, nullptr},
      {"no log, cut by 8,192 bytes", "", 8192, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::ui_clear_shown_messages();
    MakeWriteAheadFile(c.change);
    ASSERT_EQ(fs::exists(log), !c.change.empty());
    fs::resize_file(kDataFile, fs::file_size(kDataFile) - c.cut);
    const std::vector<std::string> folder = FilesInFolder();
    const std::string bytes = FileBytes(kDataFile), logBytes = FileBytes(log);
    bool started = driver::StartProgram();
    driver::EndProgram();
    if (c.incidents) {
      EXPECT_TRUE(started);
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(Rows(kDataFile, "select count(*) from Incidents"),
                std::vector<std::string>{c.incidents});
      if (c.change.find(small) != std::string::npos) {
        EXPECT_EQ(Rows(kDataFile, "select field1 from Incidents where UID = 1"),
                  std::vector<std::string>{"changed"});
      }
      EXPECT_EQ(Rows(kDataFile, "pragma integrity_check"), std::vector<std::string>{"ok"});
    } else {
      EXPECT_FALSE(started);
      std::string told = OnlyMessage();
      EXPECT_NE(told.find("is damaged"), std::string::npos) << told;
      EXPECT_NE(told.find("has not been changed"), std::string::npos) << told;
      EXPECT_TRUE(FileBytes(kDataFile) == bytes);
      EXPECT_TRUE(FileBytes(log) == logBytes);
      EXPECT_EQ(FilesInFolder(), folder);
    }
    for (const std::string& name : FilesInFolder()) fs::remove(name);
  }
}

// An outdated data file in write-ahead mode is set aside whole, with its log: the changes saved
// in the log stay with the file they belong to, and the new data file made in its place never
// takes that log for its own.
TEST_F(DataFileTest, AnOutdatedWriteAheadFileIsSetAsideWithItsLog) {
  MakeWriteAheadFile(
      "INSERT INTO Incidents (field1) SELECT 'logged ' || hex(randomblob(100)) FROM Incidents;",
      "9");
  ASSERT_TRUE(fs::exists(std::string(kDataFile) + "-wal"));
  ASSERT_TRUE(driver::StartProgram());
  EXPECT_EQ(Rows(kDataFile, "select count(*) from Incidents"), std::vector<std::string>{"0"});
  driver::EndProgram();

  const std::string aside = "Tarnwick data (old 1).dat";
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].text.find("Its records have been kept in \"" + aside + "\""),
            std::string::npos)
      << Messages()[0].text;
  for (const std::string& name : FilesInFolder())
    EXPECT_TRUE(name == kDataFile || name.starts_with(aside)) << name;
  EXPECT_EQ(Rows(aside, "select count(*), count(distinct field1) from Incidents"),
            std::vector<std::string>{"1200|1200"});
  EXPECT_EQ(Rows(aside, "pragma integrity_check"), std::vector<std::string>{"ok"});
  EXPECT_EQ(Rows(kDataFile, "select count(*) from Incidents"), std::vector<std::string>{"0"});
  EXPECT_EQ(Rows(kDataFile, "select dbversion from StaticInfo"), std::vector<std::string>{"10"});
  EXPECT_EQ(Rows(kDataFile, "pragma integrity_check"), std::vector<std::string>{"ok"});
}

// Someone removed the data file alone, and its log (holding its last changes) or the journal of
// its unfinished change stays under its name. Neither a new data file nor the legacy file is put
// there, which would take that log or journal for its own: the person is told, and the folder
// stays as it was. Once that file is moved away, start-up goes on.
TEST_F(DataFileTest, ALogOrJournalWithoutItsDataFileIsNeverTakenByAnother) {
  const std::string change =
      "INSERT INTO Incidents (field1) SELECT 'logged ' || hex(randomblob(100)) FROM Incidents;";
  for (bool log : {true, false}) {
    for (bool legacy : {false, true}) {
      SCOPED_TRACE(std::string(log ? "a log" : "a journal") + (legacy ? ", a legacy file" : ""));
      ui::ui_clear_shown_messages();
      if (log)
        MakeWriteAheadFile(change);
      else
        MakeFileWithUnfinishedChange();
      fs::remove(kDataFile);
      const std::string left = std::string(kDataFile) + (log ? "-wal" : "-journal");
      ASSERT_TRUE(fs::exists(left));
      if (legacy) MakeDataFile("BrevonData.dat", "'10'", "Legacy Works");
      const std::vector<std::string> folder = FilesInFolder();
      const std::vector<std::string> bytes = BytesOf(folder);

      EXPECT_FALSE(driver::StartProgram());
      driver::EndProgram();
      std::string told = OnlyMessage();
      EXPECT_NE(told.find("the file \"" + left +
                          "\" there holds changes of a data file that is no longer there"),
                std::string::npos)
          << told;
      EXPECT_EQ(FilesInFolder(), folder);
      for (size_t i = 0; i < folder.size(); ++i)
        EXPECT_TRUE(FileBytes(folder[i]) == bytes[i]) << folder[i];

      fs::create_directory("away");
      fs::rename(left, "away/" + left);
      ASSERT_TRUE(driver::StartProgram());
      driver::EndProgram();
      EXPECT_EQ(Rows(kDataFile, "select count(*) from Incidents"),
                std::vector<std::string>{legacy ? "1" : "0"});
      EXPECT_EQ(Rows(kDataFile, "pragma integrity_check"), std::vector<std::string>{"ok"});
      fs::remove_all("away");
      for (const std::string& name : FilesInFolder()) fs::remove(name);
    }
  }
}

// A file in write-ahead mode that is refused leaves the folder as it was: the look at it makes no
// log or index of a log beside it, whether it has a log of its own or not.
TEST_F(DataFileTest, ARefusedWriteAheadFileLeavesTheFolderAsItWas) {
  const std::string withoutPi =
      kCurrentSchema.substr(0, kCurrentSchema.find("create table PIanalyses")) +
      "INSERT INTO StaticInfo (dbversion) VALUES ('10');";
  const struct {
    const char* name;
    std::string schema;
    bool withLog;
    const char* says;
  } cases[] = {
      {"another program's database", "CREATE TABLE Orders (id integer primary key, item text);",
       false, "it is a database of another program"},
      {"another program's database with its log",
       "CREATE TABLE Orders (id integer primary key, item text);", true,
       "it is a database of another program"},
      {"a table missing", withoutPi, false, "it has no table \"PIanalyses\""},
      {"a table missing, with a log", withoutPi, true, "it has no table \"PIanalyses\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::ui_clear_shown_messages();
    fs::create_directory("writing");
    const std::string writing = "writing/" + std::string(kDataFile);
    MakeDatabase(writing, "PRAGMA journal_mode = WAL;" + c.schema);
    sqlite3* writer = nullptr;
    if (c.withLog) {
      ASSERT_EQ(sqlite3_open(writing.c_str(), &writer), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(writer, "PRAGMA wal_autocheckpoint = 0; CREATE TABLE Later (x);",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
    }
    for (const char* end : {"", "-wal", "-shm"})
      if (fs::exists(writing + end)) fs::copy_file(writing + end, kDataFile + std::string(end));
    sqlite3_close(writer);
    fs::remove_all("writing");
    const std::vector<std::string> folder = FilesInFolder();
    const std::vector<std::string> bytes = BytesOf(folder);

    EXPECT_FALSE(driver::StartProgram());
    driver::EndProgram();
    std::string told = OnlyMessage();
    EXPECT_NE(told.find(c.says), std::string::npos) << told;
    EXPECT_NE(told.find("has not been changed"), std::string::npos) << told;
    EXPECT_EQ(FilesInFolder(), folder);
    // The index of a log is SQLite's to rebuild as any program reads the file; the file and its
    // log stay byte for byte.
    for (size_t i = 0; i < folder.size(); ++i) {
      EXPECT_TRUE(folder[i].ends_with("-shm") || FileBytes(folder[i]) == bytes[i]) << folder[i];
    }
    for (const std::string& name : FilesInFolder()) fs::remove(name);
  }
}

TEST_F(DataFileTest, WorkplaceNameComesFromTheLastStaticInfoRow) {
  MakeDataFile(kDataFile, "'10'", "First Row Ltd");
  MakeDatabase(kDataFile,
               "INSERT INTO StaticInfo (Companyname, dbversion) VALUES ('Last Row Ltd', '10')");
  ASSERT_TRUE(driver::StartProgram());
  EXPECT_EQ(driver::Text(shared::CompanyNameField), "Last Row Ltd");
  EXPECT_EQ(ui::ui_gadget_color(shared::CompanyNameField, ui::kColourText),
            shared::CompanyNameColour);
}

// The name as this version stores it (code page 1252 characters under their byte numbers, as
// in the records) and as earlier versions stored it (the characters themselves) reads the same.
TEST_F(DataFileTest, AWorkplaceNameReadsTheSameInEitherStoredForm) {
  const std::string shown = "O\u2019Brien \u20ac\u2026 \u0178";
  for (const std::string stored : {"O\u0092Brien \u0080\u0085 \u009f", shown.c_str()}) {
    MakeDataFile(kDataFile, "'10'", stored);
    ASSERT_TRUE(driver::StartProgram());
    EXPECT_EQ(driver::Text(shared::CompanyNameField), shown);
    driver::EndProgram();
    fs::remove(kDataFile);
  }
}

TEST_F(DataFileTest, StoredEmptyNameLeavesThePlaceholder) {
  MakeDataFile(kDataFile, "'10'", "");
  ASSERT_TRUE(driver::StartProgram());
  EXPECT_EQ(driver::Text(shared::CompanyNameField),
            "Click here to enter your workplace information");
  EXPECT_EQ(ui::ui_gadget_color(shared::CompanyNameField, ui::kColourText),
            shared::WorkplacePlaceholderColour);
}

}  // namespace
