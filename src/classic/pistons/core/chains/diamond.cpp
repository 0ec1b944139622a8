#include "classic/pistons/core/chains/chains.h"

// Diamond's arms are not written yet: no test holds, so it lists nothing.
int diamondPistonArm(std::string_view, float)
{
    return 0;
}
