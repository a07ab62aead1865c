/*
 * Builds two screens, the home screen and the page of three analysis options, from small helpers
 * that create and style one gadget or one box at a time. Two constant tables supply the captions
 * and descriptions, and the loops turn each table row into a tile with its text beside it. Created
 * gadgets are kept in shared variables under fixed indexes, so other code can find them by number.
 * A new container takes in whatever is created next until ui_pop_parent, so each create needs its
 * pop in the right place.
 */
#include "shell/home_page.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/globals.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace shell {

namespace {

// The same value as NavyColour, which the banner's labels have as their background; change both
// together, or the labels show as boxes on the strip.
constexpr int kBannerColour = Rgb(33, 64, 146);
constexpr int kBlack = 0;
constexpr int kTileFont = 29;
constexpr int kDescriptionFont = 4;
constexpr int kOptionHoverFill = Rgb(200, 150, 0);
// Must stay above kHomeTiles and kOptionRows: their captions are joined from it during static
// initialisation, which runs in the order of definition.
const std::string CR = LineBreakText;

// A font of zero or less leaves the gadget's font as it was.
void Style(int gadget, int text, int back, int font) {
  ui::ui_set_gadget_color(gadget, ui::kColourText, text);
  ui::ui_set_gadget_color(gadget, ui::kColourBack, back);
  if (font > 0) ui::ui_set_gadget_font(gadget, font);
}

int Label(int x, int y, int width, int height, const std::string& text, int flags, int textColour,
          int back, int font) {
  int label = ui::ui_create_label(-1, x, y, width, height, text, flags);
  Style(label, textColour, back, font);
  return label;
}

// A bordered box holding one clickable label of its size; returns the label.
int Tile(int x, int y, int width, int height, const std::string& caption) {
  ui::ui_create_container(-1, x, y, width, height, ui::kContainerBorder);
  // Being inside the box, the label is placed from the box's own corner, hence 0, 0.
  int label = Label(0, 0, width, height, caption, ui::kLabelCentre | ui::kLabelNotify, kBlack,
                    CalculatedColour, kTileFont);
  ui::ui_set_gadget_activation(label, ui::kRoleButton);
  ui::ui_pop_parent();
  return label;
}

// A bordered box showing one picture of its size, as a tile shows its label; returns the picture.
int PictureTile(int x, int y, int width, int height, int image) {
  ui::ui_create_container(-1, x, y, width, height, ui::kContainerBorder);
  int picture = ui::ui_create_picture(-1, 0, 0, width, height, image, 0);
  ui::ui_pop_parent();
  return picture;
}

// The first pixel row below the gadget: y 0 and height 105 give 105.
int Bottom(int gadget) {
  return ui::ui_gadget_y(gadget) + ui::ui_gadget_height(gadget);
}

int BuildBanner() {
  int strip = ui::ui_create_container(-1, 0, 0, ScaleX(1024), ScaleY(105), 0);
  ui::ui_set_gadget_color(strip, ui::kColourBack, kBannerColour);
  // Without a valid image the banner still gets its strip and both texts.
  if (ui::img_valid(ImageBanner)) {
    int width = static_cast<int>(std::nearbyint(ui::img_width(ImageBanner) * BannerScale));
    int height = static_cast<int>(std::nearbyint(ui::img_height(ImageBanner) * BannerScale));
    // A size that rounds to zero skips the resize and the image keeps its own size. The resize
    // changes ImageBanner itself, so the centring below reads the new height: 85 pixels in a strip
    // of 105 start at y 10.
    if (width > 0 && height > 0) ui::img_resize(ImageBanner, width, height);
    ui::ui_create_picture(-1, 0, (ScaleY(105) - ui::img_height(ImageBanner)) / 2,
                          ui::img_width(ImageBanner), ui::img_height(ImageBanner), ImageBanner, 0);
  }
  Label(ScaleX(260), ScaleY(30), ScaleX(600), ScaleY(100), "Tarnwick:", 0, TabOrangeColour,
        NavyColour, 36);
  Label(ScaleX(795), ScaleY(30), ScaleX(300), ScaleY(100),
        "A cost-benefit tool" + CR + "for Norvale workplaces", 0, TabOrangeColour, NavyColour, 37);
  ui::ui_pop_parent();
  return strip;
}

// The home picture fills the height between banner and footer; returns its width.
int PlaceHomePicture(int top, int gap) {
  int width = ui::img_width(ImageHomePicture), height = ui::img_height(ImageHomePicture);
  // Returning 0 makes the caller lay out the tiles as if the picture column had no width; the
  // check also keeps the division below from dividing by zero.
  if (width <= 0 || height <= 0 || gap <= 0) return 0;
  // Keeps the proportions: a 400 by 800 picture in a gap of 498 becomes 249 wide. The cast comes
  // first so that the product is not an integer one.
  int scaled = static_cast<int>(std::nearbyint(static_cast<double>(width) * gap / height));
  if (scaled < 1) return 0;
  ui::img_resize(ImageHomePicture, scaled, gap);
  ui::ui_create_picture(-1, 0, top, scaled, gap, ImageHomePicture, 0);
  return scaled;
}

// The tile field is the index in HomeSectionTiles, while the row's place in the table sets its
// position on screen. Rows can be reordered without changing which index a tile has.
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
  HomeScreen = ui::ui_create_container(-1, 0, 0, StartClientWidth, StartClientHeight, 0);
  ui::ui_set_gadget_color(HomeScreen, ui::kColourBack, RowColourA);
  int banner = BuildBanner();
  int screenHeight = ui::ui_gadget_height(HomeScreen);
  // Measured up from the screen's real bottom edge, so the footer touches it whatever the window
  // height.
  int footerTop = screenHeight - ScaleY(105);
  int footer = ui::ui_create_container(-1, 0, footerTop, ScaleX(1024), ScaleY(105), 0);
  ui::ui_set_gadget_color(footer, ui::kColourBack, kBannerColour);
  ui::ui_pop_parent();

