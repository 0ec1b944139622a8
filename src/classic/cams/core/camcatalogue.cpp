/*
 * Chooses which catalogue arm a cam maker lists for the engine type and fetches that arm's rows.
 * chain picks the maker's ordered arm tests, and firstArm takes the first arm whose text the
 * engine type meets. armRows then reads that arm's rows from the maker's catalogue.
 */
#include "classic/cams/core/camcatalogue.h"

#include "classic/core/armchain.h"

namespace {

// Each arm's number stays with the arm, not with its place in a list: Ultradyne's list drops the
// 351W arm, yet "Ford FE block" still gives it 7.
constexpr ArmTest smallBlockChevy{1, {"SB Chevy - big journal", "SB Chevy - small journal"}};
constexpr ArmTest moparA{2, {"Mopar A block"}};
constexpr ArmTest moparB{3, {"Mopar RB Block", "Mopar B block"}};
constexpr ArmTest ford289{4, {"Ford 289-302"}};
constexpr ArmTest ford351W{5, {"Ford 351W"}};
constexpr ArmTest ford351{6, {"Ford 351-400"}};
constexpr ArmTest fordFE{7, {"Ford FE block"}};
constexpr ArmTest ford429{8, {"Ford 429-460"}};
constexpr ArmTest bigBlockChevy{9, {"BB Chevy - Aluminum", "BB Chevy - cast iron"}};

// Every maker tests the arms in this order; Cam Motion leaves out the FE arm, Ultradyne the 351W
// arm, and Super Stock Industries tests only the small-block Chevrolets.
constexpr ArmTest everyArm[] = {smallBlockChevy, moparA, moparB, ford289, ford351W, ford351, fordFE, ford429, bigBlockChevy};
constexpr ArmTest camMotion[] = {smallBlockChevy, moparA, moparB, ford289, ford351W, ford351, ford429, bigBlockChevy};
constexpr ArmTest ultradyne[] = {smallBlockChevy, moparA, moparB, ford289, ford351, fordFE, ford429, bigBlockChevy};
constexpr ArmTest superStockIndustries[] = {smallBlockChevy};

// Eleven of the fourteen makers fall to the default and test every arm.
std::span<const ArmTest> chain(CamMaker maker)
{
    switch (maker) {
    case CamMaker::CamMotion: return camMotion;
    case CamMaker::Ultradyne: return ultradyne;
    case CamMaker::SuperStockIndustries: return superStockIndustries;
    default: return everyArm;
    }
}

}  // namespace

int camArm(CamMaker maker, std::string_view enginetype)
{
    return firstArm(chain(maker), enginetype);
}

std::span<const std::string_view> camRows(CamMaker maker, std::string_view enginetype)
{
    return armRows("cams", camCatalogueName(maker), camArm(maker, enginetype));
}
