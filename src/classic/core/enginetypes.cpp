/*
 * Holds the twelve engine types with their bore/stroke rows, and the block dimension table applied
 * when a row is accepted. engineTypes and engineTypeOf look types up in one list. rowBore and
 * rowStroke read a row's figures back. blockDimensions picks deck height, rocker ratio and gasket
 * by the exact type text and by single-precision bore and stroke. stockRockerRatio reuses that
 * table's rocker figure, so the two never disagree.
 */
#include "classic/core/enginetypes.h"

#include "classic/core/enginepairs.h"
#include "common/core/columnform.h"

#include <array>

namespace {

using namespace std::string_view_literals;

// rowBore and rowStroke read columns 9-13 and 20-24, so every row must keep this spacing.
constexpr std::array smallJournalRows{
    " 283    3.875      3.000"sv, " 302    4.000      3.000"sv, " 327    4.000      3.250"sv};
constexpr std::array bigJournalRows{
    " 302    4.000      3.000"sv, " 307    3.875      3.250"sv, " 305    3.736      3.480"sv,
    " 327    4.000      3.250"sv, " 350    4.000      3.480"sv, " 358    4.000      3.560"sv,
    " 377    4.000      3.750"sv, " 347    4.125      3.250"sv, " 372    4.125      3.480"sv,
    " 400    4.125      3.750"sv};
constexpr std::array castIronRows{
    " 396    4.094      3.760"sv, " 402    4.125      3.760"sv, " 427    4.250      3.760"sv,
    " 454    4.250      4.000"sv};
constexpr std::array aluminumRows{
    " 465    4.440      3.760"sv, " 495    4.440      4.000"sv, " 510    4.500      4.000"sv};
constexpr std::array ford302Rows{" 289    4.000      2.870"sv, " 302    4.000      3.000"sv};
// The one row of two decimals, a character short: its stroke still reads 3.5.
constexpr std::array ford351wRows{" 351    4.000      3.50"sv};
constexpr std::array ford400Rows{" 351    4.000      3.500"sv, " 400    4.000      4.000"sv};
constexpr std::array fordFeRows{
    " 390    4.050      3.780"sv, " 427    4.230      3.780"sv, " 428    4.130      3.980"sv};
constexpr std::array ford460Rows{" 429    4.360      3.590"sv, " 460    4.360      3.850"sv};
constexpr std::array moparARows{
    " 318    3.910      3.310"sv, " 340    4.040      3.310"sv, " 360    4.000      3.580"sv};
constexpr std::array moparBRows{
    " 350    4.060      3.380"sv, " 361    4.120      3.380"sv, " 383    4.250      3.380"sv,
    " 400    4.340      3.380"sv};
constexpr std::array moparRbRows{
    " 383    4.030      3.750"sv, " 413    4.120      3.700"sv, " 426    4.250      3.750"sv,
    " 440    4.320      3.750"sv};

// Option numbers restart at 1 in each family, so engineTypeOf needs family and option together to
// find one entry. The name is the exact text that the block table and the catalogues compare.
const std::array<EngineType, 12> list{{
    {"Chevy", 1, "Small Block - small rod journal", "SB Chevy - small journal", smallJournalRows},
    {"Chevy", 2, "Small Block - big rod journal", "SB Chevy - big journal", bigJournalRows},
    {"Chevy", 3, "Big Block - cast iron", "BB Chevy - cast iron", castIronRows},
    {"Chevy", 4, "Big Block - Aluminum", "BB Chevy - Aluminum", aluminumRows},
    {"Ford", 1, "289 - 302", "Ford 289-302", ford302Rows},
    {"Ford", 2, "351 Winsor", "Ford 351W", ford351wRows},
    {"Ford", 3, "351C, 351M, 400", "Ford 351-400", ford400Rows},
    {"Ford", 4, "390, 427, 428", "Ford FE block", fordFeRows},
    {"Ford", 5, "429 - 460", "Ford 429-460", ford460Rows},
    {"Mopar", 1, "A block - 318, 340, 360", "Mopar A block", moparARows},
    {"Mopar", 2, "B block - 350, 361, 383, 400", "Mopar B block", moparBRows},
    {"Mopar", 3, "RB blk - 383, 413, 426, 440", "Mopar RB Block", moparRbRows},
}};


}  // namespace

