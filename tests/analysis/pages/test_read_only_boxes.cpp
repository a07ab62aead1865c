// Figures a person cannot type into, on the potential intervention tool's worked example: they
// look like the program's computed boxes, not like fields to fill, and their digits stand inside
// their frame as a field's do beside them.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;
using analysis::CellName;

using driver::Click;

constexpr int kind = shared::RecordKindPotentialIntervention;

class ReadOnlyBoxesTest : public testing::Test {
 protected:
  driver::ProgramSession session;

  void SetUp() override {
    ASSERT_TRUE(session.started);
    Click(shared::HomeSectionTiles[3]);
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
    Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
    driver::ClickListRow(shared::ToolStates[kind].exampleList, 0);
  }
  static int Cell(CellName cell) { return analysis::GadgetOf(kind, cell); }
  static void GoToStep(int step) { Click(shared::StepTabGadget(shared::ToolOfKind(kind), step)); }
  static ui::Colour Back(int gadget) { return ui::ui_gadget_color(gadget, ui::kColourBack); }
  static QImage Picture(int gadget) {
    return static_cast<QWidget*>(ui::ui_gadget_handle(gadget))->grab().toImage();
  }
};

// Where the dark pixels of a picture lie, leaving out `edge` pixels on every side (the frame).
QRect DarkPixels(const QImage& image, int edge) {
  QRect dark;
  for (int y = edge; y < image.height() - edge; ++y)
    for (int x = edge; x < image.width() - edge; ++x)
      if (qGray(image.pixel(x, y)) < 100) dark |= QRect(x, y, 1, 1);
  return dark;
}

TEST_F(ReadOnlyBoxesTest, PotentialScenarioLabourFiguresLookComputed) {
  GoToStep(2);
  for (int field = kWorkersField; field <= kOvertimeWageField; ++field) {
    EXPECT_EQ(Back(Cell(GroupInput(field)[kSecondColumn])), shared::CalculatedColour) << field;
    EXPECT_NE(Back(Cell(GroupInput(field)[kFirstColumn])), shared::CalculatedColour) << field;
  }
  // A figure that cannot be typed is not marked as one that must be.
  const int row = ui::ui_gadget_parent(Cell(kRegularHours[kSecondColumn]));
  int marks = 0;
  for (int n = row + 1; n < row + 40; ++n)
    if (ui::ui_gadget_exists(n) && ui::ui_gadget_parent(n) == row && ui::ui_gadget_text(n) == "*")
      ++marks;
  EXPECT_EQ(marks, 1);
}

TEST_F(ReadOnlyBoxesTest, FilledReadOnlyBoxesKeepTheirFrameAndAFieldsPadding) {
  GoToStep(7);
  const int field = Cell(
      potential::RateGroup(0).ratingFactor);  // the rating factor typed beside the table's boxes
  const QImage typed = Picture(field);
  const QRect typedDigits = DarkPixels(typed, 3);
  ASSERT_TRUE(typedDigits.isValid());
  const int fieldRightGap = typed.width() - 1 - typedDigits.right();
  for (int box :
       {Cell(potential::RateGroup(0).firstClaimsCost), Cell(potential::RateGroup(0).rateGroup),
        Cell(potential::kExistingCompensationCosts)}) {
    const std::string text = ui::ui_gadget_text(box);
    ASSERT_FALSE(text.empty());
    const QImage image = Picture(box);
    // The whole frame shows: its left and top edges are drawn, not covered by the digits.
    const QRgb inside = image.pixel(image.width() / 2, image.height() - 4);
    EXPECT_NE(image.pixel(0, image.height() / 2), inside) << text;
    EXPECT_NE(image.pixel(image.width() / 2, 0), inside) << text;
    const QRect digits = DarkPixels(image, 3);
    ASSERT_TRUE(digits.isValid()) << text;
    EXPECT_GE(image.width() - 1 - digits.right(), fieldRightGap - 1) << text;
    // Centred on the box's height as the field's digits are on its own.
    const int above = digits.top(), below = image.height() - 1 - digits.bottom();
    EXPECT_LE(std::abs(above - below), 2) << text;
  }
}

}  // namespace
