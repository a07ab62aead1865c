// Whether the vertical rules of a report printed to a PDF run through its words: each page is
// rendered with pdftoppm and read as pixels where the words stand.
#pragma once

#include <QImage>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/pdf_text.h"

namespace pdf_rules {

// Whether a rule runs through a word as rendered (in shades of grey): a column of its box dark
// from its top to its bottom, which no glyph is (a digit leaves the font's descent below it and
// its ascent above).
inline bool RuleThrough(const QImage& page, const pdf_text::Word& word, double pixelsPerPoint) {
  const int left = static_cast<int>(std::ceil(word.xMin * pixelsPerPoint)) + 1;
  const int right = static_cast<int>(std::floor(word.xMax * pixelsPerPoint)) - 1;
  const int top = static_cast<int>(std::ceil(word.yMin * pixelsPerPoint));
  const int bottom = static_cast<int>(std::floor(word.yMax * pixelsPerPoint));
  if (left < 0 || top < 0 || right >= page.width() || bottom >= page.height()) return false;
  for (int x = left; x <= right; ++x) {
    bool dark = true;
    for (int y = top; y <= bottom && dark; ++y) dark = page.constScanLine(y)[x] < 128;
    if (dark) return true;
  }
  return false;
}

// The words of the PDF that `which` picks and that a rule runs through, each with its page;
// `checked` counts the words picked. A page that cannot be rendered is named as such.
inline std::vector<std::string> WordsCrossedByRules(
    const std::string& pdf, const std::function<bool(const std::string&)>& which, int* checked) {
  // Drawn without smoothing, a rule of any thickness is at least one whole dark pixel wide.
  constexpr int kDpi = 100;
  const std::string png = pdf + ".page.png";
  std::vector<std::string> crossed;
  QImage image;
  int rendered = 0;
  *checked = 0;
  for (const pdf_text::Word& word : pdf_text::PdfWords(pdf)) {
    if (!which(word.text)) continue;
    if (word.page != rendered) {
      rendered = word.page;
      const std::string command = "pdftoppm -png -singlefile -aa no -aaVector no -r " +
                                  std::to_string(kDpi) + " -f " + std::to_string(rendered) +
                                  " -l " + std::to_string(rendered) + " '" + pdf + "' '" +
                                  png.substr(0, png.size() - 4) + "'";
      if (std::system(command.c_str()) != 0 || !image.load(QString::fromStdString(png))) {
        crossed.push_back("page " + std::to_string(rendered) + " could not be rendered");
        image = QImage();
      }
      image = image.convertToFormat(QImage::Format_Grayscale8);
    }
    ++*checked;
    if (!image.isNull() && RuleThrough(image, word, kDpi / 72.0))
      crossed.push_back(word.text + " on page " + std::to_string(word.page));
  }
  std::remove(png.c_str());
  return crossed;
}

}  // namespace pdf_rules
