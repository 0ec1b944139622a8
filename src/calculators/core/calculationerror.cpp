#include "calculators/core/calculationerror.h"

#include "common/core/numbertext.h"

#include <algorithm>
#include <cmath>

double real(double value) {
    if (!std::isfinite(value)) throw CalculationError();
    return value;
}

std::string cutFigure(const std::string& figure, std::size_t n) {
    const std::size_t wholeEnd = std::min(figure.find('.'), figure.size());
    if (figure.find('E') != std::string::npos || wholeEnd > n) throw CalculationError();
    return cut(figure, n);
}
