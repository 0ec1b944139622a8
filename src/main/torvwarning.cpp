#include "main/torvwarning.h"

#include <QWidget>

namespace forms {

void torvwarning::createControls(QWidget& window) {
    window.setWindowTitle("Warning");
    window.resize(400, 300);
}

}  // namespace forms
