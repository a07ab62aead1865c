// The data file on a disk that stops reading (a removed USB stick, a dropped network share) or
// reads slowly: a failed read is told and the program goes on; long work on the file is told and
// the windows keep being drawn.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "support/faulty_disk.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

constexpr int kIncident = shared::RecordKindIncident;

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

// A person opens a stored incident while the disk no longer reads: the program says so and goes
// on with the incident on screen; once the disk reads again, the incident opens.
TEST_F(FailingDisk, AReadThatFailsIsToldAndTheProgramGoesOn) {
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::HomeTiles[kIncident][shared::TileExample]);
  driver::ClickListRow(shared::ExampleList[kIncident], 1);
  driver::Click(shared::StepBarButtons[kIncident][shared::StepButtonSaveCurrent]);
  ASSERT_EQ(ShownIncidentNumber(), "1");
  // Enough incidents for a table of many pages.
  ASSERT_TRUE(forms::Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
      "INSERT INTO Incidents (field1, field_0x6x2) SELECT field1, field_0x6x2 || i FROM n, "
      "Incidents WHERE UID = 1"));
  ASSERT_TRUE(driver::RestartProgram());
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::HomeTiles[kIncident][shared::TilePast]);
  int list = shared::SavedRecordList[kIncident];
  ASSERT_GT(ui::ui_item_count(list), 5);
  // Another connection changes the file, so that the program's next read goes to the disk.
  ASSERT_TRUE(forms::Execute("UPDATE Incidents SET field2 = 'changed' WHERE UID = 2"));

  disk.FailReads(true);
  driver::ClickListRow(list, 4);
  EXPECT_FALSE(ui::ui_shown_messages().empty());
  EXPECT_NE(ShownIncidentNumber(), "5");

  disk.FailReads(false);
  ui::ui_clear_shown_messages();
  driver::ClickListRow(list, 3);
  EXPECT_TRUE(ui::ui_shown_messages().empty());
  EXPECT_EQ(ShownIncidentNumber(), "4");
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
class SlowDisk : public testing::Test {
 protected:
  void SetUp() override { driver::EnterTempFolder(); }
  void TearDown() override {
    ui::ui_set_pause_observer({});
    driver::EndProgram();
    driver::LeaveTempFolder();
  }
};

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
