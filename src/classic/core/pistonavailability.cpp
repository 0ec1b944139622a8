/*
 * Answers which piston makers the Pistons frame enables for an engine type and bore, by a
 * first-match scan over a fixed table of bands. Each band names engine types, a half-open bore
 * range and the offer it yields. The table is built once, on first use, as a function-local
 * static. Within each type the bands run without gaps from minus to plus infinity, so a listed
 * type with any finite bore matches exactly one band. An unlisted type falls through to the
 * default offer.
 */
#include "classic/core/pistonavailability.h"

#include <algorithm>
#include <limits>

namespace {

using enum PistonMaker;
using Makers = std::vector<PistonMaker>;

// One row of the offer: engine types and a band of bores, lower bound included.
struct Band {
    // Matched by exact string comparison. A type spelled otherwise matches no band and gets the
    // default offer.
    std::vector<std::string_view> types;
    // The range is from inclusive and below exclusive. For example, a bore of 4.0 on the
    // small-journal type lands in its third band, not its second.
    float from, below;
    Makers aftermarket;
    // Every band here that turns OEM off also names an aftermarket default, so the opener never
    // defaults to a disabled maker.
    bool oemEnabled = true;
    PistonMaker defaultMaker = OEM;
};

// Used as -open and open so that one band can cover every bore; infinity compares above any finite
// float.
constexpr float open = std::numeric_limits<float>::infinity();

// The full maker list, in the order every offer keeps; allBut preserves it.
const Makers allFourteen{Arias, BRC, ChildsAndAlbert, Diamond, JE, Lunati, Manley,
                         Probe, Ross, SilvOLite, SpeedPro, SRP, TRW, Wiseco};

// Returns allFourteen without the given makers, in the same order. A maker not in the list is
// ignored, and an empty list gives all fourteen.
Makers allBut(std::initializer_list<PistonMaker> left)
{
    Makers makers;
    std::copy_if(allFourteen.begin(), allFourteen.end(), std::back_inserter(makers),
                 [&](PistonMaker maker) { return std::find(left.begin(), left.end(), maker) == left.end(); });
    return makers;
}

const std::vector<Band>& bands()
{
    // Built on the first call only; C++ makes initializing a local static happen once, even across
    // threads.
    static const std::vector<Band> table{
        {{"SB Chevy - small journal"}, -open, 3.875f, {}},
        {{"SB Chevy - small journal"}, 3.875f, 4.0f, {SpeedPro, TRW}},
        {{"SB Chevy - small journal"}, 4.0f, open, allFourteen},
        {{"SB Chevy - big journal"}, -open, 3.875f, {ChildsAndAlbert, SilvOLite, SpeedPro, TRW}},
        {{"SB Chevy - big journal"}, 3.875f, 4.0f, {SpeedPro, TRW}},
        {{"SB Chevy - big journal"}, 4.0f, open, allFourteen},
        {{"BB Chevy - cast iron", "BB Chevy - Aluminum"}, -open, 4.125f, {SilvOLite, SpeedPro}},
        {{"BB Chevy - cast iron", "BB Chevy - Aluminum"}, 4.125f, 4.25f, {ChildsAndAlbert, SilvOLite, SpeedPro}},
        {{"BB Chevy - cast iron", "BB Chevy - Aluminum"}, 4.25f, 4.44f, allBut({Lunati})},
        {{"BB Chevy - cast iron", "BB Chevy - Aluminum"}, 4.44f, 4.5f, {JE, Wiseco}, false, JE},
        {{"BB Chevy - cast iron", "BB Chevy - Aluminum"}, 4.5f, open,
         {Arias, BRC, Diamond, JE, Manley, Probe, Ross, SpeedPro, SRP, Wiseco}, false, JE},
        {{"Ford 289-302"}, -open, open, allBut({Lunati})},
        {{"Ford 351W"}, -open, open, allBut({Arias, Lunati, Manley})},
        {{"Ford 351-400"}, -open, open, {Arias, BRC, ChildsAndAlbert, Probe, Ross, SilvOLite, SpeedPro, TRW, Wiseco}},
        {{"Ford FE block"}, -open, 4.13f, {Ross, SilvOLite, SpeedPro, TRW}},
        {{"Ford FE block"}, 4.13f, 4.23f, {Ross, SilvOLite, SpeedPro, TRW, Wiseco}},
        {{"Ford FE block"}, 4.23f, open, {Arias, JE, Ross, TRW, Wiseco}, false, TRW},
        {{"Ford 429-460"}, -open, open, {Arias, BRC, ChildsAndAlbert, JE, SilvOLite, SpeedPro, SRP, TRW, Wiseco}},
        {{"Mopar A block"}, -open, 4.0f, {SpeedPro, TRW}},
        {{"Mopar A block"}, 4.0f, 4.04f, {Arias, ChildsAndAlbert, Diamond, Ross, SilvOLite, SpeedPro, SRP, TRW, Wiseco}},
        {{"Mopar A block"}, 4.04f, open, {Diamond, Ross, SpeedPro, SRP, TRW}},
        {{"Mopar B block", "Mopar RB Block"}, -open, 4.25f, {}},
        {{"Mopar B block", "Mopar RB Block"}, 4.25f, 4.32f, {ChildsAndAlbert, SilvOLite, SpeedPro, TRW}},
        {{"Mopar B block", "Mopar RB Block"}, 4.32f, open, {Arias, Ross, SilvOLite, TRW, Wiseco}},
    };
    return table;
}

}  // namespace

PistonOffer pistonOffer(std::string_view enginetype, float bore)
{
    // The first band whose types hold enginetype and whose range holds bore wins. A NaN bore fails
    // both comparisons and matches nothing.
    for (const Band& band : bands())
        if (std::find(band.types.begin(), band.types.end(), enginetype) != band.types.end() && bore >= band.from &&
            bore < band.below)
            return {band.aftermarket, band.oemEnabled, band.defaultMaker};
    // The default PistonOffer: no aftermarket makers, with OEM enabled and as the default.
    return {};
}
