#pragma once
#include <QLineEdit>

// Maps a Qt key to the platform key code the windows' key handlers look at
// (Left 37, Right 39, Shift 16, Tab 9, Enter 13, digits 48-57, letters 65-90, ...). A key
// combined with Qt::KeypadModifier gives the keypad codes (digits 96-105); 0 for unknown keys.
int platformKeyCode(int qtKey);

// A numeric entry box that turns white on blue when it takes the focus (armed); while armed, the
// first key empties it unless that key is Left, Right, Shift or Tab, and any first key disarms it
// (black on white). Leaving disarms it too, before or after the window's own leave work.
class ArmedTextBox : public QLineEdit {
    Q_OBJECT
public:
    enum class LeaveOrder { ColoursFirst, WorkFirst };
    explicit ArmedTextBox(QWidget* parent, LeaveOrder order = LeaveOrder::ColoursFirst);

    // Armed exactly while the background is blue.
    bool armed() const;
    void arm();
    void disarm();

signals:
    // After the box armed itself.
    void GotFocus();
    // Before the key takes effect, after the armed rule ran; `keyCode` is the platform key code.
    void KeyDown(int keyCode, int shift);
    // A typed character (Enter is 13); a handler may set it to 0 to swallow the character.
    void KeyPress(int& keyAscii);
    // The focus left; the colours are restored before or after this as the LeaveOrder says.
    void LostFocus();
    // Every change of the text, the program's own included.
    void Change();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setColours(QColor text, QColor background);

    LeaveOrder order;
    // The box holds the focus as its window sees it: a popup, a message box or another active
    // window takes Qt's focus away for a while without the user leaving the box.
    bool holdsFocus = false;
};
