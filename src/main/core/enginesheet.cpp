/*
 * Assembles the engine sheet from sections in print order: block, pistons and rods, camshaft,
 * head, then the bought parts. Each bought part is a caption followed by the record's text, with
 * blank lines between. The head section takes the record's headstring.
 */
#include "main/core/enginesheet.h"

#include "main/core/sheetsections.h"

std::vector<std::string> engineSheetLines(const BuildRecord& r, const std::string& ratio) {
    return joinedSections({
        blockSection(r, ratio),
        {
            " Pistons:",
            "  Compression Height: " + printedNumber(r.CH),
            "  Dome Volume: " + printedNumber(r.VOLP),
            "",
            " Rods:",
            "  Length: " + printedNumber(r.ROD),
            "",
        },
        camshaftSection(r),
        headSection(r, r.headstring),
        {
            "",
            " Manifold: " + r.Manifold,
            "",
            " Mass Air Sensor: " + r.masstring,
            "",
            " Throttle Body: " + r.tbstring,
            "",
            " Header: " + r.headerstring,
            "",
            " H-pipe: " + r.hpipestring,
            "",
            " Catback: " + r.catbackstring,
        },
    });
}
