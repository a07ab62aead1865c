// Coded list items, the category code lists, gadget properties, date pickers, styling and the
// untitled message box.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "shared/gadget_routines.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace {

using shared::CodeList;

// Checks the shared gadget helpers by calling them and reading the result back through the ui
// layer or the shared lists. The fixture opens a window before each of its tests, and the gadgets
// a test creates are filled, selected, dated, styled or measured there. Tests on plain data and on
// the message box use no fixture, as they need no window. The category lists, the property list
// and the record of shown messages outlive a single test, so tests build or clear them first, or
// use gadget numbers of their own.
class GadgetTest : public testing::Test {
 protected:
  void SetUp() override { window_ = ui::ui_open_window(-1, 0, 0, 600, 400, "Gadgets", 0); }
  // googletest calls this even when a failed ASSERT leaves the test body early, so the window is
  // closed either way.
  void TearDown() override { ui::ui_close_window(window_); }

  // Reads the items in index order, so one comparison with a literal vector checks count, order
  // and text together. Index i here and in ItemValues is the same item.
  static std::vector<std::string> ItemTexts(int gadget) {
    std::vector<std::string> texts;
    for (int i = 0; i < ui::ui_item_count(gadget); ++i)
      texts.push_back(ui::ui_item_text(gadget, i));
    return texts;
  }
  static std::vector<int> ItemValues(int gadget) {
    std::vector<int> values;
    for (int i = 0; i < ui::ui_item_count(gadget); ++i) {
      values.push_back(ui::ui_item_user_value(gadget, i));
    }
    return values;
  }

  int window_ = 0;
};

// ---- Code lists -------------------------------------------------------------------------------

std::vector<int> ListCodes(const CodeList& list) {
  // Keeps list order, so position i here pairs with position i of ListTexts for the same list.
  std::vector<int> codes;
  for (const auto& entry : list) codes.push_back(entry.code);
  return codes;
}

std::vector<std::string> ListTexts(const CodeList& list) {
  std::vector<std::string> texts;
  for (const auto& entry : list) texts.push_back(entry.text);
  return texts;
}

TEST(CategoryCodeLists, HoldTheirEntriesInDisplayOrder) {
  // The lists are expected to hold each entry once after two builds. If the second build appended,
  // IncidentTypeCodes would show ten texts instead of five.
  shared::BuildCategoryCodeLists();
  shared::BuildCategoryCodeLists();  // building again starts each list anew
  EXPECT_EQ(
      ListTexts(shared::IncidentTypeCodes),
      (std::vector<std::string>{"work injury/illness (lost-time)",
                                "work injury/illness including first aid (no-lost-time)",
                                "general sickness absence (lost-time)", "near miss", "other"}));
  // A code is not a position: "other" is the fifth entry but carries 99.
  EXPECT_EQ(ListCodes(shared::IncidentTypeCodes), (std::vector<int>{0, 1, 2, 3, 99}));
  EXPECT_EQ(
      ListTexts(shared::InjuryNatureCodes),
      (std::vector<std::string>{
          "wounds (e.g. cuts, punctures, abrasions etc.)",
          "gradual onset of muscle/tissue injury (e.g. MSDs, strain)",
          "traumatic muscle/tissue injury (e.g. sprains, tears, bruises)",
          "traumatic bone/nerve/spine injury", "burns/scalds",
          "disorder/disease of body systems e.g. blood, skin, cardiovascular", "mental disorders",
          "environmental trauma  (e.g. reaction to allergens, sun, cold, insect bites etc.)",
          "other injury/illness", "multiple", "unknown", "not applicable"}));
  // Display order is independent of the codes. "wounds" comes first with code 4, while code 0
  // belongs to the fourth entry, the bone/nerve/spine injury.
  EXPECT_EQ(ListCodes(shared::InjuryNatureCodes),
            (std::vector<int>{4, 12, 1, 0, 6, 2, 3, 7, 99, 9, 10, 11}));
  EXPECT_EQ(ListTexts(shared::BodyPartCodes),
            (std::vector<std::string>{"head", "neck/throat", "face/nose/mouth", "eyes/ears", "back",
                                      "chest", "abdomen", "pelvis", "upper extremities",
                                      "lower extremities", "body systems", "multiple body parts",
                                      "other"}));
  // Code 2 is not used in this list: after 0 and 1 come 7 to 12, then 3 to 6, then 99.
  EXPECT_EQ(ListCodes(shared::BodyPartCodes),
            (std::vector<int>{0, 1, 7, 8, 9, 10, 11, 12, 3, 4, 5, 6, 99}));
  EXPECT_EQ(ListTexts(shared::IncidentCauseCodes),
            (std::vector<std::string>{
                "struck by or against object/equipment", "caught in equipment/objects",
                "slip, trip, fall", "overexertion", "exposure to harmful substances",
                "environmental exposure", "motor vehicle incident", "repetition", "assault",
                "fire/explosion", "other", "unknown", "not applicable"}));
  // Here 99 is not last; "unknown" (10) and "not applicable" (11) follow "other".
  EXPECT_EQ(ListCodes(shared::IncidentCauseCodes),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 99, 10, 11}));
  EXPECT_EQ(
      ListTexts(shared::WorkerCategoryCodes),
      (std::vector<std::string>{"full-time permanent", "part-time permanent", "full-time temporary",
                                "part-time temporary", "casual", "other/multiple"}));
  EXPECT_EQ(ListCodes(shared::WorkerCategoryCodes), (std::vector<int>{0, 1, 2, 3, 4, 99}));
}

