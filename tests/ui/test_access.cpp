// What the gadget layer gives assistive technology and the keyboard: names, label relations,
// labels and pictures that act on a click reachable by Tab and usable with Return and Space.
#include <QAccessible>
#include <QImage>
#include <QPainter>

#include "ui/draw.h"
#include "ui/gadget_fixture.h"

namespace {

using AccessTest = GadgetFixture;

QWidget* Widget(int gadget) {
  return static_cast<QWidget*>(ui::ui_gadget_handle(gadget));
}

QAccessibleInterface* Face(int gadget) {
  return QAccessible::queryAccessibleInterface(Widget(gadget));
}

std::string Name(int gadget) {
  return Face(gadget)->text(QAccessible::Name).toStdString();
}

QImage Look(int gadget) {
  return Widget(gadget)->grab().toImage();
}

bool Relates(int from, int to, QAccessible::Relation relation) {
  for (const auto& [iface, kind] : Face(from)->relations(relation))
    if (iface->object() == Widget(to) && kind == relation) return true;
  return false;
}

TEST_F(AccessTest, TilesAndTabsTakeTheTabShowAMarkAndActOnReturnAndSpace) {
  int first = ui::ui_create_edit_field(-1, 10, 10, 100, 24, "", 0);
  int tile = ui::ui_create_label(-1, 10, 40, 120, 60, "\rOPEN\rTHE TOOL",
                                 ui::kLabelCentre | ui::kLabelNotify);
  int last = ui::ui_create_edit_field(-1, 10, 110, 100, 24, "", 0);
  int image = ui::img_create_blank(-1, 80, 30);
  int tab = ui::ui_create_picture(-1, 150, 10, 80, 30, image, 0);
  ui::ui_set_gadget_activation(tile, ui::kRoleButton);
  ui::ui_set_gadget_activation(tab, ui::kRolePageTab);
  ui::ui_set_gadget_accessible(tab, "Before & After", "", 0);
  QImage plain = Look(tile);

  ui::ui_set_focus(first);
  Drain();
  Key(Qt::Key_Tab);
  ASSERT_EQ(ui::ui_focused_gadget(), tile);
  EXPECT_NE(Look(tile), plain) << "no focus mark";
  Key(Qt::Key_Return);
  Key(Qt::Key_Space);
  Key(Qt::Key_A);
  EXPECT_EQ(Count(GadgetEvents(), tile, ui::kSubClick), 2);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(ui::ui_focused_gadget(), tab);
  EXPECT_EQ(Look(tile), plain) << "the mark stays after the focus left";
  Key(Qt::Key_Enter);
  EXPECT_EQ(Count(GadgetEvents(), tab, ui::kSubClick), 1);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(ui::ui_focused_gadget(), last);

  // The program passing the focus on hands it to fields only.
  ui::ui_set_focus(first);
  ui::ui_begin_focus_pass();
  ui::ui_tab_focus(0);
  ui::ui_end_focus_pass();
  EXPECT_EQ(ui::ui_focused_gadget(), last);

  // What a screen reader hears, and its press action.
  EXPECT_EQ(Face(tile)->role(), QAccessible::Button);
  EXPECT_EQ(Name(tile), "OPEN THE TOOL");
  EXPECT_TRUE(Face(tile)->state().focusable);
  EXPECT_EQ(Face(tab)->role(), QAccessible::PageTab);
  EXPECT_EQ(Name(tab), "Before & After");
  EXPECT_FALSE(Face(tab)->state().selected);
  ui::ui_set_gadget_selected(tab, 1);
  EXPECT_TRUE(Face(tab)->state().selected);
  Drain();
  Face(tab)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Count(GadgetEvents(), tab, ui::kSubClick), 1);

  // Made plain again, the tile is passed over by Tab.
  ui::ui_set_gadget_activation(tile, 0);
  ui::ui_set_focus(first);
  Key(Qt::Key_Tab);
  EXPECT_EQ(ui::ui_focused_gadget(), last);
}

