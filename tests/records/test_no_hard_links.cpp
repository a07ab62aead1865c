// A data file on a file system without hard links (FAT and exFAT, as on USB sticks): an outdated
// data file is moved aside instead of linked, and the program starts with a new, empty one.
//
// This binary's own link() stands in for the C library's, so that linking can be made to fail
// as it does on such a file system; it links as ever unless a test asks otherwise.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

bool gLinksFail = false;
int gLinkCalls = 0;

}  // namespace

extern "C" int link(const char* from, const char* to) {
  ++gLinkCalls;
  if (gLinksFail) {
    errno = EPERM;  // what FAT and exFAT answer
    return -1;
  }
  return static_cast<int>(syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

namespace {

namespace fs = std::filesystem;

const char* const kDataFile = "Tarnwick data.dat";
const char* const kAside = "Tarnwick data (old 1).dat";

using forms::Rows;

class NoHardLinks : public testing::Test {
 protected:
  void SetUp() override {
    driver::EnterTempFolder();
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers(std::vector<int>(20, ui::kAnswerOk));
    gLinksFail = true;
    gLinkCalls = 0;
  }
  void TearDown() override {
    gLinksFail = false;
    ui::ui_script_message_answers({});
    driver::EndProgram();
    driver::LeaveTempFolder();
  }
};

// The outdated file "Old Works" of version 9. In write-ahead mode, the name is in its log, which a
// program still at work on the file leaves beside it with the log's index.
void MakeOutdatedFile(bool writeAhead) {
  const std::string path = writeAhead ? "writing/" + std::string(kDataFile) : kDataFile;
  if (writeAhead) fs::create_directory("writing");
  const std::string sql = std::string(writeAhead ? "PRAGMA journal_mode = WAL; PRAGMA "
                                                   "wal_autocheckpoint = 0;"
                                                 : "") +
                          "CREATE TABLE StaticInfo (UID integer primary key, Companyname TEXT, "
                          "dbversion TEXT);"
                          "INSERT INTO StaticInfo (Companyname, dbversion) VALUES ('Old Works', "
                          "'9');";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  if (writeAhead) {
    for (const char* end : {"", "-wal", "-shm"})
      fs::copy_file(path + end, kDataFile + std::string(end));
  }
  sqlite3_close(db);
  fs::remove_all("writing");
}

TEST_F(NoHardLinks, AnOutdatedFileIsMovedAsideAndANewOneMade) {
  for (bool writeAhead : {false, true}) {
    SCOPED_TRACE(writeAhead ? "in write-ahead mode, with its log" : "");
    ui::ui_clear_shown_messages();
    gLinkCalls = 0;
    MakeOutdatedFile(writeAhead);

    int64_t start = ui::ui_elapsed_ms();
    ASSERT_TRUE(driver::StartProgram());
    EXPECT_GT(gLinkCalls, 0);                      // linking was tried, and failed
    EXPECT_LT(ui::ui_elapsed_ms() - start, 5000);  // no waiting out the time given to other copies
    std::vector<ui::ShownMessage> shown = ui::ui_shown_messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("older version"), std::string::npos) << shown[0].text;
    EXPECT_NE(shown[0].text.find(kAside), std::string::npos) << shown[0].text;
    driver::EndProgram();

    for (const auto& entry : fs::directory_iterator(".")) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == kDataFile || name.starts_with(kAside)) << name;
    }
    EXPECT_EQ(Rows(kAside, "select Companyname from StaticInfo"),
              std::vector<std::string>{"Old Works"});
    EXPECT_EQ(Rows(kDataFile, "select Companyname, dbversion from StaticInfo"),
              std::vector<std::string>{"|10"});

    // The new file is kept at the next start, without a word.
    ui::ui_clear_shown_messages();
    ASSERT_TRUE(driver::StartProgram());
    EXPECT_TRUE(ui::ui_shown_messages().empty());
    EXPECT_FALSE(fs::exists("Tarnwick data (old 2).dat"));
    driver::EndProgram();
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  }
}

}  // namespace
