// Hover looks and the help pop-ups of the help icons.
#pragma once

namespace shell {

// Called by the event loop on every mouse move: gives the gadget under the cursor its hovered
// look and the previous one its normal look, and opens or closes the help pop-up.
void TrackHover();

}  // namespace shell
