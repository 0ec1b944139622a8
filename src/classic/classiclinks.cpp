// The five links out of the classic window: Graph, Customize, Cam Timing, Cam Select and Cross
// Reference. The windows they lead to are not part of this program: each says so in a message.
#include "classic/f.h"
#include "machineshop/core/customcam.h"
#include "main/core/missingparts.h"

namespace forms {

namespace {
// The classic window's last line: its airflow is the carburettor's.
constexpr std::string_view noCarburettorAirflowLine =
    "Your carburetor CFM is 0.  You need to select a different CFM rating.";
}  // namespace

void f::notInThisProgram(const std::string& window) {
    MsgBox(window + " is not part of this program.", "", MsgButtons::OK, MsgIcon::None);
}

void f::btnAnalGraph_Click() {
    const std::string missing = missingParts(*this, noCarburettorAirflowLine);
    if (!missing.empty()) {
        MsgBox("Not enough parts to run:\r" + missing, "Select more parts");
        return;
    }
    notInThisProgram("The classic dyno window");
}

// The machine shop would take the cam only with an intake duration; without one the cam is
// dropped, as the machine shop's opener does.
void f::btnCustom_Click() {
    if (!engineChosen()) return;
    notInThisProgram("The classic machine shop window");
    if (!camBoxes(CAM)) CAM.clear();
}

void f::btnCamTime_Click() { notInThisProgram("The cam timing window"); }

void f::mnuCamSel_Click() {
    if (!engineChosen()) {
        frmEnable();
        return;
    }
    notInThisProgram("The cam selector window");
}

void f::mnuCrossRef_Click() { notInThisProgram("The cam cross-reference window"); }

}  // namespace forms
