#pragma once
#include "main/core/buildrecord.h"

#include <stdexcept>
#include <string>

// The stock defaults the start-up sets before it chooses row 0 of every part table.
void setStartupDefaults(BuildRecord& record);

// Displacement in cubic inches, rounded by cutting its number text to " 301.5".
float displacement(const BuildRecord& record);

// A compression ratio without a real result (a clearance volume of exactly 0).
struct RatioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The compression ratio from the record's CID and figures; 0 when heads, compression height,
// rod length or engine type are missing. Throws RatioError when there is no real result.
double compressionRatio(const BuildRecord& record);

// What the summary window's value labels show after a summary update.
struct SummaryTexts {
    std::string sumheader, sumhpipe, sumcatback, sumCR, sumEngType, sumCID, sumBore, sumStroke,
        summas, sumtbcfm, sumCamMFG, sumCamData, sumPistMFG, sumPistVol, sumPistCH, sumManData,
        sumRodL, SumRodMFG, sumHeadMFG, sumHeadData;
};

SummaryTexts summaryTexts(const BuildRecord& record, double ratio);
