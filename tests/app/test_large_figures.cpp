// Large figures on small screens, through the program as a person fills an incident: Step 6's
// wages of the absent and recovering worker in their narrow column and Step 8's figures show
// whole at their column's size, and a figure that cannot show whole shows "#" rather than a cut
// that reads as a smaller figure. Run by ctest also on 800 x 600 and 1024 x 768 screens and at
// one and a half times the size on a 1920 x 1080 screen. Step 6's claim cost field keeps the
// width its cell lays out on each of them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <map>
#include <string>

#include "incident/incident_cells.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/text_fit.h"
#include "ui/ui.h"

namespace {

using namespace incident;

QLabel* LabelAt(IncidentCell cell) {
  return qobject_cast<QLabel*>(static_cast<QWidget*>(ui::ui_gadget_handle(Gadget(cell))));
}

// What the label paints: its text, or the sign shown in place of a text that cannot fit.
std::string Painted(QLabel* label) {
  QVariant sign = label->property("shownText");
  return (sign.isValid() ? sign.toString() : label->text()).toStdString();
}

QString Spoken(QLabel* label) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
  return iface ? iface->text(QAccessible::Name) + " " + iface->text(QAccessible::Value) : "";
}

class LargeFigures : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.started);
    driver::Click(shared::HomeSectionTiles[2]);
    driver::Click(shared::ToolStates[shared::RecordKindIncident].homeTiles[shared::TileNew]);
  }
  static void ShowStep(int step) {
    driver::Click(shared::StepTabGadget(shared::Tool::Incident, step));
  }
  // The texts on screen that do not fit their boxes and name `figure`.
  static std::vector<std::string> MisfitsOf(const std::string& figure) {
    QWidget* window = static_cast<QWidget*>(ui::ui_gadget_handle(shared::GadgetZero))->window();
    std::vector<std::string> found;
    for (const std::string& misfit : fit::TextMisfits(window))
      if (misfit.find(figure) != std::string::npos) found.push_back(misfit);
    return found;
  }
  driver::ProgramSession session;
};

// 12,345 hours at $12,345 an hour, all paid by the workplace: $152,399,025.00 in the narrow
// column of the absence and of the modified work, beside their empty INDIRECT COST cells.
TEST_F(LargeFigures, WagesOfNineDigitsShowWholeInStep6sNarrowColumnAndOnStep8) {
  ShowStep(6);
  for (const TimeRateRow& row : {kAbsenceTimeAndWage, kModifiedWorkTimeAndWage}) {
    driver::Type(Gadget(row.hours), "12345");
    driver::Type(Gadget(row.rate), "12345");
  }
  driver::Type(Gadget(kAbsencePortions.byWorkplace), "100");
  driver::Type(Gadget(kModifiedWorkPortions.byWorkplace), "100");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  const std::string figure = "152,399,025.00";
  for (IncidentCell cell : {kAbsenceTimeAndWage.cost, kModifiedWorkTimeAndWage.cost,
                            kAbsentWorkerWagesPaid, kModifiedWorkPaid}) {
    QLabel* label = LabelAt(cell);
    ASSERT_TRUE(label && label->isVisible()) << cell.row;
    EXPECT_EQ(label->text().toStdString(), figure) << cell.row;
    EXPECT_EQ(Painted(label), figure) << cell.row;
    EXPECT_EQ(label->font().pixelSize(), label->property("fullPixelSize").toInt()) << cell.row;
  }
  EXPECT_TRUE(MisfitsOf(figure).empty()) << testing::PrintToString(MisfitsOf(figure));
  ShowStep(8);
  EXPECT_EQ(Painted(LabelAt(kDirectAbsentWorkerWages)), figure);
  EXPECT_TRUE(MisfitsOf(figure).empty()) << testing::PrintToString(MisfitsOf(figure));
  // A cell widened for a large figure is as it was made once its figure fits it again.
  ShowStep(6);
  const int cell = ui::ui_gadget_parent(Gadget(kAbsenceTimeAndWage.cost));
  driver::Type(Gadget(kAbsenceTimeAndWage.hours), "2");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(Painted(LabelAt(kAbsenceTimeAndWage.cost)), "24,690.00");
  EXPECT_EQ(static_cast<QWidget*>(ui::ui_gadget_handle(cell))->width(), ui::ui_gadget_width(cell));
  EXPECT_TRUE(MisfitsOf("24,690.00").empty());
}

// A profit margin of 2% and sales of $1 a day: the working days to recover the cost run to
// eleven digits. A working-days figure that cannot show whole shows "#" at its full size, never a
// shorter number or the number without its "Days"; the whole text is its tooltip and is spoken.
TEST_F(LargeFigures, WorkingDaysThatCannotShowWholeShowHashesNeverACut) {
  ShowStep(6);
  driver::Type(Gadget(kAbsenceTimeAndWage.hours), "12345");
  driver::Type(Gadget(kAbsenceTimeAndWage.rate), "12345");
  driver::Type(Gadget(kAbsencePortions.byWorkplace), "100");
  ShowStep(7);
  driver::Type(Gadget(kProfitMargin), "2");
  driver::Type(Gadget(kSalesPerDay), "1");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  ShowStep(8);
  for (IncidentCell cell :
       {kWorkingDaysRequired.lower, kWorkingDaysRequired.own, kWorkingDaysRequired.higher}) {
    QLabel* label = LabelAt(cell);
    ASSERT_TRUE(label && label->isVisible()) << cell.part;
    const std::string whole = label->text().toStdString();
    ASSERT_TRUE(label->text().endsWith(" Days")) << whole;
    const std::string painted = Painted(label);
    EXPECT_TRUE(painted == whole || painted == std::string(painted.size(), '#')) << painted;
    EXPECT_EQ(label->font().pixelSize(), label->property("fullPixelSize").toInt()) << whole;
    if (painted != whole) {
      EXPECT_EQ(label->toolTip().toStdString(), whole);
      EXPECT_TRUE(Spoken(label).contains(label->text())) << Spoken(label).toStdString();
    }
  }
  EXPECT_TRUE(MisfitsOf("Days").empty()) << testing::PrintToString(MisfitsOf("Days"));
}

