/*
 * Implements the seeded noise, the two-pole resonator, the one-pole filter and the conversion to
 * 16-bit samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double Noise::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // state runs from 1 to 2^32 − 1, so dividing gives (0, 2] and subtracting 1 maps it into (−1,
    // 1].
    return state / 2147483647.5 - 1.0;
}

Resonator::Resonator(double frequency, double q) {
    const double w = 2 * std::numbers::pi * frequency / soundRate;
    const double r = std::exp(-w / (2 * q));
    a1 = -2 * r * std::cos(w);
    a2 = r * r;
    // The step uses x − x2, which puts zeros at zero frequency and at Nyquist, so the resonator
    // passes neither.
    b0 = (1 - r * r) / 2;
}

double Resonator::step(double x) {
    const double y = b0 * (x - x2) - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

Smoother::Smoother(double cutoff) : k(1 - std::exp(-2 * std::numbers::pi * cutoff / soundRate)) {}

std::vector<std::int16_t> toPcm16(std::vector<double> signal, double peak) {
    // At 22050 Hz the fade is 110 samples, capped at half the length so the fade-in and fade-out
    // never overlap.
    const std::size_t fade = std::min<std::size_t>(soundRate / 200, signal.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const double g = double(i) / fade;
        signal[i] *= g;
        signal[signal.size() - 1 - i] *= g;
    }
    // Starting at 1e-9 avoids dividing by zero when the signal is silent.
    double loudest = 1e-9;
    for (double s : signal) loudest = std::max(loudest, std::abs(s));
    std::vector<std::int16_t> out;
    out.reserve(signal.size());
    for (double s : signal) out.push_back(std::int16_t(std::lround(s / loudest * peak * 32767)));
    return out;
}
