#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// SRP: nothing for the big-block Chevrolets from 4.440 up to 4.500, the 351-400, the FE or the
// Mopar B and RB blocks; the 289-302, 351W and 429-460 at every bore.
int srpPistonArm(std::string_view type, float bore)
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
    if (type == "Ford 429-460")
        return 7;
    if (type == "Mopar A block" && bore < 4.04f)
        return 8;
    if (type == "Mopar A block" && bore >= 4.04f)
        return 9;
    return 0;
}
