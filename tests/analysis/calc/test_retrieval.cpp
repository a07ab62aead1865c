// Incident retrieval: the statement built from the Step 3 dates and criteria lists, and the sums
// the three tools take from the incidents stored in a fresh data file.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analysis/calc/analysis_calc.h"
#include "analysis/pages/analysis_pages.h"
#include "calc_form.h"
#include "records/datafile.h"
#include "shared/globals.h"
#include "shared/start_pages.h"
#include "shared/tools.h"
#include "support/program_driver.h"
#include "support/record_forms.h"
#include "ui/ui.h"

namespace {

using namespace analysis::cells;
using analysis::CellName;
using analysis::CellPair;
using calcform::CellOf;
using calcform::StoredIncident;

const char* const kHead =
    "select totalcostfield,rategroupfield,claimcostfield,absencetimefield,absenceratefield,"
    "absenceshorttermfield,modifiedtimefield,modifiedratefield,modifiedshorttermfield,"
    "absencelongtermfield,modifiedlongtermfield,incidenttypefield from incidents where "
    "totalcostfield <> 'ofgofdgfdgo'";

// The statement as it reads with each bound value in its place between quotes.
std::string Filled(const records::Statement& statement) {
  std::string text;
  size_t value = 0;
  for (char c : statement.sql) {
    if (c != '?') {
      text += c;
      continue;
    }
    std::string bound = value < statement.values.size() ? statement.values[value++] : "<missing>";
    text += forms::Quoted(bound);
  }
  EXPECT_EQ(value, statement.values.size()) << statement.sql;
  return text;
}

// The date range of a statement, from and to as the pickers give them.
std::string Dates(const std::string& from, const std::string& to) {
  return " and datefield >= Date('" + from + "') and datefield < Date('" + to +
         "') || '~' and date(datefield) >= Date('" + from + "') and date(datefield) <= Date('" +
         to + "')";
}

class Retrieval : public testing::Test {
 protected:
  void Use(int k) {
    kind = k;
    calcform::BuildCalcForm(kind);
    SetRange(1, 2009, 1, 1, 2009, 12, 31);
    SetRange(2, 2010, 1, 1, 2010, 12, 31);
  }
  void SetRange(int column, int y1, int m1, int d1, int y2, int m2, int d2) {
    ui::ui_set_date_picker_date(CellOf(kind, kRetrievalStart[column]), y1, m1, d1);
    ui::ui_set_date_picker_date(CellOf(kind, kRetrievalEnd[column]), y2, m2, d2);
  }
  std::string Get(CellName cell) { return calcform::Cell(kind, cell); }
  int List(CellPair list, int column = kFirstColumn) { return CellOf(kind, list[column]); }
  void Retrieve(analysis::RetrievalForm form = analysis::kRetrieveButton) {
    if (kind == shared::RecordKindBeforeAfter) analysis::RetrieveBeforeAfterIncidents(form);
    if (kind == shared::RecordKindConcurrentGroups)
      analysis::RetrieveConcurrentGroupsIncidents(form);
    if (kind == shared::RecordKindPotentialIntervention)
      analysis::RetrievePotentialInterventionIncidents(form);
  }
  static StoredIncident Incident(const std::string& date, const std::string& cost,
                                 const std::string& type) {
    StoredIncident incident;
    incident.date = date;
    incident.totalCost = cost;
    incident.type = type;
    return incident;
  }
  driver::ProgramSession session;
  int kind = 0;
};

// Only the analyses retrieve incidents, each by a rule of its own: a Debug build stops on any other
// record kind rather than take it for one of them, and a Release build finds nothing for it.
TEST(RetrievalKinds, AKindWithoutRetrievalRulesStopsADebugBuild) {
  for (int kind : {shared::RecordKindIncident, shared::KindCount})
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(analysis::RetrieveIncidentFigures(kind)),
                       "retrieves no incidents")
        << kind;
}

