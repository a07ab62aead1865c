// The data file on a disk that stops reading (a removed USB stick, a dropped network share) or
// reads slowly: a failed read is told and the program goes on; long work on the file is told and
// the windows keep being drawn.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "records/record_format.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "support/faulty_disk.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

constexpr int kIncident = shared::RecordKindIncident;

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string ShownIncidentNumber() {
  return driver::Text(incident::Gadget(incident::kUidHolder));
}

class FailingDisk : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers(std::vector<int>(20, ui::kAnswerOk));
  }
  void TearDown() override { ui::ui_script_message_answers({}); }
  faulty::FaultyDisk disk;  // made first: the program's connection goes through it
  driver::ProgramSession session;
};

// The texts of the message boxes shown since the last clearing.
std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const ui::ShownMessage& message : ui::ui_shown_messages()) texts.push_back(message.text);
  return texts;
}

// Whether one text holds `part`, and none calls the file damaged or malformed: a person told so
// may throw a good file away.
void ExpectToldAsTheDisk(const std::vector<std::string>& told, const std::string& part) {
  bool found = false;
  for (const std::string& text : told) {
    found = found || text.find(part) != std::string::npos;
    EXPECT_EQ(text.find("is damaged"), std::string::npos) << text;
    EXPECT_EQ(text.find("malformed"), std::string::npos) << text;
  }
  EXPECT_TRUE(found) << part << " in " << testing::PrintToString(told);
}

// How a disk stops giving the file back: a read fails, or it ends early and the rest reads as
// zeros (which SQLite calls a malformed file).
struct ReadFault {
  const char* name;
  void (faulty::FaultyDisk::*set)(bool);
};
const ReadFault kReadFaults[] = {{"failed reads", &faulty::FaultyDisk::FailReads},
                                 {"short reads", &faulty::FaultyDisk::ShortReads}};

// A person opens a stored incident while the disk no longer reads: the program says the disk
// could not be read, and goes on with the incident on screen; once the disk reads again, the
// incident opens.
TEST_F(FailingDisk, AReadThatFailsIsToldAndTheProgramGoesOn) {
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileExample]);
  driver::ClickListRow(shared::ToolStates[kIncident].exampleList, 1);
  driver::Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
  ASSERT_EQ(ShownIncidentNumber(), "1");
  // Enough incidents for a table of many pages.
  ASSERT_TRUE(forms::Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
      "INSERT INTO Incidents (field1, field_0x6x2) SELECT field1, field_0x6x2 || i FROM n, "
      "Incidents WHERE UID = 1"));
  for (const ReadFault& fault : kReadFaults) {
    SCOPED_TRACE(fault.name);
    ASSERT_TRUE(driver::RestartProgram());
    driver::Click(shared::HomeSectionTiles[2]);
    driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
    int list = shared::ToolStates[kIncident].savedRecordList;
    ASSERT_GT(ui::ui_item_count(list), 5);
    // Another connection changes the file, so that the program's next read goes to the disk.
    ASSERT_TRUE(forms::Execute("UPDATE Incidents SET field2 = random() WHERE UID = 2"));

    ui::ui_clear_shown_messages();
    (disk.*fault.set)(true);
    driver::ClickListRow(list, 4);
    ExpectToldAsTheDisk(ShownTexts(),
                        "Incident 5 could not be opened because the data file \"Tarnwick "
                        "data.dat\" could not be read from the disk");
    EXPECT_NE(ShownIncidentNumber(), "5");

    (disk.*fault.set)(false);
    ui::ui_clear_shown_messages();
    driver::ClickListRow(list, 3);
    EXPECT_TRUE(ui::ui_shown_messages().empty());
    EXPECT_EQ(ShownIncidentNumber(), "4");
  }
}

