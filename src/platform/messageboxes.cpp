/*
 * Shows a modal Qt message box built from the text, title, button set and icon. It then turns the
 * button pressed back into a MsgAnswer.
 */
#include "platform/messageboxes.h"

#include "platform/qtext.h"

#include <QApplication>
#include <QMessageBox>

MsgAnswer QtMessageBoxes::MsgBox(const std::string& text, const std::string& title,
                                 MsgButtons buttons, MsgIcon icon) {
    // Turns each CR LF or lone CR into a Qt line break, so "a\rb" shows on two lines.
    QString shown = withLineBreaks(text);

    // The box is modal over whichever window is active. With no active window it has no parent.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(windowTitle(title));
    box.setText(shown);
    // Plain text keeps characters such as "<" from being read as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // exec blocks until the box closes and returns the standard button that closed it.
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::Cancel;
    }
}
