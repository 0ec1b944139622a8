#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// Diamond: small and big blocks in two bands each, two Fords, the A block either side of 4.040.
int diamondPistonArm(std::string_view type, float bore)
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
    if (type == "Ford 351W")
        return 6;
    if (type == "Mopar A block" && bore < 4.04f)
        return 7;
    if (type == "Mopar A block" && bore >= 4.04f)
        return 8;
    return 0;
}
