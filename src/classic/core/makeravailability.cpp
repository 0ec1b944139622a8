#include "classic/core/makeravailability.h"

#include <array>
#include <limits>
#include <span>

namespace {

// The makers a frame offers for the engine types of one row of its table.
template <class Maker>
struct OfferRow {
    std::array<std::string_view, 8> enginetypes;  // unused places stay empty
    MakerSet<Maker> makers;
};

template <class Maker>
MakerSet<Maker> offerFor(std::span<const OfferRow<Maker>> table, std::string_view enginetype) {
    if (enginetype.empty()) return {Maker::OEM};
    for (const OfferRow<Maker>& row : table)
        for (std::string_view type : row.enginetypes)
            if (type == enginetype) return row.makers;
    return {Maker::OEM};
}

using Cam = CamMaker;
constexpr MakerSet<Cam> everyCamMaker{Cam::OEM,       Cam::CamMotion, Cam::CamTechniques, Cam::CompetitionCams,
                                      Cam::Crane,     Cam::Crower,    Cam::Edelbrock,     Cam::Isky,
                                      Cam::Lunati,    Cam::Schneider, Cam::SuperStockIndustries,
                                      Cam::TRW,       Cam::Ultradyne, Cam::Wolverine};
constexpr MakerSet<Cam> camsButSSI = everyCamMaker.without({Cam::SuperStockIndustries});

constexpr OfferRow<CamMaker> camTable[] = {
    {{"SB Chevy - small journal", "SB Chevy - big journal"}, everyCamMaker},
    {{"BB Chevy - cast iron", "BB Chevy - Aluminum", "Ford 289-302", "Ford 351-400", "Ford 429-460",
      "Mopar A block", "Mopar B block", "Mopar RB Block"},
     camsButSSI},
    {{"Ford 351W"}, camsButSSI.without({Cam::Ultradyne})},
    {{"Ford FE block"}, camsButSSI.without({Cam::CamMotion})},
};

}  // namespace

MakerSet<CamMaker> camMakersOffered(std::string_view enginetype) {
    return offerFor<CamMaker>(camTable, enginetype);
}

namespace {

using Rod = RodMaker;
constexpr MakerSet<Rod> everyRodMaker{Rod::OEM,    Rod::Callies, Rod::Carrillo, Rod::ChildsAndAlbert,
                                      Rod::Crower, Rod::Ferrea,  Rod::Lunati,   Rod::Manley,
                                      Rod::Merchart, Rod::Oliver, Rod::Probe};

constexpr OfferRow<Rod> rodTable[] = {
    {{"SB Chevy - big journal", "BB Chevy - cast iron", "BB Chevy - Aluminum"}, everyRodMaker},
    {{"SB Chevy - small journal"}, everyRodMaker.without({Rod::Callies, Rod::Lunati})},
    {{"Ford 289-302"},
     {Rod::OEM, Rod::Carrillo, Rod::ChildsAndAlbert, Rod::Crower, Rod::Manley, Rod::Merchart, Rod::Oliver,
      Rod::Probe}},
    {{"Ford 351W"}, {Rod::OEM, Rod::Crower, Rod::Merchart, Rod::Probe}},
    {{"Ford 351-400"}, {Rod::OEM, Rod::Carrillo, Rod::Merchart}},
    {{"Ford FE block"}, {Rod::OEM}},
    {{"Ford 429-460"}, {Rod::OEM, Rod::Crower, Rod::Merchart}},
    {{"Mopar A block"}, {Rod::OEM, Rod::ChildsAndAlbert, Rod::Crower, Rod::Merchart}},
    {{"Mopar B block"}, {Rod::OEM, Rod::ChildsAndAlbert, Rod::Merchart}},
    {{"Mopar RB Block"}, {Rod::OEM, Rod::ChildsAndAlbert, Rod::Crower, Rod::Manley, Rod::Merchart, Rod::Oliver}},
};

using Head = HeadMaker;
constexpr OfferRow<Head> headTable[] = {
    {{"SB Chevy - small journal", "SB Chevy - big journal"},
     {Head::OEM, Head::AirFlowRes, Head::Brodix, Head::Edelbrock, Head::TrickFlow, Head::World}},
    {{"BB Chevy - cast iron", "BB Chevy - Aluminum", "Ford 289-302", "Ford 351W"}, {Head::OEM, Head::World}},
};

using Man = ManifoldMaker;
constexpr OfferRow<Man> manifoldTable[] = {
    {{"SB Chevy - small journal", "SB Chevy - big journal", "BB Chevy - cast iron", "BB Chevy - Aluminum",
      "Ford 289-302", "Mopar A block", "Mopar B block", "Mopar RB Block"},
     {Man::OEM, Man::Edelbrock, Man::Holley, Man::Offenhauser, Man::Weiand}},
    {{"Ford 351W"}, {Man::OEM, Man::Edelbrock, Man::Offenhauser}},
    {{"Ford 351-400", "Ford FE block", "Ford 429-460"}, {Man::OEM, Man::Edelbrock, Man::Offenhauser, Man::Weiand}},
};

}  // namespace

MakerSet<RodMaker> rodMakersOffered(std::string_view enginetype) { return offerFor<RodMaker>(rodTable, enginetype); }

MakerSet<HeadMaker> headMakersOffered(std::string_view enginetype) {
    return offerFor<HeadMaker>(headTable, enginetype);
}

MakerSet<ManifoldMaker> manifoldMakersOffered(std::string_view enginetype) {
    return offerFor<ManifoldMaker>(manifoldTable, enginetype);
}

