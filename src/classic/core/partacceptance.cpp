/*
 * Reads figures from catalogue rows chosen in the selection frames, and decides the refusals and
 * warnings a part brings. Every reader slices fixed columns with columns or lastColumns and turns
 * the text into a number with lenientValue. The checks compare engine type strings exactly, so a
 * type spelled any other way never triggers them.
 */
#include "classic/core/partacceptance.h"

#include "classic/core/enginepairs.h"
#include "common/core/columnform.h"
#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "main/core/headspecrow.h"

#include <algorithm>
#include <array>

namespace {

// Reads one column as a whole number; the barrel digits use this.
std::int16_t barrelDigit(const std::string& row, int column) {
    return wholeNumber(lenientValue(columns(row, column, column)));
}

}  // namespace

std::string storedMakerName(std::string_view caption) {
    // Order matters: this caption maps to the short form, while the double-spaced caption on the
    // next line maps to the spelled-out name, so the two captions store different names.
    if (caption == "Childs and Albert") return "C and A";
    if (caption == "Childs  Albert") return "Childs and Albert";
    if (caption == "Trick Flow Spl .") return "T F S";
    if (caption == "Air Flow Res") return "A F R";
    return std::string(caption);
}

CarbFigures readCarbRow(const std::string& row) {
    CarbFigures carb;
    // A blank at column 11 means the airflow took four digits and pushed the barrel digit to
    // column 12. A row with a space there reads its barrels from column 12.
    carb.Barrels = barrelDigit(row, columns(row, 11, 11) == " " ? 12 : 11);
    carb.tbCFM = rowFigure(row, 2, 5);
    carb.CCD = rowFigure(row, 32, 35);
    carb.VENTAREA = rowFigure(row, 38, 43);
    return carb;
}

bool carburettorRefused(std::int16_t barrels, std::int16_t manifoldBarrels) {
    // Only this one pair refuses. A barrels value of 0 (none chosen) on either side never refuses.
    return barrels == 4 && manifoldBarrels == 2;
}

float readRodLength(const std::string& row) { return rowFigure(row, 3, 7); }

bool headRefused(const std::string& row, std::string_view enginetype) {
    // The exhaust valve read a little wider than its own columns, compared as it reads.
    return lenientValue(columns(row, 29, 34)) == 1.88 && enginetype == "Mopar B block";
}

float readHeadFlow(const std::string& row) {
    return singleFigure(lenientValue(lastColumns(row, HeadSpecRow::flowLength)));
}

bool closedChamberWarning(float VOLP, const std::string& HEAD, std::string_view enginetype) {
    const double chamber = lenientValue(columns(HEAD, 1, 4));
    // All three conditions must hold. A VOLP of 0 or less never warns, whatever the chamber reads.
    return VOLP > 0 && chamber < 112 && isBbChevy(enginetype);
}

bool manifoldFitNote(std::string_view enginetype) {
    constexpr std::array<std::string_view, 5> types{"BB Chevy - Aluminum", "BB Chevy - cast iron", "Ford 351W",
                                                    "Ford 289-302", "Ford 351-400"};
    return std::find(types.begin(), types.end(), enginetype) != types.end();
}

std::int16_t readManifoldBarrels(const std::string& row, std::string_view maker) {
    // Only OEM rows marked "S" read their digit. Every aftermarket row counts as 4, whatever
    // column 3 holds.
    if (columns(row, 3, 3) == "S" && maker == "OEM") return barrelDigit(row, 9);
    return 4;
}
