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

TEST_F(NoHardLinks, AnOutdatedFileIsMovedAsideAndANewOneMade) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(kDataFile, &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE StaticInfo (UID integer primary key, Companyname TEXT, "
                         "dbversion TEXT);"
                         "INSERT INTO StaticInfo (Companyname, dbversion) VALUES ('Old Works', "
                         "'9');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  int64_t start = ui::ui_elapsed_ms();
  ASSERT_TRUE(driver::StartProgram());
  EXPECT_GT(gLinkCalls, 0);                      // linking was tried, and failed
  EXPECT_LT(ui::ui_elapsed_ms() - start, 5000);  // no waiting out the time given to other copies
  std::vector<ui::ShownMessage> shown = ui::ui_shown_messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("older version"), std::string::npos) << shown[0].text;
  EXPECT_NE(shown[0].text.find(kAside), std::string::npos) << shown[0].text;
  driver::EndProgram();

  EXPECT_EQ(Rows(kAside, "select Companyname from StaticInfo"),
            std::vector<std::string>{"Old Works"});
  EXPECT_EQ(Rows(kDataFile, "select dbversion from StaticInfo"), std::vector<std::string>{"10"});
  EXPECT_FALSE(fs::exists("Tarnwick data (old 2).dat"));
  for (const auto& entry : fs::directory_iterator("."))
    EXPECT_EQ(entry.path().string().find(".new"), std::string::npos) << entry.path();

  // The new file is kept at the next start, without a word.
  ui::ui_clear_shown_messages();
  ASSERT_TRUE(driver::StartProgram());
  EXPECT_TRUE(ui::ui_shown_messages().empty());
  EXPECT_FALSE(fs::exists("Tarnwick data (old 2).dat"));
}

}  // namespace
