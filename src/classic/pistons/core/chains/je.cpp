#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// JE: nothing for "Ford 351-400" or the Mopar types. Arm 4 states only its upper bound and
// takes the bores from 4.440 up that arm 3 leaves.
int jePistonArm(std::string_view type, float bore)
{
    if (isSbChevy(type) && bore >= 4.0f && bore < 4.125f)
        return 1;
    if (isSbChevy(type) && bore >= 4.125f)
        return 2;
    if (isBbChevy(type) && bore < 4.44f)
        return 3;
    if (isBbChevy(type) && bore < 4.5f)
        return 4;
    if (isBbChevy(type) && bore >= 4.5f)
        return 5;
    if (type == "Ford 289-302")
        return 6;
    if (type == "Ford 351W")
        return 7;
    if (type == "Ford FE block" && bore >= 4.23f)
        return 8;
    if (type == "Ford 429-460")
        return 9;
    return 0;
}
