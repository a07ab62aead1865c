// The question rows of the analysis tools built into a test page: where each kind records its
// gadgets and of which type, the colours, the cursor and the help icons.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/pages/analysis_rows.h"
#include "analysis/pages/analysis_tables.h"
#include "shared/field_behaviours.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/text_routines.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using shared::ScaleX;
using shared::ScaleY;

// KindOf numbers these tools consecutively in this order, which the tests use to index their
// tables of expected texts. Loops over the array reuse the same page and row numbers because each
// tool has its own gadget table, row cursor and last row colour.
constexpr shared::Tool kAllTools[] = {shared::Tool::BeforeAfter, shared::Tool::ConcurrentGroups,
                                      shared::Tool::PotentialIntervention};

// Tests build rows with Add, read the recorded gadgets back with Cell, and reach everything the
// tables don't record through RowOf and the child searches. Tests that expect 0 in a cell need
// tables that hold no gadget of an earlier test.
class RowsTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  // Gadget ids of the two nested containers that SetUp leaves open, so that the rows of a test are
  // built inside them.
  int screen = 0, area = 0;

  void SetUp() override {
    ASSERT_TRUE(session.started);
    for (shared::Tool tool : shared::AnalysisTools) {
      // Cursor and last colour live in per-tool state outside the fixture, so both start from a
      // known value here. With the zero colour remembered, the first row of a tool in the default
      // colour comes out as RowColourA, which several tests count on.
      analysis::RowCursorOf(tool) = 0;
      analysis::LastRowColourOf(tool) = ui::Colour{0};
    }
    ui::ui_use_window(shared::MainWindow);
    // Stands for the three tools' screens: the rows take their width from it.
    screen = ui::ui_create_container(-1, 0, 0, 1000, 700, 0);
    // One container serves all three tools, so a full row is 1000 wide whichever tool builds it.
    // That width is compared unscaled, unlike the positions inside a row.
    shared::ToolStates[shared::RecordKindBeforeAfter].screen =
        shared::ToolStates[shared::RecordKindConcurrentGroups].screen =
            shared::ToolStates[shared::RecordKindPotentialIntervention].screen = screen;
    area = ui::ui_create_scroll_area(-1, 0, 0, 1000, 700, 1100, 6000, 10, 0);
  }
  // Closes the scroll area first and then the container around it, one pop for each parent SetUp
  // left open. A further container opened in SetUp needs a further pop here.
  void TearDown() override {
    ui::ui_pop_parent();
    ui::ui_pop_parent();
  }

  // Builds a row through the tool's own builder.
  static int Add(shared::Tool tool, int kind, int page, int row, const std::string& label,
                 ui::Colour colour = ui::kDefaultColour, int y = -1, const std::string& prefix = "",
                 const std::string& suffix = "", int required = -1) {
    // The argument after y is fixed at -1 here. A test that needs another value there has to call
    // AddAnalysisRow itself, as the separator test does.
    return analysis::AddAnalysisRow(tool, kind, page, row, label, colour, y, -1, prefix, suffix,
                                    required);
  }
  // Column 1 and column 2 are the two sides of a row. Part 0 holds the label and part 2 the main
  // field, list or value; parts 1 and 3 hold extras such as captions, status texts or holders. A
  // cell that no row has filled reads 0, which the tests use to show that a gadget was not made.
  static int Cell(shared::Tool tool, int page, int row, int column, int part) {
    return analysis::GadgetTableOf(tool)[page][row][column][part];
  }
  static int Type(int gadget) { return ui::ui_gadget_type_code(gadget); }
  // The row container that holds a recorded gadget.
  static int RowOf(int gadget) { return ui::ui_gadget_parent(gadget); }
  // The gadgets made directly inside a container, in creation order.
  static std::vector<int> Children(int container) {
    // Works by trying the ids after the container's own, so it relies on gadgets getting rising
    // ids as they are made. The search stops at container + 119: a row with more gadgets than
    // that, counting nested ones, would lose its last children here.
    std::vector<int> children;
    for (int n = container + 1; n < container + 120; ++n)
      if (ui::ui_gadget_exists(n) && ui::ui_gadget_parent(n) == container) children.push_back(n);
    return children;
  }
  // Compares the whole text and returns the first match in creation order, or 0 if there is none.
  // Gadgets inside a nested container are not found; for those the nested container itself must be
  // passed.
  static int ChildWithText(int container, const std::string& text) {
    for (int n : Children(container))
      if (ui::ui_gadget_text(n) == text) return n;
    return 0;
  }
  // Gives the first direct child of the type, or 0, so a second one of the same type goes
  // unnoticed.
  static int ChildOfType(int container, int type) {
    for (int n : Children(container))
      if (Type(n) == type) return n;
    return 0;
  }
  static ui::Colour Back(int gadget) { return ui::ui_gadget_color(gadget, ui::kColourBack); }
};

// ---- Row frame --------------------------------------------------------------------------------

TEST_F(RowsTest, AlternatingColoursFollowTheLastRowOfEveryColour) {
  // Only RowColourA is followed by RowColourB; every other remembered colour tried here leads back
  // to A. Rows a, b and c therefore come out A, B, A, starting from the zero colour set in SetUp.
  const shared::Tool t = shared::Tool::BeforeAfter;
  Add(t, analysis::kRowNumericEntry, 7, 5, "a", ui::kDefaultColour, 0);
  Add(t, analysis::kRowNumericEntry, 7, 6, "b");
  Add(t, analysis::kRowNumericEntry, 7, 7, "c");
  EXPECT_EQ(Back(RowOf(Cell(t, 7, 5, 1, 2))), shared::RowColourA);
  EXPECT_EQ(Back(RowOf(Cell(t, 7, 6, 1, 2))), shared::RowColourB);
  EXPECT_EQ(Back(RowOf(Cell(t, 7, 7, 1, 2))), shared::RowColourA);
  // After a calculated row, and after the selector whose remembered colour is the heading's.
  Add(t, analysis::kRowTotal, 7, 10, "total", shared::CalculatedColour);
  // Row c was A, so d would be B if the total row did not take part in the alternation. The
  // total's calculated colour lies between them, and d is A again.
  Add(t, analysis::kRowNumericEntry, 7, 11, "d");
  EXPECT_EQ(Back(RowOf(Cell(t, 7, 11, 1, 2))), shared::RowColourA);
  Add(t, analysis::kRowGroupSelector, 7, 4, "Occupational group number", shared::HeadingColour);
  // The selector is passed the heading colour but drawn in dark blue, so the colour remembered for
  // the alternation and the colour on screen differ for this kind of row.
  EXPECT_EQ(Back(RowOf(Cell(t, 7, 4, 1, 2))), shared::DarkBlueColour);
  Add(t, analysis::kRowNumericEntry, 7, 12, "e");
  EXPECT_EQ(Back(RowOf(Cell(t, 7, 12, 1, 2))), shared::RowColourA);
  // Given explicitly as A, the next alternating row is B; each tool alternates on its own.
  Add(t, analysis::kRowNumericEntry, 7, 13, "f", shared::RowColourA);
  Add(t, analysis::kRowNumericEntry, 7, 14, "g");
  EXPECT_EQ(Back(RowOf(Cell(t, 7, 14, 1, 2))), shared::RowColourB);
  // The remembered colour is the one row g resolved to, not the default colour it was passed.
  EXPECT_EQ(analysis::AnalysisPageStates[shared::RecordKindBeforeAfter].lastRowColour,
            shared::RowColourB);
  Add(shared::Tool::ConcurrentGroups, analysis::kRowNumericEntry, 7, 5, "h", ui::kDefaultColour, 0);
  EXPECT_EQ(analysis::AnalysisPageStates[shared::RecordKindConcurrentGroups].lastRowColour,
            shared::RowColourA);
}