TEST_F(Retrieval, TheStatementFollowsTheDatesAndCriteriaLists) {
  Use(shared::RecordKindBeforeAfter);
  std::string dates = Dates("2009-01-01", "2009-12-31");
  EXPECT_EQ(Filled(analysis::BuildRetrievalQuery(kind, 1)), kHead + dates);

  calcform::SelectRows(List(kIncidentTypes), {1, 2});  // codes 0 and 1
  calcform::SelectRows(List(kIncidentCauses), {});     // nothing chosen: matches nothing
  calcform::SelectRows(List(kDepartments), {1, 3});
  calcform::SelectRows(List(kOccupationalGroups), {0, 4});  // row 0 first: no filter
  EXPECT_EQ(Filled(analysis::BuildRetrievalQuery(kind, 1)),
            kHead + dates +
                " and (incidenttypefield='-2' or incidenttypefield = '0' or incidenttypefield = "
                "'1') and (incidentcausefield='-2') and (departmentfield='fdgdfggretredf' or "
                "departmentfield = 'Fitters'' Shop' or departmentfield = 'Zo\u00eb \u2019s "
                "\u5de5\u5834')");
  // The after period has its own dates and lists.
  EXPECT_EQ(Filled(analysis::BuildRetrievalQuery(kind, 2)),
            kHead + Dates("2010-01-01", "2010-12-31"));
}

TEST_F(Retrieval, ConcurrentAndPotentialStatementsReadColumnOneExceptTheDepartment) {
  Use(shared::RecordKindConcurrentGroups);
  calcform::SelectRows(List(kInjuryNatures), {5});
  calcform::SelectRows(List(kDepartments, 2), {2});
  calcform::SelectRows(List(kInjuryNatures, 2), {1});  // hidden in the tool; never read
  std::string common = Dates("2009-01-01", "2009-12-31") +
                       " and (injurynaturefield='-2' or injurynaturefield = '99')";
  EXPECT_EQ(Filled(analysis::BuildRetrievalQuery(kind, 1)), kHead + common);
  EXPECT_EQ(
      Filled(analysis::BuildRetrievalQuery(kind, 2)),
      kHead + common + " and (departmentfield='fdgdfggretredf' or departmentfield = 'Plant')");

  Use(shared::RecordKindPotentialIntervention);
  calcform::SelectRows(List(potential::kWorkerCategories), {3});
  calcform::SelectRows(List(comparison::kWorkerCategories), {1});  // not a list of this tool
  EXPECT_EQ(Filled(analysis::BuildRetrievalQuery(kind, 1)),
            "select * from incidents where totalcostfield <> 'ofgofdgfdgo'" +
                Dates("2009-01-01", "2009-12-31") +
                " and (categoryofworkerfield='-2' or categoryofworkerfield = '2')");
}

