// Labels keep their text inside the part of their box that shows: no frame indent, glyphs moved
// inside a box too short for the font's line, a smaller font only where nothing else helps, and
// room left to the controls made later on top of them. Judged by drawing, as the screen test does.
#include <QLabel>
#include <string>
#include <vector>

#include "support/text_fit.h"
#include "ui/draw.h"
#include "ui/gadget_fixture.h"

using namespace ui;

namespace {

class LabelFitTest : public GadgetFixture {
 protected:
  void SetUp() override {
    GadgetFixture::SetUp();
    font_create_pixels(1, "Arial", 15, kFontBold);
    font_create_pixels(2, "Arial", 23, 0);
    font_create_pixels(3, "Arial", 12, kFontBold);
  }
  static int Label(int x, int y, int w, int h, const std::string& text, int flags, int font) {
    int label = ui_create_label(-1, x, y, w, h, text, flags);
    ui_set_gadget_font(label, font);
    ui_set_gadget_color(label, kColourBack, 0xDCD3C2);
    return label;
  }
  static int Pixels(int label) { return W(label)->font().pixelSize(); }
  std::string Misfits() {
    std::string list;
    for (const std::string& misfit : fit::TextMisfits(top)) list += misfit + "\n";
    return list;
  }
};

TEST_F(LabelFitTest, TextsInBoxesSizedForThePlatformsStaticControl) {
  struct Case {
    int width, height, flags, font;
    const char* text;
    bool keepsFont;
  };
  const Case cases[] = {
      // A sunken total: Qt's half-"x" indent beside the frame cut the comma's tail.
      {125, 22, kLabelRight | kLabelSunken, 1, "7,097.50", true},
      // A bordered two-line caption, and a wrapped one with a descender in its last line.
      {150, 40, kLabelCentre | kLabelBorder, 1, "Calculated\rvalue", true},
      {150, 40, kLabelCentre | kLabelBorder, 1, "Calculated benefits plus 10%", true},
      // A line whose font is taller than its box: its descenders.
      {685, 22, 0, 2, "Enter a new incident in your database.", false},
      // A one-line figure wider than its box, in a wrapping label and in a one-line one.
      {87, 22, kLabelRight, 3, "999,999,999,980,000,000.00", false},
      {87, 22, kLabelRight | kLabelCentreImage, 3, "19,999,999,999,399,999,000,000.00", false},
      // A suffix one pixel too narrow for its sign.
      {12, 22, 0, 1, "%", false},
  };
  std::vector<int> labels;
  int y = 0;
  for (const Case& c : cases) {
    labels.push_back(Label(10, y, c.width, c.height, c.text, c.flags, c.font));
    y += c.height + 10;
  }
  EXPECT_EQ(Misfits(), "");
  for (size_t i = 0; i < labels.size(); ++i) {
    int wanted = cases[i].font == 1 ? 15 : cases[i].font == 2 ? 23 : 12;
    if (cases[i].keepsFont)
      EXPECT_EQ(Pixels(labels[i]), wanted) << cases[i].text;
    else
      EXPECT_LT(Pixels(labels[i]), wanted) << cases[i].text;
  }
  // Back to a short text, the label takes its own font again.
  ui_set_gadget_text(labels[4], "0");
  EXPECT_EQ(Pixels(labels[4]), 12);
}

TEST_F(LabelFitTest, ContainersAndControlsMadeLaterLeaveTheRoomTheTextGets) {
  // A caption one unit taller than the row that clips it.
  ui_create_container(-1, 0, 0, 300, 39, kContainerBorder);
  Label(100, -1, 150, 40, "Calculated\rbenefits plus 10%", kLabelCentre | kLabelBorder, 1);
  ui_pop_parent();
  // A figure whose "$" sign, made after it, overlaps its box; the figure grows afterwards.
  int value = Label(20, 60, 125, 22, "0", kLabelRight, 3);
  Label(13, 60, 12, 22, "$", 0, 3);
  ui_set_gadget_text(value, "1,999,999,999,960,000,000.00");
  // A question whose end runs under the field made after it, inside its box.
  Label(10, 100, 600, 35, "What is your organization's average annual premium in the year?",
        kLabelCentreImage, 1);
  int field = ui_create_edit_field(-1, 420, 106, 70, 20, "", kEditRight);
  EXPECT_EQ(Misfits(), "");
  // Once the field goes, the question has its whole box again.
  ui_set_gadget_hidden(field, 1);
  EXPECT_EQ(Misfits(), "");
}

}  // namespace
