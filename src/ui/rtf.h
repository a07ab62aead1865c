// Reads the RTF subset of the program's guide documents and help texts into a Qt document.
#pragma once

#include <string>

class QTextDocument;

namespace ui {

// The subset: groups, \rtf1 \ansi \ansicpg1252 \deff0, {\fonttbl ...}, {\colortbl ...}, \par,
// \pard, \plain, \b \b0, \i \i0, \ul \ulnone, \fs<half-points>, \f<n>, \cf<n>, \highlight<n>,
// \li<twips>, \fi<twips>, \sa<twips>, \sb<twips>, \qc \ql \qr, \tab, \line, \bullet, \emdash,
// \endash, \lquote \rquote \ldblquote \rdblquote, \'hh (a code page 1252 character), \uN?,
// \{ \} \\, \v and \v0 (hidden text). Unknown control words and destinations ({\* ...}) are
// skipped. \'hh and plain bytes that are not UTF-8 are code page 1252 characters (0x92 is
// U+2019, 0x95 U+2022); in a symbol font (\fcharset2 or "Symbol") 0xB7 is the bullet U+2022,
// which like every character a symbol face holds no glyph for is set in the document's text face.
//
// Hidden text is kept in the document as ordinary characters, in the paragraph (and so the
// displayed line) where it stands, so QTextDocument::find and a search of a line's text both
// find it, and the plain text includes it. It shows nothing and takes practically no room: it is
// set in a one-pixel font whose letters advance by 1% of their width (a hidden word adds well
// under a pixel to its line), drawn fully transparent. Its characters carry the char format
// property kRtfHiddenTextProperty (true), so a viewer can tell them from shown text.
void rtf_load(QTextDocument* document, const std::string& rtf);

// QTextFormat::UserProperty + 0x52: set on the char format of hidden text.
constexpr int kRtfHiddenTextProperty = 0x100000 + 0x52;

// The plain text of an RTF text (hidden text included), for tests and searches.
std::string rtf_plain_text(const std::string& rtf);

}  // namespace ui
