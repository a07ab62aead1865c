// The RTF subset of the guide documents and help texts.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <string>

#include "ui/rtf.h"
#include "ui/ui.h"

namespace {

// The body lands unescaped after a header whose font table makes f0 Verdana, the default, and f1
// Symbol with the symbol charset. The colour table opens with an empty entry, so \cf1 is red and
// \cf2 blue. As the body follows the header directly, it can still override document settings, as
// a leading \deff1 does.
std::string Wrap(const std::string& body) {
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}"
         "{\\f1\\froman\\fcharset2 Symbol;}}{\\colortbl ;\\red255\\green0\\blue0;"
         "\\red0\\green0\\blue255;}\r\n" +
         body + "}";
}

TEST(RtfPlainText, ReadsTextCharactersAndParagraphs) {
  const struct {
    const char* body;
    const char* text;
  } cases[] = {
      {"Hello\\par World", "Hello\nWorld"},
      {"Hello\\par World\\par\r\n", "Hello\nWorld"},  // a final mark adds no empty line
      {"a\\par\\par b", "a\n\nb"},
      {"it\\'92s \\'95 \\'96 \\'97 \\'80 \\'e9\\'ff", "it’s • – — € éÿ"},
      {"\\'81\\'8d", "\u0081\u008d"},  // unassigned bytes keep their control character
      {"\\u8364?uro \\u-10179?\\u-8704?!", "€uro 😀!"},  // fallback characters skipped
      {"\\uc2\\u8364 abc\\uc0\\u8364 d", "€c€d"},
      {"\\uc1\\u8364\\'80x", "€x"},  // a \'hh fallback is skipped too
      {"\\bullet\\tab item", "•\titem"},
      {"{\\f1\\'b7}\\tab item", "•\titem"},  // the symbol font's bullet
      {"\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote", "—–‘’“”"},
      {"line\\line next", "line\nnext"},
      {"\\{braces\\} and \\\\", "{braces} and \\"},
      {"a\\~b\\_c\\-d", "a\u00a0b\u2011cd"},
      {"{\\*\\generator Riched20 10.0;}visible", "visible"},
      {"{\\*\\unknowndest {nested} text}shown", "shown"},
      {"{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}body", "body"},
      {"\\unknownword123 kept \\xyz-5 too", "kept too"},
      {"caf\xc3\xa9 \xe9", "café é"},  // UTF-8 from the sources, code page 1252 otherwise
      {"see {\\v topic12 }here", "see topic12 here"},  // hidden text is part of the text
      {"split\r\nword", "splitword"},
      {"\\b bold\\b0  plain", "bold plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // The whole header goes through the reader as well, so each case also shows that the font
    // table, the colour table and the line break after them add no text.
    EXPECT_EQ(ui::rtf_plain_text(Wrap(c.body)), c.text);
  }
}

// These strings skip Wrap, whose closing brace would change how the groups balance.
TEST(RtfPlainText, ToleratesBrokenDocuments) {
  EXPECT_EQ(ui::rtf_plain_text(""), "");
  EXPECT_EQ(ui::rtf_plain_text("{\\rtf1 unclosed {group"), "unclosed group");
  // Surplus closing braces are dropped and reading goes on after them, so the blank and the "b"
  // survive.
  EXPECT_EQ(ui::rtf_plain_text("{\\rtf1 a}}} b"), "a b");
  EXPECT_EQ(ui::rtf_plain_text("{\\rtf1 ends in \\"), "ends in ");
  // Without two hex digits only the \' goes; the "zz" stays as ordinary text.
  EXPECT_EQ(ui::rtf_plain_text("{\\rtf1 bad \\'zz hex}"), "bad zz hex");
}

class RtfDocumentTest : public testing::Test {
 protected:
  // The width of 2000 keeps the short test lines from wrapping. The returned block is a handle
  // into document_, so take it anew after each load.
  QTextBlock Load(const std::string& body) {
    ui::rtf_load(&document_, Wrap(body));
    document_.setTextWidth(2000);
    return document_.firstBlock();
  }
  // A cursor inside a block reports the format of the character before it, hence the + 1: offset 4
  // puts the cursor at 5 and reads the fifth character.
  static QTextCharFormat FormatAt(const QTextBlock& block, int offset) {
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + offset + 1);
    return cursor.charFormat();
  }
  // Margins are expected in pixels while RTF gives twips, so expectations are scaled by the
  // screen's own resolution instead of a fixed 96.
  static qreal Dpi() { return QGuiApplication::primaryScreen()->logicalDotsPerInchY(); }

  QTextDocument document_;
};

