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
// skipped. Hidden text is kept in the document, so it can be found, but takes no room: it is
// drawn in a zero-size font so that no line shows it.
void rtf_load(QTextDocument* document, const std::string& rtf);

// The plain text of an RTF text (hidden text included), for tests and searches.
std::string rtf_plain_text(const std::string& rtf);

}  // namespace ui
