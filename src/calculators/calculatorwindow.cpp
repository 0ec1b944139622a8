#include "calculators/calculatorwindow.h"

#include "app/program.h"
#include "main/torvmain.h"

#include <QWidget>
#include <QWindow>

namespace forms {

namespace {

// Centred over the main window and kept above it, as a dialog of it: a click on the disabled
// main window must not bury the calculator behind it.
void placeOver(QWidget& calculator, QWidget* mainWindow) {
    if (!mainWindow) return;
    calculator.setWindowFlag(Qt::Dialog);
    calculator.move(mainWindow->geometry().center() - calculator.rect().center());
    calculator.winId();
    mainWindow->winId();
    calculator.windowHandle()->setTransientParent(mainWindow->windowHandle());
}

}  // namespace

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
