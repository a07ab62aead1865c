// Rich edits (multi-line text and read-only guide viewers) and date pickers.
#include <QAbstractTextDocumentLayout>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>

#include "ui/rtf.h"
#include "ui/ui_internal.h"

namespace ui {

namespace {

QTextEdit* editor(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g && g->type == kTypeRichEdit ? static_cast<QTextEdit*>(g->widget.data()) : nullptr;
}

QDateEdit* date_edit(int gadget) {
  Gadget* g = find_gadget(gadget);
  return g && g->type == kTypeDatePicker ? static_cast<QDateEdit*>(g->widget.data()) : nullptr;
}

// A hidden editor gets its size only when shown; its lines are wanted before that (the help
// pop-up measures its text while hidden), so a hidden editor is laid out at its own width. A
// shown editor lays long documents out in steps and shows or hides its scroll bar later, which
// wraps the lines anew: the lines the program reads must be the ones it will see, so the layout
// is finished and the scroll bar settled at once.
void ensure_layout(QTextEdit* e) {
  QTextDocument* doc = e->document();
  if (!e->isVisible()) {
    if (e->lineWrapMode() != QTextEdit::WidgetWidth) return;
    qreal width = e->contentsRect().width();
    if (width > 0 && doc->pageSize().width() != width) doc->setPageSize(QSizeF(width, -1));
    return;
  }
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  for (int pass = 0; pass < 2; ++pass) {
    qreal width = doc->pageSize().width();
    layout->blockBoundingRect(doc->lastBlock());  // finishes the layout
    QMetaObject::invokeMethod(layout, "documentSizeChanged", Qt::DirectConnection,
                              Q_ARG(QSizeF, layout->documentSize()));
    QCoreApplication::sendPostedEvents(e, QEvent::MetaCall);
    if (doc->pageSize().width() == width) break;
  }
}

// One displayed line: its block and its line inside the block.
struct LineAt {
  QTextBlock block;
  QTextLine line;
  double top = 0;
};

// Walks the displayed lines in order; stops when visit returns false.
template <typename Visit>
void for_each_line(QTextEdit* e, Visit visit) {
  ensure_layout(e);
  QAbstractTextDocumentLayout* layout = e->document()->documentLayout();
  for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
    QRectF rect = layout->blockBoundingRect(b);  // lays the block out
    QTextLayout* tl = b.layout();
    if (!tl) continue;
    for (int i = 0; i < tl->lineCount(); ++i) {
      QTextLine line = tl->lineAt(i);
      if (!visit(LineAt{b, line, rect.top() + line.y()})) return;
    }
  }
}

void choose_word_wrap(QTextEdit* e) {
  QTextDocument* doc = e->document();
  bool anywhere = doc->characterCount() > kLongestWordLaidOutByWords &&
                  has_word_longer_than(doc->toPlainText(), kLongestWordLaidOutByWords);
  QTextOption::WrapMode mode =
      anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (e->wordWrapMode() != mode) e->setWordWrapMode(mode);
}

int first_visible_line(QTextEdit* e) {
  double y = e->verticalScrollBar()->value();
  int index = 0, found = 0;
  for_each_line(e, [&](const LineAt& l) {
    if (l.top > y + 1) return false;
    found = index++;
    return true;
  });
  return found;
}

// Literal text of a display mask goes between quotes, so Qt does not read its letters as fields.
QString qt_date_format(const std::string& mask) {
  QString m = qs(mask), out, literal;
  auto flush = [&] {
    if (literal.isEmpty()) return;
    QString quoted = literal;
    quoted.replace("'", "''");
    out += "'" + quoted + "'";
    literal.clear();
  };
  static const std::pair<const char*, const char*> kFields[] = {
      {"%yyyy", "yyyy"}, {"%yy", "yy"}, {"%mm", "MM"}, {"%dd", "dd"},
      {"%hh", "HH"},     {"%ii", "mm"}, {"%ss", "ss"}};
  for (int i = 0; i < m.size();) {
    bool matched = false;
    for (auto& [from, to] : kFields) {
      if (m.mid(i).startsWith(QLatin1String(from))) {
        flush();
        out += QLatin1String(to);
        i += static_cast<int>(strlen(from));
        matched = true;
        break;
      }
    }
    if (!matched) literal += m[i++];
  }
  flush();
  return out;
}

// A date picker reports its date changes as text changes, typed or picked alike; the closing of
// its calendar pop-up is reported apart, so that a date picked from the calendar can be told from
// one being typed part by part.
class CalendarCloseWatch : public QObject {
 public:
  CalendarCloseWatch(int gadget, QObject* parent) : QObject(parent), gadget_(gadget) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && !program_writing())
      queue_gadget_event(gadget_, kSubCalendarClosed);
    return QObject::eventFilter(watched, event);
  }

 private:
  int gadget_;
};

QDate date_of_seconds(int64_t seconds) {
  if (seconds == 0) return QDate::currentDate();
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date();
}

}  // namespace

bool has_word_longer_than(const QString& text, int limit) {
  int run = 0;
  for (QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > limit) return true;
  }
  return false;
}

int editor_line_count(QWidget* widget) {
  int count = 0;
  for_each_line(static_cast<QTextEdit*>(widget), [&](const LineAt&) {
    ++count;
    return true;
  });
  return std::max(1, count);
}

// ---- Rich edits
// ----------------------------------------------------------------------------------

