// Checks the nine guide documents that the program carries, read straight from the source tree with
// plain string work: their RTF form, the hidden topic anchors the guide viewers scroll to, and the
// glossary paragraphs the term list finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/guide_pages.h"
#include "ui/text.h"

namespace {

const char* const kDocuments[] = {
    "understanding-0.rtf", "understanding-1.rtf", "understanding-2.rtf",
    "understanding-3.rtf", "understanding-4.rtf", "understanding-5.rtf",
    "understanding-6.rtf", "case-studies.rtf",    "glossary.rtf"};

// The anchors each document holds: "topic" followed by every number from first to last.
struct AnchorRange {
  const char* document;
  int first;
  int last;
};
const AnchorRange kAnchors[] = {
    {"understanding-0.rtf", 1, 1}, {"understanding-1.rtf", 1, 1}, {"understanding-2.rtf", 1, 3},
    {"understanding-3.rtf", 1, 4}, {"understanding-4.rtf", 1, 6}, {"understanding-5.rtf", 1, 6},
    {"understanding-6.rtf", 1, 6}, {"case-studies.rtf", 0, 5},    {"glossary.rtf", 0, -1},
};

// The control words of the subset that the program's reader handles.
const std::set<std::string> kControlWords = {
    "rtf",   "ansi",   "ansicpg", "deff",   "fonttbl", "f",      "fswiss",    "colortbl",  "red",
    "green", "blue",   "par",     "pard",   "plain",   "b",      "i",         "ul",        "ulnone",
    "fs",    "cf",     "li",      "fi",     "sa",      "sb",     "qc",        "ql",        "tab",
    "line",  "bullet", "emdash",  "endash", "lquote",  "rquote", "ldblquote", "rdblquote", "v"};

std::string ReadDocument(const std::string& name) {
  const std::filesystem::path path =
      std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "assets" / "guide" / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The RTF form of a code page 1252 text: every byte above 127 as \'hh.
// The program's UTF-8 text as the documents write it: code page 1252 escapes past ASCII.
std::string Encode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    char32_t code = ui::utf8_next(text, i);
    unsigned char byte = 0;
    if (code < 128) {
      out += static_cast<char>(code);
    } else if (ui::unicode_to_cp1252(code, &byte)) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\'%02x", byte);
      out += hex;
    }
  }
  return out;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

int CountOccurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads the control word at pos (just after its backslash); returns its name and moves pos past
// the word, its numeric parameter and its delimiting space.
std::string ReadControlWord(const std::string& rtf, size_t& pos) {
  const size_t start = pos;
  while (pos < rtf.size() && IsLetter(rtf[pos])) ++pos;
  const std::string name = rtf.substr(start, pos - start);
  if (pos < rtf.size() && rtf[pos] == '-') ++pos;
  while (pos < rtf.size() && IsDigit(rtf[pos])) ++pos;
  if (pos < rtf.size() && rtf[pos] == ' ') ++pos;
  return name;
}

// Where the text of a paragraph begins: pos moved past control words and line breaks.
size_t SkipToText(const std::string& rtf, size_t pos) {
  while (pos < rtf.size()) {
    if (rtf[pos] == '\n' || rtf[pos] == '\r' || rtf[pos] == ' ') {
      ++pos;
    } else if (rtf[pos] == '\\' && pos + 1 < rtf.size() && IsLetter(rtf[pos + 1])) {
      ++pos;
      ReadControlWord(rtf, pos);
    } else {
      break;
    }
  }
  return pos;
}

// One pass over a document: its control words, its brace structure and where its paragraphs' texts
// begin (after the font and colour tables, and after every \par).
struct Scan {
  std::set<std::string> controlWords;
  std::vector<size_t> paragraphStarts;
  std::vector<std::string> faults;
};

