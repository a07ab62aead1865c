// The turnover costs of Step 6 and the insurance costs of Step 7: the experience-rating
// programme, the block of inputs that belongs to it, and the insurance cost changes.
#include <algorithm>
#include <functional>
#include <string>

#include "analysis/reports/report_frame.h"
#include "shared/paragraph_printer.h"
#include "shared/report_document.h"
#include "shared/text_routines.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace analysis {

using namespace cells;

namespace {

constexpr int kProgrammeCer = 0;
constexpr int kProgrammeMrp = 1;

std::string Text(const ReportTool& tool, CellName cell) {
  return CellText(tool, cell);
}

std::string Caption(const ReportTool& tool, CellName cell) {
  return CellText(tool, LabelOf(cell));
}

// Table style: the values are already on the line, the first of them starting at firstValueX;
// the caption wraps within its limit, or before that value where it starts further left.
void CloseTableRow(const std::string& caption, double captionLimit, int firstValueX) {
  Print(caption, 0, 10, CaptionLimit(At(captionLimit), firstValueX));
  Down(1.5, 10, ReportWidth);
}

// A percentage with its sign, none after an empty value.
std::string Percent(const std::string& value, const std::string& sign) {
  return value + shared::ReportUnit(value, sign);
}

void Underlined(bool on) {
  SelectReportFont(on ? ReportUnderlinedFont : ReportBodyFont);
}

// ---- Turnover ---------------------------------------------------------------------------------
void PrintTurnoverCaptions(const ReportTool& tool) {
  if (IsBeforeAfter(tool)) {
    Underlined(true);
    PrintRightAligned("Before Period", At(0.77));
    PrintRightAligned("After Period", At(0.95));
  } else if (IsConcurrentGroups(tool)) {
    PrintRightAligned("Non-Intervention", At(0.77));
    PrintRightAligned("Intervention", At(0.95), 1);
    Underlined(true);
    PrintRightAligned("Department", At(0.77));
    PrintRightAligned("Department", At(0.95));
  } else {
    Underlined(true);
    Print("Justification for Estimate", 0, At(0.7));
  }
  Underlined(false);
  Down(1.5, 0, ReportWidth);
}

// A cost row. The potential intervention has one value column, ending at 63%, and its captions
// wrap within half the page; the other tools have two, ending at 77% and 95%, and wrap within 60%.
void PrintTurnoverRow(const ReportTool& tool, CellPair row) {
  bool potential = IsPotentialIntervention(tool);
  int x = PrintValue(shared::ReportAmount(Text(tool, row[kFirstColumn])), CaptionFloor(),
                     At(potential ? 0.63 : 0.77));
  if (!potential)
    PrintValue(shared::ReportAmount(Text(tool, row[kSecondColumn])), At(0.77), At(0.95));
  CloseTableRow(CellText(tool, LabelOf(row)), potential ? 0.5 : 0.6, x);
  ThinLine(0.75);
}

// The savings estimate: its justification and caption both start on the row's first line; the
// row closes under whichever ends lower.
void PrintSavingsEstimate(const ReportTool& tool) {
  int rowTop = CursorY();
  std::string percent = Text(tool, potential::kTurnoverSavingsPercent);
  int x = PrintValue(percent, CaptionFloor(), At(0.63), 0, -1, shared::ReportUnit(percent, "%"));
  int justificationEnd =
      Print(Text(tool, potential::kTurnoverSavingsJustification), 0, At(0.7), At(0.98));
  int captionEnd = Print(Caption(tool, potential::kTurnoverSavingsPercent), 0, 10,
                         CaptionLimit(At(0.5), x), rowTop);
  Print("", 1.5, 10, ReportWidth, std::max(justificationEnd, captionEnd));
  Bar(2, 0.75);
}

// The change in turnover costs, in the last value column, closes the section.
void PrintTurnoverChange(const ReportTool& tool) {
  bool potential = IsPotentialIntervention(tool);
  int x = PrintValue(shared::ReportAmount(Text(tool, kTurnoverChange)), CaptionFloor(),
                     At(potential ? 0.63 : 0.95));
  CloseTableRow(Caption(tool, kTurnoverChange), potential ? 0.5 : 0.6, x);
  if (potential)
    Bar(2, 2.75);
  else
    ThinLine(2.75);
}

// ---- Insurance --------------------------------------------------------------------------------
// The user value of the chosen programme: 0 CER, 1 MRP, 99 none, -1 when nothing is chosen.
int ChosenProgramme(const ReportTool& tool) {
  int combo = CellGadget(tool, kExperienceRatingProgram);
  int index = ui::ui_gadget_state(combo);
  return index < 0 ? -1 : ui::ui_item_user_value(combo, index);
}

// A rate-group row is printed when either of its first two cells reads as an amount: the two
// claims costs, or the existing claims cost and the rate group.
bool RateGroupRowFilled(const ReportTool& tool, const RateGroupCells& row) {
  CellName second = IsPotentialIntervention(tool) ? row.rateGroup : row.secondClaimsCost;
  return shared::ReadMoneyField(CellGadget(tool, row.firstClaimsCost), 2) != 0 ||
         shared::ReadMoneyField(CellGadget(tool, second), 2) != 0;
}

const char* UpperColumnCaption(const ReportTool& tool, int column) {
  if (IsBeforeAfter(tool)) return column == 1 ? "BEFORE PERIOD" : "AFTER PERIOD";
  return column == 1 ? tool.firstColumn : tool.secondColumn;
}

// Each block of the insurance section prints `lead` first, when given, and stays on its page.
using Lead = std::function<void()>;

void PrintLead(const Lead& lead) {
  if (lead) lead();
}

void PrintTwoColumnCerHere(const ReportTool& tool) {
  int c1 = At(IsBeforeAfter(tool) ? 0.2 : 0.27);
  int c2 = At(IsBeforeAfter(tool) ? 0.44 : 0.51);
  PrintRightAligned(UpperColumnCaption(tool, 1), c1);
  PrintRightAligned(UpperColumnCaption(tool, 2), c2, 2);
  Underlined(true);
  PrintRightAligned("Total claims cost", c1);
  PrintRightAligned("Total claims cost", c2);
  PrintRightAligned("Rate group", At(0.68));
  PrintRightAligned("WIB Rating factor", At(0.92), 1.5);
  Underlined(false);
  for (int i = 0; i < kRateGroupCount; ++i) {
    RateGroupCells row = comparison::RateGroup(i);
    if (!RateGroupRowFilled(tool, row)) continue;
    PrintValue(shared::ReportAmount(Text(tool, row.firstClaimsCost)), 0, c1);
    PrintValue(shared::ReportAmount(Text(tool, row.secondClaimsCost)), c1, c2);
    PrintValue(Text(tool, row.rateGroup), c2, At(0.68));
    PrintValue(Percent(Text(tool, row.ratingFactor), " %"), At(0.68), At(0.92), 1.5);
  }
  Down(3);
  ThinLine(0.75);
}

void PrintTwoColumnCer(const ReportTool& tool, const Lead& lead) {
  KeepTogether([&] {
    PrintLead(lead);
    PrintTwoColumnCerHere(tool);
  });
}

// Caption first: the caption wraps within its limit and the values follow on its last line.
void PrintCaptionFirst(const std::string& caption, double captionLimit) {
  Print(caption, 0, 0, At(captionLimit));
}

// The rate groups, the existing costs and the estimate each stay whole.
void PrintPotentialCer(const ReportTool& tool, const Lead& lead) {
  KeepTogether([&] {
    PrintLead(lead);
    Underlined(true);
    PrintRightAligned("Total claims cost", At(0.27));
    PrintRightAligned("Rate group", At(0.51));
    PrintRightAligned("Rating factor", At(0.68), 1.5);
    Underlined(false);
    for (int i = 0; i < kRateGroupCount; ++i) {
      RateGroupCells row = potential::RateGroup(i);
      if (!RateGroupRowFilled(tool, row)) continue;
      PrintValue(shared::ReportAmount(Text(tool, row.firstClaimsCost)), 0, At(0.27));
      PrintValue(Text(tool, row.rateGroup), At(0.27), At(0.51));
      PrintValue(Percent(Text(tool, row.ratingFactor), " %"), At(0.51), At(0.68), 1.5);
    }
    Down(2);
    ThinLine(0.75);
  });
  KeepTogether([&] {
    PrintCaptionFirst(Caption(tool, potential::kExistingCompensationCosts), 0.51);
    PrintValue(shared::ReportAmount(Text(tool, potential::kExistingCompensationCosts)), At(0.51),
               At(0.68), 2.5, ReportWidth);
    ThinLine(0.75);
  });
  KeepTogether([&] {
    Underlined(true);
    PrintRightAligned("Potential Scenario", At(0.68));
    Print("Justification for Estimate", 1.5, At(0.7), ReportWidth);
    Underlined(false);
    PrintCaptionFirst(Caption(tool, potential::kCompensationChangePercent), 0.51);
    PrintValue(Percent(Text(tool, potential::kCompensationChangePercent), "%"), At(0.51), At(0.68),
               0, ReportWidth);
    Print(Text(tool, potential::kCompensationChangeJustification), 1.5, At(0.7), ReportWidth);
    ThinLine(0.75);
  });
}

void PrintPremiumLine(const ReportTool& tool, CellName premium) {
  Print("Your organization's average annual premium in the year you began the intervention: " +
            shared::ReportAmount(Text(tool, premium)),
        3, 10, ReportWidth);
}

void PrintClaimCountCaptions() {
  Underlined(true);
  PrintRightAligned("# of claims > $500", At(0.2));
  PrintRightAligned("# of claims > $5000", At(0.44));
  PrintRightAligned("# of claims > $500", At(0.68));
  PrintRightAligned("# of claims > $5000", At(0.92), 1.5);
  Underlined(false);
}

// Claims over $500 and over $5000 of the first column, then of the second.
void PrintClaimCounts(const ReportTool& tool, CellPair over500, CellPair over5000, double lines) {
  PrintValue(Text(tool, over500[kFirstColumn]), 0, At(0.2));
  PrintValue(Text(tool, over5000[kFirstColumn]), At(0.2), At(0.44));
  PrintValue(Text(tool, over500[kSecondColumn]), At(0.44), At(0.68));
  PrintValue(Text(tool, over5000[kSecondColumn]), At(0.68), At(0.92), lines);
}

void PrintTwoColumnMrpHere(const ReportTool& tool) {
  PrintPremiumLine(tool, comparison::kAveragePremium);
  Print(UpperColumnCaption(tool, 1), 0, At(0.16));
  Print(UpperColumnCaption(tool, 2), 2, At(0.62));
  PrintClaimCountCaptions();
  PrintClaimCounts(tool, comparison::kClaimsOver500, comparison::kClaimsOver5000, 3);
  ThinLine(0.75);
}

void PrintTwoColumnMrp(const ReportTool& tool, const Lead& lead) {
  KeepTogether([&] {
    PrintLead(lead);
    PrintTwoColumnMrpHere(tool);
  });
}

void PrintPotentialMrpHere(const ReportTool& tool) {
  PrintPremiumLine(tool, potential::kAveragePremium);
  int top = CursorY();
  ThinLine(0.75);
  Underlined(true);
  Print("Existing Situation", 0, At(0.16));
  Print("Potential Scenario", 2, At(0.62));
  PrintClaimCountCaptions();
  PrintClaimCounts(tool, potential::kClaimsOver500, potential::kClaimsOver5000, 2);
  int x = At(0.68) - ui::draw_measure_text_width("# of claims > $500");
  Print("Justification for Estimate:", 1, x, ReportWidth);
  Print(Text(tool, potential::kClaimsJustification), 2, x);
  int bottom = ThinLine(0.75);
  // A block that crossed onto a new page gets its bar from the top of that page.
  if (bottom < top) top = shared::PrintPageTop;
  shared::DrawGridRule(At(0.48), top, bottom, Scaled(3));
}

void PrintPotentialMrp(const ReportTool& tool, const Lead& lead) {
  KeepTogether([&] {
    PrintLead(lead);
    PrintPotentialMrpHere(tool);
  });
}

// The three changes in insurance costs stay together.
void PrintTwoColumnClosingRows(const ReportTool& tool, const Lead& lead) {
  KeepTogether([&] {
    PrintLead(lead);
    using namespace comparison;
    for (CellName change : {kCompensationChange, kShortTermChange, kLongTermChange}) {
      int x = PrintValue(shared::ReportAmount(Text(tool, change)), CaptionFloor(), At(0.95));
      CloseTableRow(Caption(tool, change), 0.6, x);
      ThinLine(0.75);
    }
  });
  SectionGap(3);
}

// The workers' compensation result stays whole, and so do the disability estimates under their
// band with the two disability results.
void PrintPotentialClosingRows(const ReportTool& tool, const Lead& lead) {
  KeepTogether([&] {
    PrintLead(lead);
    PrintCaptionFirst(Caption(tool, potential::kCompensationChange), 0.44);
    PrintValue(shared::ReportAmount(Text(tool, potential::kCompensationChange)), At(0.44), At(0.68),
               0, ReportWidth);
    Down(1.5, 10, ReportWidth);
    ThinLine(0.75);
  });
  KeepTogether([&] {
    BeginShadedBand();
    Print("Short- and long-term disability costs", 1.5, 0);
    EndShadedBand();
    Print(
        "Estimate the percentage reduction in your short- and long-term disability insurance "
        "costs due to the potential intervention",
        2, 0, ReportWidth);
    Print("Existing", 0, At(0.42));
    Print("Potential", 1, At(0.6));
    Underlined(true);
    Print("Situation", 0, At(0.42));
    Print("Scenario", 0, At(0.6));
    Print("Justification for Estimate", 1.5, At(0.7));
    Underlined(false);
    // The values follow their caption on its last line, each keeping to its column; the
    // justification wraps at the page's width.
    using namespace potential;
    const CellName estimates[2][3] = {
        {kShortTermCost, kShortTermReductionPercent, kShortTermJustification},
        {kLongTermCost, kLongTermReductionPercent, kLongTermJustification}};
    for (const auto& estimate : estimates) {
      PrintCaptionFirst(Caption(tool, estimate[0]), 0.4);
      shared::PrintValueFrom(shared::ReportAmount(Text(tool, estimate[0])), At(0.42), At(0.6), 0,
                             ReportWidth);
      shared::PrintValueFrom(Percent(Text(tool, estimate[1]), "%"), At(0.6), At(0.7), 0,
                             ReportWidth);
      Print(Text(tool, estimate[2]), 1.5, At(0.7), ReportWidth);
    }
    Down(1, 0);
    for (CellName change : {kShortTermChange, kLongTermChange}) {
      ThinLine(0.75);
      PrintCaptionFirst(Caption(tool, change), 0.4);
      shared::PrintValueFrom(shared::ReportAmount(Text(tool, change)), At(0.6), ReportWidth, 1.5,
                             ReportWidth);
    }
    ThinLine(0.75);
  });
  SectionGap(3);
}

}  // namespace

