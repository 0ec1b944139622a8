#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// BRC: nothing for the big-block Chevrolets from 4.440 up to 4.500, the FE or any Mopar; the
// four other Fords at every bore.
int brcPistonArm(std::string_view type, float bore)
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
    if (type == "Ford 351-400")
        return 7;
    if (type == "Ford 429-460")
        return 8;
    return 0;
}
