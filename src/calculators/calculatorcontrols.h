#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

class Label;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The calculators' controls, placed in twips (left, top, width, height).

// The window's caption, its client area in twips and its 8-point type, the size the layout is
// drawn for. The controls keep their places, so the size is fixed.
void designWindow(QWidget& window, const char* caption, int width, int height);

// A caption that wraps within its frame and starts at its top left corner.
Label* label(QWidget& window, std::string_view caption, int left, int top, int width, int height);
// A bold caption; `pointSize` 0 keeps the window's type size.
Label* boldLabel(QWidget& window, std::string_view caption, double pointSize, int left, int top,
                 int width, int height);
// A row mark such as "A:" in fixed-pitch type, 255 twips square.
Label* rowMark(QWidget& window, std::string_view caption, int left, int top);

QPushButton* button(QWidget& window, std::string_view caption, int left, int top, int width,
                    int height);
QLineEdit* textBox(QWidget& window, int left, int top, int width, int height);
// A one-pixel vertical line from `top` to `bottom` at `x`.
QFrame* verticalLine(QWidget& window, int x, int top, int bottom);

// Clears an indicator's selection; an indicator of an exclusive set cannot otherwise be cleared.
void clearIndicator(QRadioButton& indicator);

// Row i of the "solve for" column: the quantity's button at 480, 480 + pitch × i, and left of it
// an option indicator without caption at 120, 600 + pitch × i. A click on the button runs
// `chosen(i)`.
void solveForRow(QWidget& window, std::string_view caption, int index, int pitch,
                 QPushButton*& button, QRadioButton*& indicator,
                 const std::function<void(int)>& chosen);

// The whole "solve for" column, one row per caption.
template <std::size_t N>
void solveForColumn(QWidget& window, const std::array<std::string_view, N>& captions, int pitch,
                    std::array<QPushButton*, N>& buttons, std::array<QRadioButton*, N>& indicators,
                    const std::function<void(int)>& chosen) {
    for (std::size_t i = 0; i < N; ++i)
        solveForRow(window, captions[i], static_cast<int>(i), pitch, buttons[i], indicators[i],
                    chosen);
}
