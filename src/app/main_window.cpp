/*
 * Builds the window around the pages at a size taken from the screen. BuildMainWindow drives it:
 * the window is opened and left to settle, its client area is measured into the shared scales, and
 * the fonts, pictures and gadgets made afterwards take their sizes from those scales. A created
 * container stays the parent of what follows until it is popped, so the order of the create and
 * pop calls decides the nesting. LayoutMainWindow later refits the scroll area and moves the
 * canvas without touching the scales.
 */
#include "app/main_window.h"

#include <cmath>

#include "app/home_page.h"
#include "app/tab_rows.h"
#include "records/datafile.h"
#include "shared/fonts.h"
#include "shared/globals.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace app {

namespace {

// The scale of the font table's point sizes, measured with the layout scales before any font is
// loaded.
double FontScale = 1.0;

constexpr ui::Colour kCanvasColour = shared::Rgb(236, 233, 216);
constexpr ui::Colour kWhite = shared::Rgb(255, 255, 255);
constexpr ui::Colour kBlack{0};

// One font to load: the number it is asked for by, and its size in points before FontScale is
// applied.
struct FontSpec {
  ui::Font number;
  const char* face;
  int points;
  int flags;
};

constexpr int B = ui::kFontBold, I = ui::kFontItalic, U = ui::kFontUnderline;

// Rows may ask for the same font, as FontArial11Bold and FontArial11BoldSecond do; each is loaded
// under the number of its own row.
const FontSpec kFontTable[] = {
    {shared::FontArial24, "Arial", 24, 0},
    {shared::FontArial16, "Arial", 16, 0},
    {shared::FontArial14, "Arial", 14, 0},
    {shared::FontArial22, "Arial", 22, 0},
    {shared::FontArial36, "Arial", 36, 0},
    {shared::FontArial12, "Arial", 12, 0},
    {shared::FontArial28, "Arial", 28, 0},
    {shared::FontArial15, "Arial", 15, 0},
    {shared::FontArial13, "Arial", 13, 0},
    {shared::FontArial11, "Arial", 11, 0},
    {shared::FontArial75, "Arial", 75, 0},
    {shared::FontArial9, "Arial", 9, 0},
    {shared::FontArial9Bold, "Arial", 9, B},
    {shared::FontArial10Bold, "Arial", 10, B},
    {shared::FontArial12Bold, "Arial", 12, B},
    {shared::FontArial11Bold, "Arial", 11, B},
    {shared::FontArial16Bold, "Arial", 16, B},
    {shared::FontArial14Bold, "Arial", 14, B},
    {shared::FontArial15Bold, "Arial", 15, B},
    {shared::FontArial8Bold, "Arial", 8, B},
    {shared::FontArial13Bold, "Arial", 13, B},
    {shared::FontArial11BoldSecond, "Arial", 11, B},
    {shared::FontArial75Bold, "Arial", 75, B},
    {shared::FontArial20Underlined, "Arial", 20, U},
    {shared::FontArial16Underlined, "Arial", 16, U},
    {shared::FontArial10Underlined, "Arial", 10, U},
    {shared::FontArial14Underlined, "Arial", 14, U},
    {shared::FontArial75Underlined, "Arial", 75, U},
    {shared::FontArial12BoldUnderlined, "Arial", 12, B | U},
    {shared::FontArial10BoldUnderlined, "Arial", 10, B | U},
    {shared::FontArial11BoldUnderlined, "Arial", 11, B | U},
    {shared::FontArial14BoldUnderlined, "Arial", 14, B | U},
    {shared::FontArial16BoldUnderlined, "Arial", 16, B | U},
    {shared::FontArial12BoldItalic, "Arial", 12, B | I},
    {shared::FontArial12BoldItalicSecond, "Arial", 12, B | I},
    {shared::FontArial14BoldItalic, "Arial", 14, B | I},
    {shared::FontArial10, "arial", 10, 0},
    {shared::FontGothic10, "gothic", 10, 0},
    {shared::FontTimes12Bold, "times new roman", 12, B},
    {shared::FontTimes13Bold, "times new roman", 13, B},
    {shared::FontTimes12BoldUnderlined, "times new roman", 12, B | U},
    {shared::FontQuicktype11Bold, "quicktype", 11, B},
    {shared::FontQuicktype11BoldUnderlined, "quicktype", 11, B | U},
    {shared::FontCalibri12, "calibri", 12, 0},
    {shared::FontCalibri10Bold, "calibri", 10, B},
    {shared::FontCalibri12Bold, "calibri", 12, B},
    {shared::FontRockwell13, "rockwell", 13, 0},
    {shared::FontRockwell11, "rockwell", 11, 0},
    {shared::FontRockwell28, "rockwell", 28, 0},
    {shared::FontRockwell15, "rockwell", 15, 0},
    {shared::FontVerdana12, "Verdana", 12, 0},
};

// The interface pictures that shrink with the window, in the order they are resized.
const int kScaledImages[] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 14,
                             15, 16, 17, 25, 26, 27, 28, 29, 30, 31, 32, 33};