TEST(CategoryCodeLists, AddCodeListEntryAppends) {
  CodeList list;
  // Text and code both run downwards, so sorting by either one would swap the two entries and fail
  // the test.
  shared::AddCodeListEntry(list, "b", 2);
  shared::AddCodeListEntry(list, "a", 1);
  EXPECT_EQ(ListTexts(list), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(ListCodes(list), (std::vector<int>{2, 1}));
}

// ---- Items with data --------------------------------------------------------------------------

TEST_F(GadgetTest, AddListItemWithDataAtTheEndAndAtTheFront) {
  int combo = ui::ui_create_combo_box(-1, 10, 10, 200, 24, 0);
  // Position -1 appends. The three items share the value 7, so item data need not be unique.
  for (const char* text : {"one", "two", "three"}) shared::AddListItemWithData(combo, -1, text, 7);
  shared::AddListItemWithData(combo, -1, "four", 40);
  // Position 0 inserts in front and moves the rest down by one; "four" goes from index 3 to 4 and
  // must take its 40 along.
  shared::AddListItemWithData(combo, 0, "zero", 50);
  EXPECT_EQ(ItemTexts(combo), (std::vector<std::string>{"zero", "one", "two", "three", "four"}));
  EXPECT_EQ(ItemValues(combo), (std::vector<int>{50, 7, 7, 7, 40}));
}

TEST_F(GadgetTest, FillGadgetFromCodeListKeepsExistingItemsInFront) {
  // The list is global and empty until built, so the test builds it itself and does not rely on
  // another test having run.
  shared::BuildCategoryCodeLists();
  int list = ui::ui_create_list_box(-1, 10, 10, 300, 200, ui::kListMultiSelect);
  shared::AddListItemWithData(list, -1, "ALL NATURES", -2);
  // The result is 0 although twelve items are added, so it is not a count of them.
  EXPECT_EQ(shared::FillGadgetFromCodeList(list, shared::InjuryNatureCodes), 0);
  // One item from before plus twelve entries. The fixed indexes below rely on this count, hence
  // ASSERT.
  ASSERT_EQ(ui::ui_item_count(list), 13);
  EXPECT_EQ(ui::ui_item_text(list, 0), "ALL NATURES");
  std::vector<std::string> texts = ItemTexts(list);
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()),
            ListTexts(shared::InjuryNatureCodes));
  EXPECT_EQ(ui::ui_item_user_value(list, 4), 0);   // the fourth entry
  EXPECT_EQ(ui::ui_item_user_value(list, 9), 99);  // the ninth entry
  EXPECT_EQ(ui::ui_item_user_value(list, 0), -2);
}

