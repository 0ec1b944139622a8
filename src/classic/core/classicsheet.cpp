/*
 * Builds the printed sheet by joining the shared block, camshaft and head sections with this
 * window's own pistons, rods, manifold and carburettor blocks.
 */
#include "classic/core/classicsheet.h"

#include "main/core/sheetsections.h"

std::vector<std::string> classicSheetLines(const ClassicBuildRecord& r, const std::string& ratio) {
    // Section order is print order. The ratio is the caller's caption text, not recomputed from
    // the record.
    return joinedSections({
        blockSection(r, ratio),
        {
            " Pistons:",
            "  Manufacturer: " + r.PistonMfg,
            "  Compression Height: " + printedNumber(r.CH),
            "  Dome Volume: " + printedNumber(r.VOLP),
            "",
            " Rods:",
            "  Manufacturer: " + r.RodMfg,
            "  Length: " + printedNumber(r.ROD),
            "",
        },
        camshaftSection(r),
        headSection(r, r.HeadMfg),
        {
            "",
            " Manifold:",
            "  " + r.Manifold,
            "",
            " Carburetor:",
            "  Manufacturer: " + r.CarbMfg,
            "  CFM: " + printedNumber(r.tbCFM),
        },
    });
}