// kDefaultColour leaves that colour of the gadget unset; callers pass it as the text colour of
// containers that need a background only.
void Colour(int gadget, ui::TextColour text, ui::BackColour back) {
  if (text.colour != ui::kDefaultColour)
    ui::ui_set_gadget_color(gadget, ui::kColourText, text.colour);
  if (back.colour != ui::kDefaultColour)
    ui::ui_set_gadget_color(gadget, ui::kColourBack, back.colour);
}

bool OpenMainWindow() {
  // A rebuild goes on in the window that stands: it has its size already.
  if (ui::ui_window_handle(shared::MainWindow)) return true;
  // Three quarters of the work area, centred: an area of 1920 by 1040 gives 1440 by 780, placed
  // 240 and 130 pixels in from its corner.
  ui::Rect area = ui::ui_desktop_work_area();
  int width = shared::RoundPixels(area.width * 0.75),
      height = shared::RoundPixels(area.height * 0.75);
  // The area's own x and y are added because it need not start at 0, for example with a taskbar on
  // the left or top edge.
  int x = area.x + (area.width - width) / 2, y = area.y + (area.height - height) / 2;
  return ui::ui_open_window(shared::MainWindow, x, y, width, height, WindowTitle,
                            ui::kWindowMaximised) != 0;
}

// The window manager maximises the window on its own time; the scales need its final size. One
// slower than this wait is met by the rebuild of the event loop (see MaximisedSizeArrived).
void WaitForMaximisedSize() {
  // No real size equals -1, so the first pass cannot count as unchanged.
  int width = -1, height = -1;
  // Ends when three passes in a row repeat the size before them, so after four passes at the
  // earliest, and gives up after 50 if the size keeps changing.
  for (int pass = 0, still = 0; pass < 50 && still < 3; ++pass) {
    ui::ui_wait_event(0);
    int w = ui::ui_window_client_width(shared::MainWindow),
        h = ui::ui_window_client_height(shared::MainWindow);
    // A change starts the count again: widths of 800, 1920, 1920, 1920, 1920 end the wait at the
    // fifth pass.
    still = (w == width && h == height) ? still + 1 : 0;
    width = w;
    height = h;
  }
}

// The client size stored here becomes the size of the canvas and the size MaximisedSizeArrived
// compares with. FontScale stays in this file for LoadScaledFont; the other scales are shared.
void MeasureScales() {
  shared::StartClientWidth = ui::ui_window_client_width(shared::MainWindow);
  shared::StartClientHeight = ui::ui_window_client_height(shared::MainWindow);
  LayoutScales scales = ComputeLayoutScales(shared::StartClientWidth, shared::StartClientHeight,
                                            ui::ui_screen_dpi_y());
  shared::LayoutScaleX = scales.x;
  shared::LayoutScaleY = scales.y;
  FontScale = scales.font;
  shared::BannerScale = scales.banner;
  shared::ImageScale = scales.image;
}

// The panel is the parent until the pop at the end, so the main tabs and the page title both land
// inside it.
void BuildHeader() {
  shared::HeaderPanel =
      ui::ui_create_container(-1, 0, 0, shared::ScaleX(1024), shared::ScaleY(50), 0);
  Colour(shared::HeaderPanel, ui::TextColour{ui::kDefaultColour}, ui::BackColour{kWhite});
  BuildMainTabs();
  shared::PageTitleLabel = ui::ui_create_label(-1, shared::ScaleX(14), shared::ScaleY(30),
                                               shared::ScaleX(400), shared::ScaleY(17), "", 0);
  ui::ui_set_gadget_font(shared::PageTitleLabel, shared::FontArial10Bold);
  Colour(shared::PageTitleLabel, ui::TextColour{shared::Rgb(0, 0, 255)}, ui::BackColour{kWhite});
  ui::ui_pop_parent();
}

