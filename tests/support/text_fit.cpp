#include "support/text_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>
#include <map>
#include <tuple>

namespace fit {

namespace {

// Where the glyphs of `text` land when drawn into `rect` with `flags`, without clipping: drawn,
// not estimated, so that accents, commas and descenders count as they are painted.
QRect GlyphBounds(const QFont& font, const QRect& rect, int flags, const QString& text) {
  using Key = std::tuple<QString, int, int, int, int, QString>;
  static std::map<Key, QRect> cache;
  Key key{font.key(), font.pixelSize(), rect.width(), rect.height(), flags, text};
  auto found = cache.find(key);
  if (found != cache.end()) return found->second.translated(rect.topLeft());
  QFontMetrics metrics(font);
  int padX = metrics.horizontalAdvance(text) + 8, padY = 3 * metrics.height() + 8;
  QImage image(rect.width() + 2 * padX, rect.height() + 2 * padY, QImage::Format_Grayscale8);
  image.fill(255);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(padX, padY, rect.width(), rect.height()), flags | Qt::TextDontClip, text);
  painter.end();
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] > 224) continue;  // the faintest edge pixels of anti-aliasing do not count
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  QRect bounds =
      right < 0 ? QRect() : QRect(left - padX, top - padY, right - left + 1, bottom - top + 1);
  cache[key] = bounds;
  return bounds.translated(rect.topLeft());
}

// The part of `rect` (in the widget's coordinates) that the containers around the widget leave
// visible; the walk stops at the content of a scroll area, which may be scrolled out of view.
QRect VisiblePart(QWidget* widget, QRect rect) {
  QPoint offset;
  for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
    if (w != widget) rect &= QRect(-offset, w->size());
    QWidget* parent = w->parentWidget();
    auto* area = parent ? qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    if (area && area->viewport() == parent) break;
    offset += w->pos();
  }
  return rect;
}

// Whether a control paints anything over `part` (in its own coordinates): drawn by itself onto
// a transparent image, without the background it would show through from its container.
bool PaintsOver(QWidget* widget, const QRect& part) {
  QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  QRect area = part & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qAlpha(image.pixel(x, y)) > 32) return true;
  return false;
}

// A control made later beside the widget, or beside a container around it, lies above it: where
// it paints over the glyphs, they do not show. One that takes the widget's whole box hides it on
// purpose (the "FINISHED!" label under the next-step button), which is no cut; nor is `hidden`.
QWidget* CoveringNeighbour(QWidget* widget, QRect glyphs, bool* hidden) {
  *hidden = false;
  if (glyphs.isEmpty()) return nullptr;
  for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
    QWidget* parent = w->parentWidget();
    auto* area = parent ? qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    if (area && area->viewport() == parent) break;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
      auto* above = qobject_cast<QWidget*>(siblings[i]);
      if (!above || !above->isVisible() || above->width() <= 0 || above->height() <= 0) continue;
      QRect box(widget->mapFrom(parent, above->pos()), above->size());
      if (box.contains(widget->rect())) {
        *hidden = true;
        return nullptr;
      }
      if (box.intersects(glyphs) && PaintsOver(above, (glyphs & box).translated(-box.topLeft())))
        return above;
    }
  }
  return nullptr;
}

struct Placed {
  QRect clip;    // where the control lets the text show, in its own coordinates
  QRect glyphs;  // where the glyphs land
  bool oneLine;  // a one-line text, so that its width counts too
};

// A label draws its text into its contents rectangle less its margin and, with a frame and no
// indent set, less half the width of an "x" on the aligned sides; the text shows inside the
// frame.
// What a label paints: its text, or the sign it shows in place of a text that cannot fit.
QString PaintedText(QLabel* label) {
  QVariant sign = label->property("shownText");
  return sign.isValid() ? sign.toString() : label->text();
}

