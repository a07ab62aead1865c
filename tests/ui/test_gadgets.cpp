// The control kinds: numbers, parents, texts, states, colours, lists, combos, date pickers,
// rich edits, scroll areas, up-down selectors and image buttons.
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <cctype>
#include <functional>

#include "ui/draw.h"
#include "ui/gadget_fixture.h"

using namespace ui;

namespace {

using GadgetsTest = GadgetFixture;

// Passing -1 asks for a fresh number, which comes from 10000 up, while a number the caller picks,
// such as 42, is handed back as it is. Numbers fixed by the program must therefore stay below
// 10000, or they could meet a dynamic one.
TEST_F(GadgetsTest, NumbersParentsAndGadgetZero) {
  int dynamic = ui_create_label(-1, 0, 0, 10, 10, "", 0);
  EXPECT_GE(dynamic, 10000);
  EXPECT_EQ(ui_create_button(42, 0, 0, 10, 10, "b", 0), 42);
  EXPECT_EQ(ui_gadget_type_code(42), kTypeButton);
  EXPECT_EQ(ui_gadget_type_code(dynamic), kTypeLabel);

  // Gadget 0 is the hidden empty label of the first window; touching it does no harm.
  ASSERT_TRUE(ui_gadget_exists(0));
  EXPECT_EQ(ui_gadget_type_code(0), kTypeLabel);
  // Each setter is tried on gadget 0 and then read back: the text stays empty, un-hiding does not
  // make it visible, and a width of 100 still reads as 0.
  ui_set_gadget_text(0, "x");
  EXPECT_EQ(ui_gadget_text(0), "");  // a write through one unfilled cell never shows in another
  ui_set_gadget_hidden(0, 0);
  ui_set_gadget_bounds(0, 10, 10, 100, 100);
  EXPECT_EQ(ui_gadget_visible(0), 0);
  EXPECT_EQ(ui_gadget_width(0), 0);

  // Creating a container also makes it the current parent, so the next field lands in it. The
  // ui_pop_parent that follows returns to the window, which is why a field created with the same
  // coordinates afterwards has parent 0, the answer for a gadget that sits straight on the window.
  int box = ui_create_container(-1, 100, 50, 200, 100, kContainerBorder);
  int inside = ui_create_edit_field(-1, 5, 6, 50, 20, "", 0);
  ui_pop_parent();
  int outside = ui_create_edit_field(-1, 5, 6, 50, 20, "", 0);
  EXPECT_EQ(ui_gadget_parent(inside), box);
  EXPECT_EQ(ui_gadget_parent(outside), 0);
  EXPECT_EQ(ui_gadget_window(inside), window);
  // Pushing a container opens it again long after it was made. Each push needs its own pop, or
  // everything created later would land in the box.
  ui_push_parent(box);
  int again = ui_create_label(-1, 0, 0, 10, 10, "", 0);
  ui_pop_parent();
  EXPECT_EQ(ui_gadget_parent(again), box);
  // Positions count from inside the border.
  Rect boxRect = ui_gadget_screen_rect(box), fieldRect = ui_gadget_screen_rect(inside);
  // The field was placed at 5, 6 and the border is one pixel thick, so from the box's outer corner
  // it stands at 5 + 1 = 6 across and 6 + 1 = 7 down.
  EXPECT_EQ(fieldRect.x - boxRect.x, 6);
  EXPECT_EQ(fieldRect.y - boxRect.y, 7);

  // kKeep leaves a value as it was: only y goes from 6 to 30, while x stays 5 and the width stays
  // 50.
  ui_set_gadget_bounds(inside, kKeep, 30, kKeep, kKeep);
  EXPECT_EQ(ui_gadget_x(inside), 5);
  EXPECT_EQ(ui_gadget_y(inside), 30);
  EXPECT_EQ(ui_gadget_width(inside), 50);
  ui_set_gadget_user_value(inside, 77);
  EXPECT_EQ(ui_gadget_user_value(inside), 77);

  // The hidden flag belongs to the gadget itself and visibility takes its parents into account, so
  // hiding the box leaves the field's own flag at 0 and yet makes it invisible.
  ui_set_gadget_hidden(box, 1);
  EXPECT_EQ(ui_gadget_hidden(inside), 0);
  EXPECT_EQ(ui_gadget_visible(inside), 0);
  // Freeing a container frees what is in it. The number of the field inside was once given out, so
  // reading it afterwards yields an empty text and a state of 0 instead of stopping the program.
  ui_free_gadget(box);
  EXPECT_FALSE(ui_gadget_exists(box));
  EXPECT_FALSE(ui_gadget_exists(inside));
  EXPECT_EQ(ui_gadget_text(inside), "");
  EXPECT_EQ(ui_gadget_state(inside), 0);
}

// A number that never named a gadget is the program's own mistake: a Debug build stops there,
// naming the number and the call, while a gadget since freed reads quietly as nothing (and every
// number does in a Release build).
TEST_F(GadgetsTest, ANumberThatNeverNamedAGadgetStopsADebugBuild) {
  int freed = ui_create_label(-1, 0, 0, 10, 10, "gone", 0);
  ui_free_gadget(freed);
  EXPECT_EQ(ui_gadget_text(freed), "");
  EXPECT_EQ(ui_gadget_exists(987654), 0);  // asking whether it exists is no mistake

  // In a Debug build the macro runs the statement in a child process, which must die with a
  // message matching the pattern. In a Release build it just runs the statement, and there the
  // inner EXPECT_EQ checks that the unknown number reads as empty.
  EXPECT_DEBUG_DEATH(EXPECT_EQ(ui_gadget_text(987654), ""),
                     "gadget 987654 names no gadget, in .*ui_gadget_text");
  EXPECT_DEBUG_DEATH(ui_set_gadget_hidden(-7, 1),
                     "gadget -7 names no gadget, in .*ui_set_gadget_hidden");
}

TEST_F(GadgetsTest, LabelsShowAmpersandsAndLineBreaksAndReadBackWhatWasSet) {
  // What is shown and what is stored differ: a doubled ampersand shows as one and a carriage
  // return becomes a line feed on the widget, while ui_gadget_text gives back the very string that
  // was passed in.
  int label = ui_create_label(-1, 0, 0, 200, 60, "Before && After\rAnalysis", kLabelCentre);
  auto* qlabel = static_cast<QLabel*>(W(label));
  EXPECT_EQ(qlabel->text(), "Before & After\nAnalysis");
  EXPECT_EQ(ui_gadget_text(label), "Before && After\rAnalysis");
  EXPECT_TRUE(qlabel->alignment() & Qt::AlignHCenter);
  // With these two flags together the text stands at the right and in the middle of the height,
  // and it does not wrap.
  int right = ui_create_label(-1, 0, 0, 200, 20, "r", kLabelRight | kLabelCentreImage);
  auto* qright = static_cast<QLabel*>(W(right));
  EXPECT_TRUE(qright->alignment() & Qt::AlignRight);
  EXPECT_TRUE(qright->alignment() & Qt::AlignVCenter);
  EXPECT_FALSE(qright->wordWrap());
  // A lone ampersand is not shown. The spaces on both sides of it stay, so "A & B" appears as A
  // and B with two spaces between them.
  ui_set_gadget_text(label, "A & B");
  EXPECT_EQ(qlabel->text(), "A  B");
}

// A word wider than the label goes on over the next lines instead of being cut at the edge, and
// the rest of a label's text still wraps at its spaces.
TEST_F(GadgetsTest, AWordWiderThanItsLabelBreaksAnywhere) {
  int label = ui_create_label(-1, 0, 0, 120, 200, "", 0);
  // Black on white makes the ink test below reliable: a pixel darker than mid grey can only come
  // from a letter.
  ui_set_gadget_color(label, kColourBack, ui::Colour{0xFFFFFF});
  ui_set_gadget_color(label, kColourText, ui::Colour{0});
  int lineHeight = W(label)->fontMetrics().lineSpacing();
  // Renders the label and cuts the picture into bands one text line high, counting those with at
  // least one dark pixel. A last band that does not fit whole is left out, so at most 200 /
  // lineHeight bands can count.
  auto inkedLines = [&](const std::string& text) {
    ui_set_gadget_text(label, text);
    QImage image = W(label)->grab().toImage();
    int lines = 0;
    for (int top = 0; top + lineHeight <= image.height(); top += lineHeight) {
      bool ink = false;
      for (int y = top; y < top + lineHeight && !ink; ++y)
        for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 128;
      lines += ink;
    }
    return lines;
  };
  EXPECT_EQ(inkedLines("Two words"), 1);
  // The 60 letters are far wider than 120 pixels. Cut at the edge they would ink only one line
  // below "Short", two in all; broken anywhere, they need at least three, four in all.
  EXPECT_GE(inkedLines("Short " + std::string(60, 'W')), 4);
  // A word this long fills the label to its foot, so every whole band must hold ink. It also shows
  // that the breaking copes with very long text.
  EXPECT_GE(inkedLines("Short " + std::string(100000, 'W')), 200 / lineHeight);
  // Six characters of "Short " and 100000 letters: whatever breaks the label needs for showing the
  // word never reach the text that is read back.
  EXPECT_EQ(ui_gadget_text(label).size(), 100006u);
}

TEST_F(GadgetsTest, EditFieldFlagsAndATypingLimitThatProgramWritesPass) {
  int field =
      ui_create_edit_field(-1, 0, 0, 100, 24, "", kEditRight | kEditReadOnly | kEditNoFrame);
  auto* edit = static_cast<QLineEdit*>(W(field));
  EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_FALSE(edit->hasFrame());

  int limited = ui_create_edit_field(-1, 0, 30, 100, 24, "", 0);
  // The limit of 3 holds for the keyboard only: typing 12345 stops at 123, but the 12 characters
  // the program writes afterwards are kept whole.
  ui_set_edit_limit(limited, 3);
  ui_set_focus(limited);
  Type("12345");
  EXPECT_EQ(ui_gadget_text(limited), "123");
  ui_set_gadget_text(limited, "program text");
  EXPECT_EQ(ui_gadget_text(limited), "program text");

  ui_set_edit_selection(limited, 2, 5);
  int start, end;
  ui_edit_selection(limited, &start, &end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 5);
  // An end of -1 means the end of the text, which reads back as the real position, 12 for "program
  // text".
  ui_set_edit_selection(limited, 0, -1);
  ui_edit_selection(limited, &start, &end);
  EXPECT_EQ(end, 12);
}

// A write of the text a field already shows still leaves the field as any write does: the caret at
// its start, nothing selected, and no typing of the person's left to undo.
TEST_F(GadgetsTest, WritingAFieldTheTextItShowsStillEndsWhatThePersonDidInIt) {
  // This second field is there to take the focus, for the cases in which the person has already
  // left the field under test.
  int other = ui_create_edit_field(-1, 0, 60, 100, 24, "", 0);
  struct Case {
    const char* what;
    void (*before)(int field, int other);
  } cases[] = {
      {"typed and typed back, then left",
       [](int field, int other) {
         // Typing 6 and deleting it brings the text back to 45 but leaves steps to undo. A write
         // that compared the texts and returned early would keep those steps, and Ctrl+Z further
         // down would then change the field.
         ui_set_focus(field);
         Key(Qt::Key_End);
         Type("6");
         Key(Qt::Key_Backspace);
         ui_set_focus(other);
       }},
      {"caret left at the end",
       [](int field, int other) {
         ui_set_focus(field);
         Key(Qt::Key_End);
         ui_set_focus(other);
       }},
      {"part selected by the program", [](int field, int) { ui_set_edit_selection(field, 0, 1); }},
      {"caret at the end, still focused",
       [](int field, int) {
         ui_set_focus(field);
         Key(Qt::Key_End);
       }},
  };
  // Each case gets a new field, so no caret, selection or undo step carries over from the case
  // before.
  for (const Case& c : cases) {
    int field = ui_create_edit_field(-1, 0, 30, 100, 24, "45", 0);
    c.before(field, other);
    ui_set_gadget_text(field, "45");
    int start = -1, end = -1;
    ui_edit_selection(field, &start, &end);
    EXPECT_EQ(start, 0) << c.what;
    EXPECT_EQ(end, 0) << c.what;
    // The key goes to the widget with the focus, so the field must have it before Ctrl+Z can show
    // whether anything is left to undo.
    ui_set_focus(field);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui_gadget_text(field), "45") << c.what;
    // The focus moves to the lasting field before this one is freed, so each case begins with the
    // focus in the same place.
    ui_set_focus(other);
    ui_free_gadget(field);
  }
}

