#pragma once
#include <array>
#include <string_view>

// The fourteen cam makers of the Camshafts frame, in the order of its options: the left column
// top to bottom, then the right column.
enum class CamMaker {
    OEM,
    CamMotion,
    CamTechniques,
    CompetitionCams,
    Crane,
    Crower,
    Edelbrock,
    Isky,
    Lunati,
    Schneider,
    SuperStockIndustries,
    TRW,
    Ultradyne,
    Wolverine,
};

inline constexpr std::array<CamMaker, 14> camMakers{
    CamMaker::OEM,       CamMaker::CamMotion,  CamMaker::CamTechniques,
    CamMaker::CompetitionCams, CamMaker::Crane, CamMaker::Crower,
    CamMaker::Edelbrock, CamMaker::Isky,       CamMaker::Lunati,
    CamMaker::Schneider, CamMaker::SuperStockIndustries, CamMaker::TRW,
    CamMaker::Ultradyne, CamMaker::Wolverine,
};

// The name of the maker's row file under resources/catalogues/cams/, without ".txt".
std::string_view camCatalogueName(CamMaker maker);
