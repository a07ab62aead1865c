#include "app/modified_prompt.h"

#include <string>

#include "app/navigation.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "ui/ui.h"

namespace app {

namespace {

const char* const kSentence = " has been modified. Would you like to save it before proceeding?";

struct PromptTool {
  int section, subPage;
  const char* name;  // analyses: the tool's name before the record number
  const char* title;
};

// Indexed by record kind; the incident's question starts with its page title instead.
const PromptTool kPromptTools[5] = {
    {0, 0, "", ""},
    {2, -1, "", "Incident modified"},
    {1, 3, "Before & After Analysis ", "Before & After Analysis modified"},
    {1, 2, "Concurrent Groups Analysis ", "Concurrent Groups Analysis modified"},
    {1, 1, "Potential Intervention Analysis ", "Potential Intervention Analysis modified"},
};

std::string Question(int kind) {
  if (kind == shared::RecordKindIncident) {
    // A new incident's title has no number before its ":", which leaves a blank to drop.
    std::string title = ui::ui_gadget_text(shared::PageTitleLabel);
    title = title.substr(0, title.find(':'));
    while (!title.empty() && title.back() == ' ') title.pop_back();
    return title + kSentence;
  }
  const records::RecordTool& tool = records::RecordToolOf(kind);
  return kPromptTools[kind].name + ui::ui_gadget_text(records::CellGadget(tool, tool.numberField)) +
         kSentence;
}

}  // namespace

int ConfirmSaveModifiedRecords(int kind) {
  for (int tool = shared::RecordKindIncident; tool <= shared::RecordKindPotentialIntervention;
       ++tool) {
    if ((kind != -1 && kind != tool) || shared::ModifiedFlags[tool] != 1) continue;
    ShowPage(kPromptTools[tool].section, kPromptTools[tool].subPage, -1);
    int answer = ui::ui_message_box(kPromptTools[tool].title, Question(tool), ui::kMsgYesNoCancel);
    ui::ui_redraw_gadget(shared::CanvasContainer);
    if (answer == ui::kAnswerNo) continue;
    if (answer != ui::kAnswerYes) return 1;
    // A save that failed has told the user why; the changed record must not be replaced or lost
    // with the program, so the action stops as if cancelled.
    if (!records::SaveRecord(tool, 0)) return 1;
  }
  return 0;
}

}  // namespace app
