/*
 * Builds the front page and the page of the three analysis options, turning design units into
 * pixels with ScaleX and ScaleY. Each builder opens a container that becomes the parent of the
 * gadgets created next and pops it at the end, so every open needs its pop. Tile numbers and the
 * third option's two pictures go into shared arrays, where hover.cpp looks them up to change their
 * looks. Positions are worked out once, while building, so the scale factors and the front page's
 * pictures have to be ready beforehand.
 */
#include "app/home_page.h"

#include <string>
#include <vector>

#include "shared/fonts.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace app {

namespace {

constexpr ui::Colour kBannerColour = shared::Rgb(33, 64, 146);
constexpr ui::Colour kBlack{0};
constexpr ui::Font kTileFont = shared::FontArial15Bold;
constexpr ui::Font kDescriptionFont = shared::FontArial14;
// Together with the blue text of the hovered picture below, this matches the hover colours
// hover.cpp gives the label tiles; change them in both places or the third option tile will stand
// out.
constexpr ui::Colour kOptionHoverFill = shared::Rgb(200, 150, 0);
// Has to stay above the two tables below: they build captions from it at start-up, and objects in
// one source file are initialised in the order they are defined.
const std::string CR = shared::LineBreakText;

// A bordered box showing one picture of its size, as a tile shows its label; returns the picture.
int PictureTile(int x, int y, int width, int height, int image) {
  ui::ui_create_container(-1, x, y, width, height, ui::kContainerBorder);
  // The picture fills the box from its corner, and its number rather than the box's is handed
  // back, because hover.cpp swaps the image on the picture itself.
  int picture = ui::ui_create_picture(-1, 0, 0, width, height, image, 0);
  ui::ui_pop_parent();
  return picture;
}

// Pops its own strip before returning, so the caller goes on adding to the screen; the returned
// strip tells the caller where the space below the banner begins.
int BuildBanner() {
  int strip = ui::ui_create_container(-1, 0, 0, shared::ScaleX(1024), shared::ScaleY(105), 0);
  ui::ui_set_gadget_color(strip, ui::kColourBack, kBannerColour);
  if (ui::img_valid(shared::ImageBanner)) {
    int width = shared::RoundPixels(ui::img_width(shared::ImageBanner) * shared::BannerScale);
    int height = shared::RoundPixels(ui::img_height(shared::ImageBanner) * shared::BannerScale);
    // The shared image itself is resized, so the lines below read its size again to centre it: at
    // a strip height of 105 and a picture height of 65 it starts at 20.
    if (width > 0 && height > 0) ui::img_resize(shared::ImageBanner, width, height);
    ui::ui_create_picture(-1, 0, (shared::ScaleY(105) - ui::img_height(shared::ImageBanner)) / 2,
                          ui::img_width(shared::ImageBanner), ui::img_height(shared::ImageBanner),
                          shared::ImageBanner, 0);
  }
  shared::Label(shared::ScaleX(260), shared::ScaleY(30), shared::ScaleX(600), shared::ScaleY(100),
                "Tarnwick:", 0, ui::TextColour{shared::TabOrangeColour},
                ui::BackColour{shared::NavyColour}, shared::FontRockwell28);
  shared::Label(shared::ScaleX(795), shared::ScaleY(30), shared::ScaleX(300), shared::ScaleY(100),
                "A cost-benefit tool" + CR + "for Norvale workplaces", 0,
                ui::TextColour{shared::TabOrangeColour}, ui::BackColour{shared::NavyColour},
                shared::FontRockwell15);
  ui::ui_pop_parent();
  return strip;
}

// The home picture fills the height between banner and footer; returns its width.
int PlaceHomePicture(int top, int gap) {
  int width = ui::img_width(shared::ImageHomePicture),
      height = ui::img_height(shared::ImageHomePicture);
  // A picture without a size, or no room between the bars, gives width 0, and the caller then
  // spreads its columns over the whole screen.
  if (width <= 0 || height <= 0 || gap <= 0) return 0;
  // Keeps the proportions: a picture of 800 by 600 in a gap of 450 becomes 600 wide. The cast
  // makes the division fractional, so that rounding has something to work on.
  int scaled = shared::RoundPixels(static_cast<double>(width) * gap / height);
  if (scaled < 1) return 0;
  ui::img_resize(shared::ImageHomePicture, scaled, gap);
  ui::ui_create_picture(-1, 0, top, scaled, gap, shared::ImageHomePicture, 0);
  return scaled;
}

// The tile field is the index in HomeSectionTiles, not the place on the page; the place follows
// from the order of the table, so the first entry stands at the top.
struct HomeTileText {
  int tile;
  std::string caption, description;
};

const HomeTileText kHomeTiles[] = {
    {3, CR + "DO YOUR OWN" + CR + "ANALYSIS",
     "Measure the costs and benefits of your health && safety interventions."},
    {2, CR + "INCIDENT COST" + CR + "CALCULATOR",
     "Calculate the costs of your health && safety incidents. Retrieve past incidents from your "
     "database."},
    {1, CR + "ABOUT Tarnwick",
     "Learn how to use this tool, search the glossary of terms, review examples and get contact "
     "information."},
};

}  // namespace

