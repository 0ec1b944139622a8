#pragma once
#include <optional>
#include <string>

// Writes `bytes` to a new file beside `path` and puts it in place of `path` only when every byte
// reached the file: false otherwise (a full disk, a size limit, no such folder), and a file
// already at `path` stays as it was. Every file the program writes goes through here.
bool writeWholeFile(const std::string& path, const std::string& bytes);

// Up to `maxBytes` bytes from the start of the file at `path`; nothing when it cannot be read.
std::optional<std::string> readFileUpTo(const std::string& path, long long maxBytes);
