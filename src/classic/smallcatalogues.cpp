// The maker options of the Carburetors, Heads, Manifolds and Rods frames. Each empties its
// frame's list and lists its maker's rows for the engine, leaving no row selected; a maker
// without rows for the engine type, or no engine type, leaves the list empty.
#include "classic/f.h"

#include "classic/cataloguefill.h"
#include "classic/core/carburettorcatalogue.h"
#include "classic/core/headcatalogue.h"
#include "classic/core/manifoldcatalogue.h"
#include "classic/core/rodcatalogue.h"

namespace forms {

void f::optCrbCarter_Click() { fillCatalogueList(*lstCrb, carburettorRows(CarbMaker::Carter)); }
void f::optCrbEdel_Click() { fillCatalogueList(*lstCrb, carburettorRows(CarbMaker::Edelbrock)); }
void f::optCrbHolley_Click() { fillCatalogueList(*lstCrb, carburettorRows(CarbMaker::Holley)); }
void f::optCrbRoch_Click() { fillCatalogueList(*lstCrb, carburettorRows(CarbMaker::Rochester)); }

// Only the stock heads look at the bore.
void f::optHeadOEM_Click() { fillCatalogueList(*lstHead, headRows(HeadMaker::OEM, enginetype, BORE)); }
void f::optHeadAFR_Click() { fillCatalogueList(*lstHead, headRows(HeadMaker::AirFlowRes, enginetype, BORE)); }
void f::optHeadBrodix_Click() { fillCatalogueList(*lstHead, headRows(HeadMaker::Brodix, enginetype, BORE)); }
void f::optHeadEdel_Click() { fillCatalogueList(*lstHead, headRows(HeadMaker::Edelbrock, enginetype, BORE)); }
void f::optHeadTwist_Click() { fillCatalogueList(*lstHead, headRows(HeadMaker::TrickFlow, enginetype, BORE)); }
void f::optHeadWorld_Click() { fillCatalogueList(*lstHead, headRows(HeadMaker::World, enginetype, BORE)); }

// Only the stock manifolds look at the carburettor's barrels.
void f::optManOEM_Click() { fillCatalogueList(*lstMan, manifoldRows(ManifoldMaker::OEM, enginetype, Barrels)); }
void f::optManEdel_Click() { fillCatalogueList(*lstMan, manifoldRows(ManifoldMaker::Edelbrock, enginetype, Barrels)); }
void f::optManHolley_Click() { fillCatalogueList(*lstMan, manifoldRows(ManifoldMaker::Holley, enginetype, Barrels)); }
void f::optManOffen_Click() { fillCatalogueList(*lstMan, manifoldRows(ManifoldMaker::Offenhauser, enginetype, Barrels)); }
void f::optManWei_Click() { fillCatalogueList(*lstMan, manifoldRows(ManifoldMaker::Weiand, enginetype, Barrels)); }

void f::optRodOEM_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::OEM, enginetype)); }
void f::optRodCA_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::ChildsAndAlbert, enginetype)); }
void f::optRodCallies_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::Callies, enginetype)); }
void f::optRodCarri_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::Carrillo, enginetype)); }
void f::optRodCrower_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::Crower, enginetype)); }
void f::optRodFerrea_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::Ferrea, enginetype)); }
void f::optRodLunati_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::Lunati, enginetype)); }
void f::optRodManley_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::Manley, enginetype)); }
void f::optRodMerch_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::Merchart, enginetype)); }
void f::optRodOliver_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::Oliver, enginetype)); }
void f::optRodProbe_Click() { fillCatalogueList(*lstRod, rodRows(RodMaker::Probe, enginetype)); }

}  // namespace forms
