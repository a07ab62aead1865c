// Another program holds the data file's lock past the busy wait while a person works: whatever
// the program was reading or writing, it waits once, says so in a message that names the
// situation, and never takes the failed read for "no such record" or "nothing stored".
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;

constexpr int kIncident = shared::RecordKindIncident;
constexpr int kBeforeAfter = shared::RecordKindBeforeAfter;
const std::string kInUse = "because another program is using the data file";

using driver::Click;
using driver::OpenNewRecord;
using driver::Text;

int Incident(incident::IncidentCell cell) {
  return incident::Gadget(cell);
}
int BeforeAfter(analysis::CellName cell) {
  return analysis::At(shared::ToolStates[shared::RecordKindBeforeAfter].gadgets, cell);
}

bool WaitNoticeShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* label = qobject_cast<QLabel*>(window);
    if (label && label->isVisible() && label->text().contains("waiting for its data file"))
      return true;
  }
  return false;
}

// Another program's exclusive lock on the data file: it can be neither read nor written.
struct OtherProgramsLock {
  OtherProgramsLock() {
    EXPECT_EQ(sqlite3_open("Tarnwick data.dat", &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~OtherProgramsLock() {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  OtherProgramsLock(const OtherProgramsLock&) = delete;
  OtherProgramsLock& operator=(const OtherProgramsLock&) = delete;
  sqlite3* db = nullptr;
};

// What a person sees during one action: how many times the wait notice came up, how long the
// action took on the program's clock, and every text a field showed while the program paused.
struct Watch {
  explicit Watch(int field = 0) : field(field), start(ui::ui_elapsed_ms()) {
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers(std::vector<int>(10, ui::kAnswerOk));
    ui::ui_set_pause_observer([this](int64_t) {
      bool shown = WaitNoticeShown();
      if (shown && !noticeUp) ++waits;
      noticeUp = shown;
      if (this->field) fieldTexts.insert(ui::ui_gadget_text(this->field));
    });
  }
  ~Watch() {
    ui::ui_set_pause_observer(nullptr);
    ui::ui_script_message_answers({});
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  int64_t Elapsed() const { return ui::ui_elapsed_ms() - start; }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const ui::ShownMessage& m : ui::ui_shown_messages()) texts.push_back(m.text);
    return texts;
  }
  int field;
  int64_t start;
  int waits = 0;
  bool noticeUp = false;
  std::set<std::string> fieldTexts;
};

// One message that starts with what could not be done and names another program's lock.
void ExpectOneTrueMessage(const Watch& watch, const std::string& what) {
  std::vector<std::string> messages = watch.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind(what, 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find(kInUse), std::string::npos) << messages[0];
  EXPECT_EQ(watch.waits, 1);
  EXPECT_GE(watch.Elapsed(), 20000);
  EXPECT_LT(watch.Elapsed(), 25000);
}

class LockedFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session.started); }
  driver::ProgramSession session;
};

// A typed record number is looked up while the file is locked: no "NOT FOUND", the record on
// screen stays, and once the lock is gone the same number opens the record.
TEST_F(LockedFile, ARecordNumberTypedWhileLockedIsNotCalledNotFound) {
  OpenNewRecord(kIncident);
  int number = Incident(incident::kRecordNumber),
      reference = Incident(incident::kAlternateReference);
  driver::Type(reference, "first");
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
  driver::Type(reference, "second");
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveAsNew]);
  ASSERT_EQ(Text(Incident(incident::kUidHolder)), "2");
  {
    OtherProgramsLock lock;
    Watch watch(number);
    driver::Type(number, "1");
    driver::PressKeyOnFocus(Qt::Key_Tab);
    ExpectOneTrueMessage(watch, "Incident 1 could not be opened");
    EXPECT_EQ(watch.fieldTexts.count("NOT FOUND"), 0u);
  }
  EXPECT_EQ(Text(Incident(incident::kUidHolder)), "2");
  EXPECT_EQ(Text(number), "2");
  EXPECT_EQ(Text(reference), "second");
  // The wait's notice has given the keyboard back to the window the person works in.
  EXPECT_EQ(ui::ui_gadget_window(ui::ui_focused_gadget()), shared::MainWindow);
  driver::Type(number, "1");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(Text(reference), "first");
}

