// The model behind report lists.
#include "ui/ui_report.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QBrush>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "ui/db_internal.h"
#include "ui/ui_internal.h"

namespace ui {

std::string_view column_text(std::string_view text, int column) {
  size_t start = 0;
  for (int i = 0; i < column; ++i) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return {};
    start = end + 1;
  }
  return text.substr(start, text.find('\n', start) - start);
}

namespace {
// A block holds about a screen of rows; a few screens are kept, so that scrolling back and forth
// reads nothing again.
constexpr int kBlockRows = 64;
constexpr size_t kBlocksKept = 16;
}  // namespace

ReportView* report_view_unattached(Gadget* g) {
  return g && g->type == kTypeReportList ? static_cast<ReportView*>(g->widget.data()) : nullptr;
}

QTableView* report_view(Gadget* g) {
  ReportView* view = report_view_unattached(g);
  if (view) view->attach();
  return view;
}

ReportModel* report_model_uncounted(Gadget* g) {
  ReportView* view = report_view_unattached(g);
  return view ? view->rows() : nullptr;
}

ReportModel* report_model(Gadget* g) {
  ReportModel* model = report_model_uncounted(g);
  if (model) model->count_now();
  return model;
}

namespace {

// The row header of a report list holds no section: it never takes the model, whose rows a header
// would keep, place and lay out one by one (at a million rows, most of what showing the list or
// adding a row to it costs). It keeps the one height every row stands, as its default section
// size.
class RowHeights : public QHeaderView {
 public:
  explicit RowHeights(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
  void setModel(QAbstractItemModel*) override {}
  void setSelectionModel(QItemSelectionModel*) override {}
};

}  // namespace

ReportView::ReportView(QWidget* parent) : QTableView(parent), model_(new ReportModel(this)) {
  // The rows stand as a tree list's do: one height, no grid and no row numbers, moved through
  // with the arrow keys and left by Tab; the column captions stand at the left of their column.
  setVerticalHeader(new RowHeights(this));
  // The corner button joins the two headers; with no row header it never shows (a table view hides
  // it when it places its headers, which this view does itself).
  for (QAbstractButton* corner : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    corner->hide();
  QHeaderView* rowHeader = verticalHeader();
  rowHeader->hide();
  rowHeader->setMinimumSectionSize(1);
  rowHeader->setSectionResizeMode(QHeaderView::Fixed);
  rowHeader->setDefaultSectionSize(row_height());
  QHeaderView* columns = horizontalHeader();
  columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  columns->setHighlightSections(false);
  columns->setSectionsClickable(false);
  columns->setStretchLastSection(false);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The rows are as tall as the first row is: it is measured again whenever it may have changed.
  // The scroll bar spans the rows: it is fitted again at once, as a table view's row header has it
  // fitted, whenever their number changes.
  auto first = [](const QModelIndex& index) { return index.row() == 0; };
  QObject::connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    fit_rows();
    rows_moved();
  });
  QObject::connect(model_, &QAbstractItemModel::rowsInserted, this,
                   [this](const QModelIndex&, int from, int) {
                     if (from == 0) fit_rows();
                     rows_moved();
                   });
  QObject::connect(model_, &QAbstractItemModel::rowsRemoved, this,
                   [this](const QModelIndex&, int from, int) {
                     if (from == 0) fit_rows();
                     rows_moved();
                   });
  // Changed rows in view are painted anew (a table view finds them through its row header).
  QObject::connect(
      model_, &QAbstractItemModel::dataChanged, this,
      [this, first](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
        if (first(topLeft)) fit_rows();
        if (attached_ && isVisible())
          viewport()->update(visualRegionForSelection(QItemSelection(topLeft, bottomRight)));
      });
}

