#pragma once
#include <cstddef>
#include <optional>
#include <set>
#include <string>

// What a row of each catalogue must look like. Every rule the embedding step applies to a row
// lives in rowrules.cpp.

// The length every row of the catalogue `kind` has (0: the catalogue's rows vary in length);
// nothing when `kind` is not a catalogue folder.
std::optional<std::size_t> usualLength(const std::string& kind);

// Why `row` is not a row of the catalogue `kind`, or the empty text when it is one. `alsoLengths`
// are the further lengths its arm allows.
std::string rowFault(const std::string& kind, const std::set<std::size_t>& alsoLengths, const std::string& row);
