// Placeholder until the guide pages land; their own code replaces this file.
#include "shell/globals.h"
#include "shell/guide_pages.h"
#include "ui/ui.h"

namespace shell {

static int EmptyScreen() {
  int screen = ui::ui_create_container(-1, 0, 0, 1, 1, 0);
  ui::ui_pop_parent();
  return screen;
}

void BuildAboutMenuPage() {
  AboutMenuScreen = EmptyScreen();
}
void BuildUnderstandingPage() {
  UnderstandingScreen = EmptyScreen();
}
void BuildExamplesPage() {
  ExamplesScreen = EmptyScreen();
}
void BuildGlossaryPage() {
  GlossaryScreen = EmptyScreen();
}
void ShowHelpTopic(int, int) {}
bool DispatchGuideEvent(int, int) {
  return false;
}

}  // namespace shell
