// The control kinds: creation, text, state and attributes of each.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusFrame>
#include <QFontInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "ui/draw_internal.h"
#include "ui/ui_internal.h"
#include "ui/ui_report.h"

namespace ui {

// Defined with the editors and date pickers.
std::string date_picker_text(Gadget* g);
void set_date_picker_mask(Gadget* g, const std::string& mask);
std::string rich_edit_text(Gadget* g);
void set_rich_edit_text(Gadget* g, const std::string& text);
std::string list_text(Gadget* g);
int list_state(Gadget* g);
void set_list_state(Gadget* g, int state);
void set_combo_text(Gadget* g, const std::string& text);

namespace {

// Captions: "\r" (or "\r\n") breaks a line. A page makes thousands of one-line captions, which go
// through as they stand.
QString caption_lines(const std::string& text) {
  QString s = qs(text);
  if (text.find('\r') == std::string::npos) return s;
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace('\r', '\n');
  return s;
}

// Static text shows "&&" as "&" and takes a single "&" as the mark of a mnemonic.
QString static_text(const std::string& text) {
  QString in = caption_lines(text), out;
  if (!in.contains('&')) return in;
  for (int i = 0; i < in.size(); ++i) {
    if (in[i] == '&') {
      if (i + 1 < in.size() && in[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += in[i];
  }
  return out;
}

// A label keeps its text inside the part of its box that shows. The boxes are sized for the
// platform's static control, which draws its text without margins; the stand-in fonts run taller
// and wider, and a figure can grow past any box. So where the glyphs would reach beyond the box
// (or beyond the container that holds it, or under a control made after it) the label moves them
// inside through its contents margins; a one-line text then takes the free room of the container
// it stands in (a figure in a table cell is much narrower than its cell), and a wrapping text
// breaks into as many lines as its room holds. Only then does a text shrink, and never below four
// fifths of its size; a figure never shrinks, so that a column's figures stay of one size. What
// still cannot fit shows a sign that it does not, with the whole text as its tooltip (the
// accessible text is the whole text throughout): a figure fills its box with "#", as a
// spreadsheet does, since any part of a figure would read as another figure; other text ends in
// "…". The text is clipped by the frame only, so that a glyph moved inside shows whole; a text
// without blanks stays on one line rather than breaking inside a figure. A word of a longer text
// that is wider than its line breaks anywhere, where the toolkit's label would move the word to
// a line of its own and cut it at the edge. Only what can show is laid out, so a label given a
// megabyte of text paints as fast as a short one. Labels tied together into one kind of text
// share the smallest size any of them needs.
// A one-line field's own blank between its frame and its text.
constexpr int kFramedTextPadding = 2;

int pixels_of(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// The smallest a text of `pixels` may be drawn to fit its box: it shrinks by a fifth at most, and
// stays readable.
int shrunk_pixels(int pixels) {
  return (4 * pixels + 4) / 5;
}

// A figure: digits with their signs and separators, and at most one word after them, its unit
// ("12.50 Days", "6.05 months"). A cut figure would read as another figure, and a figure whose
// unit is cut off as a figure of another kind: neither shrinks nor is cut, but shows "#".
bool reads_as_figure(const QString& text) {
  bool digit = false;
  qsizetype i = 0;
  for (; i < text.size(); ++i) {
    if (text[i].isDigit())
      digit = true;
    else if (!QStringLiteral("$%,.-+() ").contains(text[i]))
      break;
  }
  if (!digit) return false;
  if (i == text.size()) return true;
  if (text[i - 1] != ' ') return false;
  for (; i < text.size(); ++i)
    if (!text[i].isLetter() && !(text[i] == ' ' && i + 1 == text.size())) return false;
  return true;
}

// How a text lays out in a box, and the ink of its glyphs. Laying out a text is the dearest part
// of fitting a label, and a fitting asks the same more than once (the text again in a narrower
// box, a label fitted again as its neighbours come, one caption in every row): each is measured
// once while the interface stands. A text that does not wrap (or whose lines are all narrower than
// the box) takes the same size in any box, which only places it by its alignment.
struct TextInBox {
  QFont font;
  QRect inside;
  int flags;
  QString text;
  bool operator==(const TextInBox& other) const {
    return flags == other.flags && inside == other.inside && text == other.text &&
           font == other.font;
  }
};
size_t qHash(const TextInBox& key, size_t seed = 0) {
  return qHashMulti(seed, key.font, key.inside.x(), key.inside.y(), key.inside.width(),
                    key.inside.height(), key.flags, key.text);
}
using TextInFont = std::pair<QFont, QString>;
// A text measured: the size its lines take and, for plain text, the layout that measured it, kept
// so that the label paints that layout rather than shaping the text again.
struct LaidText {
  QSizeF size;
  std::shared_ptr<QTextLayout> layout;
};
QHash<TextInBox, QRect> Blocks;         // the box the lines of a wrapping text take
QHash<TextInFont, LaidText> Sizes;      // the lines of a text that does not wrap
QHash<TextInBox, LaidText> Paragraphs;  // a plain text wrapped in a width (the box's only part)
QHash<TextInFont, QRect> Inks;          // the ink of a text on one line
// Figures that change as a person types would fill the memory without end; a page's worth is kept.
constexpr qsizetype kMostMeasuresKept = 4096;
constexpr int kPlacing = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop |
                         Qt::AlignBottom | Qt::AlignVCenter;
// The width of the line of a text that does not wrap.
constexpr qreal kUnwrapped = 0x01000000;

template <typename Key, typename Measure>
Measure remembered(QHash<Key, Measure>& measures, Key&& key, auto measure) {
  auto found = measures.constFind(key);
  if (found != measures.cend()) return *found;
  if (measures.size() >= kMostMeasuresKept) measures.clear();
  return *measures.insert(std::forward<Key>(key), measure());
}

qsizetype longest_line(const QString& text) {
  qsizetype longest = 0;
  for (qsizetype start = 0, end; start <= text.size(); start = end + 1) {
    end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    longest = std::max(longest, end - start);
  }
  return longest;
}

// Characters of right-to-left scripts, and the marks that steer the direction of text.
bool steers_direction(char16_t c) {
  return (c >= 0x0590 && c < 0x0900) || (c >= 0xFB1D && c < 0xFE00) ||
         (c >= 0xFE70 && c < 0xFF00) || (c >= 0xD800 && c < 0xE000) || c == 0x200E || c == 0x200F ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A text whose layout reads the same however it is asked for: left to right (bidirectional text
// is laid out in another order for measuring than for painting), without a tab, a control
// character or blanks at the ends of its lines (which count on a line that does not wrap), in a
// font of a set pixel size (the same on any device) that draws no lines through or under the text.
bool lays_out_plainly(const QFont& font, const QString& text) {
  if (text.isEmpty() || font.pixelSize() <= 0 || font.underline() || font.overline() ||
      font.strikeOut())
    return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == '\n') continue;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || steers_direction(c)) return false;
    const bool endOfLine =
        i == 0 || i + 1 == text.size() || text[i - 1] == '\n' || text[i + 1] == '\n';
    if (endOfLine && text[i].isSpace()) return false;
  }
  return true;
}

// Lays `text` out on lines `width` wide, as the toolkit does to paint it in a box: the lines stand
// on whole pixels a leading apart, and the box takes each line's height unrounded.
LaidText lay_out(const QFont& font, QString text, qreal width) {
  text.replace('\n', QChar::LineSeparator);
  auto layout = std::make_shared<QTextLayout>(text, font);
  layout->setCacheEnabled(true);  // keeps the shaped glyphs for the painting
  QTextOption option(Qt::AlignLeft);
  option.setTextDirection(Qt::LeftToRight);
  layout->setTextOption(option);
  const qreal leading = QFontMetricsF(font).leading();
  qreal height = -leading, widest = 0;
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(width);
    height = qCeil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    widest = std::max(widest, line.naturalTextWidth());
  }
  layout->endLayout();
  return {QSizeF(widest, height), std::move(layout)};
}

// The size of `text` on lines that do not wrap, as the font's metrics measure it.
LaidText laid_line(const QFont& font, const QString& text) {
  if (!lays_out_plainly(font, text))
    return {QFontMetricsF(font).boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, text).size(),
            nullptr};
  LaidText laid = lay_out(font, text, kUnwrapped);
  Q_ASSERT(laid.size ==
           QFontMetricsF(font).boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, text).size());
  return laid;
}

// Where a box of `size` stands in `inside` by the alignment in `flags`.
QPointF aligned(const QRect& inside, int flags, const QSizeF& size) {
  qreal x = 0, y = 0;
  if (flags & Qt::AlignRight)
    x = inside.width() - size.width();
  else if (flags & Qt::AlignHCenter)
    x = (inside.width() - size.width()) / 2;
  if (flags & Qt::AlignBottom)
    y = inside.height() - size.height();
  else if (flags & Qt::AlignVCenter)
    y = (inside.height() - size.height()) / 2;
  return QPointF(inside.x() + x, inside.y() + y);
}

// The box the lines of `text` take wrapped in `inside`, as the font's metrics would lay them out.
QRect laid_block(const QFont& font, const QFontMetrics& metrics, const QRect& inside, int flags,
                 const QString& text) {
  if ((flags & ~kPlacing) != Qt::TextWordWrap || !lays_out_plainly(font, text))
    return metrics.boundingRect(inside, flags, text);
  const int width = std::max(0, inside.width());
  const LaidText laid =
      remembered(Paragraphs, TextInBox{font, QRect(0, 0, width, 0), Qt::TextWordWrap, text},
                 [&] { return lay_out(font, text, width); });
  const QRect block = QRectF(aligned(inside, flags, laid.size), laid.size).toAlignedRect();
  Q_ASSERT(block == metrics.boundingRect(inside, flags, text));
  return block;
}

// Paints `text` in `area` by `flags` as the style draws an item's text, from the layout that
// measured it; false where there is none, or where its lines would not stand as they were laid out.
bool paint_laid_text(QPainter* painter, const QRect& area, int flags, const QString& text,
                     const QBrush& brush) {
  if ((flags & ~(kPlacing | Qt::TextWordWrap | Qt::TextDontClip | Qt::TextShowMnemonic)) ||
      ((flags & Qt::TextShowMnemonic) && text.contains('&')))
    return false;
  const QFont font = painter->font();
  std::shared_ptr<QTextLayout> layout;
  QSizeF size;
  auto wrapped = (flags & Qt::TextWordWrap)
                     ? Paragraphs.constFind(TextInBox{
                           font, QRect(0, 0, std::max(0, area.width()), 0), Qt::TextWordWrap, text})
                     : Paragraphs.cend();
  if (wrapped != Paragraphs.cend()) {
    layout = wrapped->layout, size = wrapped->size;
  } else if (auto line = Sizes.constFind(TextInFont{font, text}); line != Sizes.cend()) {
    layout = line->layout, size = line->size;
    // A wrapping text breaks where it reaches the box's edge: only a line well inside is the same.
    if ((flags & Qt::TextWordWrap) && size.width() + 1 >= area.width()) layout = nullptr;
  }
  if (!layout) return false;
  const QPointF at = aligned(area, flags & Qt::AlignVertical_Mask, size);
  painter->setPen(QPen(brush, painter->pen().widthF()));
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    qreal x = 0;
    if (flags & Qt::AlignRight)
      x = area.width() - line.horizontalAdvance();
    else if (flags & Qt::AlignHCenter)
      x = (area.width() - line.horizontalAdvance()) / 2;
    line.draw(painter, at + QPointF(x, 0));
  }
  return true;
}

// The box the lines of `text` take in `inside`, as the font's metrics would lay them out there.
QRect text_block(const QFont& font, const QFontMetrics& metrics, const QRect& inside, int flags,
                 const QString& text) {
  auto laid_out_in_box = [&] {
    return remembered(Blocks, TextInBox{font, inside, flags, text},
                      [&] { return laid_block(font, metrics, inside, flags, text); });
  };
  if ((flags & ~(kPlacing | Qt::TextWordWrap)) != 0 || text.contains('\t'))
    return laid_out_in_box();
  // A paragraph that plainly has to wrap is not laid out on one line first.
  if ((flags & Qt::TextWordWrap) &&
      longest_line(text) * metrics.averageCharWidth() > inside.width() + inside.width() / 4)
    return laid_out_in_box();
  const QSizeF size =
      remembered(Sizes, TextInFont{font, text}, [&] { return laid_line(font, text); }).size;
  // A wrapping text whose lines all fit the box's width lays out as one that does not wrap.
  if ((flags & Qt::TextWordWrap) && size.width() > inside.width()) return laid_out_in_box();
  return QRectF(aligned(inside, flags, size), size).toAlignedRect();
}

// The containers where a label has been fitted (one since deleted may stay: it costs only a look
// at its labels).
QSet<const QWidget*> HoldersOfFittedLabels;

class TextLabel : public QLabel {
 public:
  explicit TextLabel(QWidget* parent) : QLabel(parent) {
    setIndent(0);  // no half-"x" indent beside a frame, which the platform does not have
    // Margins may be negative, to move a text up or left; the safe area would raise them to 0.
    setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
  }
  void setWantedFont(const QFont& font) {
    wanted_ = font;
    ownFont_ = true;
    fit();
  }
  void fit();
  // The box the program gave the label, in its container.
  QRect given() const {
    return designed_.isValid() ? designed_ : geometry().translated(-carried_, 0);
  }
  // Where the layer stands that box: where the program gave it, or moved sideways along with the
  // field whose unit the label is (see EditFieldWidget::carry_units). The label itself grows past
  // it into free room where its text needs that.
  QRect designed() const { return given().translated(carried_, 0); }
  void set_designed(const QRect& box) {
    designed_ = box;
    stand(box.translated(carried_, 0));
  }
  // Moves the label `dx` pixels sideways from the box the program gave it.
  void carry(int dx) {
    if (dx == carried_) return;
    designed_ = given();
    carried_ = dx;
    stand(designed_.translated(dx, 0));
  }
  int carried() const { return carried_; }
  // Where the ink of a one-line text stands in the container.
  QRect ink() const {
    const QString painted = sign_.isEmpty() ? shown_text() : sign_;
    if (painted.isEmpty()) return {};
    const QFontMetrics metrics = fontMetrics();
    const QRect block = metrics.boundingRect(contentsRect(), int(alignment()), painted);
    const QRect ink = metrics.tightBoundingRect(painted);
    return QRect(block.left() + ink.left(), block.top(), ink.width(), block.height())
        .translated(pos());
  }
  // A label that stands `gap` pixels below this label's last line of text wherever the fitting
  // lays the text out.
  void keep_below(TextLabel* follower, int gap) {
    followers_.push_back({follower, gap});
    place_followers();
  }
  // Labels of one kind standing side by side: each is drawn at the smallest size any needs.
  void tie_size(std::shared_ptr<std::vector<QPointer<TextLabel>>> kin) { kin_ = std::move(kin); }

