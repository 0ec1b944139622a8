// Run with QT_QPA_PLATFORM=offscreen.
#include "app/program.h"
#include "dyno/core/dynomodel.h"
#include "dyno/torvanalysis.h"
#include "main/torvmain.h"
#include "support/stockbuild.h"
#include "support/testplatform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// One model run of the stock build: every figure and all 51 points. (Once Qt has started, the
// AVX registers' upper halves may be left in use, which slows plain SSE2 arithmetic tenfold;
// the model clears them on entry, see dyno/core/vectorstate.h.)
void modelRun(benchmark::State& state) {
    BuildRecord build;
    setStockBuild(build);
    for (auto _ : state) {
        DynoRun run(build);
        while (auto point = run.nextPoint()) benchmark::DoNotOptimize(*point);
    }
}
BENCHMARK(modelRun);

// The maths library's own time for the calls one model run makes, on the stock run's own
// figures: a cosine for each degree of the intake duration and a square root for each of its
// mid-lift degrees, then at each rpm step four powers, three arctangents and two square roots.
// A model run is meant to stay within about twice this (see dyno/core/dynomodel.h).
void mathsCallsOfARun(benchmark::State& state) {
    BuildRecord build;
    setStockBuild(build);
    const DynoRun run(build);
    struct Figures {
        double n, Vp, r, T, VEtimesCR;
    };
    std::vector<Figures> steps;
    for (int rpm = DynoRun::firstRpm; rpm <= DynoRun::lastRpm; rpm += DynoRun::rpmStep) {
        const DynoStep step = run.step(rpm);
        steps.push_back({double(rpm), step.Vp, step.r, step.T, step.VE * run.figures().CR});
    }
    const DynoFigures& figures = run.figures();
    const int degrees = int(figures.IDUR);
    for (auto _ : state) {
        benchmark::DoNotOptimize(steps.data());
        benchmark::ClobberMemory();
        double sum = 0;
        for (int i = 1; i <= degrees; ++i) sum += std::cos(6.2831853 * i / degrees);
        for (int i = 0; i < figures.midLiftSteps; ++i) sum += std::sqrt(0.003 + i * 1e-5);
        for (const Figures& f : steps) {
            sum += std::pow(f.Vp, 1.9) + std::pow(f.r, 1 / 1.4) *
                                             std::sqrt((1 - std::pow(f.r, 0.4 / 1.4)) * 7) /
                                             std::sqrt(53.3 * f.T);
            sum += std::atan((f.n * 0.9 - 3000) / 1000) + std::atan((f.n * 0.9 - 5000) / 1000) +
                   std::atan((f.n * 0.8 - 3000) / 1000) + std::pow(f.VEtimesCR, 0.155);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(mathsCallsOfARun);

// One whole computation of the analysis window: tables, labels, grid and curves drawn.
void calcAndDraw(benchmark::State& state) {
    int argc = 1;
    char name[] = "dynobench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    TestPlatform doubles;
    Program program(doubles.platform, ".");
    setStockBuild(program.Torvmain());
    forms::torvanalysis& dyno = program.torvanalysis();
    dyno.Load();
    for (auto _ : state) dyno.Calc_and_Draw();
}
BENCHMARK(calcAndDraw);

}  // namespace

BENCHMARK_MAIN();
