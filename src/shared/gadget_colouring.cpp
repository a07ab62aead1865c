// Push buttons drawn as a flat face in a colour of the program's own and option buttons with a
// coloured caption. The toolkit colours both directly through the gadget's palette; this keeps
// one colour record per coloured gadget so that recolouring (the hover looks) reuses it and the
// end sequence can give every gadget its plain look back.
#include "shared/gadget_colouring.h"

#include <vector>

#include "ui/ui.h"

namespace shared {

namespace {

struct ColourRecord {
  int gadget = 0;
  int text = 0, back = 0;
  int modes = 0;
};

std::vector<ColourRecord> gRecords;

ColourRecord* FindRecord(int gadget) {
  for (ColourRecord& record : gRecords)
    if (record.gadget == gadget) return &record;
  return nullptr;
}

}  // namespace

void InitGadgetColouring() {
  gRecords.clear();
}

void ShutDownGadgetColouring() {
  for (const ColourRecord& record : gRecords) {
    if (!ui::ui_gadget_exists(record.gadget)) continue;
    ui::ui_set_gadget_color(record.gadget, ui::kColourText, -1);
    ui::ui_set_gadget_color(record.gadget, ui::kColourBack, -1);
  }
  gRecords.clear();
}

int ApplyGadgetColours(int gadget, int textColour, int backColour, int, int mode) {
  if (gadget <= 0 || !ui::ui_gadget_exists(gadget)) return 0;
  ColourRecord* record = FindRecord(gadget);
  if (!record) {
    gRecords.push_back({gadget});
    record = &gRecords.back();
  }
  record->text = textColour;
  record->back = backColour;
  record->modes |= mode;
  ui::ui_set_gadget_color(gadget, ui::kColourText, textColour);
  ui::ui_set_gadget_color(gadget, ui::kColourBack, backColour);
  ui::ui_redraw_gadget(gadget);
  return record->modes;
}

void ColourGadget(int gadget, int textColour, int backColour) {
  ApplyGadgetColours(gadget, textColour, backColour, 0, ColourModeFace);
}

void ColourOptionGadget(int gadget, int textColour, int backColour) {
  ApplyGadgetColours(gadget, textColour, backColour, 0, ColourModeOption);
}

bool GadgetColourRecord(int gadget, GadgetColours* colours) {
  const ColourRecord* record = FindRecord(gadget);
  if (!record) return false;
  if (colours) *colours = {record->text, record->back, record->modes};
  return true;
}

}  // namespace shared
