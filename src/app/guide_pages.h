// The about section's reader: menu, Understanding guide, examples of evaluations, glossary.
#pragma once

#include <string>

#include "ui/ui.h"

namespace app {

// Each builds its page once inside the current parent and stores its screen in globals.h.
// Forgets the viewers and the topic shown (start-up).
void ResetGuidePages();
void BuildAboutMenuPage();
void BuildUnderstandingPage();
void BuildExamplesPage();
void BuildGlossaryPage();

// Loads Understanding document `section` (0-6) into the viewer and scrolls to its topic.
void ShowHelpTopic(int section, int topic);

// The reactions of the guide pages' controls and of GuideLinks; returns true when the gadget was
// one of them.
bool DispatchGuideEvent(int gadget, int subtype);

// ---- The guide's own state, set up by the page builders ---------------------------------------
// The compiled-in guide documents.
constexpr int GuideDocumentCount = 7;
extern const char* const GuideDocuments[GuideDocumentCount];  // the Understanding documents
// The read-only viewers and the panels that hold them.
extern int UnderstandingViewer, UnderstandingViewerPanel, ExamplesViewer, GlossaryViewer;
// The document in UnderstandingViewer.
extern int CurrentGuideSection;
// The glossary's terms in the order of its list.
constexpr int GlossaryTermCount = 57;
extern const char* const GlossaryTerms[GlossaryTermCount];

// The hook of a read-only viewer (the guide viewers, the help pop-up's text): a click never
// gives it the focus or a selection, it only sets ClickFlag so that the arrows and the wheel of
// the page's list scroll the viewer.
int ReadOnlyTextProc(int gadget, ui::Message& message);

// The line of a viewer that holds the hidden anchor "topic" + number; -1 when there is none.
int FindTopicLine(int viewer, int number);
// The line of the glossary viewer whose paragraph starts with the term and ":"; -1 when none.
int FindGlossaryTermLine(int viewer, const std::string& term);

}  // namespace app
