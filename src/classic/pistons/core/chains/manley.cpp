#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// Manley: small and big blocks in two bands each, and the 289-302.
int manleyPistonArm(std::string_view type, float bore)
{
    if (isSbChevy(type) && bore >= 4.0f && bore < 4.125f)
        return 1;
    if (isSbChevy(type) && bore >= 4.125f)
        return 2;
    if (isBbChevy(type) && bore < 4.44f)
        return 3;
    if (isBbChevy(type) && bore >= 4.5f)
        return 4;
    if (type == "Ford 289-302")
        return 5;
    return 0;
}
