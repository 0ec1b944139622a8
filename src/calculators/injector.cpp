#include "calculators/injector.h"

#include <QWidget>

namespace forms {

void injector::createControls(QWidget& window) {
    window.setWindowTitle("Fuel Injector Calculator");
    window.resize(400, 300);
}

}  // namespace forms