// A container coloured just after it is made, on a window already on screen and on one not yet
// shown: what is made in it shows with it, on the container's colour.
TEST_F(GadgetsTest, WhatIsMadeInAColouredContainerShowsOnItsColour) {
  const Colour yellow = draw_rgb_color(255, 255, 200);
  for (bool hiddenFirst : {false, true}) {
    int box = ui_create_container(-1, 0, 0, 200, 100, kContainerBorder);
    // Hiding comes before colouring, so in the second round the colour is set, and the label made,
    // on a container that is not on screen.
    if (hiddenFirst) ui_set_gadget_hidden(box, 1);
    ui_set_gadget_color(box, kColourBack, yellow);
    int label = ui_create_label(-1, 5, 5, 100, 20, "Inside", 0);
    ui_pop_parent();
    int empty = ui_create_container(-1, 0, 120, 50, 50, 0);
    ui_set_gadget_color(empty, kColourBack, yellow);
    ui_pop_parent();
    if (hiddenFirst) ui_set_gadget_hidden(box, 0);
    // The label was created visible in its own right, so nothing but showing the box is needed for
    // it to appear. Its palette takes the box's colour, yet it does not fill its own background:
    // the box's paint shows through.
    EXPECT_EQ(ui_gadget_visible(label), 1) << hiddenFirst;
    EXPECT_EQ(W(label)->palette().color(QPalette::Window), QColor(255, 255, 200)) << hiddenFirst;
    EXPECT_FALSE(W(label)->autoFillBackground()) << hiddenFirst;
    // The empty container still has its client area, on its colour, as every container does.
    ASSERT_EQ(W(empty)->findChildren<QWidget*>().size(), 1) << hiddenFirst;
    // The one child widget of an empty container is the area that gadgets are put into. It must
    // carry the colour as well, or it would cover the coloured container with the default one.
    QWidget* client = W(empty)->findChildren<QWidget*>().front();
    EXPECT_TRUE(client->isVisible()) << hiddenFirst;
    EXPECT_EQ(client->palette().color(QPalette::Window), QColor(255, 255, 200)) << hiddenFirst;
    ui_free_gadget(box);
    ui_free_gadget(empty);
  }
}

// A page built apart waits outside the window, unpolished however long the program runs, until
// it first shows; it then stands, draws and reads under what was made after it in its parent, as
// a page made in place does.
TEST_F(GadgetsTest, AContainerBuiltApartJoinsItsParentWhenFirstShownUnderWhatCameAfterIt) {
  int screen = ui_create_container(-1, 0, 0, 300, 200, 0);
  int pages[2], fields[2];
  for (int i = 0; i < 2; ++i) {
    // A container made this way becomes the current parent just as an ordinary one does, so the
    // edit field goes into it and a pop is needed afterwards.
    pages[i] = ui_create_container_apart(-1, 0, 0, 300, 200, 0);
    fields[i] = ui_create_edit_field(-1, 10, 10 + 30 * i, 100, 20, "", 0);
    ui_pop_parent();
    ui_set_gadget_hidden(pages[i], 1);
  }
  int popup = ui_create_label(-1, 0, 0, 50, 50, "over", 0);
  ui_pop_parent();
  Drain();
  // The popup was made in the ordinary way, so its parent widget is the area the two pages have to
  // join once they are shown.
  QWidget* inside = W(popup)->parentWidget();
  // Until then the pages belong to another top-level widget, so work Qt does for the whole window,
  // such as polishing its children, passes them by.
  for (int page : pages) EXPECT_NE(W(page)->window(), top);
  EXPECT_FALSE(W(fields[1])->testAttribute(Qt::WA_WState_Polished));

  // The pages are shown in the reverse of the order they were made in. A page simply put in on top
  // when shown would end up wrongly stacked, so this order tells stacking by creation from
  // stacking by showing.
  ui_set_gadget_hidden(pages[1], 0);
  ui_set_gadget_hidden(pages[0], 0);
  Drain();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(W(pages[i])->parentWidget(), inside);
    EXPECT_TRUE(W(fields[i])->isVisible());
    EXPECT_TRUE(W(fields[i])->testAttribute(Qt::WA_WState_Polished));
  }
  // Qt paints sibling widgets in the order of the parent's child list, later ones on top. The
  // first page must come before the second, and both before the popup, for the popup to cover
  // them.
  const QObjectList& order = inside->children();
  EXPECT_LT(order.indexOf(W(pages[0])), order.indexOf(W(pages[1])));
  EXPECT_LT(order.indexOf(W(pages[1])), order.indexOf(W(popup)));
  EXPECT_EQ(ui_gadget_parent(fields[0]), pages[0]);
  EXPECT_EQ(ui_gadget_parent(pages[0]), screen);

  // One never shown goes with its parent.
  ui_push_parent(screen);
  int unseen = ui_create_container_apart(-1, 0, 0, 10, 10, 0);
  // Two pops are needed, one for the page that creation made current and one for the screen pushed
  // before it.
  ui_pop_parent();
  ui_pop_parent();
  // A QPointer turns null when its widget is deleted. The waiting page is not yet a child widget
  // of the screen, so deleting the screen's widgets alone would not reach it.
  QPointer<QWidget> waiting = W(unseen);
  ui_free_gadget(screen);
  EXPECT_TRUE(waiting.isNull());
}

