#pragma once
#include <string_view>

// The engine-type pairs that many catalogue arms and checks treat alike; every comparison is exact.
inline bool isSbChevy(std::string_view type)
{
    return type == "SB Chevy - big journal" || type == "SB Chevy - small journal";
}

inline bool isBbChevy(std::string_view type)
{
    return type == "BB Chevy - Aluminum" || type == "BB Chevy - cast iron";
}

inline bool isMoparBOrRb(std::string_view type)
{
    return type == "Mopar RB Block" || type == "Mopar B block";
}
