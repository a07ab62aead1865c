/*
 * Lays out the strip of controls along the bottom edge of a tool's screen and records its gadgets
 * in that tool's ToolStates entry. BuildStepBar opens a container, fills it through the helpers
 * above it and closes it again. Each helper creates its gadget in whichever container is open at
 * that moment, so the order of the calls matters.
 */
#include "shared/step_bar.h"

#include <string>

#include "shared/field_behaviours.h"
#include "shared/fonts.h"
#include "shared/gadget_colouring.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "ui/ui.h"

namespace shared {

namespace {

constexpr ui::Colour kBlack{0};

// The tooltip's words as a screen reader says them: "SAVE AS NEW" is "Save as new".
std::string SpokenName(const std::string& tooltip) {
  std::string name = tooltip;
  // Starts at 1 so that the first letter keeps its capital. An empty tooltip never enters the
  // loop.
  for (size_t i = 1; i < name.size(); ++i)
    if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
  return name;
}

// x and y are pixels already, while width is in picture units and is scaled here. A given name
// wins over the tooltip; with neither, the spoken name is empty.
int StepImageButton(int x, int y, int width, int image, const char* tooltip, const char* name) {
  int button = ui::ui_create_image_button(-1, x, y, RoundPixels(width * ImageScale),
                                          RoundPixels(35 * ImageScale), image, 0);
  if (tooltip) ui::ui_set_gadget_tooltip(button, tooltip);
  ui::ui_set_gadget_accessible(button, name ? name : SpokenName(tooltip ? tooltip : ""), "", 0);
  return button;
}

// Takes y and height in design units, unlike BarLabel, which expects finished pixels.
int FinishButton(int y, int height, const std::string& caption) {
  int button =
      ui::ui_create_button(-1, ScaleX(750), ScaleY(y), ScaleX(220), ScaleY(height), caption, 0);
  ui::ui_set_gadget_font(button, shared::FontArial9Bold);
  ColourGadget(button, ui::TextColour{kBlack}, ui::BackColour{ResultColour});
  return button;
}

int BarLabel(int x, int y, int width, int height, const std::string& text) {
  int label =
      ui::ui_create_label(-1, x, y, width, height, text, ui::kLabelCentre | ui::kLabelCentreImage);
  StyleGadget(label, ui::BackColour{DarkBlueColour}, ui::TextColour{AccentOrangeColour},
              shared::FontArial14);
  return label;
}

}  // namespace

void BuildStepBar(int kind, int screen, const StepBarTexts& texts) {
  double scale = ImageScale;
  int barHeight = ScaleY(52);
  // The container reaches 2 pixels below the lower edge of the screen.
  int bar =
      ui::ui_create_container(-1, 0, ui::ui_gadget_height(screen) - barHeight,
                              ui::ui_gadget_width(screen), barHeight + 2, ui::kContainerBorder);
  ui::ui_set_gadget_color(bar, ui::kColourBack, DarkBlueColour);
  ToolStates[kind].stepBar = bar;
  // Centres the 35-unit pictures in the bar: with both scales at 1 this is (52 - 35) / 2 = 8.5
  // before rounding.
  int by = RoundPixels((barHeight - 35 * scale) / 2);
  int count = BarLabel(ScaleX(440), 0, ScaleX(145), barHeight, "");
  ToolStates[kind].stepCountLabel = count;
  // The "FINISHED!" label and the next button both start here with the same size, so they lie over
  // each other.
  int right = ui::ui_gadget_x(count) + ui::ui_gadget_width(count);
  BarLabel(right, by, RoundPixels(145 * scale), RoundPixels(35 * scale), "FINISHED!");
  // Made from left to right, the order in which Tab reaches them.
  int* buttons = ToolStates[kind].stepBarButtons;
  buttons[StepButtonDelete] = StepImageButton(RoundPixels(10 * scale), by, 44, ImageDelete,
                                              texts.deleteTooltip, texts.deleteName);
  buttons[StepButtonPrint] =
      StepImageButton(RoundPixels(60 * scale), by, 44, ImagePrint, texts.printTooltip, nullptr);
  buttons[StepButtonSaveCurrent] =
      StepImageButton(RoundPixels(104 * scale), by, 44, ImageSaveCurrent, "SAVE CURRENT", nullptr);
  buttons[StepButtonSaveAsNew] =
      StepImageButton(RoundPixels(148 * scale), by, 44, ImageSaveAsNew, "SAVE AS NEW", nullptr);
  // Ends where the step count begins: at scale 1 a count at 440 puts the button at 440 - 145 =
  // 295.
  buttons[StepButtonPrevious] =
      StepImageButton(RoundPixels(ui::ui_gadget_x(count) - 145 * scale), by, 145, ImagePreviousStep,
                      nullptr, "Previous step");
  buttons[StepButtonNext] = StepImageButton(right, by, 145, ImageNextStep, nullptr, "Next step");
  AttachFocusImageButton(buttons[StepButtonNext]);
  // A narrow upright divider. It starts 3 pixels above the bar, which cuts off its top border.
  ui::ui_create_container(-1, RoundPixels(200 * scale), -3, 5, ui::ui_gadget_height(bar) + 3,
                          ui::kContainerRaised);
  // Closes the divider, which had become the parent, so that the finish buttons go into the bar
  // itself.
  ui::ui_pop_parent();
  // The entries count from 1. The three heights, 17 + 17 + 16, fill 50 of the bar's 52 units.
  ToolStates[kind].finishButtons[1] = FinishButton(0, 17, texts.finishAnother);
  ToolStates[kind].finishButtons[2] = FinishButton(17, 17, "Save and return to menu");
  ToolStates[kind].finishButtons[3] = FinishButton(34, 16, "Print detailed report");
  ui::ui_pop_parent();
}

}  // namespace shared
