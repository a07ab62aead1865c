// The data file removed, or replaced by another file, while the program runs: the program notices
// that the file under the data file's name is no longer the one it opened, says so, writes nothing
// until the person has chosen, never writes into the other file, and loses nothing typed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

namespace fs = std::filesystem;

constexpr int kIncident = shared::RecordKindIncident;
const char* const kDataFile = "Tarnwick data.dat";

using driver::Click;
using driver::Text;

int Reference() {
  return incident::Gadget(incident::kAlternateReference);
}
int Holder() {
  return incident::Gadget(incident::kUidHolder);
}
void ClickSave() {
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
}

std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The texts of the message boxes shown since the last look, and the answers for the next ones.
std::vector<std::string> Shown() {
  std::vector<std::string> texts;
  for (const ui::ShownMessage& m : ui::ui_shown_messages()) texts.push_back(m.text);
  ui::ui_clear_shown_messages();
  return texts;
}

bool Says(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// One stored incident, "kept", on screen, then changed to "typed".
class DataFilePlace : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.started);
    Click(shared::HomeSectionTiles[2]);
    Click(shared::ToolStates[kIncident].homeTiles[shared::TileNew]);
    driver::Type(Reference(), "kept");
    ClickSave();
    ASSERT_EQ(Text(Holder()), "1");
    driver::Type(Reference(), "typed");
    ASSERT_EQ(shared::ModifiedFlags[kIncident], 1);
    ui::ui_clear_shown_messages();
  }
  // Nothing was saved: the change is still on screen and still counts as one.
  void ExpectTypedKept() {
    EXPECT_EQ(Text(Reference()), "typed");
    EXPECT_EQ(Text(Holder()), "1");
    EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  }
  driver::ProgramSession session;
};

TEST_F(DataFilePlace, ARemovedFileIsMadeAgainWithItsRecordsOnlyWhenThePersonAgrees) {
  ASSERT_TRUE(fs::remove(kDataFile));

  ui::ui_script_message_answers({ui::kAnswerNo});
  ClickSave();
  std::vector<std::string> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(Says(shown[0], "was removed by another program while Tarnwick was running"))
      << shown[0];
  EXPECT_TRUE(Says(shown[0], "make a new data file there with those records")) << shown[0];
  EXPECT_FALSE(fs::exists(kDataFile));
  ExpectTypedKept();

  ui::ui_script_message_answers({ui::kAnswerYes});
  ClickSave();
  EXPECT_EQ(Shown().size(), 1u);  // the question, and nothing after it
  EXPECT_EQ(forms::Rows("select UID, altrefnumberfield from Incidents"),
            std::vector<std::string>{"1|typed"});
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);

  // The new file is the program's own from then on: the next save asks nothing.
  driver::Type(Reference(), "again");
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveAsNew]);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(forms::Value("select altrefnumberfield from Incidents where UID=2"), "again");
}

TEST_F(DataFilePlace, AReplacedFileIsNeverWrittenIntoAndTheRecordsCanBeKeptOnceItIsMovedAway) {
  // Another program puts a changed copy in the file's place, as a sync tool does.
  fs::copy_file(kDataFile, "other.dat");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open("other.dat", &other), SQLITE_OK);
  sqlite3_exec(other, "update Incidents set altrefnumberfield='the other copy';", nullptr, nullptr,
               nullptr);
  sqlite3_close(other);
  fs::rename("other.dat", kDataFile);
  const std::string replacement = Bytes(kDataFile);

  // A save, a delete and the workplace name: each is refused and says why.
  ui::ui_script_message_answers(std::vector<int>(4, ui::kAnswerYes));
  ClickSave();
  Click(shared::ToolStates[kIncident]
            .stepBarButtons[shared::StepButtonDelete]);  // asked, then refused
  driver::Type(shared::CompanyNameField, "Acme");
  driver::Focus(Reference());
  std::vector<std::string> shown = Shown();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_TRUE(Says(shown[0],
                   "was replaced by another file while Tarnwick was running, so "
                   "Tarnwick did not save the incident"))
      << shown[0];
  EXPECT_TRUE(Says(shown[2], "so Tarnwick did not delete incident 1")) << shown[2];
  EXPECT_TRUE(Says(shown[3], "so Tarnwick did not store the workplace name")) << shown[3];
  EXPECT_EQ(Bytes(kDataFile), replacement);
  ExpectTypedKept();

  // Moved away, the other file stays as it is, and the program's records go into a new file.
  fs::rename(kDataFile, "moved away.dat");
  ui::ui_script_message_answers({ui::kAnswerYes});
  ClickSave();
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(forms::Rows("select UID, altrefnumberfield from Incidents"),
            std::vector<std::string>{"1|typed"});
  EXPECT_EQ(Bytes("moved away.dat"), replacement);
}

