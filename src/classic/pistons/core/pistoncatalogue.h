#pragma once
#include <span>
#include <string>
#include <string_view>

#include "classic/pistons/core/pistonmaker.h"

// The catalogue arm a maker's chain of tests selects for the engine type and bore: the first
// test that holds, 0 when none does. Engine types compare exactly; the bore is compared float
// against float, so a bore read from a row's "4.040" meets a test `bore >= 4.040`.
int pistonArm(PistonMaker maker, std::string_view enginetype, float bore);

// The rows of that arm in list order; none when no arm holds or the maker's rows are missing.
std::span<const std::string_view> pistonRows(PistonMaker maker, std::string_view enginetype, float bore);

// What the Pistons OK takes from a piston spec row: the lenient values of columns 2-6, 12-16
// and 21-25, each in single precision. Nothing after column 25 is read.
struct PistonRowFigures {
    float bore = 0;
    float compressionHeight = 0;
    float dome = 0;  // cc, negative for a dish
};
PistonRowFigures readPistonRow(const std::string& row);