Placed LabelText(QLabel* label, const QString& text, const QFont& font) {
  QRect rect = label->contentsRect();
  int margin = label->margin();
  rect.adjust(margin, margin, -margin, -margin);
  int indent = label->indent();
  if (indent < 0 && label->frameWidth())
    indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  Qt::Alignment align = label->alignment();
  if (indent > 0) {
    if (align & Qt::AlignLeft) rect.setLeft(rect.left() + indent);
    if (align & Qt::AlignRight) rect.setRight(rect.right() - indent);
    if (align & Qt::AlignTop) rect.setTop(rect.top() + indent);
    if (align & Qt::AlignBottom) rect.setBottom(rect.bottom() - indent);
  }
  int flags = int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  QFontMetrics metrics(font);
  QRect lines = metrics.boundingRect(rect, flags, text);
  int frame = label->frameWidth();
  QRect clip = label->rect().adjusted(frame, frame, -frame, -frame);
  return {clip, GlyphBounds(font, rect, flags, text), lines.height() < 2 * metrics.lineSpacing()};
}

Placed LabelText(QLabel* label) {
  return LabelText(label, PaintedText(label), label->font());
}

// QLineEdit draws one line inside its style's contents rectangle less its text margins, at a
// vertical margin of 1 pixel and a horizontal one of 2, vertically centred on the font's height.
Placed LineEditText(QLineEdit* edit, const QString& text) {
  QStyleOptionFrame frame;
  frame.initFrom(edit);
  frame.rect = edit->contentsRect();
  frame.lineWidth =
      edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  if (edit->isReadOnly()) frame.state |= QStyle::State_ReadOnly;
  QRect rect = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
  rect = rect.marginsRemoved(edit->textMargins());
  QFontMetrics metrics = edit->fontMetrics();
  int height = std::max(metrics.height(), metrics.boundingRect(text).height());
  QRect line(rect.x() + 2, rect.y() + (rect.height() - height + 1) / 2, rect.width() - 4, height);
  int align = int(edit->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
  return {rect, GlyphBounds(edit->font(), line, align, text), false};
}

// The width a field needs to show `text` whole: the line's natural width, the caret beside it,
// and the field's own edges around its line.
int FieldWidthFor(QLineEdit* edit, const QString& text) {
  QStyleOptionFrame frame;
  frame.initFrom(edit);
  frame.rect = edit->contentsRect();
  frame.lineWidth =
      edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
  QRect rect = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
  rect = rect.marginsRemoved(edit->textMargins());
  int caret = edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit);
  QTextLayout layout(text, edit->font());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  return qRound(line.naturalTextWidth()) + 1 + caret + edit->width() - (rect.width() - 4);
}

// Whether a field shows the whole of its text: the field scrolls a line that does not fit its
// line box with the caret beside it, and shows only the part around the caret.
bool FieldShowsWhole(QLineEdit* edit) {
  return FieldWidthFor(edit, edit->displayText()) <= edit->width();
}

// Push buttons and options draw their caption through the style, clipped to their contents.
Placed ButtonText(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  QRect rect;
  int flags = Qt::TextShowMnemonic;
  if (auto* push = qobject_cast<QPushButton*>(button)) {
    if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    rect = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    flags |= Qt::AlignCenter;
  } else {
    rect = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    flags |= Qt::AlignLeft | Qt::AlignVCenter;
  }
  return {rect, GlyphBounds(button->font(), rect, flags, button->text()),
          !button->text().contains('\n')};
}

// A combo box that cannot be typed into draws its text in its edit field, clipped there.
Placed ComboText(QComboBox* combo) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = false;
  option.frame = combo->hasFrame();
  option.currentText = combo->currentText();
  QRect rect = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                              QStyle::SC_ComboBoxEditField, combo);
  return {rect,
          GlyphBounds(combo->font(), rect.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      combo->currentText()),
          true};
}