TEST_F(RowsTest, RowsOverlapByTheirBorderAndReturnTheNextCursor) {
  const shared::Tool t = shared::Tool::ConcurrentGroups;
  // With a scaled height of 55, a row asked for at y 0 stands at -1 and ends just before 54, and
  // 54 is returned as the next cursor. The second row then stands at 53 and covers the last pixel
  // line of the first, so the two borders show as one line.
  int next = Add(t, analysis::kRowNumericEntry, 7, 5, "a", ui::kDefaultColour, 0);
  int first = RowOf(Cell(t, 7, 5, 1, 2));
  EXPECT_EQ(ui::ui_gadget_y(first), -1);
  EXPECT_EQ(ui::ui_gadget_width(first), 1000);
  EXPECT_EQ(ui::ui_gadget_height(first), ScaleY(55));
  EXPECT_EQ(next, ScaleY(55) - 1);
  // The returned value and the stored cursor are the same number, so a caller may use either to
  // place what follows.
  EXPECT_EQ(analysis::AnalysisPageStates[shared::RecordKindConcurrentGroups].rowCursor, next);
  Add(t, analysis::kRowNumericEntry, 7, 6, "b");
  EXPECT_EQ(ui::ui_gadget_y(RowOf(Cell(t, 7, 6, 1, 2))), next - 1);
  // A y other than -1 restarts the cursor there.
  Add(t, analysis::kRowNumericEntry, 7, 7, "c", ui::kDefaultColour, 300);
  EXPECT_EQ(ui::ui_gadget_y(RowOf(Cell(t, 7, 7, 1, 2))), 299);
}

// The icon is made hidden with each row and shown only once a help text is registered for it, so a
// row without help shows no "?".
TEST_F(RowsTest, EachRowLeavesAHiddenHelpIconCentredOnItsHeight) {
  int iconHeight = ui::img_height(shared::ImageHelpIconFirst);
  for (shared::Tool t : kAllTools) {
    Add(t, analysis::kRowDescription, 8, 3, "Describe", ui::kDefaultColour, 0);
    // This variable holds the icon of the row built last, by whichever tool. It has to be read
    // before the next Add replaces it.
    int icon = shared::LastRowHelpIcon;
    ASSERT_NE(icon, 0);
    EXPECT_EQ(Type(icon), ui::kTypePicture);
    EXPECT_TRUE(ui::ui_gadget_hidden(icon));
    EXPECT_EQ(ui::ui_gadget_x(icon), ScaleX(550));
    EXPECT_EQ(ui::ui_gadget_width(icon), 30);
    int free = ui::ui_gadget_height(RowOf(icon)) - iconHeight;
    // The potential intervention tool halves in whole numbers, the others round the exact half to
    // the nearest even number. With 25 pixels free the first gives 12 - 1 = 11 and the others
    // 11.5, rounded to 12; with 27 free both give 12. An even remainder gives the same place in
    // all three.
    int expected = t == shared::Tool::PotentialIntervention
                       ? free / 2 - 1
                       : static_cast<int>(std::nearbyint(free / 2.0 - 1));
    EXPECT_EQ(ui::ui_gadget_y(icon), expected) << shared::KindOf(t);
    // Registering a help text shows it.
    shared::RegisterHelpText("Help", -1, -1);
    // No gadget id was passed: the registration reached the icon of the row built last. A help
    // text therefore has to be registered straight after its own row.
    EXPECT_FALSE(ui::ui_gadget_hidden(icon));
  }
  // A colour without an icon of its own gets none.
  Add(shared::Tool::BeforeAfter, analysis::kRowNumericEntry, 7, 5, "x", shared::Rgb(1, 2, 3));
  // The id is set to 0 rather than left at the icon of the previous row.
  EXPECT_EQ(shared::LastRowHelpIcon, 0);
}

// ---- Entry rows --------------------------------------------------------------------------------

TEST_F(RowsTest, NumericEntryCellsWithUnitsAndTheRequiredMark) {
  // Passing 1 as the last argument makes both columns required: the fields take the required
  // colour and each gets a red star.
  const shared::Tool t = shared::Tool::BeforeAfter;
  Add(t, analysis::kRowNumericEntry, 7, 6, "Hours", ui::kDefaultColour, 0, "", "hours", 1);
  int row = RowOf(Cell(t, 7, 6, 1, 2));
  EXPECT_EQ(ui::ui_gadget_text(Cell(t, 7, 6, 1, 0)), "Hours");
  for (int c : {1, 2}) {
    int field = Cell(t, 7, 6, c, 2);
    EXPECT_EQ(Type(field), ui::kTypeEditField);
    EXPECT_EQ(Back(field), shared::RequiredFieldColour);
    EXPECT_EQ(ui::ui_gadget_x(field), ScaleX(c == 1 ? 600 : 820));
  }
  // Unit labels and stars are collected by their text from the row itself. Creation order puts
  // column 1 before column 2, so the comparisons below check the order as well as the places.
  std::vector<int> suffixes, marks;
  for (int n : Children(row)) {
    if (ui::ui_gadget_text(n) == "hours") suffixes.push_back(ui::ui_gadget_x(n));
    if (ui::ui_gadget_text(n) == "*") marks.push_back(ui::ui_gadget_x(n));
  }
  // Both columns use the same offsets from their field, before scaling: the suffix 75 to the right
  // (600 + 75 and 820 + 75), the star 115 to the right, and the prefix 10 to the left.
  EXPECT_EQ(suffixes, (std::vector<int>{ScaleX(675), ScaleX(895)}));
  EXPECT_EQ(marks, (std::vector<int>{ScaleX(715), ScaleX(935)}));
  EXPECT_EQ(ui::ui_gadget_color(ChildWithText(row, "*"), ui::kColourText), shared::Rgb(255, 0, 0));

  Add(t, analysis::kRowNumericEntry, 7, 7, "Wage", ui::kDefaultColour, -1, "$", "/hour");
  row = RowOf(Cell(t, 7, 7, 1, 2));
  // Without the required argument the field has the ordinary numeric colour and the row has no
  // star.
  EXPECT_EQ(Back(Cell(t, 7, 7, 1, 2)), shared::NumericFieldColour);
  EXPECT_EQ(ChildWithText(row, "*"), 0);
  std::vector<int> prefixes;
  for (int n : Children(row))
    if (ui::ui_gadget_text(n) == "$") prefixes.push_back(ui::ui_gadget_x(n));
  EXPECT_EQ(prefixes, (std::vector<int>{ScaleX(590), ScaleX(810)}));
  // Without units there are no unit labels: the label, two fields and the icon.
  Add(t, analysis::kRowNumericEntry, 7, 8, "Workers");
  // The icon counts although it is hidden, because Children asks whether a gadget exists, not
  // whether it shows.
  EXPECT_EQ(Children(RowOf(Cell(t, 7, 8, 1, 2))).size(), 4u);
}

