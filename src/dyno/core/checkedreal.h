#pragma once
#include <cmath>

// The dyno figures are computed in double precision, and the run stops at any operation
// without a real result: a division by zero, a fractional power of a negative number, an
// overflow, or any other result that is not a finite number. `Real` is a double that throws
// `NoRealResult` when such a value is looked at.
//
// A sum, difference, product or quotient of a number that is not finite is itself not finite,
// so arithmetic passes its result on unchecked, and so do the functions. The check comes
// where a value could stop being seen: when it is read out, compared, divided by, rounded to
// single precision or given to a function (an atan or a reciprocal would hide an infinity).
// Every value the model works out ends in one of these within its own rpm step, so a run
// fails at the very step where an operation first had no real result, as if each operation
// were checked. A value that may go unused must be read out where it is made.
struct NoRealResult {};

class Real {
public:
    Real(double value) : v(value) {}  // implicit: literals and inputs join freely
    double value() const {
        if (!std::isfinite(v)) throw NoRealResult{};
        return v;
    }

    friend Real operator+(Real a, Real b) { return a.v + b.v; }
    friend Real operator-(Real a, Real b) { return a.v - b.v; }
    friend Real operator*(Real a, Real b) { return a.v * b.v; }
    friend Real operator/(Real a, Real b) {
        if (b.value() == 0) throw NoRealResult{};
        return a.v / b.v;
    }
    friend bool operator<(Real a, Real b) { return a.value() < b.value(); }
    friend bool operator<=(Real a, Real b) { return a.value() <= b.value(); }
    friend bool operator>(Real a, Real b) { return a.value() > b.value(); }
    friend bool operator==(Real a, Real b) { return a.value() == b.value(); }

private:
    double v;
};

// a ^ e: a negative base takes only whole exponents; zero to a negative power divides by zero.
inline Real power(Real a, double e) {
    if (a.value() < 0 && e != std::trunc(e)) throw NoRealResult{};
    if (a.value() == 0 && e < 0) throw NoRealResult{};
    return std::pow(a.value(), e);
}

inline Real squared(Real a) { return a * a; }
inline Real squareRoot(Real a) {
    if (a.value() < 0) throw NoRealResult{};
    return std::sqrt(a.value());
}

inline Real cosine(Real a) { return std::cos(a.value()); }
inline Real sine(Real a) { return std::sin(a.value()); }
inline Real tangent(Real a) { return std::tan(a.value()); }
inline Real arctangent(Real a) { return std::atan(a.value()); }

// The figures the model keeps in single precision: rounding a value beyond the single range
// is an overflow.
inline float single(Real a) {
    const float rounded = static_cast<float>(a.value());
    if (!std::isfinite(rounded)) throw NoRealResult{};
    return rounded;
}
