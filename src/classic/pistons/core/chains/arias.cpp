#include "classic/pistons/core/chains/chains.h"

// Arias's arms are not written yet: no test holds, so it lists nothing.
int ariasPistonArm(std::string_view, float)
{
    return 0;
}
