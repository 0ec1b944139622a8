#include "main/torvmain.h"

namespace forms {

void Torvmain::Command2_Click() {}
void Torvmain::mnucamtool_Click() {}

}  // namespace forms
