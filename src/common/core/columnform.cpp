/*
 * Writes figures into fixed-width columns and reads them back as single-precision values.
 * columnFigure clamps, rounds and pads the figure, while rowFigure cuts out a column range, reads
 * it leniently and narrows it through singleFigure.
 */
#include "common/core/columnform.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

double roundedHalfToEven(double value) {
    double rounded = std::round(value);
    // Only an exact half goes to the even neighbour: 12.5 becomes 2 × round(6.25) = 12, while 13.5
    // becomes 14.
    if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2 * std::round(value / 2);
    return rounded;
}

}  // namespace

std::string columnFigure(double value, int width, int decimals) {
    if (std::isnan(value)) value = 0;
    const double step = std::pow(10.0, -decimals);
    const int wholeDigits = width - (decimals > 0 ? decimals + 1 : 0);
    const double highest = std::pow(10.0, wholeDigits) - step;
    const double lowest = wholeDigits > 1 ? -(std::pow(10.0, wholeDigits - 1) - step) : 0.0;
    // Clamping comes before rounding, so 999.96 in five columns with one decimal gives 999.9, not
    // 1000.0.
    value = std::clamp(value, lowest, highest);
    const double scale = std::pow(10.0, decimals);
    value = roundedHalfToEven(value * scale) / scale;
    // Without this, -0.04 with one decimal would round to -0 and print as -0.0.
    if (value == 0) value = 0;  // a zero keeps no sign

    // Written with a point whatever the desktop's language, then padded to the column's width.
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    std::string figure(text, end);
    if (static_cast<int>(figure.size()) < width) figure.insert(0, width - figure.size(), ' ');
    return figure;
}

float singleFigure(double value) {
    if (std::isnan(value)) return 0;
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

float rowFigure(const std::string& row, int first, int last) {
    return singleFigure(lenientValue(columns(row, first, last)));
}
