#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// Probe: nothing for the big-block Chevrolets from 4.440 up to 4.500, the FE, the 429-460 or
// any Mopar; the three small Fords at every bore.
int probePistonArm(std::string_view type, float bore)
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
    return 0;
}
