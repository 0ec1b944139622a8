#include "dyno/torvanalysis.h"

#include <QWidget>

namespace forms {

void torvanalysis::createControls(QWidget& window) {
    window.setWindowTitle("Dyno");
    window.resize(400, 300);
}

}  // namespace forms
