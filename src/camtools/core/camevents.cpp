/*
 * Converts between the cam toolkit's three descriptions of a cam: centrelines with durations, lobe
 * separation with advance, and the four valve-event angles. Each function checks its own inputs
 * for emptiness, reads them with lenientValue and writes its results back as number texts. CalcDur
 * also chains into CalcLSAdv.
 */
#include "camtools/core/camevents.h"

#include "common/core/numbertext.h"

namespace {

bool filled(const std::string& box) { return !box.empty(); }

}  // namespace

void CalcEvents(ToolkitBoxes& b) {
    if (!filled(b.IntCL) || !filled(b.IntDur) || !filled(b.ExhCL) || !filled(b.ExhDur)) {
        b.IntOpen.clear();
        b.IntClose.clear();
        b.ExhOpen.clear();
        b.ExhClose.clear();
        return;
    }
    const double intCL = lenientValue(b.IntCL), intDur = lenientValue(b.IntDur);
    const double exhCL = lenientValue(b.ExhCL), exhDur = lenientValue(b.ExhDur);
    // With IntCL 106 and IntDur 224: IntOpen = 112 - 106 = 6 and IntClose = 112 + 106 - 180 = 38.
    // With ExhCL 114 and ExhDur 230: ExhOpen = 115 + 114 - 180 = 49 and ExhClose = 115 - 114 = 1.
    b.IntOpen = numberText(intDur / 2 - intCL);
    b.IntClose = numberText(intDur / 2 + intCL - 180);
    b.ExhOpen = numberText(exhDur / 2 + exhCL - 180);
    b.ExhClose = numberText(exhDur / 2 - exhCL);
}

void CalcDur(ToolkitBoxes& b) {
    if (!filled(b.ExhOpen) || !filled(b.ExhClose) || !filled(b.IntOpen) || !filled(b.IntClose))
        return;
    const double intOpen = lenientValue(b.IntOpen), intClose = lenientValue(b.IntClose);
    const double exhOpen = lenientValue(b.ExhOpen), exhClose = lenientValue(b.ExhClose);
    // The point is always the decimal separator here, so the sums keep their fractions.
    b.IntDur = numberText(intOpen + 180 + intClose);
    b.ExhDur = numberText(exhOpen + 180 + exhClose);
    // The centrelines use the duration texts just written, not the raw sums. Events 6 and 38 give
    // IntDur 224 and IntCL = 112 - 6 = 106.
    b.IntCL = numberText(lenientValue(b.IntDur) / 2 - intOpen);
    b.ExhCL = numberText(lenientValue(b.ExhDur) / 2 - exhClose);
    // Separation and advance are then refreshed from the new centrelines.
    CalcLSAdv(b);
}

void CalcCL(ToolkitBoxes& b) {
    if (!filled(b.Advance) || !filled(b.LobeSep)) return;
    const double advance = lenientValue(b.Advance), separation = lenientValue(b.LobeSep);
    // Separation 110 with advance 4 gives IntCL 106 and ExhCL 114.
    b.IntCL = numberText(separation - advance);
    b.ExhCL = numberText(separation + advance);
}

void CalcLSAdv(ToolkitBoxes& b) {
    if (!filled(b.IntCL) || !filled(b.ExhCL)) return;
    const double intCL = lenientValue(b.IntCL), exhCL = lenientValue(b.ExhCL);
    // This is the inverse of CalcCL: centrelines 106 and 114 give separation 110 and advance 4.
    b.LobeSep = numberText((intCL + exhCL) / 2);
    b.Advance = numberText((exhCL - intCL) / 2);
}

void limitAdvance(std::string& advance) {
    // Each test reads the text afresh: "9" becomes "8", and "-12" becomes "-8" at the second test.
    if (lenientValue(advance) > 8) advance = "8";
    if (lenientValue(advance) < -8) advance = "-8";
}
