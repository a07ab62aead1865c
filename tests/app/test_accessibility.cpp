// What a screen reader finds on every page: Qt's accessibility tree walked in process, page by
// page, after reaching each page through the program's own tabs and tiles.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/hover_registry.h"
#include "shared/page_ids.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

using driver::Click;

QAccessibleInterface* InterfaceOf(int gadget) {
  return QAccessible::queryAccessibleInterface(static_cast<QWidget*>(ui::ui_gadget_handle(gadget)));
}

std::string NameOf(QAccessibleInterface* iface) {
  return iface ? iface->text(QAccessible::Name).toStdString() : std::string();
}

// The gadget a widget of the tree belongs to, -1 when none.
int GadgetOf(QObject* object) {
  while (object && !object->isWidgetType()) object = object->parent();
  return object ? ui::ui_gadget_of_handle(object) : -1;
}

// A caption as a screen reader should say it: one line, "&&" as "&".
std::string Spoken(std::string text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '&' && i + 1 < text.size() && text[i + 1] == '&') ++i;
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Every control on screen that the keyboard can reach, as the accessibility tree shows it, and
// every other widget the tree shows.
void CollectFocusable(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& out,
                      std::vector<QAccessibleInterface*>* shown = nullptr, int depth = 0) {
  if (!iface || depth > 60) return;
  QAccessible::State state = iface->state();
  if (state.invisible) return;
  bool widget = iface->object() && iface->object()->isWidgetType();
  if (state.focusable && !state.disabled && widget) out.push_back(iface);
  if (shown && widget) shown->push_back(iface);
  for (int i = 0; i < iface->childCount(); ++i)
    CollectFocusable(iface->child(i), out, shown, depth + 1);
}

// Whether the widget shows in its window as far as its parents let anything show: its whole
// height, or the part of the window's height they leave to it (a few pixels of an edge may be
// tucked under its container by design, as the tabs' lower edge is), and some of its width (a
// row on a narrow screen may clip the end of a wide field; no scrolling would show that).
bool InView(QWidget* w) {
  QWidget* window = w->window();
  QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
  QRect clip = window->rect();
  for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    clip &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
  QRect shown = r & clip;
  constexpr int kTucked = 4;
  return !r.isEmpty() && !shown.isEmpty() &&
         shown.height() >= std::min(r.height(), clip.height()) - kTucked;
}

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  driver::Pump();
}

class AccessibilityTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override { ASSERT_TRUE(session.started); }

  std::vector<std::string> problems;

  // Every focusable control of the page on screen must carry a name, a drop-down list its
  // choice too, and the focus must rest on something shown, whichever way it got there.
  void CheckPage(const std::string& page) {
    QWidget* window = static_cast<QWidget*>(ui::ui_window_handle(shared::MainWindow));
    std::vector<QAccessibleInterface*> controls, shown;
    CollectFocusable(QAccessible::queryAccessibleInterface(window), controls, &shown);
    EXPECT_FALSE(controls.empty()) << page;
    for (QAccessibleInterface* iface : controls) {
      int gadget = GadgetOf(iface->object());
      if (NameOf(iface).empty()) {
        std::ostringstream line;
        line << page << ": gadget " << gadget << " (" << iface->object()->metaObject()->className()
             << ", role " << iface->role() << ") has no name";
        problems.push_back(line.str());
      }
      auto* combo = qobject_cast<QComboBox*>(iface->object());
      if (combo && !combo->isEditable() && !combo->currentText().isEmpty() &&
          !NameOf(iface).ends_with(combo->currentText().toStdString()))
        problems.push_back(page + ": list " + std::to_string(gadget) + " \"" + NameOf(iface) +
                           "\" is not heard with its choice \"" +
                           combo->currentText().toStdString() + "\"");
    }
    CheckShown(page, shown);
    CheckNamesApart(page, shown);
    CheckHelpIcons(page);
    CheckFocus(page + " on arrival");
    WalkTabs(page, false);
    WalkTabs(page, true);
  }

  // Nothing laid out to nothing is heard, and no text gives away the hidden topic markers.
  void CheckShown(const std::string& page, const std::vector<QAccessibleInterface*>& shown) {
    static const QRegularExpression marker("topic[0-9]");
    for (QAccessibleInterface* iface : shown) {
      auto* widget = static_cast<QWidget*>(iface->object());
      int gadget = GadgetOf(widget);
      bool statics =
          iface->role() == QAccessible::StaticText || iface->role() == QAccessible::Graphic;
      if (statics && (widget->width() == 0 || widget->height() == 0))
        problems.push_back(page + ": zero-size gadget " + std::to_string(gadget) + " \"" +
                           NameOf(iface) + "\" is heard");
      QAccessibleTextInterface* text = iface->textInterface();
      if (text && text->text(0, text->characterCount()).contains(marker))
        problems.push_back(page + ": gadget " + std::to_string(gadget) + " reads a hidden marker");
    }
  }

  // No two fields of one page are heard alike, so that a listener can tell which one the focus or
  // the reading is on: neither two fields the keyboard reaches nor two values shown have one name
  // in one role (two cells of one question say which column or part of the page each is).
  // Buttons, tabs and links are heard by the words they show.
  void CheckNamesApart(const std::string& page, const std::vector<QAccessibleInterface*>& shown) {
    std::map<std::pair<std::string, int>, int> named;
    for (QAccessibleInterface* iface : shown) {
      QAccessible::State state = iface->state();
      QAccessible::Role role = iface->role();
      // A value is heard after its name; two cells are told apart by their names alone.
      std::string name = NameOf(iface), value = iface->text(QAccessible::Value).toStdString();
      bool captioned =
          role == QAccessible::Button || role == QAccessible::PageTab || role == QAccessible::Link;
      bool field = !captioned && ((state.focusable && !state.disabled) || !value.empty());
      if (!value.empty() && name.ends_with(": " + value))
        name.resize(name.size() - value.size() - 2);
      if (!field || name.empty()) continue;
      int gadget = GadgetOf(iface->object());
      auto [same, unique] = named.emplace(std::pair(name, int(role)), gadget);
      if (!unique && same->second != gadget)
        problems.push_back(page + ": fields " + std::to_string(same->second) + " and " +
                           std::to_string(gadget) + " are both heard as \"" + name + "\"");
    }
  }

  // Every help icon shown takes the focus and is heard by its text, not by its markup, and by a
  // name that no other icon of the page has, so that a listener can tell which help it opens.
  void CheckHelpIcons(const std::string& page) {
    std::map<std::string, int> named;
    for (int i = 0; i < shared::HelpTextCount; ++i) {
      int icon = std::stoi(shared::HelpTextTable[i].icon);
      if (!ui::ui_gadget_visible(icon)) continue;
      QAccessibleInterface* iface = InterfaceOf(icon);
      auto [same, unique] = named.emplace(NameOf(iface), icon);
      if (!unique && same->second != icon)
        problems.push_back(page + ": help icons " + std::to_string(same->second) + " and " +
                           std::to_string(icon) + " are both named \"" + same->first + "\"");
      std::string description =
          iface ? iface->text(QAccessible::Description).toStdString() : std::string();
      if (!iface || !iface->state().focusable || iface->role() != QAccessible::Button)
        problems.push_back(page + ": help icon " + std::to_string(icon) + " takes no focus");
      if (description.empty() || description.find("\\rtf") != std::string::npos)
        problems.push_back(page + ": help icon " + std::to_string(icon) + " reads \"" +
                           description.substr(0, 40) + "\"");
    }
  }

  void CheckFocus(const std::string& where) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || ui::ui_focused_gadget() <= 0)
      problems.push_back(where + ": the focus rests on nothing");
    else if (!InView(focused) || !focused->isVisible()) {
      problems.push_back(where + ": gadget " + std::to_string(ui::ui_focused_gadget()) + " (" +
                         focused->metaObject()->className() + " in " +
                         std::to_string(GadgetOf(focused->parentWidget())) +
                         ") has the focus out of view");
    }
  }

  // Tab (or Shift+Tab) round the page until the focus comes back where it was.
  void WalkTabs(const std::string& page, bool backwards) {
    std::set<int> seen;
    for (int presses = 0; presses < 400; ++presses) {
      Key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
      int focused = ui::ui_focused_gadget();
      if (!seen.insert(focused).second) return;
      CheckFocus(page + (backwards ? " Shift+Tab" : " Tab"));
    }
  }

  // A field's name holds the caption of the question row it answers.
  void CheckField(const std::string& where, int label, int field) {
    if (field == 0 || label == 0 || ui::ui_gadget_hidden(field)) return;
    switch (ui::ui_gadget_type_code(field)) {
      case ui::kTypeEditField:
      case ui::kTypeComboBox:
      case ui::kTypeDatePicker:
      case ui::kTypeRichEdit:
      case ui::kTypeListBox:
        break;
      default:
        return;
    }
    std::string caption = Spoken(ui::ui_gadget_text(label));
    if (caption.empty()) return;
    std::string name = NameOf(InterfaceOf(field));
    if (name.find(caption) == std::string::npos)
      problems.push_back(where + ": field " + std::to_string(field) + " named \"" + name +
                         "\" lacks its row label \"" + caption + "\"");
  }

  // A tile or tab is reached by the keyboard and heard in its role, a tab with its selection.
  void CheckControl(const std::string& where, int gadget, QAccessible::Role role, bool selected) {
    QAccessibleInterface* iface = InterfaceOf(gadget);
    bool ok = iface && iface->role() == role && iface->state().focusable &&
              !NameOf(iface).empty() && iface->state().selected == selected;
    if (!ok) problems.push_back(where + ": gadget " + std::to_string(gadget) + " not a control");
  }
  void CheckTabs(const std::string& page) {
    for (const shared::TabRow* row : {&shared::MainTabs, &shared::MiddleTabs, &shared::StepTabs}) {
      int current = row == &shared::MainTabs     ? shared::CurrentSection
                    : row == &shared::MiddleTabs ? shared::CurrentSubPage
                                                 : shared::CurrentStepRowTab;
      for (int i = 1; i <= 9; ++i)
        if (row->gadgets[i] && ui::ui_gadget_visible(row->gadgets[i]))
          CheckControl(page + " tab " + row->captions[i], row->gadgets[i], QAccessible::PageTab,
                       i == current);
    }
  }

  void Report() {
    std::string all;
    for (size_t i = 0; i < problems.size(); ++i) all += problems[i] + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
  }

  // A tool's start page and steps, reached through the analyses' options page.
  void CheckAnalysisTool(int tool) {
    Click(shared::HomeSectionTiles[3]);
    ASSERT_EQ(shared::PageCode, shared::PageId::OwnAnalysisOptions().Code());
    CheckPage(shared::PageId::OwnAnalysisOptions().Code());
    Click(shared::MiddleTabs.gadgets[tool]);
    for (int step = 9; step >= 1; --step) {
      Click(shared::StepTabs.gadgets[step]);
      ASSERT_EQ(shared::PageCode, (shared::PageId{shared::SectionOwnAnalysis, tool, step}.Code()));
      CheckPage(shared::PageCode);
      CheckTabs(shared::PageCode);
    }
    int kind = 5 - tool;  // before and after is tool 3, kind 2
    shared::AnalysisGadgetTable& table = shared::AnalysisGadgetsOf(kind);
    for (int page = 0; page <= 10; ++page)
      for (int row = 0; row <= 40; ++row)
        for (int column = 1; column <= 2; ++column) {
          // A column with a caption of its own in the row is named by that caption.
          int caption = table[page][row][column][1];
          bool own = ui::ui_gadget_type_code(caption) == ui::kTypeLabel &&
                     !Spoken(ui::ui_gadget_text(caption)).empty();
          CheckField("analysis " + std::to_string(kind) + " " + std::to_string(page) + "." +
                         std::to_string(row) + "." + std::to_string(column),
                     own ? caption : table[page][row][1][0], table[page][row][column][2]);
        }
    Report();
  }
};

