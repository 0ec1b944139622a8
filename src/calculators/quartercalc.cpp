#include "calculators/quartercalc.h"

#include <QWidget>

namespace forms {

void quartercalc::createControls(QWidget& window) {
    window.setWindowTitle("1/4 Mile Calculator");
    window.resize(400, 300);
}

}  // namespace forms