TEST_F(Retrieval, BeforeAndAfterSumsIncidentsOfEachPeriod) {
  Use(shared::RecordKindBeforeAfter);
  StoredIncident a = Incident("2009-03-05", "1000.50", "0");
  a.rateGroup = "4410";
  a.claimCost = "300";
  a.absenceTime = "40";
  a.absenceRate = "25.00";
  a.absenceShortTerm = "60";
  a.absenceLongTerm = "0";
  StoredIncident b = Incident("2009-12-31", "234.25", "1");
  b.rateGroup = "4410";
  b.claimCost = "$5200";  // as an earlier version stored a "$" typed before the amount
  b.modifiedTime = "10.5";
  StoredIncident e = Incident("2009-07-01", "0", "2");  // rate group 7 has claims in both periods
  e.rateGroup = "7";
  e.claimCost = "40";
  e.absenceTime = "4";
  StoredIncident c = Incident("2010-01-01", "500", "99");
  c.rateGroup = "7";
  c.claimCost = "500";
  StoredIncident d = Incident("2010-06-01", "100", "x");
  d.claimCost = "499.99";  // no rate group: counted, kept out of the rate-group rows
  StoredIncident undated = Incident("", "100", "0");
  for (const StoredIncident& incident : {a, b, e, c, d, undated})
    calcform::InsertIncident(incident);
  Retrieve();
  EXPECT_EQ(Get(kRetrievalStatus), "* Incidents successfully retrieved (see below) *");
  EXPECT_EQ(ui::ui_gadget_hidden(CellOf(kind, kRetrievalStatus)), 0);
  EXPECT_EQ(Get(comparison::kIncidentCount[kFirstColumn]), "3");
  EXPECT_EQ(Get(comparison::kIncidentCost[kFirstColumn]), "1,234.75");
  EXPECT_EQ(Get(comparison::kAverageIncidentCost[kFirstColumn]), "411.58");  // by the recalculation
  EXPECT_EQ(Get(comparison::kIncidentCount[kSecondColumn]), "2");
  EXPECT_EQ(Get(comparison::kIncidentCost[kSecondColumn]), "600.00");
  EXPECT_EQ(Get(comparison::RateGroup(0).rateGroup), "4410 ");
  EXPECT_EQ(Get(comparison::RateGroup(0).firstClaimsCost), "$5,500.00 ");
  EXPECT_EQ(Get(comparison::RateGroup(0).secondClaimsCost), "$0.00 ");
  EXPECT_EQ(Get(comparison::RateGroup(1).rateGroup), "7 ");
  EXPECT_EQ(Get(comparison::RateGroup(1).firstClaimsCost), "$40.00 ");
  EXPECT_EQ(Get(comparison::RateGroup(1).secondClaimsCost), "$500.00 ");
  EXPECT_EQ(Get(comparison::RateGroup(2).rateGroup), "");
  EXPECT_EQ(Get(comparison::kClaimsOver500[kFirstColumn]), "1 ");
  EXPECT_EQ(Get(comparison::kClaimsOver5000[kFirstColumn]), "1 ");
  EXPECT_EQ(Get(comparison::kClaimsOver500[kSecondColumn]), "1 ");
  EXPECT_EQ(Get(comparison::kClaimsOver5000[kSecondColumn]), "0 ");
  EXPECT_EQ(Get(comparison::kShortTermCostFirst), "690.00");
  EXPECT_EQ(Get(comparison::kShortTermCostSecond), "0.00");
  EXPECT_EQ(Get(comparison::kShortTermChange), "-690.00");  // by the recalculation
  EXPECT_EQ(Get(kLostTimeCount[kFirstColumn]), "1");
  EXPECT_EQ(Get(kNoLostTimeCount[kFirstColumn]), "1");
  EXPECT_EQ(Get(kSicknessAbsenceCount[kFirstColumn]), "1");
  EXPECT_EQ(Get(kOtherIncidentCount[kSecondColumn]), "1");
  EXPECT_EQ(Get(kLostTimeCount[kSecondColumn]), "0");
  EXPECT_EQ(Get(comparison::kIncidentAbsenceTime[kFirstColumn]), "44.00");
  EXPECT_EQ(Get(comparison::kIncidentModifiedTime[kFirstColumn]), "10.50");

  // A second retrieval, through "Update", replaces every figure of both periods instead of adding
  // to it; rate group 7's after-period cost is found in a row that the before period named.
  auto figures = [this] {
    std::map<std::string, std::string> shown;
    for (int page : {1, 2, 6})
      for (int row = 1; row <= 30; ++row)
        for (int column = 1; column <= 2; ++column)
          for (int part = 1; part <= 2; ++part)
            if (page != 6 || row != 8)
              shown[std::to_string(page) + "," + std::to_string(row) + "," +
                    std::to_string(column) + "," + std::to_string(part)] =
                  Get(CellName{page, row, column, part});
    return shown;
  };
  std::map<std::string, std::string> first = figures();
  Retrieve(analysis::kRetrieveUpdate);
  EXPECT_EQ(Get(kRetrievalStatus), "* INCIDENT DATA UPDATED *");
  EXPECT_EQ(Get(comparison::RateGroup(1).secondClaimsCost), "$500.00 ");
  for (const auto& [cell, text] : figures()) EXPECT_EQ(text, first[cell]) << cell;
}