// What another program does to the data file while the program runs, the data file being in
// write-ahead mode with the program's last save still in its log.
enum class WriteAheadAct {
  ReplacedWithLog,  // by another file whose log holds a change, with the log and its index
  ReplacedAlone,    // by another file with nothing beside it
  MovedAway,        // given another name
  Removed,
};

// However the file leaves its name, the program reads its own records on, and as it ends its log
// goes into the file it holds, and only its own log and index are removed from beside the name:
// another file's stay byte for byte, and no other file under the name ever takes the program's
// log for its own.
class WriteAheadFileGone : public DataFilePlace, public testing::WithParamInterface<WriteAheadAct> {
 protected:
  // The other program's file, made from a copy of the data file by a program that changed it
  // and is still at work on it (writer) or has ended (nullptr).
  static sqlite3* MakeOtherFile(bool stillAtWork) {
    fs::create_directory("writing");
    fs::copy_file(kDataFile, kWriting);
    sqlite3* writer = nullptr;
    EXPECT_EQ(sqlite3_open(kWriting, &writer), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(writer,
                           "PRAGMA wal_autocheckpoint = 0; UPDATE Incidents SET "
                           "altrefnumberfield = 'restored' WHERE UID = 1;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    if (stillAtWork) return writer;
    sqlite3_close(writer);
    return nullptr;
  }
  static std::vector<std::string> NamesBeside() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
      if (entry.path().filename().string().starts_with(kDataFile))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static constexpr const char* kWriting = "writing/Tarnwick data.dat";
};

TEST_P(WriteAheadFileGone, LeavesNoLogOfTheProgramsAndTakesNoOtherFilesLog) {
  const WriteAheadAct act = GetParam();
  const std::string file = kDataFile;
  const std::vector<std::string> names = {file, file + "-wal", file + "-shm"};
  ASSERT_TRUE(forms::Execute("PRAGMA journal_mode = WAL;"));
  ClickSave();  // the typed change, into the program's log
  ASSERT_EQ(NamesBeside(), (std::vector<std::string>{file, file + "-shm", file + "-wal"}));

  std::vector<std::string> replacement;
  if (act == WriteAheadAct::ReplacedWithLog) {
    sqlite3* writer = MakeOtherFile(true);
    for (const std::string& name : names) {
      fs::copy_file("writing/" + name, "copied");
      fs::rename("copied", name);
      replacement.push_back(Bytes(name));
    }
    sqlite3_close(writer);
  } else if (act == WriteAheadAct::ReplacedAlone) {
    MakeOtherFile(false);
    fs::rename(kWriting, file);
    replacement.push_back(Bytes(file));
  } else if (act == WriteAheadAct::MovedAway) {
    fs::rename(file, "moved away.dat");
  } else {
    fs::remove(file);
  }
  fs::remove_all("writing");

  const int list = shared::ToolStates[kIncident].savedRecordList;
  Click(shared::MiddleTabs.gadgets[9]);
  Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
  ASSERT_EQ(ui::ui_item_count(list), 1);
  EXPECT_EQ(ui::ui_item_text(list, 0, 1), "typed");
  driver::EndProgram();

  const std::string row = "select altrefnumberfield from Incidents where UID = 1";
  switch (act) {
    case WriteAheadAct::ReplacedWithLog:
      for (size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(Bytes(names[i]) == replacement[i]) << names[i];
      EXPECT_EQ(forms::Value(row), "restored");
      break;
    case WriteAheadAct::ReplacedAlone:
      EXPECT_EQ(NamesBeside(), std::vector<std::string>{file});
      EXPECT_TRUE(Bytes(file) == replacement[0]);
      EXPECT_EQ(forms::Value(row), "restored");
      break;
    case WriteAheadAct::MovedAway:
      EXPECT_TRUE(NamesBeside().empty());
      EXPECT_EQ(forms::Rows("moved away.dat", row), std::vector<std::string>{"typed"});
      break;
    case WriteAheadAct::Removed:
      EXPECT_TRUE(NamesBeside().empty());
      // The next start makes a new data file, which holds nothing of the removed one.
      ASSERT_TRUE(driver::StartProgram());
      EXPECT_EQ(forms::Value("select count(*) from Incidents"), "0");
      EXPECT_EQ(forms::Value("pragma integrity_check"), "ok");
      break;
  }
}

const char* const kWriteAheadActNames[] = {"ReplacedWithLog", "ReplacedAlone", "MovedAway",
                                           "Removed"};

INSTANTIATE_TEST_SUITE_P(Act, WriteAheadFileGone,
                         testing::Values(WriteAheadAct::ReplacedWithLog,
                                         WriteAheadAct::ReplacedAlone, WriteAheadAct::MovedAway,
                                         WriteAheadAct::Removed),
                         [](const testing::TestParamInfo<WriteAheadAct>& info) {
                           return std::string(kWriteAheadActNames[static_cast<int>(info.param)]);
                         });

// How the data file in write-ahead mode leaves its name while the program's last save is still
// in its log.
enum class LeftBy {
  Removal,     // another program removes it: its log and the log's index, held open, stay
  Move,        // it is moved away, and another program's journal is put under its name
  AnotherLog,  // it is removed, and another file's log is put in place of the program's
};
const char* const kLeftByNames[] = {"Removal", "Move", "AnotherLog"};

// The log and index under the name that the program opened are its own, so a save makes the
// data file again with every record the program holds and the one saved, and the new file takes
// nothing of that log. A journal or log of another file under the name keeps the new file from
// being made, and the person is told which file it is; once it is gone, the save goes on. The
// program's log goes into the file it holds first: a file moved away has its changes even then.
class WriteAheadFileLeft : public DataFilePlace, public testing::WithParamInterface<LeftBy> {};

TEST_P(WriteAheadFileLeft, IsMadeAgainWithEveryRecordAndTheOneSaved) {
  const LeftBy by = GetParam();
  const std::string file = kDataFile;
  const std::string other = file + (by == LeftBy::Move ? "-journal" : "-wal");
  const std::string rows = "select UID, altrefnumberfield from Incidents order by UID";
  ASSERT_TRUE(forms::Execute("PRAGMA journal_mode = WAL;"));
  ClickSave();  // the typed change, into the program's log
  ASSERT_TRUE(fs::exists(file + "-wal"));
  if (by == LeftBy::Move)
    fs::rename(file, "moved away.dat");
  else
    fs::remove(file);
  if (by != LeftBy::Removal) {
    std::ofstream("put there") << "another file's unfinished change";
    fs::rename("put there", other);
    ui::ui_script_message_answers({ui::kAnswerYes, ui::kAnswerOk});
    ClickSave();
    std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(Says(shown[1], "the file \"" + other + "\", which holds an unfinished change"))
        << shown[1];
    if (by == LeftBy::Move) {
      EXPECT_EQ(forms::Rows("moved away.dat", rows), std::vector<std::string>{"1|typed"});
    }
    EXPECT_FALSE(fs::exists(file));
    fs::remove(other);
  }

  driver::Type(Reference(), "saved");
  ui::ui_script_message_answers({ui::kAnswerYes, ui::kAnswerOk});
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveAsNew]);
  std::vector<std::string> shown = Shown();
  EXPECT_EQ(shown.size(), 1u) << testing::PrintToString(shown);  // the question, and nothing else
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  EXPECT_EQ(Text(Holder()), "2");
  EXPECT_EQ(forms::Rows(rows), (std::vector<std::string>{"1|typed", "2|saved"}));
  driver::EndProgram();

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator("."))
    if (entry.path().filename().string().starts_with(file))
      names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{file});
  EXPECT_EQ(forms::Rows(rows), (std::vector<std::string>{"1|typed", "2|saved"}));
  EXPECT_EQ(forms::Value("pragma integrity_check"), "ok");
  if (by == LeftBy::Move) {
    EXPECT_EQ(forms::Rows("moved away.dat", rows), std::vector<std::string>{"1|typed"});
  }
}

