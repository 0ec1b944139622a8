#pragma once
#include <cmath>
#include <limits>

// The dyno figures are computed in double precision, but every operation must stop the run
// when it has no real result, the way the arithmetic of the original platform stopped: a
// division by zero, a fractional power of a negative number, an overflow, or any other result
// that is not a finite number. `Real` is a double whose every operation checks its result and
// throws `NoRealResult` otherwise, so a failure is noticed at the very operation that caused it
// (before a later atan or reciprocal could hide an infinity).
struct NoRealResult {};

class Real {
public:
    Real(double value) : v(checked(value)) {}  // implicit: literals and inputs join freely
    double value() const { return v; }

    friend Real operator+(Real a, Real b) { return Real(a.v + b.v); }
    friend Real operator-(Real a, Real b) { return Real(a.v - b.v); }
    friend Real operator*(Real a, Real b) { return Real(a.v * b.v); }
    friend Real operator/(Real a, Real b) {
        if (b.v == 0) throw NoRealResult{};
        return Real(a.v / b.v);
    }
    friend bool operator<(Real a, Real b) { return a.v < b.v; }
    friend bool operator<=(Real a, Real b) { return a.v <= b.v; }
    friend bool operator>(Real a, Real b) { return a.v > b.v; }
    friend bool operator==(Real a, Real b) { return a.v == b.v; }

private:
    static double checked(double value) {
        if (!std::isfinite(value)) throw NoRealResult{};
        return value;
    }
    double v;
};

// a ^ e: a negative base takes only whole exponents; zero to a negative power divides by zero.
inline Real power(Real a, double e) {
    if (a.value() < 0 && e != std::trunc(e)) throw NoRealResult{};
    if (a.value() == 0 && e < 0) throw NoRealResult{};
    return Real(std::pow(a.value(), e));
}

inline Real squared(Real a) { return a * a; }
inline Real squareRoot(Real a) {
    if (a.value() < 0) throw NoRealResult{};
    return Real(std::sqrt(a.value()));
}

inline Real cosine(Real a) { return Real(std::cos(a.value())); }
inline Real sine(Real a) { return Real(std::sin(a.value())); }
inline Real tangent(Real a) { return Real(std::tan(a.value())); }
inline Real arctangent(Real a) { return Real(std::atan(a.value())); }

// The figures the model keeps in single precision: rounding a value beyond the single range
// is an overflow.
inline float single(Real a) {
    const float rounded = static_cast<float>(a.value());
    if (!std::isfinite(rounded)) throw NoRealResult{};
    return rounded;
}
