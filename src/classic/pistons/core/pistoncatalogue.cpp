/*
 * Pairs each piston maker with its row file name and its chain of bore tests through one table
 * indexed by the maker's enum value. pistonRows runs the maker's chain to pick an arm, then hands
 * the "pistons" folder, that file name and the arm to armRows. readPistonRow reads three fixed
 * column spans of a row.
 */
#include "classic/pistons/core/pistoncatalogue.h"

#include "classic/core/armchain.h"
#include "classic/pistons/core/chains/chains.h"
#include "common/core/columnform.h"

namespace {

struct MakerEntry {
    std::string_view rowFile;
    int (*chain)(std::string_view enginetype, float bore);
};

// Indexed by PistonMaker.
constexpr MakerEntry makers[] = {
    {"oem", oemPistonArm},
    {"arias", ariasPistonArm},
    {"childs-and-albert", childsAndAlbertPistonArm},
    {"diamond", diamondPistonArm},
    {"je", jePistonArm},
    {"lunati", lunatiPistonArm},
    {"manley", manleyPistonArm},
    {"ross", rossPistonArm},
    {"silv-o-lite", silvOLitePistonArm},
    {"speed-pro", speedProPistonArm},
    {"trw", trwPistonArm},
    {"wiseco", wisecoPistonArm},
    {"probe", probePistonArm},
    {"brc", brcPistonArm},
    {"srp", srpPistonArm},
};
// The assert checks only the count, so the table must be kept in the enum's order by hand, or a
// maker gets another's file and chain.
static_assert(std::size(makers) == int(PistonMaker::SRP) + 1);

const MakerEntry& entry(PistonMaker maker)
{
    // The maker must be one of the listed enumerators, since its value indexes the table directly.
    return makers[static_cast<int>(maker)];
}

}  // namespace

std::string_view pistonRowFile(PistonMaker maker)
{
    return entry(maker).rowFile;
}

int pistonArm(PistonMaker maker, std::string_view enginetype, float bore)
{
    return entry(maker).chain(enginetype, bore);
}

std::span<const std::string_view> pistonRows(PistonMaker maker, std::string_view enginetype, float bore)
{
    return armRows("pistons", pistonRowFile(maker), pistonArm(maker, enginetype, bore));
}

PistonRowFigures readPistonRow(const std::string& row)
{
    return {rowFigure(row, 2, 6), rowFigure(row, 12, 16), rowFigure(row, 21, 25)};
}
