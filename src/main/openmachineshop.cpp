#include "main/torvmain.h"

namespace forms {

void Torvmain::btnms_Click() {}
void Torvmain::mnums_Click() {}

}  // namespace forms
