#include "classic/core/classicsheet.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "main/core/headspecrow.h"

std::vector<std::string> classicSheetLines(const ClassicBuildRecord& r, const std::string& ratio) {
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
        "  Manufacturer: " + r.PistonMfg,
        "  Compression Height: " + printedNumber(r.CH),
        "  Dome Volume: " + printedNumber(r.VOLP),
        "",
        " Rods:",
        "  Manufacturer: " + r.RodMfg,
        "  Length: " + printedNumber(r.ROD),
        "",
        " Camshaft:",
        "  Manufacturer: " + r.CamMfg,
        "  Specs: Duration    Lift    Centers   Lobe Lifter",
        "         int/exh   int/exh   int/exh   Sep   Type",
        "        " + r.CAM,
        "",
        " Heads:",
        "  Manufacturer: " + r.HeadMfg,
        "  Chamber Volume: " + columns(r.HEAD, HeadSpecRow::chamberAsShown),
        "  Intake Valve Diameter: " + columns(r.HEAD, HeadSpecRow::intakeValve),
        "  Exhaust Valve Diameter: " + columns(r.HEAD, HeadSpecRow::exhaustValve),
        "",
        " Manifold:",
        "  " + r.Manifold,
        "",
        " Carburetor:",
        "  Manufacturer: " + r.CarbMfg,
        "  CFM: " + printedNumber(r.tbCFM),
    };
}
