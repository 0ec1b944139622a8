#include "dyno/core/dynomodel.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "dyno/core/checkedreal.h"

#include <cmath>

namespace {

constexpr double pi = 3.1415926;
constexpr double deg = 0.017453293;  // radians per degree
constexpr double seatWidth = 0.056;  // w, in.
constexpr double seatAngle = 45;     // degrees

double leniently(const std::string& row, int first, int last) {
    return lenientValue(columns(row, first, last));
}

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
    try {
        outcome_ = prepare();
    } catch (const NoRealResult&) {
        outcome_ = DynoOutcome::Failed;
    }
}

DynoRun::Inputs DynoRun::readInputs(const BuildRecord& r) {
    return Inputs{r.BORE,      r.STROKE,  r.ROD,    r.CH,     r.DECK,   r.GASKET, r.VOLP,
                  r.ROCKER,    r.CAMADV,  r.VCD,    r.HEAT,   r.PLNMCOEFF,       r.mccd,
                  r.masarea,   r.CCD,     r.tbAREA, r.tbCFM,  r.header, r.hpipe,  r.catback,
                  runnerFigure(r.RCD, r.Intake), r.HEAD, r.CAM, r.enginetype};
}

DynoOutcome DynoRun::prepare() {
    // Every figure read must be a number; the single-precision sums and products below
    // overflow like the other operations.
    const float refusal = single(single(single(Real(in.STROKE) / 2) + in.ROD) + in.CH);
    if (refusal > in.DECK) return DynoOutcome::Refused;

    const float product =
        single(single(single(single(Real(in.STROKE) * in.ROD) * in.CH) * in.tbCFM) * in.HEAT);
    if (in.HEAD.empty() || in.CAM.empty() || product == 0) return DynoOutcome::Skipped;

    deriveFigures();
    return DynoOutcome::Computed;
}

void DynoRun::deriveFigures() {
    DynoFigures& f = figures_;
    const std::string& HEAD = in.HEAD;
    const std::string& CAM = in.CAM;

    f.chamber = leniently(HEAD, 1, 4);
    f.Dv = leniently(HEAD, 16, 21);
    f.IDUR = leniently(CAM, 2, 4);
    f.EDUR = leniently(CAM, 6, 8);
    f.lift = (Real(leniently(CAM, 12, 16)) / 1000).value();
    f.ICL = leniently(CAM, 22, 24);
    f.ECL = leniently(CAM, 26, 28);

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

    f.Ds = valveStem(in.enginetype);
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
    // lift regimes: seat-limited, curtain through the seat, and port-limited.
    const Real seat = Real(seatAngle) * deg;
    const Real lowLiftLimit = w / (sine(seat) * cosine(seat));
    const Real rise = Lmax - 0.05;
    Real low = 0, mid = 0, high = 0;
    // The degree counter is a 16-bit count: a duration past its range (no cam has one) is an
    // overflow rather than an endless wait.
    if (f.IDUR > 32767) throw NoRealResult{};
    for (int i = 1; i <= f.IDUR; ++i) {
        const Real a = (Real(360) * (Real(i) * deg)) / IDUR;
        const Real L = (rise * 0.5 - rise * (Real(0.5) * cosine(a))) + 0.05;
        if (L < lowLiftLimit) {
            low = low + ((Dv - w * 2) + sine(Real(90) * deg) * (L / 2)) * (cosine(seat) * (L * pi));
            ++f.lowLiftSteps;
        } else if (L <= power(squared((squared(Dp) - squared(Ds)) / (Dm * 4)) - squared(w), 0.5) +
                            tangent(seat) * w) {
            mid = mid + power(squared(w) + squared(L - tangent(seat) * w), 0.5) * (Dm * pi);
            ++f.midLiftSteps;
        } else {
            high = high + (squared(Dp) - squared(Ds)) * (Real(pi) / 4);
            ++f.highLiftSteps;
        }
    }
    f.Aeff = power(((low + mid) + high) / IDUR, 0.4).value();
    f.E = single(single(Real(in.header) + in.hpipe) + in.catback);
}

std::optional<DynoPoint> DynoRun::nextPoint() {
    if (outcome_ != DynoOutcome::Computed || nextRpm > lastRpm) return std::nullopt;
    try {
        const DynoStep s = step(nextRpm);
        nextRpm += rpmStep;
        return DynoPoint{s.rpm, s.HP, s.TQ};
    } catch (const NoRealResult&) {
        outcome_ = DynoOutcome::Failed;
        return std::nullopt;
    }
}

