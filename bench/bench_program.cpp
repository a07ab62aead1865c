// The program as the benchmark drives it: started in a folder, clicked through its own dispatch
// and event loop, ended.
#include <filesystem>

#include "app/dispatch.h"
#include "app/event_loop.h"
#include "app/startup.h"
#include "app/tab_rows.h"
#include "bench/bench.h"
#include "records/record_format.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "ui/ui.h"

namespace bench {

namespace {

// The benchmark times work, not the notices' deliberate one-second display: each tool's notice
// is left out.
void QuietNotices() {
  for (int kind = shared::RecordKindIncident; kind <= shared::RecordKindPotentialIntervention;
       ++kind) {
    records::RecordTool tool = records::RecordToolOf(kind);
    tool.notice = [](const std::string&, int) {};
    records::RegisterRecordTool(tool);
  }
}

}  // namespace

bool StartProgram(const std::string& folder) {
  std::filesystem::current_path(folder);
  if (!app::StartApplication()) return false;
  QuietNotices();
  Settle();
  return true;
}

void EndProgram() {
  app::EndApplication();
}

void Settle() {
  for (int idle = 0; idle < 3;) {
    int code = ui::ui_wait_event(0);
    idle = code == ui::kEventNone ? idle + 1 : 0;
    if (code != ui::kEventNone) app::HandleEvent(code);
  }
}

void Click(int gadget) {
  app::DispatchGadgetEvent(gadget, ui::kSubClick);
  Settle();
}

void OpenIncidentTool() {
  Click(shared::HomeSectionTiles[2]);
}

void OpenAnalysisTool(int kind) {
  Click(shared::HomeSectionTiles[3]);
  Click(shared::MiddleTabs.gadgets[shared::OwnAnalysisOptionsTab]);
  Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  shared::ModifiedFlags[kind] = 0;
  Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
}

}  // namespace bench