int ui_create_rich_edit(int gadget, int x, int y, int width, int height, int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* e = new QTextEdit(parent);
  e->setAcceptRichText(false);
  e->setReadOnly(flags & kRichReadOnly);
  e->setLineWrapMode((flags & kRichWordWrap) ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  if (flags & kRichNoFrame) e->setFrameStyle(QFrame::NoFrame);
  if (flags & kRichHideCaret) e->setCursorWidth(0);
  if (flags & kRichReadOnly) e->setContextMenuPolicy(Qt::NoContextMenu);
  if (flags & kNoTabStop) e->setFocusPolicy(Qt::ClickFocus);
  // Told before the changed text is laid out, whether set, typed or pasted.
  QObject::connect(e->document(), &QTextDocument::contentsChange, e, [e] { choose_word_wrap(e); });
  return register_gadget(gadget, kTypeRichEdit, e, x, y, width, height, flags);
}

std::string rich_edit_text(Gadget* g) {
  return ss(static_cast<QTextEdit*>(g->widget.data())->toPlainText());
}

void set_rich_edit_text(Gadget* g, const std::string& text) {
  QString s = qs(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  static_cast<QTextEdit*>(g->widget.data())->setPlainText(s);
}

int ui_editor_line_count(int gadget) {
  QTextEdit* e = editor(gadget);
  return e ? editor_line_count(e) : 0;
}

int ui_editor_content_height(int gadget) {
  QTextEdit* e = editor(gadget);
  if (!e) return 0;
  ensure_layout(e);
  QTextDocument* doc = e->document();
  int frame = e->height() - e->contentsRect().height();
  return static_cast<int>(std::ceil(doc->documentLayout()->documentSize().height())) + frame;
}

std::string ui_editor_line_text(int gadget, int line) {
  QTextEdit* e = editor(gadget);
  if (!e || line < 0) return {};
  std::string text;
  int index = 0;
  for_each_line(e, [&](const LineAt& l) {
    if (index++ < line) return true;
    text = ss(l.block.text().mid(l.line.textStart(), l.line.textLength()));
    return false;
  });
  return text;
}

int ui_editor_first_visible_line(int gadget) {
  QTextEdit* e = editor(gadget);
  return e ? first_visible_line(e) : 0;
}

void ui_editor_scroll_lines(int gadget, int lines) {
  QTextEdit* e = editor(gadget);
  if (!e || lines == 0) return;
  std::vector<double> tops;
  for_each_line(e, [&](const LineAt& l) {
    tops.push_back(l.top);
    return true;
  });
  if (tops.empty()) return;
  int target = std::clamp(first_visible_line(e) + lines, 0, static_cast<int>(tops.size()) - 1);
  e->verticalScrollBar()->setValue(target == 0 ? 0 : static_cast<int>(tops[target]));
}

int ui_editor_line_from_char(int gadget, int position) {
  QTextEdit* e = editor(gadget);
  if (!e) return 0;
  int index = 0, found = -1;
  for_each_line(e, [&](const LineAt& l) {
    int start = l.block.position() + l.line.textStart();
    if (position < start) return false;
    found = index++;
    return true;
  });
  return std::max(0, found);
}

int ui_editor_find_text(int gadget, const std::string& text, int from) {
  QTextEdit* e = editor(gadget);
  if (!e || text.empty()) return -1;
  QTextCursor found = e->document()->find(qs(text), std::max(0, from));
  return found.isNull() ? -1 : found.selectionStart();
}

void ui_editor_load_rtf(int gadget, const std::string& rtf) {
  QTextEdit* e = editor(gadget);
  if (!e) return;
  ProgramWrite write;
  rtf_load(e->document(), rtf);
  e->moveCursor(QTextCursor::Start);
  e->verticalScrollBar()->setValue(0);
}

// ---- Date pickers
// --------------------------------------------------------------------------------

int ui_create_date_picker(int gadget, int x, int y, int width, int height, const std::string& mask,
                          int64_t date, int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* picker = new QDateEdit(parent);
  picker->setCalendarPopup(true);
  picker->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
  picker->calendarWidget()->setMinimumDate(QDate(1601, 1, 1));
  picker->setDisplayFormat(qt_date_format(mask));
  picker->setDate(date_of_seconds(date));
  int n = register_gadget(gadget, kTypeDatePicker, picker, x, y, width, height, flags);
  find_gadget(n)->mask = mask;
  QObject::connect(picker, &QDateEdit::dateChanged, picker, [n] {
    if (!program_writing()) queue_gadget_event(n, kSubTextChange);
  });
  QWidget* popup = picker->calendarWidget()->window();
  if (popup && popup != picker->window())
    popup->installEventFilter(new CalendarCloseWatch(n, picker));
  return n;
}

std::string date_picker_text(Gadget* g) {
  return ss(static_cast<QDateEdit*>(g->widget.data())->text());
}

void set_date_picker_mask(Gadget* g, const std::string& mask) {
  auto* picker = static_cast<QDateEdit*>(g->widget.data());
  g->mask = mask;
  QDate date = picker->date();
  picker->setDisplayFormat(qt_date_format(mask));
  picker->setDate(date);
}

void ui_date_picker_date(int gadget, int* year, int* month, int* day) {
  QDateEdit* picker = date_edit(gadget);
  QDate d = picker ? picker->date() : QDate();
  if (year) *year = picker ? d.year() : 0;
  if (month) *month = picker ? d.month() : 0;
  if (day) *day = picker ? d.day() : 0;
}

void ui_set_date_picker_date(int gadget, int year, int month, int day) {
  QDateEdit* picker = date_edit(gadget);
  QDate d(year, month, day);
  if (!picker || !d.isValid()) return;
  ProgramWrite write;
  picker->setDate(d);
}

int64_t ui_date_picker_seconds(int gadget) {
  QDateEdit* picker = date_edit(gadget);
  if (!picker) return 0;
  return QDateTime(picker->date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

}  // namespace ui
