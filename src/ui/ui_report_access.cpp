// What a screen reader finds in a report list: a tree whose children are the column captions
// (when shown) and then the cells row by row, each cell named by the text it shows and told
// selected with its row, as a flat tree list is read out. The toolkit's own interface for a table
// view would add a row caption before every row and a corner button, which a list has not.
#include <QAccessible>
#include <QAccessibleObject>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <unordered_map>

#include "ui/ui_report.h"

namespace ui {

namespace {

// Presents a report view to assistive tools as a flat grid of children made on demand. A request
// reaches the list's interface, which turns a child index, a screen point or a selected index into
// a row and column and hands out one registered interface for that pair. The cell then reads its
// text, place and selection from the live view and model whenever it is asked. It stores only its
// position, so the list drops its cells when the model reports a change. Both classes use row -1
// for a caption, and report_accessible is the way in.
class ReportAccessible;

// A cell, or a column caption when `row` is -1.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
 public:
  CellAccessible(ReportView* view, int row, int column) : view_(view), row_(row), column_(column) {}

  // Checked against the live model, since rows or columns can go while a client still holds this
  // cell. A caption is valid only while the header is not hidden. text, rect and state give empty
  // results when this fails.
  bool isValid() const override {
    return view_ && view_->model() && column_ < view_->model()->columnCount() &&
           (row_ < 0 ? !view_->horizontalHeader()->isHidden() : row_ < view_->model()->rowCount());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->windowHandle() : nullptr; }
  QAccessible::Role role() const override {
    return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::TreeItem;
  }
  QAccessible::State state() const override;
  QRect rect() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  // Looks up the view's registered interface instead of storing a pointer to it; indexOfChild
  // relies on this to tell its own cells from another list's.
  QAccessibleInterface* parent() const override {
    return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    // Only body cells offer an action. A caption still answers as a table cell, but gets null here
    // because it has no row to select.
    if (type == QAccessible::ActionInterface && row_ >= 0)
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // Table cell.
  bool isSelected() const override {
    return row_ >= 0 && view_ && view_->selectionModel()->isSelected(index());
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // Choosing a cell chooses its row, as a click does.
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& name) override {
    if (name != toggleAction() || !view_) return;
    // The Rows flag widens the single index to its whole row. An unselected cell first clears the
    // earlier selection, so just its row remains; a selected cell removes only its own row.
    view_->selectionModel()->select(index(), (isSelected() ? QItemSelectionModel::Deselect
                                                           : QItemSelectionModel::ClearAndSelect) |
                                                 QItemSelectionModel::Rows);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  int row() const { return row_; }
  int column() const { return column_; }

 private:
  // Built afresh at each call, because a plain QModelIndex must not be kept across model changes.
  // Callers make sure that view_ is set first.
  QModelIndex index() const { return view_->model()->index(row_, column_); }

  // Becomes null when the view is destroyed, so a cell that outlives it turns invalid and does not
  // dangle.
  QPointer<ReportView> view_;
  int row_, column_;
};

QString CellAccessible::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  QAbstractItemModel* model = view_->model();
  if (row_ < 0)
    return t == QAccessible::Name ? model->headerData(column_, Qt::Horizontal).toString()
                                  : QString();
  if (t == QAccessible::Description)
    return model->data(index(), Qt::AccessibleDescriptionRole).toString();
  if (t != QAccessible::Name) return {};
  // A text the model supplies for accessibility takes precedence; the displayed text is the
  // fallback when that is empty.
  QString name = model->data(index(), Qt::AccessibleTextRole).toString();
  return name.isEmpty() ? model->data(index(), Qt::DisplayRole).toString() : name;
}

QRect CellAccessible::rect() const {
  if (!isValid()) return {};
  if (row_ < 0) {
    QHeaderView* header = view_->horizontalHeader();
    // Section positions are relative to the header's viewport and already allow for horizontal
    // scrolling, so this rectangle is mapped through that viewport, while body cells go through
    // the view's own.
    QRect r(header->sectionViewportPosition(column_), 0, header->sectionSize(column_),
            header->height());
    return r.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
  }
  QRect r = view_->visualRect(index());
  // A null rectangle goes back unmoved: translating it would give an item with no place on screen
  // a position that looks real.
  if (r.isNull()) return r;
  return r.translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) return state;
  // The whole view is the yardstick, not its viewport, because captions lie in the header outside
  // the viewport. A cell scrolled out of the view, or one with an empty rectangle, does not
  // intersect it and is reported invisible.
  QRect shown(view_->mapToGlobal(QPoint(0, 0)), view_->size());
  if (!shown.intersects(rect())) state.invisible = true;
  if (row_ < 0) return state;
  QItemSelectionModel* selection = view_->selectionModel();
  state.selected = selection->isSelected(index());
  state.focused = selection->currentIndex() == index();
  state.selectable = state.focusable = true;
  return state;
}

// The interface of the list itself, which makes and keeps its children's interfaces until the
// rows change.
class ReportAccessible : public QAccessibleObject, public QAccessibleTableInterface {
 public:
  explicit ReportAccessible(ReportView* view) : QAccessibleObject(view) {}
  ~ReportAccessible() override { forget_children(); }

  ReportView* view() const { return static_cast<ReportView*>(object()); }
  // The number of caption rows placed before the data, 0 or 1. child and indexOfChild must both
  // apply it, or their numbering would disagree; hiding the header moves every cell's index down
  // by one row's worth.
  int captions() const { return view()->horizontalHeader()->isHidden() ? 0 : 1; }
  int columns() const { return view()->model() ? view()->model()->columnCount() : 0; }
  int rows() const { return view()->model() ? view()->model()->rowCount() : 0; }