INSTANTIATE_TEST_SUITE_P(Left, WriteAheadFileLeft,
                         testing::Values(LeftBy::Removal, LeftBy::Move, LeftBy::AnotherLog),
                         [](const testing::TestParamInfo<LeftBy>& info) {
                           return std::string(kLeftByNames[static_cast<int>(info.param)]);
                         });

// Another program puts its own file in the data file's place (a restore, a sync tool) and starts
// a change of it: either killed half-way, which leaves the replacement's journal beside it, or
// still under way. The person only reads meanwhile. What the program lists and opens is what it
// holds, the other file and its journal stay byte for byte as they were, and the new data file made
// once the other file is moved away holds the program's records and the one being saved.
class ReplacedWithJournal : public DataFilePlace, public testing::WithParamInterface<bool> {
 protected:
  static constexpr const char* kJournal = "Tarnwick data.dat-journal";
  // The program holds 300 incidents: the one saved and 299 more.
  void HoldThreeHundred() {
    ASSERT_TRUE(forms::Execute(
        "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO Incidents (UID, altrefnumberfield) SELECT i, 'held ' || i FROM n;"));
  }
  // The other program's file: 12 incidents of its own.
  static void MakeOtherFile(const std::string& path) {
    fs::copy_file(kDataFile, path);
    ASSERT_TRUE(Run(path,
                    "DELETE FROM Incidents WHERE UID > 12; UPDATE Incidents SET "
                    "altrefnumberfield = 'other ' || UID; VACUUM;"));
  }
  static bool Run(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
  }
  // A change that writes part of itself into the file before its end (the page cache is small).
  static bool BeginChange(sqlite3* db) {
    return sqlite3_exec(db,
                        "PRAGMA cache_size = 5; BEGIN; INSERT INTO Incidents (altrefnumberfield) "
                        "SELECT 'unfinished ' || hex(randomblob(400)) FROM Incidents, Incidents;",
                        nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  void ExpectHeldRecordsShown() {
    const int list = shared::ToolStates[kIncident].savedRecordList;
    Click(shared::MiddleTabs.gadgets[9]);
    Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
    EXPECT_EQ(ui::ui_item_count(list), 300);
    EXPECT_EQ(ui::ui_item_text(list, 0, 1), "kept");
    EXPECT_EQ(ui::ui_item_text(list, 1, 1), "held 2");
    ui::ui_script_message_answers({ui::kAnswerNo});  // the typed change is not kept
    driver::ClickListRow(list, 0);
    EXPECT_EQ(Text(Reference()), "kept");
    EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
    EXPECT_EQ(Shown().size(), 1u);  // the question about the typed change, and nothing else
  }
  // Saves the incident on screen as a new one into a data file made anew; the answer lets the
  // program make it.
  std::vector<std::string> SaveIntoNewFile() {
    driver::Type(Reference(), "saved");
    ui::ui_script_message_answers({ui::kAnswerYes, ui::kAnswerOk});
    Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveAsNew]);
    return Shown();
  }
  void ExpectHeldRecordsAndTheSavedOneStored() {
    EXPECT_EQ(forms::Rows("select count(*), min(UID), max(UID) from Incidents"),
              std::vector<std::string>{"301|1|301"});
    EXPECT_EQ(forms::Rows("select altrefnumberfield from Incidents where UID in (1, 2, 300, 301) "
                          "order by UID"),
              (std::vector<std::string>{"kept", "held 2", "held 300", "saved"}));
    EXPECT_EQ(forms::Value("select count(*) from Incidents where altrefnumberfield like 'other%' "
                           "or altrefnumberfield like 'unfinished%'"),
              "0");
    EXPECT_EQ(forms::Value("pragma integrity_check"), "ok");
  }
};

