#include "ui/rtf.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <map>
#include <string_view>
#include <vector>

#include "ui/text.h"

static_assert(ui::kRtfHiddenTextProperty > QTextFormat::UserProperty);

namespace ui {

namespace {

// ---- What the reader produces -----------------------------------------------------------------

struct CharState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool hidden = false;
  int halfPoints = 24;  // RTF's default size is 12 points
  int font = -1;        // -1: the document's default font
  int colour = 0;       // index into the colour table; 0 is automatic
  int highlight = 0;
  bool textFace = false;  // in the document's text face whatever the font
};

struct ParagraphState {
  int leftTwips = 0;
  int firstLineTwips = 0;
  int beforeTwips = 0;
  int afterTwips = 0;
  Qt::Alignment alignment = Qt::AlignLeft;
};

struct Run {
  QString text;
  CharState chars;
};

struct Paragraph {
  ParagraphState format;
  CharState endChars;  // the formatting at the paragraph mark, for an empty paragraph's height
  std::vector<Run> runs;
};

struct FontEntry {
  QString face;
  int charset = 0;
};

struct ParsedRtf {
  std::vector<Paragraph> paragraphs;
  std::map<int, FontEntry> fonts;
  std::vector<QColor> colours;  // an invalid colour stands for "automatic"
  int defaultFont = 0;
};

// ---- Character sets ---------------------------------------------------------------------------

char16_t Cp1252ToUnicode(unsigned char byte) {
  return static_cast<char16_t>(cp1252_to_unicode(byte));  // every one lies in the first plane
}

constexpr int kSymbolCharset = 2;

// The symbol fonts put their bullet at 0xB7; shown in any other face it would be a middle dot.
char16_t SymbolFontCharacter(unsigned char byte) {
  return byte == 0xB7 ? char16_t{0x2022} : Cp1252ToUnicode(byte);
}

// ---- The reader -------------------------------------------------------------------------------

enum class Destination { kText, kSkip, kFontTable, kColourTable };

struct GroupState {
  CharState chars;
  ParagraphState paragraph;
  Destination destination = Destination::kText;
  int unicodeFallback = 1;  // \ucN: characters that stand in for each \uN
};

struct Reader {
  std::string_view rtf;
  size_t position = 0;
  GroupState state;
  std::vector<GroupState> stack;
  ParsedRtf result;
  Paragraph paragraph;
  int fallbackToSkip = 0;
  // Font and colour table entries being read.
  int tableFont = 0;
  QString tableFontFace;
  int red = -1, green = -1, blue = -1;
};

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsSymbolFont(const FontEntry& entry) {
  return entry.charset == kSymbolCharset ||
         entry.face.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0;
}

bool InSymbolFont(const Reader& reader) {
  int font = reader.state.chars.font < 0 ? reader.result.defaultFont : reader.state.chars.font;
  auto entry = reader.result.fonts.find(font);
  return entry != reader.result.fonts.end() && IsSymbolFont(entry->second);
}

void AppendToRun(Reader& reader, QChar character) {
  std::vector<Run>& runs = reader.paragraph.runs;
  const CharState& chars = reader.state.chars;
  bool sameFormat =
      !runs.empty() && runs.back().chars.bold == chars.bold &&
      runs.back().chars.italic == chars.italic && runs.back().chars.underline == chars.underline &&
      runs.back().chars.hidden == chars.hidden &&
      runs.back().chars.halfPoints == chars.halfPoints && runs.back().chars.font == chars.font &&
      runs.back().chars.colour == chars.colour && runs.back().chars.highlight == chars.highlight &&
      runs.back().chars.textFace == chars.textFace;
  if (!sameFormat) runs.push_back({QString(), chars});
  runs.back().text += character;
}

void EndFontTableEntry(Reader& reader) {
  FontEntry& entry = reader.result.fonts[reader.tableFont];
  entry.face = reader.tableFontFace.trimmed();
  reader.tableFontFace.clear();
}

void EndColourTableEntry(Reader& reader) {
  if (reader.red < 0 && reader.green < 0 && reader.blue < 0) {
    reader.result.colours.push_back(QColor());
  } else {
    reader.result.colours.push_back(
        QColor(qMax(reader.red, 0), qMax(reader.green, 0), qMax(reader.blue, 0)));
  }
  reader.red = reader.green = reader.blue = -1;
}

// A symbol face holds its glyphs under the codes of single bytes. A character beyond them (the
// bullet that its 0xB7 is read as, a \bullet or \uN in that font) has no glyph there and would
// show as nothing, so it is set in the document's text face.
void AppendCharacter(Reader& reader, char16_t character) {
  bool textFace = reader.state.chars.textFace;
  reader.state.chars.textFace = character > 0xFF && InSymbolFont(reader);
  AppendToRun(reader, QChar(character));
  reader.state.chars.textFace = textFace;
}

// One character of text, from the text itself, a \'hh or a \uN.
void EmitCharacter(Reader& reader, char16_t character) {
  switch (reader.state.destination) {
    case Destination::kText:
      AppendCharacter(reader, character);
      break;
    case Destination::kFontTable:
      if (character == u';') {
        EndFontTableEntry(reader);
      } else {
        reader.tableFontFace += QChar(character);
      }
      break;
    case Destination::kColourTable:
      if (character == u';') EndColourTableEntry(reader);
      break;
    case Destination::kSkip:
      break;
  }
}

// A character that may stand in for the preceding \uN.
bool SkippedAsFallback(Reader& reader) {
  if (reader.fallbackToSkip <= 0) return false;
  --reader.fallbackToSkip;
  return true;
}

void EndParagraph(Reader& reader) {
  if (reader.state.destination != Destination::kText) return;
  reader.paragraph.format = reader.state.paragraph;
  reader.paragraph.endChars = reader.state.chars;
  reader.result.paragraphs.push_back(std::move(reader.paragraph));
  reader.paragraph = Paragraph();
}

bool Toggle(bool hasParameter, int parameter) {
  return !hasParameter || parameter != 0;
}

// Destinations whose text is not document text.
bool IsSkippedDestination(std::string_view word) {
  static const char* const kSkipped[] = {"stylesheet",
                                         "info",
                                         "pict",
                                         "object",
                                         "header",
                                         "headerl",
                                         "headerr",
                                         "headerf",
                                         "footer",
                                         "footerl",
                                         "footerr",
                                         "footerf",
                                         "footnote",
                                         "filetbl",
                                         "revtbl",
                                         "listtable",
                                         "listoverridetable",
                                         "rsidtbl",
                                         "xmlnstbl",
                                         "fldinst",
                                         "themedata",
                                         "colorschememapping",
                                         "latentstyles",
                                         "datastore",
                                         "generator"};
  for (const char* skipped : kSkipped) {
    if (word == skipped) return true;
  }
  return false;
}

// Special characters that are control words.
bool CharacterWord(std::string_view word, char16_t* character) {
  static const struct {
    const char* word;
    char16_t character;
  } kCharacters[] = {{"tab", u'\t'},        {"cell", u'\t'},     {"line", 0x2028},
                     {"bullet", 0x2022},    {"emdash", 0x2014},  {"endash", 0x2013},
                     {"lquote", 0x2018},    {"rquote", 0x2019},  {"ldblquote", 0x201C},
                     {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}};
  for (const auto& entry : kCharacters) {
    if (word == entry.word) {
      *character = entry.character;
      return true;
    }
  }
  return false;
}

bool CharacterFormatWord(Reader& reader, std::string_view word, bool hasParameter, int parameter) {
  CharState& chars = reader.state.chars;
  if (word == "b") {
    chars.bold = Toggle(hasParameter, parameter);
  } else if (word == "i") {
    chars.italic = Toggle(hasParameter, parameter);
  } else if (word == "ul") {
    chars.underline = Toggle(hasParameter, parameter);
  } else if (word == "ulnone") {
    chars.underline = false;
  } else if (word == "v") {
    chars.hidden = Toggle(hasParameter, parameter);
  } else if (word == "fs") {
    chars.halfPoints = hasParameter && parameter > 0 ? parameter : 24;
  } else if (word == "cf") {
    chars.colour = parameter;
  } else if (word == "highlight" || word == "cb") {
    chars.highlight = parameter;
  } else if (word == "plain") {
    chars = CharState();
  } else {
    return false;
  }
  return true;
}

bool ParagraphFormatWord(Reader& reader, std::string_view word, int parameter) {
  ParagraphState& paragraph = reader.state.paragraph;
  if (word == "pard") {
    paragraph = ParagraphState();
  } else if (word == "li") {
    paragraph.leftTwips = parameter;
  } else if (word == "fi") {
    paragraph.firstLineTwips = parameter;
  } else if (word == "sb") {
    paragraph.beforeTwips = parameter;
  } else if (word == "sa") {
    paragraph.afterTwips = parameter;
  } else if (word == "ql") {
    paragraph.alignment = Qt::AlignLeft;
  } else if (word == "qc") {
    paragraph.alignment = Qt::AlignHCenter;
  } else if (word == "qr") {
    paragraph.alignment = Qt::AlignRight;
  } else if (word == "qj") {
    paragraph.alignment = Qt::AlignJustify;
  } else {
    return false;
  }
  return true;
}

void ControlWord(Reader& reader, std::string_view word, bool hasParameter, int parameter) {
  Destination& destination = reader.state.destination;
  char16_t character = 0;
  if (word == "fonttbl") {
    destination = Destination::kFontTable;
  } else if (word == "colortbl") {
    destination = Destination::kColourTable;
  } else if (IsSkippedDestination(word)) {
    destination = Destination::kSkip;
  } else if (destination == Destination::kFontTable) {
    if (word == "f") reader.tableFont = parameter;
    if (word == "fcharset") reader.result.fonts[reader.tableFont].charset = parameter;
  } else if (destination == Destination::kColourTable) {
    if (word == "red") reader.red = parameter;
    if (word == "green") reader.green = parameter;
    if (word == "blue") reader.blue = parameter;
  } else if (word == "deff") {
    reader.result.defaultFont = parameter;
  } else if (word == "f") {
    reader.state.chars.font = parameter;
  } else if (word == "par" || word == "row" || word == "page" || word == "sect") {
    EndParagraph(reader);
  } else if (word == "uc") {
    reader.state.unicodeFallback = qMax(parameter, 0);
  } else if (word == "u") {
    EmitCharacter(reader, static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter));
    reader.fallbackToSkip = reader.state.unicodeFallback;
    return;
  } else if (CharacterWord(word, &character)) {
    if (!SkippedAsFallback(reader)) EmitCharacter(reader, character);
    return;
  } else if (!CharacterFormatWord(reader, word, hasParameter, parameter)) {
    ParagraphFormatWord(reader, word, parameter);  // anything else unknown is ignored
  }
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void ReadControlWord(Reader& reader) {
  std::string_view rtf = reader.rtf;
  size_t start = reader.position;
  while (reader.position < rtf.size() && IsLetter(rtf[reader.position])) ++reader.position;
  std::string_view word = rtf.substr(start, reader.position - start);
  bool negative = reader.position < rtf.size() && rtf[reader.position] == '-';
  if (negative) ++reader.position;
  bool hasParameter = reader.position < rtf.size() && IsDigit(rtf[reader.position]);
  long parameter = 0;
  while (reader.position < rtf.size() && IsDigit(rtf[reader.position])) {
    if (parameter < 100000000) parameter = parameter * 10 + (rtf[reader.position] - '0');
    ++reader.position;
  }
  if (negative && !hasParameter) --reader.position;  // a lone "-" is text, not a parameter
  if (reader.position < rtf.size() && rtf[reader.position] == ' ') ++reader.position;
  ControlWord(reader, word, hasParameter, static_cast<int>(negative ? -parameter : parameter));
}

void ReadControlSymbol(Reader& reader) {
  std::string_view rtf = reader.rtf;
  char symbol = rtf[reader.position++];
  switch (symbol) {
    case '\'': {
      int high = reader.position < rtf.size() ? HexValue(rtf[reader.position]) : -1;
      int low = reader.position + 1 < rtf.size() ? HexValue(rtf[reader.position + 1]) : -1;
      if (high < 0 || low < 0) return;
      reader.position += 2;
      if (SkippedAsFallback(reader)) return;
      auto byte = static_cast<unsigned char>(high * 16 + low);
      EmitCharacter(reader,
                    InSymbolFont(reader) ? SymbolFontCharacter(byte) : Cp1252ToUnicode(byte));
      return;
    }
    case '*':
      reader.state.destination = Destination::kSkip;  // no optional destination is understood
      return;
    case '\r':
    case '\n':
      EndParagraph(reader);
      return;
    case '~':
      if (!SkippedAsFallback(reader)) EmitCharacter(reader, 0x00A0);
      return;
    case '_':
      if (!SkippedAsFallback(reader)) EmitCharacter(reader, 0x2011);
      return;
    case '\\':
    case '{':
    case '}':
      if (!SkippedAsFallback(reader)) EmitCharacter(reader, static_cast<char16_t>(symbol));
      return;
    default:  // \- (optional hyphen), \| and \: show nothing
      return;
  }
}

// Plain bytes of text: UTF-8 where they form it (texts written in the program's sources),
// otherwise code page 1252 as the document's own character set.
void ReadTextCharacter(Reader& reader) {
  std::string_view rtf = reader.rtf;
  auto lead = static_cast<unsigned char>(rtf[reader.position]);
  size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
  if (lead < 0x80 || lead >= 0xF5) length = 1;
  bool utf8 = length > 1 && reader.position + length <= rtf.size();
  for (size_t k = 1; utf8 && k < length; ++k) {
    utf8 = (static_cast<unsigned char>(rtf[reader.position + k]) & 0xC0) == 0x80;
  }
  if (!utf8) {
    // Most of a text is single bytes, read without making a string of each.
    char16_t character = InSymbolFont(reader) ? SymbolFontCharacter(lead) : Cp1252ToUnicode(lead);
    ++reader.position;
    if (!SkippedAsFallback(reader)) EmitCharacter(reader, character);
    return;
  }
  QString text = QString::fromUtf8(rtf.data() + reader.position, static_cast<int>(length));
  reader.position += length;
  if (SkippedAsFallback(reader)) return;
  for (QChar unit : text) EmitCharacter(reader, unit.unicode());
}

ParsedRtf Parse(std::string_view rtf) {
  Reader reader;
  reader.rtf = rtf;
  while (reader.position < rtf.size()) {
    char c = rtf[reader.position];
    if (c == '{') {
      ++reader.position;
      reader.stack.push_back(reader.state);
      reader.fallbackToSkip = 0;
    } else if (c == '}') {
      ++reader.position;
      if (reader.state.destination == Destination::kFontTable && !reader.tableFontFace.isEmpty()) {
        EndFontTableEntry(reader);  // a last font entry without its ";"
      }
      if (!reader.stack.empty()) {
        reader.state = reader.stack.back();
        reader.stack.pop_back();
      }
      reader.fallbackToSkip = 0;
    } else if (c == '\\') {
      ++reader.position;
      if (reader.position >= rtf.size()) break;
      if (IsLetter(rtf[reader.position])) {
        ReadControlWord(reader);
      } else {
        ReadControlSymbol(reader);
      }
    } else if (c == '\r' || c == '\n') {
      ++reader.position;  // line ends in the file are no text
    } else {
      ReadTextCharacter(reader);
    }
  }
  // The last paragraph may lack its \par; a paragraph mark at the very end adds no empty line.
  if (!reader.paragraph.runs.empty() || reader.result.paragraphs.empty()) {
    reader.state.destination = Destination::kText;
    EndParagraph(reader);
  }
  return reader.result;
}

// ---- Building the document --------------------------------------------------------------------

qreal TwipsToPixels(int twips) {
  qreal dpi = 96.0;
  if (QGuiApplication::instance() != nullptr && QGuiApplication::primaryScreen() != nullptr) {
    dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
  }
  return twips * dpi / 1440.0;
}

QTextBlockFormat BlockFormat(const ParagraphState& paragraph) {
  QTextBlockFormat format;
  format.setAlignment(paragraph.alignment);
  format.setLeftMargin(TwipsToPixels(paragraph.leftTwips));
  format.setTextIndent(TwipsToPixels(paragraph.firstLineTwips));
  format.setTopMargin(TwipsToPixels(paragraph.beforeTwips));
  format.setBottomMargin(TwipsToPixels(paragraph.afterTwips));
  // A bullet or number hanging in a negative first-line indent is followed by a tab that ends at
  // the left indent, where the wrapped lines start (the implicit stop every RTF reader keeps
  // there). Without it the tab runs on to the next default stop, far to the right. Stops count
  // from where the first line starts, the negative indent's width before the left indent.
  if (paragraph.firstLineTwips < 0)
    format.setTabPositions(
        {QTextOption::Tab(TwipsToPixels(-paragraph.firstLineTwips), QTextOption::LeftTab)});
  return format;
}

// Hidden text stays in the document, so searches and line texts find it, but shows nothing: a
// one-pixel font whose letters advance by 1% of their width, drawn fully transparent. A line of
// visible text keeps its height and width (a hidden word adds well under a pixel).
QTextCharFormat HiddenFormat() {
  QTextCharFormat format;
  QFont font;
  font.setPixelSize(1);
  format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
  format.setFontLetterSpacingType(QFont::PercentageSpacing);
  format.setFontLetterSpacing(1.0);
  format.setForeground(QColor(0, 0, 0, 0));
  format.setProperty(kRtfHiddenTextProperty, true);
  return format;
}

QColor TableColour(const ParsedRtf& parsed, int index) {
  if (index <= 0 || index >= static_cast<int>(parsed.colours.size())) return QColor();
  return parsed.colours[index];
}

// The text face is the document's default font, or the gadget's own font where that default is
// itself a symbol font.
QString Face(const ParsedRtf& parsed, const CharState& chars) {
  int font = chars.font < 0 || chars.textFace ? parsed.defaultFont : chars.font;
  auto entry = parsed.fonts.find(font);
  if (entry == parsed.fonts.end()) return {};
  if (chars.textFace && IsSymbolFont(entry->second)) return {};
  return entry->second.face;
}

QTextCharFormat CharFormat(const ParsedRtf& parsed, const CharState& chars) {
  if (chars.hidden) return HiddenFormat();
  QTextCharFormat format;
  QString face = Face(parsed, chars);
  if (!face.isEmpty()) format.setFontFamilies(QStringList{face});
  format.setFontPointSize(chars.halfPoints / 2.0);
  format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(chars.italic);
  format.setFontUnderline(chars.underline);
  QColor colour = TableColour(parsed, chars.colour);
  if (colour.isValid()) format.setForeground(colour);
  QColor highlight = TableColour(parsed, chars.highlight);
  if (highlight.isValid()) format.setBackground(highlight);
  return format;
}

}  // namespace

void rtf_load(QTextDocument* document, const std::string& rtf) {
  if (document == nullptr) return;
  ParsedRtf parsed = Parse(rtf);
  document->clear();
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  for (size_t i = 0; i < parsed.paragraphs.size(); ++i) {
    const Paragraph& paragraph = parsed.paragraphs[i];
    QTextCharFormat endFormat = CharFormat(parsed, paragraph.endChars);
    if (i == 0) {
      cursor.setBlockFormat(BlockFormat(paragraph.format));
      cursor.setBlockCharFormat(endFormat);
    } else {
      cursor.insertBlock(BlockFormat(paragraph.format), endFormat);
    }
    for (const Run& run : paragraph.runs)
      cursor.insertText(run.text, CharFormat(parsed, run.chars));
  }
  cursor.endEditBlock();
}

std::string rtf_plain_text(const std::string& rtf) {
  ParsedRtf parsed = Parse(rtf);
  QString text;
  for (size_t i = 0; i < parsed.paragraphs.size(); ++i) {
    if (i > 0) text += u'\n';
    for (const Run& run : parsed.paragraphs[i].runs) text += run.text;
  }
  text.replace(QChar(QChar::LineSeparator), QChar(u'\n'));
  return text.toStdString();
}

}  // namespace ui
