// What the gadget layer gives assistive technology and the keyboard: names, label relations,
// labels and pictures that act on a click reachable by Tab and usable with Return and Space.
#include <QAccessible>
#include <QImage>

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
  EXPECT_EQ(Name(combo), "Experience rating programme");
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