void ReportView::attach() {
  if (attached_) return;
  attached_ = true;
  fit_rows();
  setModel(model_);
  for (size_t i = 0; i < widths_.size(); ++i) setColumnWidth(static_cast<int>(i), widths_[i]);
  widths_.clear();
  updateGeometries();  // the scroll bar spans the rows the model holds already
  // Arrow keys only move the selection through a report list; Return or Space chooses the row.
  QObject::connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (program_writing()) return;
    int n = gadget_;
    if (Gadget* g = find_gadget(n)) ++g->selectionChanges;
    queue_gadget_event(n, key_in_delivery() ? kSubChange : kSubClick);
  });
}

void ReportView::set_widths(std::vector<int> widths) {
  if (!attached_) {
    widths_ = std::move(widths);
    return;
  }
  for (size_t i = 0; i < widths.size(); ++i) setColumnWidth(static_cast<int>(i), widths[i]);
}

std::vector<int> ReportView::widths() const {
  if (!attached_) return widths_;
  std::vector<int> widths;
  for (int i = 0; i < model_->columnCount(); ++i) widths.push_back(columnWidth(i));
  return widths;
}

namespace {
// Whether every character of a row's columns is printable ASCII, which any face has.
bool printable_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); });
}
}  // namespace

// A row of printable ASCII is set in the view's own font alone, one line as tall as the font's
// ascent and descent, which is what the style makes the row (rounded up); other characters may
// come from a taller stand-in font, and such a row is laid out to find out.
int ReportView::row_height() const {
  int line = static_cast<int>(std::ceil(QFontMetricsF(font()).height()));
  if (!model_->index(0, 0).isValid() || printable_ascii(model_->text(0))) return line;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect.setWidth(-1);
  int height = 0;
  for (int column = 0; column < model_->columnCount(); ++column) {
    QModelIndex cell = model_->index(0, column);
    height = std::max(height, itemDelegateForIndex(cell)->sizeHint(option, cell).height());
  }
  return height;
}

// Every row moves when the height changes: the scroll bar is fitted again and the rows painted
// anew.
void ReportView::fit_rows() {
  int height = row_height();
  if (height <= 0 || verticalHeader()->defaultSectionSize() == height) return;
  verticalHeader()->setDefaultSectionSize(height);
  rows_moved();
}

void ReportView::rows_moved() {
  updateGeometries();
  viewport()->update();
}

// The rows are counted as the list first shows, and the view takes its model then, before it
// lays out anything for showing. A list in a hidden pop-up may be given the focus before the
// pop-up shows: it takes its model then, so that the focus finds the rows the list holds (and
// not yet those it has not counted), as it would have with the model in place from the start.
bool ReportView::event(QEvent* event) {
  if (event->type() == QEvent::FocusIn) attach();
  if (event->type() == QEvent::Show) {
    attach();
    model_->count_now();
  }
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fit_rows();
  bool handled = QTableView::event(event);
  // A list that takes the keyboard with no current row stands on its first row, so that Space
  // chooses a row at once; a list given the focus in a hidden pop-up counts its rows as it shows.
  // A click chooses its own row; and the rows shown stay where they are.
  bool byMouse = event->type() == QEvent::FocusIn &&
                 static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
  bool entered = event->type() == QEvent::FocusIn || event->type() == QEvent::Show;
  if (entered && !byMouse && hasFocus() && !currentIndex().isValid() && model_->rowCount() > 0) {
    bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
  }
  return handled;
}

int ReportView::row_pitch() const {
  return std::max(1, verticalHeader()->defaultSectionSize());
}

int ReportView::rows_in_view() const {
  return std::max(1, viewport()->height() / row_pitch());
}

// The column captions stand above the rows, as wide as the viewport; the rows have no header
// beside them.
void ReportView::place_column_captions() {
  QHeaderView* columns = horizontalHeader();
  int height = 0;
  if (!columns->isHidden())
    height = std::min(std::max(columns->minimumHeight(), columns->sizeHint().height()),
                      columns->maximumHeight());
  setViewportMargins(0, height, 0, 0);
  QRect area = viewport()->geometry();
  columns->setGeometry(area.left(), area.top() - height, area.width(), height);
  if (columns->isHidden()) QMetaObject::invokeMethod(columns, "updateGeometries");
}

