#include "classic/core/headcatalogue.h"

#include "classic/core/armchain.h"

namespace {

constexpr ArmTest smallBlockChevy{1, {"SB Chevy - big journal", "SB Chevy - small journal"}};

// The aftermarket heads fit the small-block Chevrolets; World also the big blocks and two Fords.
constexpr ArmTest aftermarket[] = {smallBlockChevy};
constexpr ArmTest world[] = {
    smallBlockChevy,
    {2, {"BB Chevy - Aluminum", "BB Chevy - cast iron"}},
    {3, {"Ford 351W", "Ford 289-302"}},
};

// The stock chain; the "Ford FE block" link stands for arms 6 and 7, which the bore tells apart.
constexpr ArmTest stock[] = {
    smallBlockChevy,
    {2, {"BB Chevy - Aluminum", "BB Chevy - cast iron"}},
    {3, {"Ford 289-302"}},
    {4, {"Ford 429-460"}},
    {5, {"Ford 351W"}},
    {6, {"Ford FE block"}},
    {8, {"Ford 351-400"}},
    {9, {"Mopar A block"}},
    {10, {"Mopar RB Block", "Mopar B block"}},
};

constexpr std::string_view files[] = {"oem", "air-flow-res", "brodix", "edelbrock", "trick-flow", "world"};

}  // namespace

int headArm(HeadMaker maker, std::string_view enginetype, float bore)
{
    if (maker == HeadMaker::World)
        return firstArm(world, enginetype);
    if (maker != HeadMaker::OEM)
        return firstArm(aftermarket, enginetype);
    const int arm = firstArm(stock, enginetype);
    // The bigger FE bores have their own, longer list.
    return arm == 6 && !(bore < 4.13f) ? 7 : arm;
}

std::span<const std::string_view> headRows(HeadMaker maker, std::string_view enginetype, float bore)
{
    return armRows("heads", files[static_cast<int>(maker)], headArm(maker, enginetype, bore));
}