 protected:
  void paintEvent(QPaintEvent*) override {
    paint_text();
    if (hasFocus()) paint_focus_mark(this);
  }
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    fit();
  }
  void moveEvent(QMoveEvent* event) override {
    QLabel::moveEvent(event);
    fit();
  }
  void showEvent(QShowEvent* event) override {
    QLabel::showEvent(event);
    if (unfitted_) fit();
  }
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !ownFont_) fit();
  }

 private:
  // What the fitting chose: the font, the label's geometry in its container, where the text is
  // laid out in it, and the sign shown in place of a text that cannot fit.
  struct Fitting {
    QFont font;
    QRect geometry;
    QRect area;
    QString sign;
  };

  void paint_text() {
    QRect area = contentsRect();
    QString all = sign_.isEmpty() ? shown_text() : sign_;
    QString shown = all.left(visible_characters(area));
    QPainter painter(this);
    paint_frame(&painter);
    painter.setClipRect(inside());
    if (!wordWrap() || (shown.size() == all.size() && !has_word_wider_than(shown, area.width()))) {
      int flags = int(alignment()) | wrap_flag(all) | Qt::TextDontClip;
      if (buddy() && sign_.isEmpty()) flags |= Qt::TextShowMnemonic;
      const QString& drawn = sign_.isEmpty() ? text() : sign_;
      // The fitting laid the line out already; a disabled text is left to the style's own look.
      if (!isEnabled() ||
          !paint_laid_text(&painter, area, flags, drawn, palette().brush(foregroundRole())))
        style()->drawItemText(&painter, area, flags, palette(), isEnabled(), drawn,
                              foregroundRole());
      return;
    }
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(has_word_longer_than(shown, kLongestWordLaidOutByWords)
                           ? QTextOption::WrapAnywhere
                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(area), shown, option);
  }

  // The frame goes round the whole box: the toolkit would draw it round the text's area, which
  // the fitting moves, and a text moved up or left would take the frame's top or left edge along.
  void paint_frame(QPainter* painter) {
    if (frameWidth() == 0) return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = rect();
    style()->drawControl(QStyle::CE_ShapedFrame, &option, painter, this);
  }
  // A framed box keeps its digits as clear of its frame as a field keeps them.
  int text_inset() const { return frameWidth() > 0 ? frameWidth() + kFramedTextPadding : 0; }

  // The text as it shows: a label tied to a field keeps "&" as text by doubling it (see
  // show_label_text).
  QString shown_text() const { return buddy() ? QString(text()).replace("&&", "&") : text(); }
  // Stands the label in `box`, which may be of no size (and so not a valid box).
  void stand(const QRect& box) {
    if (geometry() != box)
      setGeometry(box);
    else
      fit();
  }
  QRect inside() const {
    int frame = frameWidth();
    return rect().adjusted(frame, frame, -frame, -frame);
  }
  static bool one_word(const QString& text) { return !text.contains(' ') && !text.contains('\n'); }
  int wrap_flag(const QString& text) const {
    return wordWrap() && !one_word(text) ? int(Qt::TextWordWrap) : 0;
  }

  // More characters than the area can show, however narrow they are.
  int visible_characters(const QRect& area) const {
    QFontMetrics metrics = fontMetrics();
    int narrowest = std::max(1, metrics.averageCharWidth() / 4);
    int lines = area.height() / std::max(1, metrics.lineSpacing()) + 2;
    return std::max(0, area.width() / narrowest + 2) * std::max(1, lines);
  }

  bool has_word_wider_than(const QString& text, int width) const {
    QFontMetrics metrics = fontMetrics();
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
      if (i < text.size() && !text[i].isSpace()) continue;
      int length = i - start;
      if (length > kLongestWordLaidOutByWords ||
          (length * metrics.maxWidth() > width &&
           metrics.horizontalAdvance(text.mid(start, length)) > width))
        return true;
      start = i + 1;
    }
    return false;
  }

  QRect glyphs(const QFont& font, const QRect& inside, const QString& text, bool* oneLine) const;
  QRect uncovered(QRect room, const QRect& glyphs) const;
  QRect free_room(const QRect& box, const QRect& limits) const;
  QRect showing_room() const;
  // Where a frameless label's text stands in its container, a quarter blank clear on either side
  // (the rest of its box, in its container's colour, is free room for a neighbour); a framed
  // label's whole box.
  QRect lettering() const {
    if (frameWidth() > 0 || text().isEmpty()) return frameWidth() > 0 ? geometry() : QRect();
    QString painted = sign_.isEmpty() ? shown_text() : sign_;
    // Every neighbour that looks for free room asks for this; the text is laid out again only
    // when what it depends on has changed.
    Lettering key{painted, geometry(), font(), int(alignment()), QRect()};
    if (lettering_ && lettering_->painted == key.painted && lettering_->box == key.box &&
        lettering_->font == key.font && lettering_->alignment == key.alignment)
      return lettering_->where;
    QFontMetrics metrics = fontMetrics();
    QRect block =
        metrics.boundingRect(contentsRect(), int(alignment()) | wrap_flag(painted), painted);
    int clear = std::max(1, metrics.horizontalAdvance(' ') / 4);
    key.where = block.adjusted(-clear, 0, clear, 0).translated(pos());
    lettering_ = key;
    return key.where;
  }
  struct Lettering {
    QString painted;
    QRect box;
    QFont font;
    int alignment;
    QRect where;
  };
  mutable std::optional<Lettering> lettering_;
  bool hidden_under() const;
  bool place(const QFont& font, const QRect& box, const QRect& room, const QString& text,
             Fitting* fitting) const;
  Fitting fitted(const QFont& full, int smallest) const;
  Fitting sign_for(const QFont& full, int smallest) const;
  int smallest_pixels(int pixels) const;
  int width_wanting(const QFont& full) const;
  void apply(const Fitting& fitting);
  QFont wanted() const {
    if (ownFont_ || !parentWidget()) return ownFont_ ? wanted_ : font();
    return parentWidget()->font();
  }
  QFont wanted_;
  QRect designed_;
  QString sign_;
  std::shared_ptr<std::vector<QPointer<TextLabel>>> kin_;
  int needed_ = 0;      // the size the label needs on its own, for the labels tied to it
  int fullPixels_ = 0;  // the size its text takes where it fits, as last told
  int carried_ = 0;     // how far it stands beside the box the program gave it
  bool ownFont_ = false;
  bool fitting_ = false;
  bool unfitted_ = true;  // changed while it did not show
  bool ownTip_ = false;   // the tooltip is the label's own, telling its whole text
  std::vector<std::pair<QPointer<TextLabel>, int>> followers_;  // see keep_below
  void place_followers();
};

void paint_image(QWidget* widget, int image, bool centred) {
  const QImage* img = img_qimage(image);
  if (!img || img->isNull()) return;
  QPainter painter(widget);
  int x = centred ? (widget->width() - img->width()) / 2 : 0;
  int y = centred ? (widget->height() - img->height()) / 2 : 0;
  painter.drawImage(x, y, *img);
}

class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent) : QWidget(parent) {}
  int image = -1;

 protected:
  void showEvent(QShowEvent* event) override {
    img_showing(image);
    QWidget::showEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    paint_image(this, image, false);
    if (hasFocus()) paint_focus_mark(this);
  }
};

// A picture that acts as a button, with the focus mark of the tiles while it has the focus.
class ImageButtonWidget : public QAbstractButton {
 public:
  explicit ImageButtonWidget(QWidget* parent) : QAbstractButton(parent) {}
  int shown = -1;

 protected:
  void paintEvent(QPaintEvent*) override {
    paint_image(this, shown, true);
    if (hasFocus()) paint_focus_mark(this);
  }
};

// A button with a caption. The toolkit marks its focus by an edge of another blue, hardly apart
// from its look without the focus: it shows the focus mark of the other controls.
class ButtonWidget : public QPushButton {
 public:
  ButtonWidget(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (hasFocus()) paint_focus_mark(this);
  }
};

// A drop-down list. The toolkit marks its focus faintly or not at all: the focus mark of the other
// controls stands round the whole of it, its arrow and edit part too, and stays while its own
// list is open.
class ComboWidget : public QComboBox {
 public:
  explicit ComboWidget(QWidget* parent) : QComboBox(parent) {}

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QComboBox::focusInEvent(event);
    show_focus_ring(this, true);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QComboBox::focusOutEvent(event);
    // The list takes the focus inside its pop-up once the pop-up has opened.
    show_focus_ring(this, event->reason() == Qt::PopupFocusReason || view()->isVisible());
  }
};

// A one-line field holds one line: of text pasted or dropped into it, it keeps what stands before
// the first line break, as the platform's one-line edit does. Tabs become blanks and every other
// control character is dropped, so that no character the stored formats use to part their values
// (the carriage return that ends a group, the escape that ends a list entry) gets into a field.
QString one_line_of(const QString& text) {
  QString line;
  for (QChar c : text) {
    if (c == '\r' || c == '\n') break;
    if (c == '\t')
      line += ' ';
    else if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
      line += c;
  }
  return line;
}

