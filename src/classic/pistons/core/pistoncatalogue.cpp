#include "classic/pistons/core/pistoncatalogue.h"

#include "classic/core/armchain.h"
#include "classic/pistons/core/chains/chains.h"
#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"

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
static_assert(std::size(makers) == int(PistonMaker::SRP) + 1);

const MakerEntry& entry(PistonMaker maker)
{
    return makers[static_cast<int>(maker)];
}

float columnValue(const std::string& row, int first, int last)
{
    return static_cast<float>(lenientValue(columns(row, first, last)));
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
    return {columnValue(row, 2, 6), columnValue(row, 12, 16), columnValue(row, 21, 25)};
}
