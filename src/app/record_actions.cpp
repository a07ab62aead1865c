// The record buttons shared by every tool's steps: opening a record by its number, the two save
// buttons, delete, the finish buttons and print. Saving, loading, starting and listing belong to
// the record store; deleting is done here and nowhere else.
#include "app/record_actions.h"

#include <string>

#include "app/navigation.h"
#include "app/notices.h"
#include "app/tab_rows.h"
#include "app/tool_table.h"
#include "records/datafile.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "ui/db.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace app {

namespace {

const std::string kExampleMarker = "\n";

std::string HolderText(const records::RecordTool& tool) {
  return ui::ui_gadget_text(records::CellGadget(tool, tool.uidHolder));
}

// Shows the tool's start page or one of its steps.
void ShowToolStep(shared::Tool tool, int step) {
  SelectToolTab(tool, shared::TabOfStep(step));
  ShowPage(-1, -1, -1);
}

// Repainted while "NOT FOUND" shows.
int StepOnePage(shared::Tool tool) {
  return shared::FrameOf(tool).stepPages[shared::PageOfStep(tool, shared::FirstStep)];
}

// What the record number field shows for the record on screen.
std::string NumberFieldText(const records::RecordTool& tool, const std::string& holder) {
  if (holder.empty()) return tool.newText;
  if (holder == kExampleMarker) return tool.exampleText;
  return holder;
}

bool NumberChanged(const records::RecordTool& tool, const std::string& holder,
                   const std::string& field) {
  if (ui::text_to_int64(holder) > 0)
    return records::TrimSpaces(holder) != records::TrimSpaces(field);
  if (holder.empty()) return field != tool.newText;
  if (holder == kExampleMarker) return field != tool.exampleText;
  return false;
}

enum class Lookup { Found, NotFound, Failed };

// A number is only "NOT FOUND" when the table could be read and has no such row.
Lookup LookUpRecord(const records::RecordTool& tool, int64_t number) {
  bool found = records::PrepareQueryByNumber(
                   std::string("select * from ") + tool.table + " where UID=?", number) &&
               ui::db_next_row(records::RecordDatabase);
  bool failed = !found && records::DataFileFailed();
  ui::db_finish_query(records::RecordDatabase);
  return found ? Lookup::Found : failed ? Lookup::Failed : Lookup::NotFound;
}

void OpenByNumber(int kind) {
  const records::RecordTool& tool = records::RecordToolOf(kind);
  int field = records::CellGadget(tool, tool.numberField);
  std::string holder = HolderText(tool);
  std::string typed = ui::ui_gadget_text(field);
  if (!NumberChanged(tool, holder, typed)) return;
  int64_t number = 0;
  records::RecordNumberText read = records::ReadRecordNumber(typed, &number);
  if (read == records::RecordNumberText::TooLarge) {
    // Cut down to the largest number the file can hold, it would open another record.
    std::string noun = tool.noun;
    shared::ShowUntitledMessage("There is no " + noun + " " + records::TrimSpaces(typed) + ": " +
                                noun + " numbers go no higher than 9,223,372,036,854,775,807.");
    ui::ui_set_gadget_text(field, NumberFieldText(tool, holder));
    return;
  }
  // Any other text than a whole number names no record.
  Lookup lookup =
      read == records::RecordNumberText::Number ? LookUpRecord(tool, number) : Lookup::NotFound;
  if (lookup == Lookup::Failed) {
    // The field goes back to the record on screen, which is still the one a save would write.
    records::TellDataFileFailure(std::string(tool.nounCapital) + " " + records::TrimSpaces(typed) +
                                 " could not be opened");
    ui::ui_set_gadget_text(field, NumberFieldText(tool, holder));
    return;
  }
  if (lookup == Lookup::Found) {
    if (records::LoadRecord(kind, number))
      ui::ui_set_gadget_hidden(records::CellGadget(tool, tool.loadedCaption), 0);
    else  // cancelled at the save prompt: the field goes back to the record still on screen
      ui::ui_set_gadget_text(field, NumberFieldText(tool, holder));
    return;
  }
  ui::ui_set_gadget_text(field, "NOT FOUND");
  ui::ui_set_focus(field);
  ui::ui_redraw_gadget(StepOnePage(shared::ToolOfKind(kind)));
  // Heard as the notices are, while it shows.
  ui::ui_announce(field);
  ui::ui_hold(1000);
  ui::ui_set_gadget_text(field, NumberFieldText(tool, holder));
}

void SaveCurrent(int kind) {
  if (kind != shared::RecordKindIncident) {
    records::SaveRecord(kind, 0);
    return;
  }
  std::string holder = HolderText(records::RecordToolOf(kind));
  records::SaveRecord(kind, holder.empty() || holder == kExampleMarker ? 1 : 0);
  // The field a person left for the button gets the keyboard back; one on another page cannot
  // take it, and the button keeps it as the analyses' button does.
  if (ui::ui_gadget_visible(shared::LastFocusedField)) ui::ui_set_focus(shared::LastFocusedField);
}

void DeleteRecord(int kind) {
  const records::RecordTool& tool = records::RecordToolOf(kind);
  std::string noun = tool.noun;
  std::string holder = HolderText(tool);
  if (holder == kExampleMarker) {
    shared::ShowUntitledMessage("Example " + noun + " cannot be deleted.");
    return;
  }
  if (ui::ui_message_box(std::string("Delete ") + tool.nounCapital,
                         "Are you sure you want to permanently delete this " + noun + "?",
                         ui::kMsgYesNo | ui::kMsgDefaultSecond) != ui::kAnswerYes)
    return;
  bool stored = !holder.empty();
  if (stored && !records::DataFileWritable("delete " + noun + " " + holder)) return;
  if (stored &&
      !records::RunStatementByNumber(std::string("delete from ") + tool.table + " where UID=?",
                                     ui::text_to_int64(holder))) {
    // The record is still stored and still on screen; saying it was deleted would be untrue.
    shared::ShowUntitledMessage(ui::db_last_error(records::RecordDatabase));
    return;
  }
  // The record is gone: asking to save it now would only bring it back under a number its row
  // no longer has.
  shared::ModifiedFlags[kind] = 0;
  ShowNotice(kind, stored ? std::string(tool.nounCapital) + " " + holder + " deleted."
                          : "New " + noun + " deleted");
  ui::ui_hold(1000);
  DescriptorOf(shared::ToolOfKind(kind)).startNew();
  if (stored) records::RefreshRecordList(kind);
  ShowToolStep(shared::ToolOfKind(kind), shared::StartPageStep);
  if (stored) ui::ui_redraw_gadget(shared::CanvasContainer);
}

// A finish button whose save failed leaves the form on screen, unsaved, for the user to act on.
// The form then starts afresh on `step`, 0 being the start page.
void Finish(int kind, int step) {
  if (!records::SaveRecord(kind, 0)) return;
  ui::ui_hold(1000);
  shared::Tool tool = shared::ToolOfKind(kind);
  DescriptorOf(tool).startNew();
  records::RefreshRecordList(kind);
  ShowToolStep(tool, step);
  if (tool == shared::Tool::Incident && step == shared::StartPageStep)
    ui::ui_redraw_gadget(shared::IncidentStartPanel);
}

bool DispatchToolRecordAction(int kind, int gadget, int subtype) {
  const records::RecordTool& tool = records::RecordToolOf(kind);
  if (gadget == records::CellGadget(tool, tool.numberField)) {
    if (subtype == ui::kSubLostFocus) OpenByNumber(kind);
    return true;
  }
  const int* bar = shared::ToolStates[kind].stepBarButtons;
  const int* finish = shared::ToolStates[kind].finishButtons;
  if (gadget == bar[shared::StepButtonSaveAsNew]) {
    records::SaveRecord(kind, 1);
  } else if (gadget == bar[shared::StepButtonSaveCurrent]) {
    SaveCurrent(kind);
  } else if (gadget == bar[shared::StepButtonDelete]) {
    DeleteRecord(kind);
  } else if (gadget == finish[1]) {
    Finish(kind, shared::FirstStep);
  } else if (gadget == finish[2]) {
    Finish(kind, shared::StartPageStep);
  } else if (gadget == bar[shared::StepButtonPrint] || gadget == finish[3]) {
    DescriptorOf(shared::ToolOfKind(kind)).print();
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool DispatchRecordAction(int gadget, int subtype) {
  if (gadget == 0) return false;
  for (shared::Tool tool : shared::AllTools)
    if (DispatchToolRecordAction(shared::KindOf(tool), gadget, subtype)) return true;
  return false;
}

}  // namespace app
