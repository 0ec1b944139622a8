#include "sounds.h"
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double length = 3.3; // seconds
constexpr double idle = 800, peakRpm = 6000;
constexpr double riseStart = 0.35, riseEnd = 1.5, fallStart = 1.7;

// Engine speed: idle, a fast climb under throttle, a short hold at the top, then coasting down.
double rpmAt(double t) {
    if (t < riseStart) return idle;
    if (t < riseEnd) {
        const double u = (t - riseStart) / (riseEnd - riseStart);
        return idle + (peakRpm - idle) * (1 - std::pow(1 - u, 1.7));
    }
    if (t < fallStart) return peakRpm;
    return idle + (peakRpm - idle) * std::exp(-(t - fallStart) / 0.42);
}

double throttleAt(double t) { return t >= riseStart && t < fallStart ? 1.0 : 0.3; }

// A cross-plane crank fires each bank unevenly; the eight pulses of a cycle differ in strength,
// which gives the V8 its lope at idle.
constexpr double firingStrength[8] = {1.0, 0.70, 0.92, 0.80, 0.97, 0.66, 0.88, 0.76};

constexpr double pulseWidth = 0.0014; // seconds

} // namespace

std::vector<std::int16_t> engineRev() {
    Noise noise(0x5EED0008);
    const std::size_t samples = std::size_t(length * soundRate);
    std::vector<double> out(samples);
    // The exhaust's body and pipe resonances, and the roar of the gas.
    Resonator body(90, 3), pipe(205, 5), tail(470, 3);
    Smoother roarFilter(1500), smooth(3000);

    double firingPhase = 0;   // firings so far, fractional
    long firings = 0;
    double pulseStart = -1, pulseStrength = 0;
    double crankAngle = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = double(i) / soundRate;
        const double rpm = rpmAt(t) * (1 + 0.01 * std::sin(2 * std::numbers::pi * 1.3 * t));
        const double throttle = throttleAt(t);
        firingPhase += rpm / 60 * 4 / soundRate; // eight cylinders, four strokes: four firings a turn
        crankAngle += 2 * std::numbers::pi * rpm / 60 / soundRate;
        if (firingPhase >= firings + 1) {
            ++firings;
            pulseStart = t + noise.between(0, 0.0006);
            pulseStrength = firingStrength[firings % 8] * noise.between(0.85, 1.1) * (0.45 + 0.55 * throttle);
        }
        const double dt = t - pulseStart;
        const double pulse = dt >= 0 && dt < pulseWidth ? pulseStrength * std::sin(std::numbers::pi * dt / pulseWidth) : 0;
        const double roar = roarFilter.low(noise.next()) * std::exp(-std::max(0.0, dt) / 0.004) * pulseStrength;
        const double tone = 1.4 * body.step(pulse) + 1.0 * pipe.step(pulse) + 0.6 * tail.step(pulse) + 0.08 * pulse;
        const double rumble = 0.05 * std::sin(crankAngle) * throttle;
        const double loudness = 0.55 + 0.45 * throttle * std::min(1.0, rpm / peakRpm + 0.3);
        out[i] = smooth.low(loudness * (tone + 0.6 * roar + rumble));
    }
    // Let the last idle die away rather than stop short.
    const std::size_t tailOff = soundRate / 4;
    for (std::size_t k = 0; k < tailOff; ++k) out[samples - tailOff + k] *= 1 - double(k) / tailOff;
    return toPcm16(std::move(out), 0.85);
}