// 999,999,999.99 typed into an incident's amount and time fields shows whole once the field is
// left: the field takes the free room of its cell beside it.
TEST_F(LargeFigures, NineDigitAmountsShowWholeInTheirFieldsOnceLeft) {
  ShowStep(2);
  const std::string figure = "999999999.99";
  const IncidentCell fields[] = {kFirstAidSupplies, kAmbulanceOrTaxi, kFirstAidTime.hours};
  for (IncidentCell field : fields) driver::Type(Gadget(field), figure);
  driver::PressKeyOnFocus(Qt::Key_Tab);
  for (IncidentCell field : fields) {
    QWidget* edit = static_cast<QWidget*>(ui::ui_gadget_handle(Gadget(field)));
    EXPECT_EQ(driver::Text(Gadget(field)), figure);
    EXPECT_FALSE(edit->property("shownText").isValid()) << field.row;
  }
  EXPECT_TRUE(MisfitsOf(figure).empty()) << testing::PrintToString(MisfitsOf(figure));
}

// The unit labels beside a field in its cell, by their text, and where they stand in the cell.
std::map<std::string, QRect> UnitsBeside(QWidget* field) {
  std::map<std::string, QRect> units;
  for (QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->isVisible() && !label->text().isEmpty() &&
        label->geometry().intersects(QRect(0, field->y(), 100000, field->height())))
      units[label->text().toStdString()] = label->geometry();
  return units;
}

// $999,999,999.99 of sales a day and an hourly rate of $4,999.99: each field takes the room of its
// cell beyond its units, which move along with it and stand back once the figure is small again.
// Nine-digit hours in Step 6's narrow TIME column show whole wherever their cell holds them and
// "hours" (the text-fit walk tells where that is).
TEST_F(LargeFigures, FiguresTakeTheRoomOfTheirCellBeyondTheUnitsBesideThem) {
  struct Case {
    int step;
    IncidentCell field;
    const char* figure;
    const char* before;  // the unit before the field, "" for none
    const char* after;
  };
  const Case cases[] = {{7, kSalesPerDay, "999999999.99", "$", "/day"},
                        {6, kAbsenceTimeAndWage.rate, "4999.99", "$", "/hour"},
                        {6, kModifiedWorkTimeAndWage.rate, "4999.99", "$", "/hour"},
                        {2, kFirstAidTime.rate, "999999999.99", "$", "/hour"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figure + std::string(" beside ") + c.after);
    ShowStep(c.step);
    QWidget* field = static_cast<QWidget*>(ui::ui_gadget_handle(Gadget(c.field)));
    const std::map<std::string, QRect> given = UnitsBeside(field);
    driver::Type(Gadget(c.field), c.figure);
    driver::PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_FALSE(field->property("shownText").isValid()) << field->width();
    const std::map<std::string, QRect> carried = UnitsBeside(field);
    EXPECT_LT(carried.at(c.before).left(), field->x());
    EXPECT_GT(carried.at(c.after).left(), field->geometry().right());
    EXPECT_TRUE(MisfitsOf(c.figure).empty()) << testing::PrintToString(MisfitsOf(c.figure));
    EXPECT_TRUE(MisfitsOf(c.after).empty()) << testing::PrintToString(MisfitsOf(c.after));
    driver::Type(Gadget(c.field), "1");
    driver::PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(UnitsBeside(field), given);
  }
  ShowStep(6);
  for (const TimeRateRow& row : {kAbsenceTimeAndWage, kDisabilityManagementTime})
    driver::Type(Gadget(row.hours), "999999999");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_TRUE(MisfitsOf("999999999").empty()) << testing::PrintToString(MisfitsOf("999999999"));
}

// Step 6's claim cost field stands in its cell as the layout places it, beside its "$": 65 of
// the cell's 86 design units wide, from 15 in, on every screen; a claim cost typed and left
// keeps it so while it fits.
TEST_F(LargeFigures, TheClaimCostFieldIsAsWideAsItsCellLaysItOut) {
  ShowStep(6);
  const int field = Gadget(kClaimCost);
  QWidget* edit = static_cast<QWidget*>(ui::ui_gadget_handle(field));
  ASSERT_TRUE(edit && driver::Visible(field));
  EXPECT_EQ(edit->x(), shared::ScaleX(15));
  EXPECT_EQ(edit->width(), shared::ScaleX(65));
  driver::Type(field, "1250");
  driver::PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(driver::Text(field), "1250");
  EXPECT_EQ(edit->width(), shared::ScaleX(65));
}

}  // namespace
