// The texts and pages of a report printed on the recording target, read back to check what it
// says and where the pages broke: what each page holds, in drawing order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/draw.h"

namespace report_pages {

// One text the report drew, with the page it is on (0 = first).
struct PrintedText {
  std::string text;
  int x, y, width, height, page, fontPixels, backColour;
};

// Every text of the recorded print in drawing order, blank ones too.
inline std::vector<PrintedText> PrintedTexts() {
  std::vector<PrintedText> texts;
  int page = 0;
  for (const ui::DrawOp& op : ui::print_recorded_ops()) {
    if (op.kind == "page") ++page;
    if (op.kind == "text")
      texts.push_back(
          {op.text, op.x, op.y, op.width, op.height, page, op.fontPixels, op.backColour});
  }
  return texts;
}

// The first printed text equal to `text` at or after index `from`; -1 when none.
inline int Find(const std::vector<PrintedText>& texts, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(texts.size()); ++i)
    if (texts[i].text == text) return i;
  return -1;
}

inline int Count(const std::vector<PrintedText>& texts, const std::string& text) {
  int count = 0;
  for (const PrintedText& t : texts) count += t.text == text;
  return count;
}

struct Page {
  std::vector<ui::DrawOp> ink;  // texts, lines and filled boxes, in drawing order
  std::vector<std::string> texts;
};

inline std::vector<Page> RecordedPages() {
  std::vector<Page> pages(1);
  for (const ui::DrawOp& op : ui::print_recorded_ops()) {
    if (op.kind == "page") pages.emplace_back();
    if (op.kind == "font" || op.kind == "page") continue;
    pages.back().ink.push_back(op);
    if (op.kind == "text") pages.back().texts.push_back(op.text);
  }
  return pages;
}

// The page and place of the first text equal to `text` after (page, index); {-1, -1} when none.
struct Where {
  int page = -1, index = -1;
  bool found() const { return page >= 0; }
};

inline Where FindText(const std::vector<Page>& pages, const std::string& text, Where after = {}) {
  for (int p = after.page < 0 ? 0 : after.page; p < static_cast<int>(pages.size()); ++p)
    for (int i = p == after.page ? after.index + 1 : 0; i < static_cast<int>(pages[p].texts.size());
         ++i)
      if (pages[p].texts[i] == text) return {p, i};
  return {};
}

// Every page holds text, and none opens with a rule or bar that belongs to the row above it
// (`opensTable` names the texts that a page may find under a rule of their own).
inline void ExpectEveryPageHoldsTextAndOpensWithIt(const std::vector<Page>& pages,
                                                   const std::vector<std::string>& opensTable) {
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p));
    EXPECT_FALSE(pages[p].texts.empty());
    if (p == 0 || pages[p].texts.empty()) continue;
    bool allowed = false;
    for (const std::string& text : opensTable) allowed |= pages[p].texts[0] == text;
    for (const ui::DrawOp& op : pages[p].ink) {
      if (op.kind == "text") break;
      bool rule = op.colour == 0 && (op.kind == "line" || op.kind == "rect");
      EXPECT_TRUE(!rule || allowed)
          << op.kind << " at y " << op.y << " above \"" << pages[p].texts[0] << "\"";
    }
  }
}

// A section of a report: its heading, and the lines of column captions that may follow
// "heading (continued)" at the top of a page the section runs onto (an empty line where a part of
// the section has no captions).
struct Section {
  std::string heading;
  std::vector<std::vector<std::string>> captions = {{}};
};

// Every page after the first opens with a section's heading, where the section begins, or with
// its heading marked "(continued)" followed by one of its caption lines; and no heading or
// continued head is the last thing on its page.
inline void ExpectEveryPageSaysWhatItContinues(const std::vector<Page>& pages,
                                               const std::vector<Section>& sections) {
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p));
    const std::vector<std::string>& texts = pages[p].texts;
    for (size_t i = 0; i < texts.size(); ++i) {
      for (const Section& section : sections) {
        bool plain = texts[i] == section.heading;
        bool continued = texts[i] == section.heading + " (continued)";
        if (!plain && !continued) continue;
        size_t head = 1;
        if (continued) {
          EXPECT_EQ(i, 0u) << texts[i] << " below the top of its page";
          bool captioned = false;
          for (const std::vector<std::string>& line : section.captions) {
            if (i + 1 + line.size() > texts.size()) continue;
            if (!std::equal(line.begin(), line.end(), texts.begin() + i + 1)) continue;
            captioned = true;
            head = std::max(head, 1 + line.size());
          }
          EXPECT_TRUE(captioned) << texts[i] << " without its captions; next: "
                                 << (i + 1 < texts.size() ? texts[i + 1] : "(nothing)");
        }
        EXPECT_LT(i + head, texts.size()) << texts[i] << " ends its page";
      }
    }
    if (p == 0 || texts.empty()) continue;
    bool headed = false;
    for (const Section& section : sections)
      headed |= texts[0] == section.heading || texts[0] == section.heading + " (continued)";
    EXPECT_TRUE(headed) << "the page opens with \"" << texts[0] << "\"";
  }
}

