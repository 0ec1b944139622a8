// The port work options of the "Modify Ports" frame: each sets the port word and nothing else.
#include "classic/f.h"

namespace forms {

void f::optPortStock_Click() { Intake = "stock"; }
void f::optPortClean_Click() { Intake = "clean"; }
void f::optPortProf_Click() { Intake = "prof"; }

}  // namespace forms
