#include "classic/pistons/core/chains/chains.h"

// Wiseco's arms are not written yet: no test holds, so it lists nothing.
int wisecoPistonArm(std::string_view, float)
{
    return 0;
}
