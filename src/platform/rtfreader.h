#pragma once
#include <QByteArray>

class QTextDocument;

// Reads rich text in the RTF subset our help files use into the document, replacing what it
// held: groups, paragraphs and line breaks, bold, italic, underline, font size, fonts and
// colours from their tables, alignment and indents, Windows-1252 and Unicode characters.
// Pictures and ignorable destinations are skipped, unknown control words ignored.
// False, with the document left empty, when the text is not rich text at all.
bool readRichText(QTextDocument& document, const QByteArray& rtf);
