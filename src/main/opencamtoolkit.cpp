#include "app/program.h"
#include "camtools/torvcamtools.h"
#include "main/torvmain.h"

namespace forms {

// A companion window: the main window stays enabled; the toolkit's show reloads it from CAM.
void Torvmain::Command2_Click() { program.torvcamtools().Show(); }
void Torvmain::mnucamtool_Click() { Command2_Click(); }

}  // namespace forms
