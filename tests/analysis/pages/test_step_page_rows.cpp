// What every step page of each analysis tool shows, row by row, with the worked example open:
// each row's strip (its place, height and border) and everything on it, captions, "$" and other
// unit signs, value boxes, lists and pickers, with its place inside the row, its size, its border
// and its text, compared in order with a golden text. A caption that moved to another row or
// tool, a sign drawn too narrow to see, a value box narrowed to its unit or a border that should
// not be there each change one line.
//
//   row y 120 h 35 border                            a row's strip on the page
//     label   x 10 y 0 w 430 h 35 (1,0) "Caption"    on it: kind, place, size, the gadget table
//                                                     cell (column, part) it is recorded in, text
//
// Setting TARNWICK_WRITE_GOLDEN=1 writes the golden texts anew (to be read against the row
// tables before they are kept).
#include <gtest/gtest.h>

#include <QFrame>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analysis/pages/analysis_rows.h"
#include "analysis/pages/analysis_screens.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/printed_lines.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

struct Tool {
  const char* name;
  shared::Tool tool;
};

const Tool kTools[] = {{"before_after", shared::Tool::BeforeAfter},
                       {"concurrent_groups", shared::Tool::ConcurrentGroups},
                       {"potential_intervention", shared::Tool::PotentialIntervention}};

const char* KindName(int type) {
  switch (type) {
    case ui::kTypeButton:
      return "button";
    case ui::kTypeEditField:
      return "edit";
    case ui::kTypeLabel:
      return "label";
    case ui::kTypeListBox:
      return "list";
    case ui::kTypeComboBox:
      return "combo";
    case ui::kTypePicture:
      return "picture";
    case ui::kTypeContainer:
      return "row";
    case ui::kTypeScrollArea:
      return "scroll";
    case ui::kTypeDatePicker:
      return "date";
    case ui::kTypeRichEdit:
      return "rich";
    case ui::kTypeImageButton:
      return "imagebutton";
    default:
      return "other";
  }
}

bool Bordered(int gadget) {
  auto* frame = qobject_cast<QFrame*>(static_cast<QWidget*>(ui::ui_gadget_handle(gadget)));
  return frame && frame->frameWidth() > 0;
}

// Every gadget the program made, by its parent. Dynamic numbers are given out in order from
// 10000, so the scan stops after a long run of free numbers.
std::map<int, std::vector<int>> ChildrenByParent() {
  std::map<int, std::vector<int>> children;
  for (int gadget = 1, free = 0; free < 5000; ++gadget) {
    if (!ui::ui_gadget_exists(gadget)) {
      free += gadget >= 10000;
      continue;
    }
    free = 0;
    children[ui::ui_gadget_parent(gadget)].push_back(gadget);
  }
  return children;
}

std::string Describe(int gadget, const std::string& cell) {
  int type = ui::ui_gadget_type_code(gadget);
  std::string line = printed_lines::Pad(KindName(type), 7) + " x " +
                     std::to_string(ui::ui_gadget_x(gadget)) + " y " +
                     std::to_string(ui::ui_gadget_y(gadget)) + " w " +
                     std::to_string(ui::ui_gadget_width(gadget)) + " h " +
                     std::to_string(ui::ui_gadget_height(gadget));
  if (Bordered(gadget)) line += " border";
  if (!cell.empty()) line += " " + cell;
  if (type == ui::kTypeListBox)
    return line + " " + std::to_string(ui::ui_item_count(gadget)) + " items";
  if (type != ui::kTypePicture && type != ui::kTypeContainer)
    line += " " + printed_lines::Quoted(ui::ui_gadget_text(gadget));
  return line;
}

// The rows of one step page in their order down the page, each with what shows on it.
void DescribeRows(int container, const std::map<int, std::vector<int>>& children,
                  const std::map<int, std::string>& cells, std::vector<std::string>& lines,
                  const std::string& indent) {
  auto found = children.find(container);
  if (found == children.end()) return;
  std::vector<int> shown;
  for (int gadget : found->second)
    if (ui::ui_gadget_visible(gadget)) shown.push_back(gadget);
  std::stable_sort(shown.begin(), shown.end(), [](int a, int b) {
    return std::pair(ui::ui_gadget_y(a), ui::ui_gadget_x(a)) <
           std::pair(ui::ui_gadget_y(b), ui::ui_gadget_x(b));
  });
  for (int gadget : shown) {
    auto cell = cells.find(gadget);
    lines.push_back(indent + Describe(gadget, cell == cells.end() ? "" : cell->second));
    if (children.count(gadget)) DescribeRows(gadget, children, cells, lines, indent + "  ");
  }
}

