/*
 * Makes the row mark and the solve-for rows through the control kit, at the same twip places as
 * the calculators' own control functions.
 */
#include "calculators/calculatorlayout.h"

#include "platform/controlkit.h"

#include <QRadioButton>

Label* rowMark(QWidget& window, std::string_view caption, int left, int top) {
    return kit::label(window, caption, {left, top, 255, 255}, {.fixedPitch = true});
}

void solveForRow(QWidget& window, std::string_view caption, int index, int pitch,
                 QPushButton*& chooser, QRadioButton*& indicator,
                 const std::function<void(int)>& chosen) {
    indicator = kit::option(window, {}, {120, 600 + pitch * index, 255, 255});
    // The click handler copies chosen and index, so each button reports its own row.
    chooser = kit::button(window, caption, {480, 480 + pitch * index, 1335, 495},
                          [chosen, index] { chosen(index); });
}
