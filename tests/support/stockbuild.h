#pragma once
#include "main/core/buildrecord.h"
#include "main/core/parttables.h"
#include "main/core/summaryfigures.h"

// The build record as the main window's start-up leaves it: the stock 302 with row 0 of every
// part table.
inline void setStockBuild(BuildRecord& r) {
    setStartupDefaults(r);
    for (PartTable table : allPartTables) choosePartRow(r, table, 0);
}