TEST_F(RtfDocumentTest, CharacterFormats) {
  // One blank after a control word belongs to the word. Where two follow, as after \b0, the second
  // is text, which gives the single blanks expected below and the offsets used with FormatAt:
  // "bold" at 4, "it" at 9, "un" at 12, "red" at 15, "sym" at 19, "plain" at 23.
  QTextBlock block = Load(
      "\\fs32 big \\b bold\\b0  \\i it\\i0  \\ul un\\ulnone  \\cf1 red\\cf0  "
      "{\\f1 sym} \\plain plain");
  EXPECT_EQ(block.text(), "big bold it un red sym plain");
  QTextCharFormat big = FormatAt(block, 0);
  // \fs counts half points, so 32 gives 16.
  EXPECT_EQ(big.fontPointSize(), 16.0);
  EXPECT_EQ(big.fontWeight(), QFont::Normal);
  EXPECT_EQ(big.fontFamilies().toStringList(), QStringList{"Verdana"});
  EXPECT_EQ(FormatAt(block, 4).fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatAt(block, 9).fontItalic());
  EXPECT_FALSE(FormatAt(block, 9).fontUnderline());
  EXPECT_TRUE(FormatAt(block, 12).fontUnderline());
  EXPECT_EQ(FormatAt(block, 15).foreground().color(), QColor(255, 0, 0));
  // The font is chosen inside braces and ends with its group; the other formats here are switched
  // off by their own control words.
  EXPECT_EQ(FormatAt(block, 19).fontFamilies().toStringList(), QStringList{"Symbol"});
  QTextCharFormat plain = FormatAt(block, 23);
  EXPECT_EQ(plain.fontPointSize(), 12.0);  // \plain returns to 12 points
  EXPECT_FALSE(plain.fontUnderline());
  // No brush means the text carries no colour of its own, not that it is black.
  EXPECT_EQ(plain.foreground().style(), Qt::NoBrush);
}

