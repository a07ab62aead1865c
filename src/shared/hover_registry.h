// What the page builders tell the hover tracking as they build: the hovered looks of gadgets that
// the tracking does not know by role, and the help texts of the help icons. The application's
// top reads these tables as the mouse moves.
#pragma once

#include <string>

#include "ui/look.h"

namespace shared {

// Looks that TrackHover does not know by role. A: hovered background / image, B: hovered text,
// C: normal background / image, D: normal text.
enum HoverKind {
  kHoverColours = 1,         // plain colours: background A, text B / background C, text D
  kHoverImage = 2,           // image button: image A / image B
  kHoverFinishButton = 3,    // coloured button: black on AccentOrange / black on ResultColour
  kHoverColouredButton = 4,  // coloured button: background A, text B / background C, text D
};
struct HoverRow {
  int gadget = 0, kind = 0, a = 0, b = 0, c = 0, d = 0;
};
constexpr int HoverCapacity = 100;
extern int HoverCount;

struct HelpTextEntry {
  std::string icon;  // the help icon's gadget number as decimal text
  std::string text;  // "~" already turned into line breaks
};
constexpr int HelpTextCapacity = 351;
extern HelpTextEntry HelpTextTable[HelpTextCapacity];
extern int HelpTextCount;

// Images of the help icons by row colour: RowColourA, RowColourB, HeadingColour,
// CalculatedColour, ResultColour, SummaryBlueColour, CalculatedColour2.
extern int HelpIconImages[7];
// The help icon of the question row just built (0 when it has none).
extern int LastRowHelpIcon;

void RegisterHoverGadget(int gadget, int kind, int a, int b, int c, int d);
// A gadget of kHoverColours or kHoverColouredButton: its looks under the mouse and away from it.
void RegisterHoverColours(int gadget, int kind, ui::BackColour hoverBack, ui::TextColour hoverText,
                          ui::BackColour back, ui::TextColour text);
// Gives a registered gadget its hovered look (state 1) or its normal look (0).
void ApplyHoverState(int gadget, int state);
// Shows the icon (-1: LastRowHelpIcon), moves it to design x iconX unless that is -1, and keeps
// the text for the pop-up.
void RegisterHelpText(const std::string& text, int iconX, int iconGadget);
// What a screen reader calls a help icon: "Help: " and the question or subject it explains (its
// help text becomes the description when registered).
void NameHelpIcon(int icon, const std::string& subject);
// The help icon image for a row background, 0 when that colour has no icon.
int HelpIconImageFor(ui::Colour colour);
// The registered help of a help icon; nullptr when the gadget is none.
const HelpTextEntry* HelpEntryOf(int gadget);
// Whether a formatted (RTF) text rather than plain text.
bool IsRtf(const std::string& text);
// A help text as a screen reader says it: the words it shows, on one line.
std::string SpokenHelpText(const std::string& text);

// Zeroes the tables above (every start-up begins from zero).
void ResetHoverRegistry();

}  // namespace shared