  int top = Bottom(banner), gap = footerTop - top;
  int pictureWidth = PlaceHomePicture(top, gap);
  int tileWidth = ScaleX(220), tileHeight = ScaleY(100);
  int textWidth = ScaleX(360), textHeight = ScaleY(100);
  // Shares the spare height as q above the first tile, s between tiles and q below the last. With
  // gap 498 and tiles of 100, free is 198, q 49 and s 50, so the tiles start 49, 199 and 349 below
  // the banner.
  int free = gap - 3 * tileHeight, q = free / 4, s = (free - 2 * q) / 2;
  // Three equal gaps: picture to tile, tile to text, and text to the right edge.
  int g = (ui::ui_gadget_width(HomeScreen) - pictureWidth - tileWidth - textWidth) / 3;
  std::vector<int> descriptions;
  for (int i = 0; i < 3; ++i) {
    const HomeTileText& text = kHomeTiles[i];
    int y = top + q + i * (s + tileHeight);
    HomeSectionTiles[text.tile] = Tile(pictureWidth + g, y, tileWidth, tileHeight, text.caption);
    ui::ui_set_gadget_accessible(HomeSectionTiles[text.tile], "",
                                 ui::ui_caption_text(text.description), 0);
    // The text starts a tenth of its height below the tile's top, 10 pixels for a height of 100.
    descriptions.push_back(Label(
        pictureWidth + 2 * g + tileWidth, y + static_cast<int>(std::nearbyint(0.1 * textHeight)),
        textWidth, textHeight, text.description, 0, kBlack, RowColourA, kDescriptionFont));
  }
  // The three descriptions read as one kind of text, so they keep one size.
  ui::ui_tie_label_sizes(descriptions);
  ui::ui_pop_parent();
}

