/*
 * Works out the figures of the engine summary: the start-up defaults, the displacement, the
 * compression ratio and the summary's texts. Displacement and ratio texts are cut to a fixed width
 * by summaryCut, which throws SummaryFigureError when the cut would show a different figure. The
 * texts are built from EngineFigures, so either builder window's record can feed them.
 */
#include "main/core/summaryfigures.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "main/core/camspecrow.h"
#include "main/core/headspecrow.h"

#include <cmath>

namespace {
constexpr double pi = 3.1415926;

// The chamber volume is read from the head spec row's columns 1-6, so "  64.0" gives 64.
double chamberVolume(const std::string& head) {
    return lenientValue(columns(head, HeadSpecRow::chamber));
}

// A summary figure's number text cut to n characters, unless the cut would show another figure.
std::string summaryCut(double figure, std::size_t n, const char* what) {
    // faithfulCut gives nothing when cutting would change the figure, and that is turned into the
    // caller's error text.
    std::optional<std::string> shown = faithfulCut(numberText(figure), n);
    if (!shown) throw SummaryFigureError(what);
    return *shown;
}
}  // namespace

void setStartupDefaults(BuildRecord& r) {
    r.enginetype = "Ford 289-302";
    r.PistonMfg = "Custom";
    r.RodMfg = "Custom";
    r.CarbMfg = "Custom";
    r.CAMADV = 0;
    r.DECK = 8.206f;
    r.GASKET = 0.038f;
    r.ROCKER = 1.6f;
    r.Stock_Rocker = 1.6f;
}

// Bore 4.0 and stroke 3.0 give 2 × 2 × pi × 3 × 8 ≈ 301.59 before the cut to six characters.
float displacement(float bore, float stroke) {
    double half = bore / 2.0;
    double raw = half * half * pi * stroke * 8;
    return static_cast<float>(lenientValue(summaryCut(raw, 6, "displacement out of range")));
}

double compressionRatio(const EngineFigures& r) {
    // Writing !(x > 0) also sends NaN figures to the 0 result.
    if (r.HEAD.empty() || !(r.CH > 0) || !(r.ROD > 0) || r.enginetype.empty()) return 0;
    double chamber = chamberVolume(std::string(r.HEAD));
    // Deck clearance: with the start-up defaults and the 302ci row, 0.038 + 8.206 − 5.09 − 1.6 −
    // 1.5 = 0.054 in.
    double height = static_cast<double>(r.GASKET) + r.DECK - r.ROD - r.CH - r.STROKE * 0.5;
    double halfBore = r.BORE * 0.5;
    // Cylinder area times deck clearance, plus chamber minus piston volume turned from cc to cubic
    // inches: 4π × 0.054 + (64 + 3) × 0.06102 ≈ 4.77.
    double clearance = halfBore * halfBore * pi * height + (chamber - r.VOLP) * 0.06102;
    if (clearance == 0) throw SummaryFigureError("clearance volume of 0");
    // With about 301.5 CID: (37.7 + 4.77) / 4.77 ≈ 8.9.
    double ratio = (static_cast<float>(r.CID / 8.0) + clearance) / clearance;
    if (!std::isfinite(ratio)) throw SummaryFigureError("compression ratio out of range");
    return ratio;
}

std::string ratioText(double ratio) {
    return summaryCut(ratio, 5, "compression ratio out of range") + " : 1";
}

EngineSummaryTexts engineSummaryTexts(const EngineFigures& r, double ratio) {
    EngineSummaryTexts t;
    t.sumCR = ratioText(ratio);
    t.sumEngType = std::string(r.enginetype);
    t.sumCID = numberText(r.CID);
    t.sumBore = numberText(r.BORE);
    t.sumStroke = numberText(r.STROKE);
    t.sumCamMFG = std::string(r.CamMfg);
    t.sumCamData = cut(std::string(r.CAM), CamSpecRow::figuresEnd);
    t.sumPistMFG = std::string(r.PistonMfg);
    t.sumPistVol = numberText(r.VOLP) + "cc";
    t.sumPistCH = numberText(r.CH) + "in";
    t.sumManData = std::string(r.Manifold);
    t.sumRodL = numberText(r.ROD) + " in";
    t.SumRodMFG = std::string(r.RodMfg);
    const std::string head(r.HEAD);
    t.sumHeadData = numberText(chamberVolume(head)) + "cc " + columns(head, HeadSpecRow::intakeValve) +
                    "/" + columns(head, HeadSpecRow::exhaustValve);
    return t;
}

SummaryTexts summaryTexts(const BuildRecord& r, double ratio) {
    SummaryTexts t;
    // Only the shared base part of t is assigned here; the three induction and head lines are
    // filled below.
    static_cast<EngineSummaryTexts&>(t) = engineSummaryTexts(engineFigures(r), ratio);
    t.summas = r.masstring;
    t.sumtbcfm = r.tbstring;
    t.sumHeadMFG = r.headstring;
    return t;
}
