#include "main/torvmain.h"

namespace forms {

void Torvmain::btninjector_Click() {}
void Torvmain::btndtc_Click() {}
void Torvmain::btnet_Click() {}

}  // namespace forms