// The focus mark is the dotted black line two pixels wide over a white one round the control,
// whatever its size: small controls (marked at their edge), dots that turn a corner, sides too
// short for a dot and blank.
TEST_F(AccessTest, TheFocusMarkIsTheDottedLineRoundTheControlAtEverySize) {
  for (int width : {7, 8, 9, 10, 24, 25, 26, 27, 28, 29, 30, 31, 32, 57, 187})
    for (int height : {7, 9, 11, 24, 25, 26, 27, 28, 29, 31, 141}) {
      int tile = ui::ui_create_label(-1, 10, 10, width, height, "", ui::kLabelNotify);
      ui::ui_set_gadget_activation(tile, ui::kRoleButton);
      QImage dotted = Look(tile).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      {
        QPainter painter(&dotted);
        int inset = std::min(width, height) >= 25 ? 3 : 1;
        QRectF outline = QRectF(0, 0, width, height).adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(QColor(255, 255, 255), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(outline);
        painter.setPen(QPen(QColor(0, 0, 0), 2, Qt::DotLine));
        painter.drawRect(outline);
      }
      ui::ui_set_focus(tile);
      Drain();
      ASSERT_EQ(ui::ui_focused_gadget(), tile);
      EXPECT_EQ(Look(tile).convertToFormat(QImage::Format_ARGB32_Premultiplied), dotted)
          << width << " x " << height;
      ui::ui_free_gadget(tile);
    }
}

TEST_F(AccessTest, AFieldTiedToItsQuestionIsNamedAndRelatedAndTheLabelLooksTheSame) {
  int label = ui::ui_create_label(-1, 10, 10, 200, 24, "Work time && labour", 0);
  int twin = ui::ui_create_label(-1, 10, 40, 200, 24, "Work time && labour", 0);
  int hours = ui::ui_create_edit_field(-1, 220, 10, 60, 24, "", 0);
  int rate = ui::ui_create_edit_field(-1, 290, 10, 60, 24, "", 0);
  ui::ui_set_gadget_accessible(hours, "Work time & labour, time in hours", "", label);
  ui::ui_set_gadget_accessible(rate, "Work time & labour, rate", "", label);

  EXPECT_EQ(Name(hours), "Work time & labour, time in hours");
  EXPECT_EQ(Name(rate), "Work time & labour, rate");
  EXPECT_EQ(Name(label), "Work time & labour");
  EXPECT_TRUE(Relates(label, hours, QAccessible::Labelled));
  EXPECT_TRUE(Relates(label, rate, QAccessible::Labelled));
  EXPECT_TRUE(Relates(hours, label, QAccessible::Label));
  // A mouse user sees the same label, before and after its text changes.
  EXPECT_EQ(Look(label), Look(twin));
  ui::ui_set_gadget_text(label, "Tools && equipment");
  ui::ui_set_gadget_text(twin, "Tools && equipment");
  EXPECT_EQ(Look(label), Look(twin));
  EXPECT_EQ(ui::ui_gadget_text(label), "Tools && equipment");
  // Its "&" is no mnemonic: Alt and the letter after it do nothing.
  ui::ui_set_focus(rate);
  Key(Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(ui::ui_focused_gadget(), rate);
}

TEST_F(AccessTest, ListsAndValuesAreNamedByTheirQuestionAndKeepTheirValue) {
  int combo = ui::ui_create_combo_box(-1, 10, 10, 150, 24, 0);
  for (const char* item : {"CER", "MRP", "None"}) ui::ui_add_item(combo, -1, item);
  ui::ui_set_gadget_state(combo, 1);
  int editable = ui::ui_create_combo_box(-1, 10, 40, 150, 24, ui::kComboEditable);
  ui::ui_set_gadget_text(editable, "Shipping");
  ui::ui_set_gadget_accessible(combo, "Experience rating programme", "", 0);
  ui::ui_set_gadget_accessible(editable, "Department", "", 0);
  // A list that cannot be typed into is heard by its question and its choice: a screen reader
  // takes a drop-down list's choice from its name.
  EXPECT_EQ(Name(combo), "Experience rating programme: MRP");
  EXPECT_EQ(Face(combo)->text(QAccessible::Value).toStdString(), "MRP");
  EXPECT_EQ(Face(combo)->role(), QAccessible::ComboBox);
  EXPECT_EQ(Name(editable), "Department");
  EXPECT_EQ(Face(editable)->text(QAccessible::Value).toStdString(), "Shipping");
  ASSERT_EQ(Face(editable)->childCount(), 2);
  EXPECT_EQ(Face(editable)->child(1)->text(QAccessible::Name).toStdString(), "Department");

  // A computed value reads as its question and the value shown now.
  int total = ui::ui_create_label(-1, 10, 70, 80, 24, "0", ui::kLabelRight);
  ui::ui_set_gadget_accessible(total, "Sub-total, indirect cost in dollars", "", 0);
  EXPECT_EQ(Name(total), "Sub-total, indirect cost in dollars: 0");
  ui::ui_set_gadget_text(total, "1,250.00");
  EXPECT_EQ(Name(total), "Sub-total, indirect cost in dollars: 1,250.00");
  EXPECT_EQ(Face(total)->text(QAccessible::Value).toStdString(), "1,250.00");

  // A description is added without losing the name.
  int help = ui::ui_create_picture(-1, 200, 10, 30, 25, 0, 0);
  ui::ui_set_gadget_accessible(help, "Help: Incident date", "", 0);
  ui::ui_set_gadget_accessible(help, "", "The day the incident happened.", 0);
  EXPECT_EQ(Name(help), "Help: Incident date");
  EXPECT_EQ(Face(help)->text(QAccessible::Description).toStdString(),
            "The day the incident happened.");
}

// A description made only when asked reads as one given outright, in whatever order they come.
TEST_F(AccessTest, ADescriptionMadeWhenAskedReadsAsOneGivenOutright) {
  auto description = [](int gadget) {
    return Face(gadget)->text(QAccessible::Description).toStdString();
  };
  int made = 0;
  auto maker = [&made](std::string text) {
    return [&made, text] {
      ++made;
      return text;
    };
  };
  int help = ui::ui_create_picture(-1, 200, 10, 30, 25, 0, 0);
  ui::ui_set_gadget_description_by(help, maker("The day the incident happened."));
  EXPECT_EQ(made, 0);
  EXPECT_EQ(description(help), "The day the incident happened.");
  EXPECT_EQ(description(help), "The day the incident happened.");
  EXPECT_EQ(made, 1);

  ui::ui_set_gadget_accessible(help, "", "Given outright.", 0);
  EXPECT_EQ(description(help), "Given outright.");
  // An empty one keeps what was there, as an empty description given outright does.
  ui::ui_set_gadget_description_by(help, maker(""));
  EXPECT_EQ(description(help), "Given outright.");
  ui::ui_set_gadget_description_by(help, maker("First made."));
  ui::ui_set_gadget_description_by(help, maker(""));
  EXPECT_EQ(description(help), "First made.");

  // A gadget the toolkit describes has its description made at once.
  int field = ui::ui_create_edit_field(-1, 10, 10, 100, 24, "", 0);
  ui::ui_set_gadget_description_by(field, maker("A field's description."));
  EXPECT_EQ(description(field), "A field's description.");
}

TEST_F(AccessTest, AnUpDownTakesTheTabAndItsArrowKeysStepIt) {
  int before = ui::ui_create_edit_field(-1, 10, 10, 60, 24, "", 0);
  int number =
      ui::ui_create_edit_field(-1, 80, 10, 30, 24, "1", ui::kEditReadOnly | ui::kEditNoTabStop);
  int updown = ui::ui_create_up_down(-1, 115, 10, 30, 22, number, 1, 10);
  int after = ui::ui_create_edit_field(-1, 150, 10, 60, 24, "", 0);
  ui::ui_set_gadget_accessible(updown, "Occupational group number", "", 0);
  QImage plain = Look(updown);
  ui::ui_set_focus(before);
  Key(Qt::Key_Tab);
  ASSERT_EQ(ui::ui_focused_gadget(), updown);
  EXPECT_NE(Look(updown), plain) << "no focus mark";
  Drain();
  Key(Qt::Key_Right);
  Key(Qt::Key_Up);
  Key(Qt::Key_Left);
  EXPECT_EQ(ui::ui_gadget_text(number), "2");
  EXPECT_EQ(Count(GadgetEvents(), number, ui::kSubTextChange), 3);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);  // already at the minimum: nothing more
  EXPECT_EQ(ui::ui_gadget_text(number), "1");
  EXPECT_EQ(Face(updown)->role(), QAccessible::SpinBox);
  EXPECT_EQ(Name(updown), "Occupational group number");
  EXPECT_EQ(Face(updown)->text(QAccessible::Value).toStdString(), "1");
  Face(updown)->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(ui::ui_gadget_text(number), "2");
  Key(Qt::Key_Tab);
  EXPECT_EQ(ui::ui_focused_gadget(), after);
  ui::ui_set_focus(before);
  ui::ui_begin_focus_pass();
  ui::ui_tab_focus(0);
  ui::ui_end_focus_pass();
  EXPECT_EQ(ui::ui_focused_gadget(), after);
}

// What a screen reader finds as a choice, a number or a notice changes (the change events
// themselves reach only an active screen reader, which the offscreen tests have not).
TEST_F(AccessTest, AChoiceANumberAndANoticeReadAsTheyChange) {
  int combo = ui::ui_create_combo_box(-1, 10, 10, 150, 24, 0);
  for (const char* item : {"Injury", "Illness", "Near miss"}) ui::ui_add_item(combo, -1, item);
  ui::ui_set_gadget_state(combo, 0);
  ui::ui_set_gadget_accessible(combo, "Incident type", "", 0);
  ui::ui_set_focus(combo);
  Key(Qt::Key_Down);
  EXPECT_EQ(Name(combo), "Incident type: Illness");

  // The group selector's number is its value, and a step is heard.
  int number =
      ui::ui_create_edit_field(-1, 80, 50, 30, 24, "1", ui::kEditReadOnly | ui::kEditNoTabStop);
  int updown = ui::ui_create_up_down(-1, 115, 50, 30, 22, number, 1, 10);
  ui::ui_set_gadget_accessible(updown, "Occupational group number", "", 0);
  ASSERT_NE(Face(updown)->valueInterface(), nullptr);
  ui::ui_set_focus(updown);
  Key(Qt::Key_Right);
  EXPECT_EQ(Face(updown)->valueInterface()->currentValue().toInt(), 2);
  EXPECT_EQ(Face(updown)->valueInterface()->maximumValue().toInt(), 10);

  // A notice is an alert, spoken as it shows, that takes no focus.
  int notice = ui::ui_create_label(-1, 10, 90, 200, 40, "", ui::kLabelCentre);
  ui::ui_set_gadget_text(notice, "Saved");
  ui::ui_announce(notice);
  EXPECT_EQ(Face(notice)->role(), QAccessible::AlertMessage);
  EXPECT_EQ(Name(notice), "Saved");
  EXPECT_FALSE(Face(notice)->state().focusable);
  EXPECT_TRUE(Face(notice)->actionInterface() == nullptr ||
              Face(notice)->actionInterface()->actionNames().isEmpty());

  // A label laid out to nothing is not there for a screen reader.
  int folded = ui::ui_create_label(-1, 10, 140, 0, 0, "-450.00", 0);
  EXPECT_TRUE(Face(folded)->state().invisible);
  ui::ui_set_gadget_bounds(folded, 10, 140, 80, 20);
  EXPECT_FALSE(Face(folded)->state().invisible);
}

TEST_F(AccessTest, APictureButtonIsPressedByReturnAndSpaceAndShowsTheFocusMark) {
  int first = ui::ui_create_edit_field(-1, 10, 10, 100, 24, "", 0);
  int image = ui::img_create_blank(-1, 44, 35);
  ASSERT_TRUE(ui::draw_begin(ui::img_drawing_target(image)));
  ui::draw_rect_colored(0, 0, 44, 35, ui::Colour{0xFFFFFF});
  ui::draw_end();
  int save = ui::ui_create_image_button(-1, 10, 40, 44, 35, image, 0);
  int push = ui::ui_create_button(-1, 60, 40, 100, 35, "Print detailed report", 0);
  ui::ui_set_gadget_accessible(save, "Save current", "", 0);
  QImage plain = Look(save);
  ui::ui_set_focus(first);
  Key(Qt::Key_Tab);
  ASSERT_EQ(ui::ui_focused_gadget(), save);
  EXPECT_NE(Look(save), plain) << "no focus mark";
  Drain();
  Key(Qt::Key_Return);
  Key(Qt::Key_Space);
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Count(GadgetEvents(), save, ui::kSubClick), 3);
  Key(Qt::Key_Tab);
  ASSERT_EQ(ui::ui_focused_gadget(), push);
  Key(Qt::Key_Return);
  EXPECT_EQ(Count(GadgetEvents(), push, ui::kSubClick), 1);
}

