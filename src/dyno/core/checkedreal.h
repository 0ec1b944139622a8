#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>

// The dyno figures are computed in double precision, and the run stops at any operation
// without a real result: a division by zero, a fractional power of a negative number, an
// overflow, or any other result that is not a finite number. `Real` is a double that throws
// `NoRealResult` when such a value is looked at.
//
// Arithmetic and the functions pass a value on unchecked: whatever has no real result comes
// out as an infinity or NaN (x / 0, the square root or fractional power of a negative, the
// cosine of an infinity), and whatever is computed from an infinity or NaN is again one,
// except where a value stops being seen. So the check comes there: when a value is read out,
// compared, divided by (x / infinity is 0), rounded to single precision or given to an
// arctangent (atan of infinity is finite). Every value the model works out ends in one of
// these within its own rpm step, so a run fails at the very step where an operation first had
// no real result, as if each operation were checked. A value that may go unused must be read
// out where it is made.
struct NoRealResult {};

template <std::size_t N>
class RealSteps;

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
    friend Real operator/(Real a, Real b) { return a.v / b.value(); }
    friend bool operator<(Real a, Real b) { return a.value() < b.value(); }
    friend bool operator<=(Real a, Real b) { return a.value() <= b.value(); }
    friend bool operator>(Real a, Real b) { return a.value() > b.value(); }
    friend bool operator==(Real a, Real b) { return a.value() == b.value(); }

    // a ^ e; an infinity or NaN to the power 0 or less would be finite, so it is looked at.
    friend Real power(Real a, double e) { return std::pow(e > 0 ? a.v : a.value(), e); }
    friend Real squareRoot(Real a) { return std::sqrt(a.v); }
    friend Real cosine(Real a) { return std::cos(a.v); }
    friend Real sine(Real a) { return std::sin(a.v); }
    friend Real tangent(Real a) { return std::tan(a.v); }
    friend Real arctangent(Real a) { return std::atan(a.value()); }

private:
    template <std::size_t N>
    friend class RealSteps;
    double v;
};

inline Real squared(Real a) { return a * a; }

// "If a < floor, a becomes floor."
inline Real atLeast(Real a, Real floor) { return a < floor ? floor : a; }

// The figures the model keeps in single precision: rounding a value beyond the single range
// is an overflow.
inline float single(Real a) {
    const float rounded = static_cast<float>(a.value());
    if (!std::isfinite(rounded)) throw NoRealResult{};
    return rounded;
}

// One figure at each of N rpm steps, worked out side by side: each operation is `Real`'s, done
// for every step before the next operation starts. One step alone waits on each of its pow and
// atan calls in turn; side by side, the processor overlaps the steps' calls. Each step's value
// is exactly what `Real` gives it alone, checks included: a step without a real result throws.
template <std::size_t N>
class RealSteps {
public:
    // Implicit: the same figure at every step.
    RealSteps(Real figure) { v.fill(figure.v); }
    RealSteps(double figure) : RealSteps(Real(figure)) {}
    explicit RealSteps(const std::array<double, N>& steps) : v(steps) {}

    Real operator[](std::size_t i) const { return v[i]; }

    friend RealSteps operator+(const RealSteps& a, const RealSteps& b) {
        return a.with(b, std::plus<>());
    }
    friend RealSteps operator-(const RealSteps& a, const RealSteps& b) {
        return a.with(b, std::minus<>());
    }
    friend RealSteps operator*(const RealSteps& a, const RealSteps& b) {
        return a.with(b, std::multiplies<>());
    }
    friend RealSteps operator/(const RealSteps& a, const RealSteps& b) {
        return a.with(b, std::divides<>());
    }

    friend RealSteps power(const RealSteps& a, double e) {
        return a.map([e](Real x) { return power(x, e); });
    }
    friend RealSteps squared(const RealSteps& a) { return a * a; }
    friend RealSteps squareRoot(const RealSteps& a) {
        return a.map([](Real x) { return squareRoot(x); });
    }
    friend RealSteps arctangent(const RealSteps& a) {
        return a.map([](Real x) { return arctangent(x); });
    }
    friend RealSteps atLeast(const RealSteps& a, Real floor) {
        return a.map([floor](Real x) { return atLeast(x, floor); });
    }
    friend RealSteps single(const RealSteps& a) {
        return a.map([](Real x) { return Real(single(x)); });
    }

private:
    template <class F>
    RealSteps map(F f) const {
        RealSteps r(0);
        for (std::size_t i = 0; i < N; ++i) r.v[i] = f(v[i]).v;
        return r;
    }
    template <class Op>
    RealSteps with(const RealSteps& b, Op op) const {
        RealSteps r(0);
        for (std::size_t i = 0; i < N; ++i) r.v[i] = op(Real(v[i]), Real(b.v[i])).v;
        return r;
    }

    std::array<double, N> v;
};
