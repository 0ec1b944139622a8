/*
 * Maps Qt keys to the platform's numeric key codes, and builds on QLineEdit a box that arms itself
 * (white on blue) when it takes the focus. The armed state lives only in the palette: arm and
 * disarm set it, armed reads it back, and the first key press empties the text unless keepsText
 * allows it to stay, then disarms. holdsFocus pairs each focus in with a focus out, so GotFocus
 * and LostFocus fire once per real visit, even when a popup or another window takes Qt's focus for
 * a while. The LeaveOrder chosen at construction decides whether the colours are restored before
 * or after the LostFocus handlers run.
 */
#include "common/armedtextbox.h"

#include "platform/colours.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

const QColor armedText = colourFromBGR(0xFFFFFF);
const QColor armedBackground = colourFromBGR(0xFF0000);
const QColor disarmedText = colourFromBGR(0x000000);
const QColor disarmedBackground = colourFromBGR(0xFFFFFF);

// The keys whose first press leaves the old text in the box: Right, Left, Shift, Tab.
bool keepsText(int keyCode) {
    // Backtab also maps to 9, so Shift+Tab keeps the text as well.
    return keyCode == 39 || keyCode == 37 || keyCode == 16 || keyCode == 9;
}

// Focus changes that do not mean the user left the box: another window (a message box among
// them) became active, or a menu or popup opened.
bool isPassingFocusChange(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

// The platform's shift state: 1 Shift, 2 Ctrl, 4 Alt, the pressed modifier key itself included.
int shiftState(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const int key = event.key();
    // Worked example: pressing Ctrl alone gives key Key_Control, so bit 2 is set even if the
    // modifiers do not yet show Control. Shift+Ctrl+A gives 1 | 2 = 3.
    return (modifiers & Qt::ShiftModifier || key == Qt::Key_Shift ? 1 : 0) |
           (modifiers & Qt::ControlModifier || key == Qt::Key_Control ? 2 : 0) |
           (modifiers & Qt::AltModifier || key == Qt::Key_Alt ? 4 : 0);
}

// The character code of a typed key, or -1 when the key types nothing.
int typedCharacter(const QKeyEvent& event) {
    // Enter, Backspace and Escape take their codes from the key, not from the event text. Delete
    // types nothing, and a text starting with code 127 is refused as well.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return -1;
    default: break;
    }
    QString text = event.text();
    if (text.isEmpty() || text.at(0).unicode() == 127) return -1;
    return text.at(0).unicode();
}

int keypadCode(int key) {
    // Keypad digits run from 96, so Key_5 gives 101. Period and Comma both give 110.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return -1;
    }
}

}  // namespace

int platformKeyCode(int qtKey) {
    // Modifier bits are stripped from the key, while the keypad bit is still tested on qtKey, so
    // the keypad table is tried first. A keypad key that table lacks, such as Enter, falls through
    // to the main codes and gives 13.
    const int key = qtKey & ~Qt::KeyboardModifierMask;
    if (qtKey & Qt::KeypadModifier) {
        if (int code = keypadCode(key); code >= 0) return code;
    }
    // Qt's digit and letter key values equal the platform codes (Key_0 is 48, Key_A is 65), so
    // they pass through unchanged. F keys start at 112.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Shifted characters report the key they share on the keyboard.
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

// textChanged also fires on setText, so Change reports the program's own changes, including the
// emptying done by the armed rule.
ArmedTextBox::ArmedTextBox(QWidget* parent, LeaveOrder order) : QLineEdit(parent), order(order) {
    connect(this, &QLineEdit::textChanged, this, &ArmedTextBox::Change);
}

bool ArmedTextBox::armed() const { return palette().color(QPalette::Base) == armedBackground; }

void ArmedTextBox::arm() { setColours(armedText, armedBackground); }

void ArmedTextBox::disarm() { setColours(disarmedText, disarmedBackground); }

void ArmedTextBox::setColours(QColor text, QColor background) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
}

void ArmedTextBox::focusInEvent(QFocusEvent* event) {
    // The caret and whether any text was selected are taken before QLineEdit's own handling, which
    // may select all the text when the focus arrives.
    const int caret = cursorPosition();
    const bool selected = hasSelectedText();
    QLineEdit::focusInEvent(event);
    // Tabbing in selects nothing: the caret stays, so a Shift-modified first key inserts.
    if (!selected && hasSelectedText()) setCursorPosition(caret);
    // When the focus returns after a passing change, holdsFocus is still set, so the box neither
    // re-arms nor emits GotFocus a second time.
    if (holdsFocus) return;
    holdsFocus = true;
    arm();
    emit GotFocus();
}

void ArmedTextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A passing change leaves holdsFocus set and the colours as they are, so coming back from a
    // menu or a message box changes nothing.
    if (!holdsFocus || isPassingFocusChange(event->reason())) return;
    holdsFocus = false;
    if (order == LeaveOrder::ColoursFirst) disarm();
    emit LostFocus();
    if (order == LeaveOrder::WorkFirst) disarm();
}

void ArmedTextBox::keyPressEvent(QKeyEvent* event) {
    // The keypad bit is passed along so that keypad digits report 96-105 rather than 48-57.
    const int keyCode = platformKeyCode(event->key() | (event->modifiers() & Qt::KeypadModifier));
    if (armed()) {
        // The box is emptied before KeyDown is emitted, so handlers see the cleared text.
        // Disarming here lets every later key type normally.
        if (!keepsText(keyCode)) setText(QString());
        disarm();
    }
    emit KeyDown(keyCode, shiftState(*event));

    int ascii = typedCharacter(*event);
    if (ascii >= 0) {
        emit KeyPress(ascii);
        // Only a handler's 0 changes what happens next: the key is then withheld from QLineEdit.
        // Keys that type nothing (-1) skip KeyPress and go straight on.
        if (ascii == 0) return;
    }
    QLineEdit::keyPressEvent(event);
}
