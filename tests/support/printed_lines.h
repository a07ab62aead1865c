// What a printed report says, one readable line per printed item, compared in order with a golden
// text kept beside the test. Each line names the item, its column and how far it stands below the
// item before it, so a value printed in the wrong column, a rule that went missing or a line
// advance that shrank all show up as one changed line:
//
//   text  right 0.65  dy 0     "$2,824,275.00"      a text whose right edge is at 0.65 W
//   text  left 0.43   dy 47    "Lift Study"         a text whose left edge is at 0.43 W
//   text  left x10    dy 0     "Labour cost"        a text at a fixed pixel position
//   text  near 0.31   dy 0     "Tarnwick Mills"     none of those: its left edge to 0.01 W
//   text  left 0.30 right 0.43 ...                  both edges on a hundredth
//   rule  0.00-1.00   dy 35                         a one-pixel line across part of the width
//   bar   0.00-1.00   dy 35  h 3                    a filled black box
//   band  0.00-1.00   dy 35  h 54                   a shaded box
//   box   0.48-0.48   dy 0   h 240                  an outline, or a line that runs down
//   page                                            a page break
//
// Texts printed in a shaded band are marked "on grey". Setting TARNWICK_WRITE_GOLDEN=1 writes the
// golden texts anew from what is printed (to be read against what the report must say before
// they are kept).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/draw.h"

namespace printed_lines {

inline std::string Fraction(int x, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(x) / width);
  return text;
}

// The column of a text: the hundredth of the width that its left or right edge stands on exactly
// (both when both do), a small fixed pixel position, or failing those the nearest hundredth of its
// left edge.
inline std::string Column(const ui::DrawOp& op, int width) {
  auto onGrid = [&](int x) {
    for (int f = 1; f <= 100; ++f)
      if (x == static_cast<int>(std::nearbyint(f * width / 100.0))) return true;
    return false;
  };
  bool left = onGrid(op.x), right = onGrid(op.x + op.width);
  if (left && right)
    return "left " + Fraction(op.x, width) + " right " + Fraction(op.x + op.width, width);
  if (right) return "right " + Fraction(op.x + op.width, width);
  if (left) return "left " + Fraction(op.x, width);
  if (op.x <= 20) return "left x" + std::to_string(op.x);
  return "near " + Fraction(op.x, width);
}

// A text on one line of the golden text: line breaks shown as \n and \r.
inline std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text)
    quoted += c == '\n' ? std::string("\\n") : c == '\r' ? "\\r" : std::string(1, c);
  return quoted + "\"";
}

inline std::string Pad(std::string text, size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// The recorded print, one line per item. Empty texts and font choices draw nothing and are left
// out; so are white boxes.
inline std::vector<std::string> Lines(int width) {
  constexpr int kWhite = 0xFFFFFF;
  std::vector<std::string> lines;
  int lastY = 0;
  for (const ui::DrawOp& op : ui::print_recorded_ops()) {
    if (op.kind == "page") {
      lines.push_back("page");
      lastY = 0;
      continue;
    }
    if (op.kind == "font" || (op.kind == "text" && op.text.empty())) continue;
    std::string dy = "dy " + std::to_string(op.y - lastY);
    lastY = op.y;
    if (op.kind == "text") {
      std::string line =
          "text  " + Pad(Column(op, width), 11) + " " + Pad(dy, 8) + " " + Quoted(op.text);
      if (op.backColour != -1 && op.backColour != kWhite) line += " on grey";
      lines.push_back(line);
      continue;
    }
    if (op.kind == "rect" && op.colour == kWhite) continue;
    std::string kind = op.kind == "rect"                    ? (op.colour == 0 ? "bar" : "band")
                       : op.kind == "line" && op.y2 == op.y ? "rule"
                                                            : "box";
    int right = op.kind == "line" ? op.x2 : op.x + op.width;
    int height = op.kind == "line" ? op.y2 - op.y : op.height;
    std::string line = Pad(kind, 5) + " " + Fraction(op.x, width) + "-" + Fraction(right, width) +
                       "   " + Pad(dy, 8);
    if (kind != "rule") line += " h " + std::to_string(height);
    lines.push_back(line);
  }
  return lines;
}

// The golden text `name` of a test folder ("analysis/reports").
inline std::filesystem::path GoldenPath(const std::string& folder, const std::string& name) {
  return std::filesystem::path(TARNWICK_TESTS_DIR) / folder / "golden" / (name + ".txt");
}

// Compares the printed lines with the golden text, line by line in order, and reports the first
// lines that differ with a little of what surrounds them.
inline void ExpectLinesAsGolden(const std::vector<std::string>& lines, const std::string& folder,
                                const std::string& name) {
  std::filesystem::path path = GoldenPath(folder, name);
  const char* write = std::getenv("TARNWICK_WRITE_GOLDEN");
  if (write && std::string(write) == "1") {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << "\n";
    return;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in.good()) << "no golden text " << path;
  std::vector<std::string> golden;
  for (std::string line; std::getline(in, line);) golden.push_back(line);
  int shown = 0;
  for (size_t i = 0; i < std::max(lines.size(), golden.size()) && shown < 6; ++i) {
    std::string printed = i < lines.size() ? lines[i] : "(nothing)";
    std::string wanted = i < golden.size() ? golden[i] : "(nothing)";
    if (printed == wanted) continue;
    std::ostringstream context;
    for (size_t c = i >= 3 ? i - 3 : 0; c < i && c < golden.size(); ++c)
      context << "    " << golden[c] << "\n";
    ADD_FAILURE() << name << " line " << i + 1 << "\n  wanted:  " << wanted
                  << "\n  printed: " << printed << "\n  after:\n"
                  << context.str();
    ++shown;
  }
  EXPECT_EQ(lines.size(), golden.size()) << name;
}

}  // namespace printed_lines