// A one-line field: text pasted or dropped into it goes in by one rule, whichever way it comes
// (Ctrl+V, Shift+Insert, the context menu, the middle button, a drag): the plain text of what is
// offered (rich text alone gives the text it shows), its first line only, and only when the
// program's insert filter passes it, so that a field that refuses a typed letter refuses a pasted
// one too and takes a pasted number that it would take typed.
class EditFieldWidget : public QLineEdit {
 public:
  EditFieldWidget(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
      if (!hasFocus()) fit_figure();
    });
  }
  // The box the program gave the field; a figure it does not hold widens it (see fit_figure).
  QRect designed() const { return designed_.isValid() ? designed_ : geometry(); }
  void set_designed(const QRect& box) {
    designed_ = box;
    setGeometry(box);
    fit_figure();
  }
  void set_wanted_font(const QFont& font) {
    wanted_ = font;
    wantedSet_ = true;
  }
  // A field the person has left shows its figure whole: it takes the free room beside it in its
  // container (from the side its text is aligned to first), and a figure still too wide shows "#"
  // with the whole figure as its tooltip. A field being typed in scrolls as ever; other text too.
  void fit_figure();

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    fit_figure();
  }
  void showEvent(QShowEvent* event) override {
    QLineEdit::showEvent(event);
    fit_figure();
  }
  void paintEvent(QPaintEvent* event) override {
    if (sign_.isEmpty() || hasFocus()) {
      QLineEdit::paintEvent(event);
      // The edit part of a combo leaves the mark to the combo, which marks its arrow too.
      if (hasFocus() && !qobject_cast<QComboBox*>(parentWidget())) paint_focus_mark(this);
      return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(line_box(), int(alignment()), sign_);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Paste)) {
      event->accept();
      paste_from(QClipboard::Clipboard);
      return;
    }
    if (is_ctrl_y_redo(event)) {
      event->accept();
      if (!isReadOnly()) redo();
      return;
    }
    QLineEdit::keyPressEvent(event);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    for (QAction* action : menu->actions()) {
      if (!QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) continue;
      action->setEnabled(!isReadOnly() && !offered(QClipboard::Clipboard).isEmpty());
      QObject::connect(action, &QAction::triggered, this,
                       [this] { paste_from(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
  }

  void focusInEvent(QFocusEvent* event) override {
    focusedByPress_ = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
  }

  // A middle click is a click and a paste. As any click, it selects the whole text of a field it
  // enters, and leaves the selection of a field that has the focus (the caret goes where it falls
  // when nothing is selected); as any paste, it replaces what is selected. So a number pasted by
  // the middle button goes in wherever Shift+Insert would put it.
  void mousePressEvent(QMouseEvent* event) override {
    bool entered = std::exchange(focusedByPress_, false);
    if (event->button() != Qt::MiddleButton || !middle_pastes()) {
      QLineEdit::mousePressEvent(event);
      return;
    }
    if (entered) {
      note_entered_by_middle_click(gadget_owning_widget(this));
      middleFrom_ = 0;
      middleLength_ = static_cast<int>(text().size());
    } else if (hasSelectedText()) {
      middleFrom_ = selectionStart();
      middleLength_ = static_cast<int>(selectedText().size());
    } else {
      middleFrom_ = cursorPositionAt(event->position().toPoint());
      middleLength_ = 0;
    }
    event->accept();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::MiddleButton || !middle_pastes()) {
      QLineEdit::mouseReleaseEvent(event);
      return;
    }
    if (middleLength_ > 0)
      setSelection(middleFrom_, middleLength_);
    else
      setCursorPosition(middleFrom_);
    paste_from(QClipboard::Selection);
    event->accept();
  }

  void dragEnterEvent(QDragEnterEvent* event) override {
    forward_drag<QDragEnterEvent>(event,
                                  [this](QDragEnterEvent* e) { QLineEdit::dragEnterEvent(e); });
  }

  // The caret follows the drag, so the filter sees the field as the drop would leave it.
  void dragMoveEvent(QDragMoveEvent* event) override {
    forward_drag<QDragMoveEvent>(event, [this](QDragMoveEvent* e) { QLineEdit::dragMoveEvent(e); });
  }

  void dropEvent(QDropEvent* event) override {
    if (!isReadOnly()) setCursorPosition(cursorPositionAt(event->position().toPoint()));
    forward_drag<QDropEvent>(event, [this](QDropEvent* e) { QLineEdit::dropEvent(e); });
  }

 private:
  bool middle_pastes() const {
    return QGuiApplication::clipboard()->supportsSelection() && !isReadOnly();
  }

  static QString offered(QClipboard::Mode mode) {
    return one_line_of(plain_text_of(QGuiApplication::clipboard()->mimeData(mode)));
  }

  // Nothing to insert inserts nothing: an empty clipboard or a picture leaves the selection.
  void paste_from(QClipboard::Mode mode) {
    QString text = offered(mode);
    if (isReadOnly() || text.isEmpty() || refuses(text)) return;
    insert(text);
  }

  // The field's own drag handling, shown only the text the field would take.
  template <typename DragEvent, typename Handle>
  void forward_drag(DragEvent* event, Handle handle) {
    QString text = one_line_of(plain_text_of(event->mimeData()));
    if (text.isEmpty() || refuses(text)) {
      event->ignore();
      return;
    }
    QMimeData line;
    line.setText(text);
    DragEvent taken(event->position().toPoint(), event->possibleActions(), &line, event->buttons(),
                    event->modifiers());
    taken.setDropAction(event->dropAction());
    handle(&taken);
    event->setDropAction(taken.dropAction());
    event->setAccepted(taken.isAccepted());
  }

  bool refuses(const QString& text) const {
    return insert_refused(gadget_owning_widget(this), text);
  }

  // Where the field's line of text stands: its contents less its text margins and the blank
  // the toolkit keeps on either side.
  QRect line_box() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return r.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
  }
  // The width the field needs to show `text` whole: the line's natural width, the caret beside
  // it and the field's own edges around the line.
  int width_for(const QString& text) const {
    QTextLayout layout(text, font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const int caret = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return qRound(line.naturalTextWidth()) + 1 + caret + (width() - line_box().width());
  }
  // The unit labels that stand right beside the field on its line ("$" before it, "/day" after
  // it): as the field widens for a figure they move along, so that the figure takes the room of
  // its cell beyond them and the units stay beside it.
  struct Units {
    std::vector<TextLabel*> before, after;
    int left = 0, right = 0;            // the outer edges of their ink, or the field's own
    int slackLeft = 0, slackRight = 0;  // the blank between them and the field, less a pixel
  };
  Units units_beside(const QRect& box) const;
  void carry_units(const Units& units, int left, int right);
  std::vector<QPointer<TextLabel>> carried_;  // the units moved along, to stand back when done
  QRect designed_;
  QFont wanted_;  // the font the program gave the field
  bool wantedSet_ = false;
  QString sign_;  // "#" shown in place of a figure too wide, while the field is not typed in
  bool ownTip_ = false;
  bool focusedByPress_ = false;            // the focus came with the mouse press being handled
  int middleFrom_ = 0, middleLength_ = 0;  // where a middle click pastes
};

// A container: an optional frame around a client area into which the children go, so that
// child positions count from inside the border.
class ContainerWidget : public QFrame {
 public:
  explicit ContainerWidget(QWidget* parent) : QFrame(parent) {}
  QWidget* client = nullptr;
  bool widens = false;  // a cell whose figure may widen it into the free room of its row
  int widened = 0;      // how far it stands wider than the program placed it
  QPointer<QWidget> widener;

  // The box the program gave the cell.
  QRect designed() const { return geometry().adjusted(0, 0, -widened, 0); }
  void restore() {
    if (widened == 0) return;
    setGeometry(designed());
    widened = 0;
    widener = nullptr;
  }
  // Widens the cell by `extra` pixels to its right where its row has that much free room beside it
  // (nothing painted there, and clear of the row's edge); false, and unchanged, where it has not.
  bool widen(int extra, QWidget* by);

  void make_client() {
    client = new QWidget(this);
    client->setGeometry(contentsRect());
    // A child made after its parent is on screen stays hidden until shown, unlike one made before.
    if (isVisible()) client->show();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QFrame::resizeEvent(event);
    if (client) client->setGeometry(contentsRect());
  }
};

// The containers made since the last gadget was: their client areas are still to come.
std::vector<int> gContainersWithoutClient;

// What a control made after a label in the same container paints over it, in the container's
// coordinates: a picture only its image, an empty label without background or frame nothing.
QRect painted_part(QWidget* widget) {
  if (widget->isHidden() || widget->width() <= 0 || widget->height() <= 0) return {};
  if (auto* picture = dynamic_cast<PictureWidget*>(widget)) {
    // Only the size: a picture drawn when first shown is not drawn for this.
    QSize image(img_width(picture->image), img_height(picture->image));
    if (!widget->autoFillBackground())
      return !image.isEmpty() ? QRect(widget->pos(), image) & widget->geometry() : QRect();
  }
  auto* label = qobject_cast<QLabel*>(widget);
  if (label && label->text().isEmpty() && !label->autoFillBackground() && !label->frameWidth())
    return {};
  return widget->geometry();
}

// How far a control at `box` (in its parent's coordinates) may widen along its band: up to the
// nearest text or picture painted beside it on either side, however close or even overlapping
// ("$" beside a field), a pixel clear of it and of the parent's edges.
struct SidewaysRoom {
  int left, right;
};
SidewaysRoom sideways_room(const QWidget* self, const QRect& box,
                           const std::vector<TextLabel*>& along = {}) {
  constexpr int kClearance = 1;
  const QWidget* parent = self->parentWidget();
  SidewaysRoom room{kClearance, parent->width() - 1 - kClearance};
  for (QObject* child : parent->children()) {
    auto* other = qobject_cast<QWidget*>(child);
    if (!other || other == self || std::ranges::find(along, other) != along.end()) continue;
    auto* label = qobject_cast<QLabel*>(other);
    const QRect part = label && label->text().isEmpty() ? QRect() : painted_part(other);
    if (part.isEmpty() || part.bottom() < box.top() || part.top() > box.bottom()) continue;
    if (part.center().x() < box.center().x())
      room.left = std::max(room.left, part.right() + 1 + kClearance);
    else
      room.right = std::min(room.right, part.left() - 1 - kClearance);
  }
  return room;
}

bool ContainerWidget::widen(int extra, QWidget* by) {
  if (!parentWidget() || extra <= 0) return false;
  const QRect box = designed();
  if (box.right() + extra > sideways_room(this, box).right) return false;
  widened = extra;
  widener = by;
  setGeometry(box.adjusted(0, 0, extra, 0));
  return true;
}

void EditFieldWidget::fit_figure() {
  QWidget* parent = parentWidget();
  if (!parent || qobject_cast<QComboBox*>(parent) || !isVisible() || hasFocus()) return;
  if (!designed_.isValid()) designed_ = geometry();
  if (!wantedSet_) set_wanted_font(font());
  if (font() != wanted_) setFont(wanted_);
  const QRect box = designed_;
  if (box.width() <= 0 || box.height() <= 0) return;  // a holder of a value, never seen
  QRect wanted = box;
  QString sign;
  const int extra = reads_as_figure(text()) ? width_for(text()) - box.width() : 0;
  Units units;
  int carryLeft = 0, carryRight = 0;
  if (extra > 0) {
    units = units_beside(box);
    std::vector<TextLabel*> along = units.before;
    along.insert(along.end(), units.after.begin(), units.after.end());
    const SidewaysRoom beside = sideways_room(this, box, along);
    // The field and its units take the room beyond the units first; the blank between a unit and
    // the field gives way last, down to a pixel.
    const int reachLeft = std::max(0, units.left - beside.left);
    const int reachRight = std::max(0, beside.right - units.right);
    const int roomLeft = reachLeft + units.slackLeft;
    const int roomRight = reachRight + units.slackRight;
    const int room = roomLeft + roomRight;
    // Failing the room, the figure is drawn smaller, to four fifths of its size at most.
    int need = extra;
    const int full = pixels_of(wanted_);
    QFont smaller = wanted_;
    for (int pixels = full - 1; need > room && pixels >= shrunk_pixels(full); --pixels) {
      smaller.setPixelSize(pixels);
      setFont(smaller);
      need = width_for(text()) - box.width();
    }
    if (need <= room) {
      const int grow = std::max(0, need);
      const bool leftFirst = !(alignment() & Qt::AlignLeft);
      const int takeLeft = leftFirst ? std::min(grow, roomLeft) : grow - std::min(grow, roomRight);
      wanted = box.adjusted(-takeLeft, 0, grow - takeLeft, 0);
      carryLeft = -std::min(takeLeft, reachLeft);
      carryRight = std::min(grow - takeLeft, reachRight);
    } else {
      setFont(wanted_);
      sign = QString(
          std::max(1, line_box().width() / std::max(1, fontMetrics().horizontalAdvance('#'))), '#');
    }
  }
  if (geometry() != wanted) setGeometry(wanted);
  carry_units(units, carryLeft, carryRight);
  if (sign != sign_) {
    sign_ = sign;
    setProperty("shownText", sign_.isEmpty() ? QVariant() : QVariant(sign_));
    update();
  }
  if (!sign_.isEmpty() && (toolTip().isEmpty() || ownTip_)) {
    setToolTip(text());
    ownTip_ = true;
  } else if (sign_.isEmpty() && ownTip_) {
    setToolTip(QString());
    ownTip_ = false;
  }
  // The figure's start shows where the field is wider than the figure or as wide.
  if (cursorPosition() != 0) setCursorPosition(0);
}

// A unit is a one-word label without digits on the field's line, standing at most half the field's
// height away from it, where the program put both.
EditFieldWidget::Units EditFieldWidget::units_beside(const QRect& box) const {
  Units units{{}, {}, box.left(), box.right()};
  const int near = box.height() / 2;
  int slackLeft = near, slackRight = near;
  for (QObject* child : parentWidget()->children()) {
    auto* label = dynamic_cast<TextLabel*>(child);
    if (!label || label->isHidden() || label->text().isEmpty()) continue;
    const QString word = label->text();
    if (word.contains(' ') || word.contains('\n') ||
        std::ranges::any_of(word, [](QChar c) { return c.isDigit(); }))
      continue;
    const QRect given = label->given();
    if (given.bottom() < box.top() || given.top() > box.bottom()) continue;
    const QRect ink = label->ink().translated(-label->carried(), 0);
    if (given.center().x() < box.center().x() && box.left() - given.right() - 1 <= near) {
      units.before.push_back(label);
      units.left = std::min(units.left, ink.left());
      slackLeft = std::min(slackLeft, box.left() - ink.right() - 2);
    } else if (given.center().x() > box.center().x() && given.left() - box.right() - 1 <= near) {
      units.after.push_back(label);
      units.right = std::max(units.right, ink.right());
      slackRight = std::min(slackRight, ink.left() - box.right() - 2);
    }
  }
  units.slackLeft = units.before.empty() ? 0 : std::max(0, slackLeft);
  units.slackRight = units.after.empty() ? 0 : std::max(0, slackRight);
  return units;
}

// Moves the units before the field as far as its left edge moved, those after it as far as its
// right edge did; the units it moved before and no longer does stand back where they were given.
void EditFieldWidget::carry_units(const Units& units, int left, int right) {
  for (const QPointer<TextLabel>& label : carried_)
    if (label && std::ranges::find(units.before, label.data()) == units.before.end() &&
        std::ranges::find(units.after, label.data()) == units.after.end())
      label->carry(0);
  carried_.clear();
  for (TextLabel* label : units.before) label->carry(left);
  for (TextLabel* label : units.after) label->carry(right);
  if (left != 0) carried_.insert(carried_.end(), units.before.begin(), units.before.end());
  if (right != 0) carried_.insert(carried_.end(), units.after.begin(), units.after.end());
}

// The part of `room` (in the label's designed coordinates) that the controls made after the label
// leave uncovered where they paint over the glyphs: of the four sides around each such cover, the
// one that keeps most of the glyphs. A control that takes the label's whole box, or the whole of
// the container it is looked for beside (a page over another page), hides it on purpose and is
// left out.
QRect TextLabel::uncovered(QRect room, const QRect& glyphs) const {
  const QRect whole(QPoint(), designed().size());
  QRect hiddenWith = whole;
  auto avoid = [&](const QRect& covering) {
    if (covering.isEmpty() || covering.contains(whole) || covering.contains(hiddenWith) ||
        !covering.intersects(glyphs & room))
      return;
    const QRect cover = covering & room;
    const QRect sides[4] = {QRect(room.topLeft(), QPoint(cover.left() - 1, room.bottom())),
                            QRect(QPoint(cover.right() + 1, room.top()), room.bottomRight()),
                            QRect(room.topLeft(), QPoint(room.right(), cover.top() - 1)),
                            QRect(QPoint(room.left(), cover.bottom() + 1), room.bottomRight())};
    auto kept = [&](const QRect& side) {
      QRect part = side & glyphs;
      return side.isValid() ? qint64(part.width()) * part.height() : -1;
    };
    QRect best;
    for (const QRect& side : sides)
      if (side.isValid() && (best.isNull() || kept(side) > kept(best))) best = side;
    room = best;
  };
  // Controls made after the label beside it, then those made after a container around it (a cell
  // of a row that overlaps the cell before it); the walk stops at the content of a scroll area.
  QPoint offset = designed().topLeft();
  const QWidget* below = this;
  for (QWidget* holder = parentWidget(); holder; holder = holder->parentWidget()) {
    const QObjectList& siblings = holder->children();
    if (below != this) hiddenWith = below->geometry().translated(-offset);
    for (qsizetype i = siblings.indexOf(below) + 1; i < siblings.size(); ++i) {
      auto* above = qobject_cast<QWidget*>(siblings[i]);
      // A label kept below this text follows where its lines end: it leaves them room by design.
      const bool follower = std::any_of(followers_.begin(), followers_.end(),
                                        [&](const auto& kept) { return kept.first == above; });
      // Most controls made later stand well away: only those over the glyphs are looked at.
      if (above && !follower && above->geometry().translated(-offset).intersects(glyphs & room))
        avoid(painted_part(above).translated(-offset));
    }
    if (holder->isWindow() || !holder->parentWidget()) break;
    auto* area = qobject_cast<QAbstractScrollArea*>(holder->parentWidget()->parentWidget());
    if (area && area->viewport() == holder->parentWidget()) break;
    offset += holder->pos();
    below = holder;
  }
  return room;
}

// The free room of the container around `box` (both in the label's designed coordinates): first
// sideways along the box's band up to the nearest control or the container's edge, then up and
// down across that width. It keeps clear of the container's edge, so that a figure that takes it
// does not press against the cell's border.
QRect TextLabel::free_room(const QRect& box, const QRect& limits) const {
  constexpr int kClearance = 1;
  const QRect bounds = limits.adjusted(kClearance, kClearance, -kClearance, -kClearance);
  // A neighbour's text is laid out only when its box, grown by its own size (a text may stand
  // past its box), comes near the band or the column searched.
  struct Other {
    QWidget* widget;
    QRect reach;
    std::optional<QRect> part;
  };
  std::vector<Other> others;
  for (QObject* child : parentWidget()->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget == this) continue;
    QRect g = widget->geometry().translated(-designed().topLeft());
    others.push_back({widget, g.adjusted(-g.width(), -g.height(), g.width(), g.height()), {}});
  }
  auto part_of = [&](Other& other) -> const QRect& {
    if (!other.part) {
      auto* label = dynamic_cast<TextLabel*>(other.widget);
      QRect part = label && !label->isHidden() ? label->lettering() : painted_part(other.widget);
      part.translate(-designed().topLeft());
      other.part = !part.isEmpty() && !part.contains(box) ? part : QRect();
    }
    return *other.part;
  };
  int left = bounds.left(), right = bounds.right();
  for (Other& other : others) {
    if (other.reach.bottom() < box.top() || other.reach.top() > box.bottom()) continue;
    const QRect& part = part_of(other);
    if (part.isEmpty() || part.bottom() < box.top() || part.top() > box.bottom()) continue;
    if (part.center().x() < box.center().x())
      left = std::max(left, part.right() + 1);
    else
      right = std::min(right, part.left() - 1);
  }
  left = std::min(left, box.left()), right = std::max(right, box.right());
  int top = bounds.top(), bottom = bounds.bottom();
  for (Other& other : others) {
    if (other.reach.right() < left || other.reach.left() > right) continue;
    const QRect& part = part_of(other);
    if (part.isEmpty() || part.right() < left || part.left() > right) continue;
    if (part.bottom() < box.top()) top = std::max(top, part.bottom() + 1);
    if (part.top() > box.bottom()) bottom = std::min(bottom, part.top() - 1);
  }
  top = std::min(top, box.top()), bottom = std::max(bottom, box.bottom());
  return QRect(QPoint(left, top), QPoint(right, bottom)) & limits;
}