DynoStep DynoRun::step(int rpm) const {
    static const Real rho = Real(0.0805) / 1728 / 386.4;
    static const Real R = Real(53.3) / 144;
    static const Real gamma = 1.4;
    static const Real k1 = (gamma * 2) / (gamma - 1);
    static const Real k2 = (gamma - 1) / gamma;
    static const Real k3 = Real(1) / gamma;

    const DynoFigures& f = figures_;
    const Real Abore = f.Abore, Aeff = f.Aeff, Vs = f.Vs, Disp = f.Disp, CR = f.CR;
    const Real IVC = f.IVC, EVC = f.EVC, EVO = f.EVO;
    const Real VCD = in.VCD;
    const Real n = rpm;
    const Real x = n / 1000;

    DynoStep s;
    s.rpm = rpm;
    const Real T = ((Real(in.HEAT) * power(x, -1)) + 70) + 460;
    const float Vp = single(Real(single((Real(in.STROKE) * 2) * n)) / 60);
    const float unflowed = single(Real(1) - VCD);
    const float throttle = single(Real(in.PLNMCOEFF) * in.tbAREA);
    // Head, runners, mass-air meter and throttle; the meter's term is not squared.
    const Real restriction =
        (((squared(Abore / Aeff) * unflowed) + Real(in.RCD) * squared(Abore / 2.27)) +
         Real(in.mccd) * (Abore / in.masarea)) +
        Real(in.CCD) * squared(Abore / throttle);
    const Real dP = restriction * (power(Vp, 1.9) * rho);
    Real P1 = Real(14.7) - dP;
    if (P1 < 0.001) P1 = 0.001;
    const Real P2 = (P1 + (squared(Vp) * rho) / 2) - (squared(Real(Vp) * (Abore / Aeff)) * rho) / 2;
    Real r = P2 / P1;
    if (r < 0.528) r = 0.528;
    const Real psi = power(r, k3.value()) * power((Real(1) - power(r, k2.value())) * k1, 0.5);
    const Real m = Real(0.305) * ((P1 * (Aeff * VCD)) / power(R * T, 0.5) * psi);
    const Real demand = (n * (Vs * (Real(0.0805) / 1728))) / 120;
    const Real flowEfficiency = (m / demand) * 100;

    Real IVCterm = arctangent(((n - 3000) - n * (IVC / 300)) / 1000) / (Real(0.065) / (IVC / 100));
    if (IVCterm < 0) IVCterm = 0;
    const Real EVCterm =
        EVC == 0 ? Real(0.1)
                 : arctangent(((n - 5000) - n * (EVC / 300)) / 1000) / (Real(0.085) / (EVC / 100));
    const Real VE = Real(f.E) * (((flowEfficiency + IVCterm) + EVCterm) / 100);
    Real EVOterm =
        (arctangent(((n - 3000) - n * (EVO / 300)) / 1000) / (Real(0.2) / (EVO / 100))) / 100;
    if (EVOterm < 0) EVOterm = 0;
    const Real efficiency = (Real(1) - Real(1) / power(VE * CR, 0.155)) + EVOterm;
    const Real IHP = ((((n * Disp) * VE) * 26.39) * efficiency) / 30540;
    const Real FHP = (n * (Disp * (((Real(0.97) + x * 0.15) + squared(x) * 0.05) * 9.8))) / 792000;
    const Real HP = IHP - FHP;
    const Real TQ = (HP * 5252.113) / n;

    s.T = T.value();
    s.Vp = Vp;
    s.dP = dP.value();
    s.P1 = P1.value();
    s.P2 = P2.value();
    s.r = r.value();
    s.psi = psi.value();
    s.m = m.value();
    s.demand = demand.value();
    s.flowEfficiency = flowEfficiency.value();
    s.IVCterm = IVCterm.value();
    s.EVCterm = EVCterm.value();
    s.VE = VE.value();
    s.EVOterm = EVOterm.value();
    s.efficiency = efficiency.value();
    s.IHP = IHP.value();
    s.FHP = FHP.value();
    s.HP = HP.value();
    s.TQ = TQ.value();
    return s;
}
