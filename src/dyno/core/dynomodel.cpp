#include "dyno/core/dynomodel.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "dyno/core/checkedreal.h"
#include "dyno/core/vectorstate.h"
#include "main/core/camspecrow.h"
#include "main/core/headspecrow.h"

#include <cmath>
#include <utility>

namespace {

constexpr double pi = 3.1415926;
constexpr double deg = 0.017453293;  // radians per degree
constexpr double seatWidth = 0.056;  // w, in.
constexpr double seatAngle = 45;     // degrees

double leniently(const std::string& row, ColumnSpan span) { return lenientValue(columns(row, span)); }

// The port work of an opened engine file scales the runner figure; any other word leaves it.
double runnerFigure(float RCD, const std::string& Intake) {
    if (Intake == "stock") return RCD * 1.2;
    if (Intake == "clean") return RCD * 1.0;
    if (Intake == "prof") return RCD * 0.89;
    return RCD;
}

double valveStem(const std::string& enginetype) {
    if (enginetype == "SB Chevy - small journal" || enginetype == "SB Chevy - big journal")
        return 0.343;
    if (enginetype == "BB Chevy - cast iron" || enginetype == "BB Chevy - Aluminum" ||
        enginetype == "Mopar B block" || enginetype == "Mopar RB Block")
        return 0.38;
    if (enginetype == "Ford 289-302" || enginetype == "Ford 351-400" ||
        enginetype == "Ford 351W" || enginetype == "Ford 429-460")
        return 0.342;
    if (enginetype == "Ford FE block") return 0.371;
    if (enginetype == "Mopar A block") return 0.31;
    return 0;
}

}  // namespace

DynoRun::DynoRun(const BuildRecord& record) : in(readInputs(record)) {
    clearUpperHalves();  // here and at each step: the caller's code may have left them in use
    try {
        outcome_ = prepare(record);
    } catch (const NoRealResult&) {
        outcome_ = DynoOutcome::Failed;
    }
}

DynoRun::Inputs DynoRun::readInputs(const BuildRecord& r) {
    return Inputs{r.BORE,      r.STROKE,  r.ROD,    r.CH,     r.DECK,   r.GASKET, r.VOLP,
                  r.ROCKER,    r.CAMADV,  r.VCD,    r.HEAT,   r.PLNMCOEFF,       r.mccd,
                  r.masarea,   r.CCD,     r.tbAREA, r.tbCFM,  r.header, r.hpipe,  r.catback,
                  runnerFigure(r.RCD, r.Intake)};
}

DynoOutcome DynoRun::prepare(const BuildRecord& record) {
    // Every figure read must be a number; the single-precision sums and products below
    // overflow like the other operations.
    const float refusal = single(single(single(Real(in.STROKE) / 2) + in.ROD) + in.CH);
    if (refusal > in.DECK) return DynoOutcome::Refused;

    const float product =
        single(single(single(single(Real(in.STROKE) * in.ROD) * in.CH) * in.tbCFM) * in.HEAT);
    if (record.HEAD.empty() || record.CAM.empty() || product == 0) return DynoOutcome::Skipped;

    deriveFigures(record);
    return DynoOutcome::Computed;
}