TEST_F(Retrieval, NothingFoundResetsEveryFigure) {
  Use(shared::RecordKindBeforeAfter);
  // No incident saved yet: the table has none of the columns and the statement is refused.
  Retrieve();
  EXPECT_EQ(Get(kRetrievalStatus), "- No incidents found matching criteria -");
  calcform::InsertIncident(Incident("2009-05-05", "10", "0"));
  Retrieve();
  EXPECT_EQ(Get(comparison::kIncidentCount[kFirstColumn]), "1");
  calcform::SelectRows(List(kBodyParts), {});
  calcform::SelectRows(List(kBodyParts, 2), {});
  Retrieve();
  EXPECT_EQ(Get(kRetrievalStatus), "- No incidents found matching criteria -");
  EXPECT_EQ(Get(comparison::kIncidentCount[kFirstColumn]), "0");
  EXPECT_EQ(Get(comparison::kIncidentCost[kFirstColumn]), "0.00");
  EXPECT_EQ(Get(comparison::kAverageIncidentCost[kFirstColumn]), "0.00");
  EXPECT_EQ(Get(comparison::kClaimsOver500[kFirstColumn]), "0 ");
  EXPECT_EQ(Get(kLostTimeCount[kFirstColumn]), "0");
  EXPECT_EQ(Get(comparison::kShortTermCostFirst), "0.00");
}

// The dates are indexed as the plain text they are stored as, and a range of that text selects
// exactly the incidents whose date SQLite reads from the text falls in the range: the stored
// date of the program's pickers (4-digit year from 1601, 2-digit month and day), and every other
// form a stored date could take, checked here against SQLite's own date(): empty, NULL, one-digit
// month or day, a time after the date, blanks, other separators and orders. Not covered, as no
// picker can store them: dates date() moves to another day (a time zone offset, a day past the
// month's end, a Julian day number).
TEST_F(Retrieval, ARangeOfDatesSelectsTheSameIncidentsWhateverTheStoredForm) {
  Use(shared::RecordKindBeforeAfter);
  const char* const stored[] = {"2010-03-05",
                                "2010-3-5",
                                "2010-03-5",
                                "2010-3-05",
                                "2010-03-05 10:30:00",
                                "2010-03-05T10:30",
                                "2010-03-05 ",
                                " 2010-03-05",
                                "2010-03-05x",
                                "2010/03/05",
                                "05/03/2010",
                                "",
                                "2010-12-31 23:59:59.999",
                                "2010-12-31",
                                "2010-01-01",
                                "2010-01-01 00:00",
                                "2009-12-31",
                                "2011-01-01",
                                "2010-03-04",
                                "2010-03-06",
                                "0-00-00",
                                "201-03-05",
                                "20100305",
                                "1601-01-01",
                                "9999-12-31"};
  long long cost = 1;  // each incident a power of two, so that the total names the incidents
  for (const char* date : stored) {
    calcform::InsertIncident(Incident(date, std::to_string(cost), "0"));
    cost *= 2;
  }
  ASSERT_TRUE(forms::Execute("insert into Incidents (datefield, totalcostfield) values (NULL, '" +
                             std::to_string(cost) + "')"));
  struct Range {
    int y1, m1, d1, y2, m2, d2;
  };
  const Range ranges[] = {{2010, 3, 5, 2010, 3, 5},   {2010, 3, 4, 2010, 3, 6},
                          {2010, 1, 1, 2010, 12, 31}, {2010, 3, 6, 2010, 12, 31},
                          {2010, 1, 1, 2010, 3, 4},   {2009, 12, 31, 2010, 1, 1},
                          {1601, 1, 1, 9999, 12, 31}, {2010, 3, 6, 2010, 3, 4},
                          {2011, 1, 1, 9999, 12, 31}, {1601, 1, 1, 2009, 12, 31}};
  for (const Range& r : ranges) {
    SetRange(1, r.y1, r.m1, r.d1, r.y2, r.m2, r.d2);
    char from[16], to[16];
    std::snprintf(from, sizeof from, "%04d-%02d-%02d", r.y1, r.m1, r.d1);
    std::snprintf(to, sizeof to, "%04d-%02d-%02d", r.y2, r.m2, r.d2);
    SCOPED_TRACE(std::string(from) + " to " + to);
    Retrieve();
    std::string count =
        forms::Value("select count(*) from Incidents where date(datefield) >= date('" +
                     std::string(from) + "') and date(datefield) <= date('" + to + "')");
    std::string total = forms::Value(
        "select cast(total(totalcostfield) as integer) from Incidents where date(datefield) >= "
        "date('" +
        std::string(from) + "') and date(datefield) <= date('" + to + "')");
    for (int at = static_cast<int>(total.size()) - 3; at > 0; at -= 3) total.insert(at, ",");
    EXPECT_EQ(Get(comparison::kIncidentCount[kFirstColumn]), count);
    EXPECT_EQ(Get(comparison::kIncidentCost[kFirstColumn]), total + ".00");
  }
}

