// Items of list boxes, combo boxes and report lists.
#include <QBrush>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "ui/ui_internal.h"
#include "ui/ui_report.h"

namespace ui {

namespace {

// Reads and changes the items of a gadget that may be a list box, a combo box or a report list.
// The ui_ functions look the gadget up by number, then try it as each kind in turn; a null gadget
// or another type fails these casts and falls through to an empty result. Report lists work
// lazily: report_view makes the view take its model and report_model has the rows counted, while
// the unattached and uncounted variants do neither. Questions an untouched list can answer go
// through the latter, so that asking does not force that work.
QListWidget* list_box(Gadget* g) {
  return g && g->type == kTypeListBox ? static_cast<QListWidget*>(g->widget.data()) : nullptr;
}
QComboBox* combo_box(Gadget* g) {
  return g && g->type == kTypeComboBox ? static_cast<QComboBox*>(g->widget.data()) : nullptr;
}
// Whether a report list row is selected: its first column is, as a click selects whole rows.
bool row_selected(QTableView* view, int row) {
  return view->selectionModel()->isSelected(view->model()->index(row, 0));
}

// The first selected row of a report list, -1 none.
int first_selected_row(QTableView* view) {
  // Selection ranges come in no promised order, so the smallest top is kept: ranges of rows 7 to 9
  // and 2 to 3 give 2.
  int first = -1;
  for (const QItemSelectionRange& range : view->selectionModel()->selection())
    if (range.left() == 0 && (first == -1 || range.top() < first)) first = range.top();
  return first;
}

// The Rows flag widens the change from the one cell to its whole row, which keeps row_selected
// right in looking at the first column alone. The current row is not moved.
void select_row(QTableView* view, int row, bool selected) {
  view->selectionModel()->select(
      view->model()->index(row, 0),
      (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
          QItemSelectionModel::Rows);
}

// A report list whose view has not taken its model yet has nothing selected and no current row.
bool unattached_report(Gadget* g) {
  // Asked through report_view_unattached, as report_view would attach the view and make the answer
  // false every time. Callers must ask this before they call report_view or item_view.
  ReportView* view = report_view_unattached(g);
  return view && !view->attached();
}

// Attaches a report list as a side effect. Combo boxes give null, so the row geometry functions
// below answer for them as for an unknown gadget.
QAbstractItemView* item_view(Gadget* g) {
  if (QListWidget* l = list_box(g)) return l;
  if (QTableView* t = report_view(g)) return t;
  return nullptr;
}

QStringList item_texts(const std::vector<std::string>& texts) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) items.append(qs(text));
  return items;
}

// Items appended in one insertion, which the list and its view take in once.
void add_list_items(QListWidget* list, const std::vector<std::string>& texts,
                    const std::vector<int>& values) {
  ProgramWrite write;
  // Taken before the insertion, so that value i meets text i: with 3 items there and 2 added, the
  // new ones are rows 3 and 4. Surplus values are ignored, and an item without one reads back as
  // 0.
  int at = list->count();
  list->insertItems(at, item_texts(texts));
  for (size_t i = 0; i < values.size() && i < texts.size(); ++i)
    list->item(at + static_cast<int>(i))->setData(Qt::UserRole, values[i]);
}

// The same for a combo, which keeps its selection and an editable combo its text, as
// ui_add_item does.
void add_combo_items(QComboBox* combo, const std::vector<std::string>& texts,
                     const std::vector<int>& values) {
  ProgramWrite write;
  int at = combo->count();
  // Filling an empty combo makes Qt select its first item, and that puts the item's text in the
  // edit field. Both are noted here, before the insertion, to be put back after it.
  int current = combo->currentIndex();
  QString editText = combo->currentText();
  combo->insertItems(at, item_texts(texts));
  for (size_t i = 0; i < values.size() && i < texts.size(); ++i)
    combo->setItemData(at + static_cast<int>(i), values[i]);
  // Dropping the selection empties the edit field too, so the text has to be restored after this
  // and not before.
  if (current == -1) combo->setCurrentIndex(-1);
  if (combo->isEditable()) combo->setEditText(editText);
}

}  // namespace

std::string list_text(Gadget* g) {
  if (unattached_report(g)) return {};
  if (QListWidget* list = list_box(g)) {
    int row = -1;
    for (int i = 0; i < list->count() && row == -1; ++i)
      if (list->item(i)->isSelected()) row = i;
    return row == -1 ? std::string() : ss(list->item(row)->text());
  }
  // With nothing selected the row is -1, for which the model hands out an empty text, and so the
  // result is empty.
  if (QTableView* view = report_view(g))
    return std::string(column_text(report_model(g)->text(first_selected_row(view)), 0));
  return {};
}