// Across, the bar moves by pixels, a step a share of the view as a table view steps; down, it moves
// by rows, its value the top row: the row the bar stands at is the top row, at the end as
// anywhere else (a table view would show the last row at the foot of the view instead).
void ReportView::fit_scroll_bars() {
  QHeaderView* columns = horizontalHeader();
  int rows = model() ? model()->rowCount(rootIndex()) : 0;
  int width = columns->length();
  QSize shown = viewport()->size();
  QSize most = maximumViewportSize();
  if (most.width() >= width && most.height() >= static_cast<qint64>(rows) * row_pitch())
    shown = most;
  int whole = 0;  // columns that fit the view whole, from the last
  for (int used = 0, visual = columns->count() - 1; visual >= 0; --visual) {
    int column = columns->logicalIndex(visual);
    if (columns->isSectionHidden(column)) continue;
    used += columns->sectionSize(column);
    if (used > shown.width()) break;
    ++whole;
  }
  QScrollBar* across = horizontalScrollBar();
  across->setPageStep(shown.width());
  across->setRange(0, width - shown.width());
  across->setSingleStep(std::max(shown.width() / (std::max(whole, 1) + 1), 2));
  int fit = std::max(1, std::min(rows, shown.height() / row_pitch()));
  QScrollBar* down = verticalScrollBar();
  down->setRange(0, std::max(0, rows - fit));
  down->setPageStep(fit);
  down->setSingleStep(1);
}

void ReportView::updateGeometries() {
  if (placing_) return;
  placing_ = true;
  place_column_captions();
  fit_scroll_bars();
  placing_ = false;
  QAbstractItemView::updateGeometries();
}

int ReportView::verticalOffset() const {
  qint64 offset = static_cast<qint64>(verticalScrollBar()->value()) * row_pitch();
  return static_cast<int>(std::min<qint64>(offset, std::numeric_limits<int>::max()));
}

// The bar's steps are rows: the rows move by their height, and are painted anew when they move
// further than the view shows.
void ReportView::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, 0);
  if (dy == 0) return;
  qint64 pixels = static_cast<qint64>(dy) * row_pitch();
  if (std::abs(pixels) >= viewport()->height())
    viewport()->update();
  else
    viewport()->scroll(0, static_cast<int>(pixels));
}

int ReportView::row_at_coordinate(int y) const {
  int height = verticalHeader()->defaultSectionSize();
  if (height <= 0) return -1;
  if (y < 0) y -= height - 1;
  int row = verticalScrollBar()->value() + y / height;
  return row >= 0 && row < model_->rowCount() ? row : -1;
}

// A place asked for is that of the rows as they stand after the layout waiting for the event
// loop, as a table view answers.
void ReportView::lay_out_now() const {
  const_cast<ReportView*>(this)->executeDelayedItemsLayout();
}

QRect ReportView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
      isColumnHidden(index.column()))
    return {};
  lay_out_now();
  qint64 y = static_cast<qint64>(index.row() - verticalScrollBar()->value()) * row_pitch();
  constexpr qint64 kFar = 1 << 28;  // far above or below the view, and still a coordinate
  return QRect(columnViewportPosition(index.column()), static_cast<int>(std::clamp(y, -kFar, kFar)),
               columnWidth(index.column()), row_pitch());
}

QModelIndex ReportView::indexAt(const QPoint& point) const {
  lay_out_now();
  int row = row_at_coordinate(point.y()), column = columnAt(point.x());
  if (row < 0 || column < 0 || !model()) return {};
  return model()->index(row, column, rootIndex());
}