TEST_F(Retrieval, ASeventhRateGroupFindsNoRowButStillCounts) {
  Use(shared::RecordKindBeforeAfter);
  for (int g = 1; g <= 7; ++g) {
    StoredIncident incident = Incident("2010-02-0" + std::to_string(g), "10", "0");
    incident.rateGroup = " " + std::to_string(100 + g);  // stored untrimmed
    incident.claimCost = "600";
    calcform::InsertIncident(incident);
  }
  Retrieve();
  EXPECT_EQ(Get(comparison::RateGroup(0).rateGroup), "101 ");
  EXPECT_EQ(Get(comparison::RateGroup(5).rateGroup), "106 ");
  EXPECT_EQ(Get(comparison::RateGroup(5).secondClaimsCost), "$600.00 ");
  EXPECT_EQ(Get(comparison::RateGroup(5).firstClaimsCost), "$0.00 ");
  EXPECT_EQ(Get(comparison::kClaimsOver500[kSecondColumn]), "7 ");
  EXPECT_EQ(Get(comparison::kIncidentCost[kSecondColumn]), "70.00");
}

// Each incident's hours and claim are added to the figure as its cell would show it, rounded to
// cents at every step: three claims of 0.004 stay $0.00, three hours of 0.125 make 0.39 and three
// of 1.005 (a little under it as stored) make 3.00.
TEST_F(Retrieval, SumsRoundToCentsAtEveryIncidentAsTheirCellsDo) {
  Use(shared::RecordKindBeforeAfter);
  for (int i = 1; i <= 3; ++i) {
    StoredIncident incident = Incident("2009-03-0" + std::to_string(i), "1", "0");
    incident.rateGroup = "12";
    incident.claimCost = "0.004";
    incident.absenceTime = "0.125";
    incident.modifiedTime = "1.005";  // just below a half cent as stored
    calcform::InsertIncident(incident);
  }
  Retrieve();
  EXPECT_EQ(Get(comparison::RateGroup(0).firstClaimsCost), "$0.00 ");
  EXPECT_EQ(Get(comparison::kIncidentAbsenceTime[kFirstColumn]), "0.39");
  EXPECT_EQ(Get(comparison::kIncidentModifiedTime[kFirstColumn]), "3.00");
}

// The index on the dates reads incidents in date order; the rate-group rows still go to the
// groups in record number order, as a scan of the table finds them.
TEST_F(Retrieval, RateGroupsTakeTheirRowsInRecordOrderWhateverTheDates) {
  struct Tool {
    int kind;
    RateGroupCells (*rows)(int index);
  };
  for (Tool tool : {Tool{shared::RecordKindBeforeAfter, comparison::RateGroup},
                    Tool{shared::RecordKindPotentialIntervention, potential::RateGroup}}) {
    SCOPED_TRACE(tool.kind);
    ASSERT_TRUE(forms::Execute("delete from Incidents"));
    Use(tool.kind);
    SetRange(1, 2009, 1, 1, 2010, 12, 31);
    for (const char* date : {"2010-12-30", "2010-06-15", "2009-01-02"}) {
      StoredIncident incident = Incident(date, "10", "0");
      incident.rateGroup = std::string("group of ") + date;
      incident.claimCost = "700";
      calcform::InsertIncident(incident);
    }
    records::AddIncidentIndexes();  // as a start-up on this file makes it
    ASSERT_EQ(forms::Value("select count(*) from sqlite_master where name = 'IncidentDates'"), "1");
    Retrieve();
    EXPECT_EQ(Get(tool.rows(0).rateGroup), "group of 2010-12-30 ");
    EXPECT_EQ(Get(tool.rows(1).rateGroup), "group of 2010-06-15 ");
    EXPECT_EQ(Get(tool.rows(2).rateGroup), "group of 2009-01-02 ");
  }
}

