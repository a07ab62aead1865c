// The retrievals' sums on rows of stored texts, without a window or a data file: counts and
// totals, claims over $500 and $5000, the rate-group rows, the insured costs and the hours summed
// in cents, and the potential intervention's averages by incident type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/calc/retrieval_sums.h"

namespace {

using namespace analysis;

// One stored incident, its columns as the data file holds them.
struct Row {
  std::vector<std::string> texts = std::vector<std::string>(kStoredColumns);
  Row& Set(StoredColumn column, const std::string& text) {
    texts[column] = text;
    return *this;
  }
  StoredRow View() const { return StoredRow(texts.begin(), texts.end()); }
};

TEST(RetrievalSums, ComparisonIncidentsAddUpByColumn) {
  ComparisonSums sums;
  Row insured;
  insured.Set(kTotalCost, "1500.50").Set(kRateGroup, " 1234 ").Set(kClaimCost, "499.99");
  insured.Set(kAbsenceTime, "8").Set(kAbsenceRate, "20").Set(kAbsenceShortTerm, "50");
  insured.Set(kAbsenceLongTerm, "10").Set(kModifiedTime, "4").Set(kModifiedRate, "25");
  insured.Set(kModifiedShortTerm, "20").Set(kModifiedLongTerm, "40").Set(kIncidentType, "0");
  Row separated;  // "2,000" reads as 2: stored numbers have no separators
  separated.Set(kTotalCost, "2,000").Set(kRateGroup, "1234").Set(kClaimCost, "500");
  separated.Set(kAbsenceTime, "0.004").Set(kIncidentType, "99");
  Row ungrouped;  // counted, but in no rate-group row
  ungrouped.Set(kClaimCost, "5000").Set(kAbsenceTime, "0.004").Set(kIncidentType, "7");
  Row after;
  after.Set(kTotalCost, "100").Set(kRateGroup, "9999").Set(kClaimCost, "10");
  after.Set(kIncidentType, "1");
  for (const Row* row : {&insured, &separated, &ungrouped})
    AddComparisonIncident(sums, 1, row->View());
  AddComparisonIncident(sums, 2, after.View());

  EXPECT_EQ(sums.count[1], 3);
  EXPECT_EQ(sums.count[2], 1);
  EXPECT_DOUBLE_EQ(sums.total[1], 1502.5);
  EXPECT_EQ(sums.claims500[1], 2);
  EXPECT_EQ(sums.claims5000[1], 1);
  EXPECT_EQ(sums.claims500[2], 0);
  EXPECT_EQ(sums.byType[1][0], 1);
  EXPECT_EQ(sums.byType[1][4], 1);
  EXPECT_EQ(sums.byType[2][1], 1);
  EXPECT_EQ(sums.rates.group[0], "1234");
  EXPECT_DOUBLE_EQ(sums.rates.cost[0][1], 999.99);
  EXPECT_EQ(sums.rates.group[1], "9999");
  EXPECT_DOUBLE_EQ(sums.rates.cost[1][2], 10);
  EXPECT_DOUBLE_EQ(sums.rates.cost[1][1], 0);
  // 8 hours at 20, half of it short-term and a tenth long-term; 4 hours at 25, a fifth short-term
  // and two fifths long-term.
  EXPECT_DOUBLE_EQ(sums.shortTerm[1], 100);
  EXPECT_DOUBLE_EQ(sums.longTerm[1], 56);
  EXPECT_DOUBLE_EQ(InsuredCost(sums.shortTerm[1]), 115);
  // Each addition is rounded to cents, as the cell would show it: 0.004 twice adds nothing.
  EXPECT_DOUBLE_EQ(sums.absenceHours[1], 8);
  EXPECT_DOUBLE_EQ(sums.modifiedHours[1], 4);
}

TEST(RetrievalSums, SixRateGroupsTakeTheRowsAndASeventhGoesNowhere) {
  RateGroupRows rows;
  for (int group = 1; group <= 7; ++group) AddClaimToRateGroup(rows, 1, std::to_string(group), 100);
  AddClaimToRateGroup(rows, 2, "3", 50.006);  // rounded to cents as it is added
  EXPECT_EQ(rows.group[5], "6");
  for (int r = 0; r < 6; ++r) EXPECT_DOUBLE_EQ(rows.cost[r][1], 100) << r;
  EXPECT_DOUBLE_EQ(rows.cost[2][2], 50.01);
}

TEST(RetrievalSums, PotentialIncidentsAverageByType) {
  PotentialSums sums;
  const char* const incidents[][3] = {
      {"300", "1", "600"}, {"100", "1", "500"}, {"50", "99", "5000"}, {"10", "101", "0"}};
  for (const auto& incident : incidents) {
    Row row;
    row.Set(kTotalCost, incident[0]).Set(kIncidentType, incident[1]).Set(kClaimCost, incident[2]);
    AddPotentialIncident(sums, row.View());
  }
  EXPECT_EQ(sums.rows, 4);
  EXPECT_DOUBLE_EQ(sums.totalCost, 460);
  EXPECT_EQ(sums.claims500, 3);
  EXPECT_EQ(sums.claims5000, 1);
  EXPECT_DOUBLE_EQ(ExistingTypeAverage(sums, 1), 200);  // type "1"
  EXPECT_DOUBLE_EQ(ExistingTypeAverage(sums, 4), 50);   // type "99"
  EXPECT_DOUBLE_EQ(ExistingTypeAverage(sums, 0), 0);    // none of type "0"
  EXPECT_DOUBLE_EQ(sums.costPerType[101], 10);
}

}  // namespace
