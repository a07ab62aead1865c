// Colours of controls whose look the toolkit does not let the program set directly: push buttons
// drawn as a flat face in a background colour.
#pragma once

#include "ui/look.h"

namespace shared {

void InitGadgetColouring();      // at start-up, before any gadget is coloured
void ShutDownGadgetColouring();  // in the end sequence: releases everything it holds

// Colours a push button (a flat face) or recolours it; the hover looks use this.
void ColourGadget(int gadget, ui::TextColour text, ui::BackColour back);

}  // namespace shared
