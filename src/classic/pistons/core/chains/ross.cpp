#include "classic/pistons/core/chains/chains.h"

// Ross's arms are not written yet: no test holds, so it lists nothing.
int rossPistonArm(std::string_view, float)
{
    return 0;
}
