/*
 * Stores each caption verbatim and shows the withLineBreaks form of it as plain text.
 */
#include "platform/label.h"

#include "platform/qtext.h"

Label::Label(QWidget* parent, const std::string& caption) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

void Label::setCaption(const std::string& text) {
    caption = text;
    QString shown = withLineBreaks(text);
    setText(shown);
}