// Three things must come together for a read-only field: the potential intervention tool, page 7
// and column 2. The same kind of row on page 5 stays open to typing, so the builder decides by
// page and not by row kind alone.
TEST_F(RowsTest, OnlyThePotentialScenarioLabourFieldsAreReadOnly) {
  auto readOnly = [](int field) {
    // The cast is not checked at run time, so this may be given only edit fields, whose widget is
    // a QLineEdit.
    return static_cast<QLineEdit*>(ui::ui_gadget_handle(field))->isReadOnly();
  };
  for (shared::Tool t : kAllTools) {
    Add(t, analysis::kRowNumericEntry, 7, 5, "Workers", ui::kDefaultColour, 0);
    Add(t, analysis::kRowNumericEntry, 5, 5, "Other page");
    EXPECT_FALSE(readOnly(Cell(t, 7, 5, 1, 2)));
    EXPECT_EQ(readOnly(Cell(t, 7, 5, 2, 2)), t == shared::Tool::PotentialIntervention)
        << shared::KindOf(t);
    EXPECT_FALSE(readOnly(Cell(t, 5, 5, 2, 2)));
  }
}

TEST_F(RowsTest, RegularHoursWrapsItsLabelAndWidensTheSecondSuffix) {
  Add(shared::Tool::ConcurrentGroups, analysis::kRowRegularHours, 7, 6, "Total regular hours",
      ui::kDefaultColour, 0, "", "hours", -1);
  int label = Cell(shared::Tool::ConcurrentGroups, 7, 6, 1, 0);
  EXPECT_EQ(ui::ui_gadget_y(label), ScaleY(7));
  EXPECT_EQ(ui::ui_gadget_width(label), ScaleX(450));
  std::vector<int> widths;
  // The row's own label also contains the word but is not picked up, since the whole text has to
  // match. What remains are the two suffixes, 40 wide beside the first field and 60 beside the
  // second.
  for (int n : Children(RowOf(label)))
    if (ui::ui_gadget_text(n) == "hours") widths.push_back(ui::ui_gadget_width(n));
  EXPECT_EQ(widths, (std::vector<int>{ScaleX(40), ScaleX(60)}));
}

TEST_F(RowsTest, DateRowsHaveTwoPickersOrOneWithAHiddenSecond) {
  // The same row kind gives two visible pickers in the before/after tool and a single visible one
  // in the other two tools. kRowBothPeriodDates gives the before/after tool two pickers as well,
  // at other places and widths.
  Add(shared::Tool::BeforeAfter, analysis::kRowDate, 6, 2, "Start", ui::kDefaultColour, 0);
  Add(shared::Tool::BeforeAfter, analysis::kRowBothPeriodDates, 7, 2, "Start");
  for (int page : {6, 7})
    for (int c : {1, 2}) {
      int picker = Cell(shared::Tool::BeforeAfter, page, 2, c, 2);
      EXPECT_EQ(Type(picker), ui::kTypeDatePicker);
      EXPECT_TRUE(ui::ui_gadget_visible(picker));
      EXPECT_EQ(shared::GetGadgetProperty(picker, "datestyle"), 0);
    }
  EXPECT_EQ(ui::ui_gadget_width(Cell(shared::Tool::BeforeAfter, 6, 2, 1, 2)), ScaleX(375));
  EXPECT_EQ(ui::ui_gadget_x(Cell(shared::Tool::BeforeAfter, 7, 2, 2, 2)), ScaleX(820));

  Add(shared::Tool::ConcurrentGroups, analysis::kRowInterventionDates, 7, 2, "Start",
      ui::kDefaultColour, 0);
  Add(shared::Tool::ConcurrentGroups, analysis::kRowDate, 6, 2, "Start");
  Add(shared::Tool::PotentialIntervention, analysis::kRowDate, 6, 2, "Start", ui::kDefaultColour,
      0);
  // The shown picker always reaches the same right edge before scaling: 600 + 400 or 500 + 500,
  // both 1000.
  struct Case {
    shared::Tool tool;
    int page, x, width;
  } cases[] = {{shared::Tool::ConcurrentGroups, 7, 600, 400},
               {shared::Tool::ConcurrentGroups, 6, 500, 500},
               {shared::Tool::PotentialIntervention, 6, 600, 400}};
  for (const Case& c : cases) {
    int shown = Cell(c.tool, c.page, 2, 1, 2);
    int hidden = Cell(c.tool, c.page, 2, 2, 2);
    EXPECT_EQ(ui::ui_gadget_x(shown), ScaleX(c.x));
    EXPECT_EQ(ui::ui_gadget_width(shown), ScaleX(c.width));
    // Style 1 goes with a display that starts with the weekday and month. The check below searches
    // backwards from position 0, so it can match only at the very start of the text, and a result
    // of 0 means "starts with".
    EXPECT_EQ(shared::GetGadgetProperty(shown, "datestyle"), 1);
    // The display names today's weekday and month.
    EXPECT_EQ(ui::ui_gadget_text(shown).rfind(shared::FormatWeekdayMonthPrefix(shown), 0), 0u)
        << ui::ui_gadget_text(shown);
    // The second column still records a picker, so its cell is not 0 here. It is hidden, disabled
    // and without width, so it can be neither seen nor used.
    EXPECT_EQ(Type(hidden), ui::kTypeDatePicker);
    EXPECT_TRUE(ui::ui_gadget_hidden(hidden));
    EXPECT_TRUE(ui::ui_gadget_disabled(hidden));
    EXPECT_EQ(ui::ui_gadget_width(hidden), 0);
  }
}

