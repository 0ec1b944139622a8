#include "classic/pistons/core/chains/chains.h"

// Manley's arms are not written yet: no test holds, so it lists nothing.
int manleyPistonArm(std::string_view, float)
{
    return 0;
}
