// Incident Step 8's productive-hours and full-time-equivalent figures: each stands on the middle
// line of its box, with its unit on the same baseline, as a person reads "0.00 hrs" or "2.72 %".
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

// Where the dark pixels of a framed picture lie within the columns [left, right), its frame left
// out.
QRect Ink(const QImage& image, int left, int right) {
  QRect ink;
  for (int y = 2; y < image.height() - 2; ++y)
    for (int x = std::max(0, left); x < std::min(image.width(), right); ++x)
      if (qGray(image.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
  return ink;
}

class Step8UnitsTest : public testing::Test {
 protected:
  driver::ProgramSession session;
};

TEST_F(Step8UnitsTest, FiguresAndUnitsShareTheMiddleLineOfTheirBoxes) {
  ASSERT_TRUE(session.started);
  driver::Click(shared::HomeSectionTiles[2]);
  driver::Click(shared::ToolStates[shared::RecordKindIncident].homeTiles[shared::TileExample]);
  driver::ClickListRow(shared::ToolStates[shared::RecordKindIncident].exampleList, 0);
  driver::Click(shared::StepTabGadget(shared::Tool::Incident, 8));
  for (incident::IncidentCell measure :
       {incident::kProductiveHours, incident::kFullTimeEquivalents}) {
    const int value = incident::Gadget(measure);
    ASSERT_TRUE(driver::Visible(value));
    const int box = ui::ui_gadget_parent(value);
    const QImage image = static_cast<QWidget*>(ui::ui_gadget_handle(box))->grab().toImage();
    const int valueRight = ui::ui_gadget_x(value) + ui::ui_gadget_width(value);
    const QRect figure = Ink(image, ui::ui_gadget_x(value), valueRight);
    const QRect unit = Ink(image, valueRight, image.width() - 2);
    ASSERT_TRUE(figure.isValid() && unit.isValid()) << measure.row;
    const std::string text = driver::Text(value);
    // Digits and "hrs" or "%" have no descenders: on one baseline their ink ends on one line.
    EXPECT_LE(std::abs(figure.bottom() - unit.bottom()), 1) << text;
    const int above = figure.top(), below = image.height() - 1 - figure.bottom();
    EXPECT_LE(std::abs(above - below), 2) << text;
  }
}

}  // namespace