TEST_F(RtfDocumentTest, ParagraphFormats) {
  Load(
      "\\pard\\qc Centre\\par \\pard\\li1440\\fi-720\\sb240\\sa120 Indented\\par "
      "\\qr Right keeps the indent\\par \\pard Reset");
  ASSERT_EQ(document_.blockCount(), 4);
  QTextBlock centre = document_.firstBlock();
  EXPECT_EQ(centre.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QTextBlockFormat indented = centre.next().blockFormat();
  EXPECT_DOUBLE_EQ(indented.leftMargin(), Dpi());  // 1440 twips are one inch
  // The first line starts 720 twips, half an inch, left of the paragraph's indent.
  EXPECT_DOUBLE_EQ(indented.textIndent(), -Dpi() / 2);
  // Spacing is in twips too: 240 / 1440 is a sixth of an inch, and the 120 below a twelfth.
  EXPECT_DOUBLE_EQ(indented.topMargin(), Dpi() / 6);
  EXPECT_DOUBLE_EQ(indented.bottomMargin(), Dpi() / 12);
  // No \pard stands before \qr, so this paragraph changes only its alignment and inherits the
  // indent of the one before.
  QTextBlockFormat right = centre.next().next().blockFormat();
  EXPECT_EQ(right.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_DOUBLE_EQ(right.leftMargin(), Dpi());
  QTextBlockFormat reset = document_.lastBlock().blockFormat();
  EXPECT_EQ(reset.leftMargin(), 0.0);
  EXPECT_EQ(reset.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// A bullet or number hangs in a negative first-line indent and its tab ends at the left indent,
// where the wrapped lines start: the text of a list item lines up under itself.
TEST_F(RtfDocumentTest, TabAfterAHangingBulletEndsAtTheLeftIndent) {
  // The first body starts its bullet at 360 - 240 = 120 twips and its text at 360; the second
  // starts its number at 360 and its text at 720.
  for (const char* body : {"\\pard\\li360\\fi-240 \\bullet\\tab Word one two three four five\\par",
                           "\\pard\\li720\\fi-360 9.\\tab Word one two three four five\\par"}) {
    SCOPED_TRACE(body);
    QTextBlock block = Load(body);
    document_.setTextWidth(120);  // every word but the first wraps
    // Asking for the size makes the document lay itself out; the lines read below exist only after
    // that.
    document_.size();
    QTextLayout* layout = block.layout();
    ASSERT_GE(layout->lineCount(), 2);
    int word = block.text().indexOf("Word");
    ASSERT_EQ(layout->lineForTextPosition(word).lineNumber(), 0);  // beside its bullet
    qreal wordX = layout->lineForTextPosition(word).cursorToX(word);
    qreal secondLineX = layout->lineAt(1).x();
    EXPECT_NEAR(wordX, secondLineX, 1.0);
    EXPECT_NEAR(secondLineX, block.blockFormat().leftMargin(), 1.0);
  }
}

// A symbol face keeps its glyphs under single-byte codes: a bullet read from it, or written
// into it, must come out in a face that has the bullet, or nothing shows.
TEST_F(RtfDocumentTest, BulletsInASymbolFontAreDrawn) {
  // The bullet comes as a symbol font byte, as a keyword and as a Unicode escape, and last with
  // the symbol font as the document's default too.
  for (const char* body : {"{\\f1\\'b7}\\tab item", "{\\f1\\bullet}\\tab item",
                           "{\\f1\\u8226?}\\tab item", "\\deff1{\\f1\\'b7}\\tab item"}) {
    SCOPED_TRACE(body);
    QTextBlock block = Load(body);
    ASSERT_EQ(block.text().at(0), QChar(0x2022));
    document_.size();
    // The range covers the first character alone, so the one run holds just the bullet's glyph.
    QList<QGlyphRun> runs = block.layout()->glyphRuns(0, 1);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].rawFont().supportsCharacter(QChar(0x2022)))
        << runs[0].rawFont().familyName().toStdString();
    ASSERT_EQ(runs[0].glyphIndexes().size(), 1);
    // Glyph 0 is a font's sign for a missing character.
    EXPECT_NE(runs[0].glyphIndexes()[0], 0u);
  }
}

TEST_F(RtfDocumentTest, HiddenAnchorIsFoundOnItsLineButTakesNoRoom) {
  Load("Contents\\par Introduction text\\par {\\v topic12 }Doing your own analysis\\par More");
  // The blank after "topic12" is inside the hidden group, so it too must take no room in the width
  // compared below.
  EXPECT_EQ(document_.toPlainText().toStdString(),
            "Contents\nIntroduction text\ntopic12 Doing your own analysis\nMore");
  QTextCursor found = document_.find("topic12");
  ASSERT_FALSE(found.isNull());
  EXPECT_EQ(found.block().blockNumber(), 2);
  QTextCharFormat hidden = FormatAt(found.block(), 0);
  // The property marks the text as hidden, while the transparent colour keeps it from showing; the
  // text itself stays in the document for searches.
  EXPECT_TRUE(hidden.property(ui::kRtfHiddenTextProperty).toBool());
  EXPECT_EQ(hidden.foreground().color().alpha(), 0);

  // The line is as wide as the same line without the hidden word, within a pixel.
  document_.size();
  qreal withAnchor = found.block().layout()->lineAt(0).naturalTextWidth();
  QTextDocument plain;
  ui::rtf_load(&plain, Wrap("Doing your own analysis"));
  plain.setTextWidth(2000);
  plain.size();
  qreal without = plain.firstBlock().layout()->lineAt(0).naturalTextWidth();
  EXPECT_NEAR(withAnchor, without, 1.0);
  // A hidden word must not make its line taller either.
  EXPECT_LE(found.block().layout()->lineAt(0).height(),
            plain.firstBlock().layout()->lineAt(0).height());
}

TEST(RtfRichEdit, HiddenAnchorIsFoundThroughTheGadget) {
  int window = ui::ui_open_window(-1, 0, 0, 600, 400, "Guide", 0);
  int viewer = ui::ui_create_rich_edit(-1, 0, 0, 580, 380, ui::kRichReadOnly | ui::kRichWordWrap);
  ui::ui_editor_load_rtf(viewer, Wrap("Contents\\par Introduction\\par {\\v topic12 }Doing your "
                                      "own analysis\\par More"));
  int position = ui::ui_editor_find_text(viewer, "topic12", 0);
  ASSERT_GE(position, 0);
  int line = ui::ui_editor_line_from_char(viewer, position);
  EXPECT_EQ(line, 2);
  EXPECT_NE(ui::ui_editor_line_text(viewer, line).find("topic12"), std::string::npos);
  ui::ui_close_window(window);
}

}  // namespace
