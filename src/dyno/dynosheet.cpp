#include "dyno/torvanalysis.h"

namespace forms {

void torvanalysis::btnPrint_Click() {}

}  // namespace forms
