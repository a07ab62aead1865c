// The about section's reader: menu, Understanding guide, examples of evaluations, glossary.
#pragma once

namespace shell {

// Each builds its page once inside the current parent and stores its screen in globals.h.
void BuildAboutMenuPage();
void BuildUnderstandingPage();
void BuildExamplesPage();
void BuildGlossaryPage();

// Loads Understanding document `section` (0-6) into the viewer and scrolls to its topic.
void ShowHelpTopic(int section, int topic);

// The reactions of the guide pages' controls and of GuideLinks; returns true when the gadget was
// one of them.
bool DispatchGuideEvent(int gadget, int subtype);

}  // namespace shell