// A listed incident chosen while the file is locked is not opened: the incident on screen stays
// exactly as it was, and the one message names the incident that could not be opened (nothing is
// said about a new incident, which was never started).
TEST_F(LockedFile, AListedIncidentChosenWhileLockedLeavesTheIncidentOnScreenAsItWas) {
  OpenNewRecord(kIncident);
  int reference = Incident(incident::kAlternateReference);
  int hours = Incident(incident::kHoursPerYear);
  driver::Type(reference, "first");
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
  driver::Type(reference, "second");
  Click(shared::StepTabGadget(shared::Tool::Incident, 7));
  driver::Type(hours, "1900");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveAsNew]);
  ASSERT_EQ(Text(Incident(incident::kUidHolder)), "2");
  std::string hoursShown = Text(hours);
  ASSERT_NE(hoursShown, "");
  Click(shared::MiddleTabs.gadgets[9]);
  Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
  std::string page = shared::PageCode;
  {
    OtherProgramsLock lock;
    Watch watch;
    driver::ClickListRow(shared::ToolStates[kIncident].savedRecordList, 0);
    ExpectOneTrueMessage(watch, "Incident 1 could not be opened");
  }
  EXPECT_EQ(shared::PageCode, page);
  EXPECT_EQ(Text(Incident(incident::kUidHolder)), "2");
  EXPECT_EQ(Text(Incident(incident::kRecordNumber)), "2");
  EXPECT_EQ(Text(reference), "second");
  EXPECT_EQ(Text(hours), hoursShown);
  EXPECT_EQ(shared::ModifiedFlags[kIncident], 0);
  // Once the lock is gone the same row opens the incident.
  driver::ClickListRow(shared::ToolStates[kIncident].savedRecordList, 0);
  EXPECT_EQ(Text(reference), "first");
}

// A record chosen from the list of saved analyses while the file is locked is not opened, and
// nothing claims it was or that it does not exist; the analysis on screen stays.
TEST_F(LockedFile, ARecordChosenFromTheListWhileLockedSaysWhyItDidNotOpen) {
  OpenNewRecord(kBeforeAfter);
  driver::Type(BeforeAfter(kInterventionName), "Guard rails");
  Click(shared::ToolStates[kBeforeAfter].stepBarButtons[shared::StepButtonSaveCurrent]);
  ASSERT_EQ(Text(BeforeAfter(kRecordHolder)), "1");
  Click(shared::StepTabs.gadgets[9]);
  Click(shared::ToolStates[kBeforeAfter].homeTiles[shared::TilePast]);
  {
    OtherProgramsLock lock;
    Watch watch;
    driver::ClickListRow(shared::ToolStates[kBeforeAfter].savedRecordList, 0);
    ExpectOneTrueMessage(watch, "Analysis 1 could not be opened");
  }
  EXPECT_FALSE(driver::Visible(BeforeAfter(kLoadedCaption)));  // "* Successfully loaded *"
  EXPECT_EQ(Text(BeforeAfter(kInterventionName)), "Guard rails");
  EXPECT_EQ(Text(BeforeAfter(kRecordHolder)), "1");
}

// The lists read while the file is locked (the saved incidents, the names of earlier departments
// and occupations, the workplace figures of a new incident) each say they could not be read
// instead of showing nothing; the list of saved incidents is read again when it is opened.
TEST_F(LockedFile, ListsReadWhileLockedSaySoAndAreReadAgainWhenOpened) {
  OpenNewRecord(kIncident);
  driver::Type(Incident(incident::kAlternateReference), "kept");
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
  ASSERT_TRUE(driver::RestartProgram());
  {
    OtherProgramsLock lock;
    Watch watch;
    Click(shared::HomeSectionTiles[2]);  // the first visit builds the tool and reads its lists
    std::vector<std::string> messages = watch.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(watch.waits, static_cast<int>(messages.size()));
    bool listTold = false;
    for (const std::string& text : messages) {
      EXPECT_NE(text.find(kInUse), std::string::npos) << text;
      listTold = listTold || text.rfind("The list of saved incidents could not be read", 0) == 0;
    }
    EXPECT_TRUE(listTold);
  }
  Watch watch;
  Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
  EXPECT_TRUE(watch.Messages().empty());
  EXPECT_EQ(ui::ui_item_count(shared::ToolStates[kIncident].savedRecordList), 1);
  EXPECT_EQ(ui::ui_item_text(shared::ToolStates[kIncident].savedRecordList, 0, 1), "kept");
}

