#include "classic/pistons/core/chains/chains.h"

// BRC's arms are not written yet: no test holds, so it lists nothing.
int brcPistonArm(std::string_view, float)
{
    return 0;
}
