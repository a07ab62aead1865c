#include "app/startup.h"

#include "analysis/pages/analysis_tables.h"
#include "app/event_loop.h"
#include "app/guide_pages.h"
#include "app/hover.h"
#include "app/main_window.h"
#include "app/modified_prompt.h"
#include "app/step_controls.h"
#include "app/tab_rows.h"
#include "incident/incident.h"
#include "incident/incident_tables.h"
#include "records/datafile.h"
#include "records/record_store.h"
#include "shared/field_behaviours.h"
#include "shared/gadget_colouring.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/paragraph_printer.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace app {

namespace {

struct Picture {
  int image;
  const char* file;
};

// Every picture the program carries, in ascending image number.
const Picture kPictures[] = {
    {13, "13-home.png"},
    {14, "14-next-step.jpg"},
    {15, "15-next-step-hover.jpg"},
    {16, "16-previous-step.jpg"},
    {17, "17-previous-step-hover.jpg"},
    {25, "25-save-current.png"},
    {26, "26-save-current-hover.png"},
    {27, "27-save-as-new.png"},
    {28, "28-save-as-new-hover.png"},
    {29, "29-print.png"},
    {30, "30-print-hover.png"},
    {32, "32-delete.png"},
    {33, "33-delete-hover.png"},
    {36, "36-return.png"},
    {37, "37-return-hover.png"},
    {40, "40-help-row-a.png"},
    {41, "41-help-row-b.png"},
    {42, "42-help-heading.png"},
    {43, "43-help-calculated.png"},
    {44, "44-help-result.png"},
    {45, "45-help-summary.png"},
    {47, "47-help-calculated2.png"},
    {48, "48-retrieve-incidents.png"},
    {49, "49-retrieve-incidents-hover.png"},
    {50, "50-next-step-focus.png"},
    {51, "51-help-highlight.png"},
    {52, "52-banner.png"},
};

}  // namespace

void LoadPictures() {
  ui::img_create_blank(shared::ImageBlank, 1, 1);
  // The start decodes only the pictures its front page shows; the others wait until a page shows
  // them. Those two are decoded before the window first paints, so that its first paint, which
  // may fall in the middle of other work that keeps a notice up, is short.
  for (const Picture& picture : kPictures) {
    std::string path = std::string(":/assets/pictures/") + picture.file;
    if (picture.image == shared::ImageHomePicture || picture.image == shared::ImageBanner)
      ui::img_load_resource(picture.image, path);
    else
      ui::img_load_resource_later(picture.image, path);
  }
}

bool StartApplication() {
  shared::ResetProgramState();
  ResetEventLoop();
  ResetStepControls();
  shared::ResetToolTables();
  ResetHoverTables();
  incident::ResetIncidentTables();
  analysis::ResetAnalysisTables();
  ResetGuidePages();
  shared::ResetFieldBehaviours();
  shared::SetToolStepOnScreen(ToolStepOnScreen);
  shared::ResetPrintedParagraph();
  records::ResetRecordStore();
  incident::RegisterIncidentRecordTool();
  analysis::RegisterAnalysisRecordTools();
  records::SetModifiedRecordQuestion(ConfirmSaveModifiedRecords);
  shared::GadgetPropertyList.clear();
  shared::InitGadgetColouring();
  LoadPictures();
  shared::BuildCategoryCodeLists();
  ui::ui_set_key_filter(FilterKey);
  ui::ui_set_insert_filter(FilterInsertedText);
  // The loop's rules act on each input before the next reaches a control, as they would on the
  // platform however busy the program is: keys typed after a click come after its selection.
  ui::ui_deliver_input_in_turn(1);
  if (!BuildMainWindow()) {
    EndApplication();
    return false;
  }
  shared::CurrentSection = 1;
  SelectMainTab(shared::SectionHome);
  // The focus starts on the home page's first tile, where a keyboard user begins.
  ui::ui_tab_focus(0);
  return true;
}

void EndApplication() {
  shared::ShutDownGadgetColouring();
  ui::ui_set_key_filter(nullptr);
  ui::ui_set_insert_filter(nullptr);
  ui::ui_deliver_input_in_turn(0);
  records::CloseRecordDatabase();
  ui::ui_free_all();
}

bool RebuildInTheWindow() {
  shared::ShutDownGadgetColouring();
  records::CloseRecordDatabase();
  ui::ui_free_all(shared::MainWindow);
  return StartApplication();
}

int RunTarnwick(int argc, char** argv) {
  ui::ui_init(argc, argv);
  // Without a window there is nothing to end but the process; say so with a non-zero code.
  if (!StartApplication()) return 1;
  RunEventLoop();
  EndApplication();
  return 0;
}

}  // namespace app
