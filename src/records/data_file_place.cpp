// The data file in its folder while the program runs: another program may remove it, or put
// another file in its place, and the program still holds the file it opened. Nothing is written
// then until the person has chosen what to do, and never into a file the program did not open.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "records/datafile.h"
#include "shared/gadget_routines.h"
#include "ui/db.h"
#include "ui/ui.h"

namespace records {

namespace {

namespace fs = std::filesystem;

// Which file the data file's name named when the program opened it.
struct FileIdentity {
  bool known = false;
  dev_t device = 0;
  ino_t inode = 0;
};
FileIdentity OpenedFile;

const char* const kNeverIntoAnother =
    ": it does not write into a file it did not open.\n\nWhat is on screen stays. To keep working "
    "with Tarnwick's records, move the other file to another folder or give it another name, then "
    "try again: Tarnwick will offer to make a new data file with the records it holds. To work "
    "with the other file instead, close Tarnwick without saving and start it again.";
const char* const kStillHeld =
    ".\n\nTarnwick still holds the records that were in the file. Should it make a new data file "
    "there with those records, and then ";
const char* const kKeepWorking =
    "\n\nChoose No to keep working without writing anything: what is on screen stays, and you can "
    "try again later, for example once the file has been put back.";

std::string FileText() {
  return "The data file \"" + std::string(DataFileName) + "\" in " + FolderText();
}

// A new data file from the records the program still holds, made whole under a name of its own
// and then put in place, and the connection moved over to it. False, with the reason, when it
// cannot be done.
bool RemakeDataFile(std::string* why) {
  // The write-ahead log the connection keeps under the data file's name (and the log's index)
  // goes, once its changes are in the file the program holds: that file keeps every record where
  // it was moved to, and the new file does not take the log for its own.
  if (!ui::db_let_go_of_name(RecordDatabase)) {
    *why = "the changes in its log \"" + std::string(DataFileName) +
           "-wal\" could not be written into the file it holds (" +
           ui::db_last_error(RecordDatabase) + ")";
    return false;
  }
  // A journal or log still under the name is another file's: a new file there would take it for
  // its own and play that file's change into the records.
  for (const char* end : {"-journal", "-wal"}) {
    std::string beside = DataFileName + std::string(end);
    if (!fs::exists(fs::symlink_status(beside))) continue;
    *why = "the file \"" + beside +
           "\", which holds an unfinished change of another file, lies there; move it to another "
           "folder too";
    return false;
  }
  std::string made = OwnFileName();
  std::error_code error, ignored;
  fs::remove(made, ignored);
  if (!ui::db_copy_to_new_file(RecordDatabase, made)) {
    fs::remove(made, ignored);
    *why = "the records could not be written into a new file there";
    return false;
  }
  // Whatever has been put under the data file's name meanwhile is never replaced.
  bool moved = false;
  error = LinkOrMove(made, DataFileName, &moved);
  if (!moved) fs::remove(made, ignored);
  if (error == std::errc::file_exists) {
    *why = "another file has been put there meanwhile";
    return false;
  }
  if (error) {
    *why = error.message();
    return false;
  }
  int fresh = ui::db_open(DataFileName);
  if (!fresh) {
    *why = "the new file could not be opened";
    return false;
  }
  ui::db_close(RecordDatabase);
  RecordDatabase = fresh;
  RememberDataFilePlace();
  return true;
}

}  // namespace

void RememberDataFilePlace() {
  struct stat found {};
  OpenedFile.known = stat(DataFileName, &found) == 0;
  OpenedFile.device = found.st_dev;
  OpenedFile.inode = found.st_ino;
}

DataFilePlace LookForDataFile() {
  if (!OpenedFile.known) return DataFilePlace::Kept;
  struct stat found {};
  if (stat(DataFileName, &found) != 0) return DataFilePlace::Removed;
  return found.st_dev == OpenedFile.device && found.st_ino == OpenedFile.inode
             ? DataFilePlace::Kept
             : DataFilePlace::Replaced;
}

bool DataFileWritable(const std::string& action) {
  DataFilePlace place = LookForDataFile();
  if (place == DataFilePlace::Kept) return true;
  if (place == DataFilePlace::Replaced) {
    shared::ShowUntitledMessage(
        FileText() +
        " was replaced by another file while Tarnwick was running, so Tarnwick did not " + action +
        kNeverIntoAnother);
    return false;
  }
  std::string question = FileText() +
                         " was removed by another program while Tarnwick was running, so Tarnwick "
                         "could not " +
                         action + kStillHeld + action + "?" + kKeepWorking;
  if (ui::ui_message_box("", question, ui::kMsgYesNo) != ui::kAnswerYes) return false;
  std::string why;
  if (RemakeDataFile(&why)) return true;
  shared::ShowUntitledMessage("A new data file could not be made in " + FolderText() + " (" + why +
                              "), so Tarnwick did not " + action + ". What is on screen stays.");
  return false;
}

}  // namespace records
