/*
 * Gives each cam maker the name of its row file, lowercase with words joined by hyphens, so that
 * camRows can find the maker's rows.
 */
#include "classic/cams/core/cammaker.h"

std::string_view camCatalogueName(CamMaker maker)
{
    switch (maker) {
    case CamMaker::OEM: return "oem";
    case CamMaker::CamMotion: return "cam-motion";
    case CamMaker::CamTechniques: return "cam-techniques";
    case CamMaker::CompetitionCams: return "competition-cams";
    case CamMaker::Crane: return "crane";
    case CamMaker::Crower: return "crower";
    case CamMaker::Edelbrock: return "edelbrock";
    case CamMaker::Isky: return "isky";
    case CamMaker::Lunati: return "lunati";
    case CamMaker::Schneider: return "schneider";
    case CamMaker::SuperStockIndustries: return "super-stock-industries";
    case CamMaker::TRW: return "trw";
    case CamMaker::Ultradyne: return "ultradyne";
    case CamMaker::Wolverine: return "wolverine";
    }
    // Reached only by a value outside the fourteen enumerators, which gets an empty name.
    return {};
}
