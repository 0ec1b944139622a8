#pragma once
#include "main/core/buildrecord.h"

#include <string>
#include <vector>

// The engine sheet's 38 printed lines: figures from the record as it stands, the compression
// ratio as the summary window last showed it.
std::vector<std::string> engineSheetLines(const BuildRecord& record,
                                          const std::string& compressionRatioCaption);