TEST_F(RowsTest, GroupSelectorRecordsItsFieldsAndCaptions) {
  const std::string labels[] = {"Occupational group number",
                                "Occupational group number:", "Occupational group number"};
  for (shared::Tool t : kAllTools) {
    // The subtraction turns the kinds 2, 3 and 4 into the places 0, 1 and 2 of the labels above,
    // so the labels must stay in the order of the kinds.
    Add(t, analysis::kRowGroupSelector, 7, 4, labels[shared::KindOf(t) - 2], shared::HeadingColour,
        0);
    int number = Cell(t, 7, 4, 1, 2);
    EXPECT_EQ(Type(number), ui::kTypeEditField);
    EXPECT_EQ(ui::ui_gadget_text(number), "1");
    // The field that holds the group number has no width; the number a person sees is the text
    // recorded in part 3.
    EXPECT_EQ(ui::ui_gadget_width(number), 0);
    EXPECT_EQ(ui::ui_gadget_text(Cell(t, 7, 4, 1, 3)), "1");
    // The second caption is made from the row's label. The label with a colon and the ones without
    // it all end in exactly one colon.
    EXPECT_EQ(ui::ui_gadget_text(Cell(t, 7, 4, 2, 1)), "Occupation of workers:");
    EXPECT_EQ(Type(Cell(t, 7, 4, 2, 2)), ui::kTypeEditField);
    EXPECT_EQ(ui::ui_gadget_color(Cell(t, 7, 4, 1, 0), ui::kColourText),
              shared::AccentOrangeColour);
    // The up-down control is not looked up in the table but found by its type among the row's
    // children.
    EXPECT_NE(ChildOfType(RowOf(number), ui::kTypeUpDown), 0);
    EXPECT_EQ(shared::LastRowHelpIcon != 0, true);
  }
  // A label without the words is used unchanged.
  Add(shared::Tool::BeforeAfter, analysis::kRowGroupSelector, 5, 4, "Group", shared::HeadingColour);
  EXPECT_EQ(ui::ui_gadget_text(Cell(shared::Tool::BeforeAfter, 5, 4, 2, 1)), "Group");
}

TEST_F(RowsTest, DescriptionAndCostRows) {
  for (shared::Tool t : kAllTools) {
    Add(t, analysis::kRowDescription, 8, 3, "Describe", ui::kDefaultColour, 0);
    int text = Cell(t, 8, 3, 1, 2);
    EXPECT_EQ(Type(text), ui::kTypeRichEdit);
    EXPECT_EQ(ui::ui_gadget_x(text), ScaleX(t == shared::Tool::ConcurrentGroups ? 430 : 400));
    EXPECT_EQ(ui::ui_gadget_hook(text), shared::EntryFieldProc);
  }
  // Both fields of this row are recorded in part 2: the free description in column 1 and the
  // amount in column 2.
  Add(shared::Tool::BeforeAfter, analysis::kRowInterventionCost, 5, 4, "Equipment",
      ui::kDefaultColour, -1, "$", "", -1);
  int description = Cell(shared::Tool::BeforeAfter, 5, 4, 1, 2);
  int amount = Cell(shared::Tool::BeforeAfter, 5, 4, 2, 2);
  EXPECT_EQ(Back(description).rgb, -1);  // free text, not a numeric field
  EXPECT_EQ(Back(amount), shared::NumericFieldColour);
  EXPECT_EQ(ui::ui_gadget_x(Cell(shared::Tool::BeforeAfter, 5, 4, 1, 0)), ScaleX(30));
  EXPECT_NE(ChildWithText(RowOf(amount), "$"), 0);
}

// ---- Step 3 rows -------------------------------------------------------------------------------

TEST_F(RowsTest, CriteriaListsStartWithTheAllItemAlone) {
  Add(shared::Tool::BeforeAfter, analysis::kRowIncidentTypeList, 6, 4, "Types", ui::kDefaultColour,
      0);
  for (int c : {1, 2}) {
    int list = Cell(shared::Tool::BeforeAfter, 6, 4, c, 2);
    ASSERT_EQ(Type(list), ui::kTypeListBox);
    // The count is asserted, not just expected, because the lines below read items up to index 5.
    ASSERT_EQ(ui::ui_item_count(list), 6);
    EXPECT_EQ(ui::ui_item_text(list, 0), "ALL TYPES");
    // The number carried by an item is not its position: the "all" item at index 0 carries 100 and
    // the last one, at index 5, carries 99.
    EXPECT_EQ(ui::ui_item_user_value(list, 0), 100);
    EXPECT_EQ(ui::ui_item_text(list, 4), "near miss");
    EXPECT_EQ(ui::ui_item_user_value(list, 5), 99);
    EXPECT_EQ(ui::ui_gadget_state(list), 0);
    EXPECT_EQ(ui::ui_gadget_hook(list), shared::ExclusiveAllListProc);
  }
  // The loop above would also pass if both columns had recorded one and the same list. This makes
  // sure there are two.
  EXPECT_EQ(
      Cell(shared::Tool::BeforeAfter, 6, 4, 2, 2) != Cell(shared::Tool::BeforeAfter, 6, 4, 1, 2),
      true);
  // One list in the other tools, with a blank hidden field in the second column.
  for (shared::Tool t : {shared::Tool::ConcurrentGroups, shared::Tool::PotentialIntervention}) {
    Add(t, analysis::kRowInjuryNatureList, 6, 5, "Natures", ui::kDefaultColour, 0);
    int list = Cell(t, 6, 5, 1, 2);
    EXPECT_EQ(ui::ui_item_text(list, 0), "ALL NATURES");
    EXPECT_EQ(ui::ui_item_count(list), 13);
    int blank = Cell(t, 6, 5, 2, 2);
    EXPECT_EQ(Type(blank), ui::kTypeEditField);
    EXPECT_TRUE(ui::ui_gadget_hidden(blank));
    EXPECT_TRUE(ui::ui_gadget_disabled(blank));
    int label = Cell(t, 6, 5, 1, 0);
    // Label and list heights are set separately. In the concurrent groups tool the label is the
    // taller of the two (220 to 203), in the potential intervention tool the list is (190 to 130).
    EXPECT_EQ(ui::ui_gadget_height(label), ScaleY(t == shared::Tool::ConcurrentGroups ? 220 : 130));
    EXPECT_EQ(ui::ui_gadget_height(list), ScaleY(t == shared::Tool::ConcurrentGroups ? 203 : 190));
  }
  Add(shared::Tool::ConcurrentGroups, analysis::kRowBodyPartList, 6, 9, "Parts");
  // Unlike the injury nature list, this row makes no blank field, so column 2 stays 0. Code that
  // walks the second column cannot expect a gadget for every list row.
  EXPECT_EQ(Cell(shared::Tool::ConcurrentGroups, 6, 9, 2, 2), 0);
  Add(shared::Tool::PotentialIntervention, analysis::kRowWorkerCategoryList, 6, 27, "Categories");
  EXPECT_EQ(ui::ui_item_text(Cell(shared::Tool::PotentialIntervention, 6, 27, 1, 2), 0),
            "ALL CATEGORIES");
}