namespace {

// One of the third option tile's two looks: four centred lines on a filled box.
int DrawOptionImage(int fill, int textColour) {
  int image = ui::img_create_blank(-1, ScaleX(260), ScaleY(125));
  // If drawing cannot begin, the image is returned blank, so the caller still has a number to
  // place.
  if (!ui::draw_begin(ui::img_drawing_target(image))) return image;
  int width = ui::img_width(image), height = ui::img_height(image);
  ui::draw_rect_colored(0, 0, width, height, fill);
  ui::draw_select_font(ui::font_handle(kTileFont));
  ui::draw_set_front_color(textColour);
  ui::draw_set_back_color(fill);
  // The lines stand as far apart as those of the label tiles beside it.
  int lineHeight = ui::draw_measure_line_step();
  // Centres the block of four lines: a height of 125 and a line step of 24 leave 29, so the first
  // line starts at 14 and the last at 86.
  int y = (height - 4 * lineHeight) / 2;
  for (const char* line : {"OPTION 3:", "POTENTIAL", "INTERVENTION", "ANALYSIS"}) {
    ui::draw_text((width - ui::draw_measure_text_width(line)) / 2, y, line);
    y += lineHeight;
  }
  ui::draw_end();
  return image;
}

// Both offsets are design units from the bottom of the title, not from each other: 50 and 125 put
// the link 75 units below the tile's top. The last row has no caption because its words are drawn
// into the picture.
struct OptionRow {
  int topOffset, linkOffset;
  std::string caption, description;
  double guidePosition;
};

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

// Takes its size from ContentContainer, which has to be the current parent when this runs, as
// BringScreen arranges.
void BuildOwnAnalysisOptionsPage() {
  int width = ui::ui_gadget_width(ContentContainer);
  OwnAnalysisOptionsScreen =
      ui::ui_create_container(-1, 0, 0, width, ui::ui_gadget_height(ContentContainer), 0);
  ui::ui_set_gadget_color(OwnAnalysisOptionsScreen, ui::kColourBack, RowColourA);
  int title = Label(0, 0, width, ScaleY(35), "DO YOUR OWN ANALYSIS",
                    ui::kLabelCentre | ui::kLabelCentreImage, AccentOrangeColour, DarkBlueColour,
                    TitleFont);
  int top = Bottom(title);
  std::vector<int> descriptions;
  for (int k = 1; k <= 3; ++k) {
    const OptionRow& row = kOptionRows[k - 1];
    int y = top + ScaleY(row.topOffset);
    if (k < 3) {
      AnalysisOptionTiles[k] = Tile(ScaleX(100), y, ScaleX(260), ScaleY(125), row.caption);
    } else {
      AnalysisOptionImages[0] = DrawOptionImage(CalculatedColour, kBlack);
      // Only image 0 is put on the page here; image 1 is the same drawing in the hover colours,
      // stored for later use.
      AnalysisOptionImages[1] = DrawOptionImage(kOptionHoverFill, Rgb(0, 0, 255));
      AnalysisOptionTiles[3] =
          PictureTile(ScaleX(100), y, ScaleX(260), ScaleY(125), AnalysisOptionImages[0]);
      ui::ui_set_gadget_activation(AnalysisOptionTiles[3], ui::kRoleButton);
      ui::ui_set_gadget_accessible(AnalysisOptionTiles[3], kOptionThreeName, "", 0);
    }
    // The links all show "Learn more", so each one's accessible name adds its option's title to
    // tell them apart.
    std::string name = k < 3 ? ui::ui_caption_text(row.caption) : kOptionThreeName;
    ui::ui_set_gadget_accessible(AnalysisOptionTiles[k], "", row.description, 0);
    descriptions.push_back(Label(ScaleX(400), y + ScaleY(30), ScaleX(600), ScaleY(100),
                                 row.description, 0, kBlack, RowColourA, kDescriptionFont));
    int link = Label(ScaleX(400), top + ScaleY(row.linkOffset), ScaleX(600), ScaleY(30),
                     "Learn more", ui::kLabelNotify, LinkBlueColour, RowColourA, kDescriptionFont);
    ui::ui_set_gadget_activation(link, ui::kRoleLink);
    ui::ui_set_gadget_accessible(link, "Learn more about " + name, "", 0);
    AddGuideLink(link, row.guidePosition, 1);
  }
  ui::ui_tie_label_sizes(descriptions);
  ui::ui_pop_parent();
}

}  // namespace shell