// Every page is walked as a screen reader and a keyboard user find it: every control named, every
// field by its question, every choice with its value, every help icon a control, and the focus in
// view on arrival and after each Tab and Shift+Tab round the page.
TEST_F(AccessibilityTest, TheHomePagesIncidentToolAndGuidePagesAreHeardAndKeptInView) {
  CheckPage("home");
  for (int tile = 1; tile <= 3; ++tile)
    CheckControl("home tile", shared::HomeSectionTiles[tile], QAccessible::Button, false);
  for (int tile : {3, 2, 1}) {
    Click(shared::MainTabs.gadgets[4]);
    Click(shared::HomeSectionTiles[tile]);
    CheckPage("home tile " + std::to_string(tile));
  }
  // The incident calculator's start page and steps.
  Click(shared::MainTabs.gadgets[2]);
  for (int sub = 9; sub >= 1; --sub) {
    Click(shared::MiddleTabs.gadgets[sub]);
    CheckPage(shared::PageCode);
  }
  // The about section's menu and guide pages.
  Click(shared::MainTabs.gadgets[3]);
  for (int sub = 4; sub >= 1; --sub) {
    Click(shared::MiddleTabs.gadgets[sub]);
    CheckPage(shared::PageCode);
  }
  for (int page = 0; page <= 10; ++page)
    for (int row = 0; row <= 30; ++row)
      for (int part = 2; part <= 4; ++part)
        CheckField("incident " + std::to_string(page) + "." + std::to_string(row),
                   shared::IncidentGadgets[page][row][1], shared::IncidentGadgets[page][row][part]);
  Report();
}

