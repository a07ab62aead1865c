// Report lists: a tree view over a model of plain rows. A row keeps its columns as one UTF-8 text
// and becomes Qt strings only when the view asks for a cell. Rows added as the values they were
// read from get that text from the list's formatter when first shown or read, so that appending a
// batch of rows costs little more than copying their values.
#pragma once

#include <QAbstractTableModel>
#include <QTreeView>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui.h"

namespace ui {

struct Gadget;

struct ReportRow {
  std::string text;  // the row's columns, separated by line feeds, once made
  // Its values in the model's, while its text is still to be made.
  size_t valuesStart = 0, valuesEnd = 0;
  int value = 0;  // its item data
  int textColour = -1, backColour = -1;
};

class ReportModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  ReportRow* row(int row);                 // nullptr past the rows
  const std::string& text(int row) const;  // made now if need be; empty past the rows
  // All the rows go in together, at `at` (clamped), announced to the view once.
  void insert_rows(int at, std::vector<ReportRow> rows);
  void append_value_rows(ReportValues rows);
  void set_formatter(ReportFormatter format);
  void remove_row(int row);
  void clear_rows();
  void set_column_text(int row, int column, std::string_view text);
  void row_changed(int row);  // its colours or texts were changed in place
  void insert_column(int column, const QString& title);

 private:
  mutable std::vector<ReportRow> rows_;  // texts are made as they are read
  std::string values_;                   // of rows added as values (ReportValues::bytes)
  ReportFormatter format_;
  std::vector<QString> titles_;
};

// The view and model of a report list gadget; nullptr for any other gadget.
QTreeView* report_view(Gadget* g);
ReportModel* report_model(Gadget* g);
// One column of a row's text; empty past its last column.
std::string_view column_text(std::string_view text, int column);

}  // namespace ui