// As a table view scrolls to a cell: across by pixels until the cell shows whole; down so that its
// row stands at the top, at the foot or in the middle of the rows the view shows whole.
void ReportView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
      isColumnHidden(index.column()))
    return;
  executeDelayedItemsLayout();
  QHeaderView* columns = horizontalHeader();
  int width = viewport()->width();
  int left = columns->sectionPosition(index.column()), cell = columns->sectionSize(index.column());
  int shownFrom = left - columns->offset();
  QScrollBar* across = horizontalScrollBar();
  if (hint == PositionAtCenter)
    across->setValue(left - (width - cell) / 2);
  else if (shownFrom < 0 || cell > width)
    across->setValue(left);
  else if (shownFrom + cell > width)
    across->setValue(left - width + cell);
  QScrollBar* down = verticalScrollBar();
  int row = index.row(), top = down->value();
  if (hint == EnsureVisible && row < top) hint = PositionAtTop;
  if (hint == EnsureVisible && row >= top + rows_in_view()) hint = PositionAtBottom;
  if (hint != EnsureVisible) {
    int room = hint == PositionAtCenter ? viewport()->height() / 2 : viewport()->height();
    int above = hint == PositionAtTop ? 0 : std::max(0, room / row_pitch() - 1);
    down->setValue(std::max(0, row - above));
  }
  update(index);
}

// A selection is of whole rows: the rows it touches in view, across the whole view.
QRegion ReportView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  int top = verticalScrollBar()->value(), last = top + rows_in_view();
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid() || range.parent() != rootIndex()) continue;
    int from = std::max(range.top(), top), to = std::min(range.bottom(), last);
    if (from <= to)
      region +=
          QRect(0, (from - top) * row_pitch(), viewport()->width(), (to - from + 1) * row_pitch());
  }
  return region;
}

// Each region's rows are painted as a tree view paints a flat list's rows: the cells from left to
// right, each told where it stands in the row so that the selection runs across the whole row,
// and one focus frame round the current row.
void ReportView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  int count = model_->rowCount();
  QHeaderView* columns = horizontalHeader();
  int height = verticalHeader()->defaultSectionSize();
  if (count == 0 || columns->count() == 0 || height <= 0) return;
  QStyleOptionViewItem base;
  initViewItemOption(&base);
  int top = verticalScrollBar()->value();
  const QRegion& region = event->region();
  bool several = region.rectCount() > 1;
  std::vector<int> painted;
  for (const QRect& rect : region) {
    QRect area = several ? QRect(0, rect.y(), viewport()->width(), rect.height()) : rect;
    int first = columns->visualIndexAt(area.left()), last = columns->visualIndexAt(area.right());
    first = first == -1 ? 0 : first;
    last = last == -1 ? columns->count() - 1 : last;
    for (int row = top + std::max(0, area.top()) / height;
         row < count && (row - top) * height <= area.bottom(); ++row) {
      if (several && std::find(painted.begin(), painted.end(), row) != painted.end()) continue;
      paint_row(painter, base, row, (row - top) * height, std::min(first, last),
                std::max(first, last));
      if (several) painted.push_back(row);
    }
  }
}

namespace {

// Where a cell stands in its row, among the columns painted from `first` to `last` of `count`.
QStyleOptionViewItem::ViewItemPosition cell_position(int column, int first, int last, int count) {
  int next = column < last ? column + 1 : (last + 1 < count ? last + 1 : -1);
  int previous = column > first ? column - 1 : first - 1;
  if (count == 1 || (next == 0 && previous == -1) || (column == 0 && next == -1))
    return QStyleOptionViewItem::OnlyOne;
  if (column == 0 || (next != 0 && previous == -1)) return QStyleOptionViewItem::Beginning;
  if (next == 0 || next == -1) return QStyleOptionViewItem::End;
  return QStyleOptionViewItem::Middle;
}

}  // namespace

