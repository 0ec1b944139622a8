/*
 * Opens a calculator over a disabled main window, and on a close request gives the main window
 * back, enabled and shown.
 */
#include "calculators/calculatorwindow.h"

#include "app/program.h"
#include "platform/windowplacement.h"

#include <QWidget>

namespace forms {

void CalculatorWindow::open() {
    program.mainForm().setEnabled(false);
    setEnabled(true);
    if (!Visible()) placeOver(*window(), program.mainForm().window());
    Show();
}

void CalculatorWindow::Form_QueryUnload(bool&) {
    setEnabled(false);
    program.mainForm().setEnabled(true);
    Hide();
    program.mainForm().Show();
}

}  // namespace forms
