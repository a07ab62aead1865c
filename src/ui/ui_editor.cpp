// Rich edits (multi-line text and read-only guide viewers) and date pickers.
#include <QAbstractTextDocumentLayout>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "ui/rtf.h"
#include "ui/ui_internal.h"

namespace ui {

namespace {

// The characters a text document marks the start and end of a frame with in its raw text.
constexpr char16_t kFrameStart = 0xfdd0, kFrameEnd = 0xfdd1;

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
  static const std::pair<std::string_view, const char*> kFields[] = {
      {"%yyyy", "yyyy"}, {"%yy", "yy"}, {"%mm", "MM"}, {"%dd", "dd"},
      {"%hh", "HH"},     {"%ii", "mm"}, {"%ss", "ss"}};
  std::string out, literal;
  auto flush = [&] {
    if (literal.empty()) return;
    out += '\'';
    for (char c : literal) {
      if (c == '\'') out += c;
      out += c;
    }
    out += '\'';
    literal.clear();
  };
  std::string_view m = mask;
  for (size_t i = 0; i < m.size();) {
    auto field = std::find_if(std::begin(kFields), std::end(kFields),
                              [&](const auto& f) { return m.substr(i).starts_with(f.first); });
    if (field == std::end(kFields)) {
      literal += m[i++];
      continue;
    }
    flush();
    out += field->second;
    i += field->first.size();
  }
  flush();
  return qs(out);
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

// ---- Dates typed into a picker

enum DatePart { kPartMonth, kPartDay, kPartYear };

// The parts of a picker's date in the order its display shows them, and where typing began.
struct TypingStart {
  DatePart order[3] = {kPartMonth, kPartDay, kPartYear};
  QDate base;     // the picker's date when the typing began: parts not typed keep it
  int start = 0;  // the position in the order of the part the typing began in
};

// What has been typed, read part by part from the start.
struct TypedDate {
  QString digits[3];  // by DatePart
  int next = 0;       // the position of the part being typed; 3 when the last part is typed
  bool possible = true;
};

int base_value(const QDate& base, DatePart part) {
  return part == kPartMonth ? base.month() : part == kPartDay ? base.day() : base.year();
}

// A part's value once it is settled: typed to its end, or lying before the part typed first.
bool settled(const TypedDate& t, const TypingStart& s, DatePart part, int* value) {
  for (int i = 0; i < 3; ++i) {
    if (s.order[i] != part) continue;
    if (i < s.start) *value = base_value(s.base, part);
    if (i >= s.start && i < t.next) *value = t.digits[part].toInt();
    return i < t.next;
  }
  return false;
}

bool part_full(DatePart part, const QString& digits) {
  if (part == kPartYear) return digits.size() == 4;
  // A month cannot go on after 2 to 9, a day not after 4 to 9.
  QChar highest = part == kPartMonth ? '1' : '3';
  return digits.size() == 2 || (digits.size() == 1 && digits[0] > highest);
}

// Whether the settled parts can still make a date; February counts 29 days until the year is
// known.
bool could_be_date(const TypedDate& t, const TypingStart& s) {
  int month = 0, day = 0, year = 0;
  bool monthKnown = settled(t, s, kPartMonth, &month);
  bool dayKnown = settled(t, s, kPartDay, &day);
  bool yearKnown = settled(t, s, kPartYear, &year);
  if (monthKnown && (month < 1 || month > 12)) return false;
  if (dayKnown && (day < 1 || day > 31)) return false;
  if (yearKnown && year < 1601) return false;
  if (!monthKnown || !dayKnown) return true;
  int days = yearKnown ? QDate(year, month, 1).daysInMonth()
                       : (month == 2 ? 29 : QDate(2001, month, 1).daysInMonth());
  return day <= days;
}

// Digits fill the parts from the one typing began in; a full part moves on by itself and a
// separator ends a part (right after a part that moved on by itself it is passed over, so that
// 03/05/2010, 3/5/2010 and 03052010 read alike).
TypedDate read_typed(const QString& typed, const TypingStart& s) {
  TypedDate t;
  t.next = s.start;
  bool movedOn = false;
  for (QChar c : typed) {
    if (t.next > 2) {
      t.possible = false;
      break;
    }
    DatePart part = s.order[t.next];
    if (c.isDigit()) {
      t.digits[part] += c;
      movedOn = part_full(part, t.digits[part]);
      if (movedOn) ++t.next;
    } else if (t.digits[part].isEmpty()) {
      t.possible = movedOn;
      movedOn = false;
    } else {
      ++t.next;
      movedOn = false;
    }
    if (!t.possible || !could_be_date(t, s)) {
      t.possible = false;
      break;
    }
  }
  return t;
}

// The date the settled parts make, invalid while they make none yet (a month typed before its
// day may not hold the day kept from before).
QDate typed_date(const TypedDate& t, const TypingStart& s) {
  int value[3] = {s.base.month(), s.base.day(), s.base.year()};
  for (DatePart part : {kPartMonth, kPartDay, kPartYear}) settled(t, s, part, &value[part]);
  QDate date(value[kPartYear], value[kPartMonth], value[kPartDay]);
  return date.isValid() && date.year() >= 1601 ? date : QDate();
}

bool is_date_separator(QChar c) {
  return c == '/' || c == '-' || c == '.' || c == ' ' || c == ',';
}

// A date picker as a person uses it:
// - a click on its text never steps the date (with a calendar button the toolkit takes a press
//   on the text for a press on a spin arrow);
// - digits fill the part the caret is in and go on into the parts after it, each part taking
//   effect as it is typed to its end; typing that runs past the last part is read again from the
//   first part, so that a whole date (03/05/2010, 3/5/2010, 03052010) can be typed after a click
//   anywhere in the picker. A digit that cannot lead to a real date types nothing;
// - the part being edited stays when the program rewrites the display mask, and the arrow keys
//   step a part even when a click left the caret between parts.
class DatePickerWidget : public QDateEdit {
 public:
  DatePickerWidget(QDate date, QWidget* parent) : QDateEdit(date, parent) {
    lineEdit()->installEventFilter(this);
  }