void BuildHomePage() {
  int screen =
      ui::ui_create_container(-1, 0, 0, shared::StartClientWidth, shared::StartClientHeight, 0);
  ui::ui_set_gadget_color(screen, ui::kColourBack, shared::RowColourA);
  int banner = BuildBanner();
  int screenHeight = ui::ui_gadget_height(screen);
  int footerTop = screenHeight - shared::ScaleY(105);
  int footer =
      ui::ui_create_container(-1, 0, footerTop, shared::ScaleX(1024), shared::ScaleY(105), 0);
  ui::ui_set_gadget_color(footer, ui::kColourBack, kBannerColour);
  ui::ui_pop_parent();

  int top = shared::GetGadgetBottomEdge(banner), gap = footerTop - top;
  int pictureWidth = PlaceHomePicture(top, gap);
  int tileWidth = shared::ScaleX(220), tileHeight = shared::ScaleY(100);
  int textWidth = shared::ScaleX(360), textHeight = shared::ScaleY(100);
  // Shares the height left over by the tiles: q above the first and s between them, with the
  // division's remainder going mostly to s. With a gap of 502 and tiles of 100, free is 202, q is
  // 50 and s is 51, so the tiles start 50, 201 and 352 below the banner.
  int free = gap - 3 * tileHeight, q = free / 4, s = (free - 2 * q) / 2;
  // Three equal gaps: picture to tile, tile to text, text to the right edge. A screen of 1024 with
  // a picture of 300, tiles of 220 and text of 360 leaves 144, so g is 48.
  int g = (ui::ui_gadget_width(screen) - pictureWidth - tileWidth - textWidth) / 3;
  std::vector<int> descriptions;
  for (int i = 0; i < 3; ++i) {
    const HomeTileText& text = kHomeTiles[i];
    int y = top + q + i * (s + tileHeight);
    shared::HomeSectionTiles[text.tile] =
        shared::TileButton(pictureWidth + g, y, tileWidth, tileHeight, text.caption);
    ui::ui_set_gadget_accessible(shared::HomeSectionTiles[text.tile], "",
                                 ui::ui_caption_text(text.description), 0);
    descriptions.push_back(shared::Label(pictureWidth + 2 * g + tileWidth,
                                         y + shared::RoundPixels(0.1 * textHeight), textWidth,
                                         textHeight, text.description, 0, ui::TextColour{kBlack},
                                         ui::BackColour{shared::RowColourA}, kDescriptionFont));
  }
  // The three descriptions read as one kind of text, so they keep one size.
  ui::ui_tie_label_sizes(descriptions);
  ui::ui_pop_parent();
}

namespace {

// One of the third option tile's two looks: four centred lines on a filled box.
int DrawOptionImage(ui::BackColour back, ui::TextColour text) {
  ui::Colour fill = back.colour;
  int image = ui::img_create_blank(-1, shared::ScaleX(260), shared::ScaleY(125));
  // When drawing cannot begin, the image is still returned, so the caller has a picture number to
  // store; draw_end belongs only to a drawing that did begin.
  if (!ui::draw_begin(ui::img_drawing_target(image))) return image;
  int width = ui::img_width(image), height = ui::img_height(image);
  ui::draw_rect_colored(0, 0, width, height, fill);
  // The font is selected before anything is measured, since both the line step and the text widths
  // depend on it.
  ui::draw_select_font(ui::font_handle(kTileFont));
  ui::draw_set_front_color(text.colour);
  ui::draw_set_back_color(fill);
  // The lines stand as far apart as those of the label tiles beside it.
  int lineHeight = ui::draw_measure_line_step();
  // Centres the block of lines; the 4 must equal the number of strings in the loop. A height of
  // 125 and a step of 23 give a start at 16.
  int y = (height - 4 * lineHeight) / 2;
  for (const char* line : {"OPTION 3:", "POTENTIAL", "INTERVENTION", "ANALYSIS"}) {
    ui::draw_text((width - ui::draw_measure_text_width(line)) / 2, y, line);
    y += lineHeight;
  }
  ui::draw_end();
  return image;
}

// Both offsets are design units counted from the lower edge of the title, so linkOffset is not
// relative to its own row.
struct OptionRow {
  int topOffset, linkOffset;
  std::string caption, description;
  double guidePosition;
};

// How far a "Learn more" link stands below the last line of its description, in design units.
constexpr int kLinkGap = 10;

// What the third tile's picture says, for the screen reader.
const char* const kOptionThreeName = "OPTION 3: POTENTIAL INTERVENTION ANALYSIS";

const OptionRow kOptionRows[] = {
    {50, 125, CR + "OPTION 1:" + CR + "BEFORE && AFTER" + CR + "ANALYSIS",
     "Measure the costs and consequences of an intervention by comparing before and after.", 4.1},
    {204, 279, CR + "OPTION 2:" + CR + "CONCURRENT GROUPS" + CR + "ANALYSIS",
     "Measure the costs and consequences of an intervention by comparing two groups.", 5.1},
    {358, 413, "", "Measure the costs and consequences of a potential intervention.", 6.1},
};

}  // namespace

