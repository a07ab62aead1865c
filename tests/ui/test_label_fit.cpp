// Labels keep their text inside the part of their box that shows: no frame indent, glyphs moved
// inside a box too short for the font's line, a smaller font only where nothing else helps, and
// room left to the controls made later on top of them. Judged by drawing, as the screen test does.
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QVariant>
#include <string>
#include <vector>

#include "support/text_fit.h"
#include "ui/draw.h"
#include "ui/gadget_fixture.h"
#include "ui/ui_internal.h"

using namespace ui;

namespace {

class LabelFitTest : public GadgetFixture {
 protected:
  void SetUp() override {
    GadgetFixture::SetUp();
    font_create_pixels(ui::Font{1}, "Arial", 15, kFontBold);
    font_create_pixels(ui::Font{2}, "Arial", 23, 0);
    font_create_pixels(ui::Font{3}, "Arial", 12, kFontBold);
  }
  static int Label(int x, int y, int w, int h, const std::string& text, int flags, int number) {
    Font font{number};
    int label = ui_create_label(-1, x, y, w, h, text, flags);
    ui_set_gadget_font(label, font);
    ui_set_gadget_color(label, kColourBack, ui::Colour{0xDCD3C2});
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
    const char* shown;  // the sign shown in place of a text that cannot fit, or null
  };
  const Case cases[] = {
      // A sunken total: Qt's half-"x" indent beside the frame cut the comma's tail.
      {125, 22, kLabelRight | kLabelSunken, 1, "7,097.50", nullptr},
      // A bordered two-line caption, and a wrapped one with a descender in its last line.
      {150, 40, kLabelCentre | kLabelBorder, 1, "Calculated\rvalue", nullptr},
      {150, 40, kLabelCentre | kLabelBorder, 1, "Calculated benefits plus 10%", nullptr},
      // A line whose font is taller than its box takes the free room around it.
      {685, 22, 0, 2, "Enter a new incident in your database.", nullptr},
      // A one-line figure wider than its box, in a wrapping label and in a one-line one: at its
      // own size in the free room beside it.
      {87, 22, kLabelRight, 3, "999,999,999,980,000,000.00", nullptr},
      {87, 22, kLabelRight | kLabelCentreImage, 3, "19,999,999,999,399,999,000,000.00", nullptr},
      // A suffix one pixel too narrow for its sign.
      {12, 22, 0, 1, "%", nullptr},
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
    EXPECT_EQ(Pixels(labels[i]), wanted) << cases[i].text;
    QVariant sign = W(labels[i])->property("shownText");
    if (!cases[i].shown) {
      EXPECT_FALSE(sign.isValid()) << cases[i].text;
      continue;
    }
    EXPECT_TRUE(sign.toString().startsWith(cases[i].shown)) << cases[i].text;
    EXPECT_EQ(W(labels[i])->toolTip().toStdString(), cases[i].text);
    EXPECT_EQ(ui_gadget_text(labels[i]), cases[i].text);
  }
  // Back to a short text, the label keeps to its box again.
  ui_set_gadget_text(labels[4], "0");
  const int l = labels[4];
  EXPECT_EQ(W(l)->geometry(),
            QRect(ui_gadget_x(l), ui_gadget_y(l), ui_gadget_width(l), ui_gadget_height(l)));
  EXPECT_EQ(ui_gadget_width(l), 87);
}

TEST_F(LabelFitTest, FiguresTakeTheirCellsFreeRoomAndTextsShrinkAFifthAtMost) {
  // A value box much narrower than its cell, with its "$" before it: the figure grows into the
  // cell at its own size, clear of the "$", and its box stays where the program put it.
  ui_create_container(-1, 0, 0, 142, 35, kContainerBorder);
  int dollar = Label(35, 7, 10, 20, "$", 0, 3);
  int value = Label(45, 7, 70, 20, "0", kLabelRight | kLabelCentreImage, 3);
  ui_pop_parent();
  ui_set_gadget_text(value, "123,450,000.00");
  EXPECT_EQ(Pixels(value), 12);
  EXPECT_FALSE(W(value)->property("shownText").isValid());
  EXPECT_EQ(ui_gadget_x(value), 45);
  EXPECT_EQ(ui_gadget_width(value), 70);
  EXPECT_GT(W(value)->x(), W(dollar)->x() + 1);
  EXPECT_EQ(Misfits(), "");
  // A figure wider than the whole cell fills its box with "#" at its own size, the whole figure
  // its tooltip and its text; back to a figure that fits, it shows whole without the tooltip.
  ui_set_gadget_text(value, "999,999,999,980,000,000.00");
  EXPECT_EQ(Pixels(value), 12);
  EXPECT_TRUE(W(value)->property("shownText").toString().startsWith("###"));
  EXPECT_EQ(W(value)->toolTip(), "999,999,999,980,000,000.00");
  EXPECT_EQ(ui_gadget_text(value), "999,999,999,980,000,000.00");
  EXPECT_EQ(Misfits(), "");
  ui_set_gadget_text(value, "1,234,500.00");
  EXPECT_FALSE(W(value)->property("shownText").isValid());
  EXPECT_EQ(W(value)->toolTip(), "");
  // A question longer than its box: smaller, but not below four fifths of its size, and then cut
  // with "…" after what its lines hold, the whole question in its tooltip.
  const std::string question =
      "If the incident is a workers' compensation claim, what is the total cost of the claim as "
      "identified on your claim cost statement, and what did it cost to manage?";
  int wrapped = Label(10, 60, 300, 20, question, 0, 1);
  Label(10, 82, 300, 20, "Below", 0, 1);
  EXPECT_GE(Pixels(wrapped) * 5, 15 * 4);
  EXPECT_TRUE(W(wrapped)->property("shownText").toString().endsWith(QChar(0x2026)));
  EXPECT_EQ(W(wrapped)->toolTip().toStdString(), question);
  EXPECT_EQ(Misfits(), "");
}

TEST_F(LabelFitTest, LabelsTiedAsOneKindShareTheSizeTheMostCrowdedNeeds) {
  int roomy = Label(10, 10, 300, 60, "Measure the costs of an incident.", 0, 2);
  int crowded = Label(320, 10, 200, 50, "Compare the costs before and after a change.", 0, 2);
  int alone = Label(10, 100, 300, 60, "Measure the costs of an incident.", 0, 2);
  ui_tie_label_sizes({roomy, crowded});
  EXPECT_LT(Pixels(crowded), 23);
  EXPECT_EQ(Pixels(roomy), Pixels(crowded));
  EXPECT_EQ(Pixels(alone), 23);
  EXPECT_EQ(Misfits(), "");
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

TEST_F(LabelFitTest, ALabelHasItsWholeRoomAgainOnceAPanelOverItsContainerGoes) {
  // A page's title bar, and a panel made after the page over the middle of the bar: the title is
  // fitted while the panel stands there, as a page shown before the one over it is hidden.
  ui_create_container(-1, 0, 0, 640, 60, 0);
  int title = Label(0, 0, 640, 30, "", kLabelCentre, 1);
  ui_pop_parent();
  int panel = ui_create_container(-1, 200, 0, 240, 60, kContainerBorder);
  ui_set_gadget_color(panel, kColourBack, ui::Colour{0xFFFFFF});
  ui_pop_parent();
  ui_set_gadget_text(title, "INCIDENT COST CALCULATOR");
  ui_set_gadget_hidden(panel, 1);
  EXPECT_FALSE(W(title)->property("shownText").isValid());
  EXPECT_EQ(Pixels(title), 15);
  EXPECT_EQ(Misfits(), "");
}

TEST_F(LabelFitTest, ALabelPaintsTheLinesItWasFittedByAsTheStyleLaysThemOutAfresh) {
  struct Case {
    int width, height, flags, font;
    const char* text;
  };
  const Case cases[] = {
      {200, 22, 0, 1, "Total cost"},
      {125, 22, kLabelRight | kLabelSunken, 1, "7,097.50"},
      {150, 40, kLabelCentre | kLabelBorder, 1, "Calculated\rvalue"},
      {150, 40, kLabelCentre | kLabelBorder, 1, "Calculated benefits plus 10%"},
      {300, 80, kLabelRight, 2, "Measure the costs and consequences of an intervention."},
      {87, 22, kLabelRight | kLabelCentreImage, 3, "19,999,999,999.00"},
      {200, 22, kLabelCentreImage, 3, "Health & safety"},
  };
  std::vector<int> labels;
  int y = 0;
  for (const Case& c : cases) {
    labels.push_back(Label(10, y, c.width, c.height, c.text, c.flags, c.font));
    y += c.height + 10;
  }
  std::vector<QImage> fitted;
  for (int label : labels) fitted.push_back(W(label)->grab().toImage());
  // With the fitting's measures gone, the style lays each text out again to paint it.
  forget_label_fittings();
  for (size_t i = 0; i < labels.size(); ++i)
    EXPECT_EQ(W(labels[i])->grab().toImage(), fitted[i]) << cases[i].text;
}

}  // namespace
