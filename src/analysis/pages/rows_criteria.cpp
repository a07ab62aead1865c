// Step 3 rows of the analysis tools: the criteria lists of the incident retrieval, the department
// and group lists, the retrieve button with its status text, the incident totals and the potential
// intervention tool's incident estimates.
#include <tuple>

#include "analysis/pages/rows_internal.h"
#include "shared/field_behaviours.h"
#include "shared/gadget_colouring.h"
#include "shared/gadget_routines.h"
#include "shared/hover_registry.h"
#include "ui/draw.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace analysis::rows {

namespace {

using shared::ScaleX;
using shared::ScaleY;

// Heights of a criteria row: container, row label, list box.
struct Heights {
  double container, label, list;
};

struct CriteriaKind {
  int kind;
  const char* allItem;  // the first item, standing for every value (item data 100)
  const shared::CodeList* codes;
  Heights heights[3];  // before and after, concurrent groups, potential intervention
};

const CriteriaKind kCriteria[] = {
    {kRowIncidentTypeList,
     "ALL TYPES",
     &shared::IncidentTypeCodes,
     {{120, 120, 103}, {120, 120, 103}, {120, 120, 103}}},
    {kRowInjuryNatureList,
     "ALL NATURES",
     &shared::InjuryNatureCodes,
     {{210, 210, 190}, {220, 220, 203}, {210, 130, 190}}},
    {kRowBodyPartList,
     "ALL PARTS",
     &shared::BodyPartCodes,
     {{230, 140, 210}, {230, 140, 210}, {230, 140, 210}}},
    {kRowIncidentCauseList,
     "ALL CAUSES",
     &shared::IncidentCauseCodes,
     {{220, 220, 203}, {220, 220, 203}, {220, 220, 203}}},
    {kRowWorkerCategoryList,
     "ALL CATEGORIES",
     &shared::WorkerCategoryCodes,
     {{120, 120, 103}, {120, 120, 103}, {120, 120, 103}}},
};

constexpr int kAllItemData = 100;

// Where a tool puts its lists: how many columns, their x and their width.
struct ListColumns {
  int count;
  double x[2];
  double width;
};

ListColumns CriteriaColumns() {
  return PerTool<ListColumns>({2, {230, 630}, 375}, {1, {500, 0}, 500}, {1, {600, 0}, 400});
}

ListColumns DepartmentColumns() {
  if (Row.kind == kRowGroupList) return {1, {500, 0}, 500};
  return PerTool<ListColumns>({2, {230, 630}, 375}, {2, {500, 767}, 235}, {1, {600, 0}, 400});
}

int ListBox(double x, double y, double w, double h) {
  return ui::ui_create_list_box(-1, ScaleX(x), ScaleY(y), ScaleX(w), ScaleY(h),
                                ui::kListMultiSelect);
}

// A hidden, disabled, empty field that only fills the second column's cell.
void BlankSecondColumn() {
  int field = ui::ui_create_edit_field(-1, ScaleX(800), ScaleY(10), 0, 0, "", 0);
  Record(2, 2, field);
  ui::ui_set_gadget_hidden(field, 1);
  ui::ui_set_gadget_disabled(field, 1);
}

void CriteriaList(const CriteriaKind& kind) {
  const Heights& h = kind.heights[shared::KindOf(Row.tool) - shared::RecordKindBeforeAfter];
  OpenRow(h.container, true, Row.colour);
  RowLabel(10, 0, 500, h.label, kMidLeft);
  ListColumns columns = CriteriaColumns();
  for (int c = 0; c < columns.count; ++c) {
    int list = ListBox(columns.x[c], 10, columns.width, h.list);
    Record(c + 1, 2, Named(list, columns.count == 2 ? c + 1 : 0));
    shared::AddListItemWithData(list, -1, kind.allItem, kAllItemData);
    shared::FillGadgetFromCodeList(list, *kind.codes);
    shared::AttachExclusiveAllList(list);
    ui::ui_set_gadget_state(list, 0);
  }
  bool blank = kind.kind == kRowIncidentTypeList || kind.kind == kRowInjuryNatureList;
  if (blank && Row.tool != shared::Tool::BeforeAfter) BlankSecondColumn();
}

// Kinds 80 and 801: filled with the stored names once the step is built; kept as texts.
void NameList() {
  OpenRow(130, true, Row.colour);
  RowLabel(10, 0, 500, 130, kMidLeft);
  ListColumns columns = DepartmentColumns();
  for (int c = 0; c < columns.count; ++c) {
    int list = ListBox(columns.x[c], 15, columns.width, 103);
    Record(c + 1, 2, Named(list, columns.count == 2 ? c + 1 : 0));
    shared::SetGadgetProperty(list, "savetype", 1);
    shared::AttachExclusiveAllList(list);
  }
  if (Row.kind == kRowDepartmentList && Row.tool == shared::Tool::PotentialIntervention)
    BlankSecondColumn();
}

void DepartmentCaptions() {
  OpenRow(30, true, Row.colour);
  int band = ui::ui_create_container(-1, 0, 0, ScaleX(1200), ScaleY(30), 0);
  shared::StyleGadget(band, ui::BackColour{shared::DarkBlueColour},
                      ui::TextColour{shared::AccentOrangeColour}, kFontCaption);
  for (auto [x, w, text] : {std::tuple{500.0, 300.0, "Non-intervention Department"},
                            std::tuple{770.0, 270.0, "Intervention Department"}})
    StyledLabel(x, 0, w, 30, text, kMidLeft, ui::BackColour{shared::DarkBlueColour},
                ui::TextColour{shared::AccentOrangeColour}, kFontCaption);
  ui::ui_pop_parent();
}

void RetrieveButton() {
  OpenRow(55, true, Row.colour);
  // The button is its picture where the 500 x 45 box centres it: a screen reader, a magnifier and
  // the mouse find it where the person sees it, by the words it shows.
  const int width = ui::img_width(shared::ImageRetrieve);
  const int height = ui::img_height(shared::ImageRetrieve);
  int button = ui::ui_create_image_button(
      -1, ScaleX(PerTool(380, 500, 500)) + (ScaleX(500) - width) / 2,
      ScaleY(5) + (ScaleY(45) - height) / 2, width, height, shared::ImageRetrieve, 0);
  ui::ui_set_gadget_accessible(button, "Retrieve incidents from the database", "", 0);
  Record(1, 2, button);
  auto hover = [&] {
    shared::RegisterHoverGadget(button, shared::kHoverImage, shared::ImageRetrieveHover,
                                shared::ImageRetrieve, -1, -1);
  };
  if (Row.tool == shared::Tool::BeforeAfter) hover();
  shared::ColourGadget(button, ui::TextColour{shared::AccentOrangeColour},
                       ui::BackColour{shared::NavyColour});
  if (Row.tool != shared::Tool::BeforeAfter) hover();
  struct Status {
    double x, y, w, h;
    const char* text;
  };
  Status status =
      PerTool<Status>({10, 15, 350, 25, "* Incidents successfully retrieved (see below) *"},
                      {0, 15, 500, 30, "* Incidents successfully retrieved *"},
                      {0, 10, 500, 35, "* Incidents successfully retrieved *"});
  int line =
      StyledLabel(status.x, status.y, status.w, status.h, status.text,
                  ui::kLabelCentre | ui::kLabelCentreImage, ui::BackColour{shared::RowColourA},
                  ui::TextColour{shared::DarkBlueColour}, shared::RowLabelFont);
  // Whenever a retrieval or an update shows it, a screen reader speaks it as a notice.
  ui::ui_set_gadget_activation(line, ui::kRoleAlert);
  Record(1, 1, line);
}

void IncidentTotal() {
  OpenRow(55, true, Row.colour);
  RowLabel(10, 0, 500, 55, kMidLeft);
  double x[2] = {PerTool(330.0, 600.0, 320.0), PerTool(760.0, 820.0, 495.0)};
  double width = PerTool(130, 100, 100);
  int flags =
      ui::kLabelRight | (Row.tool == shared::Tool::PotentialIntervention ? ui::kLabelSunken : 0);
  for (int c = 0; c < 2; ++c) {
    int value = StyledLabel(x[c], 18, width, 20, "0", flags, ui::BackColour{Row.colour},
                            ui::TextColour{kBlack}, kFontValue);
    Record(c + 1, 2, Named(value, c + 1, UnitWords(Row.prefix, "")));
    if (!Row.prefix.empty())
      StyledLabel(x[c] - 10, 18, 10, 20, Row.prefix, 0, ui::BackColour{Row.colour},
                  ui::TextColour{kBlack}, kFontValue);
  }
}

const char* const kAverageCostHelp =
    "This is calculated by dividing the total incident costs in this category by the number of "
    "incidents in this category. The total incident cost includes the total indirect incident "
    "costs, any absence costs and any lost productivity costs during modified work.  It does not "
    "include workers\u2019 compensation claims costs, premiums or other insurance costs.";

// Kind 89: the existing number and average cost of one incident type against the estimates;
// fills the row passed and the one below it.
void IncidentEstimate() {
  int r = Row.row;
  OpenRow(150, true, Row.colour);
  std::string type = ui::text_to_upper(Row.label);
  RecordAt(r, 1, 0,
           StyledLabel(10, 5, 500, 40, type, 0, ui::BackColour{Row.colour},
                       ui::TextColour{shared::NavyColour}, shared::RowLabelFont));
  int count = StyledLabel(10, 45, 243, 80, "Number of incidents", ui::kLabelRight,
                          ui::BackColour{Row.colour}, ui::TextColour{kBlack}, shared::RowLabelFont);
  // Each value is named by the incident type and its line's caption.
  auto line = [&](int label, const std::string& caption) {
    Row.question = ui::ui_caption_text(type) + ", " + caption;
    Row.labelGadget = label;
  };
  auto existing = [&](double y) {
    return BackLabel(320, y, 100, 20, "0", ui::kLabelRight | ui::kLabelSunken, Row.colour);
  };
  auto estimate = [&](double y) {
    int field = Field(495, y, 100, 20, "0", ui::kEditRight);
    ui::ui_set_gadget_color(field, ui::kColourBack, shared::NumericFieldColour);
    return field;
  };
  auto justification = [&](double y) {
    int field = Field(700, y, 250, 20, "", 0);
    ui::ui_set_gadget_color(field, ui::kColourBack, kWhite);
    return field;
  };
  const std::string justify = "Justification for the Estimate";
  line(count, "Number of incidents");
  RecordAt(r, 1, 2, Named(existing(45), 1));
  RecordAt(r, 2, 1, Named(estimate(45), 2));
  RecordAt(r, 2, 2, NamedAs(justification(45), justify));
  int average =
      StyledLabel(10, 85, 243, 80, "Average cost per incident", ui::kLabelRight,
                  ui::BackColour{Row.colour}, ui::TextColour{kBlack}, shared::RowLabelFont);
  RecordAt(r + 1, 1, 0, average);
  int image = Row.colour == shared::RowColourA ? 40 : 41;
  int help = ui::ui_create_picture(-1, ScaleX(15), ScaleY(85), ScaleX(30), ScaleY(25), image, 0);
  line(average, "Average cost per incident");
  // Named by its incident type, as the figures it explains are: five such rows stand on the page.
  shared::NameHelpIcon(help, Row.question);
  shared::RegisterHelpText(kAverageCostHelp, -1, help);
  const std::string dollars = UnitWords("$", "");
  RecordAt(r + 1, 1, 2, Named(existing(85), 1, dollars));
  RecordAt(r + 1, 2, 1, Named(estimate(85), 2, dollars));
  RecordAt(r + 1, 2, 2, NamedAs(justification(85), justify));
  BackLabel(310, 87, 7, 20, "$", 0, Row.colour);
  BackLabel(485, 87, 7, 20, "$", 0, Row.colour);
}

}  // namespace

bool BuildCriteriaKind() {
  for (const CriteriaKind& kind : kCriteria) {
    if (kind.kind == Row.kind) {
      CriteriaList(kind);
      return true;
    }
  }
  switch (Row.kind) {
    case kRowDepartmentList:
    case kRowGroupList:
      NameList();
      return true;
    case kRowDepartmentCaptions:
      DepartmentCaptions();
      return true;
    case kRowRetrieve:
      RetrieveButton();
      return true;
    case kRowIncidentTotal:
      IncidentTotal();
      return true;
    case kRowIncidentEstimate:
      IncidentEstimate();
      return true;
    default:
      return false;
  }
}

}  // namespace analysis::rows