void DynoRun::deriveFigures(const BuildRecord& record) {
    DynoFigures& f = figures_;
    const std::string& HEAD = record.HEAD;
    const std::string& CAM = record.CAM;

    // The model's own spans: the chamber's whole cc only, the intake valve with the two blanks
    // before it, and the intake lift with the next two columns ("444/4" reads 444).
    const ColumnSpan chamber = HeadSpecRow::chamber, valve = HeadSpecRow::intakeValve,
                     lift = CamSpecRow::intakeLift;
    f.chamber = leniently(HEAD, {chamber.first, chamber.last - 2});
    f.Dv = leniently(HEAD, {valve.first - 2, valve.last});
    f.IDUR = leniently(CAM, CamSpecRow::intakeDuration);
    f.EDUR = leniently(CAM, CamSpecRow::exhaustDuration);
    f.lift = (Real(leniently(CAM, {lift.first, lift.last + 2})) / 1000).value();
    f.ICL = leniently(CAM, CamSpecRow::intakeCentreLine);
    f.ECL = leniently(CAM, CamSpecRow::exhaustCentreLine);

    const Real BORE = in.BORE, STROKE = in.STROKE;
    const Real boreCircle = squared(Real(0.5) * BORE) * pi;
    const Real Vs = STROKE * boreCircle;
    const float h = single(single(single(Real(in.DECK) + in.GASKET) - in.ROD) - in.CH);
    const Real Vc = (Real(h) - Real(0.5) * STROKE) * boreCircle +
                    Real(0.06102) * (Real(f.chamber) - in.VOLP);
    f.Vs = Vs.value();
    f.Disp = (Real(8) * Vs).value();
    f.Vc = Vc.value();
    f.CR = ((Vs + Vc) / Vc).value();
    f.Abore = (Real(pi) * squared(BORE / 2)).value();

    f.Ds = valveStem(record.enginetype);
    const Real w = seatWidth, Dv = f.Dv, Ds = f.Ds;
    const Real Dp = Dv - w * 2;
    const Real Dm = Dv - w;

    const Real Lmax = (Real(in.ROCKER) * f.lift) / 1.6;
    const Real ICLadv = Real(f.ICL) - in.CAMADV;
    const Real ECLadv = Real(f.ECL) + in.CAMADV;
    const Real IDUR = f.IDUR, EDUR = f.EDUR;
    f.Lmax = Lmax.value();
    f.IVC = (IDUR / 2 - (Real(180) - ICLadv)).value();
    f.EVC = (EDUR / 2 - ECLadv).value();
    f.EVO = (EDUR / 2 - (Real(180) - ECLadv)).value();

    // Valve curtain area over the intake duration, one crank degree at a time, in three
    // lift regimes: seat-limited, curtain through the seat, and port-limited. The mid-lift
    // limit is worked out the first time a lift passes the seat-limited regime, where a valve
    // without a real limit fails the run.
    const Real seat = Real(seatAngle) * deg;
    const Real sinSeat = sine(seat), cosSeat = cosine(seat), tanSeat = tangent(seat);
    const Real sin90 = sine(Real(90) * deg);
    const Real lowLiftLimit = w / (sinSeat * cosSeat);
    // Looked at now: no lift may need it.
    const Real portArea = (squared(Dp) - squared(Ds)).value();
    std::optional<Real> midLiftLimit;
    const Real rise = Lmax - 0.05;
    Real low = 0, mid = 0, high = 0;
    // The degree counter is a 16-bit count: a duration past its range (no cam has one) is an
    // overflow rather than an endless wait.
    if (f.IDUR > 32767) throw NoRealResult{};
    for (int i = 1; i <= f.IDUR; ++i) {
        const Real a = (Real(360) * (Real(i) * deg)) / IDUR;
        const Real L = (rise * 0.5 - rise * (Real(0.5) * cosine(a))) + 0.05;
        if (L < lowLiftLimit) {
            low = low + ((Dv - w * 2) + sin90 * (L / 2)) * (cosSeat * (L * pi));
            ++f.lowLiftSteps;
            continue;
        }
        if (!midLiftLimit)
            midLiftLimit = squareRoot(squared(portArea / (Dm * 4)) - squared(w)) + tanSeat * w;
        if (L <= *midLiftLimit) {
            mid = mid + squareRoot(squared(w) + squared(L - tanSeat * w)) * (Dm * pi);
            ++f.midLiftSteps;
        } else {
            high = high + portArea * (Real(pi) / 4);
            ++f.highLiftSteps;
        }
    }
    f.Aeff = power(((low + mid) + high) / IDUR, 0.4).value();
    f.E = single(single(Real(in.header) + in.hpipe) + in.catback);
}

DynoRun::StepShares DynoRun::stepShares() const {
    const DynoFigures& f = figures_;
    const Real Abore = f.Abore, Aeff = f.Aeff, IVC = f.IVC, EVC = f.EVC, EVO = f.EVO;
    const float unflowed = single(Real(1) - in.VCD);
    const float throttle = single(Real(in.PLNMCOEFF) * in.tbAREA);
    // Head, runners, mass-air meter and throttle; the meter's term is not squared.
    const Real restriction =
        (((squared(Abore / Aeff) * unflowed) + Real(in.RCD) * squared(Abore / 2.27)) +
         Real(in.mccd) * (Abore / in.masarea)) +
        Real(in.CCD) * squared(Abore / throttle);
    StepShares s{};
    s.restriction = restriction.value();
    s.boreOverAeff = (Abore / Aeff).value();
    s.aeffVCD = (Aeff * in.VCD).value();
    s.airPerRev = (Real(f.Vs) * (Real(0.0805) / 1728)).value();
    s.ivcShare = (IVC / 300).value();
    s.ivcScale = (Real(0.065) / (IVC / 100)).value();
    if (!(EVC == 0)) {  // the exhaust closing term is fixed at 0.1 when EVC is 0
        s.evcShare = (EVC / 300).value();
        s.evcScale = (Real(0.085) / (EVC / 100)).value();
    }
    s.evoShare = (EVO / 300).value();
    s.evoScale = (Real(0.2) / (EVO / 100)).value();
    return s;
}

namespace {

const double rho = 0.0805 / 1728 / 386.4;  // air density
const double R = 53.3 / 144;               // gas constant
const double heatRatio = 1.4;  // gamma
const double k1 = (heatRatio * 2) / (heatRatio - 1);
const double k2 = (heatRatio - 1) / heatRatio;
const double k3 = 1 / heatRatio;

}  // namespace

template <class Number>
struct DynoRun::Working {
    Number T, Vp, dP, P1, P2, r, psi, m, demand, flowEfficiency;
    Number IVCterm, EVCterm, VE, EVOterm, efficiency, IHP, FHP, HP, TQ;
};