  QAccessible::Role role() const override { return QAccessible::Tree; }
  QAccessible::State state() const override {
    QAccessible::State state;
    const QWidget* w = view();
    state.invisible = !w->isVisible();
    state.focusable = w->focusPolicy() != Qt::NoFocus;
    state.focused = w->hasFocus();
    state.disabled = !w->isEnabled();
    return state;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return view()->accessibleDescription();
    return t == QAccessible::Name ? view()->accessibleName() : QString();
  }
  QRect rect() const override {
    if (!view()->isVisible()) return {};
    return QRect(view()->mapToGlobal(QPoint(0, 0)), view()->size());
  }
  QAccessibleInterface* parent() const override {
    return view()->parent() ? QAccessible::queryAccessibleInterface(view()->parent()) : nullptr;
  }
  // Captions count as children but not as table rows: 10 rows of 3 columns with a visible header
  // give 33 children, while rowCount stays 10.
  int childCount() const override { return columns() == 0 ? 0 : (rows() + captions()) * columns(); }
  QAccessibleInterface* child(int index) const override {
    int across = columns();
    if (index < 0 || across == 0 || index >= childCount()) return nullptr;
    // Children are numbered row by row, captions first. With 3 columns and a visible header, index
    // 4 gives 4 / 3 - 1 = row 0 and 4 % 3 = column 1, while index 2 gives row -1, the third
    // caption. indexOfChild reverses this: (0 + 1) * 3 + 1 = 4.
    int row = index / across - captions();
    return cell(row, index % across);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* c = dynamic_cast<const CellAccessible*>(child);
    // Rejects interfaces of other kinds and cells of another list, whose row and column would
    // otherwise yield a plausible but wrong index.
    if (!c || c->parent() != this) return -1;
    return (c->row() + captions()) * columns() + c->column();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // indexAt expects viewport coordinates, not screen ones; a point over no cell gives null.
    QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
    QModelIndex index = view()->indexAt(at);
    return index.isValid() ? cell(index.row(), index.column()) : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
  }

  // Table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // Row -1 is refused here, so captions are reached only through child or a cell's
    // columnHeaderCells.
    if (row < 0 || row >= rows() || column < 0 || column >= columns()) return nullptr;
    return cell(row, column);
  }
  QString columnDescription(int column) const override {
    return view()->model() ? view()->model()->headerData(column, Qt::Horizontal).toString()
                           : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int columnCount() const override { return columns(); }
  int rowCount() const override { return rows(); }
  int selectedCellCount() const override { return int(selected().size()); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return int(selectedRows().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : selected()) cells.append(cell(index.row(), index.column()));
    return cells;
  }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    QList<int> rows;
    if (view()->selectionModel())
      for (const QModelIndex& index : view()->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
  }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override {
    return view()->selectionModel() && view()->selectionModel()->isRowSelected(row, {});
  }
  bool selectRow(int row) override {
    if (!view()->selectionModel() || row < 0 || row >= rows()) return false;
    // Column 0 stands for the row and the Rows flag extends it across the columns; any earlier
    // selection is cleared.
    view()->selectionModel()->select(
        view()->model()->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
  }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }  // a row stays chosen until another is
  bool unselectColumn(int) override { return false; }
  // Rows come, go and change place: every child interface is made anew when next asked for.
  void modelChange(QAccessibleTableModelChangeEvent*) override { forget_children(); }

 private:
  QModelIndexList selected() const {
    return view()->selectionModel() ? view()->selectionModel()->selectedIndexes()
                                    : QModelIndexList();
  }
  QAccessibleInterface* cell(int row, int column) const {
    // Packs the pair into one key, shifting rows up by one so that captions start at 0: the
    // caption of column 2 has key 2, and row 0, column 2 has 4098. Keys stay distinct only while
    // column is below 4096. Widening before the multiplication keeps large row numbers from
    // overflowing an int.
    long long key = (static_cast<long long>(row) + 1) * 4096 + column;
    auto found = children_.find(key);
    if (found != children_.end()) return QAccessible::accessibleInterface(found->second);
    auto* made = new CellAccessible(view(), row, column);
    // Registering hands ownership to Qt's accessibility cache, so only the id is kept, and asking
    // again for the same cell returns the same interface.
    children_[key] = QAccessible::registerAccessibleInterface(made);
    return made;
  }
  // Deletes through Qt's cache, which owns the interfaces, then drops the ids so that none is
  // looked up again. Pointers handed out earlier by cell are dead after this.
  void forget_children() {
    for (const auto& [key, id] : children_) QAccessible::deleteAccessibleInterface(id);
    children_.clear();
  }

  // Mutable because const queries such as child and cellAt fill it as cells are first asked for.
  mutable std::unordered_map<long long, QAccessible::Id> children_;
};

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
  // The header test matters for the lookup below: child(column_) is a caption only while captions
  // come first. With the header hidden, the same index would return the cell in row 0.
  if (!isValid() || row_ < 0 || view_->horizontalHeader()->isHidden()) return {};
  QAccessibleInterface* list = parent();
  QAccessibleInterface* caption = list ? list->child(column_) : nullptr;
  return caption ? QList<QAccessibleInterface*>{caption} : QList<QAccessibleInterface*>{};
}

}  // namespace

// Gives null for a widget that is not a ReportView. Otherwise each call makes a new interface and
// keeps no reference to it, so the caller takes it over.
QAccessibleInterface* report_accessible(QWidget* widget) {
  auto* view = dynamic_cast<ReportView*>(widget);
  return view ? new ReportAccessible(view) : nullptr;
}

}  // namespace ui
