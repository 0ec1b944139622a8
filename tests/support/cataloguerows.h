#pragma once
#include "common/core/catalogue.h"

#include <map>
#include <string>
#include <vector>

// A maker's rows by arm number, each arm's in list order: as the embedded catalogue holds them,
// or as a checker's fixture writes them out.
using ArmRows = std::map<int, std::vector<std::string>>;

// The rows of an embedded catalogue; none where there is no catalogue.
inline ArmRows armRowsOf(const Catalogue* catalogue)
{
    ArmRows rows;
    if (catalogue)
        for (const CatalogueArm& arm : catalogue->arms)
            rows[arm.number] = {arm.rows.begin(), arm.rows.end()};
    return rows;
}
