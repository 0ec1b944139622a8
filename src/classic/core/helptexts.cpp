/*
 * Holds the help list's lines and the balloon texts keyed by control name. engineHelpEntries hands
 * out the whole list, and balloonText looks up one balloon by name.
 */
#include "classic/core/helptexts.h"

#include <array>
#include <utility>

namespace {

using namespace std::string_view_literals;

// Blanks at either end belong to the entries.
constexpr std::array helpEntries{
    "383 Chevy:"sv,
    "  This engine combination is a 350"sv,
    "  block bored .030 over with a 400"sv,
    "  crank.  To build this engine, "sv,
    "  first select the 377 CID"sv,
    "  combination then select the over"sv,
    "  sized pistons."sv,
    ""sv,
    "BORE Size:"sv,
    "  When you select over-sized"sv,
    "  pistons, the program automatically"sv,
    "  adjusts the engine's bore size."sv,
    ""sv,
    "Camshafts:"sv,
    "  Be aware that if you select a "sv,
    "  radical cam shaft, your engine "sv,
    "  may not idle well and may have "sv,
    "  poor vacuum so accessories like"sv,
    "  power brakes may not work very "sv,
    "  efficently."sv,
    ""sv,
    "Flat Top Pistons:"sv,
    "  The programs lists flat top pistons"sv,
    "  as having a small dish (eg. 4 cc)"sv,
    "  to account for the valve reliefs."sv,
    ""sv,
    "Stroker Engines:"sv,
    "  To build a stroker engine, select a"sv,
    "  bore/stroke combination from the"sv,
    "  Engine Familes frame.  Then you"sv,
    "  can change the stroke at the"sv,
    "  Machine Shop.  You can also "sv,
    "  simply start off with an engine "sv,
    "  with a different stroke"sv,
};

// Keys must equal the control names passed to the balloon query. A name missing here gets no
// balloon, and if a name appears twice, the first pair wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> balloons{{
    {"btnCustInt", "modify intake ports"},
    {"btnChevy", "Chevy engines"},
    {"btnFord", "Ford engines"},
    {"btnMopar", "Mopar engines"},
    {"btnCarbs", "carburetors"},
    {"btnCams", "camshafts"},
    {"btnPistons", "pistons"},
    {"btnMan", "manifolds"},
    {"btnRods", "rods"},
    {"btnHeads", "heads"},
    {"btnCamTime", "cam timing"},
    {"btnCustom", "customize parts"},
    {"btnAnalGraph", "graph performance"},
}};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const std::string_view> engineHelpEntries() { return helpEntries; }

// Compares names exactly, case included, over all 13 pairs.
std::optional<std::string_view> balloonText(std::string_view controlName) {
    for (const auto& [control, text] : balloons)
        if (control == controlName) return text;
    return std::nullopt;
}
