#include "app/modified_prompt.h"

#include <string>

#include "app/navigation.h"
#include "app/tool_table.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/tools.h"
#include "ui/ui.h"

namespace app {

namespace {

const char* const kSentence = " has been modified. Would you like to save it before proceeding?";

// The incident's question starts with its page title instead of a name and number.
std::string Question(shared::Tool tool) {
  if (tool == shared::Tool::Incident) {
    // A new incident's title has no number before its ":", which leaves a blank to drop.
    std::string title = ui::ui_gadget_text(shared::PageTitleLabel);
    title = title.substr(0, title.find(':'));
    while (!title.empty() && title.back() == ' ') title.pop_back();
    return title + kSentence;
  }
  const records::RecordTool& record = records::RecordToolOf(shared::KindOf(tool));
  return DescriptorOf(tool).promptName +
         ui::ui_gadget_text(records::CellGadget(record, record.numberField)) + kSentence;
}

}  // namespace

int ConfirmSaveModifiedRecords(int kind) {
  for (shared::Tool tool : shared::AllTools) {
    int toolKind = shared::KindOf(tool);
    if ((kind != -1 && kind != toolKind) || shared::ModifiedFlags[toolKind] != 1) continue;
    const shared::ToolFrame& frame = shared::FrameOf(tool);
    ShowPage(frame.section, frame.middleTab, -1);
    int answer =
        ui::ui_message_box(DescriptorOf(tool).promptTitle, Question(tool), ui::kMsgYesNoCancel);
    ui::ui_redraw_gadget(shared::CanvasContainer);
    if (answer == ui::kAnswerNo) continue;
    if (answer != ui::kAnswerYes) return 1;
    // A save that failed has told the user why; the changed record must not be replaced or lost
    // with the program, so the action stops as if cancelled.
    if (!records::SaveRecord(toolKind, 0)) return 1;
  }
  return 0;
}

}  // namespace app