// The workplace name stands in the header, over the header's panel, but is made after the tab
// bar: Tab reaches it after all three tab rows, as a person reads the frame, and before the page.
void BuildWorkplaceName() {
  shared::CompanyNameField = ui::ui_create_edit_field(
      -1, shared::ScaleX(10), shared::ScaleY(7), shared::ScaleX(320), shared::ScaleY(20),
      shared::WorkplacePlaceholderText, ui::kEditNoFrame);
  ui::ui_set_gadget_accessible(shared::CompanyNameField, "Workplace name", "", 0);
  ui::ui_set_edit_limit(shared::CompanyNameField, 44);
  ui::ui_set_gadget_font(shared::CompanyNameField, shared::FontArial10Bold);
  // The field opens holding the placeholder text, so it starts in the placeholder's colour too.
  Colour(shared::CompanyNameField, ui::TextColour{shared::WorkplacePlaceholderColour},
         ui::BackColour{kWhite});
}

void BuildTabBarAndContent() {
  shared::TabBar = ui::ui_create_container(-1, 0, shared::ScaleY(50), shared::ScaleX(1024),
                                           shared::ScaleY(60), 0);
  Colour(shared::TabBar, ui::TextColour{ui::kDefaultColour},
         ui::BackColour{shared::TabOrangeColour});
  CreateTabBarTabs();
  ui::ui_pop_parent();
  BuildWorkplaceName();
  // Read back from the bar as built, so the content starts exactly at its lower edge however the
  // two scaled heights were rounded.
  int top = ui::ui_gadget_y(shared::TabBar) + ui::ui_gadget_height(shared::TabBar);
  shared::ContentContainer = ui::ui_create_container(-1, 0, top, shared::StartClientWidth + 3,
                                                     shared::StartClientHeight - top, 0);
  Colour(shared::ContentContainer, ui::TextColour{ui::kDefaultColour},
         ui::BackColour{shared::RowColourA});
  shared::CurrentScreen = ui::ui_create_container(-1, 0, 0, 1, 1, 0);
  ui::ui_pop_parent();
  ui::ui_pop_parent();
}

// Nests the canvas in the scroll area, and in the canvas the frame and the front page, which share
// one place and size. The frame is left hidden, so the front page is what shows at first.
void BuildFrameAndFrontPage() {
  shared::MainScrollArea =
      ui::ui_create_scroll_area(-1, 0, 0, shared::StartClientWidth, shared::StartClientHeight,
                                shared::StartClientWidth, shared::StartClientHeight, 30, 0);
  Colour(shared::MainScrollArea, ui::TextColour{ui::kDefaultColour}, ui::BackColour{kBlack});
  ui::ui_set_gadget_accessible(shared::MainScrollArea, "Tarnwick", "", 0);
  shared::CanvasContainer =
      ui::ui_create_container(-1, 0, 0, shared::StartClientWidth, shared::StartClientHeight, 0);
  Colour(shared::CanvasContainer, ui::TextColour{ui::kDefaultColour},
         ui::BackColour{kCanvasColour});
  // Hidden while it is filled, so the gadgets do not appear one by one; the last line shows it
  // again.
  ui::ui_set_gadget_hidden(shared::CanvasContainer, 1);
  shared::AppFrame =
      ui::ui_create_container(-1, 0, 0, shared::StartClientWidth, shared::StartClientHeight, 0);
  BuildHeader();
  BuildTabBarAndContent();
  ui::ui_pop_parent();  // AppFrame
  ui::ui_set_gadget_hidden(shared::AppFrame, 1);
  shared::FrontPage =
      ui::ui_create_container(-1, 0, 0, shared::StartClientWidth, shared::StartClientHeight, 0);
  BuildHomePage();
  ui::ui_pop_parent();  // FrontPage
  ui::ui_pop_parent();  // CanvasContainer
  ui::ui_pop_parent();  // MainScrollArea
  ui::ui_set_gadget_hidden(shared::CanvasContainer, 0);
}

