#pragma once
#include "classic/core/classicbuildrecord.h"

#include <optional>
#include <string>

// The classic engine file: 34 variables of the classic build record over seven CR LF lines, in
// the form common/core/enginefilefields.h gives both engine files. Its first five lines are laid
// out as the main engine file's, the carburettor's venturi area where that file has the throttle
// body's area.

// The file's bytes.
std::string classicEngineFileText(const ClassicBuildRecord& record);

// The record `base` with the file's 34 variables read over it, or nothing when the file is not
// complete and valid: too large, fewer than 34 fields, a text whose closing quote is missing, or
// a number field that holds no figure or 16-bit integer. Figures are not checked against their
// ranges nor the engine type against the list.
std::optional<ClassicBuildRecord> readClassicEngineFile(const std::string& content,
                                                        const ClassicBuildRecord& base);
