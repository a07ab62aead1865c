// The program as the benchmark drives it: started in a folder, clicked through its own dispatch
// and event loop, ended.
#include <filesystem>

#include "bench/bench.h"
#include "records/record_format.h"
#include "shell/dispatch.h"
#include "shell/event_loop.h"
#include "shell/globals.h"
#include "shell/startup.h"
#include "shell/tab_rows.h"
#include "shell/tool_actions.h"
#include "ui/ui.h"

namespace bench {

namespace {

// The benchmark times work, not the notices' deliberate one-second display: each tool's notice
// is left out.
void QuietNotices() {
  for (int kind = shell::RecordKindIncident; kind <= shell::RecordKindPotentialIntervention;
       ++kind) {
    records::RecordTool tool = records::RecordToolOf(kind);
    tool.notice = [](const std::string&, int) {};
    records::RegisterRecordTool(tool);
  }
}

}  // namespace

bool StartProgram(const std::string& folder) {
  std::filesystem::current_path(folder);
  if (!shell::StartApplication()) return false;
  QuietNotices();
  Settle();
  return true;
}

void EndProgram() {
  shell::EndApplication();
}

void Settle() {
  for (int idle = 0; idle < 3;) {
    int code = ui::ui_wait_event(0);
    idle = code == ui::kEventNone ? idle + 1 : 0;
    if (code != ui::kEventNone) shell::HandleEvent(code);
  }
}

void Click(int gadget) {
  shell::DispatchGadgetEvent(gadget, ui::kSubClick);
  Settle();
}

void OpenIncidentTool() {
  Click(shell::HomeSectionTiles[2]);
}

void OpenAnalysisTool(int kind) {
  Click(shell::HomeSectionTiles[3]);
  Click(shell::MiddleTabs.gadgets[4]);
  Click(shell::AnalysisOptionTiles[kind - 1]);
  shell::ModifiedFlags[kind] = 0;
  Click(shell::HomeTiles[kind][shell::TileNew]);
}

}  // namespace bench
