#pragma once

// A build whose clearance volume is exactly 0: a flat 0 cc chamber with the piston level with
// the deck and no gasket, so the compression ratio has no real result. `Record` is the build
// record of either builder window.
template <class Record>
void setNoClearanceVolume(Record& r) {
    r.HEAD = "   0.0 cc";
    r.VOLP = 0;
    r.GASKET = 0;
    r.DECK = 8;
    r.ROD = 5;
    r.CH = 1.5f;
    r.STROKE = 3;
}
