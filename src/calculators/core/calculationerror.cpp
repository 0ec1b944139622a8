#include "calculators/core/calculationerror.h"

#include <cmath>

double real(double value) {
    if (!std::isfinite(value)) throw CalculationError();
    return value;
}
