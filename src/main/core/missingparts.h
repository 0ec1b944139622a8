#pragma once
#include <string>
#include <string_view>

// What a build still lacks before the dyno can run it, as the "Not enough parts to run:" message
// lists it: one CR-led line per missing part, the cam's line alone without a CR; empty when
// nothing is missing. `noAirflowLine` is the last line when the carburettor's maker is set but
// its airflow `tbCFM` is 0; each builder window words it its own way. `Record` is a build
// record of either builder window: only the texts CAM, HEAD and Manifold and the makers and
// figures below are looked at.
template <class Record>
std::string missingParts(const Record& build, std::string_view noAirflowLine) {
    std::string list;
    if (build.CAM.empty()) list = "You still need to select a cam shaft";
    if (build.PistonMfg.empty())
        list += "\rYou still need to select some pistons.";
    else if (build.CH == 0)
        list += "\rYour piston compression height is 0.  You need to select another compression height.";
    if (build.Manifold.empty()) list += "\rYou still need to select a manifold.";
    if (build.HEAD.empty()) list += "\rYou still need to select some cylinder heads.";
    if (build.RodMfg.empty())
        list += "\rYou still need to select some connecting rods.";
    else if (build.ROD == 0)
        list += "\rYour rod length is 0.  You need to select a different rod length.";
    if (build.CarbMfg.empty())
        list += "\rYou still need to select a carburetor.";
    else if (build.tbCFM == 0)
        list.append("\r").append(noAirflowLine);
    return list;
}

// The main window's last line: its airflow comes with the throttle body and mass-air sensor.
inline constexpr std::string_view noThrottleBodyLine =
    "You must select a throttle body and mass air sensor.";