TEST_F(RowsTest, DepartmentListsAreEmptyAndKeptAsTexts) {
  // Captions and list are both given table row 6. That works because the caption row records
  // nothing, so the cells of row 6 belong to the list alone.
  Add(shared::Tool::ConcurrentGroups, analysis::kRowDepartmentCaptions, 6, 6, "ignored",
      ui::kDefaultColour, 0);
  int captionsEnd = analysis::AnalysisPageStates[shared::RecordKindConcurrentGroups].rowCursor;
  Add(shared::Tool::ConcurrentGroups, analysis::kRowDepartmentList, 6, 6, "Departments");
  Add(shared::Tool::ConcurrentGroups, analysis::kRowGroupList, 6, 7, "Groups");
  // The label found in row 6 is the list's, and its row starts one pixel above the cursor the
  // captions left, as any two rows overlap.
  EXPECT_EQ(ui::ui_gadget_y(RowOf(Cell(shared::Tool::ConcurrentGroups, 6, 6, 1, 0))),
            captionsEnd - 1);
  for (int c : {1, 2}) {
    int list = Cell(shared::Tool::ConcurrentGroups, 6, 6, c, 2);
    EXPECT_EQ(Type(list), ui::kTypeListBox);
    // These lists start without items, not even an "all" item as the criteria lists have.
    EXPECT_EQ(ui::ui_item_count(list), 0);
    EXPECT_EQ(shared::GetGadgetProperty(list, "savetype"), 1);
  }
  EXPECT_EQ(ui::ui_gadget_x(Cell(shared::Tool::ConcurrentGroups, 6, 6, 2, 2)), ScaleX(767));
  EXPECT_EQ(Type(Cell(shared::Tool::ConcurrentGroups, 6, 7, 1, 2)), ui::kTypeListBox);
  EXPECT_EQ(Cell(shared::Tool::ConcurrentGroups, 6, 7, 2, 2), 0);
  Add(shared::Tool::PotentialIntervention, analysis::kRowDepartmentList, 6, 6, "Departments",
      ui::kDefaultColour, 0);
  EXPECT_TRUE(ui::ui_gadget_hidden(Cell(shared::Tool::PotentialIntervention, 6, 6, 2, 2)));
}

TEST_F(RowsTest, DepartmentCaptionRowShowsBothDepartmentsAndRecordsNothing) {
  Add(shared::Tool::ConcurrentGroups, analysis::kRowDepartmentCaptions, 6, 6, "ignored",
      ui::kDefaultColour, 0);
  // Looks through 11 pages, 11 parts and 3 columns of row 6, so a gadget recorded in an unexpected
  // cell is noticed too.
  for (int page = 0; page <= 10; ++page)
    for (int part = 0; part <= 10; ++part)
      for (int c = 0; c <= 2; ++c)
        EXPECT_EQ(Cell(shared::Tool::ConcurrentGroups, page, 6, c, part), 0);
  EXPECT_NE(shared::LastRowHelpIcon, 0);
  // With nothing recorded in the table, the help icon is the way to reach the row. The two
  // captions stand in a container inside it, so the search by text has to start from that
  // container.
  int band = ChildOfType(RowOf(shared::LastRowHelpIcon), ui::kTypeContainer);
  EXPECT_EQ(Back(band), shared::DarkBlueColour);
  EXPECT_NE(ChildWithText(band, "Non-intervention Department"), 0);
  EXPECT_NE(ChildWithText(band, "Intervention Department"), 0);
}

TEST_F(RowsTest, RetrieveRowAndIncidentTotals) {
  for (shared::Tool t : kAllTools) {
    Add(t, analysis::kRowRetrieve, 6, 8, "", ui::kDefaultColour, 0);
    int button = Cell(t, 6, 8, 1, 2);
    EXPECT_EQ(Type(button), ui::kTypeImageButton);
    EXPECT_EQ(ui::ui_gadget_x(button), ScaleX(t == shared::Tool::BeforeAfter ? 380 : 500));
    int status = Cell(t, 6, 8, 1, 1);
    EXPECT_EQ(ui::ui_gadget_text(status), t == shared::Tool::BeforeAfter
                                              ? "* Incidents successfully retrieved (see below) *"
                                              : "* Incidents successfully retrieved *");
    // The status text has the colour of its row. Each tool's first row in the default colour is A,
    // and this is the first row built for each tool here.
    EXPECT_EQ(Back(status), shared::RowColourA);
    EXPECT_EQ(Cell(t, 6, 8, 1, 0), 0);  // no row label
    Add(t, analysis::kRowIncidentTotal, 6, 12, "Total cost", ui::kDefaultColour, -1, "$");
    for (int c : {1, 2}) {
      int value = Cell(t, 6, 12, c, 2);
      EXPECT_EQ(Type(value), ui::kTypeLabel);
      EXPECT_EQ(ui::ui_gadget_text(value), "0");
    }
    // A single prefix argument is shown once per column, so two of them are counted.
    int dollars = 0;
    for (int n : Children(RowOf(Cell(t, 6, 12, 1, 2))))
      if (ui::ui_gadget_text(n) == "$") ++dollars;
    EXPECT_EQ(dollars, 2);
  }
  EXPECT_EQ(ui::ui_gadget_x(Cell(shared::Tool::PotentialIntervention, 6, 12, 2, 2)), ScaleX(495));
}

