// Which arithmetic the toolkit's boxes run on Enter and on leaving. Leaving a box restores its
// colours first (the armed text box), then runs what is here; leaving a duration box runs
// nothing. Enter is not swallowed.
#include "camtools/torvcamtools.h"

#include "common/armedtextbox.h"
#include "platform/qtext.h"

namespace forms {

namespace {
bool isEnter(int keyAscii) { return keyAscii == 13; }
}  // namespace

void torvcamtools::fromCentrelines() {
    CalcLSAdv();
    CalcEvents();
}

void torvcamtools::fromSeparationAndAdvance() {
    CalcCL();
    CalcEvents();
}

void torvcamtools::txtIntDur_KeyPress(int& KeyAscii) {
    if (isEnter(KeyAscii)) fromSeparationAndAdvance();
}
void torvcamtools::txtExhDur_KeyPress(int& KeyAscii) {
    if (isEnter(KeyAscii)) fromSeparationAndAdvance();
}

void torvcamtools::txtIntCL_KeyPress(int& KeyAscii) {
    if (isEnter(KeyAscii)) fromCentrelines();
}
void torvcamtools::txtExhCL_KeyPress(int& KeyAscii) {
    if (isEnter(KeyAscii)) fromCentrelines();
}
void torvcamtools::txtIntCL_LostFocus() { fromCentrelines(); }
void torvcamtools::txtExhCL_LostFocus() { fromCentrelines(); }

void torvcamtools::txtLobeSep_KeyPress(int& KeyAscii) {
    if (isEnter(KeyAscii)) fromSeparationAndAdvance();
}
void torvcamtools::txtLobeSep_LostFocus() { fromSeparationAndAdvance(); }

// The advance is held to -8..8 on leaving only; Enter computes with the figure as typed.
void torvcamtools::txtAdvance_KeyPress(int& KeyAscii) {
    if (isEnter(KeyAscii)) fromSeparationAndAdvance();
}
void torvcamtools::txtAdvance_LostFocus() {
    std::string advance = ss(txtAdvance->text());
    limitAdvance(advance);
    if (qs(advance) != txtAdvance->text()) txtAdvance->setText(qs(advance));
    fromSeparationAndAdvance();
}

void torvcamtools::txtIntOpen_KeyPress(int& KeyAscii) {
    if (isEnter(KeyAscii)) CalcDur();
}
void torvcamtools::txtIntClose_KeyPress(int& KeyAscii) {
    if (isEnter(KeyAscii)) CalcDur();
}
void torvcamtools::txtExhOpen_KeyPress(int& KeyAscii) {
    if (isEnter(KeyAscii)) CalcDur();
}
void torvcamtools::txtExhClose_KeyPress(int& KeyAscii) {
    if (isEnter(KeyAscii)) CalcDur();
}
void torvcamtools::txtIntOpen_LostFocus() { CalcDur(); }
void torvcamtools::txtIntClose_LostFocus() { CalcDur(); }
void torvcamtools::txtExhOpen_LostFocus() { CalcDur(); }
void torvcamtools::txtExhClose_LostFocus() { CalcDur(); }

}  // namespace forms