void ReportView::paint_row(QPainter& painter, const QStyleOptionViewItem& base, int row, int y,
                           int firstColumn, int lastColumn) {
  int height = verticalHeader()->defaultSectionSize();
  QStyleOptionViewItem option = base;
  option.rect = QRect(0, y, viewport()->width(), height);
  if (row < model_->rowCount() - 1) option.state |= QStyle::State_Sibling;
  QStyleOptionViewItem cell = option;
  cell.showDecorationSelected = true;
  QItemSelectionModel* chosen = selectionModel();
  int columns = horizontalHeader()->count();
  for (int column = firstColumn; column <= lastColumn; ++column) {
    QModelIndex index = model_->index(row, column);
    if (!index.isValid()) continue;
    cell.state = option.state;
    cell.viewItemPosition = cell_position(column, firstColumn, lastColumn, columns);
    if (chosen->isSelected(index)) cell.state |= QStyle::State_Selected;
    if (option.state & QStyle::State_Enabled)
      cell.palette.setCurrentColorGroup(cell.state & QStyle::State_Active ? QPalette::Active
                                                                          : QPalette::Inactive);
    cell.rect = QRect(columnViewportPosition(column), y, columnWidth(column), height);
    QStyle::State state = cell.state;
    cell.state &= ~QStyle::State_Selected;
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, this);
    cell.state = state;
    itemDelegateForIndex(index)->paint(&painter, cell, index);
  }
  QModelIndex current = currentIndex();
  if (!hasFocus() || !current.isValid() || current.row() != row) return;
  QStyleOptionFocusRect focus;
  focus.QStyleOption::operator=(option);
  focus.state |= QStyle::State_KeyboardFocusChange;
  QPalette::ColorGroup group =
      option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  focus.backgroundColor = option.palette.color(
      group, chosen->isSelected(model_->index(row, 0)) ? QPalette::Highlight : QPalette::Window);
  QHeaderView* header = horizontalHeader();
  focus.rect = style()->visualRect(layoutDirection(), viewport()->rect(),
                                   QRect(-header->offset(), y, header->length(), height));
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter);
}

// The keys move as in a tree list: up and down a row, a page at a time, Home and End to the first
// and last row whatever else is held; left and right scroll the columns.
QModelIndex ReportView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  int count = model_->rowCount();
  QModelIndex current = currentIndex();
  if (count == 0 || model_->columnCount() == 0) return {};
  // A list filled afresh has no current row: End still means the last one.
  if (!current.isValid()) return model_->index(action == MoveEnd ? count - 1 : 0, 0);
  int row = current.row(), column = current.column();
  int height = std::max(1, verticalHeader()->defaultSectionSize());
  int page = viewport()->height();
  int top = verticalScrollBar()->value();
  QScrollBar* across = horizontalScrollBar();
  if (isRightToLeft() && (action == MoveLeft || action == MoveRight))
    action = action == MoveLeft ? MoveRight : MoveLeft;
  switch (action) {
    case MoveNext:
    case MoveDown:
      return model_->index(std::min(row + 1, count - 1), column);
    case MovePrevious:
    case MoveUp:
      return model_->index(std::max(row - 1, 0), column);
    case MovePageUp: {
      int up = row_at_coordinate((row - top) * height - page);
      return model_->index(up == -1 ? 0 : up, column);
    }
    case MovePageDown: {
      int down = row_at_coordinate((row - top) * height + page);
      return model_->index(down == -1 ? count - 1 : down, column);
    }
    case MoveHome:
      return model_->index(0, column);
    case MoveEnd:
      return model_->index(count - 1, column);
    case MoveLeft:
      across->setValue(across->value() - across->singleStep());
      break;
    case MoveRight:
      across->setValue(across->value() + across->singleStep());
      break;
  }
  return current;
}

namespace {

// A cell's place among the children a screen reader finds: the column captions first (when
// shown), then the cells row by row.
int accessible_child(const QTableView* view, const QModelIndex& index) {
  int columns = view->model()->columnCount();
  int captions = view->horizontalHeader()->isHidden() ? 0 : 1;
  return (index.row() + captions) * columns + index.column();
}

void announce_child(QTableView* view, QAccessible::Event kind, const QModelIndex& index) {
  QAccessibleEvent event(view, kind);
  event.setChild(accessible_child(view, index));
  QAccessible::updateAccessibility(&event);
}

}  // namespace