  // The display format a mask gives; a mask written again is not converted again.
  QString format_of(const std::string& mask) {
    if (!formatKnown_ || mask != mask_) {
      mask_ = mask;
      format_ = qt_date_format(mask);
      formatKnown_ = true;
    }
    return format_;
  }

  // Ends the typing; a part typed but not to its end takes effect when it can.
  void end_typing(bool keepPart) {
    if (!typing_) return;
    TypedDate t = read_typed(typed_, start_);
    typing_ = false;
    typed_.clear();
    lineEdit()->setValidator(validator_);
    if (keepPart && t.next <= 2 && !t.digits[start_.order[t.next]].isEmpty()) {
      ++t.next;
      if (could_be_date(t, start_)) take(t);
    }
    QSignalBlocker block(lineEdit());
    lineEdit()->setText(shown_text());
  }

  QString shown_text() const { return textFromDateTime(dateTime()); }

  // Whether the picker holds and shows the date, with no typing under way.
  bool shows(QDate date) const {
    return !typing_ && this->date() == date && lineEdit()->text() == shown_text();
  }

  void set_gadget(int gadget) { gadget_ = gadget; }

  void set_display_format_keeping_part(const QString& format) {
    if (format == displayFormat() && rests_on_first_part()) return;
    Section part = currentSection();
    bool selected = lineEdit()->hasSelectedText();
    QDate kept = date();
    setDisplayFormat(format);
    setDate(kept);
    if (typing_) {
      show_typing(read_typed(typed_, start_));
      return;
    }
    if (part == NoSection || !(displayedSections() & part)) return;
    setCurrentSection(part);
    if (selected) setSelectedSection(part);
  }

 protected:
  // A click on the text puts the caret into the part clicked, where the next typing begins.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) end_typing(true);
    return QDateEdit::eventFilter(watched, event);
  }

  // The toolkit marks the focus only by the selection of the part being edited: the focus mark of
  // the other controls stands round the picker, and stays while its calendar is open.
  void focusInEvent(QFocusEvent* event) override {
    QDateEdit::focusInEvent(event);
    show_focus_ring(this, true);
  }

