/*
 * Finds an arm's rows by a linear scan. The first arm with that number wins.
 */
#include "common/core/catalogue.h"

std::span<const std::string_view> Catalogue::rows(int number) const
{
    for (const CatalogueArm& arm : arms)
        if (arm.number == number)
            return arm.rows;
    return {};
}
