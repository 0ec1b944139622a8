#include "app/program.h"
#include "dyno/torvanalysis.h"
#include "main/torvmain.h"
#include "platform/platform.h"

#include <QAction>

namespace forms {

namespace {

// What the dyno model still needs of the build, one CR-led line per missing part; the cam's
// line alone comes without a CR. Empty when nothing is missing.
std::string missingParts(const BuildRecord& build) {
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
        list += "\rYou must select a throttle body and mass air sensor.";
    return list;
}

}  // namespace

void Torvmain::btndyno_Click() {
    const std::string missing = missingParts(*this);
    if (!missing.empty()) {
        MsgBox("Not enough parts to run:\r" + missing, "Select more parts");
        return;
    }
    if (!wavfile.empty() && mnurev->isChecked()) {
        wavfile = program.programPath("engsound.wav");
        program.platform.sound.PlaySound(wavfile);
        wavfile = program.programPath("impwrnch.wav");
    }
    program.torvanalysis().Show();
}

void Torvmain::mnudyno_Click() { btndyno_Click(); }

}  // namespace forms
