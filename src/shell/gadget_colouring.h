// Colours of controls whose look the toolkit does not let the program set directly.
#pragma once

namespace shell {

void InitGadgetColouring();      // at start-up, before any gadget is coloured
void ShutDownGadgetColouring();  // in the end sequence: releases everything it holds

}  // namespace shell