// Names are compared as stored, whatever they hold: a quote, other scripts, and a NUL byte that
// another program put into a name.
TEST_F(Retrieval, ConcurrentDepartmentsWithQuotesOtherScriptsAndANulByte) {
  Use(shared::RecordKindConcurrentGroups);
  StoredIncident a = Incident("2009-02-02", "100", "0");
  a.department = "Fitters' Shop";
  StoredIncident b = Incident("2009-02-03", "250", "2");
  b.department = "Zo\u00eb \u2019s \u5de5\u5834";
  StoredIncident c = Incident("2009-02-04", "40", "3");
  c.department = "Zo\u00eb \u2019s \u5de5\u5834";
  StoredIncident d = Incident("2009-02-05", "7", "0");
  d.department = "to be given a NUL";
  for (const StoredIncident& incident : {a, b, c, d}) calcform::InsertIncident(incident);
  ASSERT_TRUE(
      forms::Execute("update Incidents set departmentfield = cast(x'4e69676874005368696674' "
                     "as text) where departmentfield = 'to be given a NUL'"));
  ui::ui_add_item(List(kDepartments, 1), -1, std::string("Night\0Shift", 11));
  calcform::SelectRows(List(kDepartments, 1), {1, 5});
  calcform::SelectRows(List(kDepartments, 2), {3});
  Retrieve();
  EXPECT_EQ(Get(comparison::kIncidentCount[kFirstColumn]), "2");
  EXPECT_EQ(Get(comparison::kIncidentCost[kFirstColumn]), "107.00");
  EXPECT_EQ(Get(comparison::kIncidentCount[kSecondColumn]), "2");
  EXPECT_EQ(Get(comparison::kIncidentCost[kSecondColumn]), "290.00");
  EXPECT_EQ(Get(kSicknessAbsenceCount[kSecondColumn]), "1");
  EXPECT_EQ(Get(kNearMissCount[kSecondColumn]), "1");
}