// A save onto a full disk says that the disk is full; once there is room, the same incident,
// still on screen, is saved.
TEST_F(FailingDisk, ASaveOntoAFullDiskSaysSoAndSavesOnceThereIsRoom) {
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::ToolStates[kIncident].homeTiles[shared::TileExample]);
  driver::ClickListRow(shared::ToolStates[kIncident].exampleList, 1);
  disk.FillDisk(true);
  driver::Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
  std::vector<std::string> told = ShownTexts();
  ASSERT_EQ(told.size(), 1u) << testing::PrintToString(told);
  EXPECT_EQ(told[0],
            "The incident was not saved because the disk that holds the data file \"Tarnwick "
            "data.dat\" is full. Make room on the disk and try again.");
  EXPECT_EQ(forms::Value("select count(*) from Incidents"), "0");

  disk.FillDisk(false);
  ui::ui_clear_shown_messages();
  driver::Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
  EXPECT_TRUE(ui::ui_shown_messages().empty());
  EXPECT_EQ(ShownIncidentNumber(), "1");
  EXPECT_EQ(forms::Value("select count(*) from Incidents"), "1");
}

// A new record whose save the full disk refused is still a new record, and its number field says
// so again ("NEW INCIDENT", "NEW ANALYSIS"); once there is room, it is saved.
TEST_F(FailingDisk, ANewRecordWhoseSaveFailedIsShownAsNewAgain) {
  for (int kind : {kIncident, int(shared::RecordKindBeforeAfter)}) {
    const records::RecordTool& tool = records::RecordToolOf(kind);
    SCOPED_TRACE(tool.nounCapital);
    const int* buttons = shared::ToolStates[kind].stepBarButtons;
    // A first record gives the table its columns, so that the second save fails at its insert.
    driver::OpenNewRecord(kind);
    driver::Click(buttons[shared::StepButtonSaveCurrent]);
    driver::OpenNewRecord(kind);
    const int number = records::CellGadget(tool, tool.numberField);
    ui::ui_clear_shown_messages();
    disk.FillDisk(true);
    driver::Click(buttons[shared::StepButtonSaveCurrent]);
    disk.FillDisk(false);
    EXPECT_EQ(ShownTexts().size(), 1u);
    EXPECT_EQ(driver::Text(number), tool.newText);
    EXPECT_EQ(driver::Text(records::CellGadget(tool, tool.uidHolder)), "");
    ui::ui_clear_shown_messages();
    driver::Click(buttons[shared::StepButtonSaveCurrent]);
    EXPECT_TRUE(ui::ui_shown_messages().empty());
    EXPECT_EQ(driver::Text(number), "2");
  }
}

// The program started on a folder of its own, on a disk as each test wants it.
class DiskAtStart : public testing::Test {
 protected:
  void SetUp() override {
    driver::EnterTempFolder();
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers(std::vector<int>(20, ui::kAnswerOk));
  }
  void TearDown() override {
    ui::ui_set_pause_observer({});
    ui::ui_script_message_answers({});
    driver::EndProgram();
    driver::LeaveTempFolder();
  }
};
using SlowDisk = DiskAtStart;

// At start-up: a data file on a disk that no longer reads is refused with that reason and left
// as it was, and a data file that cannot be made on a full disk is told as such (not as a CD or
// DVD), leaving nothing behind.

TEST_F(DiskAtStart, AFileTheDiskDoesNotGiveBackIsToldAsTheDiskAndLeftAsItWas) {
  ASSERT_TRUE(driver::StartProgram());
  driver::EndProgram();
  const std::string bytes = FileBytes("Tarnwick data.dat");
  // Also a disk that fails every read of the file from its first byte, while the program's own
  // look at the file's first bytes still gets them.
  std::vector<ReadFault> faults(std::begin(kReadFaults), std::end(kReadFaults));
  faults.push_back({"failed reads from the first byte", &faulty::FaultyDisk::FailReadsFromStart});
  for (const ReadFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    ui::ui_clear_shown_messages();
    {
      faulty::FaultyDisk disk;
      (disk.*fault.set)(true);
      EXPECT_FALSE(driver::StartProgram());
      driver::EndProgram();
    }
    std::vector<std::string> told = ShownTexts();
    EXPECT_EQ(told.size(), 1u);
    ExpectToldAsTheDisk(told, "could not be read from the disk");
    EXPECT_TRUE(FileBytes("Tarnwick data.dat") == bytes);
  }
}

