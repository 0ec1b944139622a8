/*
 * Each of three buttons opens one calculator window through the program's shared instance.
 */
#include "app/program.h"
#include "calculators/injector.h"
#include "calculators/mspeedcalc.h"
#include "calculators/quartercalc.h"
#include "main/torvmain.h"

namespace forms {

void Torvmain::btninjector_Click() { program.injector().open(); }
void Torvmain::btndtc_Click() { program.mspeedcalc().open(); }
void Torvmain::btnet_Click() { program.quartercalc().open(); }

}  // namespace forms
