#include "shared/notices.h"

#include "shared/fonts.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "ui/ui.h"

namespace shared {

namespace {

constexpr int kDesignWidth = 400;
constexpr ui::Font kNoticeFont = shared::FontArial12Bold;

// Grows the label about its centre, 2 x s pixels a pass, until it is 400 design units wide; at
// most 200 passes, so a step of 0 (a very small window) ends all the same. Between the passes the
// window answers a screen reader asking what has appeared.
void OpenSideways(int label) {
  int step = RoundPixels(ImageScale);
  int target = RoundPixels(kDesignWidth * LayoutScaleX);
  for (int pass = 2; pass <= 400; pass += 2) {
    ui::ui_set_gadget_bounds(label, ui::ui_gadget_x(label) - step, ui::kKeep,
                             ui::ui_gadget_width(label) + 2 * step, ui::kKeep);
    ui::ui_redraw_gadget(label);
    ui::ui_hold(0);
    if (ui::ui_gadget_width(label) >= target) break;
  }
}

// Shrinks the label about its middle line, 2 x d pixels a pass.
void CloseVertically(int label) {
  int step = RoundPixels(LayoutScaleY);
  int height = ui::ui_gadget_height(label);
  for (int pass = RoundPixels(100 * LayoutScaleY); pass >= 0; pass -= 2) {
    height -= 2 * step;
    ui::ui_set_gadget_bounds(label, ui::kKeep, ui::ui_gadget_y(label) + step, ui::kKeep,
                             height < 0 ? 0 : height);
    ui::ui_redraw_gadget(ui::ui_gadget_parent(label));
    ui::ui_hold(0);
  }
}

}  // namespace

int CreateNoticeLabel() {
  int label = ui::ui_create_label(-1, 0, 0, 0, 0, "",
                                  ui::kLabelCentre | ui::kLabelCentreImage | ui::kLabelBorder);
  StyleGadget(label, ui::BackColour{DarkBlueColour}, ui::TextColour{AccentOrangeColour},
              kNoticeFont);
  ui::ui_set_gadget_hidden(label, 1);
  return label;
}

void AnimateNotice(int label, const std::string& text) {
  ui::ui_set_gadget_text(label, text);
  ui::ui_set_gadget_bounds(label, ScaleX(500), ScaleY(200), 0, RoundPixels(100 * ImageScale));
  ui::ui_set_gadget_hidden(label, 0);
  ui::ui_announce(label);
  OpenSideways(label);
  ui::ui_hold(1000);
  CloseVertically(label);
  ui::ui_set_gadget_hidden(label, 1);
}

}  // namespace shared
