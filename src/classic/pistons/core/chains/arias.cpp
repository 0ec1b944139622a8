#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// Arias. The Mopar test binds its bore bound to the RB block alone, so a B block takes the
// last arm at any bore; "Ford 351W" has no arm.
int ariasPistonArm(std::string_view type, float bore)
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
    if (type == "Ford 429-460")
        return 6;
    if (type == "Ford FE block")
        return 7;
    if (type == "Ford 351-400")
        return 8;
    if (type == "Mopar A block")
        return 9;
    if ((type == "Mopar RB Block" && bore >= 4.32f) || type == "Mopar B block")
        return 10;
    return 0;
}