TEST_F(RowsTest, EstimateRowFillsTwoTableRowsAndRegistersItsHelp) {
  // The count may already include texts registered earlier, so the test checks only what this row
  // adds, at index helpBefore.
  int helpBefore = shared::HelpTextCount;
  const shared::Tool t = shared::Tool::PotentialIntervention;
  // One call with row number 17 fills the cells of rows 17 and 18, so row 18 must not be given to
  // another row of the same page. The label is passed in mixed case and shown in capitals.
  Add(t, analysis::kRowIncidentEstimate, 6, 17, "Near misses", shared::RowColourA, 0);
  EXPECT_EQ(ui::ui_gadget_text(Cell(t, 6, 17, 1, 0)), "NEAR MISSES");
  EXPECT_EQ(ui::ui_gadget_text(Cell(t, 6, 18, 1, 0)), "Average cost per incident");
  for (int r : {17, 18}) {
    EXPECT_EQ(Type(Cell(t, 6, r, 1, 2)), ui::kTypeLabel);
    EXPECT_EQ(ui::ui_gadget_text(Cell(t, 6, r, 1, 2)), "0");
    // Column 2 keeps two gadgets per line: a figure shown as text in part 1 and the field to type
    // into in part 2.
    EXPECT_EQ(Back(Cell(t, 6, r, 2, 1)), shared::NumericFieldColour);
    EXPECT_EQ(ui::ui_gadget_text(Cell(t, 6, r, 2, 1)), "0");
    EXPECT_EQ(Type(Cell(t, 6, r, 2, 2)), ui::kTypeEditField);
  }
  EXPECT_EQ(ui::ui_gadget_height(RowOf(Cell(t, 6, 17, 1, 2))), ScaleY(150));
  ASSERT_EQ(shared::HelpTextCount, helpBefore + 1);
  EXPECT_NE(shared::HelpTextTable[helpBefore].text.find("workers\u2019 compensation"),
            std::string::npos);
  // The row's own help icon stays hidden.
  EXPECT_TRUE(ui::ui_gadget_hidden(shared::LastRowHelpIcon));
}

// ---- Turnover and insurance rows ----------------------------------------------------------------

TEST_F(RowsTest, TurnoverQuestionsPerTool) {
  Add(shared::Tool::BeforeAfter, analysis::kRowTurnover, 3, 3, "Training", ui::kDefaultColour, 0,
      "$", "", 1);
  int row = RowOf(Cell(shared::Tool::BeforeAfter, 3, 3, 1, 2));
  EXPECT_EQ(ui::ui_gadget_height(row), ScaleY(55));
  EXPECT_EQ(ui::ui_gadget_width(Cell(shared::Tool::BeforeAfter, 3, 3, 2, 2)), ScaleX(100));
  // ChildWithText gives the first star made, so only one place is checked here.
  EXPECT_EQ(ui::ui_gadget_x(ChildWithText(row, "*")), ScaleX(745));
  Add(shared::Tool::ConcurrentGroups, analysis::kRowTurnoverTall, 3, 2, "Hiring",
      ui::kDefaultColour, 0, "", "/hire");
  int second = Cell(shared::Tool::ConcurrentGroups, 3, 2, 2, 2);
  EXPECT_EQ(ui::ui_gadget_width(second), ScaleX(145));
  std::vector<int> suffixes;
  for (int n : Children(RowOf(second)))
    if (ui::ui_gadget_text(n) == "/hire") suffixes.push_back(ui::ui_gadget_x(n));
  EXPECT_EQ(suffixes, (std::vector<int>{ScaleX(750), ScaleX(970)}));
  // One column; the justification field only when asked for.
  const shared::Tool pi = shared::Tool::PotentialIntervention;
  // In this row kind the last argument has another meaning than in the two-column rows: 1 adds the
  // justification field in column 2 and no star. With -1 that cell stays 0.
  Add(pi, analysis::kRowTurnoverSingle, 3, 2, "Hiring", ui::kDefaultColour, 0, "$", "", -1);
  EXPECT_EQ(ui::ui_gadget_x(Cell(pi, 3, 2, 1, 2)), ScaleX(470));
  EXPECT_EQ(Cell(pi, 3, 2, 2, 2), 0);
  Add(pi, analysis::kRowTurnoverSingle, 3, 3, "Training", ui::kDefaultColour, -1, "$", "", 1);
  EXPECT_EQ(Type(Cell(pi, 3, 3, 2, 2)), ui::kTypeEditField);
  EXPECT_EQ(ChildWithText(RowOf(Cell(pi, 3, 3, 1, 2)), "*"), 0);
}

TEST_F(RowsTest, ExperienceRatingComboOffersThreeProgrammes) {
  Add(shared::Tool::BeforeAfter, analysis::kRowExperienceRating, 2, 3, "Programme",
      ui::kDefaultColour, 0);
  int combo = Cell(shared::Tool::BeforeAfter, 2, 3, 1, 2);
  ASSERT_EQ(Type(combo), ui::kTypeComboBox);
  ASSERT_EQ(ui::ui_item_count(combo), 3);
  const char* texts[] = {"CER", "MRP", "None"};
  // The number carried by an item equals its index for the first two programmes but not for
  // "None", which is at index 2 and carries 99. Index and carried number must not be exchanged.
  const int data[] = {0, 1, 99};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ui::ui_item_text(combo, i), texts[i]);
    EXPECT_EQ(ui::ui_item_user_value(combo, i), data[i]);
  }
}

TEST_F(RowsTest, RateGroupAndClaimsTablesRecordTheirBoxes) {
  for (shared::Tool t : kAllTools) {
    Add(t, analysis::kRowRateGroupPeriods, 2, 6, "", shared::RowColourA, 0);
    Add(t, analysis::kRowRateGroupHeadings, 2, 7, "", shared::RowColourA);
    Add(t, analysis::kRowRateGroup, 2, 8, "", shared::RowColourA);
    Add(t, analysis::kRowClaimsValues, 2, 18, "", shared::RowColourA);
    int factor = Cell(t, 2, 8, 2, 2);
    EXPECT_EQ(Type(factor), ui::kTypeEditField);
    EXPECT_EQ(Back(factor), shared::NumericFieldColour);
    EXPECT_EQ(Back(Cell(t, 2, 8, 1, 1)), shared::CalculatedColour);
    EXPECT_EQ(Type(Cell(t, 2, 8, 1, 2)), ui::kTypeLabel);
    bool pi = t == shared::Tool::PotentialIntervention;
    // Compares "the cell is empty" with "this is the potential intervention tool", so the gadget
    // has to be missing there and present in the other two. The check on part 3 of the claims row
    // below is the other way round: present only there.
    EXPECT_EQ(Cell(t, 2, 8, 2, 1) == 0, pi);
    EXPECT_EQ(Cell(t, 2, 6, 1, 0) == 0, pi);  // the potential intervention's band is empty
    EXPECT_EQ(Cell(t, 2, 7, 2, 2) == 0, pi);
    // Claim counts are typed only for the potential scenario.
    EXPECT_EQ(Type(Cell(t, 2, 18, 2, 1)), pi ? ui::kTypeEditField : ui::kTypeLabel);
    EXPECT_EQ(Type(Cell(t, 2, 18, 1, 1)), ui::kTypeLabel);
    EXPECT_EQ(Cell(t, 2, 18, 2, 3) != 0, pi);
  }
  EXPECT_EQ(ui::ui_gadget_text(Cell(shared::Tool::BeforeAfter, 2, 7, 2, 2)), "WIB Rating factor");
  EXPECT_EQ(ui::ui_gadget_text(Cell(shared::Tool::ConcurrentGroups, 2, 6, 1, 0)),
            "Non-intervention Department");
}

