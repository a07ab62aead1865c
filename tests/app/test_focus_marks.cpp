// The focus mark as a person sees it: a control given the focus shows a mark round its edge that
// stands out at least 3:1 from what the control shows there without the focus, whatever its
// colours, and stays while the focus does (a blinking caret is no mark).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_cells.h"
#include "app/guide_pages.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/contrast.h"
#include "support/program_driver.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"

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

// The controls whose toolkit look marks the focus faintly or not at all: a framed one-line field
// (its frame turns a light blue, 2.3:1), a date picker (only the part being edited is selected), a
// drop-down list, typed into or not (no change at all). The mark stays while the control's own
// calendar or list is open, since the focus comes back to it.
TEST(FocusMarks, FieldsDatePickersAndDropDownListsShowTheMark) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  driver::OpenNewRecord(shared::RecordKindIncident);
  ExpectMarked(incident::Gadget(incident::kAlternateReference), "a framed one-line field");
  ExpectMarked(incident::Gadget(incident::kIncidentDate), "a date picker");
  ExpectMarked(incident::Gadget(incident::kIncidentType.list), "a drop-down list");
  ExpectMarked(incident::Gadget(incident::kOccupation), "a drop-down list typed into");
  for (int gadget : {incident::Gadget(incident::kIncidentDate),
                     incident::Gadget(incident::kIncidentType.list)}) {
    ui::ui_clear_focus();
    driver::Pump();
    QImage plain = Look(gadget);
    ui::ui_tab_focus_to(gadget, 0, 0);
    driver::PressKeyOnFocus(Qt::Key_F4);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << gadget;
    EXPECT_GE(MarkedShare(plain, Look(gadget)), 0.25) << "with its pop-up open: " << gadget;
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    driver::Pump();
    EXPECT_EQ(ui::ui_focused_gadget(), gadget);
  }
}

// A message box's buttons as the program lays the box out: the one the focus is on shows the mark
// against its look while another has the focus (the toolkit gives the focused one an edge of
// another blue, 2.35:1, and the default button none besides its default edge).
TEST(FocusMarks, TheButtonsOfAMessageBoxShowTheMark) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  QMessageBox box;
  std::vector<std::pair<QAbstractButton*, int>> answers = ui::lay_out_message_box(
      box, "Tarnwick", "Save the changes to this record?", ui::kMsgYesNoCancel);
  ASSERT_EQ(answers.size(), 3u);
  box.show();
  driver::Pump();
  auto look = [](QAbstractButton* button) {
    return button->parentWidget()
        ->grab(button->geometry())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  for (size_t i = 0; i < answers.size(); ++i) {
    QAbstractButton* button = answers[i].first;
    QAbstractButton* other = answers[(i + 1) % answers.size()].first;
    other->setFocus(Qt::TabFocusReason);
    driver::Pump();
    QImage plain = look(button);
    // Tab goes round the buttons until it reaches this one.
    for (size_t presses = 0; presses < answers.size() && !button->hasFocus(); ++presses) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      driver::Pump();
    }
    ASSERT_TRUE(button->hasFocus()) << button->text().toStdString();
    EXPECT_GE(MarkedShare(plain, look(button)), 0.25) << button->text().toStdString();
  }
}

}  // namespace
