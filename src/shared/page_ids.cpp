/*
 * Expresses fixed pages and the current selection as the same three numbers, so their codes can be
 * compared as text: 1, 2 and 9 give "1.2.9". CurrentPage returns a snapshot that later navigation
 * leaves unchanged.
 */
#include "shared/page_ids.h"

namespace shared {

std::string PageId::Code() const {
  return std::to_string(section) + "." + std::to_string(subPage) + "." + std::to_string(stepTab);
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

PageId CurrentPage() {
  return {CurrentSection, CurrentSubPage, CurrentStepRowTab};
}

}  // namespace shared