TEST_F(GadgetTest, SelectComboItemByDataTakesTheFirstMatch) {
  int combo = ui::ui_create_combo_box(-1, 10, 10, 200, 24, 0);
  // The 9 stands at indexes 2 and 5, which tells a first match from a last one. No value equals
  // its own index, so selecting by position would show up too.
  const int data[] = {5, 7, 9, 8, 3, 9};
  for (int value : data) shared::AddListItemWithData(combo, -1, std::to_string(value), value);
  ui::ui_set_gadget_state(combo, 0);
  shared::SelectComboItemByData(combo, 9);
  EXPECT_EQ(ui::ui_gadget_state(combo), 2);
  shared::SelectComboItemByData(combo, 42);  // no item carries it
  // A value that no item carries leaves the selection at 2; it is neither cleared nor reset to the
  // first item.
  EXPECT_EQ(ui::ui_gadget_state(combo), 2);
  shared::SelectComboItemByData(combo, 3);
  EXPECT_EQ(ui::ui_gadget_state(combo), 4);
}

// ---- Properties -------------------------------------------------------------------------------

int EntriesFor(int gadget) {
  int count = 0;
  // The comparison adds 1 for a match and 0 otherwise, so entries are counted across all keys of
  // the gadget.
  for (const auto& property : shared::GadgetPropertyList) count += property.gadget == gadget;
  return count;
}

TEST(GadgetProperties, OneEntryPerGadgetAndKey) {
  // No gadget is created for these numbers. They must be unused elsewhere, because the property
  // list is shared and the next check expects nothing stored.
  const int first = 910001, second = 910002;
  // A property never set reads as 0, so a caller cannot tell it from a stored 0.
  EXPECT_EQ(shared::GetGadgetProperty(first, "savetype"), 0);
  shared::SetGadgetProperty(first, "savetype", 1);
  shared::SetGadgetProperty(first, "savetype", 5);
  EXPECT_EQ(EntriesFor(first), 1);
  EXPECT_EQ(shared::GetGadgetProperty(first, "savetype"), 5);
  shared::SetGadgetProperty(second, "savetype", 1);
  EXPECT_EQ(EntriesFor(second), 1);
  EXPECT_EQ(shared::GetGadgetProperty(first, "savetype"), 5);
  EXPECT_EQ(shared::GetGadgetProperty(second, "savetype"), 1);
  EXPECT_EQ(shared::GetGadgetProperty(first, "SaveType"), 0);  // keys keep their case
  shared::SetGadgetProperty(first, "datestyle", 1);
  // One entry for each key: "savetype" and "datestyle". Reading "SaveType" above added none.
  EXPECT_EQ(EntriesFor(first), 2);
  EXPECT_EQ(shared::GetGadgetProperty(first, "datestyle"), 1);
}

// ---- Date pickers -----------------------------------------------------------------------------

TEST_F(GadgetTest, SetDatePickerValueTurnsImpossibleDatesInto1601) {
  int picker = ui::ui_create_date_picker(-1, 10, 10, 250, 24, "%dd/%mm/%yyyy", 0, 0);
  // Each row gives the input, then the date the picker must show. The time is never read back; it
  // only decides whether the whole value is valid, so 24:00:00 turns a good date into 1601-01-01.
  // The year 2000 is a leap year because 400 divides it, and 2100 is not.
  const struct {
    int year, month, day, hour, minute, second;
    int shownYear, shownMonth, shownDay;
  } cases[] = {
      {2011, 2, 29, 0, 0, 0, 1601, 1, 1},  // not a leap year
      {2012, 2, 29, 0, 0, 0, 2012, 2, 29},
      {2000, 2, 29, 0, 0, 0, 2000, 2, 29},
      {2100, 2, 29, 0, 0, 0, 1601, 1, 1},
      {2009, 13, 1, 0, 0, 0, 1601, 1, 1},
      {2009, 0, 1, 0, 0, 0, 1601, 1, 1},
      {2009, 4, 31, 0, 0, 0, 1601, 1, 1},
      {2009, 4, 0, 0, 0, 0, 1601, 1, 1},
      {1600, 12, 31, 0, 0, 0, 1601, 1, 1},  // before the first file time
      {2009, 6, 15, 24, 0, 0, 1601, 1, 1},
      {2009, 6, 15, 0, 60, 0, 1601, 1, 1},
      {2009, 6, 15, 23, 59, 59, 2009, 6, 15},
      {1601, 1, 1, 0, 0, 0, 1601, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour
                                    << ":" << c.minute << ":" << c.second);
    // Starts each row from a date that no row expects. Otherwise a call that did nothing could
    // pass on the 1601-01-01 left by the row before.
    ui::ui_set_date_picker_date(picker, 2020, 7, 7);
    shared::SetDatePickerValue(picker, c.year, c.month, c.day, c.hour, c.minute, c.second);
    int year = 0, month = 0, day = 0;
    ui::ui_date_picker_date(picker, &year, &month, &day);
    EXPECT_EQ(year, c.shownYear);
    EXPECT_EQ(month, c.shownMonth);
    EXPECT_EQ(day, c.shownDay);
  }
}

