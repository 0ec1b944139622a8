/*
 * Keeps the dyno window's runs by rpm cell and chooses which one the screen compares against.
 * keepPlotted fills the current run's arrays step by step during a computation, and keepRun then
 * copies cells 1 onward into the previous run. While the lock is on and no baseline is held,
 * keepRun also copies them into the baseline. The 1000-rpm texts take the same two paths through
 * keepThousandTexts. comparisonHeld tests the chosen run's horsepower at heldCell, so a run
 * without a 3900 rpm point counts as not held.
 */
#include "dyno/core/dynoruns.h"

#include "common/core/numbertext.h"

#include <algorithm>

namespace {

// An empty text counts as 0, like an empty cell.
bool isNought(const std::string& text) { return lenientValue(text) == 0; }

// Copies cells 1 to the end and leaves the target's cell 0 as it was.
template <class T, std::size_t N>
void copyRun(const std::array<T, N>& from, std::array<T, N>& to) {
    std::copy(from.begin() + 1, from.end(), to.begin() + 1);
}

}  // namespace

bool DynoRuns::comparisonHeld(bool locked) const { return comparisonHp(locked)[heldCell] != 0; }

const std::array<int, DynoRuns::cells>& DynoRuns::comparisonRpm(bool locked) const {
    return locked ? baseRpm : prevRpm;
}
const std::array<double, DynoRuns::cells>& DynoRuns::comparisonHp(bool locked) const {
    return locked ? baseHp : prevHp;
}
const std::array<double, DynoRuns::cells>& DynoRuns::comparisonTq(bool locked) const {
    return locked ? baseTq : prevTq;
}
const std::string& DynoRuns::comparisonHpAt(bool locked, int k) const {
    return locked ? baseHpAt[k] : prevHpAt[k];
}
const std::string& DynoRuns::comparisonTqAt(bool locked, int k) const {
    return locked ? baseTqAt[k] : prevTqAt[k];
}

void DynoRuns::forgetPreviousRun() {
    prevRpm.fill(0);
    prevHp.fill(0);
    prevTq.fill(0);
}

void DynoRuns::clearStep(int cell) {
    curRpm[cell] = 0;
    curHp[cell] = 0;
    curTq[cell] = 0;
}

void DynoRuns::keepThousandTexts(int k, const std::string& hp, const std::string& tq, bool locked) {
    prevHpAt[k] = hp;
    // The baseline takes a text only while its own slot reads as zero, empty included, so later
    // locked runs leave a kept baseline text alone.
    if (isNought(baseHpAt[k]) && locked) baseHpAt[k] = hp;
    prevTqAt[k] = tq;
    if (isNought(baseTqAt[k]) && locked) baseTqAt[k] = tq;
}

void DynoRuns::keepPlotted(int cell, const DynoPoint& point) {
    curRpm[cell] = point.rpm;
    curHp[cell] = point.HP;
    curTq[cell] = point.TQ;
    // At 4000 rpm and 300 HP: x = 280 and y = 512.5 - 187.5 = 325, so larger figures stand higher
    // on the sheet.
    printX[cell] = 0.07 * point.rpm;
    printHpY[cell] = 512.5 - 0.625 * point.HP;
    printTqY[cell] = 512.5 - 0.625 * point.TQ;
}

void DynoRuns::keepRun(bool locked) {
    copyRun(curRpm, prevRpm);
    copyRun(curHp, prevHp);
    copyRun(curTq, prevTq);
    // A baseline whose 3900 rpm horsepower is 0 is replaced by the whole current run.
    if (baseHp[heldCell] == 0 && locked) {
        copyRun(curRpm, baseRpm);
        copyRun(curHp, baseHp);
        copyRun(curTq, baseTq);
    }
}
