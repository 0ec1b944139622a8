#include "classic/pistons/core/chains/chains.h"

// Childs and Albert's arms are not written yet: no test holds, so it lists nothing.
int childsAndAlbertPistonArm(std::string_view, float)
{
    return 0;
}
