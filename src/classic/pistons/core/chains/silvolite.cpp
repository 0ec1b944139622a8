#include "classic/pistons/core/chains/chains.h"
#include "classic/core/enginepairs.h"

// Silv-O-Lite: arm 1 is the big journal's alone, so the small journal lists nothing below
// 4.000. Arms 5 and 11 state only an upper bound and take their lower one from the arm before.
int silvOLitePistonArm(std::string_view type, float bore)
{
    if (type == "SB Chevy - big journal" && bore < 3.875f)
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
    if (type == "Ford 429-460" && bore < 4.36f)
        return 7;
    if (type == "Ford 429-460" && bore >= 4.36f)
        return 8;
    if (type == "Ford 351W")
        return 9;
    if (type == "Ford FE block" && bore < 4.13f)
        return 10;
    if (type == "Ford FE block" && bore < 4.23f)
        return 11;
    if (type == "Ford 351-400")
        return 12;
    if (type == "Mopar A block")
        return 13;
    if (isMoparBOrRb(type) && bore < 4.32f)
        return 14;
    if (isMoparBOrRb(type) && bore >= 4.32f)
        return 15;
    return 0;
}