// Where the glyphs land when `text` is laid out in `inside`, by the font's ink bounds. A text
// centred or set against the far side lands at a fraction of a pixel, so there the span is a
// pixel larger on both sides.
QRect TextLabel::glyphs(const QFont& font, const QRect& inside, const QString& text,
                        bool* oneLine) const {
  QFontMetrics metrics(font);
  const int flags = int(alignment()) | wrap_flag(text);
  const QRect block = text_block(font, metrics, inside, flags, text);
  *oneLine = block.height() < 2 * metrics.lineSpacing();
  QString flat = text;
  flat.replace('\n', ' ');
  const QRect ink = remembered(Inks, TextInFont{font, flat.trimmed()},
                               [&] { return metrics.tightBoundingRect(flat.trimmed()); });
  int slackY = alignment() & Qt::AlignTop ? 0 : 1;
  int top = block.top() + metrics.ascent() + ink.top() - slackY;
  int bottom = block.top() + block.height() - metrics.descent() + ink.bottom() + slackY;
  if (!*oneLine) return QRect(QPoint(inside.left(), top), QPoint(inside.right(), bottom));
  int lead = 0;
  while (lead < flat.size() && flat[lead] == ' ') ++lead;
  int slackX = alignment() & Qt::AlignLeft ? 0 : 1;
  int left = block.left() + metrics.horizontalAdvance(flat.left(lead)) + ink.left() - slackX;
  return QRect(left, top, ink.width() + 2 * slackX, bottom - top + 1);
}

// Whether `text` in `font` fits `room` when laid out in `box` (a wrapping text in the part of the
// box the room leaves), moved as little as it must; if so, how, in `fitting`. The label grows
// past its box only as far as its glyphs need.
bool TextLabel::place(const QFont& font, const QRect& box, const QRect& room, const QString& text,
                      Fitting* fitting) const {
  bool oneLine = true;
  QRect area = box;
  QRect g = glyphs(font, area, text, &oneLine);
  QRect r = parentWidget() ? uncovered(room, g) : room;
  if (!oneLine) {
    area.setLeft(std::max(box.left(), r.left()));
    area.setRight(std::min(box.right(), r.right()));
    g = glyphs(font, area, text, &oneLine);
  }
  if (g.height() > r.height() || (oneLine && g.width() > r.width())) return false;
  int dx = 0, dy = 0;
  if (g.top() < r.top()) dy = r.top() - g.top();
  if (g.bottom() > r.bottom()) dy = r.bottom() - g.bottom();
  if (oneLine && g.left() < r.left()) dx = r.left() - g.left();
  if (oneLine && g.right() > r.right()) dx = r.right() - g.right();
  // A line wider than the box is laid out in a box as wide as the line, from the side it is
  // aligned to, so that it neither wraps nor moves.
  if (int over = oneLine ? std::max({0, area.left() - g.left(), g.right() - area.right()}) : 0) {
    if (alignment() & Qt::AlignRight)
      area.setLeft(area.left() - 2 * over);
    else if (alignment() & Qt::AlignHCenter)
      area.adjust(-over, 0, over, 0);
    else
      area.setRight(area.right() + 2 * over);
  }
  const QRect whole(QPoint(), designed().size());
  QRect taken = whole;
  if (frameWidth() == 0) taken |= g.translated(dx, dy).adjusted(-1, -1, 1, 1) & r;
  fitting->font = font;
  fitting->geometry = taken.translated(designed().topLeft());
  fitting->area = area.translated(dx - taken.left(), dy - taken.top());
  fitting->sign.clear();
  return true;
}