Scan ScanDocument(const std::string& rtf) {
  Scan scan;
  const size_t colourTable = rtf.find("{\\colortbl");
  if (colourTable == std::string::npos) {
    scan.faults.push_back("no colour table");
  } else {
    const size_t tableEnd = rtf.find('}', colourTable);
    if (tableEnd != std::string::npos)
      scan.paragraphStarts.push_back(SkipToText(rtf, tableEnd + 1));
  }
  int depth = 0;
  size_t pos = 0;
  while (pos < rtf.size()) {
    const char c = rtf[pos];
    if (c == '{') {
      if (rtf.compare(pos, 3, "{\\*") == 0)
        scan.faults.push_back("destination at " + std::to_string(pos));
      ++depth;
      ++pos;
    } else if (c == '}') {
      --depth;
      ++pos;
      if (depth < 0) scan.faults.push_back("unbalanced '}' at " + std::to_string(pos));
      if (depth == 0 && rtf.find_first_not_of("\r\n", pos) != std::string::npos)
        scan.faults.push_back("text after the document's group at " + std::to_string(pos));
    } else if (c == '\\') {
      ++pos;
      if (pos >= rtf.size()) break;
      if (IsLetter(rtf[pos])) {
        const std::string word = ReadControlWord(rtf, pos);
        scan.controlWords.insert(word);
        if (word == "par") scan.paragraphStarts.push_back(SkipToText(rtf, pos));
      } else if (rtf[pos] == '\'') {
        if (pos + 2 >= rtf.size() || !std::isxdigit(static_cast<unsigned char>(rtf[pos + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(rtf[pos + 2])))
          scan.faults.push_back("bad \\' escape at " + std::to_string(pos));
        pos += 3;
      } else if (rtf[pos] == '\\' || rtf[pos] == '{' || rtf[pos] == '}') {
        ++pos;
      } else {
        scan.faults.push_back(std::string("control symbol \\") + rtf[pos] + " at " +
                              std::to_string(pos));
        ++pos;
      }
    } else {
      ++pos;
    }
  }
  if (depth != 0)
    scan.faults.push_back("braces do not balance (depth " + std::to_string(depth) + ")");
  return scan;
}

bool StartsParagraph(const Scan& scan, size_t pos) {
  return std::find(scan.paragraphStarts.begin(), scan.paragraphStarts.end(), pos) !=
         scan.paragraphStarts.end();
}

TEST(GuideDocuments, AreSevenBitRtfInTheReadersSubset) {
  for (const char* name : kDocuments) {
    SCOPED_TRACE(name);
    const std::string rtf = ReadDocument(name);
    ASSERT_FALSE(rtf.empty());
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl", 0), 0u);

    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i <= rtf.size(); ++i) {
      if (i == rtf.size() || rtf[i] == '\n') {
        EXPECT_LT(i - lineStart, 200u) << "line " << line;
        ++line;
        lineStart = i + 1;
        continue;
      }
      const unsigned char c = static_cast<unsigned char>(rtf[i]);
      EXPECT_TRUE(c >= 32 && c < 127) << "byte " << int(c) << " on line " << line;
    }

    const Scan scan = ScanDocument(rtf);
    EXPECT_TRUE(scan.faults.empty()) << scan.faults.front();
    for (const std::string& word : scan.controlWords)
      EXPECT_TRUE(kControlWords.count(word)) << "control word \\" << word;
    EXPECT_FALSE(scan.paragraphStarts.empty());
  }
}

TEST(GuideDocuments, EachAnchorStartsItsHeadingOnceAndNothingElseLooksLikeOne) {
  for (const AnchorRange& range : kAnchors) {
    SCOPED_TRACE(range.document);
    const std::string rtf = ReadDocument(range.document);
    const Scan scan = ScanDocument(rtf);
    for (int n = range.first; n <= range.last; ++n) {
      const std::string anchor = "{\\v topic" + std::to_string(n) + "}";
      EXPECT_EQ(CountOccurrences(rtf, anchor), 1) << anchor;
      const size_t at = rtf.find(anchor);
      if (at != std::string::npos) {
        EXPECT_TRUE(StartsParagraph(scan, at)) << anchor;
      }
    }
    // The viewers search the lines for "topic" and a number, so the word appears nowhere else.
    EXPECT_EQ(CountOccurrences(Lower(rtf), "topic"), range.last - range.first + 1);
  }
}

TEST(GuideDocuments, GlossaryHasOneParagraphPerTermInListOrder) {
  const std::string rtf = ReadDocument("glossary.rtf");
  const Scan scan = ScanDocument(rtf);
  const std::string lowerRtf = Lower(rtf);
  size_t previous = 0;
  for (const char* term : app::GlossaryTerms) {
    SCOPED_TRACE(term);
    const std::string heading = Encode(term) + ":";
    std::vector<size_t> paragraphs;
    for (size_t start : scan.paragraphStarts)
      if (rtf.compare(start, heading.size(), heading) == 0) paragraphs.push_back(start);
    ASSERT_EQ(paragraphs.size(), 1u) << "paragraphs beginning with " << heading;
    EXPECT_GT(paragraphs[0], previous) << "out of the list's order";
    previous = paragraphs[0];

    // The term and its colon occur only where a term's paragraph begins with it, in any case: its
    // own, and one whose term ends with it ("Rating Program" inside "Experience Rating Program").
    int expected = 0;
    for (const char* other : app::GlossaryTerms) {
      const std::string o = Lower(Encode(other)), t = Lower(Encode(term));
      if (o.size() >= t.size() && o.compare(o.size() - t.size(), t.size(), t) == 0) ++expected;
    }
    EXPECT_EQ(CountOccurrences(lowerRtf, Lower(heading)), expected);
  }
}

}  // namespace
