#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// Ross. The middle FE arm states only its upper bound and takes 4.130 from the arm before it;
// the Mopar test binds its bore bound to the RB block alone, so a B block takes the last arm
// at any bore.
int rossPistonArm(std::string_view type, float bore)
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
    if (type == "Ford FE block" && bore < 4.13f)
        return 8;
    if (type == "Ford FE block" && bore < 4.23f)
        return 9;
    if (type == "Ford FE block" && bore >= 4.23f)
        return 10;
    if (type == "Mopar A block" && bore < 4.04f)
        return 11;
    if (type == "Mopar A block" && bore >= 4.04f)
        return 12;
    if ((type == "Mopar RB Block" && bore >= 4.32f) || type == "Mopar B block")
        return 13;
    return 0;
}