// The smallest size a text may take: a figure keeps its size, so that the figures of a column
// stay alike; any other text shrinks by a fifth at most, and stays readable.
int TextLabel::smallest_pixels(int pixels) const {
  return reads_as_figure(shown_text()) ? pixels : shrunk_pixels(pixels);
}

// How much wider than the free room around it a one-line text at full size stands, with a pixel
// to spare on either side.
int TextLabel::width_wanting(const QFont& full) const {
  const int frame = frameWidth(), inset = text_inset();
  const QRect box = QRect(QPoint(), designed().size()).adjusted(inset, frame, -inset, -frame);
  const QRect limits = showing_room();
  const QRect room = frame == 0 ? free_room(box, limits) : box & limits;
  bool oneLine = true;
  const QRect g = glyphs(full, box, shown_text(), &oneLine);
  return oneLine ? g.width() - room.width() + 2 : 0;
}

// The part of the label's container that its own containers leave showing, in the label's
// designed coordinates; the walk stops at the content of a scroll area, which scrolls.
QRect TextLabel::showing_room() const {
  QWidget* parent = parentWidget();
  QRect room(QPoint(), parent->size());
  QPoint offset;
  for (QWidget* w = parent; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
    QWidget* up = w->parentWidget();
    auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget());
    if (area && area->viewport() == up) break;
    offset += w->pos();
    room &= QRect(-offset, up->size());
  }
  return room.translated(-designed().topLeft());
}

// Whether a control made later takes the label's whole box: it hides the label on purpose.
bool TextLabel::hidden_under() const {
  const QObjectList& siblings = parentWidget()->children();
  for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i)
    if (auto* above = qobject_cast<QWidget*>(siblings[i]))
      if (painted_part(above).contains(designed())) return true;
  return false;
}

// The fitting of the text: the largest size down to `smallest` at which it fits its own room or,
// for a frameless label, the free room of its container around it; failing that, the sign that
// it does not fit.
TextLabel::Fitting TextLabel::fitted(const QFont& full, int smallest) const {
  const int frame = frameWidth(), inset = text_inset();
  const QRect box = QRect(QPoint(), designed().size()).adjusted(inset, frame, -inset, -frame);
  const QRect limits = parentWidget() ? showing_room() : box;
  const QRect room = box & limits;
  Fitting fitting{full, designed(), box, QString()};
  // A text longer than the box can ever show is cut by design, and is not laid out whole.
  if (text().isEmpty() || room.isEmpty() || text().size() > visible_characters(box) ||
      (parentWidget() && hidden_under()))
    return fitting;
  // The free room measures every neighbour's text: most labels fit their own box and never ask.
  std::optional<QRect> free;
  QFont font = full;
  for (int pixels = pixels_of(full); pixels >= smallest; --pixels) {
    font.setPixelSize(pixels);
    if (place(font, box, room, shown_text(), &fitting)) return fitting;
    if (!free) free = frame == 0 && parentWidget() ? free_room(box, limits) : room;
    if (*free != room && place(font, box, *free, shown_text(), &fitting)) return fitting;
  }
  return sign_for(full, smallest);
}

// What shows of a text that fits nowhere: a figure fills its room with "#" at its own size; a
// one-line text at its smallest size ends in "…" where the room ends, and a wrapping one in "…"
// after as many words as its lines hold.
TextLabel::Fitting TextLabel::sign_for(const QFont& full, int smallest) const {
  const int frame = frameWidth(), inset = text_inset();
  const QRect box = QRect(QPoint(), designed().size()).adjusted(inset, frame, -inset, -frame);
  const QRect limits = parentWidget() ? showing_room() : box;
  const QRect room = box & limits;
  const QRect free = frame == 0 && parentWidget() ? free_room(box, limits) : room;
  Fitting fitting{full, designed(), box, QString()};
  const QString text = shown_text();
  if (smallest == pixels_of(full)) {
    bool oneLine = true;
    QRect r = parentWidget() ? uncovered(room, glyphs(full, box, "#", &oneLine)) : room;
    QString sign(std::max(1, r.width() / std::max(1, QFontMetrics(full).horizontalAdvance('#'))),
                 '#');
    while (!place(full, box, room, sign, &fitting) && sign.size() > 1) sign.chop(1);
    fitting.sign = sign;
    return fitting;
  }
  QFont font = full;
  font.setPixelSize(smallest);
  bool oneLine = true;
  glyphs(font, box, text, &oneLine);
  if (oneLine) {
    QString sign = QFontMetrics(font).elidedText(text, Qt::ElideRight, free.width() - 2);
    while (sign.size() > 1 && !place(font, box, room, sign, &fitting) &&
           !place(font, box, free, sign, &fitting))
      sign = sign.left(sign.size() - 2) + QChar(0x2026);
    fitting.sign = sign;
    return fitting;
  }
  // The most words whose lines, with "…", fit the room.
  int low = 0, high = int(text.size());
  Fitting best = fitting;
  best.font = font;
  best.sign = QString(QChar(0x2026));
  while (low < high) {
    int middle = (low + high + 1) / 2;
    QString sign = text.left(middle).trimmed() + QChar(0x2026);
    Fitting trial;
    if (place(font, box, room, sign, &trial)) {
      low = middle;
      best = trial;
      best.sign = sign;
    } else {
      high = middle - 1;
    }
  }
  return best;
}

void TextLabel::fit() {
  // A label that does not show is fitted as it comes into view, once for all the changes made
  // meanwhile: a page is built and filled while hidden.
  if (!isVisible()) {
    unfitted_ = true;
    return;
  }
  if (fitting_) return;
  unfitted_ = false;
  if (parentWidget()) HoldersOfFittedLabels.insert(parentWidget());
  fitting_ = true;
  QFont full = wanted();
  const int pixels = pixels_of(full);
  const int smallest = smallest_pixels(pixels);
  auto* cell =
      parentWidget() ? dynamic_cast<ContainerWidget*>(parentWidget()->parentWidget()) : nullptr;
  if (cell && !cell->widens) cell = nullptr;
  if (cell && cell->widener == this) cell->restore();
  Fitting fitting = fitted(full, smallest);
  // A figure that fits nowhere in its cell takes the free room of the row beside the cell.
  if (cell && !fitting.sign.isEmpty() && smallest == pixels && !cell->widener &&
      cell->widen(width_wanting(full), this)) {
    fitting = fitted(full, smallest);
    if (!fitting.sign.isEmpty()) {
      cell->restore();
      fitting = fitted(full, smallest);
    }
  }
  int needed = fitting.sign.isEmpty() ? pixels_of(fitting.font) : smallest;
  int shared = needed;
  if (kin_)
    for (const QPointer<TextLabel>& other : *kin_)
      if (other && other != this && other->needed_ > 0) shared = std::min(shared, other->needed_);
  if (shared < pixels_of(fitting.font) && fitting.sign.isEmpty()) {
    QFont smaller = full;
    smaller.setPixelSize(shared);
    fitting = fitted(smaller, std::min(shared, smallest));
  }
  apply(fitting);
  place_followers();
  // A dynamic property is looked up by name: it is set only when the size changes.
  if (pixels != fullPixels_) {
    fullPixels_ = pixels;
    setProperty("fullPixelSize", pixels);
  }
  fitting_ = false;
  if (kin_ && needed != needed_) {
    needed_ = needed;
    for (const QPointer<TextLabel>& other : *kin_)
      if (other && other != this) other->fit();
  }
}

// Where the lines of the text end in the container, as the label shows them now.
void TextLabel::place_followers() {
  if (followers_.empty()) return;
  const QString text = sign_.isEmpty() ? shown_text() : sign_;
  int bottom = geometry().bottom() + 1;
  if (!text.isEmpty())
    bottom =
        geometry().top() +
        text_block(font(), fontMetrics(), contentsRect(), int(alignment()) | wrap_flag(text), text)
            .bottom() +
        1;
  for (auto& [follower, gap] : followers_) {
    if (!follower) continue;
    QRect box = follower->given();
    box.moveTop(bottom + gap);
    if (box != follower->given()) follower->set_designed(box);
  }
}

void TextLabel::apply(const Fitting& fitting) {
  if (fitting.font != wanted() || ownFont_) {
    if (!(fitting.font == font() && testAttribute(Qt::WA_SetFont))) setFont(fitting.font);
  } else if (testAttribute(Qt::WA_SetFont)) {
    setFont(QFont());  // back to the font of the container
  }
  if (geometry() != fitting.geometry) setGeometry(fitting.geometry);
  const QRect& area = fitting.area;
  QMargins margins(area.left(), area.top(), width() - 1 - area.right(),
                   height() - 1 - area.bottom());
  if (contentsMargins() != margins) setContentsMargins(margins);
  if (fitting.sign != sign_) {
    sign_ = fitting.sign;
    setProperty("shownText", sign_.isEmpty() ? QVariant() : QVariant(sign_));
    update();
  }
  if (!sign_.isEmpty() && (toolTip().isEmpty() || ownTip_)) {
    setToolTip(shown_text());
    ownTip_ = true;
  } else if (sign_.isEmpty() && ownTip_) {
    setToolTip(QString());
    ownTip_ = false;
  }
}

// A scroll area that never scrolls by itself to the child that receives the focus.
class ScrollAreaWidget : public QScrollArea {
 public:
  explicit ScrollAreaWidget(QWidget* parent) : QScrollArea(parent) {}

 protected:
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// The focus mark of an up-down, drawn over its arrows: a focus frame, which a screen reader passes
// over, so that the up-down holds just its two arrows.
class FocusOverlay : public QFocusFrame {
 public:
  explicit FocusOverlay(QWidget* parent) : QFocusFrame(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (parentWidget()->hasFocus()) paint_focus_mark(this);
  }
};

// The focus mark of a control whose own painting shows none while it has the focus (a list, a
// multi-line field, a text viewer: a caret that blinks is no mark). It is drawn by a transparent
// sibling laid over the control while it has the focus, above its scroll bars, which the control
// restacks among its own children as it lays them out. A focus frame, so that a screen reader
// finds nothing there.
class FocusRing : public QFocusFrame {
 public:
  explicit FocusRing(QWidget* control) : QFocusFrame(control->parentWidget()), control_(control) {
    control->installEventFilter(this);
  }
  void follow() {
    if (!control_) return;
    setGeometry(control_->geometry());
    raise();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) follow();
    return false;
  }
  void paintEvent(QPaintEvent*) override { paint_focus_mark(this); }

 private:
  QPointer<QWidget> control_;
};

