/*
 * Runs the dyno. When parts are missing it lists them in a message and stops; otherwise it plays
 * the engine sound if the rev menu is checked and shows the analysis window.
 */
#include "app/program.h"
#include "dyno/torvanalysis.h"
#include "main/core/missingparts.h"
#include "main/torvmain.h"
#include "platform/platform.h"

#include <QAction>

namespace forms {

void Torvmain::btndyno_Click() {
    const std::string missing = missingParts(*this, noThrottleBodyLine);
    if (!missing.empty()) {
        MsgBox("Not enough parts to run:\r" + missing, "Select more parts");
        return;
    }
    // Sound plays only when wavfile is set, and wavfile is put back to the impact sound after the
    // engine sound.
    if (!wavfile.empty() && mnurev->isChecked()) {
        wavfile = program.programPath("engsound.wav");
        program.platform.sound.PlaySound(wavfile);
        wavfile = program.programPath("impwrnch.wav");
    }
    program.torvanalysis().Show();
}

void Torvmain::mnudyno_Click() { btndyno_Click(); }

}  // namespace forms
