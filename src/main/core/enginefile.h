#pragma once
#include "main/core/buildrecord.h"

#include <optional>
#include <string>

// The engine file: 44 variables of the build record and one always-empty field, comma-separated
// over ten CR LF lines; texts in double quotes, numbers as file numbers.

// The file's bytes. A double quote inside a text is written as an apostrophe, since the format
// has no escape for it and a quote would end the text early when the file is opened.
std::string engineFileText(const BuildRecord& record);

// A build writes well under a kilobyte; a file beyond this many bytes is no engine file and is
// refused before it is read.
inline constexpr long long maxEngineFileBytes = 64 * 1024;

// The record `base` with the file's 44 variables read over it, or nothing when the file is not a
// complete, valid engine file: larger than the limit above, fewer than 45 fields, a text whose
// closing quote is missing, a number field that is not a number, or a saved row outside its
// part table. Commas and line ends both separate fields; anything after
// the 45th field is ignored.
std::optional<BuildRecord> readEngineFile(const std::string& content, const BuildRecord& base);