// The focus frame goes round the whole current row.
void ReportView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  int height = verticalHeader()->defaultSectionSize();
  int top = verticalScrollBar()->value();
  for (const QModelIndex& index : {previous, current})
    if (index.isValid())
      viewport()->update(QRect(0, (index.row() - top) * height, viewport()->width(), height));
  if (QAccessible::isActive() && current.isValid() && hasFocus())
    announce_child(this, QAccessible::Focus, current);
  QAbstractItemView::currentChanged(current, previous);
}

void ReportView::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
  QAbstractItemView::selectionChanged(selected, deselected);
  if (!QAccessible::isActive()) return;
  if (QModelIndex added = selected.indexes().value(0); added.isValid())
    announce_child(this, QAccessible::SelectionAdd, added);
  if (QModelIndex removed = deselected.indexes().value(0); removed.isValid())
    announce_child(this, QAccessible::SelectionRemove, removed);
}

int ReportModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return sourced_ ? sourceCount_ : static_cast<int>(rows_.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
  const ReportRow* found = index.isValid() ? this->row(index.row()) : nullptr;
  if (!found) return {};
  const ReportRow& row = *found;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      std::string_view text = column_text(row.text, index.column());
      return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Qt::ForegroundRole:
      return row.textColour < 0 ? QVariant() : QBrush(qcolor_of(row.textColour));
    case Qt::BackgroundRole:
      return row.backColour < 0 ? QVariant() : QBrush(qcolor_of(row.backColour));
    case Qt::UserRole:
      return QVariant(static_cast<qlonglong>(row.value));
    default:
      return {};
  }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= static_cast<int>(titles_.size()))
    return {};
  return titles_[static_cast<size_t>(section)];
}

Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

ReportRow* ReportModel::row(int row) const {
  if (row < 0 || row >= rowCount()) return nullptr;
  if (!sourced_) return const_cast<ReportRow*>(&rows_[static_cast<size_t>(row)]);
  return &block(row / kBlockRows).rows[static_cast<size_t>(row % kBlockRows)];
}

const std::string& ReportModel::text(int row) const {
  static const std::string none;
  const ReportRow* r = this->row(row);
  return r ? r->text : none;
}

