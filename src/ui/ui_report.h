// Report lists: a table view over a model of plain rows, painted, moved through and read out as a
// flat tree list with whole-row selection would be. Every row stands one height, so a row's place
// is found by arithmetic rather than by laying out the rows before it: a list of a million rows
// shows, takes a new row and reaches its end at once (a tree view lays out every row whenever the
// row count changes, and a table view's row header keeps and places a section for every row: the
// view's row header here holds none, and the view places its rows and scroll bar itself). The view
// takes its model only when the list is first shown, focused, or asked for something only the view
// knows (its selection, its rows on screen, its scroll bar, its widget handed out): a list built on
// a pop-up that stays closed costs none of the view's bookkeeping for a model. Until then a screen
// reader finds no rows in it, as it finds none in a hidden list whose rows are not yet counted. A
// row keeps its columns as one UTF-8 text and becomes Qt strings only when the view asks for a
// cell. The rows are either held by the model or read from a source (ReportRows) a block at a time
// as they are shown or read, the last few blocks kept.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui.h"

class QAccessibleInterface;

namespace ui {

struct Gadget;

struct ReportRow {
  std::string text;   // the row's columns, separated by line feeds
  int64_t value = 0;  // its item data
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

  // nullptr past the rows. A row read from the source stays valid until the next row is asked for.
  ReportRow* row(int row) const;
  const std::string& text(int row) const;  // empty past the rows
  // All the rows go in together, at `at` (clamped), announced to the view once. A list whose rows
  // come from a source takes no rows one by one.
  void insert_rows(int at, std::vector<ReportRow> rows);
  // A source's rows are counted when the list is first shown or read, not when it is filled: a
  // list filled on a hidden page costs nothing until a person opens it.
  void set_source(ReportRows source);
  void count_now();
  bool counted() const { return sourced_ && counted_; }
  // A counted list read again from a new source keeps its rows where the view has them: the
  // rows past the new count go or come at the end and every row is read anew. A view then lays out
  // nothing, however many rows it shows.
  void refill(ReportRows source);
  void source_changed(int count);
  void remove_row(int row);
  void clear_rows();
  void set_column_text(int row, int column, std::string_view text);
  void row_changed(int row);  // its colours or texts were changed in place
  void insert_column(int column, const QString& title);

 private:
  struct Block {
    std::vector<ReportRow> rows;
    unsigned long long used = 0;  // when it was last asked for
  };
  Block& block(int number) const;  // of a source's rows, read now if need be
  // While a statement on the data file is under way, the rows it has not read stay blank and are
  // read, and a count is made, once the statement has ended.
  void read_later() const;
  void read_what_waited();
  void drop_blocks();             // the rows in view are read again
  void resize_source(int count);  // rows past the count go, or new ones come, at the end

  std::vector<ReportRow> rows_;  // held rows
  ReportRows source_;
  bool sourced_ = false;
  bool counted_ = false;
  int sourceCount_ = 0;
  mutable std::map<int, Block> blocks_;  // by number: rows [number * kBlockRows, ...)
  mutable Block waiting_;                // blank rows shown until they can be read
  mutable bool readLater_ = false;       // a read after the statement has been asked for
  bool countLater_ = false;
  mutable unsigned long long uses_ = 0;
  std::vector<QString> titles_;
};

// A table view that keeps its model and column widths aside until it is first shown or asked for
// its model. It declares no class of its own: to the toolkit it is a table view; screen readers
// are given the interface of the gadget layer (report_accessible).
class ReportView : public QTableView {
 public:
  explicit ReportView(QWidget* parent);

  ReportModel* rows() const { return model_; }
  bool attached() const { return attached_; }
  int gadget() const { return gadget_; }
  void set_gadget(int gadget) { gadget_ = gadget; }
  void attach();
  void set_widths(std::vector<int> widths);  // of every column, in order
  std::vector<int> widths() const;
  // The height of every row: that of the first row's tallest cell, as the style measures it, or
  // of a line in the view's font when there is no row. Measured without the view taking its model.
  int row_height() const;
  // The view's rows follow the height of the first row when it changes.
  void fit_rows();
  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  int verticalOffset() const override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  void paint_row(QPainter& painter, const QStyleOptionViewItem& base, int row, int y,
                 int firstColumn, int lastColumn);
  int row_at_coordinate(int y) const;  // the row at a viewport y, -1 past the rows
  int row_pitch() const;               // every row's height, at least 1
  int rows_in_view() const;            // the rows the viewport shows whole, at least 1
  void lay_out_now() const;
  void rows_moved();  // their number or height changed
  void place_column_captions();
  void fit_scroll_bars();

  ReportModel* model_;
  int gadget_ = 0;
  bool attached_ = false;
  bool placing_ = false;     // in updateGeometries, which the captions' own layout may call again
  std::vector<int> widths_;  // until attached
};

// The view and model of a report list gadget; nullptr for any other gadget. The view has its
// model; report_view_unattached leaves it without. The model's rows are counted first;
// report_model_uncounted leaves them as they are.
QTableView* report_view(Gadget* g);
ReportView* report_view_unattached(Gadget* g);
ReportModel* report_model(Gadget* g);
ReportModel* report_model_uncounted(Gadget* g);
// The interface a screen reader is given for a report list: a tree of its column captions and
// cells, as a flat tree list reads. nullptr for any other widget.
QAccessibleInterface* report_accessible(QWidget* widget);
// One column of a row's text; empty past its last column.
std::string_view column_text(std::string_view text, int column);

}  // namespace ui