// Gives the lowest selected row, not the current one, which can stand elsewhere; -1 when nothing
// is selected or the gadget is no list.
int list_state(Gadget* g) {
  if (unattached_report(g)) return -1;
  if (QListWidget* list = list_box(g)) {
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->isSelected()) return i;
    return -1;
  }
  if (QTableView* view = report_view(g)) return first_selected_row(view);
  return -1;
}

void set_list_state(Gadget* g, int state) {
  ProgramWrite write;
  if (QListWidget* list = list_box(g)) {
    list->clearSelection();
    if (state >= 0 && state < list->count()) {
      // NoUpdate moves the current row without touching the selection, which the next step sets by
      // itself.
      list->setCurrentRow(state, QItemSelectionModel::NoUpdate);
      list->item(state)->setSelected(true);
    } else {
      list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    }
  } else if (unattached_report(g) && state < 0) {
    // Nothing is selected yet, so there is nothing to clear and the view need not attach. A state
    // of 0 or more goes on to the next branch, which attaches it.
    return;
  } else if (QTableView* view = report_view(g)) {
    view->clearSelection();
    // Fetching the model counts the rows first, so a row of a list not shown yet can be chosen. A
    // state outside the rows leaves the selection cleared.
    if (report_model(g)->row(state)) {
      view->selectionModel()->setCurrentIndex(view->model()->index(state, 0),
                                              QItemSelectionModel::NoUpdate);
      select_row(view, state, true);
    }
  }
}

void set_combo_text(Gadget* g, const std::string& text) {
  QComboBox* combo = combo_box(g);
  if (!combo) return;
  if (combo->isEditable()) {
    combo->setEditText(qs(text));
    combo->lineEdit()->setCursorPosition(combo->lineEdit()->text().length());
  } else {
    // The match is of the whole text without regard to case; a text not among the items gives -1,
    // which leaves the combo with no selection.
    combo->setCurrentIndex(combo->findText(qs(text), Qt::MatchFixedString));
  }
}

// Returns the row the item landed on, or -1 for a gadget that holds no items. A position outside
// the list appends: with 3 items, both -1 and 7 give 3.
int ui_add_item(int gadget, int position, const std::string& text) {
  Gadget* g = find_gadget(gadget);
  if (!g) return -1;
  ProgramWrite write;
  if (QListWidget* list = list_box(g)) {
    int at = (position < 0 || position > list->count()) ? list->count() : position;
    list->insertItem(at, qs(text));
    return at;
  }
  if (QComboBox* combo = combo_box(g)) {
    int at = (position < 0 || position > combo->count()) ? combo->count() : position;
    int current = combo->currentIndex();
    QString editText = combo->currentText();
    combo->insertItem(at, qs(text));
    // A new item never becomes the selection by itself, and an editable combo keeps its text.
    if (current == -1) combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(editText);
    return at;
  }
  if (ReportModel* model = report_model(g)) {
    int at = (position < 0 || position > model->rowCount()) ? model->rowCount() : position;
    // insert_rows asserts that the list holds its own rows. A list filled by ui_set_report_rows
    // has to go through ui_clear_items before items can be added here.
    model->insert_rows(at, {ReportRow{text}});
    return at;
  }
  return -1;
}

void ui_remove_item(int gadget, int item) {
  Gadget* g = find_gadget(gadget);
  ProgramWrite write;
  if (QListWidget* list = list_box(g)) {
    // takeItem hands the item over to the caller, who must delete it; a row out of range gives
    // null, which delete ignores.
    delete list->takeItem(item);
  } else if (QComboBox* combo = combo_box(g)) {
    if (item >= 0 && item < combo->count()) combo->removeItem(item);
  } else if (ReportModel* model = report_model(g)) {
    model->remove_row(item);
  }
}

void ui_clear_items(int gadget) {
  Gadget* g = find_gadget(gadget);
  ProgramWrite write;
  if (QListWidget* list = list_box(g)) {
    list->clear();
  } else if (QComboBox* combo = combo_box(g)) {
    // Clearing a combo empties its edit field as well, so what was typed is carried across.
    QString editText = combo->currentText();
    combo->clear();
    if (combo->isEditable()) combo->setEditText(editText);
  } else if (ReportModel* model = report_model_uncounted(g)) {
    // The model is fetched uncounted because counting rows about to be dropped would be wasted
    // work. This also lets go of a row source, after which the list takes items of its own again.
    model->clear_rows();
  }
}