// A data file whose very first bytes the disk does not give back (here a link to a file every
// read of which fails as on a failing disk) is no empty file: it is refused as unreadable and
// left as it was, never replaced by a new data file.
TEST_F(DiskAtStart, AFileWhoseStartCannotBeReadIsNotTakenForAnEmptyOne) {
  namespace fs = std::filesystem;
  fs::create_symlink("/proc/self/mem", "Tarnwick data.dat");
  EXPECT_FALSE(driver::StartProgram());
  driver::EndProgram();
  std::vector<std::string> told = ShownTexts();
  EXPECT_EQ(told.size(), 1u);
  ExpectToldAsTheDisk(told, "could not be read from the disk");
  ASSERT_TRUE(fs::is_symlink(fs::symlink_status("Tarnwick data.dat")));
  EXPECT_EQ(fs::read_symlink("Tarnwick data.dat"), "/proc/self/mem");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(DiskAtStart, ADataFileThatCannotBeMadeOnAFullDiskIsToldAsSuch) {
  {
    faulty::FaultyDisk disk;
    disk.FillDisk(true);
    EXPECT_FALSE(driver::StartProgram());
    driver::EndProgram();
  }
  std::vector<std::string> told = ShownTexts();
  ASSERT_EQ(told.size(), 1u) << testing::PrintToString(told);
  EXPECT_EQ(told[0], "Tarnwick cannot make its data file \"Tarnwick data.dat\" in " +
                         std::filesystem::current_path().string() +
                         " because the disk is full. Make room on the disk and start Tarnwick "
                         "again. Program will now close.");
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

// The notice window on screen, if one shows.
QLabel* ShownNotice() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (label && label->isVisible()) return label;
  }
  return nullptr;
}

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The first start on a large file made before the program indexed its incidents builds the
// indexes, which takes a while on a large or slow file: the person is told so while they are
// built, the notice keeps being drawn (a window asked to paint itself is painted before the work
// ends), and it is gone once the program is up.
TEST_F(SlowDisk, IndexesBuiltOnAnOlderFileAreToldWhileTheWindowsKeepBeingDrawn) {
  ASSERT_TRUE(driver::StartProgram());
  driver::EndProgram();
  ASSERT_TRUE(forms::Execute(
      "ALTER TABLE Incidents ADD COLUMN datefield text; ALTER TABLE Incidents ADD COLUMN "
      "departmentfield text; ALTER TABLE Incidents ADD COLUMN occupationfield text; "
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
      "INSERT INTO Incidents (field1, datefield, departmentfield, occupationfield) SELECT "
      "hex(randomblob(60)), date('2000-01-01', '+' || i || ' days'), 'Plant ' || (i % 7), "
      "'Fitter ' || (i % 5) FROM n"));
  ASSERT_TRUE(forms::Rows("select name from sqlite_master where type = 'index'").empty());

  faulty::FaultyDisk disk;
  disk.SlowReads(20);
  std::string told;
  int paintsAsked = 0, paintsDone = 0;
  PaintCounter counter;
  QLabel* watched = nullptr;
  ui::ui_set_pause_observer([&](int64_t) {
    QLabel* notice = ShownNotice();
    if (!notice) return;
    told = notice->text().toStdString();
    if (notice != watched) {
      watched = notice;
      notice->installEventFilter(&counter);
      counter.paints = 0;
      paintsAsked = 0;
    }
    // A paint asked at the last look that has happened since: the windows are being drawn.
    if (paintsAsked > 0 && counter.paints > 0) ++paintsDone;
    counter.paints = 0;
    notice->update();
    ++paintsAsked;
  });
  bool started = driver::StartProgram();
  ui::ui_set_pause_observer({});
  EXPECT_TRUE(started);
  EXPECT_NE(told.find("preparing its data file"), std::string::npos) << told;
  EXPECT_GE(paintsDone, 3);
  EXPECT_EQ(ShownNotice(), nullptr);
  driver::EndProgram();
  EXPECT_EQ(
      forms::Rows("select name from sqlite_master where type = 'index' order by name"),
      (std::vector<std::string>{"IncidentDates", "IncidentDepartments", "IncidentOccupations"}));
}

}  // namespace