// The section stays on one page where it can; else its heading stays with the first row, and
// the change in turnover costs with the row above it.
void PrintTurnoverSection(const ReportTool& tool) {
  bool potential = IsPotentialIntervention(tool);
  BreakPageIfPast(potential ? PageFraction(0.75) : HalfPage());
  shared::ContinuedHeadScope scope;
  KeepTogether([&] {
    KeepTogether([&] {
      PrintSectionHeading("TURNOVER COSTS", IsConcurrentGroups(tool) ? 1 : 2);
      PrintTurnoverCaptions(tool);
      shared::SetContinuedHead([tool] {
        PrintContinuedHeading("TURNOVER COSTS");
        PrintTurnoverCaptions(tool);
      });
      PrintTurnoverRow(tool, kRecruitmentTrainingCosts);
    });
    if (potential) {
      KeepTogether([&] { PrintTurnoverRow(tool, kOtherTurnoverCosts); });
      KeepTogether([&] {
        PrintSavingsEstimate(tool);
        PrintTurnoverChange(tool);
      });
    } else {
      KeepTogether([&] {
        PrintTurnoverRow(tool, kOtherTurnoverCosts);
        PrintTurnoverChange(tool);
      });
    }
  });
}

// The section stays on one page where it can; else its heading and programme stay with the block
// that follows them, and each block stays whole.
void PrintInsuranceSection(const ReportTool& tool) {
  bool potential = IsPotentialIntervention(tool);
  BreakPageIfPast(potential ? 0 : HalfPage());
  shared::ContinuedHeadScope scope;
  auto opening = [&] {
    PrintSectionHeading("INSURANCE COSTS", 0.25);
    shared::SetContinuedHead([] { PrintContinuedHeading("INSURANCE COSTS"); });
    Print("Workers' compensation costs", 0, 10, ReportWidth);
    SelectReportFont(ReportBodyFont);
    Down(1.5, 0, ReportWidth);
    Print("Your organization's experience rating program: " +
              ui::ui_gadget_text(CellGadget(tool, kExperienceRatingProgram)),
          3, 10, ReportWidth);
  };
  KeepTogether([&] {
    Lead lead = opening;
    int programme = ChosenProgramme(tool);
    if (programme == kProgrammeCer || programme == kProgrammeMrp) {
      if (programme == kProgrammeCer)
        potential ? PrintPotentialCer(tool, lead) : PrintTwoColumnCer(tool, lead);
      else
        potential ? PrintPotentialMrp(tool, lead) : PrintTwoColumnMrp(tool, lead);
      lead = nullptr;
    }
    potential ? PrintPotentialClosingRows(tool, lead) : PrintTwoColumnClosingRows(tool, lead);
  });
}

}  // namespace analysis