// A rich edit must show at least its first line whole: the document margin and the first line's
// height against the height of its viewport.
Placed RichEditText(QTextEdit* editor) {
  QTextDocument* document = editor->document();
  QTextBlock block = document->begin();
  QTextLayout* layout = block.layout();
  QRect viewport = editor->viewport()->geometry();
  if (!layout || layout->lineCount() == 0) return {viewport, QRect(), false};
  QTextLine line = layout->lineAt(0);
  double top = document->documentLayout()->blockBoundingRect(block).top() + line.y();
  QRect box(viewport.left(), viewport.top() + int(top), viewport.width(),
            int(std::ceil(line.ascent() + line.descent())));
  return {viewport, box, false};
}

std::string Describe(QWidget* widget, const QString& text, const Placed& placed, const QRect& seen,
                     const char* fault) {
  QPoint at = widget->mapTo(widget->window(), QPoint());
  QString shown = text.left(45);
  shown.replace('\n', "|");
  char line[400];
  std::snprintf(line, sizeof line,
                "%s: %s \"%s\" in a %dx%d box at %d,%d: glyphs y %d..%d x %d..%d, visible y %d..%d "
                "x %d..%d, font %dpx",
                fault, widget->metaObject()->className(), shown.toUtf8().constData(),
                widget->width(), widget->height(), at.x(), at.y(), placed.glyphs.top(),
                placed.glyphs.bottom(), placed.glyphs.left(), placed.glyphs.right(), seen.top(),
                seen.bottom(), seen.left(), seen.right(), widget->font().pixelSize());
  return line;
}

// Whether the glyphs fit: their height always, their width for a one-line text when asked.
void Check(QWidget* widget, const QString& text, const Placed& placed, bool checkWidth,
           std::vector<std::string>& misfits) {
  if (placed.glyphs.isNull()) return;
  QRect seen = VisiblePart(widget, placed.clip);
  bool tall = placed.glyphs.top() < seen.top() || placed.glyphs.bottom() > seen.bottom();
  bool wide = checkWidth && placed.oneLine &&
              (placed.glyphs.left() < seen.left() || placed.glyphs.right() > seen.right());
  bool hidden = false;
  QWidget* cover = CoveringNeighbour(widget, placed.glyphs & seen, &hidden);
  if (hidden) return;
  if (tall) misfits.push_back(Describe(widget, text, placed, seen, "cut top or bottom"));
  if (wide) misfits.push_back(Describe(widget, text, placed, seen, "wider than its box"));
  if (cover)
    misfits.push_back(Describe(widget, text, placed, seen, "covered by a neighbour") + " (" +
                      cover->metaObject()->className() + " at " +
                      std::to_string(cover->mapTo(widget->window(), QPoint()).x()) + "," +
                      std::to_string(cover->mapTo(widget->window(), QPoint()).y()) + ")");
}

// A figure: digits with their signs and separators only.
bool IsFigure(const QString& text) {
  bool digit = false;
  for (QChar c : text) {
    if (c.isDigit())
      digit = true;
    else if (!QStringLiteral("$%,.-+() ").contains(c))
      return false;
  }
  return digit;
}

// A figure with its unit after it ("12.50 Days").
bool IsFigureWithUnit(const QString& text) {
  qsizetype blank = text.trimmed().lastIndexOf(' ');
  if (blank < 0) return false;
  QString unit = text.trimmed().mid(blank + 1);
  for (QChar c : unit)
    if (!c.isLetter()) return false;
  return IsFigure(text.trimmed().left(blank));
}

// A unit beside a field: one short word without digits ("$", "/day", "hours", "%").
bool IsUnit(const QString& text) {
  return !text.isEmpty() && text.size() <= 6 && !text.contains(' ') &&
         !text.contains(QRegularExpression("\\d"));
}

