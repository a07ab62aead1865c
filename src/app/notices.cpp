/*
 * Animates a text in one tool's notice label; other kinds are ignored.
 */
#include "app/notices.h"

#include "shared/globals.h"
#include "shared/notices.h"
#include "shared/tools.h"

namespace app {

void ShowNotice(int kind, const std::string& text) {
  if (!shared::IsToolKind(kind)) return;
  shared::AnimateNotice(shared::ToolStates[kind].noticeLabel, text);
}

}  // namespace app
