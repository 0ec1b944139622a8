/*
 * Reads a carburettor maker's rows from arm 1 of its file, whatever the engine type.
 */
#include "classic/core/carburettorcatalogue.h"

#include "classic/core/armchain.h"

std::span<const std::string_view> carburettorRows(CarbMaker maker)
{
    // Indexed by the CarbMaker value, so this order must follow that enum.
    static constexpr std::string_view files[] = {"carter", "edelbrock", "holley", "rochester"};
    return armRows("carburettors", files[static_cast<int>(maker)], 1);
}