TEST_F(RowsTest, RateGroupHeadingsShowThreeHelpPictures) {
  // These pictures are extra to the row's own help icon, and the row registers their texts itself.
  // They are found through the entries added after this count.
  int before = shared::HelpTextCount;
  Add(shared::Tool::PotentialIntervention, analysis::kRowRateGroupHeadings, 2, 7, "",
      shared::RowColourA, 0);
  ASSERT_EQ(shared::HelpTextCount, before + 3);
  std::vector<int> xs;
  for (int i = before; i < before + 3; ++i) {
    // The help table keeps the gadget id as text. Converting it would throw if an entry held
    // something other than a number.
    int picture = std::stoi(shared::HelpTextTable[i].icon);
    EXPECT_FALSE(ui::ui_gadget_hidden(picture));
    xs.push_back(ui::ui_gadget_x(picture));
  }
  EXPECT_EQ(xs, (std::vector<int>{ScaleX(170), shared::ScaleX(335), shared::ScaleX(540)}));
}

// The help texts are the program's own words, blanks included: each tool's three pictures, in
// the order they are made, and the estimate row's text.
TEST_F(RowsTest, HelpPicturesCarryTheirExactTexts) {
  const std::string a =
      "This is a sum of the cost of each claim entered for this period in Step 6 of the Incident "
      "Cost Calculator.";
  const std::string b =
      "These are rate group numbers entered in Step 6 of the Incident Cost Calculator for each "
      "claim in this period. Your organization may have only one rate group.";
  const std::string c =
      "Find this on your CER Firm Summary Statement under the Rating Factor (%) column. Your "
      "organization may have one or more rating factors.";
  // The three tools differ only in a blank at the end: after the third text for before/after,
  // after none for concurrent groups, and after the second for potential intervention. A shared,
  // trimmed text would fail here.
  const std::vector<std::string> expected[] = {{a, b, c + " "}, {a, b, c}, {a, b + " ", c}};
  for (shared::Tool t : kAllTools) {
    SCOPED_TRACE(shared::KindOf(t));
    int before = shared::HelpTextCount;
    Add(t, analysis::kRowRateGroupHeadings, 2, 7, "", shared::RowColourA, 0);
    std::vector<std::string> texts;
    // Runs to the current count rather than to before + 3, so a missing or an extra text makes the
    // lists differ in length.
    for (int i = before; i < shared::HelpTextCount; ++i)
      texts.push_back(shared::HelpTextTable[i].text);
    EXPECT_EQ(texts, expected[shared::KindOf(t) - shared::RecordKindBeforeAfter]);
  }
  int before = shared::HelpTextCount;
  Add(shared::Tool::PotentialIntervention, analysis::kRowIncidentEstimate, 6, 11, "Other",
      ui::kDefaultColour, 0);
  ASSERT_EQ(shared::HelpTextCount, before + 1);
  // The two blanks after "modified work." are part of the expected text.
  EXPECT_EQ(shared::HelpTextTable[before].text,
            "This is calculated by dividing the total incident costs in this category by the "
            "number of incidents in this category. The total incident cost includes the total "
            "indirect incident costs, any absence costs and any lost productivity costs during "
            "modified work.  It does not include workers\u2019 compensation claims costs, "
            "premiums or other insurance costs.");
}

TEST_F(RowsTest, PotentialInterventionInsuranceEstimates) {
  const shared::Tool t = shared::Tool::PotentialIntervention;
  // The first row sets the cursor to 0 and the following ones pass no y, so they stack below it in
  // the order of the calls.
  Add(t, analysis::kRowExistingInsurance, 2, 15, "Existing cost", shared::RowColourA, 0);
  Add(t, analysis::kRowInsuranceCaptions, 2, 16, "", shared::RowColourA);
  Add(t, analysis::kRowPercentageEstimate, 2, 17, "Change", shared::RowColourA);
  Add(t, analysis::kRowDisabilityInsurance, 2, 23, "Short-term", shared::RowColourA);
  EXPECT_EQ(ui::ui_gadget_text(Cell(t, 2, 15, 2, 2)), "0");
  EXPECT_EQ(ui::ui_gadget_text(Cell(t, 2, 16, 1, 0)), "");
  EXPECT_EQ(ui::ui_gadget_text(Cell(t, 2, 16, 1, 2)), "Potential Scenario");
  EXPECT_EQ(Type(Cell(t, 2, 17, 1, 2)), ui::kTypeEditField);
  EXPECT_EQ(Back(Cell(t, 2, 17, 1, 2)).rgb, -1);  // any text, emptied by a new record
  // Column 1 shows a figure that cannot be typed, while column 2 has two fields to type into, in
  // parts 1 and 2.
  EXPECT_EQ(Type(Cell(t, 2, 23, 1, 2)), ui::kTypeLabel);
  EXPECT_EQ(Type(Cell(t, 2, 23, 2, 1)), ui::kTypeEditField);
  EXPECT_EQ(Type(Cell(t, 2, 23, 2, 2)), ui::kTypeEditField);
}

// ---- Heading, total and result rows -----------------------------------------------------------

TEST_F(RowsTest, SpacersAndSeparatorsMoveTheCursorOnly) {
  const shared::Tool t = shared::Tool::BeforeAfter;
  Add(t, analysis::kRowNumericEntry, 7, 5, "a", ui::kDefaultColour, 0);
  int icon = shared::LastRowHelpIcon;
  int cursor = analysis::AnalysisPageStates[shared::RecordKindBeforeAfter].rowCursor;
  // For a spacer the last argument is its height: -1 stands for 54 and any other value, like the
  // 35 below, is used as given. The height is scaled and added to the cursor first, and only the
  // sum is rounded.
  int next = Add(t, analysis::kRowSpacer, 0, 0, "", ui::kDefaultColour, -1, "", "", -1);
  EXPECT_EQ(next, static_cast<int>(std::nearbyint(cursor + 54 * shared::LayoutScaleY)));
  next = Add(t, analysis::kRowSpacer, 0, 0, "", ui::kDefaultColour, 100, "", "", 35);
  EXPECT_EQ(next, static_cast<int>(std::nearbyint(100 + 35 * shared::LayoutScaleY)));
  // A spacer leaves the last row's icon alone, so a help text registered after it still belongs to
  // the row above.
  EXPECT_EQ(shared::LastRowHelpIcon, icon);
  int line = analysis::AddAnalysisRow(shared::Tool::BeforeAfter, analysis::kRowSeparator, 0, 0, "",
                                      ui::kDefaultColour, 200, 0, "", "", -1);
  // A separator moves the cursor by its full scaled 5, without the one pixel that ordinary rows
  // give back. The row after it still starts one pixel higher and so overlaps it.
  EXPECT_EQ(line, 200 + ScaleY(5));
  Add(t, analysis::kRowNumericEntry, 7, 6, "b");
  EXPECT_EQ(ui::ui_gadget_y(RowOf(Cell(t, 7, 6, 1, 2))), line - 1);
}