// Two arrows beside a buddy field; a click steps from the number the field shows. It takes the
// focus by Tab, and the arrow keys step it as the arrows do.
class UpDownWidget : public QWidget {
 public:
  explicit UpDownWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    down = new QToolButton(this);
    down->setArrowType(Qt::LeftArrow);
    up = new QToolButton(this);
    up->setArrowType(Qt::RightArrow);
    for (QToolButton* b : {down, up}) {
      b->setFocusPolicy(Qt::NoFocus);
      b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      layout->addWidget(b);
    }
    mark = new FocusOverlay(this);
    mark->raise();
  }
  QToolButton* down;
  QToolButton* up;
  FocusOverlay* mark;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    mark->setGeometry(rect());
  }
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    mark->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    mark->update();
  }
  void keyPressEvent(QKeyEvent* event) override {
    int key = event->key();
    int step = key == Qt::Key_Up || key == Qt::Key_Right    ? 1
               : key == Qt::Key_Down || key == Qt::Key_Left ? -1
                                                            : 0;
    if (step != 0)
      step_up_down(gadget_owning_widget(this), step);
    else
      QWidget::keyPressEvent(event);
  }
};

void write_buddy(Gadget* g, bool raiseEvent) {
  Gadget* buddy = find_gadget(g->buddy);
  if (!buddy) return;
  ui_set_gadget_text(g->buddy, std::to_string(g->position));
  if (raiseEvent) queue_gadget_event(g->buddy, kSubTextChange);
}

}  // namespace

QPushButton* new_marked_button(const QString& caption) {
  return new ButtonWidget(caption, nullptr);
}

void show_focus_ring(QWidget* control, bool focused) {
  QWidget* parent = control->parentWidget();
  if (!parent) return;
  FocusRing* ring = nullptr;
  QVariant held = control->property("focusRing");
  if (held.isValid()) ring = dynamic_cast<FocusRing*>(held.value<QObject*>());
  if (!focused) {
    if (ring) ring->hide();
    return;
  }
  // Made when first needed: most lists and fields of a tool never take the focus.
  if (!ring) {
    ring = new FocusRing(control);
    control->setProperty("focusRing", QVariant::fromValue<QObject*>(ring));
  }
  ring->follow();
  ring->show();
}

void step_up_down(int number, int step) {
  Gadget* g = find_gadget(number);
  if (!g) return;
  bool ok = false;
  int shown = qs(ui_gadget_text(g->buddy)).trimmed().toInt(&ok);
  if (ok && shown >= g->minimum && shown <= g->maximum) g->position = shown;
  int next = std::clamp(g->position + step, g->minimum, g->maximum);
  if (next == g->position && ok) return;
  g->position = next;
  write_buddy(g, true);
  note_value_change(g->widget);
}

namespace {

// The scroll bars of a scroll area settle through queued calls and layout requests; the
// program reads and sets positions at once, as the platform allows.
QScrollArea* scroll_area(Gadget* g) {
  auto* area = static_cast<QScrollArea*>(g->widget.data());
  for (int pass = 0; pass < 2; ++pass) {
    QCoreApplication::sendPostedEvents(area, QEvent::MetaCall);
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area, &layout);
  }
  return area;
}

int scroll_request_target(QScrollBar* bar, int request, int position, int step, int page) {
  switch (request) {
    case kScrollLineUp:
      return bar->value() - step;
    case kScrollLineDown:
      return bar->value() + step;
    case kScrollPageUp:
      return bar->value() - page;
    case kScrollPageDown:
      return bar->value() + page;
    case kScrollThumbPosition:
    case kScrollThumbTrack:
      return position;
    case kScrollTop:
      return bar->minimum();
    case kScrollBottom:
      return bar->maximum();
    default:
      return bar->value();
  }
}

int scroll_request_of(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      return kScrollLineUp;
    case QAbstractSlider::SliderSingleStepAdd:
      return kScrollLineDown;
    case QAbstractSlider::SliderPageStepSub:
      return kScrollPageUp;
    case QAbstractSlider::SliderPageStepAdd:
      return kScrollPageDown;
    case QAbstractSlider::SliderToMinimum:
      return kScrollTop;
    case QAbstractSlider::SliderToMaximum:
      return kScrollBottom;
    default:
      return kScrollThumbTrack;
  }
}

// A hooked scroll area gets the user's scroll-bar actions as messages before the bar moves.
void route_scroll_actions(int number, QScrollBar* bar) {
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [number, bar](int action) {
    Gadget* g = find_gadget(number);
    if (!g || !g->hook || action == QAbstractSlider::SliderNoAction) return;
    int target = bar->sliderPosition();
    bar->setSliderPosition(bar->value());  // the bar moves only through the default handling
    Message m;
    m.kind = kMsgVScroll;
    m.request = scroll_request_of(action);
    m.position = m.request == kScrollThumbTrack ? target : 0;
    if (m.request == kScrollThumbTrack && !bar->isSliderDown()) m.request = kScrollThumbPosition;
    int request = m.request;
    dispatch_virtual_message(number, m, [=] { apply_scroll_request(number, request, target); });
  });
}

void connect_list_clicks(int number, QAbstractItemView* view) {
  QObject::connect(view, &QAbstractItemView::clicked, view, [number] {
    Gadget* g = find_gadget(number);
    if (g && g->selectionChanges == g->selectionChangesAtPress)
      queue_gadget_event(number, kSubClick);
  });
}

}  // namespace

void show_label_text(Gadget* g) {
  auto* label = static_cast<QLabel*>(g->widget.data());
  QString text = static_text(g->text);
  if (label->buddy()) text.replace('&', "&&");
  label->setText(text);
  if (auto* fitted = dynamic_cast<TextLabel*>(label)) fitted->fit();
}

void forget_label_fittings() {
  Blocks.clear();
  Sizes.clear();
  Paragraphs.clear();
  Inks.clear();
  HoldersOfFittedLabels.clear();
}

namespace {

// Fits again the shown labels among the first `count` children of `holder`, and those inside the
// containers among them, wherever they meet `cover` (in the holder's coordinates): a label keeps
// clear of a control made after any container around it, up to the content of a scroll area.
void refit_labels_below(QWidget* holder, qsizetype count, const QRect& cover, bool coverShown) {
  const QObjectList& children = holder->children();
  for (qsizetype i = 0; i < count; ++i) {
    // A container holds hundreds of gadgets: the cheap test of where a child lies goes first.
    if (!children[i]->isWidgetType()) continue;
    auto* child = static_cast<QWidget*>(children[i]);
    const QRect box = child->geometry();
    // What lies under the whole of a shown widget is hidden by it, whatever its text.
    if (child->isHidden() || !cover.intersects(box) || (coverShown && cover.contains(box)))
      continue;
    if (auto* label = dynamic_cast<TextLabel*>(child))
      label->fit();
    else if (!qobject_cast<QAbstractScrollArea*>(child) && !child->children().isEmpty())
      refit_labels_below(child, child->children().size(), cover.translated(-box.topLeft()),
                         coverShown);
  }
}

}  // namespace

void refit_labels_under(QWidget* widget, const QRect& before) {
  QWidget* parent = widget->parentWidget();
  // The labels of a container that has never shown one fitted are all waiting to be fitted as
  // they come into view: a page being built has nothing to fit again.
  if (!parent || (!parent->isVisible() && !HoldersOfFittedLabels.contains(parent))) return;
  QRect cover = widget->isHidden() ? widget->geometry() : painted_part(widget);
  cover |= before;
  if (cover.isEmpty()) return;
  refit_labels_below(parent, parent->children().indexOf(widget), cover, !widget->isHidden());
}

void ui_tie_label_sizes(const std::vector<int>& labels) {
  auto kin = std::make_shared<std::vector<QPointer<TextLabel>>>();
  for (int gadget : labels) {
    Gadget* g = find_gadget(gadget);
    if (auto* label = g ? dynamic_cast<TextLabel*>(g->widget.data()) : nullptr)
      kin->push_back(label);
  }
  for (const QPointer<TextLabel>& label : *kin) label->tie_size(kin);
  for (const QPointer<TextLabel>& label : *kin) label->fit();
}

void ui_place_below_text(int gadget, int label, int gap) {
  Gadget* g = find_gadget(gadget);
  Gadget* above = find_gadget(label);
  auto* follower = g ? dynamic_cast<TextLabel*>(g->widget.data()) : nullptr;
  auto* leader = above ? dynamic_cast<TextLabel*>(above->widget.data()) : nullptr;
  if (follower && leader) leader->keep_below(follower, gap);
}

QRect gadget_geometry(const QWidget* widget) {
  if (auto* label = dynamic_cast<const TextLabel*>(widget)) return label->given();
  if (auto* field = dynamic_cast<const EditFieldWidget*>(widget)) return field->designed();
  if (auto* cell = dynamic_cast<const ContainerWidget*>(widget)) return cell->designed();
  return widget->geometry();
}

void set_gadget_geometry(QWidget* widget, const QRect& box) {
  if (auto* label = dynamic_cast<TextLabel*>(widget)) {
    label->set_designed(box);
    return;
  }
  if (auto* field = dynamic_cast<EditFieldWidget*>(widget)) {
    field->set_designed(box);
    return;
  }
  if (auto* cell = dynamic_cast<ContainerWidget*>(widget)) cell->restore();
  widget->setGeometry(box);
}

void set_gadget_font(Gadget* g, const QFont& font) {
  if (auto* label = dynamic_cast<TextLabel*>(g->widget.data())) {
    label->setWantedFont(font);
    return;
  }
  g->widget->setFont(font);
  if (auto* field = dynamic_cast<EditFieldWidget*>(g->widget.data())) {
    field->set_wanted_font(font);
    field->fit_figure();
  }
}

namespace {

// The pictures and image buttons that have shown each image, so that a changed image repaints
// only them rather than looking through every gadget.
std::map<int, std::vector<int>> ImageUsers;

bool shows_image(const Gadget* g, int image) {
  if (!g->widget) return false;
  if (g->type == kTypePicture) return g->image == image;
  return g->type == kTypeImageButton &&
         (g->image == image || g->hoverImage == image || g->focusImage == image);
}

void note_image_user(int image, int gadget) {
  if (image < 0) return;
  std::vector<int>& users = ImageUsers[image];
  if (std::find(users.begin(), users.end(), gadget) == users.end()) users.push_back(gadget);
}

}  // namespace

void refresh_images(int image) {
  auto found = ImageUsers.find(image);
  if (found == ImageUsers.end()) return;
  std::vector<int>& users = found->second;
  // A gadget gone, or showing other images now, is forgotten.
  std::erase_if(users, [image](int n) {
    Gadget* g = find_gadget(n);
    return !g || !shows_image(g, image);
  });
  for (int n : users) find_gadget(n)->widget->update();
}

void update_image_button_look(Gadget* g) {
  auto* button = static_cast<ImageButtonWidget*>(g->widget.data());
  int shown = g->image;
  if (g->focusImage != -1 && button->hasFocus()) shown = g->focusImage;
  if (g->hoverImage != -1 && g->hovered) shown = g->hoverImage;
  if (shown != button->shown) {
    button->shown = shown;
    button->update();
  }
}

void apply_scroll_request(int gadget, int request, int position) {
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  if (g->type == kTypeScrollArea) {
    QScrollBar* bar = scroll_area(g)->verticalScrollBar();
    int page = scroll_area(g)->viewport()->height();
    bar->setValue(scroll_request_target(bar, request, position, g->scrollStep, page));
  } else if (auto* area = qobject_cast<QAbstractScrollArea*>(g->widget.data())) {
    QScrollBar* bar = area->verticalScrollBar();
    if (request == kScrollLineUp || request == kScrollLineDown) {
      if (g->type == kTypeRichEdit) {
        ui_editor_scroll_lines(gadget, request == kScrollLineUp ? -1 : 1);
        return;
      }
      bar->triggerAction(request == kScrollLineUp ? QAbstractSlider::SliderSingleStepSub
                                                  : QAbstractSlider::SliderSingleStepAdd);
      return;
    }
    bar->setValue(
        scroll_request_target(bar, request, position, bar->singleStep(), bar->pageStep()));
  }
}