  void focusOutEvent(QFocusEvent* event) override {
    show_focus_ring(this, event->reason() == Qt::PopupFocusReason);
    end_typing(true);
    QDateEdit::focusOutEvent(event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    end_typing(true);
    if (on_calendar_button(event->position().toPoint())) {
      watch_calendar();
      QDateEdit::mousePressEvent(event);
      return;
    }
    setFocus(Qt::MouseFocusReason);
    event->accept();
  }

  void wheelEvent(QWheelEvent* event) override {
    end_typing(true);
    QDateEdit::wheelEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    QString text = event->text();
    QChar c = text.size() == 1 ? text[0] : QChar();
    bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    bool typed = plain && (c.isDigit() || (typing_ && is_date_separator(c)));
    if (typed || (typing_ && event->key() == Qt::Key_Backspace)) {
      if (!typing_) start_typing();
      type(event->key() == Qt::Key_Backspace ? QChar() : c);
      return;
    }
    end_typing(true);
    bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (step && currentSection() == NoSection) setCurrentSectionIndex(0);
    bool opens = event->key() == Qt::Key_F4 ||
                 ((event->modifiers() & Qt::AltModifier) &&
                  (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down));
    if (opens) {
      open_calendar();
      return;
    }
    QDateEdit::keyPressEvent(event);
  }

  // A step moves the date by a whole day, month or year, whichever part is being edited, and
  // carries into the next part: Up on a month's last day gives the next month's first, and never
  // stops at the end of a part.
  void stepBy(int steps) override {
    end_typing(true);
    Section part = currentSection();
    QDate now = date();
    QDate next = part == YearSection    ? now.addYears(steps)
                 : part == MonthSection ? now.addMonths(steps)
                                        : now.addDays(steps);
    if (!next.isValid() || next < minimumDate() || next > maximumDate()) return;
    setDate(next);
    if (part != NoSection && (displayedSections() & part)) setSelectedSection(part);
  }

  StepEnabled stepEnabled() const override {
    StepEnabled enabled = StepNone;
    if (date() < maximumDate()) enabled |= StepUpEnabled;
    if (date() > minimumDate()) enabled |= StepDownEnabled;
    return enabled;
  }

 private:
  // The calendar pop-up is made when it is first opened, not with the picker: most pickers are
  // never opened, and a calendar costs more to build than the rest of a page's row.
  void watch_calendar() {
    if (calendarWatched_) return;
    calendarWatched_ = true;
    QWidget* popup = calendarWidget()->window();
    if (popup && popup != window())
      popup->installEventFilter(new CalendarCloseWatch(gadget_, this));
  }

  QStyleOptionComboBox arrow_option() const {
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return option;
  }

  bool on_calendar_button(const QPoint& point) const {
    QStyleOptionComboBox option = arrow_option();
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, point, this) ==
           QStyle::SC_ComboBoxArrow;
  }

  // The keys open the same calendar as the arrow, which the toolkit opens only on a press on the
  // arrow: the arrow is pressed for them.
  void open_calendar() {
    if (isReadOnly()) return;
    watch_calendar();
    QStyleOptionComboBox option = arrow_option();
    QPoint at = style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
                    .center();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
  }

  // Whether the picker stands as rewriting its own display mask would leave it: no typing under
  // way, no focus, nothing selected, and the caret at the start of the first part, the part being
  // edited. Rewriting the mask costs a new parse of it and a new layout of the text.
  bool rests_on_first_part() const {
    if (typing_ || hasFocus() || lineEdit()->hasSelectedText() || currentSectionIndex() != 0)
      return false;
    Section first = sectionAt(0);
    if (currentSection() != first ||
        (first != MonthSection && first != DaySection && first != YearSection))
      return false;
    DatePart part = first == MonthSection ? kPartMonth : first == DaySection ? kPartDay : kPartYear;
    int length = 0, at = field_in_format(part, &length);
    if (at < 0) return false;
    return lineEdit()->cursorPosition() ==
           locale().toString(date(), displayFormat().left(at)).size();
  }

  static QChar pattern_of(DatePart part) {
    return part == kPartMonth ? 'M' : part == kPartDay ? 'd' : 'y';
  }

