// Every text on screen fits the box it is placed in: every page of every tool, with each worked
// example and with a record holding the largest values, walked label by label and field by field
// (see support/text_fit.h for how a text is judged): a field the person has left shows its
// figure whole or "#", never a part of it. Run by ctest also on several screen sizes,
// since the boxes and the fonts scale differently.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_cells.h"
#include "app/tool_actions.h"
#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/text_fit.h"
#include "ui/ui.h"

namespace {

using driver::Click;

// The value typed into every numeric field: nine nines and two decimals, the largest all-nines
// figure whose integer part the calculations still hold in their 32-bit counts.
const char* const kLargestNumber = "999999999.99";
// A figure whose products and sums stay within nine digits, the widest every figure column shows
// whole at its own size.
const char* const kNineDigitNumber = "4999.99";
// Typed into every text field: tall capitals, accents and descenders.
const char* const kTallText =
    "\xc3\x89JQ gjpqy \xc3\x85 Wolfgang Jyj\xc3\xa4hk\xc3\xb6 \xc3\x89JQ gjpqy";

class TextFits : public testing::Test {
 protected:
  driver::ProgramSession session;
  std::set<std::string> misfits;

  void SetUp() override {
    ASSERT_TRUE(session.started);
    ui::ui_script_message_answers(std::vector<int>(200, ui::kAnswerNo));
  }
  void Walk(const std::string& page) {
    QWidget* window = static_cast<QWidget*>(ui::ui_gadget_handle(shared::GadgetZero))->window();
    for (const std::string& misfit : fit::TextMisfits(window))
      misfits.insert(misfit + " [" + page + "]");
  }
  static bool Shown(int gadget) { return gadget > 0 && driver::Visible(gadget); }
  // Types `number` into every numeric field of the gadgets given and a tall text into every other
  // field, as a person does, field by field.
  static void Fill(const std::vector<int>& gadgets, const char* number) {
    for (int gadget : gadgets) {
      if (!Shown(gadget)) continue;
      int type = ui::ui_gadget_type_code(gadget);
      auto* edit = qobject_cast<QLineEdit*>(static_cast<QWidget*>(ui::ui_gadget_handle(gadget)));
      ui::Colour back = ui::ui_gadget_color(gadget, ui::kColourBack);
      bool numeric = back == shared::NumericFieldColour || back == shared::RequiredFieldColour;
      if (type == ui::kTypeEditField && edit && !edit->isReadOnly() && edit->width() > 0)
        driver::Type(gadget, numeric ? number : kTallText);
      else if (type == ui::kTypeRichEdit)
        driver::Type(gadget, kTallText);
    }
  }
};

std::vector<int> IncidentPageGadgets(int step) {
  std::vector<int> gadgets;
  for (auto& row : shared::IncidentGadgets[shared::PageOfStep(shared::Tool::Incident, step)])
    for (int gadget : row) gadgets.push_back(gadget);
  return gadgets;
}

std::vector<int> AnalysisPageGadgets(int kind, int step) {
  std::vector<int> gadgets;
  for (auto& row :
       shared::AnalysisGadgetsOf(kind)[shared::PageOfStep(shared::ToolOfKind(kind), step)])
    for (auto& column : row)
      for (int gadget : column) gadgets.push_back(gadget);
  return gadgets;
}

TEST_F(TextFits, EveryPageOfEveryToolWithItsExamplesAndTheLargestValues) {
  Walk("home");
  // The incident calculator: each worked incident, then a new incident of the largest values and
  // one of nine-digit values.
  Click(shared::HomeSectionTiles[2]);
  Walk("incident start page");
  const int incident = shared::RecordKindIncident;
  for (int example = 0; example < 6; ++example) {
    Click(shared::ToolStates[incident].homeTiles[shared::TileExample]);
    Walk("incident example list");
    driver::ClickListRow(shared::ToolStates[incident].exampleList, example);
    for (int step = 1; step <= 8; ++step) {
      Click(shared::StepTabGadget(shared::Tool::Incident, step));
      Walk("worked incident " + std::to_string(example + 1) + ", step " + std::to_string(step));
    }
  }
  for (const char* number : {kLargestNumber, kNineDigitNumber}) {
    Click(shared::MiddleTabs.gadgets[9]);
    Click(shared::ToolStates[incident].homeTiles[shared::TileNew]);
    for (int step = 1; step <= 8; ++step) {
      Click(shared::StepTabGadget(shared::Tool::Incident, step));
      Fill(IncidentPageGadgets(step), number);
    }
    for (int step = 1; step <= 8; ++step) {
      Click(shared::StepTabGadget(shared::Tool::Incident, step));
      Walk(std::string(number == kLargestNumber ? "largest" : "nine-digit") + " incident, step " +
           std::to_string(step));
    }
  }
  // A huge incident: 12,345 hours of absence and of modified work at $12,345 an hour, all paid by
  // the workplace, a 2% margin and $1 of sales a day; Steps 6 and 8 hold nine-digit wages and
  // working days far beyond any column.
  Click(shared::MiddleTabs.gadgets[9]);
  Click(shared::ToolStates[incident].homeTiles[shared::TileNew]);
  Click(shared::StepTabGadget(shared::Tool::Incident, 6));
  for (const incident::TimeRateRow& row :
       {incident::kAbsenceTimeAndWage, incident::kModifiedWorkTimeAndWage}) {
    driver::Type(incident::Gadget(row.hours), "12345");
    driver::Type(incident::Gadget(row.rate), "12345");
  }
  driver::Type(incident::Gadget(incident::kAbsencePortions.byWorkplace), "100");
  driver::Type(incident::Gadget(incident::kModifiedWorkPortions.byWorkplace), "100");
  Click(shared::StepTabGadget(shared::Tool::Incident, 7));
  driver::Type(incident::Gadget(incident::kProfitMargin), "2");
  driver::Type(incident::Gadget(incident::kSalesPerDay), "1");
  for (int step : {6, 8}) {
    Click(shared::StepTabGadget(shared::Tool::Incident, step));
    Walk("huge incident, step " + std::to_string(step));
  }
  // The three analyses: the worked example, then a new analysis of the largest values and one of
  // nine-digit values; Step 7 with either experience-rating panel.
  for (int kind = shared::RecordKindBeforeAfter; kind <= shared::RecordKindPotentialIntervention;
       ++kind) {
    const std::string tool = "tool " + std::to_string(kind) + ", ";
    Click(shared::MainTabs.gadgets[4]);
    Click(shared::HomeSectionTiles[3]);
    if (kind == shared::RecordKindBeforeAfter) Walk("analysis options");
    Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
    Walk(tool + "start page");
    Click(shared::ToolStates[kind].homeTiles[shared::TileExample]);
    Walk(tool + "example list");
    driver::ClickListRow(shared::ToolStates[kind].exampleList, 0);
    int combo = analysis::GadgetOf(kind, analysis::cells::kExperienceRatingProgram);
    const char* const records[] = {"worked example", "largest values", "nine-digit values"};
    for (int record = 0; record < 3; ++record) {
      const std::string name = tool + records[record];
      for (int step = 1; step <= 8; ++step) {
        Click(shared::StepTabGadget(shared::ToolOfKind(kind), step));
        Walk(name + ", step " + std::to_string(step));
      }
      Click(shared::StepTabGadget(shared::ToolOfKind(kind), 7));
      driver::ChooseComboItem(combo, ui::ui_gadget_state(combo) == 1 ? 0 : 1);
      Walk(name + ", step 7, other panel");
      if (record == 2) break;
      const char* number = record == 0 ? kLargestNumber : kNineDigitNumber;
      Click(shared::StepTabs.gadgets[9]);
      Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
      for (int step = 1; step <= 8; ++step) {
        Click(shared::StepTabGadget(shared::ToolOfKind(kind), step));
        Fill(AnalysisPageGadgets(kind, step), number);
        if (step == 7) {
          driver::ChooseComboItem(combo, 1);
          Fill(AnalysisPageGadgets(kind, step), number);
          driver::ChooseComboItem(combo, 0);
        }
      }
    }
  }
  std::string list;
  for (const std::string& misfit : misfits) list += misfit + "\n";
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit:\n" << list;
}

}  // namespace
