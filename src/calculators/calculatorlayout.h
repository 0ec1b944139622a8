#pragma once
#include <array>
#include <functional>
#include <string_view>

class Label;
class QPushButton;
class QRadioButton;
class QWidget;

// Layout pieces the calculators share, made with the control kit (platform/controlkit.h).

// A row mark such as "A:" in fixed-pitch type, 255 twips square.
Label* rowMark(QWidget& window, std::string_view caption, int left, int top);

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