TEST_F(Retrieval, PotentialInterventionExistingSituation) {
  Use(shared::RecordKindPotentialIntervention);
  StoredIncident a = Incident("2009-01-10", "400", "0");
  a.rateGroup = "12";
  a.claimCost = "1000";
  a.absenceTime = "10";
  a.absenceRate = "20";
  a.absenceShortTerm = "50";
  StoredIncident b = Incident("2009-01-11", "300", "0");
  b.rateGroup = "12";
  b.claimCost = "250.5";
  StoredIncident c = Incident("2009-01-12", "300", "0");
  c.rateGroup = "7";
  c.claimCost = "5000";
  c.modifiedTime = "4";
  c.modifiedRate = "10";
  c.modifiedLongTerm = "100";
  for (const StoredIncident& incident : {a, b, c}) calcform::InsertIncident(incident);
  // Every other type in a number of its own, so that no two types' rows can be confused, and a
  // type stored by a list with nothing chosen, which counts in no type.
  struct Type {
    const char* code;
    std::vector<const char*> costs;
  };
  const Type others[] = {{"1", {"50"}},
                         {"2", {"10", "20", "30", "40"}},
                         {"3", {"7", "8"}},
                         {"99", {"1", "2", "3", "4", "5"}},
                         {"-1", {"1000"}}};
  for (const Type& type : others)
    for (const char* cost : type.costs)
      calcform::InsertIncident(Incident("2009-02-01", cost, type.code));
  calcform::SetCell(kind, potential::kClaimsOver500[kSecondColumn], "9");
  calcform::SetCell(kind, potential::kClaimsOver5000[kSecondColumn], "9");
  Retrieve();
  EXPECT_EQ(Get(kRetrievalStatus), "* Incidents successfully retrieved *");
  struct TypeRows {
    const char* name;
    potential::IncidentEstimate cells;
    const char *count, *average;
  };
  const TypeRows types[] = {
      {"lost-time", potential::kLostTime, "3", "333.33"},
      {"no-lost-time", potential::kNoLostTime, "1", "50.00"},
      {"general sickness absences", potential::kSicknessAbsences, "4", "25.00"},
      {"near misses", potential::kNearMisses, "2", "7.50"},
      {"other incidents", potential::kOtherIncidents, "5", "3.00"},
  };
  for (const TypeRows& type : types) {
    EXPECT_EQ(Get(type.cells.summaryCount[kFirstColumn]), type.count) << type.name;
    EXPECT_EQ(Get(type.cells.existingCount), type.count) << type.name;
    EXPECT_EQ(Get(type.cells.existingAverage), type.average) << type.name;
  }
  EXPECT_EQ(Get(potential::kIncidentCount[kFirstColumn]), "16");
  EXPECT_EQ(Get(potential::kIncidentCost[kFirstColumn]), "2,180.00");
  EXPECT_EQ(Get(potential::kAverageIncidentCost[kFirstColumn]), "136.25");  // by the recalculation
  EXPECT_EQ(Get(potential::RateGroup(0).rateGroup), "12 ");
  EXPECT_EQ(Get(potential::RateGroup(0).firstClaimsCost), "$1,250.50 ");
  EXPECT_EQ(Get(potential::RateGroup(1).rateGroup), "7 ");
  EXPECT_EQ(Get(potential::RateGroup(1).firstClaimsCost), "$5,000.00 ");
  EXPECT_EQ(Get(potential::kClaimsOver500[kFirstColumn]), "2 ");
  EXPECT_EQ(Get(potential::kClaimsOver5000[kFirstColumn]), "1 ");
  EXPECT_EQ(Get(potential::kClaimsOver500[kSecondColumn]), "0 ");
  EXPECT_EQ(Get(potential::kClaimsOver5000[kSecondColumn]), "0 ");
  EXPECT_EQ(Get(potential::kShortTermCost), "$115.00");
  EXPECT_EQ(Get(potential::kLongTermCost), "$46.00");
}

TEST_F(Retrieval, UpdateUnlocksStepThreeAndMarksTheRecordChanged) {
  Use(shared::RecordKindBeforeAfter);
  int* widgets = shared::ToolStates[kind].retrievalWidgets;
  ui::ui_use_window(shared::MainWindow);
  widgets[0] = ui::ui_create_container(-1, 0, 0, 10, 10, 0);
  ui::ui_pop_parent();
  widgets[1] = ui::ui_create_container(-1, 0, 0, 10, 10, 0);
  ui::ui_pop_parent();
  widgets[4] = ui::ui_create_scroll_area(-1, 0, 0, 100, 100, 80, 900, 10, 0);
  ui::ui_pop_parent();
  ui::ui_set_gadget_disabled(widgets[0], 1);
  // Insured absence in both periods: the update writes each period's cost, as the button does,
  // and never a difference that the recalculation would subtract the before cost from again.
  StoredIncident before = Incident("2009-03-05", "100", "0");
  before.absenceTime = "10";
  before.absenceRate = "20";
  before.absenceShortTerm = "50";
  StoredIncident after = Incident("2010-03-05", "100", "0");
  after.absenceTime = "4";
  after.absenceRate = "20";
  after.absenceLongTerm = "100";
  calcform::InsertIncident(before);
  calcform::InsertIncident(after);
  shared::ModifiedFlags[kind] = 0;
  Retrieve(analysis::kRetrieveButton);
  EXPECT_EQ(shared::ModifiedFlags[kind], 0);
  Retrieve(analysis::kRetrieveUpdate);
  EXPECT_EQ(Get(comparison::kShortTermCostFirst), "115.00");
  EXPECT_EQ(Get(comparison::kShortTermCostSecond), "0.00");
  EXPECT_EQ(Get(comparison::kLongTermCostFirst), "0.00");
  EXPECT_EQ(Get(comparison::kLongTermCostSecond), "92.00");
  EXPECT_EQ(Get(comparison::kShortTermChange), "-115.00");
  EXPECT_EQ(Get(comparison::kLongTermChange), "92.00");
  EXPECT_EQ(Get(kRetrievalStatus), "* INCIDENT DATA UPDATED *");
  EXPECT_EQ(ui::ui_gadget_hidden(CellOf(kind, kRetrievalStatus)), 0);
  EXPECT_EQ(ui::ui_gadget_color(CellOf(kind, kRetrievalStatus), ui::kColourBack),
            shared::RowColourA);
  EXPECT_EQ(ui::ui_gadget_hidden(widgets[1]), 1);
  EXPECT_EQ(ui::ui_gadget_disabled(widgets[0]), 0);
  EXPECT_GT(ui::ui_gadget_attribute(widgets[4], ui::kAttrScrollY), 0);
  EXPECT_EQ(shared::ModifiedFlags[kind], 1);
}

}  // namespace

