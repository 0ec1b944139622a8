#include "calculators/calculatorwindow.h"

#include "app/program.h"
#include "main/torvmain.h"

namespace forms {

void CalculatorWindow::open() {
    program.Torvmain().setEnabled(false);
    setEnabled(true);
    Show();
}

void CalculatorWindow::Form_QueryUnload(bool&) {
    setEnabled(false);
    program.Torvmain().setEnabled(true);
    Hide();
    program.Torvmain().Show();
}

}  // namespace forms
