// The Pistons frame's fifteen maker options: each lists its maker's pistons for the engine type
// and bore of the classic build record, and writes nothing else.
#include "classic/cataloguefill.h"
#include "classic/f.h"
#include "classic/pistons/core/pistoncatalogue.h"

namespace forms {

void f::listPistons(PistonMaker maker) { fillCatalogueList(*lstPistons, pistonRows(maker, enginetype, BORE)); }

void f::optPistOEM_Click() { listPistons(PistonMaker::OEM); }
void f::optPistArias_Click() { listPistons(PistonMaker::Arias); }
void f::optPistCA_Click() { listPistons(PistonMaker::ChildsAndAlbert); }
void f::optPistDia_Click() { listPistons(PistonMaker::Diamond); }
void f::optPistJE_Click() { listPistons(PistonMaker::JE); }
void f::optPistLunati_Click() { listPistons(PistonMaker::Lunati); }
void f::optPistManley_Click() { listPistons(PistonMaker::Manley); }
void f::optPistRoss_Click() { listPistons(PistonMaker::Ross); }
void f::optPistSilvo_Click() { listPistons(PistonMaker::SilvOLite); }
void f::optPistSpeed_Click() { listPistons(PistonMaker::SpeedPro); }
void f::optPistTRW_Click() { listPistons(PistonMaker::TRW); }
void f::optPistWiseco_Click() { listPistons(PistonMaker::Wiseco); }
void f::OptpistProbe_Click() { listPistons(PistonMaker::Probe); }
void f::OptpistBRC_Click() { listPistons(PistonMaker::BRC); }
void f::OptpistSRP_Click() { listPistons(PistonMaker::SRP); }

}  // namespace forms
