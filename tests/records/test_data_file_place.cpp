// The data file removed, or replaced by another file, while the program runs: the program notices
// that the file under the data file's name is no longer the one it opened, says so, writes nothing
// until the person has chosen, never writes into the other file, and loses nothing typed.
#include <gtest/gtest.h>
#include <sqlite3.h>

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

}  // namespace
