#pragma once
#include "classic/core/classicbuildrecord.h"

#include <string>
#include <vector>

// The classic engine sheet's 35 printed lines: the record as it stands, the compression ratio
// as the summary last showed it.
std::vector<std::string> classicSheetLines(const ClassicBuildRecord& record,
                                           const std::string& compressionRatioCaption);