// One rpm step (Number is Real), or several side by side (Number is RealSteps).
template <class Number>
DynoRun::Working<Number> DynoRun::work(const Number& n, const StepShares& shares) const {
    const DynoFigures& f = figures_;
    const Real Disp = f.Disp, CR = f.CR, boreOverAeff = shares.boreOverAeff;
    const Number x = n / 1000;

    const Number T = ((Real(in.HEAT) * (Real(1) / x)) + 70) + 460;
    const Number Vp = single(Number(single((Real(in.STROKE) * 2) * n)) / 60);
    const Number dP = Real(shares.restriction) * (power(Vp, 1.9) * rho);
    const Number P1 = atLeast(Real(14.7) - dP, 0.001);
    const Number P2 = (P1 + (squared(Vp) * rho) / 2) - (squared(Vp * boreOverAeff) * rho) / 2;
    const Number r = atLeast(P2 / P1, 0.528);
    const Number psi = power(r, k3) * squareRoot((Real(1) - power(r, k2)) * k1);
    const Number m = Real(0.305) * ((P1 * shares.aeffVCD) / squareRoot(Real(R) * T) * psi);
    const Number demand = (n * shares.airPerRev) / 120;
    const Number flowEfficiency = (m / demand) * 100;

    const Number IVCterm =
        atLeast(arctangent(((n - 3000) - n * shares.ivcShare) / 1000) / shares.ivcScale, 0);
    const Number EVCterm =
        f.EVC == 0 ? Number(0.1)
                   : arctangent(((n - 5000) - n * shares.evcShare) / 1000) / shares.evcScale;
    const Number VE = Real(f.E) * (((flowEfficiency + IVCterm) + EVCterm) / 100);
    const Number EVOterm = atLeast(
        (arctangent(((n - 3000) - n * shares.evoShare) / 1000) / shares.evoScale) / 100, 0);
    const Number efficiency = (Real(1) - Real(1) / power(VE * CR, 0.155)) + EVOterm;
    const Number IHP = ((((n * Disp) * VE) * 26.39) * efficiency) / 30540;
    const Number FHP =
        (n * (Disp * (((Real(0.97) + x * 0.15) + squared(x) * 0.05) * 9.8))) / 792000;
    const Number HP = IHP - FHP;
    const Number TQ = (HP * 5252.113) / n;

    return {T,       Vp,      dP, P1,      P2,         r,   psi, m,  demand, flowEfficiency,
            IVCterm, EVCterm, VE, EVOterm, efficiency, IHP, FHP, HP, TQ};
}

std::optional<DynoPoint> DynoRun::nextPoint() {
    if (outcome_ != DynoOutcome::Computed || nextRpm > lastRpm) return std::nullopt;
    clearUpperHalves();
    try {
        if (!shares) shares = stepShares();
        const std::optional<DynoPoint> worked = std::exchange(following, std::nullopt);
        const DynoPoint point = worked ? *worked : pointFrom(nextRpm);
        nextRpm += rpmStep;
        return point;
    } catch (const NoRealResult&) {
        outcome_ = DynoOutcome::Failed;
        return std::nullopt;
    }
}

// The step's point, with the next step's worked out alongside it (kept as `following`) where
// there is a next step and both have a real result: side by side, the two steps' library
// calls overlap. Should either fail, the step alone tells whether it is this one. Every other
// value of a step was looked at on its way to HP and TQ.
DynoPoint DynoRun::pointFrom(int rpm) {
    if (rpm < lastRpm) {
        try {
            const Working<RealSteps<2>> w =
                work(RealSteps<2>({double(rpm), double(rpm + rpmStep)}), *shares);
            const DynoPoint point{rpm, w.HP[0].value(), w.TQ[0].value()};
            following = DynoPoint{rpm + rpmStep, w.HP[1].value(), w.TQ[1].value()};
            return point;
        } catch (const NoRealResult&) {
            // one of the two has no real result
        }
    }
    const Working<Real> w = work(Real(rpm), *shares);
    return DynoPoint{rpm, w.HP.value(), w.TQ.value()};
}

DynoStep DynoRun::step(int rpm) const {
    clearUpperHalves();
    const Working<Real> w = work(Real(rpm), stepShares());
    return DynoStep{.rpm = rpm,
                    .T = w.T.value(),
                    .Vp = static_cast<float>(w.Vp.value()),
                    .dP = w.dP.value(),
                    .P1 = w.P1.value(),
                    .P2 = w.P2.value(),
                    .r = w.r.value(),
                    .psi = w.psi.value(),
                    .m = w.m.value(),
                    .demand = w.demand.value(),
                    .flowEfficiency = w.flowEfficiency.value(),
                    .IVCterm = w.IVCterm.value(),
                    .EVCterm = w.EVCterm.value(),
                    .VE = w.VE.value(),
                    .EVOterm = w.EVOterm.value(),
                    .efficiency = w.efficiency.value(),
                    .IHP = w.IHP.value(),
                    .FHP = w.FHP.value(),
                    .HP = w.HP.value(),
                    .TQ = w.TQ.value()};
}
