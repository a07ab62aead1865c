// Colours of controls whose look the toolkit does not let the program set directly: push buttons
// drawn as a flat face in a background colour, option buttons with a coloured caption.
#pragma once

#include "ui/look.h"

namespace shared {

void InitGadgetColouring();      // at start-up, before any gadget is coloured
void ShutDownGadgetColouring();  // in the end sequence: releases everything it holds

constexpr int ColourModeOption = 1;
constexpr int ColourModeFace = 1024;

// Colours a push button (a flat face) or recolours it; the hover looks use this.
void ColourGadget(int gadget, ui::TextColour text, ui::BackColour back);
// Colours an option button's caption and background.
void ColourOptionGadget(int gadget, ui::TextColour text, ui::BackColour back);
// Returns the mode flags of the gadget's colour record (0 when the gadget does not exist).
int ApplyGadgetColours(int gadget, ui::TextColour text, ui::BackColour back, int extra, int mode);

// What a gadget was last coloured with; false when it has no colour record.
struct GadgetColours {
  ui::Colour text{0}, back{0};
  int modes = 0;
};
bool GadgetColourRecord(int gadget, GadgetColours* colours);

}  // namespace shared
