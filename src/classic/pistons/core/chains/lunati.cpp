#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// Lunati: small-block Chevrolet only, below and from 4.125.
int lunatiPistonArm(std::string_view type, float bore)
{
    if (isSbChevy(type) && bore >= 4.0f && bore < 4.125f)
        return 1;
    if (isSbChevy(type) && bore >= 4.125f)
        return 2;
    return 0;
}
