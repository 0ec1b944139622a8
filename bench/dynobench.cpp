// Run with QT_QPA_PLATFORM=offscreen.
#include "app/program.h"
#include "dyno/core/dynomodel.h"
#include "dyno/torvanalysis.h"
#include "main/torvmain.h"
#include "support/stockbuild.h"
#include "support/testplatform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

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
