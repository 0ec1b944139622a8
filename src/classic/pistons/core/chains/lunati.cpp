#include "classic/pistons/core/chains/chains.h"

// Lunati's arms are not written yet: no test holds, so it lists nothing.
int lunatiPistonArm(std::string_view, float)
{
    return 0;
}