class StepPageRows : public testing::TestWithParam<Tool> {
 protected:
  driver::ProgramSession session;
};

INSTANTIATE_TEST_SUITE_P(Tools, StepPageRows, testing::ValuesIn(kTools),
                         [](const testing::TestParamInfo<Tool>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(StepPageRows, EveryRowShowsItsCaptionsSignsAndBoxesAsTheRowTablesSay) {
  ASSERT_TRUE(session.started);
  shared::Tool tool = GetParam().tool;
  ui::ui_script_message_answers({});
  driver::Click(shared::HomeSectionTiles[3]);
  driver::Click(shared::OptionTileGadget(tool));
  driver::Click(shared::ToolStates[shared::KindOf(tool)].homeTiles[shared::TileExample]);
  driver::ClickListRow(shared::ToolStates[shared::KindOf(tool)].exampleList, 0);
  std::map<int, std::vector<int>> children = ChildrenByParent();
  std::vector<std::string> lines;
  for (int step = 1; step <= 8; ++step) {
    int page = shared::PageOfStep(tool, step);
    driver::Click(shared::StepTabGadget(tool, step));
    std::map<int, std::string> cells;
    auto& table = analysis::GadgetTableOf(tool)[page];
    for (int row = 1; row <= 40; ++row)
      for (int column = 1; column <= 2; ++column)
        for (int part = 0; part <= 10; ++part)
          if (table[row][column][part] > 0)
            cells[table[row][column][part]] = "(" + std::to_string(row) + "," +
                                              std::to_string(column) + "," + std::to_string(part) +
                                              ")";
    lines.push_back("step " + std::to_string(step));
    DescribeRows(analysis::StepPagesOf(tool)[page], children, cells, lines, "  ");
  }
  printed_lines::ExpectLinesAsGolden(lines, "analysis/pages", GetParam().name);
}

}  // namespace

namespace {

// The close mark of each start-page pop-up stands inside the pop-up's frame, on its title strip,
// where a person sees and clicks it: its "X", centred in its box, is clear of the border (the
// box's empty edge may touch it).
TEST_P(StepPageRows, ThePopUpsCloseMarksStandInsideTheirFrames) {
  ASSERT_TRUE(session.started);
  shared::Tool tool = GetParam().tool;
  driver::Click(shared::HomeSectionTiles[3]);
  driver::Click(shared::OptionTileGadget(tool));
  const std::pair<int, int> popups[] = {{shared::PopupPast, shared::PopupPastClose},
                                        {shared::PopupExample, shared::PopupExampleClose}};
  driver::Click(shared::ToolStates[shared::KindOf(tool)].homeTiles[shared::TileExample]);
  for (auto [popup, close] : popups) {
    int frame = shared::ToolStates[shared::KindOf(tool)].recordPopups[popup],
        mark = shared::ToolStates[shared::KindOf(tool)].recordPopups[close];
    SCOPED_TRACE(popup);
    auto* widget = qobject_cast<QFrame*>(static_cast<QWidget*>(ui::ui_gadget_handle(frame)));
    ASSERT_NE(widget, nullptr);
    int border = widget->frameWidth();
    ui::Rect outer = ui::ui_gadget_screen_rect(frame), inner = ui::ui_gadget_screen_rect(mark);
    EXPECT_EQ(driver::Text(mark), "X");
    int quarter = inner.width / 4;
    EXPECT_GE(inner.x + quarter, outer.x + border);
    EXPECT_GE(inner.y, outer.y + border);
    EXPECT_LE(inner.x + inner.width - quarter, outer.x + outer.width - border);
    EXPECT_LE(inner.y + inner.height, outer.y + outer.height - border);
    EXPECT_GT(inner.width, 0);
  }
}

}  // namespace
