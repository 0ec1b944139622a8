#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The twelve engine types of the classic window, by family and engine type option, with the
// bore/stroke rows each offers. A bore/stroke row: a blank, the nominal displacement (columns
// 2-4, shown only), the bore from column 9 and the stroke from column 20, as " 350    4.000      3.480".
struct EngineType {
    std::string_view family;    // the engine family, `engine`: "Chevy", "Ford", "Mopar"
    int option;                 // the engine type option that chooses it, 1 to 5 (optBS1 ...)
    std::string_view caption;   // that option's caption for this family
    std::string_view name;      // the `enginetype` text, compared with case
    std::span<const std::string_view> rows;
};

// All twelve, families in the order Chevy, Ford, Mopar and options in order within each.
std::span<const EngineType> engineTypes();

// The family's engine type of option 1-5; null where the family has none (or is no family).
const EngineType* engineTypeOf(std::string_view family, int option);

// The bore and the stroke of a bore/stroke row, read leniently from their five columns.
float rowBore(const std::string& row);
float rowStroke(const std::string& row);

// What accepting a bore and stroke sets from the block dimension table; a figure the table
// leaves alone for this engine type, bore and stroke is empty. Bores and strokes are compared as
// single-precision figures, the engine type exactly.
struct BlockDimensions {
    std::optional<float> DECK;
    std::optional<float> ROCKER;   // also the stock rocker ratio
    std::optional<float> GASKET;
    bool setsJournal = false;      // the small-block Chevrolet types set `JOUR` by their option
};
BlockDimensions blockDimensions(std::string_view enginetype, float bore, float stroke);

// The stock rocker ratio of an engine type, bore and stroke; empty where the table gives none.
std::optional<float> stockRockerRatio(std::string_view enginetype, float bore, float stroke);
