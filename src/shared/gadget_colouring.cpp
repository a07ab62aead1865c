// Push buttons drawn as a flat face in a colour of the program's own. The toolkit colours them
// directly through the gadget's palette; this keeps the list of coloured gadgets so that the end
// sequence can give every one its plain look back.
#include "shared/gadget_colouring.h"

#include <algorithm>
#include <vector>

#include "ui/ui.h"

namespace shared {

namespace {

std::vector<int> gColoured;

}  // namespace

void InitGadgetColouring() {
  gColoured.clear();
}

void ShutDownGadgetColouring() {
  for (int gadget : gColoured) {
    if (!ui::ui_gadget_exists(gadget)) continue;
    ui::ui_set_gadget_colors(gadget, ui::BackColour{ui::kDefaultColour},
                             ui::TextColour{ui::kDefaultColour});
  }
  gColoured.clear();
}

void ColourGadget(int gadget, ui::TextColour text, ui::BackColour back) {
  if (gadget <= 0 || !ui::ui_gadget_exists(gadget)) return;
  if (std::find(gColoured.begin(), gColoured.end(), gadget) == gColoured.end())
    gColoured.push_back(gadget);
  ui::ui_set_gadget_colors(gadget, back, text);
  ui::ui_redraw_gadget(gadget);
}

}  // namespace shared
