#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// TRW: arm 1 is the big journal's alone, so the small journal takes arm 2 at every bore below
// 4.000. Arms 2, 10 and 14 state only an upper bound and depend on the arm before them.
int trwPistonArm(std::string_view type, float bore)
{
    if (type == "SB Chevy - big journal" && bore < 3.875f)
        return 1;
    if (isSbChevy(type) && bore < 4.0f)
        return 2;
    if (isSbChevy(type) && bore >= 4.0f && bore < 4.125f)
        return 3;
    if (isSbChevy(type) && bore >= 4.125f)
        return 4;
    if (isBbChevy(type) && bore < 4.44f)
        return 5;
    if (type == "Ford 289-302")
        return 6;
    if (type == "Ford 429-460")
        return 7;
    if (type == "Ford 351W")
        return 8;
    if (type == "Ford FE block" && bore < 4.13f)
        return 9;
    if (type == "Ford FE block" && bore < 4.23f)
        return 10;
    if (type == "Ford FE block" && bore >= 4.23f)
        return 11;
    if (type == "Ford 351-400")
        return 12;
    if (type == "Mopar A block" && bore < 4.0f)
        return 13;
    if (type == "Mopar A block" && bore < 4.04f)
        return 14;
    if (type == "Mopar A block" && bore >= 4.04f)
        return 15;
    if (isMoparBOrRb(type) && bore < 4.32f)
        return 16;
    if (isMoparBOrRb(type) && bore >= 4.32f)
        return 17;
    return 0;
}
