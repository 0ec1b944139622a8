#pragma once
#include <cstdint>
#include <vector>

// Building blocks of the synthesised sounds. Everything is seeded, so every build makes the
// same files.

constexpr int soundRate = 22050;

// Uniform noise in [-1, 1] from a fixed seed (xorshift).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1) {}
    double next();
    double between(double low, double high) { return low + (high - low) * (next() + 1) / 2; }

private:
    std::uint32_t state;
};

// Two-pole resonator: rings at its frequency, unity gain at the peak.
class Resonator {
public:
    Resonator(double frequency, double q);
    double step(double x);

private:
    double b0, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// One-pole low-pass; high-pass is the input minus the low-pass.
class Smoother {
public:
    explicit Smoother(double cutoff);
    double low(double x) { return state += k * (x - state); }
    double high(double x) { return x - low(x); }

private:
    double k;
    double state = 0;
};

// Scales the signal so its loudest sample reaches `peak` of full scale, fading the ends by a
// few milliseconds so the sound starts and stops without a click.
std::vector<std::int16_t> toPcm16(std::vector<double> signal, double peak);
