#pragma once
#include "main/core/buildrecord.h"

// A build whose clearance volume is exactly 0: a flat 0 cc chamber with the piston level with
// the deck and no gasket, so the compression ratio has no real result.
inline void setNoClearanceVolume(BuildRecord& r) {
    r.HEAD = "   0.0 cc";
    r.VOLP = 0;
    r.GASKET = 0;
    r.DECK = 8;
    r.ROD = 5;
    r.CH = 1.5f;
    r.STROKE = 3;
}