// A retrieval of stored incidents while the file is locked leaves the figures it would replace as
// they were, instead of reporting that no incidents match; so does the note panel's "Update" of
// a loaded analysis, whose note stays for the update to be asked for again.
TEST_F(LockedFile, ARetrievalWhileLockedKeepsTheFiguresAndSaysWhy) {
  OpenNewRecord(kIncident);
  Click(shared::ToolStates[kIncident].stepBarButtons[shared::StepButtonSaveCurrent]);
  OpenNewRecord(kBeforeAfter);
  Click(shared::StepTabs.gadgets[6]);
  int retrieve = BeforeAfter(kRetrieveButton), status = BeforeAfter(kRetrievalStatus);
  int count = BeforeAfter(comparison::kIncidentCount[kFirstColumn]);
  Click(retrieve);
  ASSERT_EQ(Text(status), "* Incidents successfully retrieved (see below) *");
  ASSERT_EQ(Text(count), "1");
  {
    OtherProgramsLock lock;
    Watch watch;
    Click(retrieve);
    ExpectOneTrueMessage(watch, "The incidents could not be retrieved");
  }
  EXPECT_EQ(Text(status), "* Incidents successfully retrieved (see below) *");
  EXPECT_EQ(Text(count), "1");

  Click(shared::ToolStates[kBeforeAfter].stepBarButtons[shared::StepButtonSaveCurrent]);
  Click(shared::StepTabs.gadgets[9]);
  Click(shared::ToolStates[kBeforeAfter].homeTiles[shared::TilePast]);
  driver::ClickListRow(shared::ToolStates[kBeforeAfter].savedRecordList, 0);
  Click(shared::StepTabs.gadgets[6]);
  const int* retrieval = shared::ToolStates[kBeforeAfter].retrievalWidgets;
  ASSERT_TRUE(driver::Visible(retrieval[1]));
  {
    OtherProgramsLock lock;
    Watch watch;
    Click(retrieval[2]);
    ExpectOneTrueMessage(watch, "The incidents could not be retrieved");
  }
  EXPECT_TRUE(driver::Visible(retrieval[1]));
  EXPECT_EQ(shared::ModifiedFlags[kBeforeAfter], 0);
  EXPECT_EQ(Text(count), "1");
  Click(retrieval[2]);
  EXPECT_EQ(Text(status), "* INCIDENT DATA UPDATED *");
  EXPECT_FALSE(driver::Visible(retrieval[1]));
}

// A save while the file is locked waits once, says once that the record was not saved and why,
// and leaves the record on screen, still changed; once the lock is gone the same button saves.
TEST_F(LockedFile, ASaveWhileLockedWaitsOnceAndSaysTheRecordWasNotSaved) {
  OpenNewRecord(kIncident);
  Click(shared::ToolStates[kIncident]
            .stepBarButtons[shared::StepButtonSaveCurrent]);  // the columns exist
  for (int kind : {kIncident, kBeforeAfter}) {
    std::string noun = kind == kIncident ? "incident" : "analysis";
    SCOPED_TRACE(noun);
    OpenNewRecord(kind);
    int field = kind == kIncident ? Incident(incident::kAlternateReference)
                                  : BeforeAfter(kInterventionName);
    int holder = kind == kIncident ? Incident(incident::kUidHolder) : BeforeAfter(kRecordHolder);
    int save = shared::ToolStates[kind].stepBarButtons[shared::StepButtonSaveCurrent];
    driver::Type(field, "typed while locked");
    ASSERT_EQ(shared::ModifiedFlags[kind], 1);
    {
      OtherProgramsLock lock;
      Watch watch;
      Click(save);
      ExpectOneTrueMessage(watch, "The " + noun + " was not saved");
    }
    EXPECT_EQ(Text(field), "typed while locked");
    EXPECT_EQ(Text(holder), "");
    EXPECT_EQ(shared::ModifiedFlags[kind], 1);
    Click(save);
    EXPECT_EQ(shared::ModifiedFlags[kind], 0);
    EXPECT_EQ(Text(holder), kind == kIncident ? "2" : "1");
  }
}

// The workplace name typed while the file is locked: the message says why it was not kept, the name
// stays in its field, and leaving the field once the lock is gone keeps it.
TEST_F(LockedFile, AWorkplaceNameLeftWhileLockedSaysWhyAndStaysOnScreen) {
  const int name = shared::CompanyNameField;
  Click(name);
  {
    OtherProgramsLock lock;
    Watch watch;
    driver::Type(name, "Harbour Works");
    driver::PressKeyOnFocus(Qt::Key_Tab);
    ExpectOneTrueMessage(watch, "The workplace name was not saved");
    EXPECT_EQ(ui::ui_shown_messages()[0].title, "");
  }
  EXPECT_EQ(Text(name), "Harbour Works");
  Click(name);
  driver::PressKeyOnFocus(Qt::Key_Tab);
  ASSERT_TRUE(driver::RestartProgram());
  EXPECT_EQ(Text(shared::CompanyNameField), "Harbour Works");
}