void BuildHelpPopup() {
  shared::HelpPopupWindow =
      ui::ui_open_window(-1, 300, 300, 599, 100, "Help", ui::kWindowPopup | ui::kWindowInvisible);
  ui::ui_set_window_color(shared::HelpPopupWindow, shared::RowColourA);
  // Gadgets go to the window in use, so the pop-up is selected for its panel and text, and the
  // main window must be selected again before anything else is built.
  ui::ui_use_window(shared::HelpPopupWindow);
  shared::HelpPopupPanel =
      ui::ui_create_container(-1, 0, -1, shared::RoundPixels(599 * shared::LayoutScaleX + 1),
                              shared::ScaleY(100), ui::kContainerBorder);
  Colour(shared::HelpPopupPanel, ui::TextColour{ui::kDefaultColour},
         ui::BackColour{shared::RowColourA});
  shared::HelpPopupText = ui::ui_create_rich_edit(
      -1, 10, 5, shared::ScaleX(570), shared::ScaleY(700),
      ui::kRichReadOnly | ui::kRichWordWrap | ui::kRichNoFrame | ui::kRichHideCaret);
  Colour(shared::HelpPopupText, ui::TextColour{kBlack}, ui::BackColour{shared::RowColourA});
  ui::ui_set_gadget_font(shared::HelpPopupText, shared::FontArial11);
  ui::ui_pop_parent();
  ui::ui_use_window(shared::MainWindow);
}

}  // namespace

// The pages are designed for a client area of 1024 by 708. One of 1280 by 708 at 96 dots per inch
// gives x 1.25 and y 1, and font and image scales of 1.
LayoutScales ComputeLayoutScales(int clientWidth, int clientHeight, int dpi) {
  LayoutScales scales;
  scales.x = clientWidth / 1024.0;
  scales.y = clientHeight / 708.0;
  // The smaller scale governs fonts and pictures, so they fit in both directions when the window's
  // shape differs from the design's.
  double m = scales.y <= scales.x ? scales.y : scales.x;
  // Points grow with the screen's dots per inch, and the division cancels that: at 120 with m 1
  // the scale is 0.8, and 8 points there are as many pixels as 10 points at 96. A reading of 0 or
  // less counts as 96.
  scales.font = 96.0 / (dpi > 0 ? dpi : 96) * m;
  // In small windows this tips sizes that come out whole down by a point: at 0.625 and 96 dots per
  // inch, 16 points give 9.84, cut to 9, instead of 10.
  if (m <= 0.625) scales.font -= 0.01;
  scales.banner = m / 1.55;
  // Pictures are shrunk but never enlarged.
  scales.image = m < 1.0 ? m : 1.0;
  return scales;
}

// Below scale 1 the fraction is dropped, so text does not outgrow its shrunken space: 11 points at
// 0.9 are 9.9 and load as 9.
int ScaledPointSize(int designPoints, double fontScale) {
  double points = designPoints * fontScale;
  return fontScale < 1.0 ? static_cast<int>(points) : shared::RoundPixels(points);
}

// The dialog font is 8 points by design. Above scale 1 a fraction moves up to the next size while
// a whole result stays: 1.05 gives 8.4 and loads 9, 1.25 gives 10 and loads 10.
int DefaultFontPointSize(double fontScale) {
  return fontScale <= 1.0 ? static_cast<int>(fontScale * 8)
                          : static_cast<int>(fontScale * 8 + 0.99);
}

// Uses the FontScale that MeasureScales stored; before that it is 1 and fonts load at their design
// size.
void LoadScaledFont(ui::Font font, const std::string& face, int designPoints, int flags) {
  ui::font_create(font, face, ScaledPointSize(designPoints, FontScale), flags);
}

void LoadFontTable() {
  for (const FontSpec& font : kFontTable)
    LoadScaledFont(font.number, font.face, font.points, font.flags);
  // Loaded apart from the table because its size follows a rounding rule of its own.
  ui::font_create(shared::FontDialog, "MS Shell Dlg", DefaultFontPointSize(FontScale), 0);
}

