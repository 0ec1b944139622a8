#include "platform/richtextbox.h"

#include <QTextDocument>

bool loadRichText(QTextDocument& document, const std::string&) {
    document.clear();
    return false;
}

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) { setReadOnly(true); }

bool RichTextBox::LoadFile(const std::string& path) { return loadRichText(*document(), path); }
