// The model behind report lists.
#include "ui/ui_report.h"

#include <QAbstractItemDelegate>
#include <QBrush>
#include <QEvent>
#include <QFontMetricsF>
#include <QItemSelectionModel>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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

QTreeView* report_view(Gadget* g) {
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

ReportView::ReportView(QWidget* parent) : QTreeView(parent), model_(new ReportModel(this)) {}

void ReportView::attach() {
  if (attached_) return;
  attached_ = true;
  setModel(model_);
  for (size_t i = 0; i < widths_.size(); ++i) setColumnWidth(static_cast<int>(i), widths_[i]);
  widths_.clear();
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

// As the view measures a row whose columns are not yet laid out: the tallest of its cells. A row
// of printable ASCII is set in the view's own font alone, one line as tall as the font's ascent
// and descent, which is what the style makes the row (rounded up); other characters may come
// from a taller stand-in font, and such a row is laid out to find out.
int ReportView::unattached_row_height() const {
  if (!model_->index(0, 0).isValid()) return 0;
  if (printable_ascii(model_->text(0)))
    return static_cast<int>(std::ceil(QFontMetricsF(font()).height()));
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
  return QTreeView::event(event);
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

void ReportModel::count_now() {
  if (!sourced_ || counted_) return;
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

// Rows counted past the old end are new rows at the end; rows that are gone leave from the end.
void ReportModel::source_changed(int count) {
  if (!sourced_ || !counted_) return;  // the count to come will hold the change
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
  drop_blocks();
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
