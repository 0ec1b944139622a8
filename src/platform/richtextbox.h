#pragma once
#include <QTextEdit>
#include <string>

class QTextDocument;

// Reads the rich-text subset our help files use into a document; false when the file is missing
// or unreadable (the document is then left empty).
bool loadRichText(QTextDocument& document, const std::string& path);

// A read-only rich-text box, filled from a file.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent);
    // Shows the file's text; a missing or unreadable file leaves the box empty.
    bool LoadFile(const std::string& path);
};
