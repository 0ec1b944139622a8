#include "camtools/torvcamtools.h"

#include <QWidget>

namespace forms {

void torvcamtools::createControls(QWidget& window) {
    window.setWindowTitle("Cam Toolkit");
    window.resize(400, 300);
}

}  // namespace forms