// A read-only viewer reads as it shows: the hidden words that mark its topics are not spoken.
TEST_F(AccessTest, AViewerReadsWithoutItsHiddenMarkers) {
  int viewer = ui::ui_create_rich_edit(-1, 10, 10, 300, 200, ui::kRichReadOnly | ui::kRichWordWrap);
  ui::ui_set_gadget_accessible(viewer, "Case studies", "", 0);
  ui::ui_editor_load_rtf(viewer,
                         "{\\rtf1\\ansi {\\v topic0}First case\\par Second {\\v topic1}case\\par}");
  QAccessibleTextInterface* text = Face(viewer)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "First case\nSecond case");
  EXPECT_EQ(Name(viewer), "Case studies");
  EXPECT_GE(ui::ui_editor_find_text(viewer, "topic1", 0), 0) << "the program still finds it";
}

// The ratios legibility guides give: black on white, a colour on itself, and the two greys either
// side of the 4.5 that text on white needs.
TEST(ContrastRatio, GivesTheRatiosTheEyeIsReckonedToSee) {
  struct Case {
    ui::Colour a, b;
    double low, high;
  };
  const ui::Colour white{0xFFFFFF}, black{0};
  for (const Case& c : {Case{black, white, 20.99, 21.01}, Case{white, black, 20.99, 21.01},
                        Case{ui::Colour{0x808080}, ui::Colour{0x808080}, 1.0, 1.0},
                        Case{ui::Colour{0x767676}, white, 4.53, 4.55},
                        Case{ui::Colour{0x777777}, white, 4.47, 4.49}}) {
    SCOPED_TRACE(c.a.rgb);
    double ratio = ui::contrast_ratio(c.a, c.b);
    EXPECT_GE(ratio, c.low);
    EXPECT_LE(ratio, c.high);
  }
}

TEST(CaptionText, ReadsAsTheCaptionShows) {
  struct Case {
    const char* caption;
    const char* spoken;
  } cases[] = {
      {"\rDO YOUR OWN\rANALYSIS", "DO YOUR OWN ANALYSIS"},
      {"Overtime && worker replacement", "Overtime & worker replacement"},
      {"&Save", "Save"},
      {"  Step 2: Work Time && Labour Costs", "Step 2: Work Time & Labour Costs"},
      {"Line one\r\nline two\ttabbed", "Line one line two tabbed"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::ui_caption_text(c.caption), c.spoken) << c.caption;
}

}  // namespace
