// The focus mark as a person sees it: a control given the focus shows a mark round its edge that
// stands out at least 3:1 from what the control shows there without the focus, whatever its
// colours, and stays while the focus does (a blinking caret is no mark).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <string>

#include "analysis/analysis_cells.h"
#include "app/guide_pages.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/contrast.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;
using driver::Contrast;

// The control as it shows in its place, with whatever is drawn over it.
QImage Look(int gadget) {
  auto* widget = static_cast<QWidget*>(ui::ui_gadget_handle(gadget));
  return widget->parentWidget()
      ->grab(widget->geometry())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The share of the places along each side of the control (within `band` pixels of its edge) where
// the focus changed a pixel by 3:1 or more; the smallest of the four sides.
double MarkedShare(const QImage& plain, const QImage& focused, int band = 5) {
  auto marked = [&](int x, int y) {
    return Contrast(plain.pixel(x, y), focused.pixel(x, y)) >= 3.0;
  };
  const int w = plain.width(), h = plain.height();
  int sides[4] = {0, 0, 0, 0};
  for (int x = 0; x < w; ++x)
    for (int d = 0; d < band; ++d) {
      if (marked(x, d)) {
        ++sides[0];
        break;
      }
    }
  for (int x = 0; x < w; ++x)
    for (int d = 0; d < band; ++d)
      if (marked(x, h - 1 - d)) {
        ++sides[1];
        break;
      }
  for (int y = 0; y < h; ++y)
    for (int d = 0; d < band; ++d)
      if (marked(d, y)) {
        ++sides[2];
        break;
      }
  for (int y = 0; y < h; ++y)
    for (int d = 0; d < band; ++d)
      if (marked(w - 1 - d, y)) {
        ++sides[3];
        break;
      }
  return std::min(
      {double(sides[0]) / w, double(sides[1]) / w, double(sides[2]) / h, double(sides[3]) / h});
}

// The control as it looks without the focus and with it, the focus given as Tab gives it.
void ExpectMarked(int gadget, const std::string& what) {
  ASSERT_TRUE(ui::ui_gadget_visible(gadget)) << what;
  ui::ui_clear_focus();
  driver::Pump();
  QImage plain = Look(gadget);
  ui::ui_tab_focus_to(gadget, 0, 0);
  driver::Pump();
  ASSERT_EQ(ui::ui_focused_gadget(), gadget) << what;
  QImage focused = Look(gadget);
  EXPECT_GE(MarkedShare(plain, focused), 0.25) << what;
}

TEST(FocusMarks, EveryKindOfControlShowsAMarkThatStandsOutFromItsColours) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  Click(shared::HomeSectionTiles[1]);
  ExpectMarked(shared::AboutMenuTiles[1], "a tile");
  Click(shared::AboutMenuTiles[1]);
  ExpectMarked(shared::UnderstandingTopicLists[1], "a contents list");
  ExpectMarked(shared::UnderstandingTopicLists[4], "another contents list");
  ExpectMarked(app::UnderstandingViewer, "the Understanding viewer");
  Click(shared::MiddleTabs.gadgets[shared::ExamplesTab]);
  ExpectMarked(app::ExamplesViewer, "the examples viewer");
  Click(shared::MiddleTabs.gadgets[shared::GlossaryTab]);
  ExpectMarked(app::GlossaryViewer, "the glossary viewer");

  Click(shared::MainTabs.gadgets[shared::SectionIncident]);
  const int kind = shared::RecordKindIncident;
  Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
  ExpectMarked(incident::Gadget(incident::kIncidentDescription), "an empty multi-line field");
  for (int button : {shared::StepButtonDelete, shared::StepButtonPrint,
                     shared::StepButtonSaveCurrent, shared::StepButtonSaveAsNew})
    ExpectMarked(shared::ToolStates[kind].stepBarButtons[button],
                 "picture button " + std::to_string(button) + " of the bottom bar");
}

// The controls whose toolkit look marks the focus too faintly: the workplace name in the white
// header (a field without a frame), the grey record number fields, whose frame turns a blue that
// hardly stands out from their grey, and the text buttons of the last step, whose edge turns
// blue.
TEST(FocusMarks, TheWorkplaceNameTheRecordNumbersAndTheTextButtonsShowTheMark) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  driver::OpenNewRecord(shared::RecordKindIncident);
  ExpectMarked(shared::CompanyNameField, "the workplace name");
  ExpectMarked(incident::Gadget(incident::kRecordNumber), "the incident number");
  for (int kind : {shared::RecordKindIncident, shared::RecordKindBeforeAfter}) {
    if (kind != shared::RecordKindIncident) {
      driver::OpenNewRecord(kind);
      ExpectMarked(analysis::GadgetOf(kind, analysis::cells::kAnalysisNumber),
                   "the analysis number");
    }
    Click(shared::StepTabGadget(shared::ToolOfKind(kind), 8));
    for (int button = 1; button <= 3; ++button)
      ExpectMarked(shared::ToolStates[kind].finishButtons[button],
                   "finish button \"" +
                       ui::ui_gadget_text(shared::ToolStates[kind].finishButtons[button]) +
                       "\" of tool " + std::to_string(kind));
  }
}

}  // namespace