// Whether the cell a field stands in would hold its figure whole at the field's size with the
// units beside it moved along: the room between the cell's edges, or the nearest other control
// on the field's line, holds the figure, each unit's glyphs and a pixel or two between them.
bool CellHasRoomFor(QLineEdit* edit) {
  QWidget* cell = edit->parentWidget();
  if (!cell) return false;
  const QRect box = edit->geometry();
  int left = 0, right = cell->width() - 1, units = 0;
  for (QWidget* other : cell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == edit || !other->isVisible() || other->width() <= 0) continue;
    const QRect g = other->geometry();
    if (g.bottom() < box.top() || g.top() > box.bottom()) continue;
    auto* label = qobject_cast<QLabel*>(other);
    if (label && label->text().isEmpty()) continue;
    if (label && IsUnit(label->text())) {
      units += QFontMetrics(label->font()).tightBoundingRect(label->text()).width() + 3;
      continue;
    }
    if (g.center().x() < box.center().x())
      left = std::max(left, g.right() + 1);
    else
      right = std::min(right, g.left() - 1);
  }
  return FieldWidthFor(edit, edit->text()) + units + 2 <= right - left + 1;
}

// A field the person has left shows its figure whole, or "#" in its place with the whole figure as
// its tooltip: never a part of the figure, which would read as another. Text fields scroll. A
// figure of up to nine digits shows whole wherever its cell has the room for it and its units.
void CheckFieldFigure(QLineEdit* edit, std::vector<std::string>& misfits) {
  if (edit->hasFocus() || !IsFigure(edit->text())) return;
  QVariant sign = edit->property("shownText");
  if (sign.isValid()) {
    if (edit->toolTip() != edit->text())
      misfits.push_back("a field shown as not fitting without its whole figure as tooltip: \"" +
                        edit->text().toStdString() + "\"");
    const QString whole = edit->text().section('.', 0, 0);
    if (whole.count(QRegularExpression("\\d")) <= 9 && CellHasRoomFor(edit))
      misfits.push_back(Describe(edit, edit->text(), LineEditText(edit, edit->text()),
                                 edit->parentWidget()->rect(),
                                 "a figure shown as not fitting though its cell has room"));
    return;
  }
  if (!FieldShowsWhole(edit))
    misfits.push_back(Describe(edit, edit->text(), LineEditText(edit, edit->text()), edit->rect(),
                               "a figure wider than its field"));
}

// A label's size against the size it is made in: no text below four fifths of it, no figure
// below it at all (the figures of a column stay alike), and a sign shown in place of a text
// that cannot fit tells the whole text in its tooltip.
void CheckSize(QLabel* label, std::vector<std::string>& misfits) {
  int full = label->property("fullPixelSize").toInt();
  int drawn = label->font().pixelSize();
  auto fault = [&](const char* what) {
    char line[300];
    std::snprintf(line, sizeof line, "%s: \"%s\" drawn at %dpx of %dpx", what,
                  label->text().left(45).toUtf8().constData(), drawn, full);
    misfits.push_back(line);
  };
  if (full > 0 && drawn > 0 && 5 * drawn < 4 * full) fault("drawn below 80% of its size");
  if (full > 0 && drawn > 0 && drawn < full && IsFigure(label->text()))
    fault("a figure smaller than its column's figures");
  if (!label->property("shownText").isValid()) return;
  if (label->toolTip() != label->text()) fault("shown cut without its whole text as tooltip");
  // A figure or a figure with its unit is never cut to a shorter text, which would read as a
  // smaller figure or as one of another kind: it shows "#".
  const QString sign = label->property("shownText").toString();
  if ((IsFigure(label->text()) || IsFigureWithUnit(label->text())) &&
      sign != QString(sign.size(), '#'))
    fault("a figure cut to a shorter text");
  // Every figure up to 999,999,999.99 shows whole on the screens the program is laid out for
  // (from 1024 pixels wide), in any cell wide enough for the widest of them with its sign (Step
  // 6's narrow amount column widens its cells for them instead: see the large-figure tests).
  QString whole = label->text().section('.', 0, 0);
  bool roomy =
      label->screen()->geometry().width() >= 1024 &&
      label->parentWidget()->width() >= label->fontMetrics().horizontalAdvance("$ 999,999,999.99");
  if (roomy && IsFigure(label->text()) && whole.count(QRegularExpression("\\d")) <= 9)
    fault("a figure of nine digits or fewer shown as not fitting");
}

