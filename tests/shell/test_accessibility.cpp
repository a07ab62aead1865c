// What a screen reader finds on every page: Qt's accessibility tree walked in process, page by
// page, after reaching each page through the program's own tabs and tiles.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <sstream>
#include <string>
#include <vector>

#include "shell/globals.h"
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
  for (QObject* o = object; o; o = o->parent()) {
    QVariant v = o->property("uiGadget");
    if (v.isValid()) return v.toInt();
  }
  return -1;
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

// Every control on screen that the keyboard can reach, as the accessibility tree shows it.
void CollectFocusable(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& out,
                      int depth = 0) {
  if (!iface || depth > 60) return;
  QAccessible::State state = iface->state();
  if (state.invisible) return;
  if (state.focusable && !state.disabled && iface->object() && iface->object()->isWidgetType())
    out.push_back(iface);
  for (int i = 0; i < iface->childCount(); ++i) CollectFocusable(iface->child(i), out, depth + 1);
}

class AccessibilityTest : public testing::Test {
 protected:
  driver::ProgramSession session;
  void SetUp() override { ASSERT_TRUE(session.started); }

  std::vector<std::string> problems;

  // Every focusable control of the page on screen must carry a name.
  void CheckPage(const std::string& page) {
    QWidget* window = static_cast<QWidget*>(ui::ui_window_handle(shell::MainWindow));
    std::vector<QAccessibleInterface*> controls;
    CollectFocusable(QAccessible::queryAccessibleInterface(window), controls);
    EXPECT_FALSE(controls.empty()) << page;
    for (QAccessibleInterface* iface : controls) {
      if (!NameOf(iface).empty()) continue;
      int gadget = GadgetOf(iface->object());
      std::ostringstream line;
      line << page << ": gadget " << gadget << " (" << iface->object()->metaObject()->className()
           << ", role " << iface->role() << ") has no name";
      problems.push_back(line.str());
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
    for (const shell::TabRow* row : {&shell::MainTabs, &shell::MiddleTabs, &shell::StepTabs}) {
      int current = row == &shell::MainTabs     ? shell::CurrentSection
                    : row == &shell::MiddleTabs ? shell::CurrentSubPage
                                                : shell::CurrentStep;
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
};

TEST_F(AccessibilityTest, EveryControlOnEveryPageHasANameAndEveryFieldItsQuestion) {
  CheckPage("home");
  for (int tile = 1; tile <= 3; ++tile)
    CheckControl("home tile", shell::HomeSectionTiles[tile], QAccessible::Button, false);
  for (int tile : {3, 2, 1}) {
    Click(shell::MainTabs.gadgets[4]);
    Click(shell::HomeSectionTiles[tile]);
    CheckPage("home tile " + std::to_string(tile));
  }
  // The analysis tools: the options page, each tool's start page and eight steps.
  Click(shell::MainTabs.gadgets[1]);
  Click(shell::MiddleTabs.gadgets[4]);
  CheckPage("1.4.0");
  for (int tool = 3; tool >= 1; --tool) {
    Click(shell::MiddleTabs.gadgets[tool]);
    for (int step = 9; step >= 1; --step) {
      Click(shell::StepTabs.gadgets[step]);
      CheckPage(shell::PageCode);
      CheckTabs(shell::PageCode);
    }
  }
  // The incident calculator's start page and steps.
  Click(shell::MainTabs.gadgets[2]);
  for (int sub = 9; sub >= 1; --sub) {
    Click(shell::MiddleTabs.gadgets[sub]);
    CheckPage(shell::PageCode);
  }
  // The about section's menu and guide pages.
  Click(shell::MainTabs.gadgets[3]);
  for (int sub = 4; sub >= 1; --sub) {
    Click(shell::MiddleTabs.gadgets[sub]);
    CheckPage(shell::PageCode);
  }

  for (int page = 0; page <= 10; ++page)
    for (int row = 0; row <= 30; ++row)
      for (int part = 2; part <= 4; ++part)
        CheckField("incident " + std::to_string(page) + "." + std::to_string(row),
                   shell::IncidentGadgets[page][row][1], shell::IncidentGadgets[page][row][part]);
  for (int kind = 2; kind <= 4; ++kind) {
    shell::AnalysisGadgetTable& table = shell::AnalysisGadgetsOf(kind);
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
  }
  Report();
}

// A list is heard by its name, and each row by the text it shows, the chosen row as selected.
TEST_F(AccessibilityTest, AListReadsItsRowsAsTheyShow) {
  Click(shell::HomeSectionTiles[1]);
  Click(shell::AboutMenuTiles[2]);
  driver::ClickListRow(shell::ExamplesNavList, 3);
  QAccessibleInterface* list = InterfaceOf(shell::ExamplesNavList);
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

}  // namespace
