#pragma once
#include <string_view>
#include <vector>

#include "classic/pistons/core/pistonmaker.h"

// What the Pistons frame offers for an engine type and bore: the aftermarket makers it enables,
// whether "OEM" stays enabled, and the default maker its opener lists first. A table of its own,
// not derived from the lists: some makers with rows for an engine are not offered.
struct PistonOffer {
    std::vector<PistonMaker> aftermarket;
    bool oemEnabled = true;
    PistonMaker defaultMaker = PistonMaker::OEM;
};

// Bands compare the single-precision bore with single-precision bounds, lower bound included.
// An engine type outside the list offers "OEM" alone.
PistonOffer pistonOffer(std::string_view enginetype, float bore);