// A label shown cut ("…") or as "#" although its box, as far as its containers and the controls
// over it let it show, holds its whole text at its own size: the cut was made against something
// that no longer stands there (a page that covered it while it was fitted, then went).
void CheckNeedlessSign(QLabel* label, std::vector<std::string>& misfits) {
  const int full = label->property("fullPixelSize").toInt();
  if (!label->property("shownText").isValid() || full <= 0) return;
  QFont font = label->font();
  font.setPixelSize(full);
  const Placed placed = LabelText(label, label->text(), font);
  const QRect seen = VisiblePart(label, placed.clip);
  // With room to spare: a framed text keeps two pixels from its frame, and a pixel more either
  // way for where a centred or right-aligned text lands.
  const int spare = label->frameWidth() > 0 ? 3 : 1;
  if (placed.glyphs.isNull() || !seen.adjusted(spare, 0, -spare, 0).contains(placed.glyphs)) return;
  bool hidden = false;
  if (CoveringNeighbour(label, placed.glyphs, &hidden) || hidden) return;
  misfits.push_back(
      Describe(label, label->text(), placed, seen, "shown cut though its box holds it"));
}

// The figures of one column (labels made in one size, in cells standing at one place) are drawn
// at one size.
void CheckColumns(QWidget* window, std::vector<std::string>& misfits) {
  using Column = std::tuple<int, int, int>;
  std::map<Column, std::vector<QLabel*>> columns;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    QWidget* cell = label->parentWidget();
    if (!label->isVisible() || !cell || !IsFigure(label->text())) continue;
    int full = label->property("fullPixelSize").toInt();
    columns[{cell->mapTo(window, QPoint()).x(), cell->width(), full}].push_back(label);
  }
  for (const auto& [column, labels] : columns) {
    int largest = 0;
    for (QLabel* label : labels) largest = std::max(largest, label->font().pixelSize());
    for (QLabel* label : labels)
      if (label->font().pixelSize() < largest)
        misfits.push_back("a figure smaller than its column's neighbours: \"" +
                          label->text().toStdString() + "\" at " +
                          std::to_string(label->font().pixelSize()) + "px beside " +
                          std::to_string(largest) + "px");
  }
}

}  // namespace

std::vector<std::string> TextMisfits(QWidget* window) {
  std::vector<std::string> misfits;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      Check(label, PaintedText(label), LabelText(label), true, misfits);
      CheckSize(label, misfits);
      CheckNeedlessSign(label, misfits);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
      if (!text.isEmpty()) Check(edit, text, LineEditText(edit, text), false, misfits);
      const QRect visible = VisiblePart(edit, edit->rect());
      if (visible.left() > 0 || visible.right() < edit->width() - 1)
        misfits.push_back(Describe(edit, text, LineEditText(edit, text),
                                   VisiblePart(edit, edit->rect()),
                                   "a field cut by its container"));
      CheckFieldFigure(edit, misfits);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (!button->text().isEmpty())
        Check(button, button->text(), ButtonText(button), true, misfits);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      if (!combo->isEditable() && !combo->currentText().isEmpty())
        Check(combo, combo->currentText(), ComboText(combo), true, misfits);
    } else if (auto* editor = qobject_cast<QTextEdit*>(widget)) {
      if (!editor->document()->isEmpty())
        Check(editor, editor->toPlainText(), RichEditText(editor), false, misfits);
    }
  }
  CheckColumns(window, misfits);
  return misfits;
}

}  // namespace fit