void ui_add_items(int gadget, std::vector<std::string> texts, const std::vector<int>& values) {
  Gadget* g = find_gadget(gadget);
  if (QListWidget* list = list_box(g)) {
    add_list_items(list, texts, values);
    return;
  }
  if (QComboBox* combo = combo_box(g)) {
    add_combo_items(combo, texts, values);
    return;
  }
  ReportModel* model = report_model(g);
  if (!model) return;
  ProgramWrite write;
  // The rows are built first and inserted at once, so the view refits its scroll bar once and not
  // per row. The texts come by value so that they can be moved into the rows.
  std::vector<ReportRow> rows(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    rows[i].text = std::move(texts[i]);
    rows[i].value = i < values.size() ? values[i] : 0;
  }
  model->insert_rows(-1, std::move(rows));
}

void ui_set_report_rows(int gadget, ReportRows rows) {
  Gadget* g = find_gadget(gadget);
  ReportModel* model = report_model_uncounted(g);
  if (!model) return;
  ProgramWrite write;
  ReportView* view = report_view_unattached(g);
  // A list that is hidden or not yet counted only takes the new source: the model is reset, and
  // the count waits until the list shows or something asks for it.
  if (!view->isVisible() || !model->counted()) {
    model->set_source(std::move(rows));
    // A list already on screen gets no further show event to count its rows, so they are counted
    // here.
    if (view->isVisible()) model->count_now();
    return;
  }
  // A list on screen filled anew stands as a list emptied and filled does: nothing chosen, its
  // first row at the top.
  model->refill(std::move(rows));
  // refill keeps the model's rows in place instead of resetting it, so the old selection and
  // current row would otherwise stay on rows that now hold other data.
  view->selectionModel()->clear();
  view->verticalScrollBar()->setValue(0);
}

void ui_report_rows_changed(int gadget, int count) {
  ReportModel* model = report_model_uncounted(find_gadget(gadget));
  if (!model) return;
  ProgramWrite write;
  // The count is the new total, not the number added: going from 100 to 103 inserts rows 100 to
  // 102 at the end. Blocks already read are dropped and read again when needed. A source not
  // counted yet ignores the call.
  model->source_changed(count);
}

int ui_item_count(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (QListWidget* list = list_box(g)) return list->count();
  if (QComboBox* combo = combo_box(g)) return combo->count();
  if (ReportModel* model = report_model(g)) return model->rowCount();
  return 0;
}

// Columns matter to report lists only, where a row's text holds them parted by line feeds: column
// 1 of "a\nb\nc" is "b", and a column past the last is empty.
std::string ui_item_text(int gadget, int item, int column) {
  Gadget* g = find_gadget(gadget);
  if (QListWidget* list = list_box(g)) {
    QListWidgetItem* it = list->item(item);
    return it ? ss(it->text()) : std::string();
  }
  if (QComboBox* combo = combo_box(g))
    return item >= 0 && item < combo->count() ? ss(combo->itemText(item)) : std::string();
  if (ReportModel* model = report_model(g))
    return std::string(column_text(model->text(item), column));
  return {};
}

void ui_set_item_text(int gadget, int item, const std::string& text, int column) {
  Gadget* g = find_gadget(gadget);
  ProgramWrite write;
  if (QListWidget* list = list_box(g)) {
    if (QListWidgetItem* it = list->item(item)) it->setText(qs(text));
  } else if (QComboBox* combo = combo_box(g)) {
    if (item >= 0 && item < combo->count()) combo->setItemText(item, qs(text));
  } else if (ReportModel* model = report_model(g)) {
    model->set_column_text(item, column, text);
  }
}

int ui_item_state(int gadget, int item) {
  Gadget* g = find_gadget(gadget);
  if (QListWidget* list = list_box(g)) {
    QListWidgetItem* it = list->item(item);
    return it && it->isSelected() ? 1 : 0;
  }
  if (QComboBox* combo = combo_box(g)) return combo->currentIndex() == item ? 1 : 0;
  if (unattached_report(g)) return 0;
  if (QTableView* view = report_view(g))
    return report_model(g)->row(item) && row_selected(view, item) ? 1 : 0;
  return 0;
}

void ui_set_item_state(int gadget, int item, int selected) {
  Gadget* g = find_gadget(gadget);
  ProgramWrite write;
  if (QListWidget* list = list_box(g)) {
    QListWidgetItem* it = list->item(item);
    if (!it) return;
    bool single = list->selectionMode() == QAbstractItemView::SingleSelection;
    // A list reset item by item asks mostly for what it already holds; the selection model's
    // bookkeeping for a change that changes nothing costs more than asking.
    if (it->isSelected() == (selected != 0) &&
        (!selected || !single || list->selectionModel()->selectedIndexes().size() == 1))
      return;
    // Selecting an item through setSelected adds to the selection even in single mode, so the old
    // one is cleared first.
    if (selected && single) list->clearSelection();
    it->setSelected(selected != 0);
  } else if (QComboBox* combo = combo_box(g)) {
    if (selected)
      combo->setCurrentIndex(item);
    else if (combo->currentIndex() == item)
      combo->setCurrentIndex(-1);
  } else if (unattached_report(g) && !selected) {
    return;
  } else if (QTableView* view = report_view(g)) {
    // Checked before the selection is cleared, so a row that does not exist leaves the present
    // choice alone.
    if (!report_model(g)->row(item)) return;
    if (selected) view->clearSelection();
    select_row(view, item, selected != 0);
  }
}

