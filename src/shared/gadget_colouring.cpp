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
  ui::Colour text{0}, back{0};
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
    ui::ui_set_gadget_color(record.gadget, ui::kColourText, ui::kDefaultColour);
    ui::ui_set_gadget_color(record.gadget, ui::kColourBack, ui::kDefaultColour);
  }
  gRecords.clear();
}

int ApplyGadgetColours(int gadget, ui::TextColour text, ui::BackColour back, int, int mode) {
  if (gadget <= 0 || !ui::ui_gadget_exists(gadget)) return 0;
  ColourRecord* record = FindRecord(gadget);
  if (!record) {
    gRecords.push_back({gadget});
    record = &gRecords.back();
  }
  record->text = text.colour;
  record->back = back.colour;
  record->modes |= mode;
  ui::ui_set_gadget_color(gadget, ui::kColourText, text.colour);
  ui::ui_set_gadget_color(gadget, ui::kColourBack, back.colour);
  ui::ui_redraw_gadget(gadget);
  return record->modes;
}

void ColourGadget(int gadget, ui::TextColour text, ui::BackColour back) {
  ApplyGadgetColours(gadget, text, back, 0, ColourModeFace);
}

void ColourOptionGadget(int gadget, ui::TextColour text, ui::BackColour back) {
  ApplyGadgetColours(gadget, text, back, 0, ColourModeOption);
}

bool GadgetColourRecord(int gadget, GadgetColours* colours) {
  const ColourRecord* record = FindRecord(gadget);
  if (!record) return false;
  if (colours) *colours = {record->text, record->back, record->modes};
  return true;
}

}  // namespace shared
