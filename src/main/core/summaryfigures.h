#pragma once
#include "main/core/buildrecord.h"

#include <stdexcept>
#include <string>

// The stock defaults the start-up sets before it chooses row 0 of every part table.
void setStartupDefaults(BuildRecord& record);

// A summary figure without a real result: a displacement too large or too small for its cut
// number text, or a compression ratio over a clearance volume of exactly 0.
struct SummaryFigureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Displacement in cubic inches, rounded by cutting its number text to " 301.5". Throws
// SummaryFigureError when that text takes the exponent form.
float displacement(const BuildRecord& record);

// The compression ratio from the record's CID and figures; 0 when heads, compression height,
// rod length or engine type are missing. Throws SummaryFigureError when there is no real result.
double compressionRatio(const BuildRecord& record);

// What the summary window's value labels show after a summary update.
struct SummaryTexts {
    std::string sumheader, sumhpipe, sumcatback, sumCR, sumEngType, sumCID, sumBore, sumStroke,
        summas, sumtbcfm, sumCamMFG, sumCamData, sumPistMFG, sumPistVol, sumPistCH, sumManData,
        sumRodL, SumRodMFG, sumHeadMFG, sumHeadData;
};

SummaryTexts summaryTexts(const BuildRecord& record, double ratio);
