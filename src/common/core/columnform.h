#pragma once
#include <string>

// Figures brought into the fixed columns of a spec row, so that every reader of the row finds the
// figure where it looks and reads it whole: right-aligned in `width` columns, rounded half to even
// to the column's `decimals` ("  5", " 98", " 64.0", "1.78"), and held to the figures that fit
// with those decimals (a whole number in 3 columns: -99 to 999; one decimal in 5: -99.9 to 999.9;
// two decimals in 4: 0.00 to 9.99).
std::string columnFigure(double value, int width, int decimals = 0);

// A figure stored into a single-precision field, held to the largest finite single.
float singleFigure(double value);

// The lenient value of columns first..last of a spec row, as a single-precision field takes it.
float rowFigure(const std::string& row, int first, int last);
