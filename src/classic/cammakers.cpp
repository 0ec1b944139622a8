// The Camshafts frame's fourteen maker options: each lists its maker's cams for the engine type
// of the classic build record, and writes nothing else.
#include "classic/cams/core/camcatalogue.h"
#include "classic/cataloguefill.h"
#include "classic/f.h"

namespace forms {

void f::listCams(CamMaker maker) { fillCatalogueList(*lstCam, camRows(maker, enginetype)); }

void f::optCamOEM_Click() { listCams(CamMaker::OEM); }
void f::optCamCamM_Click() { listCams(CamMaker::CamMotion); }
void f::optCamCamT_Click() { listCams(CamMaker::CamTechniques); }
void f::optCamComp_Click() { listCams(CamMaker::CompetitionCams); }
void f::optCamCrane_Click() { listCams(CamMaker::Crane); }
void f::optCamCrower_Click() { listCams(CamMaker::Crower); }
void f::optCamEdle_Click() { listCams(CamMaker::Edelbrock); }
void f::optCamIsky_Click() { listCams(CamMaker::Isky); }
void f::optCamLunati_Click() { listCams(CamMaker::Lunati); }
void f::optCamSchn_Click() { listCams(CamMaker::Schneider); }
void f::optCamSSI_Click() { listCams(CamMaker::SuperStockIndustries); }
void f::optCamTRW_Click() { listCams(CamMaker::TRW); }
void f::optCamUltra_Click() { listCams(CamMaker::Ultradyne); }
void f::optCamWolv_Click() { listCams(CamMaker::Wolverine); }

}  // namespace forms
