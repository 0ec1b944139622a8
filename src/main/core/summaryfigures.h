#pragma once
#include "main/core/buildrecord.h"

#include <stdexcept>
#include <string>
#include <string_view>

// The stock defaults the start-up sets before it chooses row 0 of every part table.
void setStartupDefaults(BuildRecord& record);

// A summary figure without a real result: a figure whose cut number text would show another
// figure (a digit before the point cut off, or the exponent form), or a compression ratio over a
// clearance volume of exactly 0.
struct SummaryFigureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The figures of an engine that its summary and the engine checks read. The main window's
// build record and the classic window's share these names; `engineFigures` takes them from either.
struct EngineFigures {
    float BORE, STROKE, DECK, CH, ROD, VOLP, GASKET, ROCKER, Stock_Rocker, CID;
    std::string_view HEAD, CAM, enginetype, CamMfg, PistonMfg, RodMfg, Manifold;
};

template <class Record>
EngineFigures engineFigures(const Record& r) {
    return {r.BORE,   r.STROKE, r.DECK,       r.CH,     r.ROD,       r.VOLP,     r.GASKET,
            r.ROCKER, r.Stock_Rocker, r.CID,  r.HEAD,   r.CAM,       r.enginetype, r.CamMfg,
            r.PistonMfg, r.RodMfg, r.Manifold};
}

// Displacement in cubic inches, rounded by cutting its number text to " 301.5". Throws
// SummaryFigureError when the cut would show another figure.
float displacement(float bore, float stroke);

// The compression ratio from the engine's CID and figures; 0 when heads, compression height,
// rod length or engine type are missing. Throws SummaryFigureError when there is no real result.
double compressionRatio(const EngineFigures& engine);

// " 8.90 : 1": the ratio's number text cut to five characters. Throws SummaryFigureError when the
// cut would show another figure.
std::string ratioText(double ratio);

// The summary lines both builder windows show alike; throws as ratioText does.
struct EngineSummaryTexts {
    std::string sumCR, sumEngType, sumCID, sumBore, sumStroke, sumCamMFG, sumCamData, sumPistMFG,
        sumPistVol, sumPistCH, sumManData, sumRodL, SumRodMFG, sumHeadData;
};

EngineSummaryTexts engineSummaryTexts(const EngineFigures& engine, double ratio);

// What the summary window's value labels show after a summary update: the engine's lines and
// the main window's own induction and heads (the exhaust lines are filled before these).
struct SummaryTexts : EngineSummaryTexts {
    std::string summas, sumtbcfm, sumHeadMFG;
};

SummaryTexts summaryTexts(const BuildRecord& record, double ratio);
