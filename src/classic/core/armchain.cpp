/*
 * Maps an engine type to a catalogue arm and an arm to rows. firstArm scans a chain in order, and
 * armRows fetches that arm from the maker's file.
 */
#include "classic/core/armchain.h"

#include "common/core/catalogue.h"

int firstArm(std::span<const ArmTest> chain, std::string_view enginetype)
{
    // Needed because a one-text link's second place is empty, and without this check it would
    // match the empty type.
    if (enginetype.empty())
        return 0;
    for (const ArmTest& test : chain)
        for (std::string_view text : test.enginetypes)
            if (text == enginetype)
                return test.arm;
    return 0;
}

std::span<const std::string_view> armRows(std::string_view kind, std::string_view maker, int arm)
{
    // Arm 0, which firstArm gives when nothing matches, yields no rows, and so does a catalogue
    // that is not found.
    const Catalogue* catalogue = arm ? findCatalogue(kind, maker) : nullptr;
    return catalogue ? catalogue->rows(arm) : std::span<const std::string_view>{};
}
