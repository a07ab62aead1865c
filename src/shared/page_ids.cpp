#include "shared/page_ids.h"

namespace shared {

namespace {

// A tool whose steps are the middle row has no step row selected on its pages.
PageId ToolPage(Tool tool, int tab) {
  const ToolFrame& frame = FrameOf(tool);
  if (frame.middleTab == StepsInMiddleRow) return {frame.section, tab, 0};
  return {frame.section, frame.middleTab, tab};
}

}  // namespace

std::string PageId::Code() const {
  return std::to_string(section) + "." + std::to_string(subPage) + "." + std::to_string(step);
}

PageId PageId::OwnAnalysisOptions() {
  return {SectionOwnAnalysis, OwnAnalysisOptionsTab, 0};
}
PageId PageId::AboutMenu() {
  return {SectionAbout, AboutMenuTab, 0};
}
PageId PageId::Understanding() {
  return {SectionAbout, UnderstandingTab, 0};
}
PageId PageId::Examples() {
  return {SectionAbout, ExamplesTab, 0};
}
PageId PageId::Glossary() {
  return {SectionAbout, GlossaryTab, 0};
}
PageId PageId::ToolStart(Tool tool) {
  return ToolPage(tool, StartPageTab);
}
PageId PageId::ToolStep(Tool tool, int step) {
  return ToolPage(tool, TabOfStep(step));
}

PageId CurrentPage() {
  return {CurrentSection, CurrentSubPage, CurrentStep};
}

}  // namespace shared