TEST_P(ReplacedWithJournal, IsNeverTakenForTheProgramsOwnChange) {
  const bool writerKilled = GetParam();
  HoldThreeHundred();
  MakeOtherFile("other.dat");
  sqlite3* writer = nullptr;
  if (writerKilled) {
    // What a writer killed half-way leaves: its file part-changed, and the journal beside it.
    fs::create_directory("saving");
    fs::copy_file("other.dat", "saving/other.dat");
    ASSERT_EQ(sqlite3_open("saving/other.dat", &writer), SQLITE_OK);
    ASSERT_TRUE(BeginChange(writer));
    fs::copy_file("saving/other.dat", "replacement.dat");
    fs::copy_file("saving/other.dat-journal", kJournal);
    sqlite3_close(writer);
    writer = nullptr;
    fs::rename("replacement.dat", kDataFile);
  } else {
    fs::rename("other.dat", kDataFile);
    ASSERT_EQ(sqlite3_open(kDataFile, &writer), SQLITE_OK);
    ASSERT_TRUE(BeginChange(writer));
  }
  ASSERT_TRUE(fs::exists(kJournal));
  const std::string replacement = Bytes(kDataFile), journal = Bytes(kJournal);

  ExpectHeldRecordsShown();
  EXPECT_TRUE(Bytes(kDataFile) == replacement);
  EXPECT_TRUE(Bytes(kJournal) == journal);

  if (!writerKilled) {
    // The other program ends its change as it chooses; its file is then moved away whole.
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    fs::rename(kDataFile, "moved away.dat");
    std::vector<std::string> shown = SaveIntoNewFile();
    EXPECT_EQ(shown.size(), 1u);  // the question whether to make the new file
    ExpectHeldRecordsAndTheSavedOneStored();
    return;
  }
  // The other file is moved away without its journal: a new file there would take that journal
  // for its own, so none is made.
  fs::create_directory("away");
  fs::rename(kDataFile, std::string("away/") + kDataFile);
  std::vector<std::string> shown = SaveIntoNewFile();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(Says(shown[1], "A new data file could not be made in")) << shown[1];
  EXPECT_TRUE(Says(shown[1], kJournal)) << shown[1];
  EXPECT_TRUE(Says(shown[1], "so Tarnwick did not save the incident")) << shown[1];
  EXPECT_FALSE(fs::exists(kDataFile));
  EXPECT_TRUE(Bytes(kJournal) == journal);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 1);
  // Moved away with it, the new file is made.
  fs::rename(kJournal, std::string("away/") + kJournal);
  shown = SaveIntoNewFile();
  EXPECT_EQ(shown.size(), 1u);
  ExpectHeldRecordsAndTheSavedOneStored();
  EXPECT_TRUE(Bytes(std::string("away/") + kDataFile) == replacement);
  EXPECT_TRUE(Bytes(std::string("away/") + kJournal) == journal);
}

INSTANTIATE_TEST_SUITE_P(Writer, ReplacedWithJournal, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "KilledHalfWay" : "StillInItsChange";
                         });

}  // namespace
