#pragma once
#include "classic/cams/core/cammaker.h"
#include "classic/core/headcatalogue.h"
#include "classic/core/makerset.h"
#include "classic/core/manifoldcatalogue.h"
#include "classic/core/rodcatalogue.h"

#include <string_view>

// Which makers the Camshafts, Rods, Heads and Manifolds frames offer for the engine type, set
// anew at every opening (the Pistons frame's offer, which also goes by the bore, is
// pistonavailability.h). The engine type is compared exactly, case included; a text that is no
// engine type (the empty one too) is offered the stock parts alone. Each set includes "OEM",
// which these frames always offer and open on.
MakerSet<CamMaker> camMakersOffered(std::string_view enginetype);
MakerSet<RodMaker> rodMakersOffered(std::string_view enginetype);
MakerSet<HeadMaker> headMakersOffered(std::string_view enginetype);
MakerSet<ManifoldMaker> manifoldMakersOffered(std::string_view enginetype);