void ScaleInterfaceImages() {
  for (int image : kScaledImages) {
    if (!ui::img_valid(image)) continue;
    // Works from the picture's present size, so it expects pictures not yet shrunk: 100 pixels at
    // 0.8 become 80, and a second run on those would give 64.
    int width = shared::RoundPixels(ui::img_width(image) * shared::ImageScale);
    int height = shared::RoundPixels(ui::img_height(image) * shared::ImageScale);
    // A picture that would shrink to nothing keeps its size.
    if (width < 1 || height < 1) continue;
    if (width != ui::img_width(image) || height != ui::img_height(image))
      ui::img_resize(image, width, height);
  }
}

bool BuildMainWindow() {
  // Must be read before OpenMainWindow, after which the window exists in either case.
  const bool standing = ui::ui_window_handle(shared::MainWindow) != nullptr;
  if (!OpenMainWindow()) return false;
  ui::ui_set_window_color(shared::MainWindow, kBlack);
  if (!standing) WaitForMaximisedSize();
  // Has to come before the fonts, the pictures and the frame, which all read the scales it sets.
  MeasureScales();
  LoadFontTable();
  ui::ui_set_default_font(shared::FontDialog);
  ScaleInterfaceImages();
  ui::ui_set_gadget_hidden(shared::GadgetZero, 1);
  // Only the program gives the sink the focus; the Tab key goes round the page without it.
  shared::FocusSinkField = ui::ui_create_edit_field(-1, 0, 0, 0, 0, "", ui::kEditNoTabStop);
  ui::ui_set_gadget_accessible(shared::FocusSinkField, "Start of page", "", 0);
  BuildFrameAndFrontPage();
  if (!records::OpenRecordDatabase()) return false;
  BuildHelpPopup();
  return true;
}

// A window that is not maximised gives false whatever its size.
bool MaximisedSizeArrived() {
  return ui::ui_window_is_maximised(shared::MainWindow) &&
         (ui::ui_window_client_width(shared::MainWindow) != shared::StartClientWidth ||
          ui::ui_window_client_height(shared::MainWindow) != shared::StartClientHeight);
}

// The scroll area is first made 100 pixels larger than the window, so that the inner size set in
// one direction is measured against the visible size in the other with exactly the scroll bar
// that direction needs; a scroll bar then shows exactly where the canvas does not fit, and the
// canvas stands in the middle of what is visible when it does.
void LayoutMainWindow() {
  int width = ui::ui_window_client_width(shared::MainWindow);
  int height = ui::ui_window_client_height(shared::MainWindow);
  auto client = [](int attribute) {
    return ui::ui_gadget_attribute(shared::MainScrollArea, attribute);
  };
  // The inner size never falls below the canvas, so scrolling can reach all of it.
  auto inner = [](int attribute, int visible, int start) {
    ui::ui_set_gadget_attribute(shared::MainScrollArea, attribute,
                                visible > start ? visible : start);
  };
  ui::ui_set_gadget_bounds(shared::MainScrollArea, 0, 0, width + 100, height + 100);
  // The 100 pixels added above are taken off again to get the height visible in the real window.
  inner(ui::kAttrInnerHeight, client(ui::kAttrClientHeight) - 100, shared::StartClientHeight);
  // Only the height becomes real here; a vertical bar, if the canvas needs one, now narrows the
  // client width read next.
  ui::ui_set_gadget_bounds(shared::MainScrollArea, ui::kKeep, ui::kKeep, ui::kKeep, height);
  int visibleWidth = client(ui::kAttrClientWidth) - 100;
  inner(ui::kAttrInnerWidth, visibleWidth, shared::StartClientWidth);
  ui::ui_set_gadget_bounds(shared::MainScrollArea, ui::kKeep, ui::kKeep, width, ui::kKeep);
  // Both sizes are real now, so nothing is taken off, and a horizontal bar has already lowered
  // this height; the inner height is therefore set a second time.
  int visibleHeight = client(ui::kAttrClientHeight);
  inner(ui::kAttrInnerHeight, visibleHeight, shared::StartClientHeight);
  // A visible width of 1400 around a canvas of 1200 puts it at 100; without room to spare it stays
  // at 0, where scrolling starts.
  int x =
      visibleWidth > shared::StartClientWidth ? (visibleWidth - shared::StartClientWidth) / 2 : 0;
  int y = visibleHeight > shared::StartClientHeight
              ? (visibleHeight - shared::StartClientHeight) / 2
              : 0;
  ui::ui_set_gadget_bounds(shared::CanvasContainer, x, y, ui::kKeep, ui::kKeep);
}

}  // namespace app
