#pragma once
#include "dyno/core/dynomodel.h"

#include <array>
#include <string>

// The runs the analysis window keeps for the whole program run: the current run, the previous
// run and the baseline run by rpm step, the 1000-rpm texts, and where each plotted point of
// the current run stands on the dyno sheet.
//
// Cells are indexed by rpm step, (rpm - 2000) / 100 + 1: 1 to 51 for 2000 to 7000 rpm; cell 0
// and cells 52 to 56 are never written. A step that was not plotted holds 0. The texts are
// indexed by rpm / 1000, 2 to 7.
struct DynoRuns {
    static constexpr int cells = 57;
    // The cell of the horsepower that tells whether a run is held: 3900 rpm.
    static constexpr int heldCell = 20;
    static constexpr double plotThreshold = 35;

    std::array<int, cells> curRpm{}, prevRpm{}, baseRpm{};
    std::array<double, cells> curHp{}, curTq{}, prevHp{}, prevTq{}, baseHp{}, baseTq{};
    std::array<std::string, 8> prevHpAt, prevTqAt, baseHpAt, baseTqAt;
    std::array<double, cells> printX{}, printHpY{}, printTqY{};

    static int cellOf(int rpm) { return (rpm - DynoRun::firstRpm) / DynoRun::rpmStep + 1; }
    static bool plotted(const DynoPoint& point) { return point.HP >= plotThreshold; }

    // The run compared on screen: the baseline while the lock is on, else the previous run.
    bool comparisonHeld(bool locked) const;
    const std::array<int, cells>& comparisonRpm(bool locked) const;
    const std::array<double, cells>& comparisonHp(bool locked) const;
    const std::array<double, cells>& comparisonTq(bool locked) const;
    const std::string& comparisonHpAt(bool locked, int k) const;
    const std::string& comparisonTqAt(bool locked, int k) const;

    // Another engine type: the previous run no longer compares (its texts stay).
    void forgetPreviousRun();
    // A step begins unplotted.
    void clearStep(int cell);
    // The 1000-rpm texts of the step at k * 1000 rpm; the baseline takes them once, while locked.
    void keepThousandTexts(int k, const std::string& hp, const std::string& tq, bool locked);
    // A plotted step: the point and its place on the dyno sheet.
    void keepPlotted(int cell, const DynoPoint& point);
    // The end of a run (also of a skipped one): it becomes the previous run, and the baseline
    // while locked and none is held.
    void keepRun(bool locked);
};