namespace {

// How far the area must scroll (negative: up) to show the span [start, end) of its content in a
// view `size` long, with a margin where there is room; 0 when it shows already.
int scroll_needed(int start, int end, int size) {
  constexpr int kMargin = 8;
  if (start >= 0 && end <= size) return 0;
  if (start < 0 || end - start > size)
    return start - std::min(kMargin, std::max(0, size - (end - start)));
  return end - size + std::min(kMargin, std::max(0, size - (end - start)));
}

// Scrolls one area to show the widget: vertically through the area's scroll messages, so that an
// area whose scrolling the program relays elsewhere goes along (a relay may move it by steps, or
// only once a shared bar has passed a point), horizontally at once.
void scroll_area_to_show(Gadget* area, const QPointer<QWidget>& widget) {
  constexpr int kMostMessages = 40;
  QScrollArea* view = scroll_area(area);
  QWidget* port = view->viewport();
  for (int pass = 0; pass < kMostMessages; ++pass) {
    QRect r(widget->mapTo(port, QPoint(0, 0)), widget->size());
    int dy = scroll_needed(r.top(), r.bottom() + 1, port->height());
    if (dy == 0) break;
    Message m;
    m.kind = kMsgVScroll;
    m.request = kScrollThumbPosition;
    m.position = view->verticalScrollBar()->value() + dy;
    ui_send_message(area->number, m);
    if (!find_gadget(area->number) || !widget) return;
  }
  QRect r(widget->mapTo(port, QPoint(0, 0)), widget->size());
  if (int dx = scroll_needed(r.left(), r.right() + 1, port->width()))
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + dx);
}

}  // namespace

void scroll_into_view(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (!g || !g->widget) return;
  QPointer<QWidget> widget = g->widget;
  for (int parent = g->parent; parent > 0 && widget;) {
    Gadget* p = find_gadget(parent);
    if (!p) break;
    if (p->type == kTypeScrollArea && p->widget) scroll_area_to_show(p, widget);
    parent = p->parent;
  }
}

// ---- Creation
// ------------------------------------------------------------------------------------

int ui_create_button(int gadget, int x, int y, int width, int height, const std::string& text,
                     int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* button = new ButtonWidget(caption_lines(text), parent);
  button->setDefault(flags & kButtonDefault);
  button->setAutoDefault(false);
  int n = register_gadget(gadget, kTypeButton, button, x, y, width, height, flags);
  find_gadget(n)->text = text;
  QObject::connect(button, &QPushButton::clicked, button,
                   [n] { queue_gadget_event(n, kSubClick); });
  return n;
}

int ui_create_edit_field(int gadget, int x, int y, int width, int height, const std::string& text,
                         int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* edit = new EditFieldWidget(qs(text), parent);
  edit->setAlignment((flags & kEditRight)    ? Qt::AlignRight | Qt::AlignVCenter
                     : (flags & kEditCentre) ? Qt::AlignHCenter | Qt::AlignVCenter
                                             : Qt::AlignLeft | Qt::AlignVCenter);
  edit->setReadOnly(flags & kEditReadOnly);
  edit->setFrame(!(flags & kEditNoFrame));
  if (flags & kEditNoTabStop) edit->setFocusPolicy(Qt::ClickFocus);
  // The toolkit lays the text out again on every caret move, even one to where it is.
  if (edit->cursorPosition() != 0) edit->setCursorPosition(0);
  int n = register_gadget(gadget, kTypeEditField, edit, x, y, width, height, flags);
  QObject::connect(edit, &QLineEdit::textEdited, edit, [n] {
    if (!program_writing()) queue_gadget_event(n, kSubTextChange);
  });
  return n;
}

int ui_create_label(int gadget, int x, int y, int width, int height, const std::string& text,
                    int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* label = new TextLabel(parent);
  // Registered before it has a text: setting one makes the toolkit ask for the label's accessible
  // interface, and only a registered label gets the layer's own at once.
  int n = enrol_gadget(gadget, kTypeLabel, label, flags);
  find_gadget(n)->text = text;
  label->setTextFormat(Qt::PlainText);
  label->setText(static_text(text));
  Qt::Alignment h = (flags & kLabelCentre)  ? Qt::AlignHCenter
                    : (flags & kLabelRight) ? Qt::AlignRight
                                            : Qt::AlignLeft;
  label->setAlignment(h | ((flags & kLabelCentreImage) ? Qt::AlignVCenter : Qt::AlignTop));
  label->setWordWrap(!(flags & kLabelCentreImage));
  if (flags & kLabelSunken) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(2);
  } else if (flags & kLabelBorder) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
  }
  place_gadget(label, x, y, width, height);
  return n;
}

int ui_create_list_box(int gadget, int x, int y, int width, int height, int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* list = new QListWidget(parent);
  list->setSelectionMode((flags & kListMultiSelect) ? QAbstractItemView::MultiSelection
                                                    : QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  int n = register_gadget(gadget, kTypeListBox, list, x, y, width, height, flags);
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [n] {
    if (program_writing()) return;
    if (Gadget* g = find_gadget(n)) ++g->selectionChanges;
    queue_gadget_event(n, kSubClick);
  });
  connect_list_clicks(n, list);
  return n;
}

int ui_create_combo_box(int gadget, int x, int y, int width, int height, int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* combo = new ComboWidget(parent);
  if (flags & kComboEditable) {
    combo->setEditable(true);
    // Its edit part takes pasted and dropped text as every one-line field does.
    combo->setLineEdit(new EditFieldWidget(QString(), combo));
    combo->setCompleter(nullptr);  // the program brings its own type-ahead
    combo->setInsertPolicy(QComboBox::NoInsert);
  }
  int n = register_gadget(gadget, kTypeComboBox, combo, x, y, width, height, flags);
  QObject::connect(combo, &QComboBox::activated, combo, [n] {
    if (!program_writing()) queue_gadget_event(n, kSubComboChange);
  });
  QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                   [combo] { note_value_change(combo); });
  if (combo->lineEdit()) {
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [n] {
      if (!program_writing()) queue_gadget_event(n, kSubComboChange);
    });
  }
  return n;
}

int ui_create_picture(int gadget, int x, int y, int width, int height, int image, int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* picture = new PictureWidget(parent);
  picture->image = image;
  int n = register_gadget(gadget, kTypePicture, picture, x, y, width, height, flags);
  find_gadget(n)->image = image;
  note_image_user(image, n);
  adopt_interface(picture);
  return n;
}

int ui_create_picture_plain(int gadget, int x, int y, int width, int height, int image) {
  return ui_create_picture(gadget, x, y, width, height, image, 0);
}

int ui_create_image_button(int gadget, int x, int y, int width, int height, int image, int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* button = new ImageButtonWidget(parent);
  button->setFocusPolicy(Qt::StrongFocus);
  button->shown = image;
  int n = register_gadget(gadget, kTypeImageButton, button, x, y, width, height, flags);
  find_gadget(n)->image = image;
  note_image_user(image, n);
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [n] { queue_gadget_event(n, kSubClick); });
  return n;
}

void make_container_clients() {
  for (int n : gContainersWithoutClient) {
    Gadget* g = lookup_gadget(n);
    if (!g || g->type != kTypeContainer || g->content) continue;
    auto* container = static_cast<ContainerWidget*>(g->widget.data());
    container->make_client();
    mark_gadget_widgets(container->client, n);
    g->content = container->client;
  }
  gContainersWithoutClient.clear();
}

void forget_container_clients() {
  gContainersWithoutClient.clear();
}

namespace {

int make_container(QWidget* parent, int gadget, int x, int y, int width, int height, int flags) {
  auto* container = new ContainerWidget(parent);
  if (flags & kContainerSunken) {
    container->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    container->setLineWidth(2);
  } else if (flags & kContainerRaised) {
    container->setFrameStyle(QFrame::Panel | QFrame::Raised);
    container->setLineWidth(2);
  } else if (flags & kContainerStaticEdge) {
    container->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    container->setLineWidth(1);
  } else if (flags & kContainerBorder) {
    container->setFrameStyle(QFrame::Box | QFrame::Plain);
    container->setLineWidth(1);
  }
  container->widens = (flags & kContainerWidensForFigure) != 0;
  int n = register_gadget(gadget, kTypeContainer, container, x, y, width, height, flags);
  // Its client area is made only when the next gadget is, so that the colours and font a builder
  // gives the container first are inherited by the client as it is made, not pushed down to it.
  gContainersWithoutClient.push_back(n);
  ui_push_parent(n);
  return n;
}

// A container built apart waits in a hidden window of its own until ui_settle_container moves it
// into the parent it was made for, or it first shows.
struct ApartContainer {
  int gadget = 0;
  QPointer<QWidget> parent;
  std::unique_ptr<QWidget> holder;
};
std::vector<ApartContainer> gApartContainers;

std::vector<ApartContainer>::iterator find_apart(int gadget) {
  return std::find_if(gApartContainers.begin(), gApartContainers.end(),
                      [gadget](const ApartContainer& a) { return a.gadget == gadget; });
}

// Moving a widget into another parent puts it above its siblings; a container settled late goes
// back under the first sibling made after it, so that it stacks and reads as if made in place.
void restack_as_made(const Gadget* g, QWidget* parent) {
  const std::vector<int>& siblings = gadget_children(g->window, g->parent);
  auto after = std::find(siblings.begin(), siblings.end(), g->number);
  if (after == siblings.end()) return;
  for (auto it = after + 1; it != siblings.end(); ++it) {
    const Gadget* later = lookup_gadget(*it);
    if (later && later->widget->parentWidget() == parent) {
      g->widget->stackUnder(later->widget);
      return;
    }
  }
}

}  // namespace

int ui_create_container(int gadget, int x, int y, int width, int height, int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  return make_container(parent, gadget, x, y, width, height, flags);
}

// Qt walks up from every new widget to its window many times while making it; a page of hundreds
// of widgets made deep inside the main window pays for the long walks on each. The holder stands
// in for the parent with its font, palette, size and window number, so that whatever is measured
// or looked up while building comes out as it would there.
int ui_create_container_apart(int gadget, int x, int y, int width, int height, int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto holder = std::make_unique<QWidget>();
  holder->setAttribute(Qt::WA_DontShowOnScreen);
  holder->setFont(parent->font());
  holder->setPalette(parent->palette());
  holder->setLayoutDirection(parent->layoutDirection());
  holder->setLocale(parent->locale());
  holder->resize(parent->size());
  stand_in_for_window(holder.get(), parent);
  int n = make_container(holder.get(), gadget, x, y, width, height, flags);
  gApartContainers.push_back({n, parent, std::move(holder)});
  return n;
}

void ui_settle_container(int gadget) {
  auto it = find_apart(gadget);
  if (it == gApartContainers.end()) return;
  Gadget* g = find_gadget(gadget);
  Q_ASSERT(g && it->parent);
  if (g && it->parent) {
    make_container_clients();
    ProgramWrite write;
    bool hidden = g->widget->isHidden();
    // Moving a widget to another parent hides it, as Qt always does.
    g->widget->setParent(it->parent);
    restack_as_made(g, it->parent);
    if (!hidden) g->widget->show();
  }
  gApartContainers.erase(it);
}

bool waits_apart(const QWidget* widget) {
  return widget->window()->testAttribute(Qt::WA_DontShowOnScreen);
}

void forget_apart_container(int gadget) {
  auto it = find_apart(gadget);
  if (it != gApartContainers.end()) gApartContainers.erase(it);
}

void forget_apart_containers() {
  gApartContainers.clear();
}

namespace {

// A scroll area listens for a panning touch on its viewport, and while one does, every event sent
// to a widget inside it is first looked at for gestures. A person's touch reaches the program only
// while it waits for input, so the viewports listen only then, not while the program builds and
// changes its pages.
std::vector<QPointer<QWidget>> gPanningViewports;
bool gProgramAtWork = true;

}  // namespace

void program_at_work(bool working) {
  if (working == gProgramAtWork) return;
  gProgramAtWork = working;
  std::erase_if(gPanningViewports, [](const QPointer<QWidget>& viewport) { return !viewport; });
  for (const QPointer<QWidget>& viewport : gPanningViewports) {
    if (working)
      viewport->ungrabGesture(Qt::PanGesture);
    else
      viewport->grabGesture(Qt::PanGesture);
  }
}