// The sections of an analysis report of record kind 2 (before and after), 3 (concurrent groups)
// or 4 (potential intervention), with their continued captions.
inline std::vector<Section> AnalysisReportSections(int kind) {
  const char* first[] = {"Before Period", "Non-Intervention Department", "Existing Situation"};
  const char* second[] = {"After Period", "Intervention Department", "Potential Scenario"};
  std::vector<std::string> columns = {first[kind - 2], second[kind - 2]};
  std::vector<std::vector<std::string>> incidents = {columns};
  if (kind == 3) incidents.push_back({});
  if (kind == 4)
    incidents = {{},
                 {"Existing", "Potential", "Situation", "Scenario",
                  "INCIDENTS BREAKDOWN (continued)", "Justification for Estimate"}};
  std::vector<std::string> turnover = columns;
  if (kind == 3) turnover = {"Non-Intervention", "Intervention", "Department", "Department"};
  if (kind == 4) turnover = {"Justification for Estimate"};
  return {
      {kind == 4 ? "POTENTIAL INTERVENTION DESCRIPTION" : "INTERVENTION DESCRIPTION"},
      {"WORK TIME & LABOUR COSTS", {{}, columns}},
      {"OCCUPATIONAL GROUP TOTALS"},
      {"INCIDENTS", incidents},
      {"INTERVENTION COSTS", {{"Details", "Amount"}}},
      {"AT-WORK PRODUCTIVITY", {{"Percentage change", "Value"}}},
      {"TURNOVER COSTS", {turnover}},
      {"INSURANCE COSTS"},
      {"SUMMARY", {columns, {"Calculated"}}},
  };
}

// The texts, each found after the one before it, stand on one page.
inline void ExpectOnOnePage(const std::vector<Page>& pages, const std::vector<std::string>& texts) {
  Where first = FindText(pages, texts[0]), at = first;
  ASSERT_TRUE(first.found()) << texts[0];
  for (size_t i = 1; i < texts.size(); ++i) {
    at = FindText(pages, texts[i], at);
    ASSERT_TRUE(at.found()) << texts[i];
    EXPECT_EQ(at.page, first.page)
        << "\"" << texts[i] << "\" is not on the page of \"" << texts[0] << "\"";
  }
}

// No two texts of a page cover each other (their boxes share no pixel) and every text lies within
// the page's width. Equal texts are not compared with each other, since a shaded row is laid out
// twice, the first time under its band; nor is a text that `exempt` names, which fixed rules
// place close to its neighbour.
inline void ExpectTextsApart(const std::vector<Page>& pages, int width,
                             bool (*exempt)(const std::string&) = nullptr) {
  for (size_t p = 0; p < pages.size(); ++p) {
    std::vector<const ui::DrawOp*> texts;
    for (const ui::DrawOp& op : pages[p].ink)
      if (op.kind == "text" && op.text.find_first_not_of(' ') != std::string::npos)
        texts.push_back(&op);
    for (size_t i = 0; i < texts.size(); ++i) {
      const ui::DrawOp& a = *texts[i];
      EXPECT_GE(a.x, 0) << a.text;
      EXPECT_LE(a.x + a.width, width) << a.text;
      if (exempt && exempt(a.text)) continue;
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const ui::DrawOp& b = *texts[j];
        if (a.text == b.text || (exempt && exempt(b.text))) continue;
        bool across = a.x < b.x + b.width && b.x < a.x + a.width;
        bool down = a.y < b.y + b.height && b.y < a.y + a.height;
        EXPECT_FALSE(across && down) << "\"" << a.text << "\" at " << a.x << "," << a.y << " and \""
                                     << b.text << "\" at " << b.x << "," << b.y << ", page " << p;
      }
    }
  }
}

// No text of the recorded report is drawn smaller than 80% of the font selected for it, and the
// texts `whole` stand whole among the printed texts.
inline void ExpectTextsFullEnoughAndWhole(const std::vector<std::string>& whole) {
  int selected = 0;
  std::vector<std::string> printed;
  for (const ui::DrawOp& op : ui::print_recorded_ops()) {
    if (op.kind == "font") selected = op.fontPixels;
    if (op.kind != "text" || op.text.find_first_not_of(' ') == std::string::npos) continue;
    printed.push_back(op.text);
    // The scaled font's pixel height is cut to a whole pixel.
    EXPECT_GE(op.fontPixels, static_cast<int>(0.8 * selected))
        << "\"" << op.text << "\" at " << op.x << "," << op.y;
  }
  for (const std::string& text : whole)
    EXPECT_NE(std::find(printed.begin(), printed.end(), text), printed.end()) << text;
}

}  // namespace report_pages