TEST_F(RowsTest, HeadingsAreDrawnInTheHeadingColourWhateverTheyArePassed) {
  // The default colour has to come last. It follows the calculated colour and so resolves to A,
  // which is the value checked after the loop; had the drawn heading colour been remembered, that
  // check would fail.
  for (ui::Colour colour : {shared::HeadingColour, shared::LightGreyColour,
                            shared::CalculatedColour, ui::kDefaultColour}) {
    Add(shared::Tool::ConcurrentGroups, analysis::kRowHeading, 8, 9, "Heading", colour, 0);
    int label = Cell(shared::Tool::ConcurrentGroups, 8, 9, 1, 0);
    EXPECT_EQ(Back(RowOf(label)), shared::HeadingColour);
    EXPECT_EQ(ui::ui_gadget_color(label, ui::kColourText), shared::AccentOrangeColour);
  }
  // The colour passed still takes part in the alternation.
  EXPECT_EQ(analysis::AnalysisPageStates[shared::RecordKindConcurrentGroups].lastRowColour,
            shared::RowColourA);
  Add(shared::Tool::BeforeAfter, analysis::kRowHeading, 8, 9, "Heading", ui::kDefaultColour, 0);
  // The before/after heading is wider than the 1000 of the screen, so its width is not taken from
  // the screen as that of other rows is.
  EXPECT_EQ(ui::ui_gadget_width(RowOf(Cell(shared::Tool::BeforeAfter, 8, 9, 1, 0))), 4000);
}

TEST_F(RowsTest, NumberRowHasTheLoadMarkerOnlyOnTheFirstRowOfStepOne) {
  for (shared::Tool t : kAllTools) {
    Add(t, analysis::kRowNumberAndName, 8, 1, "Analysis number", ui::kDefaultColour, 0);
    Add(t, analysis::kRowNumberAndName, 8, 2, "Intervention name");
    // Both rows are of the same kind; the row number 1 alone decides that the marker is made. It
    // starts hidden, and row 2 leaves the cell at 0.
    int marker = Cell(t, 8, 1, 2, 1);
    EXPECT_EQ(ui::ui_gadget_text(marker), "* Successfully loaded *");
    EXPECT_TRUE(ui::ui_gadget_hidden(marker));
    EXPECT_EQ(Cell(t, 8, 2, 2, 1), 0);
    EXPECT_EQ(Type(Cell(t, 8, 2, 1, 2)), ui::kTypeEditField);
  }
}

TEST_F(RowsTest, ChangeAndSummaryRowsWithTheirHiddenHolders) {
  for (shared::Tool t : kAllTools) {
    Add(t, analysis::kRowChange, 2, 21, "Short-term disability", shared::CalculatedColour, 0, "$",
        "", 1);
    int value = Cell(t, 2, 21, 2, 2);
    EXPECT_EQ(ui::ui_gadget_text(value), "0");
    EXPECT_EQ(ui::ui_gadget_x(value), ScaleX(820));
    // The holder is a label without width, so its text can be read and set by code but takes no
    // room in the row.
    int holder = Cell(t, 2, 21, 2, 1);
    EXPECT_EQ(Type(holder), ui::kTypeLabel);
    EXPECT_EQ(ui::ui_gadget_width(holder), 0);
    // The potential intervention tool has a figure only in column 2, so column 1 stays empty
    // there. In the summary result below, both the concurrent groups and potential intervention
    // tools leave column 1 empty.
    EXPECT_EQ(Cell(t, 2, 21, 1, 2) == 0, t == shared::Tool::PotentialIntervention);
    Add(t, analysis::kRowSummaryResult, 1, 10, "Net", shared::SummaryBlueColour);
    EXPECT_EQ(Cell(t, 1, 10, 1, 2) == 0, t != shared::Tool::BeforeAfter);
    EXPECT_EQ(ui::ui_gadget_text(Cell(t, 1, 10, 2, 2)), "0");
    Add(t, analysis::kRowSummary, 1, 4, "Injuries", shared::CalculatedColour2);
    EXPECT_EQ(ui::ui_gadget_width(Cell(t, 1, 4, 1, 0)),
              ScaleX(t == shared::Tool::BeforeAfter ? 560 : 550));
    EXPECT_EQ(Type(Cell(t, 1, 4, 1, 2)), ui::kTypeLabel);
  }
  Add(shared::Tool::ConcurrentGroups, analysis::kRowSummaryWrapped, 1, 8, "Long label",
      ui::kDefaultColour);
  EXPECT_EQ(ui::ui_gadget_y(Cell(shared::Tool::ConcurrentGroups, 1, 8, 1, 0)), ScaleY(8));
}

TEST_F(RowsTest, ResultValuesStandUnderTheirCaptions) {
  for (shared::Tool t : kAllTools) {
    Add(t, analysis::kRowResultCaptions, 1, 30, "ignored", shared::ResultColour, 0);
    // Has to be taken before the result row is added, because the last help icon then belongs to
    // that row.
    int captions = RowOf(shared::LastRowHelpIcon);
    Add(t, analysis::kRowResult, 1, 31, "Net return", shared::ResultColour, -1, "$", "months");
    // Column and part of the three values from left to right. This order must match the order in
    // which the captions are made, since the loop below pairs them by index.
    const int cells[3][2] = {{1, 2}, {2, 1}, {2, 2}};
    std::vector<int> captionXs;
    for (int n : Children(captions))
      if (Type(n) == ui::kTypeLabel) captionXs.push_back(ui::ui_gadget_x(n));
    // Stops the test if the captions are not exactly three, before the loop indexes them.
    ASSERT_EQ(captionXs.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      int value = Cell(t, 1, 31, cells[k][0], cells[k][1]);
      // The value is followed by a blank, so a comparison with a plain "0" would fail.
      EXPECT_EQ(ui::ui_gadget_text(value), "0 ");
      EXPECT_EQ(ui::ui_gadget_x(value), captionXs[k]);
    }
    int row = RowOf(Cell(t, 1, 31, 1, 2));
    // The row was given "$" and "months" but shows neither as a label of its own.
    EXPECT_EQ(ChildWithText(row, "$"), 0);
    EXPECT_EQ(ChildWithText(row, "months"), 0);
  }
  // After the loop the last icon is in the potential intervention's result row, the last one
  // added, so only that tool's label is checked here.
  EXPECT_NE(ChildWithText(RowOf(shared::LastRowHelpIcon), "Net return"), 0);
}

}  // namespace
