#include "main/torvsummary.h"

#include <QWidget>

namespace forms {

void torvsummary::createControls(QWidget& window) {
    window.setWindowTitle("Active Setup");
    window.resize(400, 300);
}

}  // namespace forms
