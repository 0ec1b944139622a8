/*
 * Turns a non-finite value, or a figure that cannot be cut faithfully, into a CalculationError, so
 * that callers can chain the checks inline.
 */
#include "calculators/core/calculationerror.h"

#include "common/core/numbertext.h"

#include <cmath>

double real(double value) {
    if (!std::isfinite(value)) throw CalculationError();
    return value;
}

std::string cutFigure(const std::string& figure, std::size_t n) {
    std::optional<std::string> shown = faithfulCut(figure, n);
    if (!shown) throw CalculationError();
    return *shown;
}
