// What a report printed to a PDF file says, read back with pdftotext.
#pragma once

#include <cstdio>
#include <string>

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

}  // namespace pdf_text
