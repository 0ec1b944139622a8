/*
 * Decides which makers each parts frame offers for an engine type. Each frame has a table whose
 * rows pair engine types with a maker set. offerFor returns the set of the first row that names
 * the type, or OEM alone when no row does. Cam sets are derived by removing makers from the full
 * set, while the rod, head and manifold sets are listed out.
 */
#include "classic/core/makeravailability.h"

#include <array>
#include <span>

namespace {

// The makers a frame offers for the engine types of one row of its table.
template <class Maker>
struct OfferRow {
    // Eight places fit the longest row, the cam table's second. The empty places never match,
    // because offerFor returns before scanning when the type is empty.
    std::array<std::string_view, 8> enginetypes;  // unused places stay empty
    MakerSet<Maker> makers;
};

template <class Maker>
MakerSet<Maker> offerFor(std::span<const OfferRow<Maker>> table, std::string_view enginetype) {
    // This check must come first. Without it, the empty type would match an unused place of the
    // first row; in the cam table that would offer every cam maker.
    if (enginetype.empty()) return {Maker::OEM};
    // The first matching row wins, so a type listed in two rows takes the earlier row's makers.
    for (const OfferRow<Maker>& row : table)
        for (std::string_view type : row.enginetypes)
            if (type == enginetype) return row.makers;
    return {Maker::OEM};
}

using Cam = CamMaker;
constexpr MakerSet<Cam> everyCamMaker(camMakers);
// without returns a new set and leaves everyCamMaker unchanged, so removals can stack. For
// example, Ford 351W drops both Super Stock Industries and Ultradyne.
constexpr MakerSet<Cam> camsButSSI = everyCamMaker.without({Cam::SuperStockIndustries});

// All twelve types appear once here, so only a text that is no engine type falls back to OEM
// alone.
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

// The SB Chevy big journal shares the full set with both big blocks. The small journal drops
// Callies and Lunati.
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
// Only six types are listed. The Ford 351-400, FE and 429-460 types and every Mopar type fall
// through to OEM alone.
constexpr OfferRow<Head> headTable[] = {
    {{"SB Chevy - small journal", "SB Chevy - big journal"},
     {Head::OEM, Head::AirFlowRes, Head::Brodix, Head::Edelbrock, Head::TrickFlow, Head::World}},
    {{"BB Chevy - cast iron", "BB Chevy - Aluminum", "Ford 289-302", "Ford 351W"}, {Head::OEM, Head::World}},
};

using Man = ManifoldMaker;
// Each of the twelve types appears in exactly one row. The 351W is offered three makers, and the
// other big Fords four.
constexpr OfferRow<Man> manifoldTable[] = {
    {{"SB Chevy - small journal", "SB Chevy - big journal", "BB Chevy - cast iron", "BB Chevy - Aluminum",
      "Ford 289-302", "Mopar A block", "Mopar B block", "Mopar RB Block"},
     {Man::OEM, Man::Edelbrock, Man::Holley, Man::Offenhauser, Man::Weiand}},
    {{"Ford 351W"}, {Man::OEM, Man::Edelbrock, Man::Offenhauser}},
    {{"Ford 351-400", "Ford FE block", "Ford 429-460"}, {Man::OEM, Man::Edelbrock, Man::Offenhauser, Man::Weiand}},
};

}  // namespace

// The Maker argument is spelled out because template deduction does not convert the array to the
// span parameter.
MakerSet<RodMaker> rodMakersOffered(std::string_view enginetype) { return offerFor<RodMaker>(rodTable, enginetype); }

MakerSet<HeadMaker> headMakersOffered(std::string_view enginetype) {
    return offerFor<HeadMaker>(headTable, enginetype);
}

MakerSet<ManifoldMaker> manifoldMakersOffered(std::string_view enginetype) {
    return offerFor<ManifoldMaker>(manifoldTable, enginetype);
}
