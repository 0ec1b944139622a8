#include "main/core/enginesheet.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"

std::vector<std::string> engineSheetLines(const BuildRecord& r, const std::string& ratio) {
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
        " Pistons:",
        "  Compression Height: " + printedNumber(r.CH),
        "  Dome Volume: " + printedNumber(r.VOLP),
        "",
        " Rods:",
        "  Length: " + printedNumber(r.ROD),
        "",
        " Camshaft:",
        "  Manufacturer: " + r.CamMfg,
        "  Specs: Duration    Lift    Centers   Lobe Lifter",
        "         int/exh   int/exh   int/exh   Sep   Type",
        "        " + r.CAM,
        "",
        " Heads:",
        "  Manufacturer: " + r.headstring,
        "  Chamber Volume: " + columns(r.HEAD, 2, 9),
        "  Intake Valve Diameter: " + columns(r.HEAD, 18, 21),
        "  Exhaust Valve Diameter: " + columns(r.HEAD, 31, 34),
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
    };
}
