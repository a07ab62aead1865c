// What a report printed to a PDF file says, read back with pdftotext.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace pdf_text {

// The PDF's text laid out as on the page ("" when it cannot be read); with bbox, one line per
// word with its box in points.
inline std::string PdfText(const std::string& path, bool bbox = false) {
  std::string command =
      std::string("pdftotext ") + (bbox ? "-bbox" : "-layout") + " '" + path + "' -";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  pclose(pipe);
  return text;
}

// A word of the PDF with its page (1 = first) and its box in points.
struct Word {
  int page;
  double xMin, yMin, xMax, yMax;
  std::string text;
};

// Every word of the PDF, read from pdftotext's boxes.
inline std::vector<Word> PdfWords(const std::string& path) {
  std::vector<Word> words;
  const std::string html = PdfText(path, true);
  int page = 0;
  for (size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
    if (html.compare(at, 6, "<page ") == 0) ++page;
    if (html.compare(at, 6, "<word ") != 0) continue;
    Word word{page, 0, 0, 0, 0, ""};
    if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                    &word.xMin, &word.yMin, &word.xMax, &word.yMax) != 4)
      continue;
    size_t start = html.find('>', at) + 1, end = html.find("</word>", start);
    word.text = html.substr(start, end - start);
    words.push_back(word);
  }
  return words;
}

}  // namespace pdf_text