int64_t ui_item_user_value(int gadget, int item) {
  Gadget* g = find_gadget(gadget);
  if (QListWidget* list = list_box(g)) {
    QListWidgetItem* it = list->item(item);
    return it ? it->data(Qt::UserRole).toLongLong() : 0;
  }
  if (QComboBox* combo = combo_box(g))
    return item >= 0 && item < combo->count() ? combo->itemData(item).toLongLong() : 0;
  if (ReportModel* model = report_model(g)) {
    ReportRow* row = model->row(item);
    return row ? row->value : 0;
  }
  return 0;
}

void ui_set_item_user_value(int gadget, int item, int64_t value) {
  Gadget* g = find_gadget(gadget);
  QVariant data(static_cast<qlonglong>(value));
  if (QListWidget* list = list_box(g)) {
    if (QListWidgetItem* it = list->item(item)) it->setData(Qt::UserRole, data);
  } else if (QComboBox* combo = combo_box(g)) {
    if (item >= 0 && item < combo->count()) combo->setItemData(item, data);
  } else if (ReportModel* model = report_model(g)) {
    if (ReportRow* row = model->row(item)) row->value = value;
  }
}

void ui_set_item_color(int gadget, int item, int which, Colour itemColour) {
  int colour = itemColour.rgb;
  Gadget* g = find_gadget(gadget);
  // A negative colour means the default one: an empty brush for a list box item, -1 in a report
  // row.
  QBrush brush = colour < 0 ? QBrush() : QBrush(qcolor_of(colour));
  if (QListWidget* list = list_box(g)) {
    QListWidgetItem* it = list->item(item);
    if (!it) return;
    if (which == kColourText) it->setForeground(brush);
    if (which == kColourBack) it->setBackground(brush);
  } else if (ReportModel* model = report_model(g)) {
    ReportRow* row = model->row(item);
    if (!row) return;
    if (which == kColourText) row->textColour = colour < 0 ? -1 : colour;
    if (which == kColourBack) row->backColour = colour < 0 ? -1 : colour;
    // The colours were written straight into the row, which the model cannot notice; this tells
    // the view to paint it anew.
    model->row_changed(item);
  }
}

int ui_list_caret_row(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (unattached_report(g)) return -1;
  QAbstractItemView* view = item_view(g);
  if (!view) return -1;
  QModelIndex index = view->currentIndex();
  return index.isValid() ? index.row() : -1;
}

int ui_report_row_height(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (unattached_report(g)) {
    ReportView* view = report_view_unattached(g);
    // An uncounted source has 0 rows here, and the height is then estimated from the font: 16
    // pixels give 18.
    if (report_model_uncounted(g)->rowCount() == 0) return view->fontMetrics().height() + 2;
    return view->row_height();
  }
  QAbstractItemView* view = item_view(g);
  if (!view) return 0;
  QModelIndex first = view->model()->index(0, 0);
  if (first.isValid()) {
    int h = view->visualRect(first).height();
    if (h <= 0) h = view->sizeHintForRow(0);
    if (h > 0) return h;
  }
  return view->fontMetrics().height() + 2;
}

int ui_report_top_row(int gadget) {
  Gadget* g = find_gadget(gadget);
  QAbstractItemView* view = item_view(g);
  if (!view) return 0;
  QModelIndex index = view->indexAt(QPoint(1, 1));
  if (index.isValid()) return index.row();
  // Where no cell lies under that corner, the bar's value serves, which in a report list is the
  // number of the top row.
  return view->verticalScrollBar()->value();
}

int ui_report_row_at(int gadget, int x, int y) {
  Gadget* g = find_gadget(gadget);
  QAbstractItemView* view = item_view(g);
  if (!view) return -1;
  // The point is relative to the whole view, frame and captions included. With the viewport at (1,
  // 25), the point (10, 30) becomes (9, 5), while one on the captions gets a negative y and is
  // turned away below.
  QPoint p = view->viewport()->mapFrom(view, QPoint(x, y));
  if (!view->viewport()->rect().contains(p)) return -1;
  QModelIndex index = view->indexAt(QPoint(1, p.y()));  // whole rows: any x on the row
  return index.isValid() ? index.row() : -1;
}

}  // namespace ui
