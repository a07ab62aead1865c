// The pieces of the stored record format that need no form: the text at the database boundary,
// field column names, the group table text and the list's dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/pages/analysis_tables.h"
#include "incident/incident.h"
#include "records/record_format.h"
#include "records/record_store.h"
#include "shared/globals.h"

namespace {

using records::FromStoredText;
using records::ToStoredText;

TEST(StoredText, CodePage1252CharactersKeepTheirOldNumbers) {
  struct Case {
    std::string program, stored;
  };
  const Case cases[] = {
      {"plain ASCII 'quoted'", "plain ASCII 'quoted'"},
      {"Zo\u00eb caf\u00e9 \u00a0\u00ff", "Zo\u00eb caf\u00e9 \u00a0\u00ff"},  // Latin-1 as is
      {"it\u2019s", "it\u0092s"},                                              // apostrophe 146
      {"\u20ac \u2022 \u2014 \u0178", "\u0080 \u0095 \u0097 \u009f"},
      {"\u201cquoted\u201d", "\u0093quoted\u0094"},
      {"\u5de5\u5834 \U0001F600", "\u5de5\u5834 \U0001F600"},  // outside the code page: itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToStoredText(c.program), c.stored) << c.program;
    EXPECT_EQ(FromStoredText(c.stored), c.program) << c.program;
  }
}

TEST(StoredText, EveryCodePage1252ByteRoundTrips) {
  // What an earlier version wrote for byte b (U+00bb) reads as code page 1252's character and is
  // written back as U+00bb again; the five bytes the code page leaves undefined stay themselves.
  for (char32_t b = 0x80; b <= 0xFF; ++b) {
    std::string stored;
    stored += static_cast<char>(0xC0 | (b >> 6));
    stored += static_cast<char>(0x80 | (b & 0x3F));
    std::string program = FromStoredText(stored);
    EXPECT_EQ(ToStoredText(program), stored) << "byte " << static_cast<int>(b);
    bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    bool sameCharacter = b >= 0xA0 || undefined;
    EXPECT_EQ(program == stored, sameCharacter) << "byte " << static_cast<int>(b);
  }
}

TEST(StoredText, MalformedBytesReadAsCodePage1252AndNothingIsCut) {
  // Raw code page 1252 bytes (a file written by something that did not encode) and a broken
  // sequence in the middle: every later character is still there.
  EXPECT_EQ(FromStoredText("caf\xe9 it\x92s ok"), "caf\u00e9 it\u2019s ok");
  EXPECT_EQ(FromStoredText("a\xe5\xb7 tail"), "a\u00e5\u00b7 tail");
  EXPECT_EQ(FromStoredText(std::string("nul\0after", 9)), std::string("nul\0after", 9));
}

TEST(FieldColumns, NamesFollowTheCellAndOnlyCellsInsideTheTableAreRead) {
  incident::RegisterIncidentRecordTool();  // as start-up does
  analysis::RegisterAnalysisRecordTools();
  const records::RecordTool& incident = records::RecordToolOf(shared::RecordKindIncident);
  const records::RecordTool& analysis = records::RecordToolOf(shared::RecordKindBeforeAfter);
  EXPECT_EQ(records::FieldColumnName(incident, {0, 6, 0, 2}), "field_0x6x2");
  EXPECT_EQ(records::FieldColumnName(analysis, {8, 2, 1, 2}), "field_8x2x1x2");

  struct Case {
    const records::RecordTool* tool;
    std::string name;
    bool read;
    records::Cell cell;
  };
  const Case cases[] = {
      {&incident, "field_0x6x2", true, {0, 6, 0, 2}},
      {&incident, "field_10x30x10", true, {10, 30, 0, 10}},
      {&incident, "field_7x31x2", false, {}},        // row beyond the incident table
      {&incident, "field_11x0x2", false, {}},        // page beyond
      {&incident, "field_0x2x-1", false, {}},        // negative part
      {&incident, "field_0x2", true, {0, 2, 0, 0}},  // a missing piece reads as 0
      {&analysis, "field_8x40x2x10", true, {8, 40, 2, 10}},
      {&analysis, "field_8x41x1x2", false, {}},
      {&analysis, "field_8x1x3x2", false, {}},  // column beyond
      {&analysis, "field_99999999999x1x1x1", false, {}},
      {&analysis, "labourgroupfield", false, {}},
      {&analysis, "field1", false, {}},
  };
  for (const Case& c : cases) {
    records::Cell cell;
    EXPECT_EQ(records::ParseFieldColumn(*c.tool, c.name, &cell), c.read) << c.name;
    if (c.read) {
      EXPECT_EQ(cell.page, c.cell.page) << c.name;
      EXPECT_EQ(cell.row, c.cell.row) << c.name;
      EXPECT_EQ(cell.column, c.cell.column) << c.name;
      EXPECT_EQ(cell.part, c.cell.part) << c.name;
    }
  }
}

// The store finds a tool's cells only through the routine its descriptor gives: a descriptor
// without one would leave the store reading some other tool's table.
TEST(RecordTools, ADescriptorWithoutItsGadgetTableStopsADebugBuild) {
  records::RecordTool tool;
  tool.kind = shared::KindCount;  // no tool's kind: a Release build registers nothing
  EXPECT_DEBUG_DEATH(records::RegisterRecordTool(tool), "names its gadget table");
}

TEST(GroupTableText, RoundTripsElevenGroupsOfTwentyFields) {
  records::GroupTable table;
  for (int g = 0; g <= 10; ++g) {
    table[g][0][0] = "Group \u00e9\u2019" + std::to_string(g);
    for (int f = 1; f <= 10; ++f)
      for (int c = 0; c <= 1; ++c) table[g][c][f] = std::to_string(g * 100 + f * 10 + c);
  }
  table[3][2][5] = "column 2 is not stored";
  std::string text = records::GroupTableText(table);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 11);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\x1b'), 11 * 21);

  records::GroupTable back;
  records::ReadGroupTableText(text, back);
  for (int g = 0; g <= 10; ++g) {
    EXPECT_EQ(back[g][0][0], table[g][0][0]);
    for (int f = 1; f <= 10; ++f)
      for (int c = 0; c <= 1; ++c) EXPECT_EQ(back[g][c][f], table[g][c][f]);
  }
  EXPECT_EQ(back[3][2][5], "");
}

TEST(GroupTableText, MalformedTextStaysInsideTheTable) {
  records::GroupTable table;
  table[0][1][10] = "kept";
  table[4][0][0] = "untouched";
  // Too many pieces in group 0, far too many groups, no final carriage return.
  std::string text;
  for (int i = 0; i < 60; ++i) text += "p" + std::to_string(i) + "\x1b";
  text += "\r";
  for (int g = 0; g < 30; ++g) text += "name\x1b\r";
  text += "tail\x1b";
  records::ReadGroupTableText(text, table);
  EXPECT_EQ(table[0][0][0], "p0");
  EXPECT_EQ(table[0][0][1], "p1");
  EXPECT_EQ(table[0][1][10], "p20");  // the 21st piece; everything after it is dropped
  EXPECT_EQ(table[4][0][0], "name");
  EXPECT_EQ(table[10][0][0], "name");
}

TEST(RecordTag, ThirtyCharactersFromZeroToSmallZ) {
  std::string a = records::MakeRecordTag(), b = records::MakeRecordTag();
  EXPECT_EQ(a.size(), 30u);
  EXPECT_NE(a, b);
  for (char c : a + b) {
    EXPECT_GE(c, '0');
    EXPECT_LE(c, 'z');
  }
}

}  // namespace
