#include "main/torvmain.h"

#include <QWidget>

namespace forms {

void Torvmain::createControls(QWidget& window) {
    window.setWindowTitle("Torvane Engine Builder     ver. 1.2.01");
    window.resize(1024, 740);
}

void Torvmain::UpdateSum() {}
void Torvmain::CheckDeck() {}
void Torvmain::Check_Clearance() {}
void Torvmain::mnuoptbase_Click() {}

}  // namespace forms