void BuildOwnAnalysisOptionsPage() {
  int width = ui::ui_gadget_width(shared::ContentContainer);
  shared::OwnAnalysisOptionsScreen =
      ui::ui_create_container(-1, 0, 0, width, ui::ui_gadget_height(shared::ContentContainer), 0);
  ui::ui_set_gadget_color(shared::OwnAnalysisOptionsScreen, ui::kColourBack, shared::RowColourA);
  int title = shared::Label(0, 0, width, shared::ScaleY(35), "DO YOUR OWN ANALYSIS",
                            ui::kLabelCentre | ui::kLabelCentreImage,
                            ui::TextColour{shared::AccentOrangeColour},
                            ui::BackColour{shared::DarkBlueColour}, shared::TitleFont);
  int top = shared::GetGadgetBottomEdge(title);
  std::vector<int> descriptions;
  // Counts from 1 because AnalysisOptionTiles is indexed that way in hover.cpp, while kOptionRows
  // starts at 0.
  for (int k = 1; k <= 3; ++k) {
    const OptionRow& row = kOptionRows[k - 1];
    int y = top + shared::ScaleY(row.topOffset);
    if (k < 3) {
      shared::AnalysisOptionTiles[k] = shared::TileButton(
          shared::ScaleX(100), y, shared::ScaleX(260), shared::ScaleY(125), row.caption);
    } else {
      // Index 0 is the resting look and index 1 the hovered one, the order in which hover.cpp
      // picks them.
      shared::AnalysisOptionImages[0] =
          DrawOptionImage(ui::BackColour{shared::CalculatedColour}, ui::TextColour{kBlack});
      shared::AnalysisOptionImages[1] =
          DrawOptionImage(ui::BackColour{kOptionHoverFill}, ui::TextColour{shared::Rgb(0, 0, 255)});
      shared::AnalysisOptionTiles[3] =
          PictureTile(shared::ScaleX(100), y, shared::ScaleX(260), shared::ScaleY(125),
                      shared::AnalysisOptionImages[0]);
      ui::ui_set_gadget_activation(shared::AnalysisOptionTiles[3], ui::kRoleButton);
      ui::ui_set_gadget_accessible(shared::AnalysisOptionTiles[3], kOptionThreeName, "", 0);
    }
    std::string name = k < 3 ? ui::ui_caption_text(row.caption) : kOptionThreeName;
    ui::ui_set_gadget_accessible(shared::AnalysisOptionTiles[k], "", row.description, 0);
    int description =
        shared::Label(shared::ScaleX(400), y + shared::ScaleY(30), shared::ScaleX(600),
                      shared::ScaleY(100), row.description, 0, ui::TextColour{kBlack},
                      ui::BackColour{shared::RowColourA}, kDescriptionFont);
    descriptions.push_back(description);
    // The font and colours here are the ones hover.cpp restores when the mouse leaves a guide
    // link, so a change on one side only would show after the first hover.
    int link = shared::Label(shared::ScaleX(400), top + shared::ScaleY(row.linkOffset),
                             shared::ScaleX(600), shared::ScaleY(30), "Learn more",
                             ui::kLabelNotify, ui::TextColour{shared::LinkBlueColour},
                             ui::BackColour{shared::RowColourA}, kDescriptionFont);
    // The link stands as far below the description's last line in every row, however many lines
    // the description takes on the screen in use.
    ui::ui_place_below_text(link, description, shared::ScaleY(kLinkGap));
    ui::ui_set_gadget_activation(link, ui::kRoleLink);
    // The visible words are the same for the three links, so the spoken name adds the option to
    // tell them apart.
    ui::ui_set_gadget_accessible(link, "Learn more about " + name, "", 0);
    shared::AddGuideLink(link, row.guidePosition, 1);
  }
  ui::ui_tie_label_sizes(descriptions);
  ui::ui_pop_parent();
}

}  // namespace app