  // Where a part's field first appears in the display format (outside quoted text); -1 none.
  int field_in_format(DatePart part, int* length) const {
    QString format = displayFormat();
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
      if (format[i] == '\'') quoted = !quoted;
      if (quoted || format[i] != pattern_of(part)) continue;
      int n = 1;
      while (i + n < format.size() && format[i + n] == format[i]) ++n;
      *length = n;
      return i;
    }
    return -1;
  }

  void start_typing() {
    // A month shown as text (the weekday-and-month masks) stands before the day.
    int at[3];
    for (DatePart part : {kPartMonth, kPartDay, kPartYear}) {
      int length = 0;
      at[part] = field_in_format(part, &length);
    }
    start_ = TypingStart{};
    std::stable_sort(start_.order, start_.order + 3,
                     [&](DatePart a, DatePart b) { return at[a] < at[b]; });
    start_.base = date();
    Section section = currentSection();
    DatePart current = section == MonthSection  ? kPartMonth
                       : section == YearSection ? kPartYear
                                                : kPartDay;
    for (int i = 0; i < 3 && section != NoSection; ++i)
      if (start_.order[i] == current) start_.start = i;
    typing_ = true;
    typed_.clear();
    validator_ = lineEdit()->validator();
    lineEdit()->setValidator(nullptr);
  }

  // One typed character; a null character stands for Backspace.
  void type(QChar c) {
    QString next = c.isNull() ? typed_.left(typed_.size() - 1) : typed_ + c;
    TypedDate t = read_typed(next, start_);
    if (!t.possible && start_.start > 0) {
      TypingStart whole = start_;
      whole.start = 0;
      t = read_typed(next, whole);
      if (t.possible) start_ = whole;
    }
    if (!t.possible) return;
    typed_ = next;
    take(t);
    if (t.next <= 2) {
      show_typing(t);
      return;
    }
    end_typing(false);
    queue_gadget_event(gadget_owning_widget(this), kSubDateEntered);
  }

  void take(const TypedDate& t) {
    QDate date = typed_date(t, start_);
    if (date.isValid() && date != this->date()) setDate(date);
  }

  // The date as it stands, with the digits of the part being typed in place of its field.
  void show_typing(const TypedDate& t) {
    QString shown = shown_text();
    int caret = 0;
    DatePart part = start_.order[std::min(t.next, 2)];
    int length = 0, at = field_in_format(part, &length);
    if (at >= 0 && !t.digits[part].isEmpty()) {
      QLocale here = locale();
      int from = here.toString(date(), displayFormat().left(at)).size();
      int width = here.toString(date(), displayFormat().mid(at, length)).size();
      shown = shown.left(from) + t.digits[part] + shown.mid(from + width);
      caret = from + t.digits[part].size();
    }
    QSignalBlocker block(lineEdit());
    lineEdit()->setText(shown);
    lineEdit()->setCursorPosition(caret);
  }

  bool typing_ = false;
  QString typed_;
  TypingStart start_;
  QPointer<const QValidator> validator_;
  int gadget_ = 0;
  bool calendarWatched_ = false;
  std::string mask_;
  QString format_;
  bool formatKnown_ = false;
};

// Text pasted or dropped into a multi-line field goes in as plain text; anything without text (an
// empty clipboard, a picture) inserts nothing. The toolkit's own insertion is never reached: it
// crashes on clipboard data that holds no format at all.
class RichEditWidget : public QTextEdit {
 public:
  explicit RichEditWidget(QWidget* parent) : QTextEdit(parent) {}

  // Whether nothing has been written, typed or loaded since the editor was made.
  bool untouched() const { return untouched_; }
  void touch() { untouched_ = false; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (is_ctrl_y_redo(event)) {
      event->accept();
      if (!isReadOnly()) redo();
      return;
    }
    QTextEdit::keyPressEvent(event);
  }
  bool canInsertFromMimeData(const QMimeData* source) const override {
    return !isReadOnly() && !plain_text_of(source).isEmpty();
  }
  void insertFromMimeData(const QMimeData* source) override {
    QString text = plain_text_of(source);
    if (isReadOnly() || text.isEmpty()) return;
    textCursor().insertText(text);
    ensureCursorVisible();
  }

 private:
  bool untouched_ = true;
};