namespace {

// On the tool's real Step 3: incidents saved before the tool is first opened fill its department
// list; a click on the retrieve button sums them and shows the outcome.
TEST(RetrievalOnStepThree, TheRetrieveButtonSumsTheChosenDepartment) {
  driver::ProgramSession session;
  ASSERT_TRUE(session.started);
  ui::ui_script_message_answers({});
  StoredIncident a;
  a.date = "2009-06-01";
  a.totalCost = "1200.40";
  a.department = "Fitters' Shop";
  StoredIncident b = a;
  b.totalCost = "99.60";
  b.department = "\u5de5\u5834 \u2019B\u2019";
  calcform::InsertIncident(a);
  calcform::InsertIncident(b);
  const int kind = shared::RecordKindBeforeAfter;
  driver::Click(shared::HomeSectionTiles[3]);
  driver::Click(shared::OptionTileGadget(shared::ToolOfKind(kind)));
  driver::Click(shared::ToolStates[kind].homeTiles[shared::TileNew]);
  driver::Click(shared::StepTabs.gadgets[6]);  // Step 3
  auto cell = [](CellName name) {
    return analysis::At(shared::ToolStates[shared::RecordKindBeforeAfter].gadgets, name);
  };
  using comparison::kIncidentCount, comparison::kIncidentCost, comparison::kAverageIncidentCost;
  for (int c = kFirstColumn; c <= kSecondColumn; ++c) {
    ui::ui_set_date_picker_date(cell(kRetrievalStart[c]), 2009, 1, 1);
    ui::ui_set_date_picker_date(cell(kRetrievalEnd[c]), 2009, 12, 31);
  }
  int departments = cell(kDepartments[kSecondColumn]);
  ASSERT_EQ(ui::ui_item_count(departments), 3);
  int row = ui::ui_item_text(departments, 1) == b.department ? 1 : 2;
  driver::ClickListRow(departments, row);
  ASSERT_EQ(ui::ui_gadget_state(departments), row);
  driver::Click(cell(kRetrieveButton));
  EXPECT_EQ(driver::Text(cell(kRetrievalStatus)),
            "* Incidents successfully retrieved (see below) *");
  EXPECT_TRUE(driver::Visible(cell(kRetrievalStatus)));
  EXPECT_EQ(driver::Text(cell(kIncidentCount[kFirstColumn])), "2");
  EXPECT_EQ(driver::Text(cell(kIncidentCost[kFirstColumn])), "1,300.00");
  EXPECT_EQ(driver::Text(cell(kAverageIncidentCost[kFirstColumn])), "650.00");
  EXPECT_EQ(driver::Text(cell(kIncidentCount[kSecondColumn])), "1");
  EXPECT_EQ(driver::Text(cell(kIncidentCost[kSecondColumn])), "99.60");

  for (int c = kFirstColumn; c <= kSecondColumn; ++c)
    ui::ui_set_date_picker_date(cell(kRetrievalStart[c]), 2009, 7, 1);
  driver::Click(cell(kRetrieveButton));
  EXPECT_EQ(driver::Text(cell(kRetrievalStatus)), "- No incidents found matching criteria -");
  EXPECT_EQ(driver::Text(cell(kIncidentCost[kFirstColumn])), "0.00");
}

}  // namespace
