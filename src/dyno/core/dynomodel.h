#pragma once
#include "main/core/buildrecord.h"

#include <optional>

// The dyno model: horsepower and torque of the build every 100 rpm from 2000 to 7000 rpm.
//
// A run reads the build record once, when it is made; it then refuses the build, skips it,
// fails, or delivers its points one rpm step at a time, so that the caller can draw and list
// each point before it asks for the next one. A failure at a later step leaves the points
// already delivered in the caller's hands. (A run may work out the next step together with
// the one it delivers; nothing but speed tells them apart.)
//
// Speed budget: one run within about twice the maths library's own time for the calls it
// makes. bench/dynobench.cpp measures both, modelRun against mathsCallsOfARun (measured when
// this was written: 8.7 µs against 5.5 µs). Two things that look like needless complication
// keep a run there; run the benchmark before simplifying either:
// - the rpm steps are worked out two side by side (RealSteps, checkedreal.h), so that the two
//   steps' pow and atan calls overlap; stepped alone, a run took 9.9 µs, at the budget's edge;
// - a run clears the vector registers' upper halves on entry (vectorstate.h); left in use by
//   the window libraries, as they are once the program has drawn a window, they make every
//   step about ten times slower (calcAndDraw, a whole computation after Qt has started, is
//   where that shows).

enum class DynoOutcome {
    Refused,   // the short block does not fit under the deck
    Skipped,   // no head, no cam, or a figure the run needs is zero
    Failed,    // an operation without a real result (division by zero, overflow, ...)
    Computed,  // the points follow (Failed takes its place should a later step fail)
};

struct DynoPoint {
    int rpm = 0;
    double HP = 0;
    double TQ = 0;
};

// The figures derived once per run, kept for inspection.
struct DynoFigures {
    double chamber = 0, Dv = 0, Ds = 0;
    double IDUR = 0, EDUR = 0, lift = 0, ICL = 0, ECL = 0;
    double Vs = 0, Disp = 0, Vc = 0, CR = 0, Abore = 0;
    double Lmax = 0, IVC = 0, EVC = 0, EVO = 0;
    int lowLiftSteps = 0, midLiftSteps = 0, highLiftSteps = 0;
    double Aeff = 0;
    float E = 0;
};

// What one rpm step works out on its way to HP and TQ.
struct DynoStep {
    int rpm = 0;
    double T = 0;
    float Vp = 0;
    double dP = 0, P1 = 0, P2 = 0, r = 0, psi = 0, m = 0, demand = 0, flowEfficiency = 0;
    double IVCterm = 0, EVCterm = 0, VE = 0, EVOterm = 0, efficiency = 0;
    double IHP = 0, FHP = 0, HP = 0, TQ = 0;
};

class DynoRun {
public:
    static constexpr int firstRpm = 2000;
    static constexpr int lastRpm = 7000;
    static constexpr int rpmStep = 100;

    explicit DynoRun(const BuildRecord& record);

    DynoOutcome outcome() const { return outcome_; }
    const DynoFigures& figures() const { return figures_; }

    // The next rpm step's point; none once every step is delivered, or when the run was
    // refused, skipped or failed (a step that fails turns the outcome to Failed).
    std::optional<DynoPoint> nextPoint();

    // The whole working of one rpm step, without advancing the run.
    DynoStep step(int rpm) const;

private:
    // The parts of the step formulas that no rpm changes, worked out once at the first step
    // (where the run fails should one of them have no real result).
    struct StepShares {
        double restriction;  // the pressure drop's figure before the piston speed enters
        double boreOverAeff, aeffVCD, airPerRev;
        double ivcShare, ivcScale, evcShare, evcScale, evoShare, evoScale;
    };
    StepShares stepShares() const;
    // What an rpm step works out (Number is Real), or several side by side (RealSteps); the
    // values are looked at only as they are read out.
    template <class Number>
    struct Working;
    template <class Number>
    Working<Number> work(const Number& rpm, const StepShares& shares) const;
    // The step's point, working out the next step's (`following`) alongside it.
    DynoPoint pointFrom(int rpm);

    struct Inputs {
        float BORE, STROKE, ROD, CH, DECK, GASKET, VOLP, ROCKER, CAMADV;
        float VCD, HEAT, PLNMCOEFF, mccd, masarea, CCD, tbAREA, tbCFM;
        float header, hpipe, catback;
        double RCD;  // the runner figure after the port-work factor
    };

    static Inputs readInputs(const BuildRecord& record);
    // The texts (head and cam spec rows, engine type) are read here, while the run is made.
    DynoOutcome prepare(const BuildRecord& record);
    void deriveFigures(const BuildRecord& record);

    Inputs in;
    DynoFigures figures_;
    DynoOutcome outcome_;
    std::optional<StepShares> shares;
    std::optional<DynoPoint> following;  // the next step's point, worked out with the last one
    int nextRpm = firstRpm;
};
