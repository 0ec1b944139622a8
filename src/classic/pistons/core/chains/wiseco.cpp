#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// Wiseco: arm 4 states only an upper bound and takes its lower one from arm 3. The two FE arms
// exclude each other, the one below 4.230 standing last.
int wisecoPistonArm(std::string_view type, float bore)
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
    if (type == "Ford 351-400")
        return 7;
    if (type == "Ford 429-460")
        return 8;
    if (type == "Ford 351W")
        return 9;
    if (type == "Ford FE block" && bore >= 4.23f)
        return 10;
    if (type == "Mopar A block" && bore < 4.04f)
        return 11;
    // The bore test binds the RB Block alone: the B block takes this arm at every bore.
    if ((type == "Mopar RB Block" && bore >= 4.32f) || type == "Mopar B block")
        return 12;
    if (type == "Ford FE block" && bore < 4.23f)
        return 13;
    return 0;
}