QDate date_of_seconds(int64_t seconds) {
  if (seconds == 0) return QDate::currentDate();
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date();
}

}  // namespace

QString plain_text_of(const QMimeData* source) {
  if (!source) return {};
  if (source->hasText()) return source->text();
  if (source->hasHtml()) return QTextDocumentFragment::fromHtml(source->html()).toPlainText();
  return {};
}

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
  auto* e = new RichEditWidget(parent);
  e->setAcceptRichText(false);
  e->setReadOnly(flags & kRichReadOnly);
  e->setLineWrapMode((flags & kRichWordWrap) ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  if (flags & kRichNoFrame) e->setFrameStyle(QFrame::NoFrame);
  if (flags & kRichHideCaret) e->setCursorWidth(0);
  if (flags & kRichReadOnly) e->setContextMenuPolicy(Qt::NoContextMenu);
  if (flags & kNoTabStop) e->setFocusPolicy(Qt::ClickFocus);
  // Told before the changed text is laid out, whether set, typed or pasted.
  QObject::connect(e->document(), &QTextDocument::contentsChange, e, [e] {
    e->touch();
    choose_word_wrap(e);
  });
  int n = register_gadget(gadget, kTypeRichEdit, e, x, y, width, height, flags);
  // Typing, pasting, dropping and cutting alike: only the program's own writes stay silent.
  QObject::connect(e, &QTextEdit::textChanged, e, [n] {
    if (!program_writing()) queue_gadget_event(n, kSubTextChange);
  });
  return n;
}

// The document's text with its paragraph and line breaks as line feeds, as toPlainText gives it,
// but every other character as typed: toPlainText also turns a no-break space into a plain one.
std::string rich_edit_text(Gadget* g) {
  QString text = static_cast<QTextEdit*>(g->widget.data())->document()->toRawText();
  for (QChar& c : text) {
    switch (c.unicode()) {
      case kFrameStart:
      case kFrameEnd:
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
        c = u'\n';
        break;
      default:
        break;
    }
  }
  return ss(text);
}

void set_rich_edit_text(Gadget* g, const std::string& text) {
  QString s = qs(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  auto* edit = static_cast<RichEditWidget*>(g->widget.data());
  // An editor as it was made shows the empty text already; writing it would lay it out anew.
  if (s.isEmpty() && edit->untouched() && !edit->hasFocus()) return;
  // A plain text takes the format under the cursor; after a formatted text that may be bold.
  edit->setCurrentCharFormat(QTextCharFormat());
  edit->setPlainText(s);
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
  // Made on its date: only the change to the mask's format lays its text out again.
  auto* picker = new DatePickerWidget(date_of_seconds(date), parent);
  picker->setCalendarPopup(true);
  // The calendar takes this range from the picker when it is made.
  picker->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
  picker->setDisplayFormat(picker->format_of(mask));
  // The caret starts at the first part, as it does in a picker whose date changes after its format.
  if (picker->currentSectionIndex() != 0) picker->setCurrentSectionIndex(0);
  int n = register_gadget(gadget, kTypeDatePicker, picker, x, y, width, height, flags);
  find_gadget(n)->mask = mask;
  picker->set_gadget(n);
  QObject::connect(picker, &QDateEdit::dateChanged, picker, [n] {
    if (!program_writing()) queue_gadget_event(n, kSubTextChange);
  });
  return n;
}

std::string date_picker_text(Gadget* g) {
  return ss(static_cast<DatePickerWidget*>(g->widget.data())->shown_text());
}

void set_date_picker_mask(Gadget* g, const std::string& mask) {
  g->mask = mask;
  auto* picker = static_cast<DatePickerWidget*>(g->widget.data());
  picker->set_display_format_keeping_part(picker->format_of(mask));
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
  auto* dp = static_cast<DatePickerWidget*>(picker);
  // Setting the date a picker shows already would only lay its text out again.
  if (dp->shows(d)) return;
  ProgramWrite write;
  dp->end_typing(false);
  picker->setDate(d);
}

int64_t ui_date_picker_seconds(int gadget) {
  QDateEdit* picker = date_edit(gadget);
  if (!picker) return 0;
  return QDateTime(picker->date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

}  // namespace ui
