#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// OEM: the stock pistons. An arm stating only an upper bound takes its lower bound from the
// arm before it, so the order of the tests matters.
int oemPistonArm(std::string_view type, float bore)
{
    if (type == "Ford 289-302")
        return 1;
    if (type == "Ford 351W")
        return 2;
    if (type == "Ford 351-400")
        return 3;
    if (type == "Ford 429-460")
        return 4;
    if (isSbChevy(type) && bore < 3.875f)
        return 5;
    if (isSbChevy(type) && bore >= 3.875f && bore < 4.0f)
        return 6;
    if (isSbChevy(type) && bore >= 4.0f && bore < 4.125f)
        return 7;
    if (isSbChevy(type) && bore >= 4.125f)
        return 8;
    if (isBbChevy(type) && bore < 4.25f)
        return 9;
    if (isBbChevy(type) && bore < 4.44f)
        return 10;
    if (type == "Ford FE block" && bore < 4.13f)
        return 11;
    if (type == "Ford FE block" && bore < 4.23f)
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
