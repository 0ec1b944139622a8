#include "calculators/mspeedcalc.h"

#include <QWidget>

namespace forms {

void mspeedcalc::createControls(QWidget& window) {
    window.setWindowTitle("Drivetrain Calculator");
    window.resize(400, 300);
}

}  // namespace forms