// Another program's exclusive lock, let go once the program has waited `letGoAfterMs` on its
// clock (never when negative, so that the wait runs out and the person is told). The messages are
// answered.
struct LockLetGo {
  explicit LockLetGo(int64_t letGoAfterMs) : start(ui::ui_elapsed_ms()) {
    ui::ui_clear_shown_messages();
    ui::ui_script_message_answers(std::vector<int>(10, ui::kAnswerOk));
    ui::ui_set_pause_observer([this, letGoAfterMs](int64_t now) {
      if (letGoAfterMs >= 0 && now - start >= letGoAfterMs) letGo();
    });
  }
  ~LockLetGo() {
    ui::ui_set_pause_observer(nullptr);
    letGo();
  }
  LockLetGo(const LockLetGo&) = delete;
  LockLetGo& operator=(const LockLetGo&) = delete;
  void letGo() {
    if (!lock.db) return;
    sqlite3_exec(lock.db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lock.db);
    lock.db = nullptr;
  }
  OtherProgramsLock lock;
  int64_t start;
};

// Whether another program can take the file for writing at once, without waiting.
bool OthersCanWriteAtOnce() {
  sqlite3* other = nullptr;
  sqlite3_open("Tarnwick data.dat", &other);
  bool taken = sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  return taken;
}

// Whatever was blocked by another program's lock, and however the wait ended (the lock let go
// while the program waited, or the wait run out and the person told), the program holds no lock
// and no read of the data file while it waits for the person: a list drawn again while a statement
// waits is read only once that statement has ended.
TEST_F(LockedFile, NoLockIsKeptWhileTheProgramWaitsForThePerson) {
  constexpr int64_t kLetGoAfterMs = 3000, kHeld = -1;
  int64_t saved = 0;
  auto blocked = [](const char* action, int64_t letGoAfterMs, const std::function<void()>& act) {
    SCOPED_TRACE(action);
    {
      LockLetGo lock(letGoAfterMs);
      act();
      // The person is told only where the wait ran out.
      EXPECT_EQ(ui::ui_shown_messages().size(), letGoAfterMs == kHeld ? 1u : 0u);
    }
    EXPECT_TRUE(OthersCanWriteAtOnce());
  };
  for (int64_t lock : {kLetGoAfterMs, kHeld}) {
    SCOPED_TRACE(lock == kHeld ? "held past the wait" : "let go while the program waits");
    // The person has looked at the saved incidents before.
    OpenNewRecord(kIncident);
    Click(shared::MiddleTabs.gadgets[9]);
    Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]);
    OpenNewRecord(kIncident);
    const int list = shared::ToolStates[kIncident].savedRecordList;
    const int reference = Incident(incident::kAlternateReference);
    const int* bottomBar = shared::ToolStates[kIncident].stepBarButtons;
    const std::string first = "first " + std::to_string(saved + 1);
    driver::Type(reference, first);
    Click(bottomBar[shared::StepButtonSaveCurrent]);
    driver::Type(reference, "second");
    Click(bottomBar[shared::StepButtonSaveAsNew]);
    saved += 2;
    EXPECT_TRUE(OthersCanWriteAtOnce());
    blocked("a save", lock, [&] {
      driver::Type(reference, "changed");
      Click(bottomBar[shared::StepButtonSaveCurrent]);
    });
    blocked("a lookup by number", lock, [&] {
      driver::Type(Incident(incident::kRecordNumber), std::to_string(saved - 1));
      driver::PressKeyOnFocus(Qt::Key_Tab);
    });
    Click(shared::MiddleTabs.gadgets[9]);
    blocked("the saved list", lock,
            [&] { Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]); });
    // Opened again, a list that could not be read is filled again, with every saved incident.
    blocked("the list filled again", kLetGoAfterMs,
            [&] { Click(shared::ToolStates[kIncident].homeTiles[shared::TilePast]); });
    ASSERT_EQ(ui::ui_item_count(list), saved);
    EXPECT_EQ(ui::ui_item_text(list, static_cast<int>(saved) - 2, 1), first);
    blocked("a listed incident chosen", lock, [&] { driver::ClickListRow(list, 0); });
  }
}

}  // namespace