TEST_F(AccessibilityTest, TheBeforeAndAfterAnalysisIsHeardAndKeptInView) {
  CheckAnalysisTool(3);
}
TEST_F(AccessibilityTest, TheConcurrentGroupsAnalysisIsHeardAndKeptInView) {
  CheckAnalysisTool(2);
}
TEST_F(AccessibilityTest, ThePotentialInterventionAnalysisIsHeardAndKeptInView) {
  CheckAnalysisTool(1);
}

// A list is heard by its name, and each row by the text it shows, the chosen row as selected.
TEST_F(AccessibilityTest, AListReadsItsRowsAsTheyShow) {
  Click(shared::HomeSectionTiles[1]);
  Click(shared::AboutMenuTiles[2]);
  driver::ClickListRow(shared::ExamplesNavList, 3);
  QAccessibleInterface* list = InterfaceOf(shared::ExamplesNavList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(NameOf(list), "Examples of economic evaluations");
  std::vector<std::string> rows;
  int selected = -1;
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* cell = list->child(i);
    if (!cell || cell->role() != QAccessible::TreeItem) continue;
    if (cell->state().selected) selected = static_cast<int>(rows.size());
    rows.push_back(NameOf(cell));
  }
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], "MANUFACTURING SECTOR");
  EXPECT_EQ(rows[3], "Potential Intervention Analysis");
  EXPECT_EQ(rows[4], "SERVICE SECTOR");
  EXPECT_EQ(selected, 3);
}

// A cell of a record list is heard with the text it shows and told by its own row and column,
// whether a screen reader walks the list cell by cell (row by row, as the rows show) or asks for
// the cell at a place.
void ExpectEachCellTellsItsPlace(int gadget, int columns) {
  QAccessibleInterface* list = InterfaceOf(gadget);
  ASSERT_NE(list, nullptr);
  QAccessibleTableInterface* table = list->tableInterface();
  ASSERT_NE(table, nullptr);
  const int rows = ui::ui_item_count(gadget);
  ASSERT_GT(rows, 1);
  ASSERT_EQ(table->rowCount(), rows);
  ASSERT_EQ(table->columnCount(), columns);
  struct Heard {
    int row, column;
    std::string text;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> shown, walked, asked;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      shown.push_back({row, column, ui::ui_item_text(gadget, row, column)});
  auto heard = [](QAccessibleInterface* cell) {
    QAccessibleTableCellInterface* place = cell ? cell->tableCellInterface() : nullptr;
    return place ? Heard{place->rowIndex(), place->columnIndex(), NameOf(cell)} : Heard{-1, -1, ""};
  };
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* cell = list->child(i);
    walked.push_back(heard(cell));
    EXPECT_EQ(list->indexOfChild(cell), i);
  }
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      asked.push_back(heard(table->cellAt(row, column)));
  auto spoken = [](const std::vector<Heard>& cells) {
    std::string all;
    for (const Heard& cell : cells)
      all += std::to_string(cell.row) + "," + std::to_string(cell.column) + " " + cell.text + "\n";
    return all;
  };
  EXPECT_EQ(spoken(walked), spoken(shown));
  EXPECT_EQ(spoken(asked), spoken(shown));
}

TEST_F(AccessibilityTest, EachCellOfTheRecordListsTellsItsOwnRowAndColumn) {
  ui::ui_script_message_answers(std::vector<int>(10, ui::kAnswerOk));
  struct Tool {
    int kind, columns;
    int (*field)();       // the field on Step 1 that tells the records apart
    bool examplesListed;  // the example list holds more than one example
  };
  const Tool tools[] = {
      {shared::RecordKindIncident, 4,
       [] { return incident::Gadget(incident::kAlternateReference); }, true},
      {shared::RecordKindBeforeAfter, 3,
       [] {
         return analysis::GadgetOf(shared::RecordKindBeforeAfter,
                                   analysis::cells::kInterventionName);
       },
       false},
  };
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.kind);
    driver::OpenNewRecord(tool.kind);
    const shared::ToolState& state = shared::ToolStates[tool.kind];
    driver::Type(tool.field(), "Guard rails");
    Click(state.stepBarButtons[shared::StepButtonSaveCurrent]);
    driver::Type(tool.field(), "Lift tables");
    Click(state.stepBarButtons[shared::StepButtonSaveAsNew]);
    Click(shared::StepTabGadget(shared::ToolOfKind(tool.kind), shared::StartPageStep));
    Click(state.homeTiles[shared::TilePast]);
    ExpectEachCellTellsItsPlace(state.savedRecordList, tool.columns);
    if (!tool.examplesListed) continue;
    Click(state.recordPopups[shared::PopupPastClose]);
    Click(state.homeTiles[shared::TileExample]);
    ExpectEachCellTellsItsPlace(state.exampleList, 1);
  }
}

}  // namespace