TEST_F(GadgetsTest, ColoursReadBackAndReachThePalette) {
  int label = ui_create_label(-1, 0, 0, 100, 20, "x", 0);
  int field = ui_create_edit_field(-1, 0, 30, 100, 20, "", 0);
  int box = ui_create_container(-1, 0, 60, 100, 50, 0);
  ui_pop_parent();
  int list = ui_create_list_box(-1, 0, 120, 100, 50, 0);
  int rich = ui_create_rich_edit(-1, 0, 210, 100, 50, 0);
  const Colour red = draw_rgb_color(255, 0, 0), yellow = draw_rgb_color(255, 255, 200);
  // A colour never set reads as -1, which no real colour does. The same round is made on five
  // kinds of gadget because they keep their background in different places, as the palette checks
  // below show.
  for (int g : {label, field, box, list, rich}) {
    EXPECT_EQ(ui_gadget_color(g, kColourText).rgb, -1);
    ui_set_gadget_color(g, kColourText, red);
    ui_set_gadget_color(g, kColourBack, yellow);
    EXPECT_EQ(ui_gadget_color(g, kColourText), red);
    EXPECT_EQ(ui_gadget_color(g, kColourBack), yellow);
  }
  // An edit field paints its background with the Base role and its letters with Text, while a
  // label uses Window and paints it only if it fills its own background.
  EXPECT_EQ(W(field)->palette().color(QPalette::Base), QColor(255, 255, 200));
  EXPECT_EQ(W(field)->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(W(label)->palette().color(QPalette::Window), QColor(255, 255, 200));
  EXPECT_TRUE(W(label)->autoFillBackground());
  // Setting the default colour undoes both halves: the reading returns to -1 and the label stops
  // filling its background.
  ui_set_gadget_color(label, kColourBack, ui::kDefaultColour);
  EXPECT_EQ(ui_gadget_color(label, kColourBack).rgb, -1);
  EXPECT_FALSE(W(label)->autoFillBackground());
}

TEST_F(GadgetsTest, MultiSelectListTogglesOnClickAndProgramSelectionsRaiseNothing) {
  int list = ui_create_list_box(-1, 10, 10, 200, 150, kListMultiSelect);
  for (const char* text : {"ALL TYPES", "Fall", "Cut", "Burn"}) ui_add_item(list, -1, text);
  ui_set_item_user_value(list, 2, 99);
  EXPECT_EQ(ui_item_user_value(list, 2), 99);
  Drain();
  auto* qlist = static_cast<QListWidget*>(W(list));
  // The item's rectangle counts from the list's viewport, not from its frame, so the click has to
  // be sent to the viewport too.
  auto click = [&](int row) {
    QRect r = qlist->visualItemRect(qlist->item(row));
    QTest::mouseClick(qlist->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  };
  click(1);
  click(3);
  EXPECT_EQ(ui_item_state(list, 1), 1);
  EXPECT_EQ(ui_item_state(list, 3), 1);
  // With rows 1 and 3 chosen the state is 1, the first chosen row and not the one clicked last.
  EXPECT_EQ(ui_gadget_state(list), 1);
  // A second click on row 1 takes it out of the selection, but the caret stays on it: the caret
  // follows the click, whatever became of the row. All three clicks raise an event, the one that
  // deselected included.
  click(1);
  EXPECT_EQ(ui_item_state(list, 1), 0);
  EXPECT_EQ(ui_list_caret_row(list), 1);
  EXPECT_EQ(Count(GadgetEvents(), list, kSubClick), 3);

  ui_set_item_state(list, 0, 1);
  ui_set_item_state(list, 3, 0);
  // Row 0 was chosen just above, yet the state now reads 2. None of these three writes puts an
  // event in the queue, so a program can set up a list without its own handlers running.
  ui_set_gadget_state(list, 2);
  EXPECT_TRUE(GadgetEvents().empty());
  EXPECT_EQ(ui_gadget_state(list), 2);
  EXPECT_EQ(ui_item_count(list), 4);
  // Taking out the first row moves the others up, so "Fall" goes from row 1 to row 0. After the
  // clearing below, no row is chosen and the state reads -1.
  ui_remove_item(list, 0);
  EXPECT_EQ(ui_item_text(list, 0), "Fall");
  ui_clear_items(list);
  EXPECT_EQ(ui_gadget_state(list), -1);
}

TEST_F(GadgetsTest, SingleListReportsAClickOnTheSelectedRowToo) {
  int list = ui_create_list_box(-1, 10, 10, 200, 150, 0);
  for (const char* text : {"a", "b"}) ui_add_item(list, -1, text);
  auto* qlist = static_cast<QListWidget*>(W(list));
  QPoint row1 = qlist->visualItemRect(qlist->item(1)).center();
  QTest::mouseClick(qlist->viewport(), Qt::LeftButton, Qt::NoModifier, row1);
  // The second click changes no selection, so a list that reported only selection changes would
  // raise one event here instead of two.
  QTest::mouseClick(qlist->viewport(), Qt::LeftButton, Qt::NoModifier, row1);
  EXPECT_EQ(Count(GadgetEvents(), list, kSubClick), 2);
  EXPECT_EQ(ui_gadget_state(list), 1);
  EXPECT_EQ(ui_gadget_text(list), "b");
}

TEST_F(GadgetsTest, ComboStartsUnselectedCarriesItemDataAndReportsUserChoices) {
  int combo = ui_create_combo_box(-1, 10, 10, 200, 24, 0);
  ui_add_item(combo, -1, "Fall");
  ui_add_item(combo, -1, "Burn");
  ui_set_item_user_value(combo, 1, 12);
  // Qt's own combo box chooses the first item as soon as one is added; here the combo stays at -1
  // until the program or the person chooses.
  EXPECT_EQ(ui_gadget_state(combo), -1);
  EXPECT_EQ(ui_item_user_value(combo, 1), 12);
  ui_set_gadget_state(combo, 0);
  EXPECT_TRUE(GadgetEvents().empty());
  ui_set_focus(combo);
  Drain();
  // The combo stands on item 0, so the Down key moves it to item 1. This is the person's doing and
  // raises one event, unlike the program's write to the state above.
  Key(Qt::Key_Down);
  EXPECT_EQ(ui_gadget_state(combo), 1);
  EXPECT_EQ(ui_gadget_text(combo), "Burn");
  EXPECT_EQ(Count(GadgetEvents(), combo, kSubComboChange), 1);
  // On a combo without an edit part, writing a text chooses the item that bears it.
  ui_set_gadget_text(combo, "Fall");
  EXPECT_EQ(ui_gadget_state(combo), 0);
  ui_set_gadget_state(combo, -1);
  EXPECT_EQ(ui_gadget_state(combo), -1);
}

// A small type-ahead such as the program installs on an editable combo's edit part.
int CompleteFromItems(int gadget, Message& m) {
  // Returning 0 lets the gadget handle the message as usual. Characters below 32 go that way, so
  // Backspace, character 8, deletes instead of being completed.
  if (m.kind != kMsgChar || m.key < 32) return 0;
  int start, end;
  ui_edit_selection(gadget, &start, &end);
  // The text up to the start of the selection is what was really typed; a completion left by the
  // previous key is selected behind it and drops out here. With "pa" in the field and the caret at
  // 2, the key c gives "pac".
  std::string typed = ui_gadget_text(gadget).substr(0, start) + static_cast<char>(m.key);
  auto lower = [](std::string t) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes outside ASCII can have where char is signed.
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  int match = -1, matches = 0;
  for (int i = 0; i < ui_item_count(gadget); ++i)
    if (lower(ui_item_text(gadget, i)).rfind(lower(typed), 0) == 0) match = i, ++matches;
  // Only a single match is completed: "pa" fits both Packing and Painting and is left to ordinary
  // typing, while "pac" fits Packing alone.
  if (matches != 1) return 0;
  // The typed letters keep their case and only the rest comes from the item, so s and Shipping
  // give "shipping".
  ui_set_gadget_text(gadget, typed + ui_item_text(gadget, match).substr(typed.size()));
  // The part that was added is selected, so the next key replaces it if the person meant another
  // word.
  ui_set_edit_selection(gadget, static_cast<int>(typed.size()), -1);
  // The character is already in the text. Passing the message on as well would type it again over
  // the selected completion.
  return 1;
}

TEST_F(GadgetsTest, EditableComboHasNoCompleterAndItsHookSeesTheTyping) {
  int combo = ui_create_combo_box(-1, 10, 10, 200, 24, kComboEditable);
  for (const char* text : {"Packing", "Painting", "Shipping"}) ui_add_item(combo, -1, text);
  auto* qcombo = static_cast<QComboBox*>(W(combo));
  // Qt gives an editable combo a completer of its own, which would fill in text alongside the
  // hook.
  EXPECT_EQ(qcombo->completer(), nullptr);
  EXPECT_EQ(ui_gadget_text(combo), "");
  ui_set_gadget_hook(combo, &CompleteFromItems);
  ui_set_focus(combo);
  Type("s");
  EXPECT_EQ(ui_gadget_text(combo), "shipping");
  int start, end;
  ui_edit_selection(combo, &start, &end);
  // One letter was typed and "shipping" has eight, so the completion selects from 1 to 8.
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 8);
  ui_set_gadget_text(combo, "");
  Type("pa");
  EXPECT_EQ(ui_gadget_text(combo), "pa");
  Type("c");
  EXPECT_EQ(ui_gadget_text(combo), "packing");
  EXPECT_EQ(ui_gadget_state(combo), -1);  // only the text changed
}

TEST_F(GadgetsTest, DatePickerMaskDatesBackTo1601AndSeconds) {
  int picker = ui_create_date_picker(-1, 10, 10, 300, 24, "%mm/%dd/%yyyy", 0, 0);
  ui_set_date_picker_date(picker, 2009, 11, 2);
  EXPECT_EQ(ui_gadget_text(picker), "11/02/2009");
  // For a date picker the text that is written is the mask, and the text that is read is the date
  // laid out by it. The new mask leaves the date as it was.
  ui_set_gadget_text(picker, "Monday, November  %dd, %yyyy");
  EXPECT_EQ(ui_gadget_text(picker), "Monday, November  02, 2009");
  int year, month, day;
  ui_date_picker_date(picker, &year, &month, &day);
  // Year, month and day are packed into one number so that a single comparison checks all three:
  // 2009 * 10000 + 11 * 100 + 2 = 20091102.
  EXPECT_EQ(year * 10000 + month * 100 + day, 20091102);
  // Seconds count from the start of 1970 to midnight of the picker's date: 14550 days of 86400
  // seconds make 1257120000.
  EXPECT_EQ(ui_date_picker_seconds(picker), 1257120000);
  // Quotes and field letters in the literal text stay literal.
  ui_set_gadget_text(picker, "It's day %dd of month %mm");
  EXPECT_EQ(ui_gadget_text(picker), "It's day 02 of month 11");

  ui_set_date_picker_date(picker, 1601, 1, 1);
  ui_date_picker_date(picker, &year, &month, &day);
  EXPECT_EQ(year * 10000 + month * 100 + day, 16010101);
  EXPECT_TRUE(GadgetEvents().empty());

  int fromSeconds = ui_create_date_picker(-1, 10, 40, 300, 24, "%yyyy-%mm-%dd", 1257120000, 0);
  EXPECT_EQ(ui_gadget_text(fromSeconds), "2009-11-02");
  EXPECT_TRUE(static_cast<QDateEdit*>(W(fromSeconds))->calendarPopup());
}

TEST_F(GadgetsTest, RichEditCountsWrappedLinesAndScrollsByLines) {
  int editor = ui_create_rich_edit(-1, 10, 10, 200, 80, kRichWordWrap);
  EXPECT_EQ(ui_editor_line_count(editor), 1);
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line" + std::to_string(i) + "\r\n";
  text += "a long paragraph that has to wrap at the width of the gadget because it is long";
  ui_set_gadget_text(editor, text);
  // The 40 short lines fill one line each, so a count above 42 means the last paragraph wrapped
  // onto at least three.
  EXPECT_GT(ui_editor_line_count(editor), 42);
  EXPECT_EQ(ui_editor_line_text(editor, 3), "line3");
  // Every break reads back as one line feed, and what is read writes back unchanged.
  std::string read = ui_gadget_text(editor);
  EXPECT_EQ(read.substr(0, 12), "line0\nline1\n");
  EXPECT_EQ(read.find('\r'), std::string::npos);
  ui_set_gadget_text(editor, read);
  EXPECT_EQ(ui_gadget_text(editor), read);
  EXPECT_EQ(ui_editor_first_visible_line(editor), 0);
  ui_editor_scroll_lines(editor, 5);
  EXPECT_EQ(ui_editor_first_visible_line(editor), 5);
  ui_editor_scroll_lines(editor, -2);
  EXPECT_EQ(ui_editor_first_visible_line(editor), 3);
  ui_scroll_request(editor, kScrollLineDown);
  EXPECT_EQ(ui_editor_first_visible_line(editor), 4);
  ui_scroll_request(editor, kScrollPageDown);
  EXPECT_GT(ui_editor_first_visible_line(editor), 5);
  int at = ui_editor_find_text(editor, "line12", 0);
  EXPECT_GT(at, 0);
  EXPECT_EQ(ui_editor_line_from_char(editor, at), 12);
  EXPECT_EQ(ui_editor_find_text(editor, "absent", 0), -1);
}

TEST_F(GadgetsTest, HiddenRichEditMeasuresItsLinesAtItsWidth) {
  int panel = ui_create_container(-1, 0, 0, 300, 200, 0);
  ui_set_gadget_hidden(panel, 1);
  int editor = ui_create_rich_edit(-1, 0, 0, 120, 100, kRichWordWrap | kRichNoFrame);
  ui_pop_parent();
  ui_set_gadget_text(editor, "one two three four five six seven eight nine ten eleven twelve");
  // The count is taken while neither the panel nor the editor has been on screen, so it has to
  // rest on the width of 120 given at creation. Reading the same count once shown means that line
  // numbers worked out while hidden still hold.
  int hiddenCount = ui_editor_line_count(editor);
  EXPECT_GT(hiddenCount, 1);
  ui_set_gadget_hidden(panel, 0);
  EXPECT_EQ(ui_editor_line_count(editor), hiddenCount);
}

TEST_F(GadgetsTest, ReadOnlyViewerLoadsRtfWithFindableHiddenAnchors) {
  int viewer = ui_create_rich_edit(-1, 10, 10, 300, 100, kRichReadOnly | kRichWordWrap);
  std::string rtf = "{\\rtf1\\ansi ";
  for (int i = 1; i <= 3; ++i) {
    // The \v group is hidden text at the start of the heading's own paragraph, so finding the
    // anchor's line also finds the heading's line.
    rtf += "{\\v topic" + std::to_string(i) + "}Heading " + std::to_string(i) + "\\par ";
    for (int j = 0; j < 10; ++j) rtf += "Body text\\par ";
  }
  rtf += "}";
  ui_editor_load_rtf(viewer, rtf);
  int line = -1;
  for (int i = 0; i < ui_editor_line_count(viewer) && line == -1; ++i)
    if (ui_editor_line_text(viewer, i).find("topic3") != std::string::npos) line = i;
  ASSERT_EQ(line, 22);
  EXPECT_GE(ui_editor_find_text(viewer, "topic2", 0), 0);
  // The scroll call takes a distance, so the line on top at present is subtracted from the one
  // wanted.
  ui_editor_scroll_lines(viewer, line - ui_editor_first_visible_line(viewer));
  EXPECT_EQ(ui_editor_first_visible_line(viewer), 22);
}

// What takes the focus by the keyboard or the program is scrolled into view: a keyboard user
// could not otherwise see where the focus went.
TEST_F(GadgetsTest, ScrollAreaClampsTakesRequestsAndShowsWhatTakesTheFocus) {
  int area = ui_create_scroll_area(-1, 10, 10, 200, 100, 180, 500, 15, 0);
  int low = ui_create_edit_field(-1, 0, 400, 100, 24, "", 0);
  ui_pop_parent();
  EXPECT_EQ(ui_gadget_parent(low), area);
  EXPECT_EQ(ui_gadget_attribute(area, kAttrInnerHeight), 500);
  EXPECT_EQ(ui_gadget_attribute(area, kAttrScrollStep), 15);
  ui_set_gadget_attribute(area, kAttrScrollY, 10000);
  // The contents are 500 high and the area shows 100, so 400 is as far as it goes; a position
  // below nothing likewise becomes 0.
  EXPECT_EQ(ui_gadget_attribute(area, kAttrScrollY), 400);
  ui_set_gadget_attribute(area, kAttrScrollY, -5);
  EXPECT_EQ(ui_gadget_attribute(area, kAttrScrollY), 0);
  // A line request moves by the step of 15 and a page request by the visible height of 100: 0, 15,
  // 115, and one line back up to 100.
  ui_scroll_request(area, kScrollLineDown);
  EXPECT_EQ(ui_gadget_attribute(area, kAttrScrollY), 15);
  ui_scroll_request(area, kScrollPageDown);
  EXPECT_EQ(ui_gadget_attribute(area, kAttrScrollY), 115);
  ui_scroll_request(area, kScrollLineUp);
  EXPECT_EQ(ui_gadget_attribute(area, kAttrScrollY), 100);

  // True when the field, which lies from 400 to 424 in the contents, is wholly inside the part in
  // view.
  auto shows = [&] {
    int top = ui_gadget_attribute(area, kAttrScrollY);
    return top <= 400 && 424 <= top + ui_gadget_attribute(area, kAttrClientHeight);
  };
  ui_set_gadget_attribute(area, kAttrScrollY, 0);
  ui_set_focus(low);
  EXPECT_EQ(ui_focused_gadget(), low);
  EXPECT_TRUE(shows());
  // Focus and position are both reset before each try. Otherwise the field would still be in view
  // from the last one and the check would pass without any scrolling.
  ui_clear_focus();
  ui_set_gadget_attribute(area, kAttrScrollY, 0);
  ui_tab_focus(0);
  EXPECT_EQ(ui_focused_gadget(), low);
  EXPECT_TRUE(shows());
  // From below, Shift+Tab brings it down into view again.
  ui_clear_focus();
  ui_set_gadget_attribute(area, kAttrScrollY, 0);
  ui_tab_focus(1);
  EXPECT_TRUE(shows());

  // Contents lower than the area leave nothing to scroll, so the position, which was far down to
  // show the field, has to fall back to 0.
  ui_set_gadget_attribute(area, kAttrInnerHeight, 50);
  EXPECT_EQ(ui_gadget_attribute(area, kAttrScrollY), 0);
}

TEST_F(GadgetsTest, ReportListColumnsRowsAndGeometry) {
  int report = ui_create_report_list(-1, 10, 10, 300, 120, "Name", 150,
                                     kReportNoHeader | kReportFullRowSelect);
  // An item's text holds all its columns, parted by line feeds: "row2\n20" puts 20 into column 1
  // of row 2.
  ui_add_report_column(report, 1, "Value", 100);
  for (int i = 0; i < 30; ++i)
    ui_add_item(report, -1, "row" + std::to_string(i) + "\n" + std::to_string(i * 10));
  auto* view = static_cast<QTableView*>(W(report));
  EXPECT_TRUE(view->horizontalHeader()->isHidden());
  EXPECT_EQ(view->model()->columnCount(), 2);
  EXPECT_EQ(ui_item_text(report, 2, 1), "20");
  ui_set_item_text(report, 2, "twenty", 1);
  EXPECT_EQ(ui_item_text(report, 2, 1), "twenty");
  int h = ui_report_row_height(report);
  EXPECT_GT(h, 5);
  EXPECT_EQ(ui_report_top_row(report), 0);
  view->verticalScrollBar()->setValue(4);
  EXPECT_EQ(ui_report_top_row(report), 4);
  int frame = view->frameWidth();
  // The point counts from the gadget's outer corner, so the frame is added first. Two and a half
  // rows down lies in the third row shown, and with row 4 at the top that is row 6.
  EXPECT_EQ(ui_report_row_at(report, 250, frame + h * 2 + h / 2), 6);
  EXPECT_EQ(ui_report_row_at(report, 10, -20), -1);
  // Viewport coordinates leave the frame out, so half a row down is the top row, 4. The point 200
  // lies in the second column, from 150 to 250, so choosing the row by it depends on
  // kReportFullRowSelect.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, h / 2));
  EXPECT_EQ(ui_gadget_state(report), 4);
  EXPECT_EQ(Count(GadgetEvents(), report, kSubClick), 1);
}

// Rows put in, taken out and rewritten by the program keep their columns, item data and
// selection, and none of these writes raises an event.
TEST_F(GadgetsTest, ReportListRowsKeepTheirColumnsDataAndSelectionThroughProgramWrites) {
  int report = ui_create_report_list(-1, 10, 10, 300, 120, "Number", 60, kReportFullRowSelect);
  ui_add_report_column(report, 1, "Name", 100);
  ui_add_items(report, {"1\nOne", "3\nThree"}, {10, 30});
  // Putting a row in at position 1 returns that position and moves the old row 1, with its item
  // data of 30, to row 2.
  EXPECT_EQ(ui_add_item(report, 1, "2\nTwo"), 1);
  ui_set_item_user_value(report, 1, 20);
  ui_set_gadget_state(report, 2);
  EXPECT_EQ(ui_gadget_text(report), "3");

  // With the first row gone, the chosen row goes from 2 to 1 and the item data moves up along with
  // the rows. Were selection or data tied to positions, they would now belong to the wrong rows.
  ui_remove_item(report, 0);
  EXPECT_EQ(ui_item_count(report), 2);
  EXPECT_EQ(ui_gadget_state(report), 1);
  EXPECT_EQ(ui_item_user_value(report, 0), 20);
  EXPECT_EQ(ui_item_user_value(report, 1), 30);
  EXPECT_EQ(ui_item_text(report, 1, 1), "Three");

  // A column past the row's last one: the columns between stay empty.
  ui_set_item_text(report, 0, "note", 3);
  EXPECT_EQ(ui_item_text(report, 0, 1), "Two");
  EXPECT_EQ(ui_item_text(report, 0, 2), "");
  EXPECT_EQ(ui_item_text(report, 0, 3), "note");
  // Rewriting a column in the middle must not cut off the ones behind it, so the note in column 3
  // is read again.
  ui_set_item_text(report, 0, "Deux", 1);
  EXPECT_EQ(ui_item_text(report, 0, 1), "Deux");
  EXPECT_EQ(ui_item_text(report, 0, 3), "note");

  ui_set_item_state(report, 0, 1);
  EXPECT_EQ(ui_item_state(report, 0), 1);
  EXPECT_EQ(ui_item_state(report, 1), 0);
  // Taking the state off the chosen row leaves no row chosen, which reads as -1 and not as some
  // neighbouring row.
  ui_set_item_state(report, 0, 0);
  EXPECT_EQ(ui_gadget_state(report), -1);
  ui_set_gadget_state(report, 1);
  ui_clear_items(report);
  EXPECT_EQ(ui_item_count(report), 0);
  EXPECT_EQ(ui_gadget_state(report), -1);
  EXPECT_EQ(ui_gadget_text(report), "");
  EXPECT_TRUE(GadgetEvents().empty());
}

// Rows read from a source, a screen at a time: a list on screen given a new source stands as one
// emptied and filled, with the new count, nothing chosen, its first row at the top and every
// row read anew; a grown source adds rows at the end.
TEST_F(GadgetsTest, ReportListRowsFromASourceAreReadAnewWhenTheListIsFilledAgain) {
  // Makes rows whose texts and values can be told from their position: row i holds i + 1, the
  // prefix with i, and the value i + 1. Prefix and count are captured by value, since the list
  // calls these functions after this one has returned.
  auto source = [](std::string prefix, int count) {
    ReportRows rows;
    rows.count = [count] { return count; };
    rows.read = [prefix](int first, int n, std::vector<std::string>& texts,
                         std::vector<std::int64_t>& values) {
      for (int i = first; i < first + n; ++i) {
        texts.push_back(std::to_string(i + 1) + "\n" + prefix + std::to_string(i));
        values.push_back(i + 1);
      }
    };
    return rows;
  };
  int report = ui_create_report_list(-1, 10, 10, 300, 120, "Number", 60, 0);
  ui_add_report_column(report, 1, "Name", 100);
  ui_set_report_rows(report, source("old ", 5000));
  auto* view = static_cast<QTableView*>(W(report));
  QTest::qWait(20);
  // The old list is left in a state that would show if it lingered: a row chosen beyond the new
  // count of 3000, and the scroll bar at its end.
  ui_set_gadget_state(report, 4990);
  view->scrollToBottom();
  ASSERT_EQ(ui_report_top_row(report), view->verticalScrollBar()->maximum());

  ui_set_report_rows(report, source("new ", 3000));
  EXPECT_EQ(ui_item_count(report), 3000);
  EXPECT_EQ(ui_gadget_state(report), -1);
  EXPECT_EQ(ui_list_caret_row(report), -1);
  EXPECT_EQ(ui_report_top_row(report), 0);
  EXPECT_EQ(ui_item_text(report, 0, 1), "new 0");
  EXPECT_EQ(ui_item_text(report, 2999, 1), "new 2999");
  EXPECT_EQ(ui_item_user_value(report, 2999), 3000);

  // The count passed here is the one that holds, as the source's own count function still says
  // 3000. The added row 3000 is then read from the same source.
  ui_report_rows_changed(report, 3001);
  EXPECT_EQ(ui_item_count(report), 3001);
  EXPECT_EQ(ui_item_text(report, 3000, 1), "new 3000");
  EXPECT_TRUE(GadgetEvents().empty());
}

// A list on screen shows every change to its rows once the loop has run, the rows in view as the
// list paints them: a row's text rewritten, rows added and taken out at the end, rows read anew
// from their source, the list scrolled.
TEST_F(GadgetsTest, AReportListOnScreenShowsEveryChangeToItsRows) {
  int report = ui_create_report_list(-1, 10, 10, 300, 120, "Number", 60, 0);
  ui_add_report_column(report, 1, "Name", 200);
  for (int i = 0; i < 3; ++i)
    ui_add_item(report, -1, std::to_string(i) + "\nrow " + std::to_string(i));
  QWidget* view = W(report);
  // What the screen shows of the list, and what the list paints now.
  auto onScreen = [&] {
    QTest::qWait(20);
    QPoint at = view->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), view->width(), view->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  // A grab makes the widget paint itself anew, so this is what the screen ought to show. Both
  // pictures are turned into one pixel format to make them comparable.
  auto painted = [&] { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  ASSERT_EQ(onScreen(), painted());
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  std::string name = "row 1";
  auto source = [&](int count) {
    ReportRows rows;
    rows.count = [count] { return count; };
    // The name is captured by reference so that a later change to it appears in the next read,
    // while the count stays fixed for each source.
    rows.read = [&name](int first, int n, std::vector<std::string>& texts,
                        std::vector<std::int64_t>& values) {
      for (int i = first; i < first + n; ++i) {
        texts.push_back(std::to_string(i) + "\n" + (i == 1 ? name : "row " + std::to_string(i)));
        values.push_back(i);
      }
    };
    return rows;
  };
  // The order matters, as each change works on the rows the last one left: three rows grow to
  // four, shrink to three and to two, and the source then takes over with 2, 4 and at last 200
  // rows. Only the 200 make scrolling possible.
  const Change changes[] = {
      {"a row rewritten", [&] { ui_set_item_text(report, 1, "rewritten", 1); }},
      {"a row added", [&] { ui_add_item(report, -1, "3\nrow 3"); }},
      {"the last row taken out", [&] { ui_remove_item(report, 3); }},
      {"a row taken out above others", [&] { ui_remove_item(report, 0); }},
      {"rows read from a source", [&] { ui_set_report_rows(report, source(2)); }},
      {"a row read anew",
       [&] {
         // The count stays at 2, so only the text in the source differs; the list has to read its
         // rows again although nothing was added.
         name = "read anew";
         ui_report_rows_changed(report, 2);
       }},
      {"rows added at the end", [&] { ui_report_rows_changed(report, 4); }},
      {"more rows than the list shows", [&] { ui_report_rows_changed(report, 200); }},
      {"scrolled down a row",
       [&] { static_cast<QAbstractScrollArea*>(view)->verticalScrollBar()->setValue(1); }},
      {"the last row chosen", [&] { ui_set_gadget_state(report, 199); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    QImage before = onScreen();
    change.make();
    QImage after = onScreen();
    // The first check makes sure the change can be seen at all. Without it, a change that did
    // nothing would pass the second, which compares the screen with a fresh paint.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, painted());
  }
}

// A list built on a hidden pop-up reads, measures and selects its rows as it does once shown, and
// shows the columns as wide as they were given.
TEST_F(GadgetsTest, ReportListOnAHiddenPopupBehavesAsItDoesOnceShown) {
  struct Case {
    int font;
    std::vector<std::string> rows;
  };
  // The rows cover an empty middle column, a trailing line feed, a row with fewer texts than
  // columns and a list with no rows at all.
  const Case cases[] = {{18, {"1\nOne\nthe first", "2\n\nsecond"}},
                        {14, {"\u2018quoted\u2019\nTwo lines?\n"}},
                        {5, {"x"}},
                        {18, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    int popup = ui_create_container(-1, 10, 10, 400, 200, 0);
    ui_set_gadget_hidden(popup, 1);
    int report = ui_create_report_list(-1, 0, 0, 380, 180, "Number", 60, kReportNoHeader);
    ui_add_report_column(report, 1, "Name", 100);
    // This column also goes in at position 1 and pushes "Name" to 2, so the widths checked further
    // down run 60, 70, 100 and not in the order of creation.
    ui_add_report_column(report, 1, "Before name", 70);
    ui_set_gadget_font(report, Font{c.font});
    ui_pop_parent();
    ui_add_items(report, c.rows, {});
    int hiddenHeight = ui_report_row_height(report);
    // These reads and writes are made while the list is hidden, and in the last case there is no
    // row 0 to speak of. They must still answer that nothing is chosen.
    EXPECT_EQ(ui_gadget_state(report), -1);
    EXPECT_EQ(ui_gadget_text(report), "");
    EXPECT_EQ(ui_item_state(report, 0), 0);
    ui_set_gadget_state(report, -1);
    ui_set_item_state(report, 0, 0);
    EXPECT_EQ(ui_list_caret_row(report), -1);

    ui_set_gadget_hidden(popup, 0);
    auto* view = static_cast<QTableView*>(W(report));
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(ui_report_row_height(report), hiddenHeight);
    EXPECT_EQ(view->columnWidth(0), 60);
    EXPECT_EQ(view->columnWidth(1), 70);
    EXPECT_EQ(view->columnWidth(2), 100);
    EXPECT_EQ(ui_item_count(report), static_cast<int>(c.rows.size()));
    if (!c.rows.empty()) {
      ui_set_gadget_state(report, 0);
      // The gadget's text is the first column, so the expected value ends at the first line feed.
      // For "x" there is none, and substr then takes the whole string.
      EXPECT_EQ(ui_gadget_text(report), std::string(c.rows[0].substr(0, c.rows[0].find('\n'))));
    }
  }
  // A row chosen while the list is hidden is the one shown chosen.
  int popup = ui_create_container(-1, 10, 10, 400, 200, 0);
  ui_set_gadget_hidden(popup, 1);
  int report = ui_create_report_list(-1, 0, 0, 380, 180, "Number", 60, kReportNoHeader);
  ui_pop_parent();
  ui_add_items(report, {"a", "b", "c"}, {});
  ui_set_gadget_state(report, 2);
  ui_set_gadget_hidden(popup, 0);
  EXPECT_EQ(ui_gadget_state(report), 2);
  EXPECT_EQ(ui_list_caret_row(report), 2);
  EXPECT_TRUE(GadgetEvents().empty());

  // Given the focus while hidden, as a pop-up opens on its list: shown, the caret is on the first
  // row and End takes it to the last.
  popup = ui_create_container(-1, 10, 10, 400, 200, 0);
  ui_set_gadget_hidden(popup, 1);
  report = ui_create_report_list(-1, 0, 0, 380, 180, "Number", 60, kReportNoHeader);
  ui_pop_parent();
  std::vector<std::string> rows;
  for (int i = 0; i < 100; ++i) rows.push_back(std::to_string(i));
  ui_add_items(report, rows, {});
  // The list takes the focus while it cannot be seen. Once it shows, it must hold the focus with a
  // caret on row 0, or the End key below would have no row to start from.
  ui_set_focus(report);
  ui_set_gadget_hidden(popup, 0);
  EXPECT_EQ(ui_focused_gadget(), report);
  EXPECT_EQ(ui_list_caret_row(report), 0);
  QTest::keyClick(W(report), Qt::Key_End);
  EXPECT_EQ(ui_list_caret_row(report), 99);
}

// A hidden list measures its row as the shown list lays it out, in any face, size and style, for
// plain text as for text that other fonts help to show.
TEST_F(GadgetsTest, HiddenReportListRowIsAsTallAsShown) {
  struct Case {
    const char* face;
    int pixels, flags;
  };
  const Case cases[] = {{"Arial", 13, 0},
                        {"Times New Roman", 21, kFontBold},
                        {"Calibri", 9, kFontItalic},
                        {"Rockwell", 17, 0},
                        {"Verdana", 31, kFontBold}};
  for (const Case& c : cases)
    for (const char* text : {"Lift study at car plant\n12", "\u6f22\u5b57\nx", "\u00c9t\u00e9"}) {
      SCOPED_TRACE(std::string(c.face) + " " + text);
      int popup = ui_create_container(-1, 10, 10, 400, 200, 0);
      ui_set_gadget_hidden(popup, 1);
      int report = ui_create_report_list(-1, 0, 0, 380, 180, "Name", 200, kReportNoHeader);
      ui_add_report_column(report, 1, "Number", 100);
      ui_set_gadget_font(report, font_create_pixels(ui::kNoFont, c.face, c.pixels, c.flags));
      ui_pop_parent();
      ui_add_items(report, {text}, {});
      // The height is read before the list has ever been shown; reading it only afterwards would
      // compare the shown layout with itself.
      int hiddenHeight = ui_report_row_height(report);
      ui_set_gadget_hidden(popup, 0);
      ASSERT_TRUE(W(report)->isVisible());
      EXPECT_EQ(ui_report_row_height(report), hiddenHeight);
      ui_free_gadget(popup);
    }
}

// Items added together land as items added one by one do: the selection and an editable combo's
// text stay as they were, the item data is kept, and the program's writes raise no event.
TEST_F(GadgetsTest, ItemsAddedTogetherLandAsItemsAddedOneByOne) {
  struct Case {
    const char* kind;
    std::function<int()> make;
    std::vector<std::string> before;
  };
  const Case cases[] = {
      {"list box", [] { return ui_create_list_box(-1, 0, 0, 100, 100, 0); }, {}},
      {"list box after items", [] { return ui_create_list_box(-1, 0, 0, 100, 100, 0); }, {"x"}},
      {"combo", [] { return ui_create_combo_box(-1, 0, 0, 100, 24, 0); }, {}},
      {"editable combo", [] { return ui_create_combo_box(-1, 0, 0, 100, 24, kComboEditable); }, {}},
      {"editable combo after items",
       [] { return ui_create_combo_box(-1, 0, 0, 100, 24, kComboEditable); },
       {"x"}}};
  const std::vector<std::string> texts = {"Shipping", "Caf\u00e9", "assembly"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The first gadget is filled item by item and the second in one call. All checks compare the
    // two with each other, so they hold whatever a kind of gadget does with its selection and
    // text.
    int gadgets[2] = {c.make(), c.make()};
    for (int g : gadgets) {
      for (const std::string& text : c.before) ui_add_item(g, -1, text);
      // For an editable combo this stands for text the person has in the edit part, which filling
      // the list must leave alone.
      if (ui_gadget_type_code(g) == kTypeComboBox) ui_set_gadget_text(g, "typed");
    }
    for (const std::string& text : texts) ui_add_item(gadgets[0], -1, text);
    // Items that were there before take the first places, so the data goes to the rows after them:
    // 7, 8 and 9, as in the single call below.
    for (size_t i = 0; i < texts.size(); ++i)
      ui_set_item_user_value(gadgets[0], static_cast<int>(c.before.size() + i), 7 + i);
    ui_add_items(gadgets[1], texts, {7, 8, 9});
    EXPECT_EQ(ui_item_count(gadgets[1]), ui_item_count(gadgets[0]));
    for (int i = 0; i < ui_item_count(gadgets[0]); ++i) {
      EXPECT_EQ(ui_item_text(gadgets[1], i), ui_item_text(gadgets[0], i));
      EXPECT_EQ(ui_item_user_value(gadgets[1], i), ui_item_user_value(gadgets[0], i));
    }
    EXPECT_EQ(ui_gadget_state(gadgets[1]), ui_gadget_state(gadgets[0]));
    EXPECT_EQ(ui_gadget_text(gadgets[1]), ui_gadget_text(gadgets[0]));
  }
  EXPECT_TRUE(GadgetEvents().empty());
}

TEST_F(GadgetsTest, UpDownStepsFromTheBuddysNumberAndRaisesItsTextChange) {
  int field = ui_create_edit_field(-1, 10, 10, 40, 24, "1", 0);
  int updown = ui_create_up_down(-1, 60, 10, 30, 24, field, 1, 10);
  auto* widget = W(updown);
  auto arrows = widget->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  // The arrows are told apart by their direction, the right one stepping up, so the test does not
  // depend on the order in which the child widgets are listed.
  QToolButton* up = arrows[0]->arrowType() == Qt::RightArrow ? arrows[0] : arrows[1];
  QToolButton* down = arrows[0]->arrowType() == Qt::RightArrow ? arrows[1] : arrows[0];
  // The field began at 1 and the program now writes 7. The step gives 8, so the arrows count from
  // what the field says and not from a number of their own.
  ui_set_gadget_text(field, "7");
  Drain();
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(ui_gadget_text(field), "8");
  // A write by the program would raise nothing; a step made by clicking an arrow counts as the
  // person's change to the field.
  EXPECT_EQ(Count(GadgetEvents(), field, kSubTextChange), 1);
  ui_set_gadget_text(field, "10");
  // At either end of the range from 1 to 10 a further step leaves the number where it is, without
  // wrapping round to the other end.
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(ui_gadget_text(field), "10");
  ui_set_gadget_text(field, "1");
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(ui_gadget_text(field), "1");
  EXPECT_EQ(ui_gadget_attribute(updown, kAttrMaximum), 10);
}

TEST_F(GadgetsTest, ImageButtonShowsHoverAndFocusImagesAndPicturesReportClicks) {
  int normal = img_create_blank(-1, 20, 20);
  int hover = img_create_blank(-1, 20, 20);
  int focus = img_create_blank(-1, 20, 20);
  int button = ui_create_image_button(-1, 10, 10, 20, 20, normal, 0);
  ui_set_image_button_images(button, normal, hover, focus);
  ui_set_gadget_tooltip(button, "SAVE CURRENT");
  EXPECT_EQ(W(button)->toolTip(), "SAVE CURRENT");
  int picture = ui_create_picture(-1, 100, 10, 20, 20, normal, 0);
  Drain();
  QTest::mouseClick(W(button), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseClick(W(picture), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  auto events = GadgetEvents();
  EXPECT_EQ(Count(events, button, kSubClick), 1);
  EXPECT_EQ(Count(events, picture, kSubClick), 1);
  ui_set_gadget_image(picture, hover);
  ui_redraw_gadget(picture);
  img_refresh_gadgets(hover);
}

}  // namespace

namespace {

using MoreGadgetsTest = GadgetFixture;

TEST_F(MoreGadgetsTest, DatePickerChangedByTheUserRaisesAnEvent) {
  int picker = ui_create_date_picker(-1, 10, 10, 200, 24, "%mm/%dd/%yyyy", 1257120000, 0);
  ui_set_focus(picker);
  Drain();
  // The mask begins with the month, so that is the part the key works on: November, 11, becomes
  // 12. The single event is for this key, as a date written by the program raises none.
  Key(Qt::Key_Up);  // the month field steps up
  int year, month, day;
  ui_date_picker_date(picker, &year, &month, &day);
  EXPECT_EQ(month, 12);
  EXPECT_EQ(Count(GadgetEvents(), picker, kSubTextChange), 1);
}

// Writing the empty text into a multi-line field empties it whatever came into it before, and
// leaves nothing to undo.
TEST_F(MoreGadgetsTest, WritingNothingIntoAMultiLineFieldEmptiesWhateverItHeld) {
  int other = ui_create_edit_field(-1, 10, 80, 200, 24, "", 0);
  struct Case {
    const char* what;
    void (*before)(int editor, int other);
  } cases[] = {
      {"nothing", [](int, int) {}},
      {"typed, then left",
       [](int editor, int other) {
         ui_set_focus(editor);
         Type("ab");
         ui_set_focus(other);
       }},
      {"typed, still focused",
       [](int editor, int) {
         ui_set_focus(editor);
         Type("ab");
       }},
      {"written", [](int editor, int) { ui_set_gadget_text(editor, "ab"); }},
      {"loaded", [](int editor, int) { ui_editor_load_rtf(editor, "{\\rtf1 {\\b ab}\\par}"); }},
  };
  for (const Case& c : cases) {
    int editor = ui_create_rich_edit(-1, 10, 10, 200, 60, 0);
    c.before(editor, other);
    ui_set_gadget_text(editor, "");
    EXPECT_EQ(ui_gadget_text(editor), "") << c.what;
    ui_set_focus(editor);
    // The write must also clear the undo steps; otherwise Ctrl+Z would bring back the typed or
    // loaded "ab".
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui_gadget_text(editor), "") << c.what;
    Type("c");
    // Emptying the text is not enough after the bold RTF: the format for the next character could
    // survive in the empty field. Typing a letter shows that it did not.
    EXPECT_FALSE(static_cast<QTextEdit*>(W(editor))->currentCharFormat().font().bold()) << c.what;
    ui_set_focus(other);
    ui_free_gadget(editor);
  }
}

// A program write of the date a picker holds still ends a date being typed into it.
TEST_F(MoreGadgetsTest, WritingTheDateAPickerHoldsEndsTheTypingInIt) {
  int picker = ui_create_date_picker(-1, 10, 10, 200, 24, "%mm/%dd/%yyyy", 1257120000, 0);
  auto shown = [&] { return static_cast<QDateEdit*>(W(picker))->text(); };
  ui_set_focus(picker);
  // One digit leaves the month half typed, so the picker shows 1/02/2009. The text is read from
  // the Qt widget because it is this unfinished state that matters.
  Type("1");
  EXPECT_EQ(shown(), "1/02/2009");
  ui_set_date_picker_date(picker, 2009, 11, 2);
  EXPECT_EQ(shown(), "11/02/2009");
  // With the typing ended, 3 begins the month afresh. No month of two digits starts with 3, so it
  // stands at once as 03.
  Type("3");
  EXPECT_EQ(shown(), "03/02/2009");
}

TEST_F(MoreGadgetsTest, TabInARichEditMovesOnAndTypesNothing) {
  int editor = ui_create_rich_edit(-1, 10, 10, 200, 60, 0);
  int field = ui_create_edit_field(-1, 10, 80, 200, 24, "", 0);
  ui_set_focus(editor);
  Type("ab");
  Key(Qt::Key_Tab);
  EXPECT_EQ(ui_focused_gadget(), field);
  // The Tab neither replaced nor added a character, though a Qt text edit would by default type
  // it. The loop still sees the key-down, so a program can act on it.
  EXPECT_EQ(ui_gadget_text(editor), "ab");
  bool sawTab = false;
  for (auto& e : Drain()) sawTab |= e.code == ui::kEventKeyDown && e.key == ui::kVkTab;
  EXPECT_TRUE(sawTab);
}

std::vector<Message> gAreaMessages;
int RelayToHook(int, Message& m) {
  // Hooks are plain functions that can hold no state, so what they see is kept in a global, which
  // each test must clear first.
  gAreaMessages.push_back(m);
  // The wheel message gets 0 and is passed on, and that is what turns it into a scroll request.
  // The request gets 1, which marks it as dealt with, so the area does not move by itself.
  return m.kind == kMsgVScroll ? 1 : 0;
}

TEST_F(MoreGadgetsTest, WheelOverAHookedScrollAreaBecomesAScrollRequestWithItsTarget) {
  int area = ui_create_scroll_area(-1, 10, 10, 200, 100, 180, 1000, 10, 0);
  ui_pop_parent();
  ui_set_gadget_hook(area, &RelayToHook);
  gAreaMessages.clear();
  auto* scroll = static_cast<QAbstractScrollArea*>(W(area));
  QWidget* viewport = scroll->viewport();
  QPoint at(20, 20);
  // An angle of -120 is one notch of the wheel towards the user, which the hook receives as a
  // delta of -1.
  QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  ASSERT_GE(gAreaMessages.size(), 2u);
  EXPECT_EQ(gAreaMessages[0].kind, kMsgWheel);
  EXPECT_EQ(gAreaMessages[0].delta, -1);
  EXPECT_EQ(gAreaMessages[1].kind, kMsgVScroll);
  // The request names the position to go to, not a distance, so a hook can scroll the area itself
  // or alter the target before it does.
  EXPECT_EQ(gAreaMessages[1].request, kScrollThumbPosition);
  EXPECT_GT(gAreaMessages[1].position, 0);
  EXPECT_EQ(ui_gadget_attribute(area, kAttrScrollY), 0);  // the hook kept it still
}

TEST_F(MoreGadgetsTest, ClickingIntoAFieldGivesItTheFocusEvent) {
  int first = ui_create_edit_field(-1, 10, 10, 200, 24, "", 0);
  int second = ui_create_edit_field(-1, 10, 40, 200, 24, "abc", 0);
  ui_set_focus(first);
  // Giving the first field the focus raised events of its own; they are cleared so that only those
  // of the click are counted.
  Drain();
  QTest::mouseClick(W(second), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  auto events = GadgetEvents();
  EXPECT_EQ(Count(events, first, kSubLostFocus), 1);
  EXPECT_EQ(Count(events, second, kSubFocus), 1);
  EXPECT_EQ(ui_focused_gadget(), second);
}

TEST_F(MoreGadgetsTest, GadgetFontsComeFromFontNumbers) {
  Font font = font_create_pixels(ui::kNoFont, "Arial", 20, kFontBold);
  int label = ui_create_label(-1, 10, 10, 200, 30, "text", 0);
  ui_set_gadget_font(label, font);
  QFont f = W(label)->font();
  EXPECT_EQ(f.pixelSize(), 20);
  EXPECT_TRUE(f.bold());
  // The face asked for may be replaced by another, so the test expects whatever font_stand_in
  // names and not "Arial" itself.
  EXPECT_EQ(f.family(), QString::fromStdString(font_stand_in("Arial")));
}

int Filled(int red, int green, int blue) {
  int image = img_create_blank(-1, 20, 20);
  // Drawing is closed only if it was opened, as draw_begin can fail.
  if (draw_begin(img_drawing_target(image))) {
    draw_rect_colored(0, 0, 20, 20, draw_rgb_color(red, green, blue));
    draw_end();
  }
  return image;
}

QRgb CentreOf(QWidget* widget) {
  // The mask takes off the alpha byte, so results compare directly with plain values such as
  // 0xFF0000.
  return widget->grab().toImage().pixel(widget->width() / 2, widget->height() / 2) & 0xFFFFFF;
}

TEST_F(MoreGadgetsTest, ImageButtonLooksFollowTheMouseAndTheFocus) {
  int normal = Filled(255, 0, 0), hover = Filled(0, 255, 0), focus = Filled(0, 0, 255);
  int button = ui_create_image_button(-1, 10, 10, 20, 20, normal, 0);
  // The field far from the button gives mouse and focus somewhere else to go, which is how the
  // button's return to its normal look is checked.
  int away = ui_create_edit_field(-1, 100, 100, 50, 20, "", 0);
  ui_set_image_button_images(button, normal, hover, focus);
  EXPECT_EQ(CentreOf(W(button)), 0xFF0000u);
  QTest::mouseMove(W(button), QPoint(10, 10));
  EXPECT_EQ(CentreOf(W(button)), 0x00FF00u);
  QTest::mouseMove(W(away), QPoint(10, 10));
  EXPECT_EQ(CentreOf(W(button)), 0xFF0000u);
  ui_set_focus(button);
  EXPECT_EQ(CentreOf(W(button)), 0x0000FFu);
  ui_set_focus(away);
  EXPECT_EQ(CentreOf(W(button)), 0xFF0000u);
  // A picture shows what is drawn on its image afterwards.
  int picture = ui_create_picture(-1, 200, 10, 20, 20, normal, 0);
  EXPECT_EQ(CentreOf(W(picture)), 0xFF0000u);
  ui_set_gadget_image(picture, focus);
  EXPECT_EQ(CentreOf(W(picture)), 0x0000FFu);
}

// A drawing left for when its picture shows is made as the page holding the picture shows, before
// anything is painted, so that the gadgets it moves stand in their places by the first paint and
// the first focus; a drawing merely left for later waits until its pixels are needed.
TEST_F(MoreGadgetsTest, APictureDrawnWhenShownIsDrawnAsItsPageShows) {
  int page = ui_create_container(-1, 0, 0, 300, 200, 0);
  ui_set_gadget_hidden(page, 1);
  int whenShown = img_create_blank(-1, 20, 20), later = img_create_blank(-1, 20, 20);
  ui_create_picture(-1, 10, 10, 20, 20, whenShown, 0);
  ui_create_picture(-1, 40, 10, 20, 20, later, 0);
  int field = ui_create_edit_field(-1, 10, 0, 50, 20, "", 0);
  ui_pop_parent();
  int made = 0, madeLater = 0;
  // The drawing also moves the field from 0 to 40, as real drawings may place gadgets by what they
  // drew. The counter tells whether it ran more than once.
  img_draw_when_shown(whenShown, [&] {
    ++made;
    draw_begin(img_drawing_target(whenShown));
    draw_rect_colored(0, 0, 20, 20, draw_rgb_color(0, 0, 255));
    draw_end();
    ui_set_gadget_bounds(field, kKeep, 40, kKeep, kKeep);
  });
  // This drawing only counts its runs and puts nothing on the image, so its pixels stay 0 even
  // after it has run.
  img_draw_later(later, [&] { ++madeLater; });
  Drain();
  EXPECT_EQ(made, 0);
  EXPECT_EQ(ui_gadget_y(field), 0);

  ui_set_gadget_hidden(page, 0);
  // No events are handled between showing the page and these checks, so the first drawing must
  // have been made within the call that showed it. The other one still waits.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(madeLater, 0);
  EXPECT_EQ(ui_gadget_y(field), 40);
  EXPECT_EQ(img_pixel(whenShown, 5, 5), 0x0000FFu);
  // Once made, a drawing is done with: hiding and showing the page again does not run it a second
  // time.
  ui_set_gadget_hidden(page, 1);
  ui_set_gadget_hidden(page, 0);
  EXPECT_EQ(made, 1);
  // Reading a pixel is what calls for the waiting drawing, so this line has to come before the
  // check that it has run.
  EXPECT_EQ(img_pixel(later, 5, 5), 0u);
  EXPECT_EQ(madeLater, 1);
}

int LineHolding(int viewer, const std::string& text) {
  // Goes through the lines as they are laid out, wrapped ones counted, so the number found can be
  // handed straight to the scrolling call; -1 means that no line holds the text.
  for (int i = 0; i < ui_editor_line_count(viewer); ++i)
    if (ui_editor_line_text(viewer, i).find(text) != std::string::npos) return i;
  return -1;
}

TEST_F(MoreGadgetsTest, LongViewerBuiltHiddenReadsTheLinesItWillShow) {
  int page = ui_create_container(-1, 0, 0, 600, 400, 0);
  ui_set_gadget_hidden(page, 1);
  int viewer = ui_create_rich_edit(-1, 10, 10, 300, 200, kRichReadOnly | kRichWordWrap);
  ui_pop_parent();
  std::string rtf = "{\\rtf1\\ansi ";
  for (int i = 0; i < 600; ++i)
    rtf += "Paragraph " + std::to_string(i) + " with words that wrap at the width\\par ";
  ui_editor_load_rtf(viewer, rtf + "}");
  ui_set_gadget_hidden(page, 0);
  Drain();
  // Long documents are laid out in steps and the scroll bar comes later; neither may move a line.
  int at = LineHolding(viewer, "Paragraph 100 ");
  // The viewer was just filled and stands at its first line, so the line number is also the
  // distance to scroll.
  ui_editor_scroll_lines(viewer, at);
  EXPECT_EQ(ui_editor_first_visible_line(viewer), at);
  // Running the loop again gives any remaining layout the chance to finish. The paragraph must
  // keep its line number and stay on top, or a jump to a heading would drift after the page opens.
  Drain();
  EXPECT_EQ(LineHolding(viewer, "Paragraph 100 "), at);
  EXPECT_EQ(ui_editor_first_visible_line(viewer), at);
}

}  // namespace