ReportModel::Block& ReportModel::block(int number) const {
  auto found = blocks_.find(number);
  if (found != blocks_.end()) {
    found->second.used = ++uses_;
    return found->second;
  }
  if (db_events_inside_statement()) {
    read_later();
    waiting_.rows.assign(
        static_cast<size_t>(std::clamp(sourceCount_ - number * kBlockRows, 0, kBlockRows)),
        ReportRow{});
    return waiting_;
  }
  if (blocks_.size() >= kBlocksKept) {
    auto oldest = std::min_element(
        blocks_.begin(), blocks_.end(),
        [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
    blocks_.erase(oldest);
  }
  int first = number * kBlockRows;
  int count = std::min(kBlockRows, sourceCount_ - first);
  std::vector<std::string> texts;
  std::vector<int64_t> values;
  if (source_.read) source_.read(first, count, texts, values);
  Block& b = blocks_[number];
  b.used = ++uses_;
  b.rows.resize(static_cast<size_t>(count));
  for (size_t i = 0; i < b.rows.size() && i < texts.size(); ++i) {
    b.rows[i].text = std::move(texts[i]);
    b.rows[i].value = i < values.size() ? values[i] : 0;
  }
  return b;
}

void ReportModel::set_source(ReportRows source) {
  beginResetModel();
  rows_.clear();
  blocks_.clear();
  source_ = std::move(source);
  sourced_ = true;
  counted_ = false;
  sourceCount_ = 0;
  endResetModel();
}

void ReportModel::read_later() const {
  if (readLater_) return;
  readLater_ = true;
  // Handed to the toolkit's queue: it comes back at the next round of events, by which time the
  // statement is over or is asked for again.
  QMetaObject::invokeMethod(
      const_cast<ReportModel*>(this),
      [this] { const_cast<ReportModel*>(this)->read_what_waited(); }, Qt::QueuedConnection);
}

void ReportModel::read_what_waited() {
  readLater_ = false;
  if (db_events_inside_statement()) {
    read_later();
    return;
  }
  if (countLater_) {
    countLater_ = false;
    count_now();
  }
  if (sourceCount_ > 0)
    emit dataChanged(index(0, 0), index(sourceCount_ - 1, std::max(0, columnCount() - 1)));
}

void ReportModel::count_now() {
  if (!sourced_ || counted_) return;
  if (db_events_inside_statement()) {
    countLater_ = true;
    read_later();
    return;
  }
  counted_ = true;
  int count = source_.count ? std::max(0, source_.count()) : 0;
  if (count == 0) return;
  beginInsertRows(QModelIndex(), 0, count - 1);
  sourceCount_ = count;
  endInsertRows();
}

void ReportModel::drop_blocks() {
  std::vector<int> shown;
  for (const auto& [number, block] : blocks_) shown.push_back(number);
  blocks_.clear();
  int last = std::max(0, columnCount() - 1);
  for (int number : shown) {
    int first = number * kBlockRows;
    int end = std::min(first + kBlockRows, sourceCount_) - 1;
    if (first <= end) emit dataChanged(index(first, 0), index(end, last));
  }
}

void ReportModel::resize_source(int count) {
  count = std::max(0, count);
  if (count > sourceCount_) {
    beginInsertRows(QModelIndex(), sourceCount_, count - 1);
    sourceCount_ = count;
    blocks_.clear();
    endInsertRows();
  } else if (count < sourceCount_) {
    beginRemoveRows(QModelIndex(), count, sourceCount_ - 1);
    sourceCount_ = count;
    blocks_.clear();
    endRemoveRows();
  }
}

// Rows counted past the old end are new rows at the end; rows that are gone leave from the end.
void ReportModel::source_changed(int count) {
  if (!sourced_ || !counted_) return;  // the count to come will hold the change
  resize_source(count);
  drop_blocks();
}

void ReportModel::refill(ReportRows source) {
  Q_ASSERT(counted());
  source_ = std::move(source);
  blocks_.clear();
  resize_source(source_.count ? source_.count() : 0);
  if (sourceCount_ > 0)
    emit dataChanged(index(0, 0), index(sourceCount_ - 1, std::max(0, columnCount() - 1)));
}

void ReportModel::insert_rows(int at, std::vector<ReportRow> rows) {
  Q_ASSERT(!sourced_);
  if (rows.empty() || sourced_) return;
  int count = static_cast<int>(rows_.size());
  at = at < 0 || at > count ? count : at;
  beginInsertRows(QModelIndex(), at, at + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.begin() + at, std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
  endInsertRows();
}

void ReportModel::remove_row(int row) {
  Q_ASSERT(!sourced_);
  if (sourced_ || !this->row(row)) return;
  beginRemoveRows(QModelIndex(), row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void ReportModel::clear_rows() {
  beginResetModel();
  rows_.clear();
  blocks_.clear();
  source_ = ReportRows{};
  sourced_ = false;
  counted_ = false;
  sourceCount_ = 0;
  endResetModel();
}

// A column past the row's last one gets the empty columns before it.
void ReportModel::set_column_text(int row, int column, std::string_view text) {
  ReportRow* r = this->row(row);
  if (!r || column < 0) return;
  std::string& all = r->text;
  size_t start = 0;
  for (int i = 0; i < column; ++i) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos) {
      all.append(static_cast<size_t>(column - i), '\n');
      start = all.size();
      break;
    }
    start = end + 1;
  }
  size_t end = std::min(all.find('\n', start), all.size());
  all.replace(start, end - start, text);
  row_changed(row);
}

void ReportModel::row_changed(int row) {
  if (!this->row(row)) return;
  emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
}

void ReportModel::insert_column(int column, const QString& title) {
  int count = columnCount();
  column = std::clamp(column, 0, count);
  beginInsertColumns(QModelIndex(), column, column);
  titles_.insert(titles_.begin() + column, title);
  endInsertColumns();
}

}  // namespace ui