std::span<const EngineType> engineTypes() { return list; }

// A linear search. Ford option 5 exists, but Chevy or Mopar option 5 returns null.
const EngineType* engineTypeOf(std::string_view family, int option) {
    for (const EngineType& type : list)
        if (type.family == family && type.option == option) return &type;
    return nullptr;
}

// For example, " 350    4.000      3.480" gives a bore of 4.0 and a stroke of 3.48.
float rowBore(const std::string& row) { return rowFigure(row, 9, 13); }

float rowStroke(const std::string& row) { return rowFigure(row, 20, 24); }

// The engine types are tried in this order; the first that matches decides.
BlockDimensions blockDimensions(std::string_view type, float bore, float stroke) {
    // Every figure stays empty unless a branch sets it, so a type no branch names returns all
    // three empty and setsJournal false.
    BlockDimensions d;
    if (isSbChevy(type)) {
        d.DECK = 9.025f;
        d.ROCKER = 1.5f;
        // Only these three bores get a gasket. The 350's 4.000 gives 0.022, while the 305's 3.736
        // leaves GASKET empty.
        if (bore == 3.875f) d.GASKET = 0.016f;
        else if (bore == 4.0f) d.GASKET = 0.022f;
        else if (bore == 4.125f) d.GASKET = 0.038f;
        d.setsJournal = true;
    } else if (type == "Ford 289-302") {
        d.DECK = 8.206f;
        // The 289 row (stroke 2.870) gives 1.6 and the 302 row (3.000) gives 1.61. Any other
        // stroke leaves ROCKER empty.
        if (stroke == 2.87f) d.ROCKER = 1.6f;
        else if (stroke == 3.0f) d.ROCKER = 1.61f;
        d.GASKET = 0.047f;
    } else if (type == "Ford 351W") {
        d.DECK = 9.503f;
        d.ROCKER = 1.6f;
        d.GASKET = 0.038f;
    } else if (type == "Ford 351-400") {
        // Stroke 3.5 is the 351 row. The 400's 4.0 stroke takes the 10.302 deck and the 0.038
        // gasket.
        const bool short351 = stroke == 3.5f;
        d.DECK = short351 ? 9.206f : 10.302f;
        d.ROCKER = 1.73f;
        d.GASKET = short351 ? 0.047f : 0.038f;
    } else if (type == "Ford FE block") {
        d.DECK = 10.17f;
        // Of the FE rows, only the 427 (4.230, 3.780) gives 1.73. The 390 and the 428 give 1.76.
        const bool tall = (bore == 4.05f && stroke == 3.98f) || (bore == 4.23f && stroke == 3.78f);
        d.ROCKER = tall ? 1.73f : 1.76f;
        d.GASKET = 0.04f;
    } else if (type == "Ford 429-460") {
        d.DECK = 10.322f;
        d.ROCKER = 1.75f;
        d.GASKET = 0.041f;
    } else if (type == "Mopar A block") {
        d.DECK = 9.6f;
        d.ROCKER = 1.5f;
        d.GASKET = 0.04f;
    } else if (type == "Mopar B block") {
        d.DECK = 9.98f;
        d.ROCKER = 1.5f;
        d.GASKET = 0.02f;
    } else if (type == "Mopar RB Block") {
        d.DECK = 10.725f;
        d.ROCKER = 1.5f;
        d.GASKET = 0.02f;
    } else if (isBbChevy(type)) {
        d.DECK = 9.8f;
        d.ROCKER = 1.7f;
        // The tests are strict. A 4.500 bore gives 0.0, which is still set, not empty. The 4.440
        // rows give 0.045, and 4.250 itself falls to 0.022.
        d.GASKET = bore > 4.44f ? 0.0f : bore > 4.25f ? 0.045f : 0.022f;
    }
    return d;
}

std::optional<float> stockRockerRatio(std::string_view type, float bore, float stroke) {
    // Empty wherever blockDimensions leaves ROCKER unset, for example a Ford 289-302 stroke other
    // than 2.87 or 3.0.
    return blockDimensions(type, bore, stroke).ROCKER;
}
