#pragma once
#include "main/core/buildrecord.h"

#include <optional>
#include <string>

// The engine file: 44 variables of the build record and one always-empty field, comma-separated
// over ten CR LF lines, in the form common/core/enginefilefields.h gives both engine files.

// The file's bytes.
std::string engineFileText(const BuildRecord& record);

// The record `base` with the file's 44 variables read over it, or nothing when the file is not a
// complete, valid engine file: too large, fewer than 45 fields, a text whose closing quote is
// missing, a number field that is not a number, or a saved row outside its part table.
std::optional<BuildRecord> readEngineFile(const std::string& content, const BuildRecord& base);
