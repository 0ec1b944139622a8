/*
 * Synthesises the impact wrench sound. blows() schedules hammer blows 1/23 s apart, from 0.03 s up
 * to before 0.72 s, each with ±3 ms jitter, a random strength and random partial phases.
 * impactWrench then adds up, sample by sample, every blow that started within the last 80 ms, plus
 * high-passed hiss, and normalises the result to 85 % of full scale. One seeded Noise feeds both
 * the schedule and the per-sample noise, so the order of draws fixes the result.
 */
#include "sounds.h"
#include "synth.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double length = 0.82;       // seconds
constexpr double hammerRate = 23.0;   // blows a second
constexpr double firstBlow = 0.03;
constexpr double lastBlow = 0.72;

// The ringing partials of the socket and anvil: frequency, decay time.
struct Partial { double frequency, decay; };
constexpr Partial partials[] = {{2140, 0.020}, {3480, 0.013}, {5230, 0.008}, {1270, 0.011}};

struct Blow { double at, strength; double phase[std::size(partials)]; };

std::vector<Blow> blows(Noise& noise) {
    std::vector<Blow> out;
    // There are 16 blows: k = 15 gives 0.03 + 15/23 ≈ 0.682 s, and k = 16 gives ≈ 0.726 s, which
    // is past lastBlow.
    for (double t = firstBlow; t < lastBlow; t += 1.0 / hammerRate) {
        Blow b{t + noise.between(-0.003, 0.003), noise.between(0.75, 1.0), {}};
        for (double& p : b.phase) p = noise.between(0, 2 * std::numbers::pi);
        out.push_back(b);
    }
    return out;
}

} // namespace

std::vector<std::int16_t> impactWrench() {
    Noise noise(0x1A2B3C4D);
    const auto hammer = blows(noise);
    const std::size_t samples = std::size_t(length * soundRate);
    std::vector<double> out(samples);
    Smoother hissFilter(2800), clickFilter(6000);

    for (std::size_t i = 0; i < samples; ++i) {
        const double t = double(i) / soundRate;
        double s = 0;
        for (const Blow& b : hammer) {
            const double dt = t - b.at;
            // By 80 ms the click has fallen to e^-32 and the slowest partial to e^-4 of its start,
            // so later samples are skipped.
            if (dt < 0 || dt > 0.08) continue;
            const double click = clickFilter.low(noise.next()) * std::exp(-dt / 0.0025);
            double ring = 0;
            for (std::size_t k = 0; k < std::size(partials); ++k)
                ring += std::sin(2 * std::numbers::pi * partials[k].frequency * dt + b.phase[k]) *
                        std::exp(-dt / partials[k].decay);
            const double thump = std::sin(2 * std::numbers::pi * 170 * dt) * std::exp(-dt / 0.009);
            s += b.strength * (1.6 * click + 0.35 * ring + 0.5 * thump);
        }
        // Air rushing through the motor, easing off once the trigger is let go.
        const double air = t < lastBlow ? 1.0 : std::exp(-(t - lastBlow) / 0.03);
        s += 0.10 * air * hissFilter.high(noise.next());
        out[i] = s;
    }
    return toPcm16(std::move(out), 0.85);
}