namespace {

using Piston = PistonMaker;

// One bore band of an engine type: from its lower bound (included) up to the next band's.
struct PistonBand {
    std::array<std::string_view, 2> enginetypes;
    float from;
    PistonOffer offer;
};

constexpr float anyBore = std::numeric_limits<float>::lowest();

constexpr MakerSet<Piston> everyAftermarketPiston{
    Piston::Arias, Piston::BRC,       Piston::ChildsAndAlbert, Piston::Diamond, Piston::JE,
    Piston::Lunati, Piston::Manley,   Piston::Probe,           Piston::Ross,    Piston::SilvOLite,
    Piston::SpeedPro, Piston::SRP,    Piston::TRW,             Piston::Wiseco};

// A band that offers the stock pistons besides `aftermarket`, and opens on them.
constexpr PistonOffer withStock(MakerSet<Piston> aftermarket) { return {aftermarket.with({Piston::OEM}), Piston::OEM}; }
// A band whose bores the stock pistons do not reach.
constexpr PistonOffer withoutStock(MakerSet<Piston> aftermarket, Piston opensOn) { return {aftermarket, opensOn}; }

constexpr std::array<std::string_view, 2> bigBlockChevy{"BB Chevy - cast iron", "BB Chevy - Aluminum"};
constexpr std::array<std::string_view, 2> bigBlockMopar{"Mopar B block", "Mopar RB Block"};

// Each engine type's bands in rising order of their lower bounds.
constexpr PistonBand pistonTable[] = {
    {{"SB Chevy - small journal"}, anyBore, withStock({})},
    {{"SB Chevy - small journal"}, 3.875f, withStock({Piston::SpeedPro, Piston::TRW})},
    {{"SB Chevy - small journal"}, 4.0f, withStock(everyAftermarketPiston)},
    {{"SB Chevy - big journal"}, anyBore,
     withStock({Piston::ChildsAndAlbert, Piston::SilvOLite, Piston::SpeedPro, Piston::TRW})},
    {{"SB Chevy - big journal"}, 3.875f, withStock({Piston::SpeedPro, Piston::TRW})},
    {{"SB Chevy - big journal"}, 4.0f, withStock(everyAftermarketPiston)},
    {bigBlockChevy, anyBore, withStock({Piston::SilvOLite, Piston::SpeedPro})},
    {bigBlockChevy, 4.125f, withStock({Piston::ChildsAndAlbert, Piston::SilvOLite, Piston::SpeedPro})},
    {bigBlockChevy, 4.25f, withStock(everyAftermarketPiston.without({Piston::Lunati}))},
    {bigBlockChevy, 4.44f, withoutStock({Piston::JE, Piston::Wiseco}, Piston::JE)},
    {bigBlockChevy, 4.5f,
     withoutStock({Piston::Arias, Piston::BRC, Piston::Diamond, Piston::JE, Piston::Manley, Piston::Probe,
                   Piston::Ross, Piston::SpeedPro, Piston::SRP, Piston::Wiseco},
                  Piston::JE)},
    {{"Ford 289-302"}, anyBore, withStock(everyAftermarketPiston.without({Piston::Lunati}))},
    {{"Ford 351W"}, anyBore,
     withStock(everyAftermarketPiston.without({Piston::Arias, Piston::Lunati, Piston::Manley}))},
    {{"Ford 351-400"}, anyBore,
     withStock({Piston::Arias, Piston::BRC, Piston::ChildsAndAlbert, Piston::Probe, Piston::Ross,
                Piston::SilvOLite, Piston::SpeedPro, Piston::TRW, Piston::Wiseco})},
    {{"Ford FE block"}, anyBore, withStock({Piston::Ross, Piston::SilvOLite, Piston::SpeedPro, Piston::TRW})},
    {{"Ford FE block"}, 4.13f,
     withStock({Piston::Ross, Piston::SilvOLite, Piston::SpeedPro, Piston::TRW, Piston::Wiseco})},
    {{"Ford FE block"}, 4.23f,
     withoutStock({Piston::Arias, Piston::JE, Piston::Ross, Piston::TRW, Piston::Wiseco}, Piston::TRW)},
    {{"Ford 429-460"}, anyBore,
     withStock({Piston::Arias, Piston::BRC, Piston::ChildsAndAlbert, Piston::JE, Piston::SilvOLite,
                Piston::SpeedPro, Piston::SRP, Piston::TRW, Piston::Wiseco})},
    {{"Mopar A block"}, anyBore, withStock({Piston::SpeedPro, Piston::TRW})},
    {{"Mopar A block"}, 4.0f,
     withStock({Piston::Arias, Piston::ChildsAndAlbert, Piston::Diamond, Piston::Ross, Piston::SilvOLite,
                Piston::SpeedPro, Piston::SRP, Piston::TRW, Piston::Wiseco})},
    {{"Mopar A block"}, 4.04f,
     withStock({Piston::Diamond, Piston::Ross, Piston::SpeedPro, Piston::SRP, Piston::TRW})},
    {bigBlockMopar, anyBore, withStock({})},
    {bigBlockMopar, 4.25f,
     withStock({Piston::ChildsAndAlbert, Piston::SilvOLite, Piston::SpeedPro, Piston::TRW})},
    {bigBlockMopar, 4.32f,
     withStock({Piston::Arias, Piston::Ross, Piston::SilvOLite, Piston::TRW, Piston::Wiseco})},
};

}  // namespace

PistonOffer pistonMakersOffered(std::string_view enginetype, float bore) {
    PistonOffer offer = withStock({});
    if (enginetype.empty()) return offer;
    for (const PistonBand& band : pistonTable)
        for (std::string_view type : band.enginetypes)
            if (type == enginetype && bore >= band.from) offer = band.offer;
    return offer;
}