// ---- Styling, stacking, messages --------------------------------------------------------------

TEST_F(GadgetTest, StyleGadgetWithoutFontChangesOnlyTheColours) {
  int label = ui::ui_create_label(-1, 10, 10, 200, 24, "Styled", 0);
  // static_cast makes no check at run time, so the handle must really point to a QWidget; the next
  // line catches only null.
  auto* widget = static_cast<QWidget*>(ui::ui_gadget_handle(label));
  ASSERT_NE(widget, nullptr);
  QFont before = widget->font();
  shared::StyleGadget(label, ui::BackColour{ui::Colour{0x00FFEEDD}},
                      ui::TextColour{ui::Colour{0x00112233}}, ui::kNoFont);
  // The three colour bytes differ from one another, so a swapped byte order would be noticed.
  EXPECT_EQ(ui::ui_gadget_color(label, ui::kColourBack).rgb, 0x00FFEEDD);
  EXPECT_EQ(ui::ui_gadget_color(label, ui::kColourText).rgb, 0x00112233);
  EXPECT_EQ(widget->font(), before);

  ui::Font font = ui::font_create(ui::kNoFont, "Verdana", 20, 0);
  ASSERT_NE(font.number, 0);
  // The default colour takes the earlier colours away again: both read back as -1 below, not as
  // the values set before.
  shared::StyleGadget(label, ui::BackColour{ui::kDefaultColour}, ui::TextColour{ui::kDefaultColour},
                      font);
  EXPECT_NE(widget->font(), before);
  EXPECT_EQ(ui::ui_gadget_color(label, ui::kColourBack).rgb, -1);
  EXPECT_EQ(ui::ui_gadget_color(label, ui::kColourText).rgb, -1);
}

TEST_F(GadgetTest, GetGadgetBottomEdgeIsInTheParentsCoordinates) {
  // The container becomes the parent of what is created next, until ui_pop_parent, so the label's
  // 10, 20 count from the container's corner.
  ui::ui_create_container(-1, 50, 60, 300, 300, 0);
  int label = ui::ui_create_label(-1, 10, 20, 100, 30, "inner", 0);
  ui::ui_pop_parent();
  // Top 20 plus height 30. Measured from the window it would be 110, with the container's 60
  // added.
  EXPECT_EQ(shared::GetGadgetBottomEdge(label), 50);
  // Only top and height change, giving 35 + 12 = 47, so the edge must follow the current bounds
  // and not those at creation.
  ui::ui_set_gadget_bounds(label, ui::kKeep, 35, ui::kKeep, 12);
  EXPECT_EQ(shared::GetGadgetBottomEdge(label), 47);
}

TEST(ShowUntitledMessage, ShowsTheTextWithAnEmptyTitleAndOk) {
  ui::ui_clear_shown_messages();
  // The answer has to be scripted before the message is shown, since the call below asks for it.
  ui::ui_script_message_answers({ui::kAnswerOk});
  shared::ShowUntitledMessage("Example incident cannot be deleted.");
  std::vector<ui::ShownMessage> shown = ui::ui_shown_messages();
  // ASSERT stops the test here if nothing was recorded, as shown[0] would then read past the end
  // of an empty vector.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "");
  EXPECT_EQ(shown[0].text, "Example incident cannot be deleted.");
  EXPECT_EQ(shown[0].flags, ui::kMsgOk);
}

}  // namespace
