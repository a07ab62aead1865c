// Whether the texts on screen fit their boxes. Where the glyphs land is found by drawing each
// text unclipped the way its control draws it (drawn, not estimated, so that accents, commas and
// descenders count as painted), and compared with the part of the control left visible: inside
// its frame and text margins, inside every container around it, and not under a control made
// later that paints over it.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace fit {

// One line per text that does not fit, naming the fault, the control, its box and where its
// glyphs land, for every visible label, one-line field, button, option, combo box and rich edit
// in the window. A one-line text counts by its width too, except in fields, which scroll; a
// control that lies under the whole of another is hidden on purpose and does not count. A label
// shown cut ("…" or "#") although the part of its box that shows would hold its whole text at
// its own size is a fault too.
std::vector<std::string> TextMisfits(QWidget* window);

}  // namespace fit
