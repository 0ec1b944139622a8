#include "common/armedtextbox.h"

int platformKeyCode(int) { return 0; }

ArmedTextBox::ArmedTextBox(QWidget* parent, LeaveOrder order) : QLineEdit(parent), order(order) {
    connect(this, &QLineEdit::textChanged, this, &ArmedTextBox::Change);
}
bool ArmedTextBox::armed() const { return false; }
void ArmedTextBox::arm() {}
void ArmedTextBox::disarm() {}
void ArmedTextBox::focusInEvent(QFocusEvent* event) { QLineEdit::focusInEvent(event); emit GotFocus(); }
void ArmedTextBox::focusOutEvent(QFocusEvent* event) { QLineEdit::focusOutEvent(event); emit LostFocus(); }
void ArmedTextBox::keyPressEvent(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }
