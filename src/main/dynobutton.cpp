#include "main/torvmain.h"

namespace forms {

void Torvmain::btndyno_Click() {}
void Torvmain::mnudyno_Click() {}

}  // namespace forms
