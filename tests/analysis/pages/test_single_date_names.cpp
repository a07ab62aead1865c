// A date that stands for both columns is named by its question alone: a screen reader says
// "Start date of the intervention", never a column's caption that the picker does not stand under.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <string>

#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "ui/ui.h"

namespace {

std::string NameOf(int gadget) {
  QAccessibleInterface* iface =
      QAccessible::queryAccessibleInterface(static_cast<QWidget*>(ui::ui_gadget_handle(gadget)));
  return iface ? iface->text(QAccessible::Name).toStdString() : std::string();
}

// A caption as it is spoken: on one line.
std::string Spoken(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

TEST(SingleDateNames, AreTheirQuestionsWithoutAColumn) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  for (int kind : {shared::RecordKindConcurrentGroups, shared::RecordKindPotentialIntervention}) {
    SCOPED_TRACE(kind);
    driver::Click(shared::HomeSectionTiles[3]);
    driver::Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
    driver::Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
    int singles = 0;
    for (int step = 1; step <= 8; ++step) {
      int page = shared::PageOfStep(shared::ToolOfKind(kind), step);
      driver::Click(shared::StepTabGadget(shared::ToolOfKind(kind), step));
      auto& rows = shared::AnalysisGadgetsOf(kind)[page];
      for (int row = 1; row <= 40; ++row) {
        int picker = rows[row][1][2], twin = rows[row][2][2];
        if (ui::ui_gadget_type_code(picker) != ui::kTypeDatePicker || !driver::Visible(picker))
          continue;
        if (ui::ui_gadget_type_code(twin) == ui::kTypeDatePicker && driver::Visible(twin)) continue;
        ++singles;
        EXPECT_EQ(NameOf(picker), Spoken(driver::Text(rows[row][1][0])))
            << "step " << step << " row " << row;
      }
    }
    EXPECT_GE(singles, 4);  // the study's two dates on Step 2 and on Step 3
  }
}

}  // namespace
