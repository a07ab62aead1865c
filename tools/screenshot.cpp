// Makes a picture of the real program's main window for the README: starts Tarnwick in an empty
// temporary folder, lets it settle on its home page (or on the page a main tab leads to), grabs
// the window and writes a PNG.
//
//   tarnwick_screenshot OUTPUT.png [MAIN-TAB [WORKED-INCIDENT STEP]]
//
// MAIN-TAB 1-3 clicks that main tab first (1 analyses, 2 incident calculator, 3 about); without
// it the picture shows the home page. With MAIN-TAB 2, WORKED-INCIDENT (0-5) opens that worked
// incident from the start page, or -1 a new incident, and STEP (1-8) shows that step of it. With
// MAIN-TAB 3, ABOUT-TILE (1 Understanding, 2 examples, 3 glossary) opens that guide page, and ROW
// then chooses a row of its list (for the Understanding page LIST ROW: a row of contents list 1-6).
// With MAIN-TAB 1, TOOL (1 before and after, 2 concurrent groups, 3 potential intervention) opens
// that analysis tool, STEP (0 the start page, 1-8 a step) shows that page of a new analysis, and
// EXAMPLE 1 fills the tool's worked example first.
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/dispatch.h"
#include "app/event_loop.h"
#include "app/startup.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "ui/ui.h"

namespace {

void Settle() {
  for (int idle = 0; idle < 5;) {
    int code = ui::ui_wait_event(0);
    idle = code == ui::kEventNone ? idle + 1 : 0;
    if (code != ui::kEventNone) app::HandleEvent(code);
  }
}

// The way a person does it: the review tile and a row of the list (or the new-incident tile),
// then the step's tab.
void OpenWorkedIncidentStep(int example, int step) {
  constexpr int kind = shared::RecordKindIncident;
  if (example < 0) {
    app::DispatchGadgetEvent(shared::ToolStates[kind].homeTiles[shared::TileNew], ui::kSubClick);
    Settle();
  } else {
    app::DispatchGadgetEvent(shared::ToolStates[kind].homeTiles[shared::TileExample],
                             ui::kSubClick);
    Settle();
    ui::ui_set_gadget_state(shared::ToolStates[kind].exampleList, example);
    app::DispatchGadgetEvent(shared::ToolStates[kind].exampleList, ui::kSubClick);
    Settle();
  }
  if (step >= 1 && step <= 8) {
    app::DispatchGadgetEvent(shared::StepTabGadget(shared::Tool::Incident, step), ui::kSubClick);
    Settle();
  }
}

// The about menu's tile, then a row of the page's list as a click would choose it.
void OpenGuidePage(int tile, int list, int row) {
  if (tile < 1 || tile > 3) return;
  app::DispatchGadgetEvent(shared::AboutMenuTiles[tile], ui::kSubClick);
  Settle();
  int gadget = tile == 2 ? shared::ExamplesNavList : tile == 3 ? shared::GlossaryTermList : 0;
  if (tile == 1 && list >= 1 && list <= 6) gadget = shared::UnderstandingTopicLists[list];
  if (gadget == 0 || row < 0) return;
  ui::ui_set_gadget_state(gadget, row);
  app::DispatchGadgetEvent(gadget, ui::kSubClick);
  Settle();
}

// The home page's own-analysis tile, the tool's option tile, then the worked example from the start
// page's pop-up or a new analysis, and last the step's tab.
void OpenAnalysisStep(int tool, int step, bool example) {
  if (tool < 1 || tool > 3) return;
  const int kind = tool + 1;
  app::DispatchGadgetEvent(shared::HomeSectionTiles[3], ui::kSubClick);
  Settle();
  app::DispatchGadgetEvent(shared::AnalysisOptionTiles[tool], ui::kSubClick);
  Settle();
  if (example) {
    app::DispatchGadgetEvent(shared::ToolStates[kind].homeTiles[shared::TileExample],
                             ui::kSubClick);
    Settle();
    ui::ui_set_gadget_state(shared::ToolStates[kind].exampleList, 0);
    app::DispatchGadgetEvent(shared::ToolStates[kind].exampleList, ui::kSubClick);
    Settle();
  } else if (step >= 1) {
    app::DispatchGadgetEvent(shared::ToolStates[kind].homeTiles[shared::TileNew], ui::kSubClick);
    Settle();
  }
  if (step >= 1 && step <= 8) {
    app::DispatchGadgetEvent(shared::StepTabGadget(shared::ToolOfKind(kind), step), ui::kSubClick);
    Settle();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png [MAIN-TAB]\n", argv[0]);
    return 2;
  }
  std::filesystem::path output = std::filesystem::absolute(argv[1]);
  int tab = argc > 2 ? std::atoi(argv[2]) : 0;
  ui::ui_init(argc, argv);
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarnwick-screenshot";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  if (!app::StartApplication()) return 1;
  Settle();
  if (tab >= 1 && tab <= 3) {
    app::DispatchGadgetEvent(shared::HomeSectionTiles[tab == 1   ? 3
                                                      : tab == 2 ? 2
                                                                 : 1],
                             ui::kSubClick);
    Settle();
  }
  if (tab == 1 && argc > 3)
    OpenAnalysisStep(std::atoi(argv[3]), argc > 4 ? std::atoi(argv[4]) : 0,
                     argc > 5 && std::atoi(argv[5]) == 1);
  if (tab == 2 && argc > 4) OpenWorkedIncidentStep(std::atoi(argv[3]), std::atoi(argv[4]));
  if (tab == 3 && argc > 3) {
    int tile = std::atoi(argv[3]);
    if (tile == 1)
      OpenGuidePage(tile, argc > 5 ? std::atoi(argv[4]) : 0, argc > 5 ? std::atoi(argv[5]) : -1);
    else
      OpenGuidePage(tile, 0, argc > 4 ? std::atoi(argv[4]) : -1);
  }
  auto* zero = static_cast<QWidget*>(ui::ui_gadget_handle(0));
  bool saved = zero && zero->window()->grab().save(QString::fromStdString(output.string()));
  app::EndApplication();
  std::filesystem::current_path(folder.parent_path());
  std::filesystem::remove_all(folder);
  if (!saved) std::fprintf(stderr, "could not write %s\n", output.string().c_str());
  return saved ? 0 : 1;
}
