#include "calculators/calculatorwindow.h"

#include "app/program.h"
#include "main/torvmain.h"
#include "platform/windowplacement.h"

#include <QWidget>

namespace forms {

void CalculatorWindow::open() {
    program.Torvmain().setEnabled(false);
    setEnabled(true);
    if (!Visible()) placeOver(*window(), program.Torvmain().window());
    Show();
}

void CalculatorWindow::Form_QueryUnload(bool&) {
    setEnabled(false);
    program.Torvmain().setEnabled(true);
    Hide();
    program.Torvmain().Show();
}

}  // namespace forms
