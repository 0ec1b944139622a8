#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// Speed-Pro: arm 1 is the big journal's alone, so the small journal takes arm 2 at every bore
// below 4.000. Most arms state only an upper bound and depend on the arms before them.
int speedProPistonArm(std::string_view type, float bore)
{
    if (type == "SB Chevy - big journal" && bore < 3.875f)
        return 1;
    if (isSbChevy(type) && bore < 4.0f)
        return 2;
    if (isSbChevy(type) && bore >= 4.0f && bore < 4.125f)
        return 3;
    if (isSbChevy(type) && bore >= 4.125f)
        return 4;
    if (isBbChevy(type) && bore < 4.125f)
        return 5;
    if (isBbChevy(type) && bore < 4.25f)
        return 6;
    if (isBbChevy(type) && bore < 4.44f)
        return 7;
    if (isBbChevy(type) && bore >= 4.5f)
        return 8;
    if (type == "Ford 289-302")
        return 9;
    if (type == "Ford 351W")
        return 10;
    if (type == "Ford 351-400")
        return 11;
    if (type == "Ford FE block" && bore < 4.13f)
        return 12;
    if (type == "Ford FE block" && bore < 4.23f)
        return 13;
    if (type == "Ford 429-460")
        return 14;
    if (type == "Mopar A block" && bore < 4.0f)
        return 15;
    if (type == "Mopar A block" && bore < 4.04f)
        return 16;
    if (type == "Mopar A block" && bore >= 4.04f)
        return 17;
    // The bore test binds the RB Block alone: the B block takes this arm at every bore.
    if ((type == "Mopar RB Block" && bore < 4.32f) || type == "Mopar B block")
        return 18;
    return 0;
}
