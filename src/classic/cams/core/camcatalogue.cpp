#include "classic/cams/core/camcatalogue.h"

#include "common/core/catalogue.h"

#include <array>

namespace {

struct CamArmTest {
    int arm;
    std::array<std::string_view, 2> enginetypes;  // the second empty where one text meets the arm
};

// Every maker tests the arms in this order and stops at the first one met.
constexpr std::array<CamArmTest, 9> armTests{{
    {1, {"SB Chevy - big journal", "SB Chevy - small journal"}},
    {2, {"Mopar A block", ""}},
    {3, {"Mopar RB Block", "Mopar B block"}},
    {4, {"Ford 289-302", ""}},
    {5, {"Ford 351W", ""}},
    {6, {"Ford 351-400", ""}},
    {7, {"Ford FE block", ""}},
    {8, {"Ford 429-460", ""}},
    {9, {"BB Chevy - Aluminum", "BB Chevy - cast iron"}},
}};

bool makerTestsArm(CamMaker maker, int arm)
{
    switch (maker) {
    case CamMaker::CamMotion: return arm != 7;
    case CamMaker::Ultradyne: return arm != 5;
    case CamMaker::SuperStockIndustries: return arm == 1;
    default: return true;
    }
}

bool meets(const CamArmTest& test, std::string_view enginetype)
{
    for (std::string_view text : test.enginetypes)
        if (!text.empty() && text == enginetype)
            return true;
    return false;
}

}  // namespace

int camArm(CamMaker maker, std::string_view enginetype)
{
    for (const CamArmTest& test : armTests)
        if (makerTestsArm(maker, test.arm) && meets(test, enginetype))
            return test.arm;
    return 0;
}

std::span<const std::string_view> camRows(CamMaker maker, std::string_view enginetype)
{
    const int arm = camArm(maker, enginetype);
    const Catalogue* catalogue = arm ? findCatalogue("cams", camCatalogueName(maker)) : nullptr;
    if (!catalogue)
        return {};
    return catalogue->rows(arm);
}
