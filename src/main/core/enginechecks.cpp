/*
 * Two yes/no checks on the engine figures: piston reach beyond the deck, and a valve clearance
 * risk.
 */
#include "main/core/enginechecks.h"

bool pistonAboveDeck(const EngineFigures& r) {
    float reach = static_cast<float>(r.STROKE / 2.0 + r.CH + r.ROD);
    return reach > r.DECK;
}

bool valveClearanceAtRisk(const EngineFigures& r) {
    bool block = r.DECK > 0 && r.STROKE > 0 && r.CH > 0 && !r.CAM.empty();
    return block && (r.VOLP > 0 || r.ROCKER > r.Stock_Rocker);
}
