/*
 * Maps a manifold maker and an engine type to the catalogue rows the Manifolds frame lists.
 * Aftermarket makers pick an arm with firstArm over the maker's chain of ArmTests, then read that
 * arm's rows with armRows from the maker's file. The stock maker has an empty chain and builds its
 * list from single rows chosen step by step. The makers array is indexed by the ManifoldMaker
 * value, so its entries must keep the enum's order.
 */
#include "classic/core/manifoldcatalogue.h"

#include "classic/core/armchain.h"
#include "classic/core/enginepairs.h"
#include "classic/core/enginetypes.h"

#include <algorithm>
#include <array>

namespace {

// These two steps open every aftermarket chain: arm 1 matches either small-block type and arm 2
// either big-block type.
constexpr ArmTest smallBlocks{1, {"SB Chevy - big journal", "SB Chevy - small journal"}};
constexpr ArmTest bigBlocks{2, {"BB Chevy - Aluminum", "BB Chevy - cast iron"}};

// One chain serves two makers, the second and fourth entries of makers, so a change here changes
// both.
constexpr ArmTest edelbrockAndOffenhauser[] = {
    smallBlocks, bigBlocks, {3, {"Ford 289-302"}}, {4, {"Ford 351W"}}, {5, {"Ford 351-400"}},
    {6, {"Ford FE block"}}, {7, {"Ford 429-460"}}, {8, {"Mopar A block"}}, {9, {"Mopar B block"}},
    {10, {"Mopar RB Block"}},
};
constexpr ArmTest holley[] = {
    smallBlocks, bigBlocks, {3, {"Ford 289-302"}}, {4, {"Mopar A block"}}, {5, {"Mopar B block"}},
    {6, {"Mopar RB Block"}},
};
constexpr ArmTest weiand[] = {
    smallBlocks, bigBlocks, {3, {"Ford 289-302"}}, {4, {"Ford 351-400"}}, {5, {"Ford FE block"}},
    {6, {"Ford 429-460"}}, {7, {"Mopar A block"}}, {8, {"Mopar B block"}}, {9, {"Mopar RB Block"}},
};

struct ManifoldMakerChain {
    std::string_view file;
    std::span<const ArmTest> chain;
};

// In the order of ManifoldMaker; the stock list's steps are in manifoldRows.
constexpr std::array<ManifoldMakerChain, 5> makers{{
    {"oem", {}},
    {"edelbrock", edelbrockAndOffenhauser},
    {"holley", holley},
    {"offenhauser", edelbrockAndOffenhauser},
    {"weiand", weiand},
}};

bool isEngineType(std::string_view text)
{
    const auto types = engineTypes();
    return std::any_of(types.begin(), types.end(), [&](const EngineType& type) { return type.name == text; });
}

// The stock row file holds one row a step, in step order. The first and the last step name the
// engine types they leave out; a text that is no engine type (none chosen) takes neither.
std::vector<std::string_view> stockRows(std::string_view enginetype, std::int16_t barrels)
{
    // Each stock step is the first row of the stock file's arm of the same number.
    const auto step = [](int arm) { return armRows("manifolds", "oem", arm)[0]; };
    const bool engineType = isEngineType(enginetype);
    std::vector<std::string_view> rows;
    // The barrels limit lets 0 (none chosen) and 2 through. For example, an eligible type with 4
    // barrels skips this step.
    if (engineType && !isMoparBOrRb(enginetype) && barrels <= 2)
        rows.push_back(step(1));
    rows.push_back(step(2));
    if (engineType && !isBbChevy(enginetype) && enginetype != "Ford 351-400")
        rows.push_back(step(3));
    return rows;
}

}  // namespace

int manifoldArm(ManifoldMaker maker, std::string_view enginetype)
{
    // The enum value is used directly as the index into makers.
    return firstArm(makers[static_cast<int>(maker)].chain, enginetype);
}

std::vector<std::string_view> manifoldRows(ManifoldMaker maker, std::string_view enginetype, std::int16_t barrels)
{
    if (maker == ManifoldMaker::OEM)
        return stockRows(enginetype, barrels);
    // The returned rows are copied into a vector, the type the stock branch builds, so both
    // branches return the same owning type.
    const auto rows = armRows("manifolds", makers[static_cast<int>(maker)].file, manifoldArm(maker, enginetype));
    return {rows.begin(), rows.end()};
}
