#pragma once
#include "classic/cams/core/cammaker.h"
#include "classic/core/headcatalogue.h"
#include "classic/core/makerset.h"
#include "classic/core/manifoldcatalogue.h"
#include "classic/core/rodcatalogue.h"
#include "classic/pistons/core/pistonmaker.h"

#include <string_view>

// Which makers each catalogue frame offers for the engine, set anew at every opening. The
// engine type is compared exactly, case included; a text that is no engine type (the empty
// one too) is offered the stock parts alone. Each set includes "OEM" where it is offered.

// Cams, rods, heads and manifolds always offer "OEM" and open on it.
MakerSet<CamMaker> camMakersOffered(std::string_view enginetype);
MakerSet<RodMaker> rodMakersOffered(std::string_view enginetype);
MakerSet<HeadMaker> headMakersOffered(std::string_view enginetype);
MakerSet<ManifoldMaker> manifoldMakersOffered(std::string_view enginetype);

// The pistons also go by the bore, in bands whose single-precision lower bound is included; in
// three bands the stock pistons are withdrawn and the frame opens on another maker.
struct PistonOffer {
    MakerSet<PistonMaker> makers;
    PistonMaker defaultMaker = PistonMaker::OEM;
};
PistonOffer pistonMakersOffered(std::string_view enginetype, float bore);
