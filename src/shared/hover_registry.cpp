/*
 * Keeps two tables that are filled as pages are built and looked up by gadget number: hovered
 * looks, and the texts behind the help icons. Hover rows fill from 1 upwards without gaps, and a
 * lookup walks them until it meets the gadget or an empty row. Help texts are found by the icon's
 * number as decimal text. Both tables have a fixed size and silently drop what comes once they are
 * full, until ResetHoverRegistry empties them.
 */
#include "shared/hover_registry.h"

#include "shared/gadget_colouring.h"
#include "shared/globals.h"
#include "ui/rtf.h"
#include "ui/ui.h"

namespace shared {

namespace {
HoverRow HoverTable[HoverCapacity + 1];  // rows 1-100; row 0 unused
}  // namespace
int HoverCount = 0;
HelpTextEntry HelpTextTable[HelpTextCapacity];
int HelpTextCount = 0;
int HelpIconImages[7] = {};
int LastRowHelpIcon = 0;

namespace {

constexpr ui::Colour kBlack{0};

}  // namespace

// RTF is reduced to plain text first, so that breaks left by the conversion become blanks too.
// Each character gives its own blank: "\r\n" gives two.
std::string SpokenHelpText(const std::string& text) {
  std::string spoken = IsRtf(text) ? ui::rtf_plain_text(text) : text;
  for (char& c : spoken)
    if (c == '~' || c == '\n' || c == '\r') c = ' ';
  return spoken;
}

// A gadget registered twice keeps the look of its first row, since ApplyHoverState stops at the
// first match.
void RegisterHoverGadget(int gadget, int kind, int a, int b, int c, int d) {
  if (HoverCount >= HoverCapacity) return;
  ++HoverCount;
  HoverTable[HoverCount] = {gadget, kind, a, b, c, d};
}

void RegisterHoverColours(int gadget, int kind, ui::BackColour hoverBack, ui::TextColour hoverText,
                          ui::BackColour back, ui::TextColour text) {
  RegisterHoverGadget(gadget, kind, hoverBack.colour.rgb, hoverText.colour.rgb, back.colour.rgb,
                      text.colour.rgb);
}

void ApplyHoverState(int gadget, int state) {
  for (int i = 1; i <= HoverCapacity; ++i) {
    const HoverRow& row = HoverTable[i];
    // Gadget 0 marks the end of the filled rows, so a row registered for gadget 0 would hide those
    // after it.
    if (row.gadget == 0) return;
    if (row.gadget != gadget) continue;
    bool hovered = state == 1;
    switch (row.kind) {
      case kHoverColours:
        ui::ui_set_gadget_colors(gadget, ui::BackColour{ui::Colour{hovered ? row.a : row.c}},
                                 ui::TextColour{ui::Colour{hovered ? row.b : row.d}});
        break;
      case kHoverImage:
        ui::ui_set_gadget_image(gadget, hovered ? row.a : row.b);
        break;
      case kHoverFinishButton:
        ColourGadget(gadget, ui::TextColour{kBlack},
                     ui::BackColour{hovered ? AccentOrangeColour : ResultColour});
        break;
      case kHoverColouredButton:
        if (hovered)
          ColourGadget(gadget, ui::TextColour{ui::Colour{row.b}},
                       ui::BackColour{ui::Colour{row.a}});
        else
          ColourGadget(gadget, ui::TextColour{ui::Colour{row.d}},
                       ui::BackColour{ui::Colour{row.c}});
        break;
      default:
        break;
    }
    return;
  }
}

bool IsRtf(const std::string& text) {
  return text.rfind("{\\rtf", 0) == 0;
}

void RegisterHelpText(const std::string& text, int iconX, int iconGadget) {
  int icon = iconGadget == -1 ? LastRowHelpIcon : iconGadget;
  ui::ui_set_gadget_hidden(icon, 0);
  if (iconX > -1)
    ui::ui_set_gadget_bounds(icon, RoundPixels(iconX * LayoutScaleX), ui::kKeep, ui::kKeep,
                             ui::kKeep);
  // The icon is already shown and placed by now, so with a full table it stays visible but gets no
  // description or pop-up text here.
  if (HelpTextCount >= HelpTextCapacity) return;
  std::string shown = text;
  for (char& c : shown)
    if (c == '~') c = '\r';
  // A screen reader hears the text as it shows, never the markup of a formatted one. Most icons
  // are never asked, so the plain text waits until one is.
  ui::ui_set_gadget_description_by(icon, [text] { return SpokenHelpText(text); });
  // The icon is a button of the keyboard too: Return or Space opens its text, as the mouse does.
  ui::ui_set_gadget_activation(icon, ui::kRoleButton);
  HelpTextTable[HelpTextCount++] = {std::to_string(icon), shown};
}

void NameHelpIcon(int icon, const std::string& subject) {
  ui::ui_set_gadget_accessible(icon, "Help: " + subject, "", 0);
}

int HelpIconImageFor(ui::Colour colour) {
  // The order must match that of HelpIconImages, because a colour's position here picks its image:
  // HeadingColour is third and gives HelpIconImages[2].
  const ui::Colour colours[6] = {RowColourA,       RowColourB,   HeadingColour,
                                 CalculatedColour, ResultColour, SummaryBlueColour};
  for (int i = 0; i < 6; ++i)
    if (colour == colours[i]) return HelpIconImages[i];
  return 0;
}

const HelpTextEntry* HelpEntryOf(int gadget) {
  std::string number = std::to_string(gadget);
  // With two texts for one icon the earlier wins. The pointer returned leads into the table
  // itself, so a reset blanks what it points to.
  for (int i = 0; i < HelpTextCount; ++i)
    if (HelpTextTable[i].icon == number) return &HelpTextTable[i];
  return nullptr;
}

void ResetHoverRegistry() {
  for (HoverRow& row : HoverTable) row = HoverRow{};
  HoverCount = 0;
  for (HelpTextEntry& entry : HelpTextTable) entry = HelpTextEntry{};
  HelpTextCount = 0;
  for (int& image : HelpIconImages) image = 0;
  LastRowHelpIcon = 0;
}

}  // namespace shared
