#include "machineshop/ms1.h"

#include <QWidget>

namespace forms {

void ms1::createControls(QWidget& window) {
    window.setWindowTitle("Machine Shop");
    window.resize(400, 300);
}

}  // namespace forms
