// The model behind report lists.
#include "ui/ui_report.h"

#include <QBrush>
#include <algorithm>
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

void add_report_values(ReportValues& rows, const std::vector<std::string_view>& values,
                       int itemData) {
  for (std::string_view value : values) {
    uint32_t length = static_cast<uint32_t>(value.size());
    rows.bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    rows.bytes.append(value);
  }
  rows.ends.push_back(rows.bytes.size());
  rows.itemData.push_back(itemData);
}

QTreeView* report_view(Gadget* g) {
  return g && g->type == kTypeReportList ? static_cast<QTreeView*>(g->widget.data()) : nullptr;
}

ReportModel* report_model(Gadget* g) {
  QTreeView* view = report_view(g);
  return view ? static_cast<ReportModel*>(view->model()) : nullptr;
}

int ReportModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const ReportRow& row = rows_[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      std::string_view text = column_text(this->text(index.row()), index.column());
      return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Qt::ForegroundRole:
      return row.textColour < 0 ? QVariant() : QBrush(qcolor_of(row.textColour));
    case Qt::BackgroundRole:
      return row.backColour < 0 ? QVariant() : QBrush(qcolor_of(row.backColour));
    case Qt::UserRole:
      return row.value;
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

ReportRow* ReportModel::row(int row) {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(row)]
                                                          : nullptr;
}

const std::string& ReportModel::text(int row) const {
  static const std::string none;
  if (row < 0 || row >= static_cast<int>(rows_.size())) return none;
  ReportRow& r = rows_[static_cast<size_t>(row)];
  if (r.valuesEnd == r.valuesStart) return r.text;
  std::vector<std::string_view> values;
  for (size_t at = r.valuesStart; at < r.valuesEnd;) {
    uint32_t length = 0;
    std::memcpy(&length, values_.data() + at, sizeof length);
    values.push_back(std::string_view(values_).substr(at + sizeof length, length));
    at += sizeof length + length;
  }
  r.valuesStart = r.valuesEnd = 0;
  r.text = format_ ? format_(values) : std::string();
  return r.text;
}

void ReportModel::append_value_rows(ReportValues rows) {
  size_t base = values_.size();
  if (values_.empty())
    values_ = std::move(rows.bytes);
  else
    values_ += rows.bytes;
  std::vector<ReportRow> added(rows.ends.size());
  for (size_t i = 0; i < added.size(); ++i) {
    added[i].valuesStart = base + (i ? rows.ends[i - 1] : 0);
    added[i].valuesEnd = base + rows.ends[i];
    added[i].value = i < rows.itemData.size() ? rows.itemData[i] : 0;
  }
  insert_rows(-1, std::move(added));
}

void ReportModel::set_formatter(ReportFormatter format) {
  format_ = std::move(format);
}

void ReportModel::insert_rows(int at, std::vector<ReportRow> rows) {
  if (rows.empty()) return;
  int count = static_cast<int>(rows_.size());
  at = at < 0 || at > count ? count : at;
  beginInsertRows(QModelIndex(), at, at + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.begin() + at, std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
  endInsertRows();
}

void ReportModel::remove_row(int row) {
  if (!this->row(row)) return;
  beginRemoveRows(QModelIndex(), row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void ReportModel::clear_rows() {
  beginResetModel();
  rows_.clear();
  values_ = std::string();
  endResetModel();
}

// A column past the row's last one gets the empty columns before it.
void ReportModel::set_column_text(int row, int column, std::string_view text) {
  ReportRow* r = this->row(row);
  if (!r || column < 0) return;
  this->text(row);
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
