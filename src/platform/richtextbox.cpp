/*
 * Loads an RTF file into a document and shows it in a read-only text box. The file is read whole
 * and handed to readRichText, and the box's cursor is then put back at the start.
 */
#include "platform/richtextbox.h"

#include "platform/qtext.h"
#include "platform/rtfreader.h"

#include <QFile>
#include <QTextDocument>

bool loadRichText(QTextDocument& document, const std::string& path) {
    QFile file(qs(path));
    if (!file.open(QIODevice::ReadOnly)) {
        // Clearing keeps the rule that a failed load leaves the document empty.
        document.clear();
        return false;
    }
    const QByteArray rtf = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        document.clear();
        return false;
    }
    return readRichText(document, rtf);
}

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) { setReadOnly(true); }

bool RichTextBox::LoadFile(const std::string& path) {
    const bool loaded = loadRichText(*document(), path);
    moveCursor(QTextCursor::Start);  // a new text is read from its top
    return loaded;
}
