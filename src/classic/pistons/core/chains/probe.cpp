#include "classic/pistons/core/chains/chains.h"

// Probe's arms are not written yet: no test holds, so it lists nothing.
int probePistonArm(std::string_view, float)
{
    return 0;
}
