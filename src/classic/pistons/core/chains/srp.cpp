#include "classic/pistons/core/chains/chains.h"

// SRP's arms are not written yet: no test holds, so it lists nothing.
int srpPistonArm(std::string_view, float)
{
    return 0;
}
