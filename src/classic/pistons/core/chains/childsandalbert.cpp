#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// Childs and Albert. The second big-block arm states only its upper bound and takes its
// lower bound (4.250) from the arm before it, so the order of the tests matters.
int childsAndAlbertPistonArm(std::string_view type, float bore)
{
    if (isSbChevy(type) && bore < 3.875f)
        return 1;
    if (isSbChevy(type) && bore >= 4.0f && bore < 4.125f)
        return 2;
    if (isSbChevy(type) && bore >= 4.125f)
        return 3;
    if (isBbChevy(type) && bore < 4.25f)
        return 4;
    if (isBbChevy(type) && bore < 4.44f)
        return 5;
    if (type == "Ford 289-302")
        return 6;
    if (type == "Ford 351W")
        return 7;
    if (type == "Ford 351-400")
        return 8;
    if (type == "Ford 429-460")
        return 9;
    if (type == "Mopar A block" && bore < 4.04f)
        return 10;
    if (isMoparBOrRb(type) && bore < 4.32f)
        return 11;
    return 0;
}