void forget_panning_viewports() {
  gPanningViewports.clear();
  gProgramAtWork = true;
}

int ui_create_scroll_area(int gadget, int x, int y, int width, int height, int innerWidth,
                          int innerHeight, int step, int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* area = new ScrollAreaWidget(parent);
  auto* inner = new QWidget;
  inner->resize(std::max(0, innerWidth), std::max(0, innerHeight));
  area->setWidget(inner);
  area->setWidgetResizable(false);
  area->setFrameStyle(flags & kContainerBorder ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  gPanningViewports.push_back(area->viewport());
  if (gProgramAtWork) area->viewport()->ungrabGesture(Qt::PanGesture);
  int n = register_gadget(gadget, kTypeScrollArea, area, x, y, width, height, flags);
  Gadget* g = find_gadget(n);
  g->content = inner;
  g->scrollStep = std::max(1, step);
  area->verticalScrollBar()->setSingleStep(g->scrollStep);
  area->horizontalScrollBar()->setSingleStep(g->scrollStep);
  route_scroll_actions(n, area->verticalScrollBar());
  ui_push_parent(n);
  return n;
}

int ui_create_report_list(int gadget, int x, int y, int width, int height,
                          const std::string& firstTitle, int firstWidth, int flags) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* view = new ReportView(parent);
  view->rows()->insert_column(0, qs(firstTitle));
  view->set_widths({firstWidth});
  if (flags & kReportNoHeader) view->horizontalHeader()->hide();
  int n = register_gadget(gadget, kTypeReportList, view, x, y, width, height, flags);
  view->set_gadget(n);
  connect_list_clicks(n, view);
  return n;
}

void ui_add_report_column(int gadget, int column, const std::string& title, int width) {
  ReportView* view = report_view_unattached(find_gadget(gadget));
  if (!view) return;
  std::vector<int> widths = view->widths();
  column = std::clamp(column, 0, view->rows()->columnCount());
  widths.insert(widths.begin() + column, width);
  view->rows()->insert_column(column, qs(title));
  view->set_widths(std::move(widths));
}

int ui_create_up_down(int gadget, int x, int y, int width, int height, int buddy, int minimum,
                      int maximum) {
  QWidget* parent = current_parent_widget();
  if (!parent) return 0;
  auto* updown = new UpDownWidget(parent);
  int n = register_gadget(gadget, kTypeUpDown, updown, x, y, width, height, 0);
  Gadget* g = find_gadget(n);
  g->buddy = buddy;
  g->minimum = minimum;
  g->maximum = maximum;
  g->position = minimum;
  QObject::connect(updown->up, &QToolButton::clicked, updown, [n] { step_up_down(n, 1); });
  QObject::connect(updown->down, &QToolButton::clicked, updown, [n] { step_up_down(n, -1); });
  return n;
}

void ui_set_up_down_arrow_names(int gadget, const std::string& lower, const std::string& higher) {
  Gadget* g = find_gadget(gadget);
  if (!g || gadget == 0 || g->type != kTypeUpDown) return;
  auto* updown = static_cast<UpDownWidget*>(g->widget.data());
  updown->down->setAccessibleName(qs(lower));
  updown->up->setAccessibleName(qs(higher));
}

// ---- Text and state
// ------------------------------------------------------------------------------

std::string ui_gadget_text(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (!g) return {};
  switch (g->type) {
    case kTypeButton:
    case kTypeLabel:
      return g->text;
    case kTypeEditField:
      return ss(static_cast<QLineEdit*>(g->widget.data())->text());
    case kTypeComboBox:
      return ss(static_cast<QComboBox*>(g->widget.data())->currentText());
    case kTypeListBox:
    case kTypeReportList:
      return list_text(g);
    case kTypeDatePicker:
      return date_picker_text(g);
    case kTypeRichEdit:
      return rich_edit_text(g);
    case kTypeUpDown:
      return std::to_string(g->position);
    default:
      return g->text;
  }
}

namespace {

// Whether the field stands exactly as writing the text would leave it: the same text, the caret
// at its start, nothing selected, no typing to undo or redo and none in progress. Writing it again
// would change nothing a person or a screen reader meets, yet would lay the text out anew.
bool shows_as_written(const QLineEdit* edit, const QString& text) {
  return edit->cursorPosition() == 0 && !edit->hasSelectedText() && !edit->isModified() &&
         !edit->isUndoAvailable() && !edit->isRedoAvailable() && !edit->hasFocus() &&
         edit->text() == text;
}

}  // namespace

void ui_set_gadget_text(int gadget, const std::string& text) {
  Gadget* g = find_gadget(gadget);
  // Gadget 0 stands in for every unfilled table cell: it must stay empty, or a write through one
  // unfilled cell would be read back through all the others.
  if (!g || gadget == 0) return;
  ProgramWrite write;
  switch (g->type) {
    case kTypeButton:
      g->text = text;
      static_cast<QPushButton*>(g->widget.data())->setText(caption_lines(text));
      break;
    case kTypeLabel:
      g->text = text;
      show_label_text(g);
      note_label_text(g);
      break;
    case kTypeEditField: {
      auto* edit = static_cast<QLineEdit*>(g->widget.data());
      QString wanted = qs(text);
      if (shows_as_written(edit, wanted)) break;
      edit->setText(wanted);
      edit->setCursorPosition(0);
      break;
    }
    case kTypeComboBox:
      set_combo_text(g, text);
      break;
    case kTypeDatePicker:
      set_date_picker_mask(g, text);
      break;
    case kTypeRichEdit:
      set_rich_edit_text(g, text);
      break;
    case kTypeImageButton:
      g->text = text;
      break;
    default:
      g->text = text;
      break;
  }
}

int ui_gadget_state(int gadget) {
  Gadget* g = find_gadget(gadget);
  if (!g) return 0;
  switch (g->type) {
    case kTypeComboBox:
      return static_cast<QComboBox*>(g->widget.data())->currentIndex();
    case kTypeListBox:
    case kTypeReportList:
      return list_state(g);
    case kTypeUpDown:
      return g->position;
    case kTypeButton:
    case kTypeImageButton:
      return static_cast<QAbstractButton*>(g->widget.data())->isDown() ? 1 : 0;
    default:
      return 0;
  }
}

void ui_set_gadget_state(int gadget, int state) {
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  ProgramWrite write;
  switch (g->type) {
    case kTypeComboBox: {
      auto* combo = static_cast<QComboBox*>(g->widget.data());
      combo->setCurrentIndex(state >= 0 && state < combo->count() ? state : -1);
      break;
    }
    case kTypeListBox:
    case kTypeReportList:
      set_list_state(g, state);
      break;
    case kTypeUpDown:
      g->position = std::clamp(state, g->minimum, g->maximum);
      write_buddy(g, false);
      break;
    default:
      break;
  }
}

int ui_gadget_attribute(int gadget, int attribute) {
  Gadget* g = find_gadget(gadget);
  if (!g) return 0;
  if (g->type == kTypeScrollArea) {
    QScrollArea* area = scroll_area(g);
    switch (attribute) {
      case kAttrInnerWidth:
        return g->content->width();
      case kAttrInnerHeight:
        return g->content->height();
      case kAttrScrollX:
        return area->horizontalScrollBar()->value();
      case kAttrScrollY:
        return area->verticalScrollBar()->value();
      case kAttrScrollStep:
        return g->scrollStep;
      case kAttrClientWidth:
        return area->viewport()->width();
      case kAttrClientHeight:
        return area->viewport()->height();
      default:
        return 0;
    }
  }
  if (g->type == kTypeUpDown) {
    if (attribute == kAttrMinimum) return g->minimum;
    if (attribute == kAttrMaximum) return g->maximum;
  }
  return 0;
}

void ui_set_gadget_attribute(int gadget, int attribute, int value) {
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  if (g->type == kTypeScrollArea) {
    QScrollArea* area = scroll_area(g);
    switch (attribute) {
      case kAttrInnerWidth:
        g->content->resize(std::max(0, value), g->content->height());
        break;
      case kAttrInnerHeight:
        g->content->resize(g->content->width(), std::max(0, value));
        break;
      case kAttrScrollX:
        area->horizontalScrollBar()->setValue(value);
        break;
      case kAttrScrollY:
        area->verticalScrollBar()->setValue(value);
        break;
      case kAttrScrollStep:
        g->scrollStep = std::max(1, value);
        area->verticalScrollBar()->setSingleStep(g->scrollStep);
        area->horizontalScrollBar()->setSingleStep(g->scrollStep);
        break;
      default:
        break;
    }
    return;
  }
  if (g->type == kTypeUpDown) {
    if (attribute == kAttrMinimum) g->minimum = value;
    if (attribute == kAttrMaximum) g->maximum = value;
    g->position = std::clamp(g->position, g->minimum, std::max(g->minimum, g->maximum));
  }
}

void ui_scroll_request(int gadget, int request) {
  apply_scroll_request(gadget, request, 0);
}

// ---- Images
// --------------------------------------------------------------------------------------

void ui_set_gadget_image(int gadget, int image) {
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  g->image = image;
  note_image_user(image, gadget);
  if (g->type == kTypePicture) {
    static_cast<PictureWidget*>(g->widget.data())->image = image;
    g->widget->update();
  } else if (g->type == kTypeImageButton) {
    update_image_button_look(g);
    g->widget->update();
  }
}

void ui_set_image_button_images(int gadget, int normal, int hover, int focus) {
  Gadget* g = find_gadget(gadget);
  if (!g || g->type != kTypeImageButton) return;
  g->image = normal;
  g->hoverImage = hover;
  g->focusImage = focus;
  for (int image : {normal, hover, focus}) note_image_user(image, gadget);
  update_image_button_look(g);
}

// ---- One-line fields
// -----------------------------------------------------------------------------

void ui_set_edit_limit(int gadget, int characters) {
  if (Gadget* g = find_gadget(gadget)) g->editLimit = std::max(0, characters);
}

static QLineEdit* line_edit_of(Gadget* g) {
  if (g->type == kTypeEditField) return static_cast<QLineEdit*>(g->widget.data());
  if (g->type == kTypeComboBox) return static_cast<QComboBox*>(g->widget.data())->lineEdit();
  return nullptr;
}

void ui_edit_selection(int gadget, int* start, int* end) {
  int s = 0, e = 0;
  Gadget* g = find_gadget(gadget);
  if (g && g->type == kTypeRichEdit) {
    QTextCursor c = static_cast<QTextEdit*>(g->widget.data())->textCursor();
    s = c.selectionStart();
    e = c.selectionEnd();
  } else if (QLineEdit* edit = g ? line_edit_of(g) : nullptr) {
    if (edit->hasSelectedText()) {
      s = edit->selectionStart();
      e = edit->selectionEnd();
    } else {
      s = e = edit->cursorPosition();
    }
  }
  if (start) *start = s;
  if (end) *end = e;
}

void ui_set_edit_selection(int gadget, int start, int end) {
  Gadget* g = find_gadget(gadget);
  if (!g) return;
  ProgramWrite write;
  if (g->type == kTypeRichEdit) {
    auto* editor = static_cast<QTextEdit*>(g->widget.data());
    QTextCursor c = editor->textCursor();
    int length = editor->document()->characterCount() - 1;
    int s = std::clamp(start, 0, length);
    int e = (end < 0 || end > length) ? length : end;
    c.setPosition(s);
    c.setPosition(e, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
    return;
  }
  QLineEdit* edit = line_edit_of(g);
  if (!edit) return;
  int length = edit->text().length();
  int s = std::clamp(start, 0, length);
  int e = (end < 0 || end > length) ? length : std::max(0, end);
  if (s == e) {
    edit->setCursorPosition(s);
    return;
  }
  // The caret ends at the end given, as the platform's selection request leaves it.
  edit->setSelection(s, e - s);
}

}  // namespace ui
