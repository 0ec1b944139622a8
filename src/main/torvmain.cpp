#include "main/torvmain.h"

#include <QWidget>

namespace forms {

void Torvmain::createControls(QWidget& window) {
    window.setWindowTitle("Torvane Engine Builder     ver. 1.2.01");
    window.resize(1024, 740);
}

}  // namespace forms
