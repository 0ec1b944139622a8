#pragma once
#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "main/core/headspecrow.h"

#include <string>
#include <vector>

// The sections both builder windows' engine sheets print alike. `Record` is the build record of
// either window: only the fields of the same names are read.

// The file, the engine type and the block dimensions, the compression ratio as the summary
// last showed it, then an empty line.
template <class Record>
std::vector<std::string> blockSection(const Record& r, const std::string& ratio) {
    return {
        r.Lfile,
        "",
        " " + r.enginetype,
        " Block Dimentions:",
        "  Deck Height: " + printedNumber(r.DECK),
        "  Bore: " + printedNumber(r.BORE) + "  Stroke: " + printedNumber(r.STROKE) +
            "  CID: " + printedNumber(r.CID),
        "  Compression Ratio: " + ratio,
        "",
    };
}

// The cam's maker and its spec row under column headings, then an empty line.
template <class Record>
std::vector<std::string> camshaftSection(const Record& r) {
    return {
        " Camshaft:",
        "  Manufacturer: " + r.CamMfg,
        "  Specs: Duration    Lift    Centers   Lobe Lifter",
        "         int/exh   int/exh   int/exh   Sep   Type",
        "        " + r.CAM,
        "",
    };
}

// The heads' maker as the window names it, and the head spec row's chamber and valves.
template <class Record>
std::vector<std::string> headSection(const Record& r, const std::string& maker) {
    return {
        " Heads:",
        "  Manufacturer: " + maker,
        "  Chamber Volume: " + columns(r.HEAD, HeadSpecRow::chamberAsShown),
        "  Intake Valve Diameter: " + columns(r.HEAD, HeadSpecRow::intakeValve),
        "  Exhaust Valve Diameter: " + columns(r.HEAD, HeadSpecRow::exhaustValve),
    };
}

// The sections one after the other.
inline std::vector<std::string> joinedSections(std::initializer_list<std::vector<std::string>> sections) {
    std::vector<std::string> lines;
    for (const auto& section : sections) lines.insert(lines.end(), section.begin(), section.end());
    return lines;
}
